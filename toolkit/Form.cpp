#include "Form.h"

#include "Application.h"
#include "Desktop.h"
#include "QtColor.h"
#include "Rules.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {

// Posted at low priority so that the repaint waits until input and timers are handled.
const QEvent::Type kRepaintEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// The buttons the program knows; the others (back, forward, ...) give no event at all.
constexpr Qt::MouseButtons KnownButtons = Qt::LeftButton | Qt::RightButton | Qt::MiddleButton;

bool IsKnownButton(Qt::MouseButton button)
{
    return KnownButtons.testFlag(button);
}

TMouseButton ToButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        return mbLeft;
    }
}

TShiftState ToShift(const QMouseEvent& event)
{
    TShiftState shift = 0;
    const auto keys = event.modifiers();
    const auto buttons = event.buttons();
    shift |= keys.testFlag(Qt::ShiftModifier) ? ssShift : 0;
    shift |= keys.testFlag(Qt::AltModifier) ? ssAlt : 0;
    shift |= keys.testFlag(Qt::ControlModifier) ? ssCtrl : 0;
    shift |= buttons.testFlag(Qt::LeftButton) ? ssLeft : 0;
    shift |= buttons.testFlag(Qt::RightButton) ? ssRight : 0;
    shift |= buttons.testFlag(Qt::MiddleButton) ? ssMiddle : 0;
    return shift;
}

QRect ToQRect(const TRect& r)
{
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

// Long enough for a compositor on a loaded machine to finish the frame it was drawing.
constexpr int kReshowDelayMs = 150;

// A title and a close box only; the size is fixed.
constexpr Qt::WindowFlags kFrameHints =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

} // namespace

TForm::TForm(int clientWidth, int clientHeight)
    : QWidget(nullptr, Qt::Window | kFrameHints), Canvas(&canvas_),
      canvas_([this]() -> QImage& { return SurfaceImage(); },
              [this](const QRect& changed) { ShowOnScreen(ToScreen(changed)); }),
      clientWidth_(clientWidth), clientHeight_(clientHeight)
{
    setFixedSize(ScaledLength(clientWidth, InterfaceScale()),
                 ScaledLength(clientHeight, InterfaceScale()));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

TForm::~TForm()
{
    if (Application != nullptr) {
        Application->Remove(this);
    }
}

QImage& TForm::SurfaceImage()
{
    if (surface_.isNull()) {
        MakeSurface();
    }
    return surface_;
}

// Made when something first draws on the canvas or reads it. Until then a form paints straight
// into its window, which saves a picture the size of the window beside Qt's own.
void TForm::MakeSurface()
{
    surface_ = QImage(clientWidth_, clientHeight_, QImage::Format_RGB32);
    surface_.fill(ToQColor(color_));
    // What the window shows, so that drawing goes on from there. A straight paint in progress
    // paints the new surface afresh itself once its paint handler has returned.
    if (isVisible() && !paintingStraight_) {
        const std::optional<QRegion> clip = canvas_.Clip();
        DrawIntoSurface(QRect(0, 0, clientWidth_, clientHeight_));
        canvas_.SetClip(clip);
    }
}

bool TForm::PaintsStraight() const
{
    // A shrunk window is painted from its design-sized picture, so that its lines keep.
    return surface_.isNull() && InterfaceScale() == 1.0;
}

const QImage& TForm::Surface()
{
    return SurfaceImage();
}

TImage* TForm::AddImage(int left, int top, int width, int height, const QString& picture,
                        bool transparent)
{
    auto* image = Add<TImage>();
    image->SetBounds(left, top, width, height);
    image->Transparent = transparent;
    image->SetPicture(picture);
    return image;
}

TLabel* TForm::AddLabel(int left, int top, const TFont& font, const std::string& caption)
{
    auto* label = Add<TLabel>();
    label->SetBounds(left, top, 0, 0);
    label->Transparent = true;
    label->SetFont(font);
    label->SetCaption(caption);
    return label;
}

void TForm::SetCaption(const std::string& caption)
{
    caption_ = caption;
    setWindowTitle(QString::fromStdString(caption).trimmed());
}

void TForm::SetColor(TColor color)
{
    color_ = color;
    Invalidate();
}

void TForm::SetCursor(TCursor cursor)
{
    switch (cursor) {
    case crHandPoint:
        setCursor(Qt::PointingHandCursor);
        break;
    case crCross:
        setCursor(Qt::CrossCursor);
        break;
    case crDefault:
        unsetCursor();
        break;
    }
}

void TForm::SetPosition(TPosition position, int left, int top)
{
    position_ = position;
    designedPlace_ = QPoint(left, top);
}

QRect TForm::ToScreen(const QRect& clientRect) const
{
    return ScaledRect(clientRect, InterfaceScale());
}

QPoint TForm::ToClient(QPointF onScreen) const
{
    return UnscaledPoint(onScreen, InterfaceScale());
}

void TForm::PlaceControl(QWidget& control, const QRect& bounds)
{
    control.setGeometry(ScaledRect(bounds, InterfaceScale()));
    if (InterfaceScale() != 1.0) {
        control.setFont(ScaledFont(control.font()));
    }
}

QFont TForm::ScaledFont(const QFont& font)
{
    const double scale = InterfaceScale();
    if (scale == 1.0) {
        return font;
    }
    QFont scaled = font;
    // Rounded down: letters a little smaller than their box never push text out of it.
    scaled.setPixelSize(
        std::max(1, static_cast<int>(std::floor(QFontInfo(font).pixelSize() * scale))));
    return scaled;
}

void TForm::PlaceAtFirstShowing()
{
    // Places are counted from the design's origin on the desktop, and so is the top-left limit.
    const TDesktopFit fit = Application != nullptr ? Application->Desktop() : TDesktopFit{};
    QPoint place = designedPlace_;
    TForm* main = Application != nullptr ? Application->MainForm() : nullptr;
    if (position_ == poMainFormCenter && main != nullptr) {
        // The main form centred on itself opens where it was designed.
        // Rounded, as a place was scaled: back to the very designed place where it stands.
        const QPointF mainOnScreen = QPointF(main->pos() - fit.Origin) / fit.Scale;
        const QPoint mainPlace = main == this ? designedPlace_ : mainOnScreen.toPoint();
        const TPoint p = CentredOnMain({mainPlace.x(), mainPlace.y()}, main->ClientWidth(),
                                       main->ClientHeight(), clientWidth_, clientHeight_);
        place = QPoint(p.X, p.Y);
    }
    move(fit.Origin + ScaledPoint(place, fit.Scale));
}

void TForm::Show()
{
    const bool wasHidden = !isVisible();
    if (!shownBefore_) {
        PlaceAtFirstShowing();
        shownBefore_ = true;
    }
    if (wasHidden && Application != nullptr && Application->MainForm() != this) {
        KeepOutOfTaskbar(*this);
    }
    if (isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    show();
    raise();
    activateWindow();
    if (Application != nullptr) {
        Application->Raise(this);
        Application->Shown();
    }
    if (wasHidden) {
        Invalidate();
    }
}

void TForm::Close()
{
    if (Application != nullptr && Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    hide();
}

void TForm::InvalidateRect(const TRect& rect)
{
    // A hidden form paints nothing; showing it again repaints all of it.
    if (!isVisible()) {
        return;
    }
    const QRegion part =
        QRegion(ToQRect(rect)).intersected(QRect(0, 0, clientWidth_, clientHeight_));
    if (part.isEmpty()) {
        return;
    }
    invalid_ += part;
    if (!repaintPosted_) {
        repaintPosted_ = true;
        QCoreApplication::postEvent(this, new QEvent(kRepaintEvent), Qt::LowEventPriority);
    }
}

void TForm::Invalidate()
{
    InvalidateRect(Rect(0, 0, clientWidth_, clientHeight_));
}

void TForm::InvalidateScreenRegion(const QRegion& screenRegion)
{
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    for (const QRect& onScreen : screenRegion.translated(-origin)) {
        const QRect r = UnscaledRect(onScreen, InterfaceScale());
        InvalidateRect(Bounds(r.x(), r.y(), r.width(), r.height()));
    }
}

void TForm::Update()
{
    repaintPosted_ = false;
    if (invalid_.isEmpty()) {
        return;
    }
    const QRegion region = invalid_;
    invalid_ = QRegion();
    if (!PaintsStraight()) {
        DrawIntoSurface(region);
    }
    QRegion onScreen;
    for (const QRect& r : region) {
        onScreen += ToScreen(r);
    }
    ShowOnScreen(onScreen);
}

void TForm::ShowOnScreen(const QRegion& onScreen)
{
    update(onScreen);
    // A compositor drops damage that lands inside damage it has yet to clear: mutter clears a
    // window's damage, all of it, as it starts a frame, and hears of new damage only where the
    // damage grows. So a board drawn just after another change of the window may never reach
    // the screen; shown once more when that frame is long done, it always does.
    reshow_ += onScreen;
    if (!reshowPosted_) {
        reshowPosted_ = true;
        QTimer::singleShot(kReshowDelayMs, this, [this] {
            reshowPosted_ = false;
            update(reshow_);
            reshow_ = QRegion();
        });
    }
}

void TForm::DrawIntoSurface(const QRegion& region)
{
    QImage& surface = SurfaceImage();
    {
        QPainter painter(&surface);
        painter.setClipRegion(region);
        painter.fillRect(surface.rect(), ToQColor(color_));
    }
    RunPaintHandler(region);
    QPainter painter(&surface);
    PaintControls(painter, region);
}

bool TForm::PaintStraight(const QRegion& region)
{
    QPainter painter(this);
    painter.setClipRegion(region);
    painter.fillRect(rect(), ToQColor(color_));
    paintingStraight_ = true;
    RunPaintHandler(region);
    paintingStraight_ = false;
    if (!surface_.isNull()) {
        // The paint handler drew on the canvas: this form keeps a surface from now on.
        return false;
    }
    PaintControls(painter, region);
    return true;
}

void TForm::RunPaintHandler(const QRegion& region)
{
    canvas_.SetClip(region);
    Application->Dispatch([this] { FormPaint(); });
    canvas_.SetClip(std::nullopt);
}

void TForm::PaintControls(QPainter& painter, const QRegion& region) const
{
    painter.setClipRegion(region);
    for (const auto& control : controls_) {
        if (control->Visible() && region.intersects(ToQRect(control->BoundsRect()))) {
            control->Paint(painter);
        }
    }
}

bool TForm::event(QEvent* event)
{
    if (event->type() == kRepaintEvent) {
        Update();
        return true;
    }
    if (event->type() == QEvent::WindowActivate && Application != nullptr) {
        if (Application->MainForm() == this) {
            Application->RaiseAboveMainForm();
        } else {
            Application->Raise(this);
        }
        Application->Activated();
    }
    return QWidget::event(event);
}

void TForm::paintEvent(QPaintEvent* event)
{
    // Qt asks to paint: a repaint that is due runs first, so the screen never
    // shows a surface that is about to change (no flash of bare colour at the first showing).
    if (!invalid_.isEmpty()) {
        Update();
    }
    if (PaintsStraight()) {
        if (PaintStraight(event->region())) {
            return;
        }
        DrawIntoSurface(QRect(0, 0, clientWidth_, clientHeight_));
    }
    QPainter painter(this);
    const double scale = InterfaceScale();
    if (scale == 1.0) {
        for (const QRect& r : event->region()) {
            painter.drawImage(r, surface_, r);
        }
        return;
    }
    // Each part from the design's pixels around it, smoothed, so that shrinking keeps lines.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect whole(0, 0, clientWidth_, clientHeight_);
    for (const QRect& r : event->region()) {
        const QRect source = UnscaledRect(r, scale).adjusted(-1, -1, 1, 1).intersected(whole);
        const QRectF target(source.x() * scale, source.y() * scale, source.width() * scale,
                            source.height() * scale);
        painter.setClipRect(r);
        painter.drawImage(target, surface_, source);
    }
}

TControl* TForm::ControlAt(QPoint point) const
{
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        if ((*it)->Visible() && (*it)->BoundsRect().Contains({point.x(), point.y()})) {
            return it->get();
        }
    }
    return nullptr;
}

bool TForm::OverFreeArea(QPoint point) const
{
    return QRect(0, 0, clientWidth_, clientHeight_).contains(point) &&
           ControlAt(point) == nullptr && childAt(ScaledPoint(point, InterfaceScale())) == nullptr;
}

void TForm::mousePressEvent(QMouseEvent* event)
{
    if (!IsKnownButton(event->button())) {
        event->accept();
        return;
    }
    const QPoint at = ToClient(event->position());
    if ((event->buttons() & KnownButtons) == event->button()) {
        // No other button is held, so this press starts afresh: the release of an earlier
        // press may have gone to a modal dialog that the press opened.
        formButtons_ = Qt::NoButton;
        pressedControl_ = nullptr;
    }
    if (formButtons_ == Qt::NoButton && pressedControl_ == nullptr) {
        pressedControl_ = ControlAt(at);
    }
    if (pressedControl_ != nullptr) {
        return;
    }
    // A press that a windowed control let pass (beside its mark, say) is still that control's.
    if (formButtons_ == Qt::NoButton && childAt(event->position().toPoint()) != nullptr) {
        return;
    }
    formButtons_ |= event->button();
    const TMouseButton button = ToButton(event->button());
    const TShiftState shift =
        ToShift(*event) | (event->type() == QEvent::MouseButtonDblClick ? ssDouble : 0);
    Application->Dispatch([&] { FormMouseDown(button, shift, at.x(), at.y()); });
}

void TForm::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A second quick press is still a press.
    mousePressEvent(event);
}

void TForm::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = ToClient(event->position());
    if (pressedControl_ != nullptr) {
        return;
    }
    // Only a left press on the form captures the mouse; otherwise moves belong to whatever
    // lies under it, though Qt grabs for every button and passes on what children ignore.
    if (!formButtons_.testFlag(Qt::LeftButton) && !OverFreeArea(at)) {
        return;
    }
    const TShiftState shift = ToShift(*event);
    Application->Dispatch([&] { FormMouseMove(shift, at.x(), at.y()); });
}

void TForm::mouseReleaseEvent(QMouseEvent* event)
{
    if (!IsKnownButton(event->button())) {
        event->accept();
        return;
    }
    const QPoint at = ToClient(event->position());
    if (pressedControl_ != nullptr) {
        if ((event->buttons() & KnownButtons) != Qt::NoButton) {
            return;
        }
        TControl* control = pressedControl_;
        pressedControl_ = nullptr;
        if (event->button() == Qt::LeftButton && control->Visible() &&
            control->BoundsRect().Contains({at.x(), at.y()}) && control->OnClick) {
            Application->Dispatch(control->OnClick);
        }
        return;
    }
    const bool captured = formButtons_.testFlag(Qt::LeftButton);
    formButtons_ &= ~event->button();
    if (!captured && !OverFreeArea(at)) {
        return;
    }
    const TMouseButton button = ToButton(event->button());
    const TShiftState shift = ToShift(*event);
    Application->Dispatch([&] { FormMouseUp(button, shift, at.x(), at.y()); });
}

void TForm::closeEvent(QCloseEvent* event)
{
    // The close box does what Close does; the main form's close ends the program instead.
    event->ignore();
    Application->Dispatch([this] { Close(); });
}

void TForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !event->spontaneous() ||
        Application == nullptr) {
        return;
    }
    // Back from the taskbar after the desktop minimised all of ours ("show desktop"): the
    // others come back with it, in their order, and it stays where the desktop put it.
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if (change->oldState().testFlag(Qt::WindowMinimized) && !isMinimized()) {
        QMetaObject::invokeMethod(
            this,
            [] {
                if (Application != nullptr) {
                    Application->ComeBackWhole(true);
                }
            },
            Qt::QueuedConnection);
    }
}

void TForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    frameOnScreen_ = frameGeometry();
}

void TForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    pressedControl_ = nullptr;
    formButtons_ = Qt::NoButton;
    if (Application != nullptr && !event->spontaneous()) {
        Application->Uncover(this, frameGeometry());
    }
}

void TForm::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Framing a newly mapped window moves its client inside a frame that stands where the
    // window was put, so that first placement vacates nothing; a frame that moves does.
    const QRect before = frameOnScreen_;
    frameOnScreen_ = frameGeometry();
    if (Application != nullptr && isVisible()) {
        Application->Uncover(this, QRegion(before).subtracted(frameOnScreen_));
    }
}
