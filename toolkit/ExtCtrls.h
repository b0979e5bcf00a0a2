#pragma once
// The picture control, drawn into its form like the other graphic controls, and the timer.

#include "Controls.h"

#include <functional>
#include <memory>
#include <string>

class TStoredImage;
class TTimerClock;

// A stored picture shown at its natural size from the control's top-left corner (or centred
// in the control), cut at the control's edges. A transparent picture lets the form show
// through wherever it has the colour of its own bottom-left pixel.
class TImage : public TControl
{
public:
    explicit TImage(TWinControl& parent);
    ~TImage() override;

    // A picture of the program's own art, loaded when it is first drawn.
    void SetPicture(const std::string& resource);
    bool Transparent = false;
    bool Center = false;

    void Paint(TPainter& painter) override;

private:
    friend struct TQt;
    std::string resource_;
    std::unique_ptr<TStoredImage> picture_;
};

// A periodic tick on the user-interface thread, enabled from its creation.
class TTimer : public TComponent
{
public:
    explicit TTimer(TWinControl& owner);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    // Switching it on starts a full interval; setting the same value changes nothing.
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);

    std::function<void()> OnTimer;

private:
    friend struct TQt;
    void Restart();
    std::unique_ptr<TTimerClock> clock_;
    bool enabled_ = true;
    int interval_ = 1000;
};
