#include "qt/WindowStack.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

void TWindowStack::Raise(QWidget* window, Uncovered uncovered)
{
    Remove(window);
    entries_.push_back({window, std::move(uncovered)});
}

void TWindowStack::RaiseAllAbove(QWidget* bottom, Uncovered uncovered)
{
    Remove(bottom);
    entries_.insert(entries_.begin(), {bottom, std::move(uncovered)});
    for (QWidget* window : Windows()) {
        if (window != bottom && window->isVisible()) {
            window->raise();
        }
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
