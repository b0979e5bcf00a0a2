#pragma once
// For tests only: the one door from the toolkit's controls to the Qt widgets behind them, so that
// a test can press, look and read back as the desktop would. The program never includes this.

#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Graphics.h"
#include "StdCtrls.h"
#include "qt/Access.h"
#include "qt/Desktop.h"
#include "qt/FormWindow.h"
#include "qt/MessageBox.h"
#include "qt/Pictures.h"
#include "qt/QtTypes.h"
#include "qt/Widgets.h"
#include "qt/WindowStack.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <vector>

// The window of a form: a QWidget that also gives the form's surface and its scaling.
inline TFormWindow* Widget(const TForm* form)
{
    return &TQt::Window(*form);
}
inline TFormWindow* Widget(const TForm& form)
{
    return Widget(&form);
}
inline TEditBox* Widget(const TEdit* edit)
{
    return &TQt::Widget(*edit);
}
inline TRadioMark* Widget(const TRadioButton* button)
{
    return &TQt::Widget(*button);
}
inline TListView* Widget(const TListBox* list)
{
    return &TQt::Widget(*list);
}
inline TBarSlider* Widget(const TTrackBar* bar)
{
    return &TQt::Widget(*bar);
}
inline TGlyphButton* Widget(const TBitBtn* button)
{
    return &TQt::Widget(*button);
}
inline TTimerClock* Widget(const TTimer* timer)
{
    return &TQt::Clock(*timer);
}

// The picture of a form's client area (made on first need), and of a picture control as drawn.
inline const QImage& Surface(const TForm& form)
{
    return Widget(form)->Surface();
}
inline const QImage& Surface(const TForm* form)
{
    return Surface(*form);
}
inline const QImage& Picture(TImage& image)
{
    return TQt::Picture(image);
}
inline const QImage& Picture(TImage* image)
{
    return Picture(*image);
}

// A canvas onto a picture of the test's own.
class TPictureTarget : public TCanvasTarget
{
public:
    explicit TPictureTarget(QImage& picture) : picture_(picture) {}
    QImage& Picture() override { return picture_; }

private:
    QImage& picture_;
};

// The form whose window this is; none for another window.
inline TForm* FormOf(QObject* window)
{
    auto* formWindow = dynamic_cast<TFormWindow*>(window);
    return formWindow != nullptr ? &formWindow->Form() : nullptr;
}

// A form that may be gone: null once its window is.
class TFormGuard
{
public:
    TFormGuard() = default;
    TFormGuard(TForm* form) : window_(form != nullptr ? Widget(form) : nullptr) {}
    TForm* Form() const { return window_.isNull() ? nullptr : &window_->Form(); }
    bool Gone() const { return window_.isNull(); }
    operator TForm*() const { return Form(); }
    TForm* operator->() const { return Form(); }

private:
    QPointer<TFormWindow> window_;
};

// Our own top-level windows, bottom first.
std::vector<QWidget*> Stack(TApplication& application);
