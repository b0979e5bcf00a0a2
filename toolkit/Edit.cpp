/*
 * Keeps a Qt line edit in step with the toolkit's colours and fonts: bounds and fonts pass through
 * the form's scaling, and each colour or font change reapplies the palette from the stored values.
 */
#include "Edit.h"

#include "Forms.h"
#include "QtColor.h"
#include "QtFont.h"

#include <QPalette>

TEdit::TEdit(TForm& parent, int left, int top, int width, int height)
    : QLineEdit(&parent), parent_(parent)
{
    parent.PlaceControl(*this, QRect(left, top, width, height));
    setAutoFillBackground(true);
    ApplyColours();
}

void TEdit::SetText(const std::string& text)
{
    const QString value = QString::fromStdString(text);
    // Setting the same text again would only move the caret and repaint.
    if (value != this->text()) {
        setText(value);
    }
}

void TEdit::SetColor(TColor color)
{
    color_ = color;
    ApplyColours();
}

void TEdit::SetFont(const TFont& font)
{
    font_ = font;
    // Only the widget gets the scaled font; font_ stays as given, so Font() returns the design's
    // size.
    setFont(parent_.ScaledFont(ToQtFont(font)));
    ApplyColours();
}

void TEdit::ApplyColours()
{
    QPalette colours = palette();
    for (const auto role : {QPalette::Base, QPalette::Window}) {
        colours.setColor(role, ToQColor(color_));
    }
    colours.setColor(QPalette::Text, ToQColor(font_.Color));
    setPalette(colours);
}
