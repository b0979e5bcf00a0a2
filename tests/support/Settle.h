#pragma once
// Lets the event loop deliver what is pending: posted events, then repaints, a few rounds, so
// that a repaint a handler asked for has run.

#include <QCoreApplication>

inline void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}
