#include "ComCtrls.h"

#include "Application.h"
#include "Form.h"
#include "QtColor.h"

#include <QProxyStyle>

namespace {

// The bar is 17 pixels across with its ticks; the desktop style's thumb would not
// fit beside them and is cut at the edge, so this one is narrower.
class TSlimThumbStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        if (metric == PM_SliderControlThickness) {
            return 10;
        }
        if (metric == PM_SliderLength) {
            return 11;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

TTrackBar::TTrackBar(TForm& parent, int left, int top, int width, int height,
                     TTrackBarOrientation orientation)
    : QSlider(orientation == trVertical ? Qt::Vertical : Qt::Horizontal, &parent)
{
    TForm::PlaceControl(*this, QRect(left, top, width, height));
    auto* style = new TSlimThumbStyle;
    style->setParent(this);
    setStyle(style);
    setRange(0, 10);
    setValue(0);
    if (orientation == trVertical) {
        // Qt's vertical slider grows upward; this bar grows downward, Up moving up.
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
