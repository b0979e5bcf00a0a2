#pragma once
// The few libmpg123 calls the MP3 stream makes, bound when the first file is opened.

#include <mpg123.h>

struct TMpg123Api
{
    decltype(&mpg123_new) New;
    decltype(&mpg123_delete) Delete;
    decltype(&mpg123_param) Param;
    decltype(&mpg123_format_none) FormatNone;
    decltype(&mpg123_format) Format;
    decltype(&mpg123_replace_reader_handle) ReplaceReaderHandle;
    decltype(&mpg123_open_handle) OpenHandle;
    decltype(&mpg123_close) Close;
    decltype(&mpg123_getformat) GetFormat;
    decltype(&mpg123_decode_frame) DecodeFrame;
    decltype(&mpg123_info) Info;
    decltype(&mpg123_seek) Seek;
    decltype(&mpg123_read) Read;
};

// nullptr when libmpg123 cannot be loaded; safe from any thread.
const TMpg123Api* Mpg123Api();
