#pragma once
// What a form owns (components), the controls without a window of their own (graphic controls)
// and what every control stands in (a windowed control). Graphic controls are drawn into their
// parent's surface during a repaint, so drawing on the canvas covers them and the next repaint
// brings them back.

#include "Types.h"

#include <functional>
#include <vector>

// Owned by its form and gone with it, before the form's window: a windowed component's widget,
// a child of that window, goes with the component, so that no event reaches a component gone.
class TComponent
{
public:
    TComponent() = default;
    virtual ~TComponent() = default;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;
};

// Inside the toolkit: the window that windowed controls are children of, and the drawing of a
// graphic control.
class TFormWindow;
class TPainter;

// A control with a window of its own, that other controls stand in.
class TWinControl
{
public:
    TWinControl() = default;
    virtual ~TWinControl() = default;
    TWinControl(const TWinControl&) = delete;
    TWinControl& operator=(const TWinControl&) = delete;

    // Asks for a repaint of a part of the client area, later.
    void InvalidateRect(const TRect& rect);

protected:
    // Set once by the control that owns the window.
    void SetWindow(TFormWindow& window, double scale, std::function<void(const TRect&)> invalidate);

private:
    friend struct TQt;
    TFormWindow* window_ = nullptr;
    double scale_ = 1.0; // the scale its controls are placed at
    std::function<void(const TRect&)> invalidate_;
    // What its controls leave until the window is first shown (their widgets, their fonts), so
    // that windows hidden at start-up cost little until they open.
    std::vector<std::function<void()>> atFirstShowing_;
    bool shownBefore_ = false;
};

class TControl : public TComponent
{
public:
    explicit TControl(TWinControl& parent) : parent_(parent) {}

    void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return bounds_; }
    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width(); }
    int Height() const { return bounds_.Height(); }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    // Drawn into the surface, clipped to the control's rectangle by the caller.
    virtual void Paint(TPainter& painter) = 0;

    // A left press and release inside the rectangle.
    std::function<void()> OnClick;

protected:
    void Invalidate();
    TWinControl& Parent() const { return parent_; }

private:
    TWinControl& parent_;
    TRect bounds_;
    bool visible_ = true;
};

// Runs an event handler, when one is set, through the application's dispatch point.
void DispatchEvent(const std::function<void()>& handler);
// The application makes itself the dispatch point while it lives.
void SetDispatchPoint(std::function<void(const std::function<void()>&)> dispatch);
