/*
 * Drives a pump that holds the MP3 stream and an output that shares this pump. Play starts the
 * pump and hands the result to the output; Stop and Close halt the pump before the output.
 */
#include "MPlayer.h"

#include "Errors.h"

TMediaPlayer::TMediaPlayer() : TMediaPlayer(MakeDeviceOutput) {}

TMediaPlayer::TMediaPlayer(const TOutputFactory& makeOutput)
    : pump_(std::make_shared<TSoundPump>()), output_(makeOutput(pump_))
{
}

TMediaPlayer::~TMediaPlayer()
{
    Close();
}

void TMediaPlayer::Open()
{
    Close();
    pump_->Load(std::make_unique<TMp3Stream>(FileName));
}

void TMediaPlayer::Play()
{
    RequireOpen();
    output_->Start(pump_->Start());
}

void TMediaPlayer::Stop()
{
    RequireOpen();
    pump_->Stop();
    output_->Stop();
}

void TMediaPlayer::Close()
{
    pump_->Stop();
    output_->Stop();
    // Closed here, on the caller's thread, once no sink can read it any more.
    pump_->Unload();
}

TMPModes TMediaPlayer::Mode() const
{
    if (!pump_->Loaded()) {
        return mpNotReady;
    }
    return pump_->Playing() ? mpPlaying : mpStopped;
}

std::int64_t TMediaPlayer::Position() const
{
    // Multiplying first keeps the parts of a second: 66150 frames give 66150000 / 44100 = 1500 ms.
    return pump_->Position() * 1000 / kSampleRate;
}

void TMediaPlayer::RequireOpen() const
{
    if (!pump_->Loaded()) {
        throw EMCIDeviceError("No MCI device open");
    }
}
