#pragma once
// One step of the child at the computer, as the driver plans and sends it.

#include "QtAccess.h"

#include <QPoint>
#include <QPointer>
#include <Qt>
#include <string>

class TForm;

struct Event
{
    enum Kind
    {
        Press,
        Release,
        Move,
        Key,
        CloseBox,
        Tick
    };
    Kind kind = Move;
    QPoint at;      // client pixels of `aim`
    TFormGuard aim; // where the child looked; the window under the point gets the event
    Qt::MouseButton button = Qt::NoButton;
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    int piece = 0; // a press on a tangram piece, found where it lies when the press is made
    bool whereTheMouseIs = false; // a release where the press before it was found
    int group = 0;                // the events that go with a press on this piece
    bool sent = false;
    TFormGuard receiver; // the window it went to, once sent
    std::string what;
};

Event Mouse(Event::Kind kind, TForm* aim, QPoint at, Qt::MouseButton button = Qt::NoButton,
            int piece = 0, std::string what = {});
Event Plain(Event::Kind kind);

// What the event was, for the trace and a failure.
std::string Describe(const Event& event);
