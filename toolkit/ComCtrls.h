#pragma once
// The track bar: a windowed slider. Writing Position clamps it to the range and, when it
// changes, runs OnChange before returning; every move by the user runs OnChange too.

#include <QSlider>
#include <functional>

class TForm;

enum TTrackBarOrientation
{
    trHorizontal,
    trVertical
};

enum TTickMark
{
    tmBottomRight,
    tmTopLeft,
    tmBoth
};

class TTrackBar : public QSlider
{
public:
    // A vertical bar has its minimum at the top. Left and Up move the thumb a line toward the
    // minimum, Right and Down toward the maximum, whatever the orientation; the page keys move
    // it the way they point.
    TTrackBar(TForm& parent, int left, int top, int width, int height,
              TTrackBarOrientation orientation);

    int Position() const { return value(); }
    void SetPosition(int position) { setValue(position); }
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    void SetRange(int min, int max) { setRange(min, max); }
    void SetLineSize(int size) { setSingleStep(size); }
    void SetPageSize(int size) { setPageStep(size); }
    void SetTicks(TTickMark marks, int frequency);

    std::function<void()> OnChange;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
