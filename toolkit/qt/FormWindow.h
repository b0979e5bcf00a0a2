#pragma once
// The top-level Qt window behind a form: its surface, its repaints, its mouse routing and its
// place on the desktop. The form's handlers are called back through the dispatch point.

#include "UITypes.h"
#include "qt/CanvasTarget.h"
#include "qt/TextLayers.h"
#include "qt/Widgets.h"
#include "qt/WindowStack.h"

#include <QFont>
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <memory>
#include <string>

class TControl;
class TLabel;
class TForm;
enum TPosition : int;

class TFormWindow : public QWidget, public TCanvasTarget
{
public:
    explicit TFormWindow(TForm& form);
    TForm& Form() const { return form_; }

    // The form's client pixels on the screen, where the interface may be scaled; and back.
    QRect ToScreen(const QRect& clientRect) const;
    QPoint ToClient(QPointF onScreen) const;

    void ShowForm();
    // Before the form is first shown, while the program is idle: what showing it will need.
    void PrepareShowing();
    void SetPlace(TPosition position, QPoint designed);
    // Parts of the client area (design pixels) to paint again, later.
    void AddInvalid(const QRect& clientRect);
    // Part of the screen that one of our windows no longer covers.
    void InvalidateScreenRegion(const QRegion& screenRegion);
    void Update();
    bool PaintCoversClient() const;

    // The picture of the client area, made on first need.
    const QImage& Surface();
    bool HasSurface() const { return !surface_.isNull(); }

    QImage& Picture() override;
    void Changed(const QRect& drawn) override;

    // The pixel ratio the graphic controls are drawn at: the window's when painting straight
    // into it, the surface's otherwise.
    double PaintRatio() const;
    // A label's text as the last run drew it, while the form's first paint has no fonts yet.
    std::shared_ptr<const TTextLayer> RememberedText(const std::string& key) const;
    // Draws every label with the fonts, over what lies under it: a label drawn from remembered
    // pixels that differ is drawn again. What each label looks like, by key.
    TTextLayers CheckRememberedTexts();

protected:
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
    void MakeSurface();
    bool PaintsStraight() const;
    // Updates that part of the window now, and once more a moment later.
    void ShowOnScreen(const QRegion& onScreen);
    // Colour, paint handler and graphic controls, into the surface or straight into the
    // window; the latter fails when the paint handler drew on the canvas and made a surface.
    void DrawIntoSurface(const QRegion& region);
    bool PaintStraight(const QRegion& region);
    void RunPaintHandler(const QRegion& region);
    // Those before `upTo` only, when it is given: what lies under that one.
    void PaintControls(TPainter& painter, const QRegion& region,
                       const TControl* upTo = nullptr) const;
    // The label drawn with the fonts over the form's colour and the controls under it.
    TTextLayer DrawnText(const TLabel& label) const;
    TControl* ControlAt(QPoint point) const;
    // Inside the client area and over no control, graphic or windowed.
    bool OverFreeArea(QPoint point) const;
    void PlaceAtFirstShowing();
    // What the form does with a part of the screen that a window above it no longer covers.
    TWindowStack::Uncovered Uncovered();
    // The main form goes to the bottom of the stack with the others over it, any other on top.
    void Activated();
    TWindowStack& Windows() const;

    TForm& form_;
    const double scale_;
    const int clientWidth_;
    const int clientHeight_;
    QImage surface_;
    QRegion invalid_;
    QRegion reshow_;
    bool reshowPosted_ = false;
    bool repaintPosted_ = false;
    bool paintingStraight_ = false;
    bool shownBefore_ = false;
    bool preparedForms_ = false;
    TPosition position_{}; // poDesigned until the form sets it
    QPoint designedPlace_;
    // The frame as the window last stood on the screen: a move vacates what it no longer covers.
    QRect frameOnScreen_;
    TControl* pressedControl_ = nullptr;
    Qt::MouseButtons formButtons_;
};
