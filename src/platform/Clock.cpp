#include "platform/Clock.h"

#include <algorithm>
#include <vector>

namespace qmv
{
namespace
{

struct ManualClock
{
    bool on = false;
    qint64 now = 0;
    quint64 nextOrder = 0;
    std::vector<Timer*> timers; // every active timer, in either mode
};

ManualClock& manual()
{
    // Never destroyed: timers owned by objects that outlive main (the static
    // connection managers) still leave the list as they go.
    static ManualClock* clock = new ManualClock;
    return *clock;
}

void forget(Timer* timer)
{
    auto& timers = manual().timers;
    timers.erase(std::remove(timers.begin(), timers.end(), timer), timers.end());
}

} // namespace

qint64 Clock::nowMs()
{
    return manual().on ? manual().now : QDateTime::currentMSecsSinceEpoch();
}

QDateTime Clock::now()
{
    return QDateTime::fromMSecsSinceEpoch(nowMs());
}

bool Clock::isManual()
{
    return manual().on;
}

void Clock::setManual(bool on)
{
    auto& clock = manual();
    if (clock.on == on)
        return;
    // Active timers keep running, moved over to the other kind of time.
    const std::vector<Timer*> running = clock.timers;
    clock.now = QDateTime::currentMSecsSinceEpoch();
    clock.on = on;
    for (auto* timer : running)
        timer->arm();
}

void Clock::advance(qint64 ms)
{
    auto& clock = manual();
    if (!clock.on || ms < 0)
        return;
    const qint64 target = clock.now + ms;
    for (;;)
    {
        Timer* next = nullptr;
        for (auto* timer : clock.timers)
        {
            if (!timer->m_active || timer->m_due > target)
                continue;
            if (!next || timer->m_due < next->m_due || (timer->m_due == next->m_due && timer->m_order < next->m_order))
                next = timer;
        }
        if (!next)
            break;
        clock.now = std::max(clock.now, next->m_due);
        next->fire();
    }
    clock.now = target;
}

Timer::Timer(QObject* owner)
    : QObject(owner)
{
    connect(&m_qtimer, &QTimer::timeout, this, &Timer::fire);
}

Timer::~Timer()
{
    forget(this);
}

void Timer::start(int intervalMs, bool repeats)
{
    m_interval = std::max(0, intervalMs);
    m_repeats = repeats;
    m_active = true;
    arm();
}

void Timer::arm()
{
    forget(this);
    m_qtimer.stop();
    if (!m_active)
        return;
    auto& clock = manual();
    clock.timers.push_back(this);
    if (clock.on)
    {
        m_due = clock.now + std::max(m_interval, m_repeats ? 1 : 0);
        m_order = clock.nextOrder++;
        return;
    }
    m_qtimer.setSingleShot(!m_repeats);
    m_qtimer.start(m_interval);
}

void Timer::stop()
{
    m_active = false;
    m_qtimer.stop();
    forget(this);
}

void Timer::fire()
{
    if (!m_active)
        return;
    if (!m_repeats)
        stop();
    else if (Clock::isManual())
    {
        m_due += std::max(m_interval, 1);
        m_order = manual().nextOrder++;
    }
    emit timeout();
}

void Timer::singleShot(QObject* owner, int ms, std::function<void()> fn)
{
    if (!owner)
        return;
    auto* timer = new Timer(owner);
    connect(timer, &Timer::timeout, timer,
            [timer, fn = std::move(fn)]
            {
                timer->deleteLater();
                if (fn)
                    fn();
            });
    timer->start(ms, false);
}

} // namespace qmv
