/*
 * Feeds the decoder whole, tagged, cut, damaged and plainly wrong files, and checks which are
 * refused and what is heard from the rest. The cases are built in memory from the bytes of one
 * good tune and the offsets of its frames, written to a scratch folder and decoded to the end. The
 * decode of the untouched tune is the reference for the playable ones. The last test goes through
 * the player instead and watches the heap over repeated opens.
 */
#include "BadFiles.h"
#include "CaptureOutput.h"
#include "Errors.h"
#include "MPlayer.h"
#include "Mp3Stream.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <string>
#include <vector>

namespace {

using BadFiles::TBytes;

const std::string kStereo = std::string(KARUNIA_FIXTURES) + "/stereo.mp3";

// Only the frames Read reports are appended, since the last chunk is usually partly filled. The
// loop relies on AtEnd turning true once the stream has run dry.
std::vector<std::int16_t> DecodeAll(const std::string& path)
{
    TMp3Stream stream(path);
    std::vector<std::int16_t> samples;
    std::vector<std::int16_t> chunk(4096 * kChannels);
    while (!stream.AtEnd()) {
        const std::size_t frames = stream.Read(chunk.data(), 4096);
        samples.insert(samples.end(), chunk.begin(),
                       chunk.begin() + static_cast<std::ptrdiff_t>(frames * kChannels));
    }
    return samples;
}

// Each case's file in a folder of its own.
class Mp3FilesTest : public ::testing::Test
{
protected:
    // Writing under a name used before replaces that file, which lets the loops below share one
    // name.
    std::string Write(const std::string& name, const TBytes& bytes) const
    {
        std::string path = (folder / name).string();
        BadFiles::WriteFile(path, bytes);
        return path;
    }

    TScratchFolder folder{TScratchFolder::LeaveCurrent};
    const TBytes tune = BadFiles::ReadFile(kStereo);
    // Computed from tune, so it must stay declared after it.
    const std::vector<std::size_t> frames = BadFiles::Mp3FrameStarts(tune);
};

} // namespace

TEST_F(Mp3FilesTest, TheTuneIsMadeOfFrames)
{
    // Tests below index as far as frames[12] and cut between neighbouring frames, so they need a
    // tune with frames to spare. The first frame at offset 0 means the fixture has no tag in
    // front, and the bytes up to frames[1] are exactly one frame.
    ASSERT_GT(frames.size(), 20u);
    EXPECT_EQ(frames[0], 0u);
}

TEST_F(Mp3FilesTest, FilesWithoutAFrameToPlayAreRefused)
{
    const TBytes tag = BadFiles::Id3v2Tag();
    const struct
    {
        const char* name;
        TBytes bytes;
    } cases[] = {
        {"an ID3v2 tag only", tag},
        {"an ID3v1 tag only", BadFiles::Id3v1Tag()},
        {"both tags only", tag + BadFiles::Id3v1Tag()},
        {"random bytes", BadFiles::RandomBytes(20000, 1)},
        {"random bytes after a tag", tag + BadFiles::RandomBytes(20000, 2)},
        {"a WAV file", BadFiles::Wav(8000)},
        {"a frame header only", tune.substr(0, 4)},
        {"cut inside the first frame", tune.substr(0, frames[1] - 10)},
        {"a tag, then cut inside the first frame", tag + tune.substr(0, frames[1] / 2)},
        {"a picture", BadFiles::Bmp(BadFiles::Shades(30, 20))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write("bad.mp3", c.bytes);
        // Caught by hand rather than with EXPECT_THROW, because the message has to name the path
        // too.
        try {
            TMp3Stream stream(path);
            ADD_FAILURE() << "opened";
        } catch (const EMCIDeviceError& error) {
            EXPECT_EQ(error.Message, "The specified file cannot be played: " + path);
        }
    }
}

TEST_F(Mp3FilesTest, AnUnreadableFileIsRefused)
{
    const std::string path = (folder / "locked.mp3").string();
    const BadFiles::TUnreadableFile locked(path, tune);
    // If the file could be read after all, the refusal below would say nothing about permissions.
    ASSERT_TRUE(locked.Denied());
    EXPECT_THROW(TMp3Stream{path}, EMCIDeviceError);
}

// A file cut short, as a copy that did not finish leaves it, plays up to the cut: the same
// sound as the whole file for as long as it lasts.
TEST_F(Mp3FilesTest, ACutFilePlaysWhatItHas)
{
    const std::vector<std::int16_t> whole = DecodeAll(kStereo);
    const struct
    {
        const char* name;
        // Number of bytes kept from the start of the tune.
        std::size_t cut;
    } cases[] = {
        {"a frame and a half", frames[2] + (frames[3] - frames[2]) / 2},
        {"in a frame's header", frames[10] + 2},
        {"half way", frames[frames.size() / 2] + 100},
        {"the last byte", tune.size() - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::int16_t> cut = DecodeAll(Write("cut.mp3", tune.substr(0, c.cut)));
        ASSERT_FALSE(cut.empty());
        // Also keeps the comparison below from running past the end of whole.
        ASSERT_LE(cut.size(), whole.size());
        EXPECT_TRUE(std::equal(cut.begin(), cut.end(), whole.begin()));
        // No more than the frame cut through and the one the decoder holds back is lost.
        const double kept = static_cast<double>(c.cut) / static_cast<double>(tune.size());
        // The share of samples must match the share of bytes, less three frames of 1152 samples
        // per channel. Cut at half its bytes, the tune must still give half its samples minus that
        // allowance.
        EXPECT_GE(static_cast<double>(cut.size()) + 3 * 1152 * kChannels,
                  kept * static_cast<double>(whole.size()));
    }
}

TEST_F(Mp3FilesTest, TagsAroundTheFramesChangeNothingHeard)
{
    const std::vector<std::int16_t> whole = DecodeAll(kStereo);
    EXPECT_EQ(DecodeAll(Write("tagged.mp3", BadFiles::Id3v2Tag() + tune)), whole);
    EXPECT_EQ(DecodeAll(Write("both.mp3", BadFiles::Id3v2Tag() + tune + BadFiles::Id3v1Tag())),
              whole);
}

// Damage after a good start is skipped, and the file plays on to its end.
TEST_F(Mp3FilesTest, DamageAfterAGoodStartIsSkipped)
{
    TBytes damaged = tune;
    const std::size_t from = frames[8];
    const std::size_t to = frames[12];
    // Four frames are overwritten with as many random bytes, so the file keeps its length and the
    // frames after the damage keep their offsets.
    damaged.replace(from, to - from, BadFiles::RandomBytes(to - from, 3));
    const std::vector<std::int16_t> whole = DecodeAll(kStereo);
    const std::vector<std::int16_t> played = DecodeAll(Write("damaged.mp3", damaged));
    // Eight frames precede the damage but only six are compared, which leaves two as a margin.
    // After it, only the amount of sound is checked, not its content.
    EXPECT_TRUE(std::equal(whole.begin(), whole.begin() + 6 * 1152 * kChannels, played.begin()));
    EXPECT_GT(played.size(), whole.size() / 2);
}

// Failed opens leave nothing behind on the heap, and each open file replaces the one before.
TEST_F(Mp3FilesTest, RepeatedOpensKeepOnlyTheOpenFile)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps its own books; its leak check runs instead";
#else
    TMediaPlayer player([](std::shared_ptr<TSoundPump> pump) {
        return std::make_unique<TCaptureOutput>(std::move(pump));
    });
    // Written before the heap is measured, so these strings weigh equally in both readings.
    const std::vector<std::string> bad = {
        Write("tag.mp3", BadFiles::Id3v2Tag()),
        Write("random.mp3", BadFiles::RandomBytes(20000, 4)),
        Write("wav.mp3", BadFiles::Wav(8000)),
        (folder / "missing.mp3").string(),
    };
    // One good open followed by four that fail, the first of them while the good file is playing.
    // The failures are expected and swallowed; only what they leave allocated matters.
    const auto round = [&] {
        player.FileName = kStereo;
        player.Open();
        player.Play();
        for (const std::string& path : bad) {
            player.FileName = path;
            try {
                player.Open();
            } catch (const EMCIDeviceError&) {
            }
        }
    };
    round(); // the decoder's own first-use tables
    // The bytes in use on the heap, taken after one warm-up round. Twenty more rounds may add less
    // than 20000 bytes, which is under 1000 a round.
    const std::size_t before = mallinfo2().uordblks;
    for (int i = 0; i < 20; ++i) {
        round();
    }
    const std::size_t after = mallinfo2().uordblks;
    // A decoder handle left behind by each round would show twenty times over.
    EXPECT_LT(after, before + 20000) << before << " -> " << after;
#endif
}
