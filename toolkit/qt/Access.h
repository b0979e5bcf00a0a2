#pragma once
// Inside the toolkit: the Qt side of its public classes.

#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Graphics.h"
#include "StdCtrls.h"
#include "qt/CanvasTarget.h"
#include "qt/FormWindow.h"
#include "qt/Widgets.h"

struct TQt
{
    static TFormWindow& Window(TForm& form) { return *form.window_; }
    static const TFormWindow& Window(const TForm& form) { return *form.window_; }
    // The window a control's windowed children go in, and the scale they are placed at.
    static QWidget& ChildWindow(TWinControl& parent) { return *parent.window_; }
    static double Scale(const TWinControl& parent) { return parent.scale_; }
    static TCanvasTarget& Target(const TCanvas& canvas) { return canvas.target_; }
    static TEditBox& Widget(const TEdit& edit) { return *edit.box_; }
    static TRadioMark& Widget(const TRadioButton& button) { return *button.mark_; }
    static TListView& Widget(const TListBox& list) { return *list.view_; }
    static TBarSlider& Widget(const TTrackBar& bar) { return *bar.slider_; }
    static TGlyphButton& Widget(const TBitBtn& button) { return *button.button_; }
    static TTimerClock& Clock(const TTimer& timer) { return *timer.clock_; }
    // The picture as it is drawn (colour key applied); loads it when needed.
    static const QImage& Picture(TImage& image);
    static TWindowStack& Windows(TApplication& application) { return *application.windows_; }
};
