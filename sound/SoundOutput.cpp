/*
 * Wires the server output to its silent fallback over one shared pump.
 */
#include "SoundOutput.h"

#include "PulseOutput.h"
#include "SilentOutput.h"

std::unique_ptr<TSoundOutput> MakeDeviceOutput(std::shared_ptr<TSoundPump> pump)
{
    // Copies pump, which the next line moves from.
    auto silent = std::make_unique<TSilentOutput>(pump);
    return std::make_unique<TPulseOutput>(std::move(pump), std::move(silent));
}
