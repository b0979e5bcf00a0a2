#pragma once
// A one-line text field: a windowed control above the form's surface that takes its own
// presses. Read-only fields show their text for reading and selecting only.

#include "Colors.h"

#include <QLineEdit>
#include <string>

class TForm;

struct TEditFont
{
    std::string Name = "MS Sans Serif";
    int Height = 11; // character height in pixels
    bool Bold = false;
    bool Italic = false;
    TColor Color = clBlack;
};

class TEdit : public QLineEdit
{
public:
    TEdit(TForm& parent, int left, int top, int width, int height);

    void SetText(const std::string& text);
    std::string Text() const { return text().toStdString(); }
    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
    // Without a border the text sits on the field's colour alone.
    void SetBorder(bool border) { setFrame(border); }
    void SetColor(TColor color);
    TColor Color() const { return color_; }
    void SetFont(const TEditFont& font);
    const TEditFont& Font() const { return font_; }

private:
    void ApplyColours();
    TColor color_ = clWhite;
    TEditFont font_;
};
