// Plays the whole program at random on the offscreen platform: presses, moves, drags, keys,
// close boxes and timer ticks from a seeded generator, every dialog answered at once, and the
// games' state checked after every event. A failure names the seed, the event and what broke.
//
//   random_play [--seed N] [--events N] [--demo FOLDER] [--trace]
//
// Without --seed the seed is drawn at random and printed; --trace prints every event as it is
// sent, and each dialog's first line as it shows. ctest runs the short form (10 000 events) with a
// few fixed seeds and once with a fresh seed (label fresh); the long form runs in the sanitizer
// tree with the leak check on:
//
//   export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=tests/lsan.supp
//   build-sanitize/tests/randomplay/random_play --events 100000

#include "Driver.h"
#include "Workspace.h"

#include <QApplication>
#include <QTemporaryDir>
#include <charconv>
#include <iostream>
#include <optional>
#include <random>
#include <string>

namespace {

struct Options : DriverOptions
{
    std::string demo = KARUNIA_DEMO_DIR;
};

bool ParseNumber(const char* text, auto& value)
{
    const char* end = text + std::char_traits<char>::length(text);
    const auto [rest, error] = std::from_chars(text, end, value);
    return error == std::errc() && rest == end;
}

std::optional<Options> Parse(int argc, char** argv)
{
    Options options;
    options.seed = std::random_device{}();
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--trace") {
            options.trace = true;
            continue;
        }
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (value == nullptr) {
            return std::nullopt;
        }
        ++i;
        if (option == "--seed" && ParseNumber(value, options.seed)) {
            continue;
        }
        if (option == "--events" && ParseNumber(value, options.events) && options.events > 0) {
            continue;
        }
        if (option == "--demo") {
            options.demo = value;
            continue;
        }
        return std::nullopt;
    }
    return options;
}
QtMessageHandler defaultMessages = nullptr;

// The offscreen platform cannot raise a window or grab the keyboard; the toolkit keeps its own
// stacking order, and the grab is the dialogs' business.
void Messages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support"))) {
        defaultMessages(type, context, message);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = Parse(argc, argv);
    if (!options) {
        std::cerr << "usage: random_play [--seed N] [--events N] [--demo FOLDER] [--trace]\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing the program remembers between runs comes from the user's cache or goes there.
    const QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    // No sound server: the player takes its silent output.
    qputenv("PULSE_SERVER", "unix:/nonexistent/karunia-random-play");
    defaultMessages = qInstallMessageHandler(Messages);
    int qtArgc = 1;
    QApplication qt(qtArgc, argv);
    std::mt19937_64 setup(options->seed);
    const Workspace workspace(options->demo, setup);
    Driver driver(*options, workspace.Tunes());
    return driver.Run();
}
