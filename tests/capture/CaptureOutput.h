#pragma once
// A sound output for tests: it pulls only when asked, on the caller's thread, exactly as a sink
// would, and hands back what it pulled.

#include "SoundOutput.h"
#include "SoundPump.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class TCaptureOutput : public TSoundOutput
{
public:
    explicit TCaptureOutput(std::shared_ptr<TSoundPump> pump) : pump_(std::move(pump)) {}
    void Start(std::uint64_t ticket) override;
    void Stop() override;

    // Interleaved stereo samples, up to `frames` frames; fewer when the pump gives no more.
    std::vector<std::int16_t> Capture(std::size_t frames);
    bool Running() const { return running_; }
    int Starts() const { return starts_; }

private:
    std::shared_ptr<TSoundPump> pump_;
    std::uint64_t ticket_ = 0;
    bool running_ = false;
    int starts_ = 0;
};
