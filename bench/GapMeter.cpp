// Silences in a stream of 16-bit stereo frames at 44100 Hz: the runs of exact zeros on both
// channels between the first sound and the last. A gap in playing shows as a silence the music
// itself does not have, so the soak compares what the sound server recorded with the file.
//   gap_meter record              (reads raw frames from standard input)
//   gap_meter source FILE VOLUME SECONDS
//                                 (decodes the file as the player does, at the volume word,
//                                  over SECONDS from its first sound)
#include "MMSystem.h"
#include "Mp3Stream.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A silence shorter than this is a zero crossing or two, not a pause.
constexpr std::int64_t kShortestSilence = kSampleRate * 5 / 1000;

class TSilences
{
public:
    // Takes frames in order; false once `limit` frames of sound time have been taken.
    bool Take(const std::int16_t* samples, std::size_t frames, std::int64_t limit)
    {
        for (std::size_t i = 0; i < frames; ++i) {
            const bool quiet = samples[2 * i] == 0 && samples[2 * i + 1] == 0;
            if (!started_ && quiet) {
                continue;
            }
            started_ = true;
            if (++soundFrames_ >= limit) {
                return false;
            }
            if (quiet) {
                ++run_;
                continue;
            }
            if (run_ >= kShortestSilence) {
                ++count_;
                longest_ = std::max(longest_, run_);
            }
            run_ = 0;
        }
        return true;
    }

    void Print() const
    {
        // The silence still open at the end is where the recording stopped, not a gap.
        std::printf("sound %.1f s, silences of 5 ms or more: %lld, longest %.1f ms\n",
                    static_cast<double>(soundFrames_ - run_) / kSampleRate,
                    static_cast<long long>(count_), Milliseconds(longest_));
    }

private:
    static double Milliseconds(std::int64_t frames)
    {
        return static_cast<double>(frames) * 1000.0 / kSampleRate;
    }
    bool started_ = false;
    std::int64_t soundFrames_ = 0;
    std::int64_t run_ = 0;
    std::int64_t count_ = 0;
    std::int64_t longest_ = 0;
};

constexpr std::size_t kChunk = 4096;

int Record()
{
    TSilences silences;
    std::vector<std::int16_t> samples(kChunk * kChannels);
    std::size_t got = 0;
    while ((got = std::fread(samples.data(), sizeof(std::int16_t) * kChannels, kChunk, stdin)) >
           0) {
        silences.Take(samples.data(), got, INT64_MAX);
    }
    silences.Print();
    return 0;
}

int Source(const std::string& path, DWORD volume, double seconds)
{
    TSilences silences;
    TMp3Stream stream(path);
    std::vector<std::int16_t> samples(kChunk * kChannels);
    const auto limit = static_cast<std::int64_t>(seconds * kSampleRate);
    std::size_t got = 0;
    while ((got = stream.Read(samples.data(), kChunk)) > 0) {
        ScaleFrames(samples.data(), got, SplitVolume(volume));
        if (!silences.Take(samples.data(), got, limit)) {
            break;
        }
    }
    silences.Print();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "record" && argc == 2) {
        return Record();
    }
    if (mode == "source" && argc == 5) {
        return Source(argv[2], static_cast<DWORD>(std::strtoul(argv[3], nullptr, 0)),
                      std::atof(argv[4]));
    }
    std::fprintf(stderr, "usage: %s record | source FILE VOLUME SECONDS\n", argv[0]);
    return 2;
}
