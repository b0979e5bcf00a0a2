#pragma once
// The libpulse calls of the sound output, bound when the first tune starts: a program that
// never plays maps none of the sound server's client libraries.

#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/operation.h>
#include <pulse/stream.h>

struct TPulseApi
{
    decltype(&pa_mainloop_new) MainloopNew;
    decltype(&pa_mainloop_free) MainloopFree;
    decltype(&pa_mainloop_get_api) MainloopGetApi;
    decltype(&pa_mainloop_prepare) MainloopPrepare;
    decltype(&pa_mainloop_poll) MainloopPoll;
    decltype(&pa_mainloop_dispatch) MainloopDispatch;
    decltype(&pa_mainloop_wakeup) MainloopWakeup;
    decltype(&pa_mainloop_set_poll_func) MainloopSetPollFunc;
    decltype(&pa_context_new) ContextNew;
    decltype(&pa_context_unref) ContextUnref;
    decltype(&pa_context_connect) ContextConnect;
    decltype(&pa_context_disconnect) ContextDisconnect;
    decltype(&pa_context_get_state) ContextGetState;
    decltype(&pa_context_set_state_callback) ContextSetStateCallback;
    decltype(&pa_stream_new) StreamNew;
    decltype(&pa_stream_unref) StreamUnref;
    decltype(&pa_stream_connect_playback) StreamConnectPlayback;
    decltype(&pa_stream_disconnect) StreamDisconnect;
    decltype(&pa_stream_get_state) StreamGetState;
    decltype(&pa_stream_set_state_callback) StreamSetStateCallback;
    decltype(&pa_stream_set_write_callback) StreamSetWriteCallback;
    decltype(&pa_stream_write) StreamWrite;
    decltype(&pa_stream_drain) StreamDrain;
    decltype(&pa_stream_update_timing_info) StreamUpdateTimingInfo;
    decltype(&pa_stream_get_timing_info) StreamGetTimingInfo;
    decltype(&pa_operation_unref) OperationUnref;
};

// nullptr when libpulse cannot be loaded; safe from any thread.
const TPulseApi* PulseApi();
