/*
 * Draws a stored picture into its form and runs a periodic timer. The picture is loaded on first
 * use through TQt::Picture and kept until SetPicture names another. The timer's setters go through
 * Restart, which alone starts and stops the clock.
 */
#include "ExtCtrls.h"

#include "qt/Access.h"
#include "qt/Pictures.h"
#include "qt/QtTypes.h"
#include "qt/Widgets.h"

TImage::TImage(TWinControl& parent) : TControl(parent), picture_(std::make_unique<TStoredImage>())
{
}

TImage::~TImage() = default;

void TImage::SetPicture(const std::string& resource)
{
    resource_ = resource;
    // A null image marks the picture as not loaded, so the next Picture call loads the new
    // resource.
    picture_->image = QImage();
    Invalidate();
}

void TImage::Paint(TPainter& painter)
{
    const QImage& picture = TQt::Picture(*this);
    if (picture.isNull()) {
        return;
    }
    const TRect r = BoundsRect();
    QPoint at = ToQPoint({r.Left, r.Top});
    if (Center) {
        // A picture larger than the control gets a negative offset: width 100 in 60 starts 20
        // pixels left, and the clip cuts both sides.
        at += QPoint((r.Width() - picture.width()) / 2, (r.Height() - picture.height()) / 2);
    }
    painter.save();
    painter.setClipRect(ToQRect(r), Qt::IntersectClip);
    painter.drawImage(at, picture);
    painter.restore();
}

const QImage& TQt::Picture(TImage& image)
{
    QImage& picture = image.picture_->image;
    if (picture.isNull() && !image.resource_.empty()) {
        // Transparent is read only here, so a later change shows only after SetPicture.
        picture = LoadPicture(QString::fromStdString(image.resource_), image.Transparent);
    }
    return picture;
}

TTimer::TTimer(TWinControl& /*owner*/) : clock_(std::make_unique<TTimerClock>())
{
    clock_->setTimerType(Qt::PreciseTimer);
    QObject::connect(clock_.get(), &QTimer::timeout, clock_.get(),
                     [this] { DispatchEvent(OnTimer); });
    Restart();
}

TTimer::~TTimer() = default;

TTimerClock& TQt::Clock(const TTimer& timer)
{
    return *timer.clock_;
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled_ != enabled) {
        enabled_ = enabled;
        Restart();
    }
}

void TTimer::SetInterval(int milliseconds)
{
    if (interval_ != milliseconds) {
        interval_ = milliseconds;
        Restart();
    }
}

void TTimer::Restart()
{
    clock_->stop();
    // An interval of zero or less leaves the clock stopped even while enabled.
    if (enabled_ && interval_ > 0) {
        clock_->start(interval_);
    }
}
