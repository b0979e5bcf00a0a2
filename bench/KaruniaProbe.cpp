// The program itself, reporting its first paint of the title window with its pictures; with
// the argument "windows", it then shows each of the other windows in turn and reports each
// one's first showing beside that of a bare window of the same size and place.
#include "Karunia.h"
#include "Probe.h"
#include "QtAccess.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

double MonotonicMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The top-level widgets shown now.
std::vector<QWidget*> ShownWindows()
{
    std::vector<QWidget*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            shown.push_back(widget);
        }
    }
    return shown;
}

// Shows the windows one after another, each as soon as the one before has been painted: a
// window's first showing lasts from the call that shows it until its first paint has been
// handled. Prints "name window-ms bare-window-ms" a line, then ends the process.
class WindowShowings : public QObject
{
public:
    struct Window
    {
        const char* name;
        std::function<void()> show;
        std::function<void()> hide;
    };

    explicit WindowShowings(std::vector<Window> windows) : windows_(std::move(windows))
    {
        qApp->installEventFilter(this);
    }

    void Begin()
    {
        // An uncounted bare window first, so that neither side pays for the first new window.
        ShowBare(QRect(2, 1, 1026, 730), [this](double) { Next(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watching_ != nullptr && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == watching_) {
            watching_ = nullptr;
            // After the paint has been handled and flushed to the screen.
            QTimer::singleShot(0, this, [this] {
                const double took = MonotonicMilliseconds() - started_;
                auto done = std::move(painted_);
                done(took);
            });
        }
        return false;
    }

private:
    void Next()
    {
        if (next_ == windows_.size()) {
            for (const std::string& line : lines_) {
                std::printf("%s\n", line.c_str());
            }
            std::fflush(stdout);
            std::_Exit(0);
        }
        const Window& window = windows_[next_++];
        const std::vector<QWidget*> before = ShownWindows();
        started_ = MonotonicMilliseconds();
        window.show();
        for (QWidget* shown : ShownWindows()) {
            if (std::find(before.begin(), before.end(), shown) == before.end()) {
                watching_ = shown;
            }
        }
        if (watching_ == nullptr) {
            std::fprintf(stderr, "%s: no new window was shown\n", window.name);
            std::_Exit(1);
        }
        const QRect place = watching_->geometry();
        painted_ = [this, window, place](double took) {
            window.hide();
            AfterSettling([this, window, place, took] {
                ShowBare(place, [this, window, took](double bareTook) {
                    lines_.push_back(std::string(window.name) + " " + std::to_string(took) + " " +
                                     std::to_string(bareTook));
                    Next();
                });
            });
        };
    }

    void ShowBare(const QRect& place, std::function<void(double)> then)
    {
        auto bare =
            std::make_shared<QWidget>(nullptr, Qt::Window | Qt::CustomizeWindowHint |
                                                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        bare->setFixedSize(place.size());
        bare->move(place.topLeft());
        started_ = MonotonicMilliseconds();
        bare->show();
        bare->raise();
        bare->activateWindow();
        watching_ = bare.get();
        painted_ = [this, bare, then = std::move(then)](double took) mutable {
            bare->hide();
            AfterSettling([then = std::move(then), took] { then(took); });
        };
    }

    // A hidden window leaves the title to paint again what it covered; neither side of the
    // next measurement pays for that.
    void AfterSettling(std::function<void()> next)
    {
        constexpr int kSettleMs = 100;
        QTimer::singleShot(kSettleMs, this, std::move(next));
    }

    std::vector<Window> windows_;
    std::size_t next_ = 0;
    std::vector<std::string> lines_;
    QWidget* watching_ = nullptr;
    double started_ = 0;
    std::function<void(double)> painted_;
};

} // namespace

int main(int argc, char** argv)
{
    const bool windows = argc > 1 && std::strcmp(argv[1], "windows") == 0;
    return RunProgram(argc, argv, [windows] {
        // Ready at the first paint that covers the background picture; that it showed the
        // picture, not the bare form colour, is checked from the window afterwards, since
        // reading the form's own picture would make one.
        const QRect inBackground = Widget(Form1)->ToScreen(QRect(20, 400, 1, 1));
        const TColor face = ColorToRGB(clBtnFace);
        const QRgb bare = qRgb(GetRValue(face), GetGValue(face), GetBValue(face));
        FirstPaintProbe::Then then;
        if (windows) {
            auto* showings = new WindowShowings({
                {"menu", [] { Form2->Show(); }, [] { Form2->Close(); }},
                {"catch-me", [] { Form3->Show(); }, [] { Form3->Close(); }},
                {"puzzle", [] { Form4->Show(); }, [] { Form4->Close(); }},
                {"tangram", [] { Form5->Show(); }, [] { Form5->Close(); }},
                {"player", [] { Form6->Show(); }, [] { Form6->Close(); }},
            });
            then = [showings] { showings->Begin(); };
        }
        new FirstPaintProbe(
            Widget(Form1),
            [inBackground](const QPaintEvent& paint) {
                return paint.region().contains(inBackground);
            },
            [inBackground, bare] {
                return Widget(Form1)->grab(inBackground).toImage().pixel(0, 0) != bare;
            },
            then);
    });
}
