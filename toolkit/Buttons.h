#pragma once
// A push button that shows a stored picture and no caption: a windowed control above the
// form's surface. Its picture is keyed like a transparent picture, so the button face shows
// around it.

#include <QPushButton>
#include <QString>
#include <functional>

class TForm;

class TBitBtn : public QPushButton
{
public:
    TBitBtn(TForm& parent, int left, int top, int width, int height, const QString& glyph);

    // A click by mouse or keyboard.
    std::function<void()> OnClick;
};
