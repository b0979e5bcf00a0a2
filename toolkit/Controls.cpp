#include "Controls.h"

void TControl::SetBounds(int left, int top, int width, int height)
{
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
