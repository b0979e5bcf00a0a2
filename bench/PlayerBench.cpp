// The media player alone, for the playing benchmark: plays a file through the default output
// until it ends, or only decodes it with libmpg123 and prints the CPU time that took.
//   player_bench play FILE.mp3
//   player_bench decode FILE.mp3
#include "MPlayer.h"
#include "Mp3Stream.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

namespace {

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The least CPU time of a few whole decodings.
int Decode(const std::string& path)
{
    std::vector<std::int16_t> samples(4096 * kChannels);
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        const double start = ProcessCpuSeconds();
        TMp3Stream stream(path);
        while (stream.Read(samples.data(), 4096) > 0) {
        }
        best = std::min(best, ProcessCpuSeconds() - start);
    }
    std::printf("%.4f\n", best);
    return 0;
}

int Play(const std::string& path)
{
    TMediaPlayer player;
    player.FileName = path;
    player.Open();
    player.Play();
    // Seldom, so that the watching costs next to nothing.
    while (player.Mode() == mpPlaying) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    // What the server still holds plays out.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode == "decode") {
        return Decode(argv[2]);
    }
    if (mode == "play") {
        return Play(argv[2]);
    }
    std::fprintf(stderr, "usage: %s play|decode FILE.mp3\n", argv[0]);
    return 2;
}
