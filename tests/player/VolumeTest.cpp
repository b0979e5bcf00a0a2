/*
 * Checks the arithmetic that turns a slider position into a volume word, splits the word into
 * channels and scales samples by it. The word carries two 16-bit volumes, left in the low half and
 * right in the high half. Expected values are worked out in the tests, and the scaling of whole
 * frames is held against the scaling of single samples.
 */
#include "Volume.h"

#include "MMSystem.h"

#include <gtest/gtest.h>

TEST(VolumeWordTest, EverySliderPositionGivesItsVolumeOnBothChannels)
{
    for (int position = 0; position <= 10; ++position) {
        // Position 7 gives 3 * 6500 = 19500. Multiplying by 65537, which is 65536 + 1, puts the
        // same value into both halves; the largest, 65000, still fits 16 bits.
        const std::uint32_t v = (10 - position) * 6500u;
        const std::uint32_t word = VolumeWord(position, 10);
        EXPECT_EQ(word, v * 65537u) << position;
        EXPECT_EQ(SplitVolume(word),
                  (TChannelVolume{static_cast<std::uint16_t>(v), static_cast<std::uint16_t>(v)}))
            << position;
    }
}

TEST(VolumeWordTest, TopIsLoudestSevenIsTheStartAndBottomIsSilent)
{
    EXPECT_EQ(SplitVolume(VolumeWord(0, 10)), (TChannelVolume{65000, 65000}));
    EXPECT_EQ(SplitVolume(VolumeWord(7, 10)), (TChannelVolume{19500, 19500}));
    EXPECT_EQ(VolumeWord(10, 10), 0u);
    EXPECT_EQ(VolumeWord(0, 10), 65000u * 65536u + 65000u);
}

TEST(WaveVolumeTest, LowHalfIsLeftHighHalfIsRight)
{
    EXPECT_EQ(SplitVolume(0x1234ABCDu), (TChannelVolume{0xABCD, 0x1234}));
}

TEST(WaveVolumeTest, SamplesScaleByTheirChannelTowardZero)
{
    // The result is sample * volume / 65535 with the fraction dropped toward zero. 30000 * 65000 /
    // 65535 is 29755.1, giving 29755, where dividing by 65536 would give 29754. Likewise -3 at
    // 21845 is exactly -1, while -2 is -0.67 and becomes 0.
    const struct
    {
        std::int16_t sample;
        std::uint16_t volume;
        std::int16_t scaled;
    } cases[] = {
        {32767, 0xFFFF, 32767}, {-32768, 0xFFFF, -32768}, {32767, 0, 0},        {-32768, 0, 0},
        {1000, 32768, 500},     {-1000, 32768, -500},     {32767, 19500, 9749}, {-2, 21845, 0},
        {-3, 21845, -1},        {30000, 65000, 29755},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScaleSample(c.sample, c.volume), c.scaled) << c.sample << " at " << c.volume;
    }
}

TEST(WaveVolumeTest, FramesScaleLeftAndRightApart)
{
    std::int16_t frames[] = {10000, 10000, -20000, -20000, 32767, -32768};
    // The count is in frames, so 3 covers all six samples.
    ScaleFrames(frames, 3, {0xFFFF, 0});
    EXPECT_EQ((std::vector<std::int16_t>(std::begin(frames), std::end(frames))),
              (std::vector<std::int16_t>{10000, 0, -20000, 0, 32767, 0}));
    std::int16_t more[] = {10000, 10000};
    ScaleFrames(more, 1, {0, 32768});
    EXPECT_EQ(more[0], 0);
    EXPECT_EQ(more[1], 5000);
}

TEST(WaveVolumeTest, FramesScaleAsEachSampleDoesAtEveryValue)
{
    // Every sample value on both channels, and an odd frame count, so the last frames are
    // scaled apart from the rest.
    std::vector<std::int16_t> every;
    for (int sample = -32768; sample <= 32767; ++sample) {
        every.push_back(static_cast<std::int16_t>(sample));
        // The mirror -1 - sample stays in range at both ends: -32768 pairs with 32767, where a
        // plain negation would overflow.
        every.push_back(static_cast<std::int16_t>(-1 - sample));
    }
    // Dropping 6 samples takes three of the 65536 frames away and leaves 65533.
    every.resize(every.size() - 6);
    const std::uint16_t volumes[] = {0, 1, 2, 3, 19500, 21845, 32767, 32768, 65000, 65534, 0xFFFF};
    for (const std::uint16_t left : volumes) {
        for (const std::uint16_t right :
             {std::uint16_t{0}, std::uint16_t{19500}, std::uint16_t{0xFFFF}}) {
            std::vector<std::int16_t> scaled = every;
            ScaleFrames(scaled.data(), scaled.size() / 2, {left, right});
            // Mismatches are counted and checked once per volume pair, so a failure prints one
            // line instead of thousands.
            int wrong = 0;
            for (std::size_t i = 0; i < every.size(); ++i) {
                wrong += scaled[i] != ScaleSample(every[i], i % 2 == 0 ? left : right);
            }
            EXPECT_EQ(wrong, 0) << "left " << left << ", right " << right;
        }
    }
}

TEST(WaveVolumeTest, OnlyTheWaveMapperAndTheOneDeviceTakeAVolume)
{
    EXPECT_EQ(waveOutSetVolume(WAVE_MAPPER, 0x11112222u), MMSYSERR_NOERROR);
    EXPECT_EQ(WaveOutVolume(), 0x11112222u);
    EXPECT_EQ(waveOutSetVolume(0, 0x33334444u), MMSYSERR_NOERROR);
    EXPECT_EQ(waveOutSetVolume(5, 0), MMSYSERR_BADDEVICEID);
    // The refused call for device 5 leaves the stored volume alone, and device 0 sets the same
    // volume as the mapper.
    EXPECT_EQ(WaveOutVolume(), 0x33334444u);
}
