/*
 * Loads libmpg123 at the first request and hands out one shared table of its functions, or nullptr
 * when the library or a single function is missing.
 */
#include "Mpg123Api.h"

#include "DynamicLibrary.h"

namespace {

const TMpg123Api* Load()
{
    static const TDynamicLibrary library{"libmpg123.so.0"};
    static TMpg123Api api{};
    // The chain stops at the first missing symbol, leaving later members null, which is why a
    // partly filled table is never returned.
    const bool bound =
        KARUNIA_BIND(library, api, New, mpg123_new) &&
        KARUNIA_BIND(library, api, Delete, mpg123_delete) &&
        KARUNIA_BIND(library, api, Param, mpg123_param) &&
        KARUNIA_BIND(library, api, FormatNone, mpg123_format_none) &&
        KARUNIA_BIND(library, api, Format, mpg123_format) &&
        KARUNIA_BIND(library, api, ReplaceReaderHandle, mpg123_replace_reader_handle) &&
        KARUNIA_BIND(library, api, OpenHandle, mpg123_open_handle) &&
        KARUNIA_BIND(library, api, Close, mpg123_close) &&
        KARUNIA_BIND(library, api, GetFormat, mpg123_getformat) &&
        KARUNIA_BIND(library, api, DecodeFrame, mpg123_decode_frame) &&
        KARUNIA_BIND(library, api, Info, mpg123_info) &&
        KARUNIA_BIND(library, api, Seek, mpg123_seek) &&
        KARUNIA_BIND(library, api, Read, mpg123_read);
    if (!bound) {
        SayLibraryMissing(library, "the MP3 decoder", "libmpg123.so.0", "no tune can play");
    }
    return bound ? &api : nullptr;
}

} // namespace

const TMpg123Api* Mpg123Api()
{
    // A static is initialised once, even with several threads calling, so a failure is also
    // remembered and reported a single time.
    static const TMpg123Api* const api = Load();
    return api;
}
