#include "SoundOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <cstring>
#include <utility>

namespace {

constexpr int kFrameBytes = kChannels * sizeof(std::int16_t);
// Enough to ride out a busy moment, short enough that the slider is heard at once.
constexpr int kBufferMs = 200;
// Seldom: a wake-up of a thread costs more than decoding the sound it carries.
constexpr int kSilentTickMs = 1000;
constexpr int kSettleMs = 200;

QAudioFormat PumpFormat()
{
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(kChannels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// The pump as a pull-mode source; lives and is read on the output thread.
class TPumpDevice : public QIODevice
{
public:
    TPumpDevice(std::shared_ptr<TSoundPump> pump, QObject* parent)
        : QIODevice(parent), pump_(std::move(pump))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    void SetTicket(std::uint64_t ticket) { ticket_ = ticket; }
    bool isSequential() const override { return true; }
    // Asked by the sink from the sound server's thread as well: answered from the pump alone,
    // which guards itself.
    bool atEnd() const override { return !pump_->Playing(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Decoded into our own buffer: the sink's may not be aligned for samples.
        const auto frames = static_cast<std::size_t>(maxSize / kFrameBytes);
        scratch_.resize(frames * kChannels);
        const std::size_t got = pump_->Pull(ticket_, scratch_.data(), frames);
        std::memcpy(data, scratch_.data(), got * kFrameBytes);
        return static_cast<qint64>(got * kFrameBytes);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::shared_ptr<TSoundPump> pump_;
    std::uint64_t ticket_ = 0;
    std::vector<std::int16_t> scratch_;
};

// Everything on the output thread: the sink, or the silent sink's clock.
class TOutputWorker : public QObject
{
public:
    TOutputWorker(std::shared_ptr<TSoundPump> pump, QAudioDevice device,
                  std::atomic<bool>& usedDevice)
        : pump_(std::move(pump)), device_(std::move(device)), usedDevice_(usedDevice)
    {
    }

    // The sink ends while the thread still runs, after everything asked of it before: the
    // sound server's thread may ask the source while a sink is open, and the source, a child
    // made before the sink, would go first when the thread's end deletes this.
    void Close()
    {
        Stop();
        delete std::exchange(sink_, nullptr);
    }

    void Start(std::uint64_t ticket)
    {
        if (source_ == nullptr) {
            source_ = new TPumpDevice(pump_, this);
        }
        source_->SetTicket(ticket);
        if (StartDevice()) {
            return;
        }
        StartSilent(ticket);
    }

    void Stop()
    {
        if (sink_ != nullptr) {
            sink_->stop();
        }
        if (silentTimer_ != nullptr) {
            silentTimer_->stop();
        }
    }

private:
    bool StartDevice()
    {
        if (silent_) {
            return false;
        }
        if (sink_ == nullptr) {
            if (device_.isNull() || !device_.isFormatSupported(PumpFormat())) {
                silent_ = true;
                return false;
            }
            sink_ = new QAudioSink(device_, PumpFormat(), this);
            sink_->setBufferSize(kSampleRate * kFrameBytes * kBufferMs / 1000);
        }
        sink_->stop();
        usedDevice_.store(true);
        sink_->start(source_);
        if (sink_->error() == QAudio::OpenError || sink_->error() == QAudio::FatalError ||
            sink_->state() == QAudio::StoppedState) {
            sink_->stop();
            silent_ = true;
            return false;
        }
        return true;
    }

    void StartSilent(std::uint64_t ticket)
    {
        if (silentTimer_ == nullptr) {
            silentTimer_ = new QTimer(this);
            silentTimer_->setTimerType(Qt::PreciseTimer);
            silentTimer_->setInterval(kSilentTickMs);
            connect(silentTimer_, &QTimer::timeout, this, [this] { SilentTick(); });
        }
        ticket_ = ticket;
        framesTaken_ = 0;
        clock_.start();
        silentTimer_->start();
    }

    // Takes what a real device would have played by now; idles once the pump runs dry.
    void SilentTick()
    {
        const std::int64_t due = clock_.nsecsElapsed() * kSampleRate / 1'000'000'000;
        scratch_.resize(std::size_t{kSampleRate / 4} * kChannels);
        while (framesTaken_ < due) {
            const auto want = static_cast<std::size_t>(
                std::min<std::int64_t>(due - framesTaken_, kSampleRate / 4));
            const std::size_t got = pump_->Pull(ticket_, scratch_.data(), want);
            framesTaken_ += static_cast<std::int64_t>(got);
            if (got < want) {
                silentTimer_->stop();
                return;
            }
        }
    }

    std::shared_ptr<TSoundPump> pump_;
    QAudioDevice device_;
    std::atomic<bool>& usedDevice_; // the output's, which outlives this
    TPumpDevice* source_ = nullptr;
    QAudioSink* sink_ = nullptr;
    bool silent_ = false;
    QTimer* silentTimer_ = nullptr;
    QElapsedTimer clock_;
    std::uint64_t ticket_ = 0;
    std::int64_t framesTaken_ = 0;
    std::vector<std::int16_t> scratch_;
};

class TDeviceOutput : public TSoundOutput
{
public:
    explicit TDeviceOutput(std::shared_ptr<TSoundPump> pump) : pump_(std::move(pump)) {}

    ~TDeviceOutput() override
    {
        if (thread_ == nullptr) {
            return;
        }
        TOutputWorker* worker = worker_;
        QMetaObject::invokeMethod(
            worker_, [worker] { worker->Close(); }, Qt::BlockingQueuedConnection);
        thread_->quit();
        thread_->wait();
        // Qt 6.4 drops its PulseAudio connection at the process's exit without holding the
        // connection's lock; the server's answers to the stream just closed, arriving then,
        // can crash libpulse. A moment of quiet lets them arrive first.
        if (usedDevice_.load()) {
            QThread::msleep(kSettleMs);
        }
    }

    void Start(std::uint64_t ticket) override
    {
        StartThread();
        TOutputWorker* worker = worker_;
        QMetaObject::invokeMethod(
            worker_, [worker, ticket] { worker->Start(ticket); }, Qt::QueuedConnection);
    }

    void Stop() override
    {
        if (worker_ != nullptr) {
            TOutputWorker* worker = worker_;
            QMetaObject::invokeMethod(
                worker_, [worker] { worker->Stop(); }, Qt::QueuedConnection);
        }
    }

private:
    // Started at the first playing, so a player that never plays costs no thread.
    void StartThread()
    {
        if (thread_ != nullptr) {
            return;
        }
        thread_ = std::make_unique<QThread>();
        thread_->setObjectName("sound output");
        // Asked here: the media backend's objects then belong to the user-interface thread.
        worker_ = new TOutputWorker(pump_, QMediaDevices::defaultAudioOutput(), usedDevice_);
        worker_->moveToThread(thread_.get());
        QObject::connect(thread_.get(), &QThread::finished, worker_, &QObject::deleteLater);
        thread_->start();
    }

    std::shared_ptr<TSoundPump> pump_;
    std::unique_ptr<QThread> thread_;
    TOutputWorker* worker_ = nullptr; // deleted on its own thread when that ends
    std::atomic<bool> usedDevice_{false};
};

} // namespace

std::unique_ptr<TSoundOutput> MakeDeviceOutput(std::shared_ptr<TSoundPump> pump)
{
    return std::make_unique<TDeviceOutput>(std::move(pump));
}

void TCaptureOutput::Start(std::uint64_t ticket)
{
    ticket_ = ticket;
    running_ = true;
    ++starts_;
}

void TCaptureOutput::Stop()
{
    running_ = false;
}

std::vector<std::int16_t> TCaptureOutput::Capture(std::size_t frames)
{
    std::vector<std::int16_t> samples(frames * kChannels);
    std::size_t filled = 0;
    while (running_ && filled < frames) {
        const std::size_t got =
            pump_->Pull(ticket_, samples.data() + filled * kChannels, frames - filled);
        if (got == 0) {
            break;
        }
        filled += got;
    }
    samples.resize(filled * kChannels);
    return samples;
}
