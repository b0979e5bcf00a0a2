#pragma once
// Inside the toolkit: the Qt side of its public classes. Each is defined with the class it opens.

#include "Controls.h"

#include <string>

class QImage;
class QPainter;
class QRect;
class QSize;
class QString;
class TBarSlider;
class TBitBtn;
class TEdit;
class TEditBox;
class TForm;
class TGlyphButton;
class TImage;
class TLabel;
class TListBox;
class TListView;
class TRadioButton;
class TRadioMark;
class TTimer;
class TTimerClock;
class TTrackBar;
struct TTextLayer;

struct TQt
{
    static TFormWindow& Window(const TForm& form);
    // The window a control's windowed children go in, and the scale they are placed at.
    static TFormWindow& ChildWindow(const TWinControl& parent) { return *parent.window_; }
    static double Scale(const TWinControl& parent) { return parent.scale_; }
    // Work left until the window is first shown, in the order asked; at once once it was.
    static void AtFirstShowing(TWinControl& parent, std::function<void()> work);
    // Before the window first shows: the work left for then.
    static void FirstShowing(TWinControl& parent);
    static TEditBox& Widget(const TEdit& edit);
    static TRadioMark& Widget(const TRadioButton& button);
    static TListView& Widget(const TListBox& list);
    static TBarSlider& Widget(const TTrackBar& bar);
    static TGlyphButton& Widget(const TBitBtn& button);
    static TTimerClock& Clock(const TTimer& timer);
    // The picture as it is drawn (colour key applied); loads it when needed.
    static const QImage& Picture(TImage& image);
    // A label's text as it reads, the key of its remembered pixels, its box and the part of
    // the client its letters may reach as the fonts draw them, and the label drawn from the
    // remembered pixels or (without them) with the fonts.
    static QString Text(const TLabel& label);
    static std::string TextKey(const TLabel& label);
    static QSize TextBox(const TLabel& label);
    static QRect TextReach(const TLabel& label);
    static void PaintText(const TLabel& label, QPainter& painter, const TTextLayer* layer);
    // Once the fonts are loaded the label is drawn with them; one that was drawn from remembered
    // pixels other than those is measured and drawn again.
    static bool DrawsRememberedText(const TLabel& label);
    static void CheckRememberedText(TLabel& label, const TTextLayer& drawn);
};
