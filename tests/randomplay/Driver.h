/*
 * Holds what one run carries from event to event: the queue of planned events, the mouse buttons
 * held down, the last point and form, and the count of restarts. One generator, seeded from the
 * options, feeds the random helpers here and is also handed to the dialog answerer.
 */
#pragma once
// Starts the whole program, sends it seeded random events, answers its dialogs, checks the
// games after every event and restarts the program whenever it ends.

#include "DialogAnswerer.h"
#include "Event.h"
#include "Forms.h"
#include "Invariants.h"
#include "QtAccess.h"

#include <QEvent>
#include <QPointer>
#include <QRect>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

class TForm;

struct DriverOptions
{
    std::uint64_t seed = 0;
    long events = 10000;
    bool trace = false;
};

class Driver
{
public:
    Driver(const DriverOptions& options, std::vector<std::string> tunes)
        : options_(options), random_(options.seed), answerer_(random_, options.trace),
          checker_(std::move(tunes))
    {
    }

    int Run();

private:
    void Start();
    void Stop();
    TForm* TopForm() const;
    TForm* MouseWindow() const;
    TForm* FormAt(QPoint global) const;
    TForm* Receiver(const Event& event) const;
    TForm* AnyVisibleForm();

    Event Next();
    void PlanClick(TForm* form);
    void PlanBuild();
    void PlanNearlySolvedPuzzle();
    std::optional<TPoint> Deliver(Event& event);
    void SendMouse(TForm* form, QEvent::Type type, Qt::MouseButton button, QPoint at,
                   Qt::KeyboardModifiers modifiers);
    std::optional<QPoint> PiecePixel(int piece, const QRect& around);

    double Chance() { return std::uniform_real_distribution<double>(0, 1)(random_); }
    // Both ends can come up, and low must not be greater than high.
    int Between(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    // right() and bottom() are the last pixels inside a QRect, so x from 10 with width 5 gives 10
    // to 14. An empty area would break the rule of Between. The braces draw x before y, which
    // keeps a seed repeatable.
    QPoint PointIn(const QRect& area)
    {
        return {Between(area.left(), area.right()), Between(area.top(), area.bottom())};
    }
    Qt::MouseButton AnyButton(double left, double right);
    void Report(long events, double seconds) const;

    DriverOptions options_;
    // Must stay above answerer_: members are built in the order declared, and the constructor
    // passes this generator on.
    std::mt19937_64 random_;
    DialogAnswerer answerer_;
    InvariantChecker checker_;
    std::unique_ptr<TApplication> application_;
    std::deque<Event> plan_;
    Qt::MouseButtons held_;
    TFormGuard grab_;
    TFormGuard lastForm_;
    QPoint lastPoint_;
    int timestamp_ = 0;
    int restarts_ = 0;
    std::map<std::string, long> perWindow_;
};
