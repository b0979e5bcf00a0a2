#pragma once
// The application object and the forms.
//
// The application starts the windowing system, creates the forms once, runs the event loop,
// and is the one dispatch point through which every handler runs, so an escaping error becomes
// an error box.
//
// A form is a top-level window with a fixed client size and a surface: the picture of its
// client area. The canvas draws into the surface and shows the change at once; a repaint
// (invalidated areas, painted when the event queue is idle) fills with the form colour, runs
// FormPaint and draws the visible graphic controls. The surface is made when the canvas is
// first used; until then a repaint goes straight into the window.

#include "Colors.h"
#include "Controls.h"
#include "DesktopModel.h"
#include "Graphics.h"
#include "Layout.h"
#include "Types.h"
#include "UITypes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TForm;
class TImage;
class TLabel;
class TTextLayers;
class TWindowStack;
struct TTextLayer;

// How the design stands on the desktop: the scale of the whole interface and where the
// screen's corner of the designed places lies.
using TDesktopFit = desktop::TFit;

class TApplication
{
public:
    // exePath is how the process was started (argv[0]); it gives the title.
    explicit TApplication(const std::string& exePath);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Before Initialize: the program's icon, one stored picture per size; and the right and
    // bottom edges of all the windows' client areas at their designed places, from which the fit
    // to the desktop is chosen.
    void SetIcon(std::vector<std::string> pictures);
    void SetDesignExtent(desktop::TExtent extent);

    // Starts the windowing system when none runs yet (on the preferred platform, given only the
    // program's name), then fonts, system colours and the fit to the desktop; call once before
    // the first form is created.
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
    // The window that every window's music picture opens, made known at start-up.
    void SetMusicForm(TForm* form) { musicForm_ = form; }
    TForm* MusicForm() const { return musicForm_; }

    // Chosen before the first form, which takes it at its construction; Initialize chooses it
    // from the design extent when one is given.
    void SetDesktop(const TDesktopFit& fit);
    const TDesktopFit& Desktop() const { return desktop_; }
    const std::string& Title() const { return title_; }

    // Our own top-level windows in their stacking order.
    TWindowStack& Windows() { return *windows_; }

private:
    friend class TForm;
    friend class TFormWindow;
    friend struct TQt;
    struct TPlatform;
    // After the main form's first paint: the hidden forms' widgets and fonts, all in one turn
    // of the event loop (a few milliseconds), so that each window opens as fast as a plain one.
    void PrepareForms();
    // The main form's labels' pixels remembered from the last run, until the fonts are checked
    // against them (and the pixels remembered anew) after its first paint.
    std::shared_ptr<const TTextLayer> RememberedText(const std::string& key) const;
    void CheckRememberedTexts();
    void Adopt(std::unique_ptr<TForm> form, std::function<void()> clearReference);

    struct OwnedForm
    {
        std::unique_ptr<TForm> form;
        std::function<void()> clearReference; // the global reference dies with its form
    };
    std::string exePath_;
    std::string title_;
    std::vector<std::string> icon_;
    std::optional<desktop::TExtent> designExtent_;
    std::unique_ptr<TPlatform> platform_;
    std::vector<OwnedForm> forms_;
    std::unique_ptr<TWindowStack> windows_;
    std::unique_ptr<TTextLayers> texts_; // none once checked
    TDesktopFit desktop_;
    TForm* musicForm_ = nullptr;
    int formsAlive_ = 0;
    bool terminated_ = false;
    bool running_ = false;
};

// The one application object; a form requires it.
extern TApplication* Application;

class TForm : public TWinControl
{
public:
    // The form takes the application's desktop fit; it fails without an application.
    TForm(int clientWidth, int clientHeight);
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    // Handlers the windows of the program give themselves; all run through the dispatch point.
    virtual void FormCreate() {}
    virtual void FormPaint() {}
    virtual void FormMouseDown(TMouseButton, TShiftState, int, int) {}
    virtual void FormMouseMove(TShiftState, int, int) {}
    virtual void FormMouseUp(TMouseButton, TShiftState, int, int) {}
    // Runs whenever the form's window is hidden, by Close or by the desktop.
    std::function<void()> OnHide;

    // Visible, to the front and active, back from the taskbar when minimised; placed first at
    // the first showing.
    void Show();
    // Hides the form, or ends the program when it is the main form.
    void Close();
    bool Visible() const;

    // The caption as given; the desktop's title bars and taskbars are given it without the
    // blanks around it, which would centre it in one and leave only "..." in the other.
    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return caption_; }
    void SetColor(TColor color);
    TColor Color() const { return color_; }
    void SetCursor(TCursor cursor);
    void SetPosition(TPosition position, int left = 0, int top = 0);

    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }

    TCanvas* const Canvas;

    // Asks for a repaint of all the client area, later (InvalidateRect for a part).
    void Invalidate();
    // Runs the pending repaint now; the event loop does this when it is idle. A form with no
    // surface yet paints when its window is next painted.
    void Update();
    // During FormPaint: whether this repaint covers the whole client area (not only a part).
    bool PaintCoversClient() const;

    // Whether the picture of the client area was made: a form that never draws on its canvas
    // has none and paints straight into its window.
    bool HasSurface() const;
    // Set by a form whose paint handler draws on its canvas: its picture is made while the
    // program is idle before the form is first shown, not by the first showing's paint.
    bool DoubleBuffered = false;

protected:
    // A component owned by the form, made with the form as its parent and the given arguments;
    // graphic controls are drawn in the order they were added.
    template <class Component, class... Args> Component* Add(Args&&... args)
    {
        auto component = std::make_unique<Component>(*this, std::forward<Args>(args)...);
        Component* added = component.get();
        Own(std::move(component));
        return added;
    }
    TImage* AddImage(int left, int top, int width, int height, const std::string& picture,
                     bool transparent);
    TImage* AddImage(const TImageLayout& image);
    // A transparent label: its letters only, over whatever lies beneath.
    TLabel* AddLabel(int left, int top, const TFont& font, const std::string& caption);

private:
    friend class TFormWindow;
    friend struct TQt;
    void Own(std::unique_ptr<TComponent> component);

    TApplication& application_;
    const TDesktopFit fit_;
    int clientWidth_;
    int clientHeight_;
    TColor color_ = clBtnFace;
    std::vector<TControl*> controls_; // the graphic controls, in their painting order
    std::unique_ptr<TFormWindow> window_;
    std::string caption_;
    TCanvas canvas_;
    // After the window: the components go first, their widgets with them.
    std::vector<std::unique_ptr<TComponent>> components_;
};
