#include "Forms.h"

#include "Colors.h"
#include "ExtCtrls.h"
#include "Rules.h"
#include "StdCtrls.h"
#include "qt/Access.h"
#include "qt/Desktop.h"
#include "qt/FontThread.h"
#include "qt/FormWindow.h"
#include "qt/MessageBox.h"
#include "qt/Pictures.h"
#include "qt/QtTypes.h"
#include "qt/TextLayers.h"
#include "qt/WindowStack.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QRegion>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <stdexcept>

TApplication* Application = nullptr;

// The windowing system when the application starts it, with the command line it was given.
struct TApplication::TPlatform
{
    // Fontconfig starts first, while Qt does, unless nothing before the first paint needs a font.
    TPlatform(const std::string& name, bool fontsAtOnce)
        : fonts_(fontsAtOnce ? std::make_unique<TFontThread>() : nullptr),
          name_(name), argv_{name_.data(), nullptr}
    {
        PreferPlatform();
        qt_ = std::make_unique<QApplication>(argc_, argv_.data());
        if (fonts_) {
            fonts_->PlatformReady();
        }
    }
    ~TPlatform()
    {
        // Before Qt's application: the thread may be measuring.
        fonts_.reset();
    }
    TPlatform(const TPlatform&) = delete;
    TPlatform& operator=(const TPlatform&) = delete;

private:
    std::unique_ptr<TFontThread> fonts_;
    std::string name_;
    int argc_ = 1;
    std::array<char*, 2> argv_;
    std::unique_ptr<QApplication> qt_;
};

TApplication::TApplication(const std::string& exePath)
    : exePath_(exePath), title_(ApplicationTitleFromPath(exePath)),
      windows_(std::make_unique<TWindowStack>()),
      texts_(std::make_unique<TTextLayers>(TTextLayers::Read(TextLayersPath())))
{
    Application = this;
    // Only Close on the main form ends the program; hidden windows never do.
    QApplication::setQuitOnLastWindowClosed(false);
    QCoreApplication::setQuitLockEnabled(false);
    SetDispatchPoint([this](const std::function<void()>& handler) { Dispatch(handler); });
}

TApplication::~TApplication()
{
    // The watches call back into this object, and Qt may go with it.
    windows_->EndWatches();
    // Later forms first, so a form's resources go before those it may use.
    while (!forms_.empty()) {
        OwnedForm owned = std::move(forms_.back());
        forms_.pop_back();
        owned.form.reset();
        owned.clearReference();
    }
    if (Application == this) {
        Application = nullptr;
        SetDispatchPoint({});
    }
}

void TApplication::SetIcon(std::vector<std::string> pictures)
{
    icon_ = std::move(pictures);
}

void TApplication::SetDesignExtent(desktop::TExtent extent)
{
    designExtent_ = extent;
}

void TApplication::Initialize()
{
    if (QCoreApplication::instance() == nullptr) {
        // The program reads no command line, so Qt gets only its name: options such as
        // -reverse, -style or -platform change nothing.
        platform_ =
            std::make_unique<TPlatform>(exePath_.empty() ? "karunia" : exePath_, texts_->Empty());
        QGuiApplication::setDesktopFileName(QStringLiteral(KARUNIA_APP_ID));
    }
    if (!icon_.empty()) {
        // Window managers and docks draw this in the title bar, taskbar and window switcher.
        QIcon icon;
        for (const std::string& picture : icon_) {
            icon.addPixmap(QPixmap::fromImage(StoredPicture(QString::fromStdString(picture))));
        }
        QGuiApplication::setWindowIcon(icon);
    }
    if (designExtent_) {
        SetDesktop(FitDesktop(*designExtent_));
    }
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QFont::insertSubstitution("Garamond", "Liberation Serif");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    const QColor face = QApplication::palette().color(QPalette::Button);
    SetSystemColorValue(clBtnFace, RGBColor(face.red(), face.green(), face.blue()));
    windows_->WatchComingBack([this]() -> QWidget* {
        TForm* const main = MainForm();
        return main != nullptr ? &TQt::Window(*main) : nullptr;
    });
}

void TApplication::SetDesktop(const TDesktopFit& fit)
{
    if (formsAlive_ != 0) {
        throw std::logic_error("The desktop fit is chosen before the first form");
    }
    desktop_ = fit;
}

void TApplication::Adopt(std::unique_ptr<TForm> form, std::function<void()> clearReference)
{
    forms_.push_back({std::move(form), std::move(clearReference)});
}

void TApplication::Run()
{
    if (terminated_ || MainForm() == nullptr) {
        return;
    }
    Dispatch([this] { MainForm()->Show(); });
    running_ = true;
    QApplication::exec();
    running_ = false;
}

void TApplication::PrepareForms()
{
    CheckRememberedTexts();
    for (const OwnedForm& owned : forms_) {
        TQt::FirstShowing(*owned.form);
        TQt::Window(*owned.form).PrepareShowing();
    }
}

std::shared_ptr<const TTextLayer> TApplication::RememberedText(const std::string& key) const
{
    const TTextLayer* layer = texts_ ? texts_->Find(key) : nullptr;
    return layer != nullptr ? std::make_shared<const TTextLayer>(*layer) : nullptr;
}

void TApplication::CheckRememberedTexts()
{
    if (!texts_ || MainForm() == nullptr) {
        return;
    }
    const std::unique_ptr<TTextLayers> remembered = std::move(texts_);
    const TTextLayers drawn = TQt::Window(*MainForm()).CheckRememberedTexts();
    if (!(drawn == *remembered)) {
        drawn.Write(TextLayersPath()); // a cache: without it the next start loads fonts first
    }
}

void TApplication::Terminate()
{
    terminated_ = true;
    if (!running_) {
        return; // Run sees the request and does not start the loop
    }
    // Queued, so the handler that asked runs to its end first; exit rather than quit, since
    // quit would first ask every window to close, and ours only hide.
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void TApplication::Dispatch(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(error.what());
    } catch (...) {
        ShowException("Unknown error");
    }
}

void TApplication::ShowException(const std::string& message)
{
    RunErrorBox(title_, WithFullStop(message), *windows_);
}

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

// Long enough for a compositor on a loaded machine to finish the frame it was drawing.
constexpr int kReshowDelayMs = 150;
// How long after a restacking of our windows the compositor may still be drawing it.
constexpr std::chrono::milliseconds kRestackSettle{1000};

// A title and a close box only; the size is fixed.
constexpr Qt::WindowFlags kFrameHints =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

TApplication& RequiredApplication()
{
    if (Application == nullptr) {
        throw std::logic_error("A form needs the application object");
    }
    return *Application;
}

} // namespace

TForm::TForm(int clientWidth, int clientHeight)
    : Canvas(&canvas_), application_(RequiredApplication()), fit_(application_.Desktop()),
      clientWidth_(clientWidth), clientHeight_(clientHeight),
      window_(std::make_unique<TFormWindow>(*this)), canvas_(*window_)
{
    SetWindow(*window_, fit_.Scale,
              [this](const TRect& rect) { window_->AddInvalid(ToQRect(rect)); });
    ++application_.formsAlive_;
}

TForm::~TForm()
{
    components_.clear();
    application_.Windows().Remove(window_.get());
    --application_.formsAlive_;
}

void TForm::Own(std::unique_ptr<TComponent> component)
{
    if (auto* control = dynamic_cast<TControl*>(component.get())) {
        controls_.push_back(control);
    }
    components_.push_back(std::move(component));
}

TImage* TForm::AddImage(int left, int top, int width, int height, const std::string& picture,
                        bool transparent)
{
    auto* image = Add<TImage>();
    image->SetBounds(left, top, width, height);
    image->Transparent = transparent;
    image->SetPicture(picture);
    return image;
}

TImage* TForm::AddImage(const TImageLayout& image)
{
    TImage* added = AddImage(image.Left, image.Top, image.Width, image.Height, image.Picture,
                             image.Transparent);
    added->Center = image.Center;
    return added;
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

void TForm::Show()
{
    window_->ShowForm();
}

void TForm::Close()
{
    if (application_.MainForm() == this) {
        application_.Terminate();
        return;
    }
    window_->hide();
}

bool TForm::Visible() const
{
    return window_->isVisible();
}

void TForm::SetCaption(const std::string& caption)
{
    caption_ = caption;
    window_->setWindowTitle(QString::fromStdString(caption).trimmed());
}

void TForm::SetColor(TColor color)
{
    color_ = color;
    Invalidate();
}

void TForm::SetCursor(TCursor cursor)
{
    SetCursorShape(*window_, cursor);
}

void TForm::SetPosition(TPosition position, int left, int top)
{
    window_->SetPlace(position, QPoint(left, top));
}

void TForm::Invalidate()
{
    InvalidateRect(Rect(0, 0, clientWidth_, clientHeight_));
}

void TForm::Update()
{
    window_->Update();
}

bool TForm::PaintCoversClient() const
{
    return window_->PaintCoversClient();
}

bool TForm::HasSurface() const
{
    return window_->HasSurface();
}

TFormWindow& TQt::Window(const TForm& form)
{
    return *form.window_;
}

TWindowStack& TFormWindow::Windows() const
{
    return form_.application_.Windows();
}

TFormWindow::TFormWindow(TForm& form)
    : QWidget(nullptr, Qt::Window | kFrameHints), form_(form), scale_(form.fit_.Scale),
      clientWidth_(form.clientWidth_), clientHeight_(form.clientHeight_)
{
    setFixedSize(ScaledLength(clientWidth_, scale_), ScaledLength(clientHeight_, scale_));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void TFormWindow::Changed(const QRect& drawn)
{
    ShowOnScreen(ToScreen(drawn));
}

void TFormWindow::ShowOnScreen(const QRegion& onScreen)
{
    update(onScreen);
    // A compositor drops damage that lands inside damage it has yet to clear: mutter clears a
    // window's damage, all of it, as it starts a frame, and hears of new damage only where the
    // damage grows. So a board drawn just after our windows were restacked (the player shown,
    // a game window raised by the click that chose its picture) may never reach the screen;
    // shown once more when that frame is long done, it always does. In steady play (a tick, a
    // drag) nothing is restacked, and nothing is shown twice.
    if (!Windows().RestackedWithin(kRestackSettle)) {
        return;
    }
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

bool TFormWindow::PaintCoversClient() const
{
    return !Clip || (QRegion(0, 0, clientWidth_, clientHeight_) - *Clip).isEmpty();
}

QImage& TFormWindow::Picture()
{
    if (surface_.isNull()) {
        MakeSurface();
    }
    return surface_;
}

// Made when something first draws on the canvas or reads it. Until then a form paints straight
// into its window, which saves a picture the size of the window beside Qt's own.
void TFormWindow::MakeSurface()
{
    surface_ = QImage(clientWidth_, clientHeight_, QImage::Format_RGB32);
    surface_.fill(ToQColor(form_.color_));
    // What the window shows, so that drawing goes on from there. A straight paint in progress
    // paints the new surface afresh itself once its paint handler has returned.
    if (isVisible() && !paintingStraight_) {
        const std::optional<QRegion> clip = Clip;
        DrawIntoSurface(QRect(0, 0, clientWidth_, clientHeight_));
        Clip = clip;
    }
}

bool TFormWindow::PaintsStraight() const
{
    // A shrunk window is painted from its design-sized picture, so that its lines keep.
    return surface_.isNull() && scale_ == 1.0;
}

const QImage& TFormWindow::Surface()
{
    return Picture();
}

void TFormWindow::SetPlace(TPosition position, QPoint designed)
{
    position_ = position;
    designedPlace_ = designed;
}

QRect TFormWindow::ToScreen(const QRect& clientRect) const
{
    return ScaledRect(clientRect, scale_);
}

QPoint TFormWindow::ToClient(QPointF onScreen) const
{
    return UnscaledPoint(onScreen, scale_);
}

void TFormWindow::PlaceAtFirstShowing()
{
    // Places are counted from the design's origin on the desktop, and so is the top-left limit.
    const TDesktopFit& fit = form_.fit_;
    const QPoint origin = ToQPoint(fit.Origin);
    QPoint place = designedPlace_;
    TForm* main = form_.application_.MainForm();
    if (position_ == poMainFormCenter && main != nullptr) {
        // The main form centred on itself opens where it was designed.
        // Rounded, as a place was scaled: back to the very designed place where it stands.
        const QPointF mainOnScreen = QPointF(main->window_->pos() - origin) / fit.Scale;
        const QPoint mainPlace = main == &form_ ? designedPlace_ : mainOnScreen.toPoint();
        const TPoint p = CentredOnMain({mainPlace.x(), mainPlace.y()}, main->ClientWidth(),
                                       main->ClientHeight(), clientWidth_, clientHeight_);
        place = QPoint(p.X, p.Y);
    }
    move(origin + ScaledPoint(place, fit.Scale));
}

void TFormWindow::PrepareShowing()
{
    if (isVisible()) {
        return;
    }
    // Its native window is not made here: made before the form's place is known, the window
    // manager would frame it at the wrong place.
    if (form_.DoubleBuffered && surface_.isNull()) {
        MakeSurface();
    }
    // Painted once into a picture nobody sees: the fonts, glyphs, pictures and style that the
    // controls use are ready when the window first shows. The paint handler does not run: what
    // it draws belongs to the form's own state.
    QImage scratch(clientWidth_, clientHeight_, QImage::Format_RGB32);
    {
        TPainter painter(&scratch);
        PaintControls(painter, scratch.rect());
    }
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->render(&scratch, child->pos());
        // Its Russian letters too: a text set only later (by the paint handler) finds its
        // font ready for them, where the widget's own placeholder text is Latin.
        QFontMetrics(child->font()).horizontalAdvance(QStringLiteral("Ая"));
    }
}

void TFormWindow::ShowForm()
{
    const bool wasHidden = !isVisible();
    if (!shownBefore_) {
        // The controls' widgets and fonts, made now, are shown with the window.
        TQt::FirstShowing(form_);
        PlaceAtFirstShowing();
        shownBefore_ = true;
    }
    if (wasHidden && form_.application_.MainForm() != &form_) {
        KeepOutOfTaskbar(*this);
    }
    if (isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    show();
    raise();
    activateWindow();
    Windows().Raise(this, Uncovered());
    Windows().Shown();
    if (wasHidden) {
        AddInvalid(QRect(0, 0, clientWidth_, clientHeight_));
    }
}

TWindowStack::Uncovered TFormWindow::Uncovered()
{
    return [this](const QRegion& onScreen) { InvalidateScreenRegion(onScreen); };
}

void TFormWindow::Activated()
{
    if (form_.application_.MainForm() == &form_) {
        Windows().RaiseAllAbove(this, Uncovered());
    } else {
        Windows().Raise(this, Uncovered());
    }
    Windows().Activated();
}

void TFormWindow::AddInvalid(const QRect& clientRect)
{
    // A hidden form paints nothing; showing it again repaints all of it.
    if (!isVisible()) {
        return;
    }
    const QRegion part = QRegion(clientRect).intersected(QRect(0, 0, clientWidth_, clientHeight_));
    if (part.isEmpty()) {
        return;
    }
    invalid_ += part;
    if (!repaintPosted_) {
        repaintPosted_ = true;
        QCoreApplication::postEvent(this, new QEvent(kRepaintEvent), Qt::LowEventPriority);
    }
}

void TFormWindow::InvalidateScreenRegion(const QRegion& screenRegion)
{
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    for (const QRect& onScreen : screenRegion.translated(-origin)) {
        AddInvalid(UnscaledRect(onScreen, scale_));
    }
}

void TFormWindow::Update()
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

void TFormWindow::DrawIntoSurface(const QRegion& region)
{
    QImage& surface = Picture();
    {
        QPainter painter(&surface);
        painter.setClipRegion(region);
        painter.fillRect(surface.rect(), ToQColor(form_.color_));
    }
    RunPaintHandler(region);
    TPainter painter(&surface);
    PaintControls(painter, region);
}

bool TFormWindow::PaintStraight(const QRegion& region)
{
    // The handler first: whatever it draws goes to the canvas, never straight into the window,
    // so the window is painted only when no surface is made.
    paintingStraight_ = true;
    RunPaintHandler(region);
    paintingStraight_ = false;
    if (!surface_.isNull()) {
        // The paint handler drew on the canvas: this form keeps a surface from now on.
        return false;
    }
    TPainter painter(this);
    painter.setClipRegion(region);
    painter.fillRect(rect(), ToQColor(form_.color_));
    PaintControls(painter, region);
    return true;
}

void TFormWindow::RunPaintHandler(const QRegion& region)
{
    Clip = region;
    form_.application_.Dispatch([this] { form_.FormPaint(); });
    Clip = std::nullopt;
}

void TFormWindow::PaintControls(TPainter& painter, const QRegion& region,
                                const TControl* upTo) const
{
    painter.setClipRegion(region);
    for (TControl* control : form_.controls_) {
        if (control == upTo) {
            break;
        }
        if (control->Visible() && region.intersects(ToQRect(control->BoundsRect()))) {
            control->Paint(painter);
        }
    }
}

double TFormWindow::PaintRatio() const
{
    return PaintsStraight() ? devicePixelRatioF() : surface_.devicePixelRatio();
}

std::shared_ptr<const TTextLayer> TFormWindow::RememberedText(const std::string& key) const
{
    return form_.application_.RememberedText(key);
}

TTextLayers TFormWindow::CheckRememberedTexts()
{
    TTextLayers drawn;
    for (TControl* control : form_.controls_) {
        if (auto* label = dynamic_cast<TLabel*>(control)) {
            const TTextLayer layer = DrawnText(*label);
            TQt::CheckRememberedText(*label, layer);
            if (!layer.pixels.isNull()) { // a label outside the client covers nothing
                drawn.Put(TQt::TextKey(*label), layer);
            }
        }
    }
    return drawn;
}

TTextLayer TFormWindow::DrawnText(const TLabel& label) const
{
    const double ratio = PaintRatio();
    const QRect client(0, 0, clientWidth_, clientHeight_);
    const QRect reach = TQt::TextReach(label).intersected(client);
    // Client-sized, so that the device pixels lie as in the window; only the reach is drawn in.
    QImage picture((QSizeF(client.size()) * ratio).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    {
        TPainter painter(&picture);
        painter.setClipRect(reach);
        painter.fillRect(reach, ToQColor(form_.color_));
        PaintControls(painter, reach, &label);
        TQt::PaintText(label, painter, nullptr);
    }
    TTextLayer layer;
    layer.box = TQt::TextBox(label);
    layer.area = QRectF(QPointF(reach.topLeft()) * ratio, QSizeF(reach.size()) * ratio)
                     .toAlignedRect()
                     .intersected(picture.rect());
    layer.pixels = picture.copy(layer.area);
    layer.pixels.setDevicePixelRatio(ratio);
    return layer;
}

bool TFormWindow::event(QEvent* event)
{
    if (event->type() == kRepaintEvent) {
        Update();
        return true;
    }
    if (event->type() == QEvent::WindowActivate) {
        Activated();
    }
    return QWidget::event(event);
}

void TFormWindow::paintEvent(QPaintEvent* event)
{
    if (!preparedForms_ && form_.application_.MainForm() == &form_) {
        // Nothing of the hidden windows before the title's first paint; right after it, while
        // nobody can have clicked yet, all of them.
        preparedForms_ = true;
        QTimer::singleShot(0, this, [this] { form_.application_.PrepareForms(); });
    }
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
    const double scale = scale_;
    if (scale == 1.0) {
        // One rectangle clipped at a time: through the paint's whole region Qt would blend the
        // copy in spans spread over its thread pool, waking a handful of threads each paint.
        for (const QRect& r : event->region()) {
            painter.setClipRect(r);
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

TControl* TFormWindow::ControlAt(QPoint point) const
{
    for (auto it = form_.controls_.rbegin(); it != form_.controls_.rend(); ++it) {
        if ((*it)->Visible() && (*it)->BoundsRect().Contains(FromQPoint(point))) {
            return *it;
        }
    }
    return nullptr;
}

bool TFormWindow::OverFreeArea(QPoint point) const
{
    return QRect(0, 0, clientWidth_, clientHeight_).contains(point) &&
           ControlAt(point) == nullptr && childAt(ScaledPoint(point, scale_)) == nullptr;
}

void TFormWindow::mousePressEvent(QMouseEvent* event)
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
    form_.application_.Dispatch([&] { form_.FormMouseDown(button, shift, at.x(), at.y()); });
}

void TFormWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A second quick press is still a press.
    mousePressEvent(event);
}

void TFormWindow::mouseMoveEvent(QMouseEvent* event)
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
    form_.application_.Dispatch([&] { form_.FormMouseMove(shift, at.x(), at.y()); });
}

void TFormWindow::mouseReleaseEvent(QMouseEvent* event)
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
            control->BoundsRect().Contains(FromQPoint(at)) && control->OnClick) {
            form_.application_.Dispatch(control->OnClick);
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
    form_.application_.Dispatch([&] { form_.FormMouseUp(button, shift, at.x(), at.y()); });
}

void TFormWindow::closeEvent(QCloseEvent* event)
{
    // The close box does what Close does; the main form's close ends the program instead.
    event->ignore();
    form_.application_.Dispatch([this] { form_.Close(); });
}

void TFormWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    pressedControl_ = nullptr;
    formButtons_ = Qt::NoButton;
    if (!event->spontaneous()) {
        Windows().Uncover(this, frameGeometry());
    }
    if (form_.OnHide) {
        form_.application_.Dispatch(form_.OnHide);
    }
}

void TFormWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !event->spontaneous()) {
        return;
    }
    // Back from the taskbar after the desktop minimised all of ours ("show desktop"): the
    // others come back with it, in their order, and it stays where the desktop put it.
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if (change->oldState().testFlag(Qt::WindowMinimized) && !isMinimized()) {
        QMetaObject::invokeMethod(
            this, [this] { Windows().ComeBackWhole(true); }, Qt::QueuedConnection);
    }
}

void TFormWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    frameOnScreen_ = frameGeometry();
}

void TFormWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Framing a newly mapped window moves its client inside a frame that stands where the
    // window was put, so that first placement vacates nothing; a frame that moves does.
    const QRect before = frameOnScreen_;
    frameOnScreen_ = frameGeometry();
    if (isVisible()) {
        Windows().Uncover(this, QRegion(before).subtracted(frameOnScreen_));
    }
}
