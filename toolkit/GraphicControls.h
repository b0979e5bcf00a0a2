#pragma once
// The graphic controls that show a picture or a line of text, and the stored pictures.

#include "Colors.h"
#include "Controls.h"

#include <QImage>
#include <QString>
#include <functional>
#include <string>

class QPainter;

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
