// Every input is a file the media player opens and plays to its end through a capture sink.
// Refusing it with the toolkit's device error is fine; any other way out is a finding.

#include "CaptureOutput.h"
#include "Errors.h"
#include "FuzzInput.h"
#include "MPlayer.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TCaptureOutput* capture = nullptr;
    TMediaPlayer player([&capture](std::shared_ptr<TSoundPump> pump) {
        auto output = std::make_unique<TCaptureOutput>(std::move(pump));
        capture = output.get();
        return output;
    });
    player.FileName = FileHolding(data, size);
    try {
        player.Open();
    } catch (const EMCIDeviceError&) {
        return 0;
    }
    player.Play();
    while (!capture->Capture(8192).empty()) {
    }
    player.Stop();
    return 0;
}
