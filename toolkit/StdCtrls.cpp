#include "StdCtrls.h"

#include "Application.h"
#include "Form.h"
#include "QtColor.h"

TRadioButton::TRadioButton(TForm& parent, int left, int top, int width, int height, TColor color,
                           const std::string& caption)
    : QRadioButton(QString::fromStdString(caption), &parent)
{
    TForm::PlaceControl(*this, QRect(left, top, width, height));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(color));
    colours.setColor(QPalette::Button, ToQColor(color));
    setPalette(colours);
    connect(this, &QAbstractButton::toggled, this, [this](bool selected) {
        if (selected && OnClick && Application != nullptr) {
            Application->Dispatch(OnClick);
        }
    });
}
