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
// How long after the program is brought back the window manager may still raise the window it
// was asked for, on a loaded machine, over the others we raised; and how often in such a span
// we raise them again, so that a window manager that insists on its own order is not fought
// for ever.
constexpr std::chrono::seconds kComingBackSpan{5};
constexpr int kMostRaisesAgain = 3;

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
    OnStackingChanged([this] { CheckStackingSoon(); });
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
        OnStackingChanged({});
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
}

void TWindowStack::CheckStackingSoon()
{
    QWidget* const main = main_ ? main_() : nullptr;
    if (main == nullptr || checkPosted_) {
        return;
    }
    checkPosted_ = true;
    QTimer::singleShot(kSettleMs, main, [this, main] {
        checkPosted_ = false;
        const std::vector<QWidget*> wanted = ComingBackOrder();
        const std::vector<QWidget*> stacked = StackedBottomFirst(wanted);
        const auto now = std::chrono::steady_clock::now();
        // While the program comes back, its whole order; at any time, the main window under
        // the others (a taskbar entry may raise it without telling us: it was active already).
        const bool mainOverOthers =
            std::find(stacked.begin(), stacked.end(), main) != stacked.end() &&
            stacked.front() != main;
        const bool misplaced = now < comingBackUntil_ ? stacked != wanted : mainOverOthers;
        if (stacked.empty() || !misplaced) {
            return;
        }
        if (now - raisesAgainSince_ > kComingBackSpan) {
            raisesAgainSince_ = now;
            raisesAgain_ = 0;
        }
        if (raisesAgain_ < kMostRaisesAgain) {
            ++raisesAgain_;
            RaiseInOrder();
        }
    });
}

void TWindowStack::Shown()
{
    comingBack_ = false;
}

bool TWindowStack::RestackedWithin(std::chrono::milliseconds span) const
{
    return std::chrono::steady_clock::now() - restacked_ < span;
}

std::vector<QWidget*> TWindowStack::ComingBackOrder() const
{
    // The window the desktop brought back stays on top; the main window stays at the bottom.
    std::vector<QWidget*> order = Windows();
    QWidget* const main = main_ ? main_() : nullptr;
    QWidget* const active = QApplication::activeWindow();
    if (active != nullptr && active != main &&
        std::find(order.begin(), order.end(), active) != order.end()) {
        std::erase(order, active);
        order.push_back(active);
    }
    std::erase_if(
        order, [](const QWidget* window) { return !window->isVisible() || window->isMinimized(); });
    return order;
}

void TWindowStack::ComeBackWhole(bool unminimise)
{
    if (unminimise) {
        for (QWidget* window : Windows()) {
            if (window->isVisible() && window->isMinimized()) {
                window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            }
        }
    }
    RaiseInOrder();
    // The window manager may raise the window it chose after telling us (mutter does, later
    // the busier the machine): each restack until then is checked, and once after a settle.
    raisesAgainSince_ = std::chrono::steady_clock::now();
    comingBackUntil_ = raisesAgainSince_ + kComingBackSpan;
    raisesAgain_ = 0;
    CheckStackingSoon();
}

void TWindowStack::RaiseInOrder()
{
    restacked_ = std::chrono::steady_clock::now();
    // One minimised by itself, while the others stayed, stays so.
    for (QWidget* window : ComingBackOrder()) {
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
