#include "Driver.h"

#include "Buttons.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Karunia.h"
#include "MMSystem.h"
#include "Places.h"
#include "ProgramState.h"
#include "QtAccess.h"
#include "Rtl.h"
#include "Settle.h"
#include "Unit1.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <iostream>

namespace {

const int kKeys[] = {Qt::Key_Tab,    Qt::Key_Backtab,  Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter,
                     Qt::Key_Escape, Qt::Key_Up,       Qt::Key_Down,  Qt::Key_Left,   Qt::Key_Right,
                     Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End,    Qt::Key_0,
                     Qt::Key_5,      Qt::Key_9,        Qt::Key_A,     Qt::Key_Y,      Qt::Key_N};

// The program's clock during a run: it moves with the events, so a replay of a seed deals the
// same boards and layouts.
std::int64_t replayNanoseconds = 0;

std::int64_t ReplayClock()
{
    return replayNanoseconds += 1'000'003; // two reseeds in a row still differ
}

} // namespace

void Driver::Start()
{
    // A restart in this process must not inherit any game state; the replay clock stays.
    const auto clock = ClockNanoseconds;
    ResetProgramState();
    ClockNanoseconds = clock;
    application_ = std::make_unique<TApplication>("karunia");
    application_->Initialize();
    CreateForms();
    // The ticks come from the driver; a tick by the wall clock would make a replay differ.
    Form3->Timer1->SetInterval(24 * 3600 * 1000);
    Form1->Show();
    Settle();
    checker_.Restart();
}

void Driver::Stop()
{
    application_.reset();
    Settle();
    plan_.clear();
    held_ = Qt::NoButton;
    grab_ = nullptr;
}

TForm* Driver::TopForm() const
{
    const auto& stack = Stack(*application_);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (auto* form = FormOf(*it); form != nullptr && Widget(form)->isVisible()) {
            return form;
        }
    }
    return Form1;
}

// Held buttons keep the mouse with the window they were pressed on, as the window system does.
TForm* Driver::MouseWindow() const
{
    if (held_ != Qt::NoButton && !grab_.Gone() && grab_->Visible()) {
        return grab_;
    }
    return TopForm();
}

// The uppermost of our windows under a screen point, as the window system finds it.
TForm* Driver::FormAt(QPoint global) const
{
    const auto& stack = Stack(*application_);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        auto* form = FormOf(*it);
        if (form != nullptr && Widget(form)->isVisible() &&
            Widget(form)->geometry().contains(global)) {
            return form;
        }
    }
    return nullptr;
}

// Mostly the window on top; sometimes one below, which gets the press where nothing covers it.
TForm* Driver::AnyVisibleForm()
{
    std::vector<TForm*> visible;
    for (QWidget* window : Stack(*application_)) {
        if (auto* form = FormOf(window); form != nullptr && Widget(form)->isVisible()) {
            visible.push_back(form);
        }
    }
    if (visible.empty() || Chance() < 0.6) {
        return TopForm();
    }
    return visible[std::uniform_int_distribution<std::size_t>(0, visible.size() - 1)(random_)];
}

Qt::MouseButton Driver::AnyButton(double left, double right)
{
    const double r = Chance();
    return r < left ? Qt::LeftButton : r < left + right ? Qt::RightButton : Qt::MiddleButton;
}

// A press on one of the places that matter, then its release there or at the end of a drag.
void Driver::PlanClick(TForm* form)
{
    const std::vector<Place> places = PlacesOf(form);
    double total = 0;
    for (const Place& place : places) {
        total += place.weight;
    }
    double pick = Chance() * total;
    const Place* chosen = nullptr;
    for (const Place& place : places) {
        chosen = &place;
        pick -= place.weight;
        if (pick < 0) {
            break;
        }
    }
    Event press = Plain(Event::Press);
    press.aim = form;
    if (chosen == nullptr || Chance() < 0.1) {
        press.at = PointIn(QRect(0, 0, form->ClientWidth(), form->ClientHeight()));
        press.what = "anywhere";
    } else {
        press.at = PointIn(chosen->area);
        press.piece = chosen->piece;
        press.what = chosen->name;
    }
    press.button =
        chosen != nullptr && chosen->piece != 0 ? AnyButton(0.5, 0.45) : AnyButton(0.8, 0.12);
    plan_.push_back(press);
    const double r = Chance();
    if (r < 0.1) {
        return; // held, for later events to move and let go
    }
    Event release = Plain(Event::Release);
    release.aim = form;
    release.button = press.button;
    release.at = press.at;
    if (r < 0.35) {
        QPoint at = press.at;
        for (int steps = Between(1, 6); steps > 0; --steps) {
            at += QPoint(Between(-90, 90), Between(-90, 90));
            plan_.push_back(Mouse(Event::Move, form, at));
        }
        release.at = at;
    }
    plan_.push_back(release);
}

// Builds the chosen figure: each piece turned to its angle and dragged to its height, then
// the check; random presses alone would hardly ever build one. Pieces turned past their angle
// are dealt anew first.
void Driver::PlanBuild()
{
    const TFigureRow& row = Figure(Tangram.SelectedFigure);
    bool deal = false;
    for (int n = 1; n <= PieceCount; ++n) {
        deal = deal || Tangram.PieceAngle[n] > TargetAngle(row, n);
    }
    if (deal) {
        const QRect newGame = ToQRect(Form5->Image5->BoundsRect());
        plan_.push_back(
            Mouse(Event::Press, Form5, newGame.center(), Qt::LeftButton, 0, "new-game picture"));
        plan_.push_back(Mouse(Event::Release, Form5, newGame.center(), Qt::LeftButton));
    }
    for (int n = 1; n <= PieceCount; ++n) {
        const int angle = deal ? PieceTable[n].StartAngle : Tangram.PieceAngle[n];
        const int turns = std::clamp((TargetAngle(row, n) - angle) / 45, 0, 8);
        for (int i = 0; i < turns; ++i) {
            plan_.push_back(Mouse(Event::Press, Form5, {}, Qt::RightButton, n, "piece to turn"));
            Event release = Mouse(Event::Release, Form5, {}, Qt::RightButton);
            release.whereTheMouseIs = true;
            release.group = n;
            plan_.push_back(release);
        }
        plan_.push_back(Mouse(Event::Press, Form5, {}, Qt::LeftButton, n, "piece to place"));
        const QPoint target(70 + 65 * (n - 1), TargetY(row, n));
        for (const QPoint at : {target + QPoint(20, -30), target}) {
            plan_.push_back(Mouse(Event::Move, Form5, at));
            plan_.back().group = n;
        }
        plan_.push_back(Mouse(Event::Release, Form5, target, Qt::LeftButton));
        plan_.back().group = n;
    }
    const QRect check = Widget(Form5->BitBtn1)->geometry();
    plan_.push_back(Mouse(Event::Press, Form5, PointIn(check), Qt::LeftButton, 0, "check button"));
    plan_.push_back(Mouse(Event::Release, Form5, check.center(), Qt::LeftButton));
}

// A board a few slides from solved, so that random presses can finish the picture and reach
// the end-of-game question. Any such board is one the game can reach by play.
void Driver::PlanNearlySolvedPuzzle()
{
    TBoard board;
    ResetBoard(board);
    board.EmptyRow = 4;
    board.EmptyCol = 4;
    for (int slides = Between(1, 3); slides > 0; --slides) {
        const int row = board.EmptyRow + Between(-1, 1);
        const int col = board.EmptyCol + Between(-1, 1);
        SlideTile(board, col, row);
    }
    if (!IsSolved(board)) {
        Board = board;
        Form4->Invalidate();
    }
}

Event Driver::Next()
{
    if (!plan_.empty()) {
        Event event = plan_.front();
        plan_.pop_front();
        return event;
    }
    TForm* top = TopForm();
    TForm* mouse = MouseWindow();
    const QRect client(0, 0, mouse->ClientWidth(), mouse->ClientHeight());
    const double r = Chance();
    if (held_ != Qt::NoButton) {
        const QPoint here = lastForm_ == mouse ? lastPoint_ : client.center();
        if (r < 0.45) {
            // Now and then the mouse leaves the window while it is held.
            const QRect reach = Chance() < 0.1 ? client.adjusted(-60, -60, 60, 60) : client;
            QPoint at = here + QPoint(Between(-80, 80), Between(-80, 80));
            at.setX(std::clamp(at.x(), reach.left(), reach.right()));
            at.setY(std::clamp(at.y(), reach.top(), reach.bottom()));
            return Mouse(Event::Move, mouse, at);
        }
        if (r < 0.9) {
            for (const Qt::MouseButton button :
                 {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
                if (held_.testFlag(button)) {
                    return Mouse(Event::Release, mouse, here, button);
                }
            }
        }
        if (r < 0.95) {
            const Qt::MouseButton button = AnyButton(0.4, 0.4);
            if (!held_.testFlag(button)) {
                return Mouse(Event::Press, mouse, PointIn(client), button, 0, "anywhere");
            }
        }
    } else if (r < 0.55) {
        PlanClick(AnyVisibleForm());
        return Next();
    } else if (r < 0.65) {
        TForm* form = AnyVisibleForm();
        return Mouse(Event::Move, form,
                     PointIn(QRect(0, 0, form->ClientWidth(), form->ClientHeight())));
    } else if (r < 0.67) {
        // The title's close box ends the program: rarer than the others.
        if (top != Form1 || Chance() < 0.05) {
            Event close = Plain(Event::CloseBox);
            close.aim = top;
            return close;
        }
    } else if (r < 0.73) {
        if (Form3->Timer1->Enabled()) {
            return Plain(Event::Tick);
        }
    } else if (r < 0.78) {
        if (top == Form5 && Tangram.SelectedFigure != 0 && Tangram.MovesEnabled) {
            PlanBuild();
            return Next();
        }
    } else if (r < 0.79) {
        if (top == Form4 && TileWidth > 0) {
            PlanNearlySolvedPuzzle();
        }
    }
    Event key = Plain(Event::Key);
    key.aim = top;
    key.key = kKeys[std::uniform_int_distribution<std::size_t>(0, std::size(kKeys) - 1)(random_)];
    return key;
}

std::optional<QPoint> Driver::PiecePixel(int piece, const QRect& around)
{
    const QRect client(0, 0, Form5->ClientWidth(), Form5->ClientHeight());
    const QRect area = around.intersected(client);
    if (area.isEmpty()) {
        return std::nullopt;
    }
    for (int tries = 0; tries < 40; ++tries) {
        const QPoint at = PointIn(area);
        if (Form5->Canvas->Pixels(at.x(), at.y()) == PieceColor(piece)) {
            return at;
        }
    }
    return std::nullopt;
}

void Driver::SendMouse(TForm* form, QEvent::Type type, Qt::MouseButton button, QPoint at,
                       Qt::KeyboardModifiers modifiers)
{
    QWindow* window = Widget(form)->windowHandle();
    // Quick enough now and then for a second press to make a double click.
    const int step = Between(40, 400);
    timestamp_ += step;
    replayNanoseconds += std::int64_t{step} * 1'000'000;
    qt_handleMouseEvent(window, at, window->mapToGlobal(at), held_, button, type, modifiers,
                        timestamp_);
    lastForm_ = form;
    lastPoint_ = at;
}

// The window that gets a mouse event: the one holding the mouse while a button is down, else
// the uppermost under the point. Null over the bare screen.
TForm* Driver::Receiver(const Event& event) const
{
    if (held_ != Qt::NoButton && !grab_.Gone() && grab_->Visible()) {
        return grab_;
    }
    return FormAt(Widget(event.aim)->mapToGlobal(event.at));
}

// Sends the event; where it reached the tangram window with the mouse, the point there.
std::optional<TPoint> Driver::Deliver(Event& event)
{
    if (event.kind != Event::Tick && (event.aim.Gone() || !event.aim->Visible())) {
        plan_.clear();
        event.what += " (its window is gone: nothing sent)";
        return std::nullopt;
    }
    if (event.kind == Event::Press && event.piece != 0) {
        const std::optional<QPoint> pixel =
            PiecePixel(event.piece, QRect(Tangram.PieceX[event.piece] - 40,
                                          Tangram.PieceY[event.piece] - 40, 80, 80));
        if (!pixel) {
            // The rest of what was meant for this piece goes too.
            while (!plan_.empty() && plan_.front().group == event.piece) {
                plan_.pop_front();
            }
            event.what += " (not found: nothing pressed)";
            return std::nullopt;
        }
        event.at = *pixel;
    }
    TForm* form = event.kind == Event::Tick ? Form3 : event.aim.Form();
    QPoint at = event.at;
    const bool isMouse =
        event.kind == Event::Press || event.kind == Event::Release || event.kind == Event::Move;
    if (isMouse) {
        form = Receiver(event);
        if (form == nullptr) {
            event.what += " (over no window)";
            return std::nullopt;
        }
        at = Widget(form)->mapFromGlobal(Widget(event.aim)->mapToGlobal(event.at));
    }
    // A button goes down only when up, and up only when down.
    if ((event.kind == Event::Press && held_.testFlag(event.button)) ||
        (event.kind == Event::Release && !held_.testFlag(event.button))) {
        return std::nullopt;
    }
    // Now and then a hand rests on Shift, Ctrl or Alt.
    if (const double r = Chance(); r < 0.08) {
        event.modifiers = r < 0.03   ? Qt::ShiftModifier
                          : r < 0.06 ? Qt::ControlModifier
                                     : Qt::AltModifier;
    }
    ++perWindow_[event.kind == Event::Tick ? "timer" : FormName(form)];
    const std::string aimed = event.what.empty() ? std::string() : " " + event.what;
    event.what = FormName(form) + (event.aim != form && !event.aim.Gone()
                                       ? ", aimed at " + FormName(event.aim) + aimed
                                       : aimed);
    switch (event.kind) {
    case Event::Press:
        if (held_ == Qt::NoButton) {
            if (form != TopForm()) {
                // A press on a window below brings it to the front first.
                Widget(form)->activateWindow();
                Settle();
            }
            grab_ = form;
        }
        held_ |= event.button;
        SendMouse(form, QEvent::MouseButtonPress, event.button, at, event.modifiers);
        break;
    case Event::Release:
        if (event.whereTheMouseIs && lastForm_ == form) {
            at = lastPoint_;
        }
        held_ &= ~Qt::MouseButtons(event.button);
        SendMouse(form, QEvent::MouseButtonRelease, event.button, at, event.modifiers);
        break;
    case Event::Move:
        SendMouse(form, QEvent::MouseMove, Qt::NoButton, at, event.modifiers);
        break;
    case Event::Key:
        QTest::keyClick(Widget(form)->windowHandle(), static_cast<Qt::Key>(event.key),
                        event.modifiers);
        break;
    case Event::CloseBox:
        Widget(form)->close();
        break;
    case Event::Tick:
        Application->Dispatch(Form3->Timer1->OnTimer);
        break;
    }
    event.at = at;
    event.sent = true;
    event.receiver = form;
    Settle();
    if (isMouse && form == Form5) {
        return TPoint{at.x(), at.y()};
    }
    return std::nullopt;
}

int Driver::Run()
{
    std::cout << "random_play: seed " << options_.seed << ", " << options_.events
              << " events (replay with --seed " << options_.seed << ")" << std::endl;
    // A time of day of the seed's own, the same at every replay.
    replayNanoseconds =
        (std::int64_t{1'780'000'000} + static_cast<std::int64_t>(options_.seed % 86'400)) *
        1'000'000'000;
    ClockNanoseconds = ReplayClock;
    QElapsedTimer clock;
    clock.start();
    Start();
    for (long number = 1; number <= options_.events;) {
        if (QApplication::activeModalWidget() != nullptr) {
            std::cout << "FAILED: seed " << options_.seed << ", event " << number
                      << ": a dialog is still open" << std::endl;
            return 1;
        }
        Event event = Next();
        const std::optional<TPoint> tangramPoint = Deliver(event);
        if (!event.sent) {
            continue; // planned, but there was nothing to send it to
        }
        if (options_.trace) {
            std::cout << number << ": " << Describe(event) << std::endl;
        }
        std::string failure = answerer_.Failure();
        if (failure.empty() && !application_->Terminated()) {
            failure = checker_.Check(tangramPoint, event.kind == Event::Tick);
        }
        if (!failure.empty()) {
            std::cout << "FAILED: seed " << options_.seed << ", event " << number << " ("
                      << Describe(event) << "): " << failure << std::endl;
            Stop();
            return 1;
        }
        if (application_->Terminated()) {
            // Only the title's end picture (a release on it) and its close box end the program.
            const bool title = event.receiver == Form1;
            if (!title || (event.kind != Event::Release && event.kind != Event::CloseBox)) {
                std::cout << "FAILED: seed " << options_.seed << ", event " << number << " ("
                          << Describe(event) << "): the program ended" << std::endl;
                Stop();
                return 1;
            }
            ++restarts_;
            Stop();
            Start();
        }
        ++number;
    }
    Stop();
    Report(options_.events, static_cast<double>(clock.elapsed()) / 1000);
    return 0;
}

void Driver::Report(long events, double seconds) const
{
    std::printf("random_play: %ld events in %.1f s, %.0f events per second\n", events, seconds,
                seconds > 0 ? static_cast<double>(events) / seconds : 0.0);
    std::printf("restarts: %d\ndialogs answered: %d\n", restarts_, answerer_.Answered());
    for (const auto& [text, count] : answerer_.Seen()) {
        std::printf("  %5d x %s\n", count, text.c_str());
    }
    std::printf("events per window:");
    for (const auto& [window, count] : perWindow_) {
        std::printf(" %s %ld,", window.c_str(), count);
    }
    std::printf("\n");
    std::fflush(stdout);
}
