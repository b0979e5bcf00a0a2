#pragma once
// The track bar: a windowed slider. Writing Position clamps it to the range and, when it
// changes, runs OnChange before returning; every move by the user runs OnChange too.

#include "Controls.h"
#include "Types.h"

#include <functional>

class TBarSlider;

enum TTrackBarOrientation
{
    trVertical
};

enum TTickMark
{
    tmBottomRight
};

// Its widget is made when the form is first shown; until then the bar keeps its values itself,
// and a change of the position runs OnChange all the same.
class TTrackBar : public TComponent
{
public:
    // A vertical bar has its minimum at the top. Left and Up move the thumb a line toward the
    // minimum, Right and Down toward the maximum, whatever the orientation; the page keys move
    // it the way they point.
    TTrackBar(TWinControl& parent, int left, int top, int width, int height,
              TTrackBarOrientation orientation);
    ~TTrackBar() override;

    int Position() const;
    void SetPosition(int position);
    int Min() const;
    int Max() const;
    void SetRange(int min, int max);
    void SetLineSize(int size);
    void SetPageSize(int size);
    void SetTicks(TTickMark marks, int frequency);

    std::function<void()> OnChange;

private:
    friend struct TQt;
    TBarSlider& Slider() const;
    void MoveTo(int position);
    TWinControl& parent_;
    const TRect bounds_;
    mutable TBarSlider* slider_ = nullptr;
    int min_ = 0;
    int max_ = 10;
    int position_ = 0;
    int lineSize_ = 1;
    int pageSize_ = 10;
    int tickFrequency_ = 0; // no ticks
};
