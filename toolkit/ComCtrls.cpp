#include "ComCtrls.h"

#include "Application.h"
#include "Form.h"
#include "QtColor.h"

TTrackBar::TTrackBar(TForm& parent, int left, int top, int width, int height,
                     TTrackBarOrientation orientation)
    : QSlider(orientation == trVertical ? Qt::Vertical : Qt::Horizontal, &parent)
{
    setGeometry(left, top, width, height);
    setRange(0, 10);
    setValue(0);
    if (orientation == trVertical) {
        // Qt's vertical slider grows upward; the platform's grows downward, Up moving up.
        setInvertedAppearance(true);
        setInvertedControls(true);
    }
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(clBtnFace));
    setPalette(colours);
    connect(this, &QAbstractSlider::valueChanged, this, [this] {
        if (OnChange && Application != nullptr) {
            Application->Dispatch(OnChange);
        }
    });
}

void TTrackBar::SetTicks(TTickMark marks, int frequency)
{
    switch (marks) {
    case tmBottomRight:
        setTickPosition(QSlider::TicksBelow);
        break;
    case tmTopLeft:
        setTickPosition(QSlider::TicksAbove);
        break;
    case tmBoth:
        setTickPosition(QSlider::TicksBothSides);
        break;
    }
    setTickInterval(frequency);
}
