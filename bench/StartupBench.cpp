// Start-up benchmark: time from process start to the first paint of the window, and the
// resident memory then, for two programs (each in a folder of its own), as medians of several
// runs taken in turn:
//   startup_bench RUNS LABEL_A FOLDER_A PROGRAM_A LABEL_B FOLDER_B PROGRAM_B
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

struct Subject
{
    std::string label, folder, program;
};

// Runs the program once with its standard output on a pipe and fills the sample from the one line
// it prints. False when it cannot start, exits with an error or prints something else.
bool RunOnce(const Subject& subject, Sample& sample)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    // The directory change comes before the program is executed, so a relative program path is
    // looked up from the subject's folder.
    posix_spawn_file_actions_addchdir_np(&actions, subject.folder.c_str());
    const std::string& program = subject.program;
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    // Taken before the spawn, so creating the process counts too. The monotonic clock is shared by
    // all processes, so the child's reading can be subtracted from this one.
    const long long started = MonotonicNanoseconds();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a write end, the read below would never see end of file from a child
    // that died silently.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return false;
    }
    // Zero-filled and read one byte short, so sscanf gets a terminated string.
    char line[128] = {};
    const ssize_t got = read(pipeFds[0], line, sizeof line - 1);
    close(pipeFds[0]);
    int status = 0;
    // Collects the child, so no zombie is left between runs, and gives the exit status tested
    // below.
    waitpid(pid, &status, 0);
    long long painted = 0;
    const bool succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!succeeded || got <= 0 || std::sscanf(line, "%lld %ld", &painted, &sample.kilobytes) != 2) {
        return false;
    }
    // Nanoseconds to milliseconds: a difference of 85000000 gives 85.0.
    sample.milliseconds = static_cast<double>(painted - started) / 1e6;
    return true;
}

// Sorts its own copy. An even count gives the upper of the two middle values: 10, 20, 30, 40 gives
// 30. The values must not be empty.
template <class T> T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 8) {
        std::fprintf(stderr, "usage: startup_bench RUNS LABEL_A FOLDER_A PROGRAM_A LABEL_B "
                             "FOLDER_B PROGRAM_B\n");
        return 2;
    }
    // atoi gives 0 for text that is no number; at least one run keeps Median from an empty list.
    const int runs = std::max(1, std::atoi(argv[1]));
    const Subject a{argv[2], argv[3], argv[4]};
    const Subject b{argv[5], argv[6], argv[7]};
    std::vector<double> timesA, timesB;
    std::vector<long> memoryA, memoryB;
    for (int i = 0; i < runs; ++i) {
        Sample sampleA, sampleB;
        // Alternate the two, so that both see the same state of the machine.
        if (!RunOnce(a, sampleA) || !RunOnce(b, sampleB)) {
            std::fprintf(stderr,
                         "startup_bench: a probe failed or did not report (is DISPLAY set?)\n");
            return 1;
        }
        timesA.push_back(sampleA.milliseconds);
        memoryA.push_back(sampleA.kilobytes);
        timesB.push_back(sampleB.milliseconds);
        memoryB.push_back(sampleB.kilobytes);
    }
    const double timeA = Median(timesA), timeB = Median(timesB);
    const long rssA = Median(memoryA), rssB = Median(memoryB);
    std::printf("median of %2d runs             first paint   resident memory\n", runs);
    // Kilobytes to megabytes: 51200 prints as 50.0.
    std::printf("%-28s %8.1f ms   %8.1f MB\n", a.label.c_str(), timeA, rssA / 1024.0);
    std::printf("%-28s %8.1f ms   %8.1f MB\n", b.label.c_str(), timeB, rssB / 1024.0);
    // A over B: 50 ms against 100 ms prints 0.50, so below 1 means A was quicker or smaller.
    std::printf("%-28s %8.2f x    %8.2f x\n", "ratio", timeA / timeB,
                static_cast<double>(rssA) / static_cast<double>(rssB));
    return 0;
}
