#pragma once
// The application object and the forms.
//
// The application creates the forms once, runs the event loop, and is the one dispatch point
// through which every handler runs, so an escaping error becomes an error box.
//
// A form is a top-level window with a fixed client size and a surface: the picture of its client
// area. The canvas draws into the surface and shows the change at once; a repaint (invalidated
// areas, painted when the event queue is idle) fills with the form colour, runs FormPaint
// and draws the visible graphic controls. The surface is made when the canvas is first used;
// until then a repaint goes straight into the window.

#include "Canvas.h"
#include "Colors.h"
#include "Controls.h"
#include "Desktop.h"
#include "GraphicControls.h"
#include "Types.h"
#include "UITypes.h"
#include "WindowStack.h"

#include <QFont>
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TForm;

class TApplication
{
public:
    // exePath is how the process was started (argv[0]); it gives the title.
    explicit TApplication(const std::string& exePath);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Fonts and system colours; call once before the first form is created.
    void Initialize();

    // Creates a form, stores it in its global reference, then runs its creation handler.
    // The first form created is the main form.
    template <class T> void CreateForm(T*& reference)
    {
        auto form = std::make_unique<T>();
        reference = form.get();
        Adopt(std::move(form), [&reference] { reference = nullptr; });
        Dispatch([&reference] { reference->FormCreate(); });
    }

    // Shows the main form and handles events until Terminate.
    void Run();
    // Ends the event loop once the running handler has returned.
    void Terminate();
    bool Terminated() const { return terminated_; }

    // Runs one handler; an error escaping it is shown in the error box and the program goes on.
    void Dispatch(const std::function<void()>& handler);
    void ShowException(const std::string& message);

    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().form.get(); }

    // How the design stands on the desktop: where the screen's corner of the designed places
    // lies and the scale of the whole interface. Chosen before the first form, which takes it
    // at its construction.
    void SetDesktop(const TDesktopFit& fit);
    const TDesktopFit& Desktop() const { return desktop_; }
    const std::string& Title() const { return title_; }

    // Our own top-level windows in their stacking order.
    TWindowStack& Windows() { return windows_; }
    std::vector<QWidget*> Stack() const { return windows_.Windows(); }

private:
    friend class TForm;
    void Adopt(std::unique_ptr<TForm> form, std::function<void()> clearReference);

    struct OwnedForm
    {
        std::unique_ptr<TForm> form;
        std::function<void()> clearReference; // the global reference dies with its form
    };
    std::string title_;
    std::vector<OwnedForm> forms_;
    TWindowStack windows_;
    TDesktopFit desktop_;
    int formsAlive_ = 0;
    bool terminated_ = false;
    bool running_ = false;
};

// The one application object; a form requires it.
extern TApplication* Application;

// Runs an event handler, when one is set, through the application's dispatch point.
void DispatchEvent(const std::function<void()>& handler);

// Where a form opens at its first showing.
enum TPosition
{
    poDesigned,
    poMainFormCenter
};

class TForm : public QWidget, public TWinControl
{
public:
    // The form takes the application's desktop fit; it fails without an application.
    TForm(int clientWidth, int clientHeight);
    ~TForm() override;

    // Handlers the windows of the program give themselves; all run through the dispatch point.
    virtual void FormCreate() {}
    virtual void FormPaint() {}
    virtual void FormMouseDown(TMouseButton, TShiftState, int, int) {}
    virtual void FormMouseMove(TShiftState, int, int) {}
    virtual void FormMouseUp(TMouseButton, TShiftState, int, int) {}

    // Visible, to the front and active, back from the taskbar when minimised; placed first at
    // the first showing.
    void Show();
    // Hides the form, or ends the program when it is the main form.
    void Close();

    void SetCaption(const std::string& caption);
    std::string Caption() const;
    void SetColor(TColor color);
    TColor Color() const { return color_; }
    void SetCursor(TCursor cursor);
    void SetPosition(TPosition position, int left = 0, int top = 0);

    // The form's client pixels on the screen, where the interface may be scaled; and back.
    QRect ToScreen(const QRect& clientRect) const;
    QPoint ToClient(QPointF onScreen) const;
    // A windowed control at its bounds in client pixels, its letters scaled with the form.
    void PlaceControl(QWidget& control, const QRect& bounds) const;
    QFont ScaledFont(const QFont& font) const;
    // The scale of the interface when the form was made.
    double Scale() const { return fit_.Scale; }

    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }

    TCanvas* const Canvas;

    // Asks for a repaint of a part of the client area (or all of it), later.
    void InvalidateRect(const TRect& rect) override;
    void Invalidate();
    // Part of the screen that one of our windows no longer covers.
    void InvalidateScreenRegion(const QRegion& screenRegion);
    // Runs the pending repaint now; the event loop does this when it is idle. A form with no
    // surface yet paints when Qt next paints its window.
    void Update();

    // The picture of the client area, made on first need; a form that never draws on its
    // canvas has none and paints straight into its window.
    const QImage& Surface();
    bool HasSurface() const { return !surface_.isNull(); }

protected:
    template <class Control> Control* Add()
    {
        controls_.push_back(std::make_unique<Control>(*this));
        return static_cast<Control*>(controls_.back().get());
    }
    TImage* AddImage(int left, int top, int width, int height, const QString& picture,
                     bool transparent);
    // A transparent label: its letters only, over whatever lies beneath.
    TLabel* AddLabel(int left, int top, const TFont& font, const std::string& caption);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // What the form does with a part of the screen that a window above it no longer covers.
    TWindowStack::Uncovered Uncovered();
    // The main form goes to the bottom of the stack with the others over it, any other on top.
    void Activated();
    QImage& SurfaceImage();
    void MakeSurface();
    bool PaintsStraight() const;
    // Colour, paint handler and graphic controls, into the surface or straight into the
    // window; the latter fails when the paint handler drew on the canvas and made a surface.
    void DrawIntoSurface(const QRegion& region);
    bool PaintStraight(const QRegion& region);
    void RunPaintHandler(const QRegion& region);
    void PaintControls(QPainter& painter, const QRegion& region) const;
    TControl* ControlAt(QPoint point) const;
    // Inside the client area and over no control, graphic or windowed.
    bool OverFreeArea(QPoint point) const;
    void PlaceAtFirstShowing();

    TApplication& application_;
    const TDesktopFit fit_;
    TCanvas canvas_;
    QImage surface_;
    std::vector<std::unique_ptr<TControl>> controls_;
    QRegion invalid_;
    bool repaintPosted_ = false;
    bool paintingStraight_ = false;
    bool shownBefore_ = false;
    int clientWidth_;
    int clientHeight_;
    TColor color_ = clBtnFace;
    TPosition position_ = poDesigned;
    QPoint designedPlace_;
    TControl* pressedControl_ = nullptr;
    Qt::MouseButtons formButtons_;
};
