#include "ComCtrls.h"

#include "Forms.h"
#include "QtColor.h"

#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>
#include <qdrawutil.h>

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

    // The channel is a plain sunken slot, the same along its length: a fill from one end to
    // the thumb would read as a level, and the wrong way up for a volume.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override
    {
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_Slider || slider == nullptr || !(slider->subControls & SC_SliderGroove)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QRect groove = subControlRect(CC_Slider, slider, SC_SliderGroove, widget);
        const QRect handle = subControlRect(CC_Slider, slider, SC_SliderHandle, widget);
        const bool vertical = slider->orientation == Qt::Vertical;
        const QRect channel =
            vertical ? QRect(handle.center().x() - 2, groove.top(), 4, groove.height())
                     : QRect(groove.left(), handle.center().y() - 2, groove.width(), 4);
        const QBrush inside = slider->palette.brush(QPalette::Base);
        qDrawShadePanel(painter, channel, slider->palette, true, 1, &inside);
        QStyleOptionSlider rest(*slider);
        rest.subControls &= ~SC_SliderGroove;
        QProxyStyle::drawComplexControl(control, &rest, painter, widget);
    }
};

} // namespace

TTrackBar::TTrackBar(TForm& parent, int left, int top, int width, int height,
                     TTrackBarOrientation orientation)
    : QSlider(orientation == trVertical ? Qt::Vertical : Qt::Horizontal, &parent)
{
    parent.PlaceControl(*this, QRect(left, top, width, height));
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
    connect(this, &QAbstractSlider::valueChanged, this, [this] { DispatchEvent(OnChange); });
}

void TTrackBar::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        triggerAction(SliderSingleStepSub);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        triggerAction(SliderSingleStepAdd);
        break;
    default:
        QSlider::keyPressEvent(event);
        return;
    }
    event->accept();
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
