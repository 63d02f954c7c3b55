#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>

namespace qmv
{

// The one source of time for the client. Normally it reads the system clock.
// A test switches it to manual: time then stands still until the test calls
// advance(), which moves it forward and fires every timer that falls due, in
// the order they fall due.
class Clock
{
public:
    // Milliseconds since the epoch.
    static qint64 nowMs();
    static QDateTime now();

    static void setManual(bool manual);
    static bool isManual();
    // Manual mode only: moves time forward by ms and fires due timers; a
    // repeating timer fires once for each interval that passes.
    static void advance(qint64 ms);
};

// A timer that belongs to an owner and dies with it. In manual clock mode it
// fires only from Clock::advance, so tests never wait on real time.
class Timer : public QObject
{
    Q_OBJECT
public:
    explicit Timer(QObject* owner);
    ~Timer() override;

    // Starts (or restarts) with the interval in ms; a repeating timer with an
    // interval of 0 fires once for each turn of the event loop, or each
    // millisecond of a manual clock.
    void start(int intervalMs, bool repeats = true);
    void stop();
    bool isActive() const { return m_active; }
    int interval() const { return m_interval; }
    bool repeats() const { return m_repeats; }

    // Calls fn once after ms, unless owner has gone by then.
    static void singleShot(QObject* owner, int ms, std::function<void()> fn);

signals:
    void timeout();

private:
    friend class Clock;
    void fire();
    void arm();

    QTimer m_qtimer;
    int m_interval = 0;
    bool m_repeats = true;
    bool m_active = false;
    qint64 m_due = 0;    // manual mode: the clock reading at which it fires next
    quint64 m_order = 0; // manual mode: start order, breaks ties of m_due
};

} // namespace qmv
