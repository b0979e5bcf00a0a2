#include "PulseOutput.h"

#include "MMSystem.h"
#include "PulseApi.h"
#include "SoundHistory.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <poll.h>
#include <pthread.h>
#include <span>
#include <sys/time.h>
#include <utility>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

constexpr std::uint32_t kFrameBytes = kChannels * sizeof(std::int16_t);
constexpr std::uint32_t FramesOf(int milliseconds)
{
    return static_cast<std::uint32_t>(kSampleRate * milliseconds / 1000);
}
// The server's buffer and the size of its requests for more, both ours: left to the server,
// the request follows the sink's latency, and a client holding the sink at 50 ms (a level
// meter on its monitor) has us woken 20 times a second. Each request costs the thread about
// two wake-ups and a share of CPU of its own (a second at a time measured a third more CPU
// than two), so the requests are large: two seconds. The server leaves the sink what the
// buffer holds beyond two requests, two seconds more, as much as a null sink or a
// timer-scheduled ALSA sink holds ahead; with less, the sink runs the stream dry and rewinds.
constexpr std::uint32_t kRequestFrames = FramesOf(2000);
constexpr std::uint32_t kServerBufferFrames = 3 * kRequestFrames;
// Written a second at a time from one buffer, decoded into it a piece at a time, so that the
// window's calls into the player, which wait for the pump, never wait long for the decoding.
constexpr std::size_t kWriteFrames = FramesOf(1000);
constexpr std::size_t kPullFrames = FramesOf(100);
// A server that has not taken a new stream by then is taken for gone.
constexpr auto kAnswerTimeout = std::chrono::seconds(2);
// Sound kept unscaled to rescale at a change of volume: the server's buffer and the sink's
// own, which may hold two seconds more.
constexpr std::size_t kHistoryFrames = kServerBufferFrames + FramesOf(2000);
// What the sink plays before a rewrite can reach it.
constexpr std::int64_t kRewriteMarginFrames = FramesOf(40);

std::int64_t MicrosecondsBetween(const timeval& from, const timeval& to)
{
    return (static_cast<std::int64_t>(to.tv_sec) - from.tv_sec) * 1'000'000 +
           (static_cast<std::int64_t>(to.tv_usec) - from.tv_usec);
}

} // namespace

// Everything on the output thread: the connection to the server and the tune's stream.
class TPulseOutput::TWorker
{
public:
    TWorker(const TPulseApi& api, pa_mainloop* loop, std::shared_ptr<TSoundPump> pump,
            TSoundOutput& fallback)
        : api_(api), loop_(loop), pump_(std::move(pump)), fallback_(fallback)
    {
    }
    ~TWorker()
    {
        Stop();
        DropContext();
    }
    TWorker(const TWorker&) = delete;
    TWorker& operator=(const TWorker&) = delete;

    void Start(std::uint64_t ticket)
    {
        Stop();
        ticket_ = ticket;
        playing_ = true;
        if (!EnsureContext()) {
            HandOver();
            return;
        }
        deadline_ = TClock::now() + kAnswerTimeout;
        if (api_.ContextGetState(context_) == PA_CONTEXT_READY) {
            OpenStream();
        }
    }

    void Stop()
    {
        playing_ = false;
        DropStream();
        if (handedOver_) {
            fallback_.Stop();
            handedOver_ = false;
        }
    }

    void VolumeChanged()
    {
        if (stream_ == nullptr || api_.StreamGetState(stream_) != PA_STREAM_READY || timingAsked_) {
            return; // an answer still to come rescales with the newest volume
        }
        timingAsked_ = true;
        Forget(api_.StreamUpdateTimingInfo(stream_, &TWorker::TimingUpdated, this));
    }

    // After each turn of the loop: a server too slow to answer, a connection lost.
    void Housekeeping()
    {
        if (deadline_ && TClock::now() >= *deadline_) {
            deadline_.reset();
            DropStream();
            contextDead_ = true;
            HandOver();
        }
        if (contextDead_) {
            DropContext();
        }
    }

    // Milliseconds until Housekeeping has something to do; -1 for never.
    int TimeoutMs() const
    {
        if (!deadline_) {
            return -1;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(*deadline_ - TClock::now());
        return static_cast<int>(std::max<std::int64_t>(0, left.count() + 1));
    }

private:
    bool EnsureContext()
    {
        if (context_ != nullptr && !contextDead_) {
            return true;
        }
        DropContext();
        context_ = api_.ContextNew(api_.MainloopGetApi(loop_), "karunia");
        if (context_ == nullptr) {
            return false;
        }
        api_.ContextSetStateCallback(context_, &TWorker::ContextState, this);
        // Never spawn a server of our own: the desktop's is found, or the tune plays silently.
        if (api_.ContextConnect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            DropContext();
            return false;
        }
        return true;
    }

    void DropContext()
    {
        if (context_ == nullptr) {
            return;
        }
        api_.ContextSetStateCallback(context_, nullptr, nullptr);
        api_.ContextDisconnect(context_);
        api_.ContextUnref(context_);
        context_ = nullptr;
        contextDead_ = false;
    }

    void OpenStream()
    {
        const pa_sample_spec format{PA_SAMPLE_S16LE, kSampleRate, kChannels};
        stream_ = api_.StreamNew(context_, "music", &format, nullptr);
        if (stream_ == nullptr) {
            HandOver();
            return;
        }
        history_.Clear();
        draining_ = false;
        timingAsked_ = false;
        api_.StreamSetStateCallback(stream_, &TWorker::StreamState, this);
        api_.StreamSetWriteCallback(stream_, &TWorker::Writable, this);
        pa_buffer_attr attr{};
        attr.maxlength = static_cast<std::uint32_t>(-1); // room for a rewrite at any time
        attr.tlength = kServerBufferFrames * kFrameBytes;
        attr.prebuf = kRequestFrames * kFrameBytes; // reached within the first request
        attr.minreq = kRequestFrames * kFrameBytes;
        attr.fragsize = static_cast<std::uint32_t>(-1); // for recording only
        if (api_.StreamConnectPlayback(stream_, nullptr, &attr, PA_STREAM_NOFLAGS, nullptr,
                                       nullptr) < 0) {
            DropStream();
            HandOver();
        }
    }

    void DropStream()
    {
        deadline_.reset();
        if (stream_ == nullptr) {
            return;
        }
        api_.StreamSetStateCallback(stream_, nullptr, nullptr);
        api_.StreamSetWriteCallback(stream_, nullptr, nullptr);
        const pa_stream_state_t state = api_.StreamGetState(stream_);
        if (state == PA_STREAM_CREATING || state == PA_STREAM_READY) {
            api_.StreamDisconnect(stream_);
        }
        api_.StreamUnref(stream_);
        stream_ = nullptr;
    }

    // The rest of the tune plays in silence, at its own pace.
    void HandOver()
    {
        deadline_.reset();
        if (!playing_ || handedOver_) {
            return;
        }
        handedOver_ = true;
        fallback_.Start(ticket_);
    }

    void Forget(pa_operation* operation) const
    {
        if (operation != nullptr) {
            api_.OperationUnref(operation);
        }
    }

    void Fill(std::size_t bytes)
    {
        for (std::size_t left = bytes / kFrameBytes; left > 0 && !draining_;) {
            const std::size_t frames = std::min(left, kWriteFrames);
            const std::size_t got = Pull(frames);
            if (got > 0) {
                const std::span<std::int16_t> samples(pulled_.data(), got * kChannels);
                history_.Append(samples);
                ScaleFrames(samples.data(), got, SplitVolume(WaveOutVolume()));
                api_.StreamWrite(stream_, samples.data(), got * kFrameBytes, nullptr, 0,
                                 PA_SEEK_RELATIVE);
            }
            if (got < frames) {
                // The end of the tune: what the server holds plays out, then the stream goes.
                draining_ = true;
                Forget(api_.StreamDrain(stream_, &TWorker::Drained, this));
            }
            left -= frames;
        }
    }

    // Up to `frames` (at most kWriteFrames) of the tune into pulled_, a piece at a time.
    std::size_t Pull(std::size_t frames)
    {
        std::size_t got = 0;
        while (got < frames) {
            const std::size_t piece = std::min(kPullFrames, frames - got);
            const std::size_t read =
                pump_->PullUnscaled(ticket_, pulled_.data() + got * kChannels, piece);
            got += read;
            if (read < piece) {
                break;
            }
        }
        return got;
    }

    // Writes again, at the new volume, what the server and the sink hold and have not played.
    void Rewrite()
    {
        const pa_timing_info* timing = api_.StreamGetTimingInfo(stream_);
        if (timing == nullptr || timing->read_index_corrupt || timing->write_index_corrupt) {
            return;
        }
        timeval now{};
        gettimeofday(&now, nullptr);
        const std::int64_t since =
            timing->playing ? std::max<std::int64_t>(0, MicrosecondsBetween(timing->timestamp, now))
                            : 0;
        const std::int64_t inSink = static_cast<std::int64_t>(timing->sink_usec);
        const std::int64_t heard =
            timing->read_index / kFrameBytes - (inSink - since) * kSampleRate / 1'000'000;
        const TChannelVolume volume = SplitVolume(WaveOutVolume());
        for (std::int64_t from = std::max(heard + kRewriteMarginFrames, history_.Start());
             from < history_.End();) {
            const auto frames = static_cast<std::size_t>(
                std::min<std::int64_t>(history_.End() - from, kWriteFrames));
            const std::span<std::int16_t> samples(pulled_.data(), frames * kChannels);
            history_.CopyOut(from, samples);
            ScaleFrames(samples.data(), frames, volume);
            api_.StreamWrite(stream_, samples.data(), frames * kFrameBytes, nullptr,
                             from * kFrameBytes, PA_SEEK_ABSOLUTE);
            from += static_cast<std::int64_t>(frames);
        }
    }

    static void ContextState(pa_context* context, void* self)
    {
        auto& worker = *static_cast<TWorker*>(self);
        switch (worker.api_.ContextGetState(context)) {
        case PA_CONTEXT_READY:
            if (worker.playing_ && !worker.handedOver_ && worker.stream_ == nullptr) {
                worker.OpenStream();
            }
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            // Let go at the next turn of the loop, not inside the connection's own call.
            worker.contextDead_ = true;
            worker.DropStream();
            worker.HandOver();
            break;
        default:
            break;
        }
    }

    static void StreamState(pa_stream* stream, void* self)
    {
        auto& worker = *static_cast<TWorker*>(self);
        if (stream != worker.stream_) {
            return;
        }
        switch (worker.api_.StreamGetState(stream)) {
        case PA_STREAM_READY:
            worker.deadline_.reset();
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            worker.DropStream();
            worker.HandOver();
            break;
        default:
            break;
        }
    }

    static void Writable(pa_stream* stream, std::size_t bytes, void* self)
    {
        auto& worker = *static_cast<TWorker*>(self);
        if (stream == worker.stream_) {
            worker.Fill(bytes);
        }
    }

    static void Drained(pa_stream* stream, int, void* self)
    {
        auto& worker = *static_cast<TWorker*>(self);
        if (stream == worker.stream_) {
            worker.playing_ = false;
            worker.DropStream();
        }
    }

    static void TimingUpdated(pa_stream* stream, int success, void* self)
    {
        auto& worker = *static_cast<TWorker*>(self);
        if (stream != worker.stream_) {
            return;
        }
        worker.timingAsked_ = false;
        if (success != 0) {
            worker.Rewrite();
        }
    }

    const TPulseApi& api_;
    pa_mainloop* const loop_;
    const std::shared_ptr<TSoundPump> pump_;
    TSoundOutput& fallback_;
    pa_context* context_ = nullptr;
    bool contextDead_ = false;
    pa_stream* stream_ = nullptr;
    std::optional<TClock::time_point> deadline_; // for the server to take the new stream
    bool playing_ = false;                       // a tune started and not stopped, nor played out
    bool handedOver_ = false;                    // and it plays through the fallback
    std::uint64_t ticket_ = 0;
    bool draining_ = false;
    bool timingAsked_ = false;
    std::vector<std::int16_t> pulled_ = std::vector<std::int16_t>(kWriteFrames * kChannels);
    TSoundHistory history_{kHistoryFrames};
};

TPulseOutput::TPulseOutput(std::shared_ptr<TSoundPump> pump, std::unique_ptr<TSoundOutput> fallback)
    : pump_(std::move(pump)), fallback_(std::move(fallback))
{
}

TPulseOutput::~TPulseOutput()
{
    volumeWatch_.reset();
    if (thread_.joinable()) {
        Post({.quit = true});
        thread_.join();
    }
}

void TPulseOutput::Start(std::uint64_t ticket)
{
    if (!thread_.joinable()) {
        volumeWatch_ =
            std::make_unique<TWaveVolumeWatch>([this] { Post({.volumeChanged = true}); });
        thread_ = std::thread([this] { Run(); });
    }
    Post({.start = true, .ticket = ticket});
}

void TPulseOutput::Stop()
{
    if (thread_.joinable()) {
        Post({.stop = true});
    }
}

void TPulseOutput::Post(const TRequests& requests)
{
    const std::lock_guard lock(mutex_);
    if (requests.start || requests.stop) {
        requests_.start = requests.start;
        requests_.stop = requests.stop;
        requests_.ticket = requests.ticket;
    }
    requests_.volumeChanged = requests_.volumeChanged || requests.volumeChanged;
    requests_.quit = requests_.quit || requests.quit;
    if (loop_ != nullptr) {
        PulseApi()->MainloopWakeup(loop_);
    }
    wake_.notify_all();
}

int TPulseOutput::Poll(pollfd* fds, unsigned long count, int timeout, void* self)
{
    auto& output = *static_cast<TPulseOutput*>(self);
    {
        // A request posted before the loop cleared its wake-up is taken here.
        const std::lock_guard lock(output.mutex_);
        if (output.requests_.Any()) {
            return 0;
        }
    }
    return ::poll(fds, count, timeout);
}

void TPulseOutput::Run()
{
    pthread_setname_np(pthread_self(), "sound output");
    const TPulseApi* api = PulseApi();
    pa_mainloop* loop = api != nullptr ? api->MainloopNew() : nullptr;
    if (loop == nullptr) {
        RunWithoutServer();
        return;
    }
    api->MainloopSetPollFunc(loop, &TPulseOutput::Poll, this);
    {
        const std::lock_guard lock(mutex_);
        loop_ = loop;
    }
    {
        TWorker worker(*api, loop, pump_, *fallback_);
        for (;;) {
            TRequests requests;
            {
                const std::lock_guard lock(mutex_);
                requests = std::exchange(requests_, {});
            }
            if (requests.quit) {
                break;
            }
            if (requests.start) {
                worker.Start(requests.ticket);
            } else if (requests.stop) {
                worker.Stop();
            }
            if (requests.volumeChanged) {
                worker.VolumeChanged();
            }
            worker.Housekeeping();
            api->MainloopPrepare(loop, worker.TimeoutMs() < 0 ? -1 : worker.TimeoutMs() * 1000);
            api->MainloopPoll(loop);
            api->MainloopDispatch(loop);
        }
    }
    {
        const std::lock_guard lock(mutex_);
        loop_ = nullptr;
    }
    api->MainloopFree(loop);
}

// No libpulse: every tune goes to the fallback.
void TPulseOutput::RunWithoutServer()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return requests_.Any(); });
        const TRequests requests = std::exchange(requests_, {});
        if (requests.quit) {
            return;
        }
        if (requests.start) {
            fallback_->Start(requests.ticket);
        } else if (requests.stop) {
            fallback_->Stop();
        }
    }
}
