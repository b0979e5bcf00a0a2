#pragma once
// Buttons: the speed button, drawn into its form like the other graphic controls, and the push
// button with a picture, a windowed control above the form's surface.

#include "Controls.h"
#include "Graphics.h"

#include <functional>
#include <string>

class TGlyphButton;

// Never takes the keyboard focus. Outside a group it never stays down.
class TSpeedButton : public TControl
{
public:
    using TControl::TControl;

    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return caption_; }
    void SetFont(const TFont& font);
    const TFont& Font() const { return font_; }

    void Paint(TPainter& painter) override;

private:
    std::string caption_;
    TFont font_;
};

// Shows a stored picture and no caption. The picture is the whole button, keyed like a
// transparent picture, so the window shows around its rounded corners; pressed, it sinks by a
// pixel.
class TBitBtn : public TComponent
{
public:
    TBitBtn(TWinControl& parent, int left, int top, int width, int height,
            const std::string& glyph);
    ~TBitBtn() override;

    // A click by mouse or keyboard.
    std::function<void()> OnClick;

private:
    friend struct TQt;
    // Made, with its picture, when the form is first shown.
    TGlyphButton& Button() const;
    TWinControl& parent_;
    const TRect bounds_;
    const std::string glyph_;
    mutable TGlyphButton* button_ = nullptr;
};
