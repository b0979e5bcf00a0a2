/*
 * Runs a private PulseAudio as a child process and measures what reaches its sink. The server
 * object points PULSE_SERVER at its folder before anything is spawned, so the player, pactl and
 * parec all use that server. The monitor lets parec write raw samples into a pipe; a reader thread
 * turns them into timed levels in a list under a mutex, and the waiting methods poll copies of
 * that list. A monitor records from a running server, so it is built after Start has succeeded.
 */
#include "SoundServer.h"

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Returns 0 when the spawn fails, which EndProcess takes as no process. The argument pointers
// reach into the caller's strings, which outlive the call.
pid_t Spawn(const std::vector<std::string>& arguments, int output)
{
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates stay open across the exec, while the original descriptor, opened with
    // O_CLOEXEC, closes there.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : 0;
}

void EndProcess(pid_t& pid, int signal)
{
    // A pid of 0 would make kill signal the test's own process group. Zeroing it after the wait
    // makes a second call harmless, as when the destructor follows Kill.
    if (pid > 0) {
        ::kill(pid, signal);
        ::waitpid(pid, nullptr, 0);
        pid = 0;
    }
}

constexpr std::size_t kPieceFrames = 882; // 20 ms at 44100 Hz

} // namespace

TPrivateSoundServer::TPrivateSoundServer(std::string folder) : folder_(std::move(folder))
{
    ::setenv("PULSE_SERVER", ("unix:" + folder_ + "/native").c_str(), 1);
}

TPrivateSoundServer::~TPrivateSoundServer()
{
    EndProcess(pid_, SIGTERM);
}

bool TPrivateSoundServer::Start()
{
    // Appending keeps the output of an earlier server when a test starts another in the same
    // folder.
    const int log = ::open((folder_ + "/pulseaudio.log").c_str(),
                           O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    // With bash -c the first argument after the command is $0, here the script to source, and the
    // next is $1, the folder.
    pid_ = Spawn({"bash", "-c", "source \"$0\" && run_private_pulseaudio \"$1\"",
                  KARUNIA_PULSEAUDIO_SCRIPT, folder_},
                 log);
    ::close(log);
    // The pauses add up to 5 seconds, plus the time pactl itself takes; a failed spawn skips the
    // loop.
    for (int attempt = 0; attempt < 100 && pid_ > 0; ++attempt) {
        if (std::system("pactl info >/dev/null 2>&1") == 0) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

void TPrivateSoundServer::Kill()
{
    EndProcess(pid_, SIGKILL);
}

TSinkMonitor::TSinkMonitor()
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        return;
    }
    pid_ = Spawn({"parec", "-d", "test.monitor", "--raw", "--format=s16le", "--rate=44100",
                  "--channels=2", "--latency-msec=20"},
                 fds[1]);
    ::close(fds[1]);
    pipe_ = fds[0];
    // Started only once pipe_ is set, because Read uses it without a lock.
    reader_ = std::thread([this] { Read(); });
    // An idle null sink keeps its first stream waiting for a moment: from then on it runs.
    const auto until = TTestClock::now() + std::chrono::seconds(5);
    // The default time point is the clock's epoch, so any piece at all ends the wait.
    while (PiecesSince({}).empty() && TTestClock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

TSinkMonitor::~TSinkMonitor()
{
    // The recorder goes first, since the reader may be blocked on its pipe; the pipe is closed
    // only after the join, when nobody reads it any more.
    EndProcess(pid_, SIGTERM);
    if (reader_.joinable()) {
        reader_.join();
    }
    if (pipe_ >= 0) {
        ::close(pipe_);
    }
}

void TSinkMonitor::Read()
{
    std::vector<std::int16_t> samples(kPieceFrames * 2);
    const std::size_t bytes = samples.size() * sizeof(std::int16_t);
    for (;;) {
        std::size_t filled = 0;
        // A pipe may hand over fewer bytes than asked, even half a sample, so a piece is measured
        // only when all 3528 bytes are there.
        while (filled < bytes) {
            const ssize_t got =
                ::read(pipe_, reinterpret_cast<char*>(samples.data()) + filled, bytes - filled);
            if (got <= 0 && errno != EINTR) {
                return;
            }
            filled += got > 0 ? static_cast<std::size_t>(got) : 0;
        }
        double sum = 0;
        for (const std::int16_t sample : samples) {
            sum += static_cast<double>(sample) * sample;
        }
        // Root mean square over both channels: samples all at 16384 or -16384 give 0.5.
        const double level = std::sqrt(sum / static_cast<double>(samples.size())) / 32768.0;
        const std::lock_guard lock(mutex_);
        pieces_.push_back({TTestClock::now(), level});
    }
}

std::vector<TSinkMonitor::TPiece> TSinkMonitor::PiecesSince(TTestClock::time_point since)
{
    const std::lock_guard lock(mutex_);
    std::vector<TPiece> found;
    // Pieces are stored in order of arrival, so the walk back from the newest can stop at the
    // first one too old. Inserting at the front restores that order.
    for (auto piece = pieces_.rbegin(); piece != pieces_.rend() && piece->arrived > since;
         ++piece) {
        found.insert(found.begin(), *piece);
    }
    return found;
}

bool TSinkMonitor::WaitForLevelAbove(double threshold, TTestClock::time_point since,
                                     std::chrono::milliseconds timeout,
                                     TTestClock::time_point& heard)
{
    const auto until = TTestClock::now() + timeout;
    // Each round scans again from `since`, so sound that arrived before the call counts too, and
    // even a zero timeout gets one look.
    do {
        for (const TPiece& piece : PiecesSince(since)) {
            if (piece.level > threshold) {
                heard = piece.arrived;
                return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (TTestClock::now() < until);
    return false;
}

bool TSinkMonitor::WaitForQuiet(double threshold, TTestClock::time_point since,
                                std::chrono::milliseconds timeout, TTestClock::time_point& quiet)
{
    const auto until = TTestClock::now() + timeout;
    do {
        std::optional<TTestClock::time_point> from;
        for (const TPiece& piece : PiecesSince(since)) {
            if (piece.level > threshold) {
                from.reset();
            } else if (!from) {
                // Quiet pieces arriving at 20, 40 and so on up to 120 ms succeed at the last one
                // and report 20; a loud piece between them starts the run afresh. Without new
                // pieces no quiet is found.
                from = piece.arrived;
            } else if (piece.arrived - *from >= std::chrono::milliseconds(100)) {
                quiet = *from;
                return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (TTestClock::now() < until);
    return false;
}

double TSinkMonitor::LevelAfter(TTestClock::time_point from, std::chrono::milliseconds length)
{
    // The extra 40 ms give the last pieces time to be stored; those arriving past `length` are
    // left out below.
    std::this_thread::sleep_until(from + length + std::chrono::milliseconds(40));
    double sum = 0;
    int count = 0;
    for (const TPiece& piece : PiecesSince(from)) {
        if (piece.arrived <= from + length) {
            sum += piece.level;
            ++count;
        }
    }
    return count > 0 ? sum / count : 0;
}
