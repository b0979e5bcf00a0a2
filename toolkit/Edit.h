#pragma once
// A one-line text field: a windowed control above the form's surface that takes its own
// presses. Read-only fields show their text for reading and selecting only.

#include "Colors.h"
#include "GraphicControls.h"

#include <QLineEdit>
#include <string>

class TForm;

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
    void SetFont(const TFont& font);
    const TFont& Font() const { return font_; }

private:
    void ApplyColours();
    const TForm& parent_;
    TColor color_ = clWhite;
    TFont font_;
};
