// The ring an output keeps its written frames in, to write them again at a new volume: what it
// gives back is what was written there, across the ring's end and after it has filled.
#include "SoundHistory.h"

#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace {

// Frames whose left sample is the frame's number and whose right one is its negative.
std::vector<std::int16_t> Frames(int first, int count)
{
    std::vector<std::int16_t> samples;
    for (int frame = first; frame < first + count; ++frame) {
        samples.push_back(static_cast<std::int16_t>(frame));
        samples.push_back(static_cast<std::int16_t>(-frame));
    }
    return samples;
}

std::vector<std::int16_t> Out(const TSoundHistory& history, std::int64_t from, int count)
{
    std::vector<std::int16_t> out(static_cast<std::size_t>(count) * kChannels);
    history.CopyOut(from, out);
    return out;
}

} // namespace

TEST(SoundHistoryTest, GivesBackTheFramesKeptWhereverTheRingWraps)
{
    struct Case
    {
        std::vector<int> writes; // frames a write, one write after another
        std::int64_t start;      // the first frame kept after them
        std::int64_t from;
        int count;
    };
    const Case cases[] = {
        {{3}, 0, 0, 3},            // less than the ring
        {{4, 3}, 0, 1, 6},         // exactly full
        {{5, 4}, 2, 2, 7},         // wrapped once: the oldest two are gone
        {{5, 4, 6, 2}, 10, 10, 7}, // wrapped over and over
        {{6, 6}, 5, 8, 4},         // a part from the middle, across the ring's end
        {{20}, 13, 13, 7},         // one write larger than the ring keeps its end
        {{2, 20, 1}, 16, 16, 7},   // ... and goes on from there
    };
    for (const Case& c : cases) {
        TSoundHistory history(7);
        int written = 0;
        for (const int frames : c.writes) {
            history.Append(Frames(written, frames));
            written += frames;
        }
        EXPECT_EQ(history.End(), written);
        EXPECT_EQ(history.Start(), c.start) << "after " << written << " frames";
        EXPECT_EQ(Out(history, c.from, c.count), Frames(static_cast<int>(c.from), c.count))
            << "after " << written << " frames, from " << c.from;
    }
}

TEST(SoundHistoryTest, ClearStartsTheStreamAgainFromFrameNought)
{
    TSoundHistory history(4);
    history.Append(Frames(100, 6));
    history.Clear();
    EXPECT_EQ(history.End(), 0);
    EXPECT_EQ(history.Start(), 0);
    history.Append(Frames(0, 3));
    EXPECT_EQ(Out(history, 0, 3), Frames(0, 3));
}
