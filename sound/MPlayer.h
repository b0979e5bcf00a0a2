#pragma once
// The media player: one MP3 file at a time, opened and checked synchronously, played in the
// background. It has no buttons of its own here; the window drives it.

#include "SoundOutput.h"
#include "SoundPump.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

enum TMPModes
{
    mpNotReady,
    mpStopped,
    mpPlaying
};

class TMediaPlayer
{
public:
    using TOutputFactory =
        std::function<std::unique_ptr<TSoundOutput>(std::shared_ptr<TSoundPump>)>;

    // Plays through the default sound output.
    TMediaPlayer();
    explicit TMediaPlayer(const TOutputFactory& makeOutput);
    // Closes the open file, which ends its music.
    ~TMediaPlayer();
    TMediaPlayer(const TMediaPlayer&) = delete;
    TMediaPlayer& operator=(const TMediaPlayer&) = delete;

    // The file Open opens, relative to the working folder.
    std::string FileName;

    // Closes the open file, then opens FileName and waits until that is done; EMCIDeviceError
    // when it cannot be opened, and then no file is open.
    void Open();
    // Plays from the current position (the beginning of a freshly opened file) and returns at
    // once; EMCIDeviceError when no file is open.
    void Play();
    // EMCIDeviceError "No MCI device open" when no file is open.
    void Stop();
    // Ends the playing and closes the file; nothing to do when none is open.
    void Close();

    // mpNotReady with no file open, mpPlaying until stopped or played to the end.
    TMPModes Mode() const;
    // Milliseconds of the open file handed to the output so far.
    std::int64_t Position() const;

private:
    void RequireOpen() const;
    std::shared_ptr<TSoundPump> pump_;
    std::unique_ptr<TSoundOutput> output_;
};
