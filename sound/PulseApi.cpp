/*
 * Loads libpulse at the first request and binds the main loop, context, stream and operation
 * functions into one table. Callers share that table, or get nullptr when the library or one of
 * the functions is missing.
 */
#include "PulseApi.h"

#include "DynamicLibrary.h"

namespace {

const TPulseApi* Load()
{
    // Both are static because the returned pointer and the functions bound in the table have to
    // outlive this call.
    static const TDynamicLibrary library{"libpulse.so.0"};
    static TPulseApi api{};
#define BIND(member, function) KARUNIA_BIND(library, api, member, function)
    // If the library did not open, the first lookup already yields null and the chain ends there,
    // so no separate Loaded test is needed.
    const bool bound =
        BIND(MainloopNew, pa_mainloop_new) && BIND(MainloopFree, pa_mainloop_free) &&
        BIND(MainloopGetApi, pa_mainloop_get_api) && BIND(MainloopPrepare, pa_mainloop_prepare) &&
        BIND(MainloopPoll, pa_mainloop_poll) && BIND(MainloopDispatch, pa_mainloop_dispatch) &&
        BIND(MainloopWakeup, pa_mainloop_wakeup) &&
        BIND(MainloopSetPollFunc, pa_mainloop_set_poll_func) && BIND(ContextNew, pa_context_new) &&
        BIND(ContextUnref, pa_context_unref) && BIND(ContextConnect, pa_context_connect) &&
        BIND(ContextDisconnect, pa_context_disconnect) &&
        BIND(ContextGetState, pa_context_get_state) &&
        BIND(ContextSetStateCallback, pa_context_set_state_callback) &&
        BIND(StreamNew, pa_stream_new) && BIND(StreamUnref, pa_stream_unref) &&
        BIND(StreamConnectPlayback, pa_stream_connect_playback) &&
        BIND(StreamDisconnect, pa_stream_disconnect) && BIND(StreamGetState, pa_stream_get_state) &&
        BIND(StreamSetStateCallback, pa_stream_set_state_callback) &&
        BIND(StreamSetWriteCallback, pa_stream_set_write_callback) &&
        BIND(StreamWrite, pa_stream_write) && BIND(StreamDrain, pa_stream_drain) &&
        BIND(StreamUpdateTimingInfo, pa_stream_update_timing_info) &&
        BIND(StreamGetTimingInfo, pa_stream_get_timing_info) &&
        BIND(OperationUnref, pa_operation_unref);
#undef BIND
    if (!bound) {
        SayLibraryMissing(library, "the sound library", "libpulse.so.0",
                          "the player goes on silently");
    }
    return bound ? &api : nullptr;
}

} // namespace

const TPulseApi* PulseApi()
{
    // The result of the first call is kept, nullptr included: a library installed later is not
    // noticed until the program restarts.
    static const TPulseApi* const api = Load();
    return api;
}
