#pragma once
// A top-level window with a fixed client size and a surface: the picture of its client area.
// The canvas draws into the surface and shows the change at once; a repaint (invalidated
// areas, painted when the event queue is idle) fills with the form colour, runs FormPaint
// and draws the visible graphic controls. The surface is made when the canvas is first used;
// until then a repaint goes straight into the window.

#include "Canvas.h"
#include "Colors.h"
#include "GraphicControls.h"
#include "Types.h"

#include <QFont>
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

enum TMouseButton
{
    mbLeft,
    mbRight,
    mbMiddle
};

// A set of keys and buttons held, one bit each.
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1;
constexpr TShiftState ssAlt = 2;
constexpr TShiftState ssCtrl = 4;
constexpr TShiftState ssLeft = 8;
constexpr TShiftState ssRight = 16;
constexpr TShiftState ssMiddle = 32;
constexpr TShiftState ssDouble = 64;

enum TCursor
{
    crDefault,
    crHandPoint,
    crCross
};

// Where a form opens at its first showing.
enum TPosition
{
    poDesigned,
    poMainFormCenter
};

class TForm : public QWidget
{
public:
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

    // The caption as given; the desktop's title bars and taskbars are given it without the
    // blanks around it, which would centre it in one and leave only "..." in the other.
    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return caption_; }
    void SetColor(TColor color);
    TColor Color() const { return color_; }
    void SetCursor(TCursor cursor);
    void SetPosition(TPosition position, int left = 0, int top = 0);

    // The form's client pixels on the screen, where the interface may be scaled; and back.
    QRect ToScreen(const QRect& clientRect) const;
    QPoint ToClient(QPointF onScreen) const;
    // A windowed control at its bounds in client pixels, its letters scaled with the form.
    static void PlaceControl(QWidget& control, const QRect& bounds);
    static QFont ScaledFont(const QFont& font);

    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }

    TCanvas* const Canvas;

    // Asks for a repaint of a part of the client area (or all of it), later.
    void InvalidateRect(const TRect& rect);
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
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    QImage& SurfaceImage();
    void MakeSurface();
    bool PaintsStraight() const;
    // Updates that part of the window now, and once more a moment later.
    void ShowOnScreen(const QRegion& onScreen);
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

    TCanvas canvas_;
    std::string caption_;
    QImage surface_;
    std::vector<std::unique_ptr<TControl>> controls_;
    QRegion invalid_;
    QRegion reshow_;
    bool reshowPosted_ = false;
    bool repaintPosted_ = false;
    bool paintingStraight_ = false;
    bool shownBefore_ = false;
    // The frame as the window last stood on the screen: a move vacates what it no longer covers.
    QRect frameOnScreen_;
    int clientWidth_;
    int clientHeight_;
    TColor color_ = clBtnFace;
    TPosition position_ = poDesigned;
    QPoint designedPlace_;
    TControl* pressedControl_ = nullptr;
    Qt::MouseButtons formButtons_;
};
