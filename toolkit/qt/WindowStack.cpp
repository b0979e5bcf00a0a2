#include "qt/WindowStack.h"

#include "qt/Desktop.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace {

// Time for a window manager to carry out what it does at once to several windows.
constexpr int kSettleMs = 300;
// And for one that is slow to it, on a loaded machine.
constexpr int kLateSettleMs = 1200;

} // namespace

void TWindowStack::Raise(QWidget* window, Uncovered uncovered)
{
    restacked_ = std::chrono::steady_clock::now();
    Remove(window);
    entries_.push_back({window, std::move(uncovered)});
}

void TWindowStack::RaiseAllAbove(QWidget* bottom, Uncovered uncovered)
{
    restacked_ = std::chrono::steady_clock::now();
    Remove(bottom);
    entries_.insert(entries_.begin(), {bottom, std::move(uncovered)});
    for (QWidget* window : Windows()) {
        if (window != bottom && window->isVisible()) {
            window->raise();
            RaiseAsPager(*window);
        }
    }
}

void TWindowStack::WatchComingBack(std::function<QWidget*()> main)
{
    main_ = std::move(main);
    // Back from another program (taskbar, window cycling), the window manager raises the one
    // window it was asked for; the others follow when it tells us which.
    focusWatch_ = QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp,
                                   [this](Qt::ApplicationState state) {
                                       if (state != Qt::ApplicationActive) {
                                           comingBack_ = true;
                                       }
                                   });
    // A window manager that ends "show desktop" by bringing back one window of ours minimises
    // the others (openbox): once it is done, they come back with it.
    OnShowDesktopEnded([this] {
        QWidget* const main = main_();
        if (main == nullptr) {
            return;
        }
        QTimer::singleShot(kSettleMs, main, [this] {
            for (const QWidget* window : Windows()) {
                if (window->isVisible() && !window->isMinimized()) {
                    ComeBackWhole(true);
                    return;
                }
            }
        });
    });
}

void TWindowStack::EndWatches()
{
    QObject::disconnect(focusWatch_);
    if (main_) {
        OnShowDesktopEnded({});
    }
    main_ = {};
}

void TWindowStack::Activated()
{
    QWidget* const main = main_ ? main_() : nullptr;
    if (!std::exchange(comingBack_, false) || main == nullptr) {
        return;
    }
    ComeBackWhole(false);
    // Again once the window manager is done raising the one it chose (mutter raises it after
    // telling us); the main window goes with its timers.
    for (const int after : {kSettleMs, kLateSettleMs}) {
        QTimer::singleShot(after, main, [this] { ComeBackWhole(false); });
    }
}

void TWindowStack::Shown()
{
    comingBack_ = false;
}

bool TWindowStack::RestackedWithin(std::chrono::milliseconds span) const
{
    return std::chrono::steady_clock::now() - restacked_ < span;
}

void TWindowStack::ComeBackWhole(bool unminimise)
{
    restacked_ = std::chrono::steady_clock::now();
    // The window the desktop brought back stays on top; the main window stays at the bottom.
    std::vector<QWidget*> order = Windows();
    QWidget* const main = main_ ? main_() : nullptr;
    QWidget* const active = QApplication::activeWindow();
    if (active != nullptr && active != main &&
        std::find(order.begin(), order.end(), active) != order.end()) {
        std::erase(order, active);
        order.push_back(active);
    }
    for (QWidget* window : order) {
        if (!window->isVisible()) {
            continue;
        }
        if (window->isMinimized()) {
            if (!unminimise) {
                continue; // minimised by itself: it stays so
            }
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        }
        window->raise();
        RaiseAsPager(*window);
    }
}

void TWindowStack::Remove(QWidget* window)
{
    std::erase_if(entries_, [window](const TEntry& entry) { return entry.window == window; });
}

void TWindowStack::Uncover(QWidget* window, const QRegion& vacated) const
{
    const auto at = std::find_if(entries_.begin(), entries_.end(),
                                 [window](const TEntry& entry) { return entry.window == window; });
    // What still lies above a window hides it there, so only the rest needs painting again.
    QRegion stillCovered;
    for (auto it = at == entries_.end() ? at : std::next(at); it != entries_.end(); ++it) {
        if (it->window->isVisible()) {
            stillCovered += it->window->frameGeometry();
        }
    }
    for (auto it = std::make_reverse_iterator(at); it != entries_.rend(); ++it) {
        if (!it->window->isVisible()) {
            continue;
        }
        if (it->uncovered) {
            it->uncovered(vacated - stillCovered);
        }
        stillCovered += it->window->frameGeometry();
    }
}

QWidget* TWindowStack::ActiveWindow() const
{
    QWidget* active = QApplication::activeWindow();
    const std::vector<QWidget*> windows = Windows();
    if (active != nullptr && std::find(windows.begin(), windows.end(), active) != windows.end()) {
        return active;
    }
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if ((*it)->isVisible()) {
            return *it;
        }
    }
    return nullptr;
}

std::vector<QWidget*> TWindowStack::Windows() const
{
    std::vector<QWidget*> windows;
    windows.reserve(entries_.size());
    for (const TEntry& entry : entries_) {
        windows.push_back(entry.window);
    }
    return windows;
}
