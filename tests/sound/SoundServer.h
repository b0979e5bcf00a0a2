#pragma once
// A private sound server for tests that play for real: the set-up script's PulseAudio with its
// null sink "test", started, killed and started again at will, and a meter on the sink's
// monitor that tells when sound was heard.

#include <chrono>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

using TTestClock = std::chrono::steady_clock;

// Sets PULSE_SERVER for this process, so the player finds the server.
class TPrivateSoundServer
{
public:
    explicit TPrivateSoundServer(std::string folder);
    ~TPrivateSoundServer();
    TPrivateSoundServer(const TPrivateSoundServer&) = delete;
    TPrivateSoundServer& operator=(const TPrivateSoundServer&) = delete;

    // Waits until it answers; false when it does not within a few seconds.
    bool Start();
    // Killed outright, as a crash would end it.
    void Kill();

private:
    std::string folder_;
    pid_t pid_ = 0;
};

// The level of the sink's monitor, 20 ms at a time, as it arrives.
class TSinkMonitor
{
public:
    TSinkMonitor();
    ~TSinkMonitor();
    TSinkMonitor(const TSinkMonitor&) = delete;
    TSinkMonitor& operator=(const TSinkMonitor&) = delete;

    // The first moment after `since` at which the level (RMS, full scale 1) was above
    // `threshold`, waiting up to `timeout`; nothing was heard when it returns false.
    bool WaitForLevelAbove(double threshold, TTestClock::time_point since,
                           std::chrono::milliseconds timeout, TTestClock::time_point& heard);
    // The first moment after `since` from which the level stayed at or below `threshold` for
    // 100 ms, waiting up to `timeout`.
    bool WaitForQuiet(double threshold, TTestClock::time_point since,
                      std::chrono::milliseconds timeout, TTestClock::time_point& quiet);
    // The mean level of the 20 ms pieces that arrived within `length` after `from`, waiting
    // for them to arrive.
    double LevelAfter(TTestClock::time_point from, std::chrono::milliseconds length);

private:
    struct TPiece
    {
        TTestClock::time_point arrived;
        double level;
    };
    void Read();
    std::vector<TPiece> PiecesSince(TTestClock::time_point since);

    pid_t pid_ = 0;
    int pipe_ = -1;
    std::mutex mutex_;
    std::vector<TPiece> pieces_;
    std::thread reader_;
};
