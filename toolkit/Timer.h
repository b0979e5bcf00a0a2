#pragma once
// A periodic tick on the user-interface thread, enabled from its creation.

#include <QObject>
#include <QTimer>
#include <functional>

class TTimer : public QObject
{
public:
    explicit TTimer(QObject* owner);

    bool Enabled() const { return enabled_; }
    // Switching it on starts a full interval; setting the same value changes nothing.
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);

    std::function<void()> OnTimer;

private:
    void Restart();
    QTimer timer_;
    bool enabled_ = true;
    int interval_ = 1000;
};
