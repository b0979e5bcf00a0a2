#pragma once
// The application object: creates the forms once, runs the event loop, and is the one
// dispatch point through which every handler runs, so an escaping error becomes an error box.

#include "Desktop.h"

#include <QObject>
#include <QRegion>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;
class TForm;

class TApplication
{
public:
    // exePath is how the process was started (argv[0]); it gives the title.
    explicit TApplication(const std::string& exePath);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Fonts and system colours; call once before the first form is created.
    void Initialize();

    // Creates a form, stores it in its global reference, then runs its creation handler.
    // The first form created is the main form.
    template <class T> void CreateForm(T*& reference)
    {
        auto form = std::make_unique<T>();
        reference = form.get();
        Adopt(std::move(form), [&reference] { reference = nullptr; });
        Dispatch([&reference] { reference->FormCreate(); });
    }

    // Shows the main form and handles events until Terminate.
    void Run();
    // Ends the event loop once the running handler has returned.
    void Terminate();
    bool Terminated() const { return terminated_; }

    // Runs one handler; an error escaping it is shown in the error box and the program goes on.
    void Dispatch(const std::function<void()>& handler);
    void ShowException(const std::string& message);

    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().form.get(); }
    // The window a dialog opened now belongs to: the active one of ours, else the topmost shown.
    QWidget* ActiveWindow() const;

    // How the design stands on the desktop: where the screen's corner of the designed places
    // lies and the scale of the whole interface (chosen once, before the first form).
    void SetDesktop(const TDesktopFit& fit) { desktop_ = fit; }
    const TDesktopFit& Desktop() const { return desktop_; }
    const std::string& Title() const { return title_; }

    // Stacking order of our own top-level windows, bottom first; a window that hides or moves
    // away invalidates what it covered of the forms below it.
    void Raise(QWidget* window);
    // The main form lies under all our other windows: when the window manager brings it up
    // (its taskbar entry, window cycling), the others come up over it in their order.
    void RaiseAboveMainForm();
    // The desktop brought one of our windows back (from behind another program, or out of the
    // taskbar after all were minimised): every window of ours that is open comes back with it,
    // above other programs, in its order.
    void ComeBackWhole(bool unminimise);
    // One of our windows was activated: when another program had the focus before, all of ours
    // come back with it.
    void Activated();
    // The program brought itself forward by showing a window: the stacking is its own.
    void Shown();
    void Remove(QWidget* window);
    void Uncover(QWidget* window, const QRegion& vacated);
    const std::vector<QWidget*>& Stack() const { return stack_; }

private:
    void Adopt(std::unique_ptr<TForm> form, std::function<void()> clearReference);

    struct OwnedForm
    {
        std::unique_ptr<TForm> form;
        std::function<void()> clearReference; // the global reference dies with its form
    };
    std::string title_;
    std::vector<OwnedForm> forms_;
    std::vector<QWidget*> stack_;
    TDesktopFit desktop_;
    bool terminated_ = false;
    bool running_ = false;
    bool comingBack_ = false;
    QMetaObject::Connection focusWatch_;
};

extern TApplication* Application;

// The interface's scale: 1 but on a screen too small for the design.
double InterfaceScale();
