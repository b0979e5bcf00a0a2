// The media player through a private sound server, heard at the sink: every start plays from
// the beginning at the wave volume, a stop is prompt, and a server that goes away and comes
// back costs silence, never a hang.
#include "Errors.h"
#include "MMSystem.h"
#include "MPlayer.h"
#include "SoundServer.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const std::string kFixtures = KARUNIA_SOUND_FIXTURES;
// A loud 0.3 s (half of full scale), then quiet: a start that is heard loud began at the
// beginning. Two pitches, so that "another tune" is another file.
const std::string kTuneA = kFixtures + "/start-a.mp3";
const std::string kTuneB = kFixtures + "/start-b.mp3";
const std::string kSteady = kFixtures + "/steady.mp3";
const std::string kBroken = kFixtures + "/broken.mp3";

// The slider at 7: 19500 on both channels, so the loud part is heard at 0.354 x 0.2976.
constexpr DWORD kVolumeAt7 = 19500u * 65537u;
constexpr double kLoudAt7 = 0.105;
constexpr double kHeard = 0.05; // above the quiet part at 7 (0.021)
constexpr double kSilent = 0.002;

class PlaybackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.Start());
        monitor = std::make_unique<TSinkMonitor>();
        waveOutSetVolume(WAVE_MAPPER, kVolumeAt7);
    }
    void TearDown() override { waveOutSetVolume(WAVE_MAPPER, 0xFFFFFFFFu); }

    // Opens and plays a file; the start must be heard, loud, at the volume.
    void StartAndHear(const std::string& file, const std::string& what)
    {
        const auto clicked = TTestClock::now();
        player.FileName = file;
        player.Open();
        player.Play();
        TTestClock::time_point heard;
        ASSERT_TRUE(monitor->WaitForLevelAbove(kHeard, clicked, 1500ms, heard))
            << what << ": nothing heard";
        const double level = monitor->LevelAfter(heard, 160ms);
        EXPECT_NEAR(level, kLoudAt7, 0.02) << what << ": not the beginning at the volume";
        slowestStart = std::max(slowestStart, heard - clicked);
    }
    // The loud beginning has passed: what comes is the quiet part, or silence.
    void WaitPastTheBeginning(const std::string& what)
    {
        TTestClock::time_point quiet;
        ASSERT_TRUE(monitor->WaitForQuiet(kHeard, TTestClock::now(), 1500ms, quiet)) << what;
    }
    void ExpectSilenceSoon(TTestClock::time_point since, const std::string& what)
    {
        TTestClock::time_point quiet;
        ASSERT_TRUE(monitor->WaitForQuiet(kSilent, since, 1000ms, quiet)) << what;
        EXPECT_LT(quiet - since, 300ms) << what << ": the music went on";
        slowestStop = std::max(slowestStop, quiet - since);
    }

    const fs::path folder =
        fs::temp_directory_path() / ("karunia-sound-" + std::to_string(::getpid()));
    const bool made = fs::create_directories(folder);
    TPrivateSoundServer server{folder.string()};
    std::unique_ptr<TSinkMonitor> monitor;
    TMediaPlayer player;
    TTestClock::duration slowestStart{};
    TTestClock::duration slowestStop{};

public:
    ~PlaybackTest() override { fs::remove_all(folder); }
};

} // namespace

TEST_F(PlaybackTest, EveryOneOfAHundredStartsIsHeardFromItsBeginning)
{
    std::string current = kTuneA;
    for (int start = 0; start < 100; ++start) {
        const std::string what = "start " + std::to_string(start);
        switch (start % 4) {
        case 0: // another tune while one plays
            WaitPastTheBeginning(what);
            current = current == kTuneA ? kTuneB : kTuneA;
            break;
        case 1: // the same tune again
            WaitPastTheBeginning(what);
            break;
        case 2: { // after Stop
            const auto stopped = TTestClock::now();
            player.Stop();
            ExpectSilenceSoon(stopped, what + ", after Stop");
            break;
        }
        case 3: { // after a broken file, which ends the tune before it
            const auto clicked = TTestClock::now();
            player.FileName = kBroken;
            EXPECT_THROW(player.Open(), EMCIDeviceError);
            ExpectSilenceSoon(clicked, what + ", after a broken file");
            break;
        }
        }
        StartAndHear(current, what);
        if (HasFatalFailure()) {
            return;
        }
    }
    std::printf("slowest start heard after %lld ms, slowest stop silent after %lld ms\n",
                static_cast<long long>(slowestStart / 1ms),
                static_cast<long long>(slowestStop / 1ms));
}

TEST_F(PlaybackTest, AServerLostMidTuneGivesSilenceAndTheNextStartPlaysOnceItIsBack)
{
    StartAndHear(kSteady, "before the server goes");
    server.Kill();
    monitor.reset();
    // Nothing waits for the lost server: the player goes on, silently.
    const auto asked = TTestClock::now();
    EXPECT_EQ(player.Mode(), mpPlaying);
    player.Stop();
    player.Play();
    player.FileName = kTuneA;
    player.Open();
    player.Play();
    EXPECT_LT(TTestClock::now() - asked, 100ms);
    EXPECT_EQ(player.Mode(), mpPlaying);

    ASSERT_TRUE(server.Start());
    monitor = std::make_unique<TSinkMonitor>();
    TTestClock::time_point heard;
    EXPECT_FALSE(monitor->WaitForLevelAbove(kSilent, TTestClock::now(), 500ms, heard))
        << "the tune started while the server was away plays silently";
    StartAndHear(kTuneB, "once the server is back");
    StartAndHear(kSteady, "and the next");
}

TEST_F(PlaybackTest, AServerThatStartsAfterTheFirstTuneIsFoundAtTheNext)
{
    server.Kill();
    monitor.reset();
    player.FileName = kTuneA;
    player.Open();
    player.Play(); // silent: there is no server
    ASSERT_TRUE(server.Start());
    monitor = std::make_unique<TSinkMonitor>();
    StartAndHear(kTuneB, "the first start with a server");
}
