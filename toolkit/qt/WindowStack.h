#pragma once
// The stacking order of the program's own top-level windows, bottom first. A window raises
// itself when it is shown or activated; one that hides or moves away hands what it covered to
// the windows below it that can paint it again.

#include <QMetaObject>
#include <QRegion>
#include <chrono>
#include <functional>
#include <vector>

class QWidget;

class TWindowStack
{
public:
    // Paints again the part of the screen (screen pixels) that a window above no longer covers.
    using Uncovered = std::function<void(const QRegion& screenRegion)>;

    // To the top; a window that can be uncovered says how.
    void Raise(QWidget* window, Uncovered uncovered = {});
    // To the bottom, with the others shown above it in their order: the main window lies under
    // all the others, so when the desktop brings it up (its taskbar entry, window cycling), the
    // others come up over it.
    void RaiseAllAbove(QWidget* bottom, Uncovered uncovered);
    void Remove(QWidget* window);
    // What `window` covered and no longer covers, handed to the shown windows below it, less
    // what still lies above each of them.
    void Uncover(QWidget* window, const QRegion& vacated) const;

    // Watches the desktop bringing the program back; `main` gives the main window (none yet:
    // nothing to bring). Ends with EndWatches, before Qt goes.
    void WatchComingBack(std::function<QWidget*()> main);
    void EndWatches();
    // One of our windows was activated: when another program had the focus before, all of ours
    // come back with it.
    void Activated();
    // The program brought itself forward by showing a window: the stacking is its own.
    void Shown();
    // The desktop brought one of our windows back (from behind another program, or out of the
    // taskbar after all were minimised): every window of ours that is open comes back with it,
    // above other programs, in its order.
    void ComeBackWhole(bool unminimise);

    // Whether one of our windows was raised within the last `span`: the window manager and the
    // compositor may still be busy with it.
    bool RestackedWithin(std::chrono::milliseconds span) const;

    // The window a dialog opened now belongs to: the active one of ours, else the topmost shown.
    QWidget* ActiveWindow() const;
    std::vector<QWidget*> Windows() const;

private:
    // Shown windows, not minimised, bottom first, as they stand once the program is back.
    std::vector<QWidget*> ComingBackOrder() const;
    // A moment after the window manager restacked: whether it left ours in their order while
    // the program comes back, and the main window under the others at any time; else they are
    // raised again.
    void CheckStackingSoon();
    void RaiseInOrder();

    struct TEntry
    {
        QWidget* window;
        Uncovered uncovered;
    };
    std::vector<TEntry> entries_;
    std::function<QWidget*()> main_;
    bool comingBack_ = false;
    std::chrono::steady_clock::time_point restacked_;
    std::chrono::steady_clock::time_point comingBackUntil_;
    std::chrono::steady_clock::time_point raisesAgainSince_;
    int raisesAgain_ = 0;
    bool checkPosted_ = false;
    QMetaObject::Connection focusWatch_;
};
