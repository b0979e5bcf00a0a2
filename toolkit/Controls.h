#pragma once
// Controls without a window of their own (graphic controls) and what they stand in: they are
// drawn into their parent's surface during a repaint, so drawing on the canvas covers them and
// the next repaint brings them back.

#include "Types.h"

#include <functional>

class QPainter;

// A control with a window of its own, that graphic controls stand in and are painted by.
class TWinControl
{
public:
    virtual ~TWinControl() = default;
    // Asks for a repaint of a part of the client area, later.
    virtual void InvalidateRect(const TRect& rect) = 0;
};

class TControl
{
public:
    explicit TControl(TWinControl& parent) : parent_(parent) {}
    virtual ~TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return bounds_; }
    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width(); }
    int Height() const { return bounds_.Height(); }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    // Drawn into the surface, clipped to the control's rectangle by the caller.
    virtual void Paint(QPainter& painter) = 0;

    // A left press and release inside the rectangle.
    std::function<void()> OnClick;

protected:
    void Invalidate();

private:
    TWinControl& parent_;
    TRect bounds_;
    bool visible_ = true;
};
