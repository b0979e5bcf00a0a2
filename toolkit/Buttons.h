#pragma once
// The speed button: a push button drawn into its form like the other graphic controls, so it
// never takes the keyboard focus. Outside a group it never stays down.

#include "GraphicControls.h"

#include <string>

class TSpeedButton : public TControl
{
public:
    using TControl::TControl;

    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return caption_; }
    void SetFont(const TFont& font);
    const TFont& Font() const { return font_; }

    void Paint(QPainter& painter) override;

private:
    std::string caption_;
    TFont font_;
};
