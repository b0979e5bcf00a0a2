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
#include <algorithm>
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
    : parent_(parent), bounds_(Bounds(left, top, width, height))
{
    TQt::AtFirstShowing(parent, [this] { Slider(); });
}

TBarSlider& TTrackBar::Slider() const
{
    if (slider_ != nullptr) {
        return *slider_;
    }
    slider_ = new TBarSlider(Qt::Vertical, &TQt::ChildWindow(parent_));
    PlaceControl(*slider_, bounds_, TQt::Scale(parent_));
    auto* style = new TSlimThumbStyle;
    style->setParent(slider_);
    slider_->setStyle(style);
    slider_->setRange(min_, max_);
    slider_->setValue(position_);
    slider_->setSingleStep(lineSize_);
    slider_->setPageStep(pageSize_);
    if (tickFrequency_ != 0) {
        // Below a horizontal bar, right of a vertical one.
        slider_->setTickPosition(QSlider::TicksBelow);
        slider_->setTickInterval(tickFrequency_);
    }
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
    return *slider_;
}

TBarSlider& TQt::Widget(const TTrackBar& bar)
{
    return bar.Slider();
}

TTrackBar::~TTrackBar()
{
    delete slider_;
}

int TTrackBar::Position() const
{
    return slider_ != nullptr ? slider_->value() : position_;
}

void TTrackBar::MoveTo(int position)
{
    const int kept = std::clamp(position, min_, max_);
    if (kept != position_) {
        position_ = kept;
        DispatchEvent(OnChange);
    }
}

void TTrackBar::SetPosition(int position)
{
    if (slider_ != nullptr) {
        slider_->setValue(position);
        return;
    }
    MoveTo(position);
}

int TTrackBar::Min() const
{
    return slider_ != nullptr ? slider_->minimum() : min_;
}

int TTrackBar::Max() const
{
    return slider_ != nullptr ? slider_->maximum() : max_;
}

void TTrackBar::SetRange(int min, int max)
{
    if (slider_ != nullptr) {
        slider_->setRange(min, max);
        return;
    }
    // As the slider does: a maximum below the minimum is the minimum.
    min_ = min;
    max_ = std::max(min, max);
    MoveTo(position_);
}

void TTrackBar::SetLineSize(int size)
{
    lineSize_ = size;
    if (slider_ != nullptr) {
        slider_->setSingleStep(size);
    }
}

void TTrackBar::SetPageSize(int size)
{
    pageSize_ = size;
    if (slider_ != nullptr) {
        slider_->setPageStep(size);
    }
}

void TTrackBar::SetTicks(TTickMark /*marks*/, int frequency)
{
    tickFrequency_ = frequency;
    if (slider_ != nullptr) {
        // Below a horizontal bar, right of a vertical one.
        slider_->setTickPosition(QSlider::TicksBelow);
        slider_->setTickInterval(frequency);
    }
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
