/*
 * Fills in events for the planner and words them for the trace and for failures. Mouse and Plain
 * start from the defaults of Event and set only what they are given, so modifiers, for one, are
 * left to the caller. Describe reads the same fields back, choosing by kind which of them matter.
 */
#include "Event.h"

#include "Forms.h"
#include "QtAccess.h"

#include <QKeySequence>

namespace {

const char* ButtonName(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return "left";
    case Qt::RightButton:
        return "right";
    // Every button but left and right ends up here, NoButton too.
    default:
        return "middle";
    }
}

// Names one modifier at most, Shift before Ctrl before Alt: Shift and Ctrl together read "Shift+".
std::string Held(Qt::KeyboardModifiers modifiers)
{
    return modifiers.testFlag(Qt::ShiftModifier)     ? "Shift+"
           : modifiers.testFlag(Qt::ControlModifier) ? "Ctrl+"
           : modifiers.testFlag(Qt::AltModifier)     ? "Alt+"
                                                     : "";
}

} // namespace

Event Mouse(Event::Kind kind, TForm* aim, QPoint at, Qt::MouseButton button, int piece,
            std::string what)
{
    Event event;
    event.kind = kind;
    event.aim = aim;
    event.at = at;
    event.button = button;
    event.piece = piece;
    // An event without a piece gets group 0, the same as the default.
    event.group = piece;
    event.what = std::move(what);
    return event;
}

Event Plain(Event::Kind kind)
{
    Event event;
    event.kind = kind;
    return event;
}

std::string Describe(const Event& event)
{
    const std::string at =
        " at (" + std::to_string(event.at.x()) + ", " + std::to_string(event.at.y()) + ")";
    switch (event.kind) {
    case Event::Press:
        return Held(event.modifiers) + ButtonName(event.button) + " press" + at + " in " +
               event.what;
    case Event::Release:
        return Held(event.modifiers) + ButtonName(event.button) + " release" + at + " in " +
               event.what;
    case Event::Move:
        return Held(event.modifiers) + "move" + at + " in " + event.what;
    case Event::Key:
        // Ctrl with the A key reads "key Ctrl+A to " and then the text in what.
        return "key " + Held(event.modifiers) + QKeySequence(event.key).toString().toStdString() +
               " to " + event.what;
    case Event::CloseBox:
        return "close box of " + event.what;
    case Event::Tick:
        return "catch-me timer tick";
    }
    // Reached only by a value outside the enum, since each kind returns above.
    return event.what;
}
