/*
 * Passes what happens in controls on to functions installed at run time: handlers go to the
 * dispatch point, repaint requests to the function given to SetWindow. Both must be installed
 * before use, since calling an empty std::function throws.
 */
#include "Controls.h"

#include "qt/Access.h"

#include <utility>

namespace {

std::function<void(const std::function<void()>&)>& DispatchPoint()
{
    static std::function<void(const std::function<void()>&)> dispatch;
    return dispatch;
}

} // namespace

void DispatchEvent(const std::function<void()>& handler)
{
    if (handler) {
        DispatchPoint()(handler);
    }
}

void SetDispatchPoint(std::function<void(const std::function<void()>&)> dispatch)
{
    DispatchPoint() = std::move(dispatch);
}

void TWinControl::InvalidateRect(const TRect& rect)
{
    invalidate_(rect);
}

void TWinControl::SetWindow(TFormWindow& window, double scale,
                            std::function<void(const TRect&)> invalidate)
{
    window_ = &window;
    scale_ = scale;
    invalidate_ = std::move(invalidate);
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    // Still the old rectangle: without this call the area the control leaves would not be
    // repainted.
    Invalidate();
    bounds_ = Bounds(left, top, width, height);
    Invalidate();
}

void TControl::SetVisible(bool visible)
{
    if (visible_ != visible) {
        visible_ = visible;
        Invalidate();
    }
}

void TControl::Invalidate()
{
    parent_.InvalidateRect(bounds_);
}

void TQt::AtFirstShowing(TWinControl& parent, std::function<void()> work)
{
    if (parent.shownBefore_) {
        work();
        return;
    }
    parent.atFirstShowing_.push_back(std::move(work));
}

void TQt::FirstShowing(TWinControl& parent)
{
    // Set before the steps run, so that a step calling AtFirstShowing has its work done at once
    // instead of queued in a list already taken.
    parent.shownBefore_ = true;
    const std::vector<std::function<void()>> work = std::move(parent.atFirstShowing_);
    parent.atFirstShowing_.clear();
    for (const auto& step : work) {
        step();
    }
}
