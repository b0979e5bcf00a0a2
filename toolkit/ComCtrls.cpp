#include "ComCtrls.h"

#include "qt/Access.h"
#include "qt/Desktop.h"
#include "qt/FormWindow.h"
#include "qt/QtTypes.h"
#include "qt/Widgets.h"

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

TTrackBar::TTrackBar(TWinControl& parent, int left, int top, int width, int height,
                     TTrackBarOrientation /*orientation*/)
    : slider_(new TBarSlider(Qt::Vertical, &TQt::ChildWindow(parent)))
{
    PlaceControl(*slider_, Bounds(left, top, width, height), TQt::Scale(parent));
    auto* style = new TSlimThumbStyle;
    style->setParent(slider_);
    slider_->setStyle(style);
    slider_->setRange(0, 10);
    slider_->setValue(0);
    // Qt's vertical slider grows upward; this bar grows downward, Up moving up.
    slider_->setInvertedAppearance(true);
    slider_->setInvertedControls(true);
    slider_->setFocusPolicy(Qt::StrongFocus);
    slider_->setAutoFillBackground(true);
    QPalette colours = slider_->palette();
    colours.setColor(QPalette::Window, ToQColor(clBtnFace));
    slider_->setPalette(colours);
    QObject::connect(slider_, &QAbstractSlider::valueChanged, slider_,
                     [this] { DispatchEvent(OnChange); });
}

TBarSlider& TQt::Widget(const TTrackBar& bar)
{
    return *bar.slider_;
}

TTrackBar::~TTrackBar()
{
    delete slider_;
}

int TTrackBar::Position() const
{
    return slider_->value();
}

void TTrackBar::SetPosition(int position)
{
    slider_->setValue(position);
}

int TTrackBar::Min() const
{
    return slider_->minimum();
}

int TTrackBar::Max() const
{
    return slider_->maximum();
}

void TTrackBar::SetRange(int min, int max)
{
    slider_->setRange(min, max);
}

void TTrackBar::SetLineSize(int size)
{
    slider_->setSingleStep(size);
}

void TTrackBar::SetPageSize(int size)
{
    slider_->setPageStep(size);
}

void TTrackBar::SetTicks(TTickMark /*marks*/, int frequency)
{
    // Below a horizontal bar, right of a vertical one.
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setTickInterval(frequency);
}

void TBarSlider::keyPressEvent(QKeyEvent* event)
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
