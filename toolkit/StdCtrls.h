#pragma once
// Windowed controls: real child widgets above the form's surface. Drawing on the canvas never
// covers them, and they take their own presses and keys.

#include "Colors.h"

#include <QRadioButton>
#include <functional>
#include <string>

class TForm;

// All radio buttons of one parent form one group: selecting one clears the others. OnClick
// runs when a button becomes selected, by mouse or keyboard, never for the selected one.
class TRadioButton : public QRadioButton
{
public:
    TRadioButton(TForm& parent, int left, int top, int width, int height, TColor color,
                 const std::string& caption);

    bool Checked() const { return isChecked(); }

    std::function<void()> OnClick;

protected:
    // A white circle with a dark ring, and a dark dot inside while selected: the desktop
    // style's faint dot is hard to see on a coloured window.
    void paintEvent(QPaintEvent* event) override;
};
