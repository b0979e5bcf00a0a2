// Start-up benchmark: time from process start to the first paint of the window, and the
// resident memory then, for the program and for a bare Qt window, as medians of several runs.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Sample
{
    double milliseconds = 0;
    long kilobytes = 0;
};

long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

bool RunOnce(const std::string& program, Sample& sample)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    const long long started = MonotonicNanoseconds();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return false;
    }
    char line[128] = {};
    const ssize_t got = read(pipeFds[0], line, sizeof line - 1);
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long painted = 0;
    if (got <= 0 || std::sscanf(line, "%lld %ld", &painted, &sample.kilobytes) != 2) {
        return false;
    }
    sample.milliseconds = static_cast<double>(painted - started) / 1e6;
    return true;
}

template <class T> T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: startup_bench RUNS KARUNIA_PROBE BARE_PROBE\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<double> ourTimes, bareTimes;
    std::vector<long> ourMemory, bareMemory;
    for (int i = 0; i < runs; ++i) {
        Sample ours, bare;
        // Alternate the two, so that both see the same state of the machine.
        if (!RunOnce(argv[2], ours) || !RunOnce(argv[3], bare)) {
            std::fprintf(stderr, "startup_bench: a probe did not report (is DISPLAY set?)\n");
            return 1;
        }
        ourTimes.push_back(ours.milliseconds);
        ourMemory.push_back(ours.kilobytes);
        bareTimes.push_back(bare.milliseconds);
        bareMemory.push_back(bare.kilobytes);
    }
    const double ourTime = Median(ourTimes), bareTime = Median(bareTimes);
    const long ourRss = Median(ourMemory), bareRss = Median(bareMemory);
    std::printf("median of %d runs      first paint   resident memory\n", runs);
    std::printf("karunia                %8.1f ms   %8.1f MB\n", ourTime, ourRss / 1024.0);
    std::printf("bare Qt window         %8.1f ms   %8.1f MB\n", bareTime, bareRss / 1024.0);
    std::printf("ratio                  %8.2f x    %8.2f x\n", ourTime / bareTime,
                static_cast<double>(ourRss) / static_cast<double>(bareRss));
    return 0;
}
