#include "Application.h"

#include "Colors.h"
#include "Dialogs.h"
#include "Form.h"
#include "Rules.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QRegion>
#include <QTimer>
#include <algorithm>
#include <utility>

TApplication* Application = nullptr;

namespace {
// Time for a window manager to carry out what it does at once to several windows.
constexpr int kSettleMs = 300;
// And for one that is slow to it, on a loaded machine.
constexpr int kLateSettleMs = 1200;
} // namespace

double InterfaceScale()
{
    return Application != nullptr ? Application->Desktop().Scale : 1.0;
}

TApplication::TApplication(const std::string& exePath) : title_(ApplicationTitleFromPath(exePath))
{
    Application = this;
    // Only Close on the main form ends the program; hidden windows never do.
    QApplication::setQuitOnLastWindowClosed(false);
    QCoreApplication::setQuitLockEnabled(false);
}

TApplication::~TApplication()
{
    // Later forms first, so a form's resources go before those it may use.
    while (!forms_.empty()) {
        OwnedForm owned = std::move(forms_.back());
        forms_.pop_back();
        owned.form.reset();
        owned.clearReference();
    }
    if (Application == this) {
        Application = nullptr;
    }
    // The watches call back into this object, which the Qt application may outlive.
    QObject::disconnect(focusWatch_);
    OnShowDesktopEnded({});
}

void TApplication::Initialize()
{
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QFont::insertSubstitution("Garamond", "Liberation Serif");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    const QColor face = QApplication::palette().color(QPalette::Button);
    SetSystemColorValue(clBtnFace, RGBColor(face.red(), face.green(), face.blue()));
    // Back from another program (taskbar, window cycling), the window manager raises the one
    // window it was asked for; the others follow when it tells us which.
    focusWatch_ = QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp,
                                   [this](Qt::ApplicationState state) {
                                       if (state != Qt::ApplicationActive) {
                                           comingBack_ = true;
                                       }
                                   });
    // A window manager that ends "show desktop" by bringing back one window of ours minimises
    // the others (openbox): once it is done, they come back with it.
    OnShowDesktopEnded([this] {
        if (MainForm() == nullptr) {
            return;
        }
        QTimer::singleShot(kSettleMs, MainForm(), [this] {
            for (const QWidget* window : stack_) {
                if (window->isVisible() && !window->isMinimized()) {
                    ComeBackWhole(true);
                    return;
                }
            }
        });
    });
}

void TApplication::Adopt(std::unique_ptr<TForm> form, std::function<void()> clearReference)
{
    forms_.push_back({std::move(form), std::move(clearReference)});
}

void TApplication::Run()
{
    if (terminated_ || MainForm() == nullptr) {
        return;
    }
    Dispatch([this] { MainForm()->Show(); });
    running_ = true;
    QApplication::exec();
    running_ = false;
}

void TApplication::Terminate()
{
    terminated_ = true;
    if (!running_) {
        return; // Run sees the request and does not start the loop
    }
    // Queued, so the handler that asked runs to its end first; exit rather than quit, since
    // quit would first ask every window to close, and ours only hide.
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void TApplication::Dispatch(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(error.what());
    } catch (...) {
        ShowException("Unknown error");
    }
}

void TApplication::ShowException(const std::string& message)
{
    ShowErrorBox(WithFullStop(message));
}

QWidget* TApplication::ActiveWindow() const
{
    QWidget* active = QApplication::activeWindow();
    if (active != nullptr && std::find(stack_.begin(), stack_.end(), active) != stack_.end()) {
        return active;
    }
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        if ((*it)->isVisible()) {
            return *it;
        }
    }
    return nullptr;
}

void TApplication::Raise(QWidget* window)
{
    Remove(window);
    stack_.push_back(window);
}

void TApplication::RaiseAboveMainForm()
{
    TForm* main = MainForm();
    Remove(main);
    stack_.insert(stack_.begin(), main);
    for (QWidget* window : std::vector<QWidget*>(stack_)) {
        if (window != main && window->isVisible()) {
            window->raise();
            RaiseAsPager(*window);
        }
    }
}

void TApplication::Activated()
{
    if (!std::exchange(comingBack_, false) || MainForm() == nullptr) {
        return;
    }
    ComeBackWhole(false);
    // Again once the window manager is done raising the one it chose (mutter raises it after
    // telling us); the main form goes with its timers.
    for (const int after : {kSettleMs, kLateSettleMs}) {
        QTimer::singleShot(after, MainForm(), [this] { ComeBackWhole(false); });
    }
}

void TApplication::Shown()
{
    comingBack_ = false;
}

void TApplication::ComeBackWhole(bool unminimise)
{
    // The window the desktop brought back stays on top; the main form stays at the bottom.
    std::vector<QWidget*> order = stack_;
    QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active != MainForm() &&
        std::find(order.begin(), order.end(), active) != order.end()) {
        order.erase(std::remove(order.begin(), order.end(), active), order.end());
        order.push_back(active);
    }
    for (QWidget* window : order) {
        if (!window->isVisible()) {
            continue;
        }
        if (window->isMinimized()) {
            if (!unminimise) {
                continue; // minimised by itself: it stays so
            }
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        }
        window->raise();
        RaiseAsPager(*window);
    }
}

void TApplication::Remove(QWidget* window)
{
    stack_.erase(std::remove(stack_.begin(), stack_.end(), window), stack_.end());
}

void TApplication::Uncover(QWidget* window, const QRegion& vacated)
{
    const auto at = std::find(stack_.begin(), stack_.end(), window);
    // What still lies above a form hides it there, so only the rest needs painting again.
    QRegion stillCovered;
    for (auto it = at == stack_.end() ? at : std::next(at); it != stack_.end(); ++it) {
        if ((*it)->isVisible()) {
            stillCovered += (*it)->frameGeometry();
        }
    }
    for (auto it = std::make_reverse_iterator(at); it != stack_.rend(); ++it) {
        QWidget* below = *it;
        if (!below->isVisible()) {
            continue;
        }
        if (auto* form = dynamic_cast<TForm*>(below)) {
            form->InvalidateScreenRegion(vacated - stillCovered);
        }
        stillCovered += below->frameGeometry();
    }
}
