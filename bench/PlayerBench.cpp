// Playing benchmark: the CPU time the program's media player uses to play a file through the
// default output, beside the CPU time libmpg123 needs to decode the same file alone.
//   player_bench FILE.mp3
#include "MPlayer.h"
#include "Mp3Stream.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Seconds of sound in the file, and the least CPU time of a few whole decodings.
std::pair<double, double> DecodeAlone(const std::string& path)
{
    std::vector<std::int16_t> samples(4096 * kChannels);
    double best = 1e9;
    std::int64_t frames = 0;
    for (int run = 0; run < 3; ++run) {
        const double start = ProcessCpuSeconds();
        TMp3Stream stream(path);
        while (stream.Read(samples.data(), 4096) > 0) {
        }
        best = std::min(best, ProcessCpuSeconds() - start);
        frames = stream.Position();
    }
    return {static_cast<double>(frames) / kSampleRate, best};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.mp3\n", argv[0]);
        return 2;
    }
    QCoreApplication app(argc, argv);
    const std::string path = argv[1];
    const auto [seconds, decodeCpu] = DecodeAlone(path);

    TMediaPlayer player;
    player.FileName = path;
    player.Open();
    const bool device = !QMediaDevices::defaultAudioOutput().isNull();
    QElapsedTimer wall;
    const double start = ProcessCpuSeconds();
    wall.start();
    player.Play();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (player.Mode() != mpPlaying) {
            QCoreApplication::quit();
        }
    });
    // Seldom, so that the watching costs next to nothing.
    poll.start(1000);
    QCoreApplication::exec();
    const double playCpu = ProcessCpuSeconds() - start;

    std::printf("%.1f s of MP3, played through %s\n", seconds,
                device ? "the default sound output" : "the silent sink (no sound output)");
    std::printf("decode alone (libmpg123): %8.3f s CPU\n", decodeCpu);
    std::printf("play (the media player):  %8.3f s CPU over %.1f s\n", playCpu,
                static_cast<double>(wall.elapsed()) / 1000);
    std::printf("ratio play / decode:      %8.2f (goal: at most 1.5)\n", playCpu / decodeCpu);
    return 0;
}
