#pragma once
// Controls without a window of their own: they are drawn into their form's surface during a
// repaint, so drawing on the canvas covers them and the next repaint brings them back.

#include "Colors.h"
#include "Types.h"

#include <QImage>
#include <QString>
#include <functional>
#include <string>

class QPainter;
class TForm;

class TControl
{
public:
    explicit TControl(TForm& owner) : owner_(owner) {}
    virtual ~TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return bounds_; }
    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width(); }
    int Height() const { return bounds_.Height(); }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    // Drawn into the surface, clipped to the control's rectangle by the caller.
    virtual void Paint(QPainter& painter) = 0;

    // A left press and release inside the rectangle.
    std::function<void()> OnClick;

protected:
    void Invalidate();
    TForm& owner_;

private:
    TRect bounds_;
    bool visible_ = true;
};

// A stored picture shown at its natural size from the control's top-left corner (or centred
// in the control), cut at the control's edges. A transparent picture lets the form show
// through wherever it has the colour of its own bottom-left pixel.
class TImage : public TControl
{
public:
    using TControl::TControl;

    // A picture of the program's own art, loaded when it is first drawn.
    void SetPicture(const QString& resource);
    bool Transparent = false;
    bool Center = false;

    void Paint(QPainter& painter) override;
    // The picture as it is drawn (colour key applied); loads it when needed.
    const QImage& Picture();

private:
    QString resource_;
    QImage picture_;
};

// A stored picture as it is drawn: with a colour key, the colour of its bottom-left pixel
// becomes transparent. Pictures of the program's own art are used in place.
QImage LoadPicture(const QString& resource, bool transparent);
// A picture as stored: the program's own art in place, alpha and all; any other file read by
// its format.
QImage StoredPicture(const QString& resource);

struct TFont
{
    std::string Name = "MS Sans Serif";
    int Height = 11; // character height in pixels, without internal leading
    bool Bold = false;
    TColor Color = clBlack;
    bool Italic = false;
};

// A line of text sized to itself; a transparent label draws only its letters.
class TLabel : public TControl
{
public:
    using TControl::TControl;

    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return caption_; }
    void SetFont(const TFont& font);
    const TFont& Font() const { return font_; }
    bool Transparent = false;
    TColor Color = clBtnFace;

    void Paint(QPainter& painter) override;

private:
    void AutoSize();
    std::string caption_;
    TFont font_;
};
