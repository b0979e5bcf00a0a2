/*
 * Exercises MP3 decoding, the pump that hands decoded samples to an output, and the player built
 * on both. Most player tests give the player a capture output, so the test itself pulls the
 * samples and can compare them exactly with a separate decode of the same file. The wave volume
 * outlives a single test, so the fixture sets it to full before and after each one. The two tests
 * at the end use the default output and depend on real time.
 */
#include "CaptureOutput.h"
#include "Errors.h"
#include "MMSystem.h"
#include "MPlayer.h"
#include "Mp3Stream.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kFixtures = KARUNIA_FIXTURES;
const std::string kStereo = kFixtures + "/stereo.mp3";

// Read counts frames while the vector counts samples, hence the factor kChannels on both sides.
// The second resize cuts the buffer to what was really read, so a file shorter than the request
// gives a shorter result instead of trailing zeros.
std::vector<std::int16_t> DecodeAlone(const std::string& path, std::size_t frames)
{
    TMp3Stream stream(path);
    std::vector<std::int16_t> samples(frames * kChannels);
    samples.resize(stream.Read(samples.data(), frames) * kChannels);
    return samples;
}

// A player whose output is pulled by the test itself.
class CapturedPlayerTest : public ::testing::Test
{
protected:
    // Exact comparisons with a plain decode hold only at full volume on both halves of the word.
    void SetUp() override { waveOutSetVolume(WAVE_MAPPER, 0xFFFFFFFFu); }
    void TearDown() override { waveOutSetVolume(WAVE_MAPPER, 0xFFFFFFFFu); }

    // Must stay declared before the player: members are initialised in order, so a later nullptr
    // initialiser would wipe a pointer stored while the player is being constructed. The output
    // itself is handed over to the player, and this is only a view of it.
    TCaptureOutput* capture = nullptr;
    TMediaPlayer player{[this](std::shared_ptr<TSoundPump> pump) {
        auto output = std::make_unique<TCaptureOutput>(std::move(pump));
        capture = output.get();
        return output;
    }};
};

// An action that does not throw gives a text no real message matches, so the comparison fails
// readably. Exceptions of other types pass through to the test framework.
std::string MessageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EMCIDeviceError& error) {
        return error.Message;
    }
    return "(no error)";
}

} // namespace

TEST(Mp3StreamTest, RefusesWhatIsNotAnMp3File)
{
    // The process id keeps runs going on at the same time out of each other's folder; the removal
    // that follows clears what an earlier process with the same id left.
    const fs::path folder =
        fs::temp_directory_path() / ("karunia-open-" + std::to_string(getpid()));
    fs::remove_all(folder);
    // Makes the parent folder too, and a directory whose name looks like a tune.
    fs::create_directories(folder / "folder.mp3");
    std::ofstream(folder / "empty.mp3").flush();
    std::ofstream(folder / "text.mp3") << "Just some words in a text file, nothing to play.\n";
    fs::copy_file("/proc/self/exe", folder / "program.mp3");
    fs::copy_file(kFixtures + "/tone.wav", folder / "tone.mp3");
    for (const char* name :
         {"missing.mp3", "folder.mp3", "empty.mp3", "text.mp3", "program.mp3", "tone.mp3"}) {
        const std::string path = (folder / name).string();
        EXPECT_THROW(TMp3Stream{path}, EMCIDeviceError) << name;
    }
    fs::remove_all(folder);
}

TEST(Mp3StreamTest, DecodesAnyFileToStereoAt44100)
{
    // Half a second of mono at 22050 Hz (and the encoder's padding): the same tone on both
    // channels, twice the frames the file holds.
    const std::vector<std::int16_t> samples = DecodeAlone(kFixtures + "/mono22k.mp3", 100000);
    // The request of 100000 frames is far more than the file holds, so this count is the file's
    // own length: 0.50 to 0.60 seconds are accepted.
    const std::size_t frames = samples.size() / kChannels;
    EXPECT_NEAR(static_cast<double>(frames), 0.55 * kSampleRate, 0.05 * kSampleRate);
    int loud = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        ASSERT_EQ(samples[2 * i], samples[2 * i + 1]) << i;
        // Silence would pass the equality check as well, so loud frames are counted and must
        // exceed a quarter of the total.
        loud += std::abs(samples[2 * i]) > 8000 ? 1 : 0;
    }
    EXPECT_GT(loud, static_cast<int>(frames / 4));
}

TEST_F(CapturedPlayerTest, PlaysTheFileFromItsBeginning)
{
    player.FileName = kStereo;
    player.Open();
    EXPECT_EQ(player.Mode(), mpStopped);
    // Opening only prepares the file; the output starts with Play.
    EXPECT_FALSE(capture->Running());
    player.Play();
    EXPECT_EQ(player.Mode(), mpPlaying);
    const auto expected = DecodeAlone(kStereo, 4096);
    EXPECT_EQ(capture->Capture(4096), expected);
    // Position is in whole milliseconds, rounded down: at 44100 Hz, 4096000 / 44100 is 92.9 and
    // gives 92.
    EXPECT_EQ(player.Position(), 4096 * 1000 / kSampleRate);
}

TEST_F(CapturedPlayerTest, ScalesEachChannelByItsOwnHalfOfTheVolumeWord)
{
    const auto raw = DecodeAlone(kStereo, 20000);
    // The fixture's channels differ, so a swap of the halves would show.
    ASSERT_NE(raw[2000], raw[2001]);
    const struct
    {
        std::uint16_t left, right;
    } volumes[] = {{65000, 19500}, {0, 65535}, {32768, 0}};
    // Opening the file again in each round rewinds it, so frame 0 of the capture lines up with
    // frame 0 of raw. The halves are widened to DWORD before the shift, as 65535 shifted by 16
    // would not fit an int.
    for (const auto& v : volumes) {
        waveOutSetVolume(WAVE_MAPPER, DWORD{v.left} | DWORD{v.right} << 16);
        player.FileName = kStereo;
        player.Open();
        player.Play();
        const auto played = capture->Capture(20000);
        ASSERT_EQ(played.size(), raw.size());
        for (std::size_t i = 0; i < raw.size(); i += 2) {
            ASSERT_EQ(played[i], ScaleSample(raw[i], v.left)) << i;
            ASSERT_EQ(played[i + 1], ScaleSample(raw[i + 1], v.right)) << i;
        }
    }
}

TEST_F(CapturedPlayerTest, StopHaltsWherePlayGoesOnAndOpenStartsAgain)
{
    player.FileName = kStereo;
    player.Open();
    player.Play();
    const auto first = capture->Capture(1000);
    player.Stop();
    EXPECT_EQ(player.Mode(), mpStopped);
    EXPECT_FALSE(capture->Running());
    EXPECT_TRUE(capture->Capture(1000).empty());
    // Play after Stop resumes: the two captures joined must equal 2000 frames decoded in one go,
    // so no frame is lost or repeated at the seam.
    player.Play();
    auto both = first;
    const auto next = capture->Capture(1000);
    both.insert(both.end(), next.begin(), next.end());
    EXPECT_EQ(both, DecodeAlone(kStereo, 2000));
    player.Open();
    player.Play();
    EXPECT_EQ(capture->Capture(1000), first);
}

TEST_F(CapturedPlayerTest, PlaysToTheEndThenGivesNothing)
{
    player.FileName = kFixtures + "/short.mp3";
    player.Open();
    player.Play();
    // Asks for ten seconds of a file of about 0.3, so the capture comes back short and the player
    // reaches mpStopped without a call to Stop.
    const auto all = capture->Capture(10 * kSampleRate);
    EXPECT_NEAR(static_cast<double>(all.size()) / kChannels, 0.3 * kSampleRate, 0.05 * kSampleRate);
    EXPECT_EQ(player.Mode(), mpStopped);
    EXPECT_TRUE(capture->Capture(100).empty());
}

TEST_F(CapturedPlayerTest, AFailedOpenLeavesNothingOpenAndNothingPlaying)
{
    player.FileName = kStereo;
    player.Open();
    player.Play();
    // The failed open also gives up the file that was playing; the player does not fall back to
    // it.
    player.FileName = kFixtures + "/missing.mp3";
    EXPECT_THROW(player.Open(), EMCIDeviceError);
    EXPECT_EQ(player.Mode(), mpNotReady);
    EXPECT_TRUE(capture->Capture(100).empty());
    EXPECT_EQ(MessageOf([&] { player.Play(); }), "No MCI device open");
    EXPECT_EQ(MessageOf([&] { player.Stop(); }), "No MCI device open");
    EXPECT_EQ(player.Mode(), mpNotReady);
}

TEST_F(CapturedPlayerTest, WithNoFileOpenStopAndPlayFail)
{
    EXPECT_EQ(player.Mode(), mpNotReady);
    EXPECT_EQ(MessageOf([&] { player.Stop(); }), "No MCI device open");
    EXPECT_EQ(MessageOf([&] { player.Play(); }), "No MCI device open");
    // The output already exists though no file was opened, and the refused Play has not started
    // it.
    EXPECT_EQ(capture->Starts(), 0);
    player.Close();
    EXPECT_EQ(player.Mode(), mpNotReady);
}

TEST(SoundPumpTest, ASinkFromAnEarlierStartGetsNoneOfTheNewStream)
{
    TSoundPump pump;
    pump.Load(std::make_unique<TMp3Stream>(kStereo));
    // Start returns a number that the sink must show with each Pull. Once a later Start has given
    // out another, a pull with the old number gets 0 frames, so a sink that lingers cannot eat
    // into the new stream.
    const std::uint64_t first = pump.Start();
    std::vector<std::int16_t> samples(2 * 100);
    EXPECT_EQ(pump.Pull(first, samples.data(), 100), 100u);
    pump.Load(std::make_unique<TMp3Stream>(kStereo));
    const std::uint64_t second = pump.Start();
    EXPECT_EQ(pump.Pull(first, samples.data(), 100), 0u);
    EXPECT_EQ(pump.Pull(second, samples.data(), 100), 100u);
}

// The default output: no sound server in the test environment, so the silent sink plays.
TEST(DeviceOutputTest, PlaysAtRealTimePaceToTheEnd)
{
    TMediaPlayer player;
    player.FileName = kFixtures + "/short.mp3";
    player.Open();
    QElapsedTimer clock;
    clock.start();
    player.Play();
    // The ten-second limit keeps a player that never stops from hanging the run. Events queued for
    // this thread are processed as well, which sleeping alone would not do.
    while (player.Mode() == mpPlaying && clock.elapsed() < 10000) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    EXPECT_EQ(player.Mode(), mpStopped);
    // 0.3 s of sound cannot have been taken by a real-time sink in much less.
    EXPECT_GE(clock.elapsed(), 200);
    EXPECT_NEAR(static_cast<double>(player.Position()), 300, 50);
}

TEST(DeviceOutputTest, StopsAndClosesWhilePlaying)
{
    TMediaPlayer player;
    player.FileName = kStereo;
    player.Open();
    player.Play();
    // The silent output takes a second's sound at a time: wait for its first take.
    QElapsedTimer clock;
    clock.start();
    while (player.Position() == 0 && clock.elapsed() < 5000) {
        QThread::msleep(10);
    }
    // At position 0 the comparison after Stop would prove little, so the test gives up here if
    // nothing was taken in five seconds.
    ASSERT_GT(player.Position(), 0);
    player.Stop();
    const std::int64_t stoppedAt = player.Position();
    EXPECT_EQ(player.Mode(), mpStopped);
    // Longer than the output's next take: nothing more is played.
    QThread::msleep(1500);
    EXPECT_EQ(player.Position(), stoppedAt);
    EXPECT_EQ(player.Mode(), mpStopped);
    player.Play();
    QThread::msleep(50);
    // Destroyed while it plays: the file is closed and the output thread ends.
}
