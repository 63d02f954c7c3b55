// A seeded random walk over the running client: clicks, double clicks, drags,
// wheel turns and keys at random points of the real window, while the
// simulator delays, splits, drops, truncates and stalls replies and cuts links
// at random. After every step the walk checks that the event loop still
// answers, that no busy overlay outlives the request time-out and that no
// modal box keeps eating every input. Time runs on the manual clock, moved on a little at each step,
// so that time-outs fall due in a walk of seconds.
//
// QMV_WALK_SEED and QMV_WALK_STEPS choose the walk (docs/soundness.md); a
// failure, a sanitiser report or a hang prints the seed, the step and the last
// steps taken, so that the walk can be run again to the same point.
#include "TradeJourney.h"
#include "platform/BusyOverlay.h"
#include "platform/Clock.h"
#include "platform/Popover.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <random>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace
{

// A busy overlay may stay up for the 55-second request time-out and the
// alert's own moment; anything beyond this (manual clock) is stuck.
constexpr qint64 kStuckBusyMs = 70000;
// A modal box left this many steps is tried with Escape, Return and each of
// its buttons; one that outlives them all eats every input for good.
constexpr int kModalPatience = 250;
// Real time one step may take before the walk counts the client as hung.
constexpr int kHangSeconds = 120;
constexpr std::size_t kTrail = 100;

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback)
{
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// What the walk has done, for the report of a failure: the seed, the step
// and the last steps, kept where a sanitiser's death callback can print them.
struct Trail
{
    std::uint64_t seed = 0;
    std::atomic<long> step{0};
    std::mutex lock;
    std::deque<std::string> last;

    void Note(std::string what)
    {
        const std::lock_guard guard(lock);
        last.push_back(std::to_string(step.load()) + ": " + std::move(what));
        if (last.size() > kTrail)
            last.pop_front();
    }
    std::string Text()
    {
        const std::lock_guard guard(lock);
        std::string text = "walk seed " + std::to_string(seed) + ", step " + std::to_string(step.load()) +
                           " (replay: QMV_WALK_SEED=" + std::to_string(seed) +
                           " QMV_WALK_STEPS=" + std::to_string(step.load() + 1) + ")\nlast steps:\n";
        for (const std::string& line : last)
            text += "  " + line + "\n";
        return text;
    }
};

Trail g_trail;

void PrintTrail()
{
    const std::string text = g_trail.Text();
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
}

// Aborts with the trail when a step does not come back within the limit.
class Watchdog
{
public:
    Watchdog()
        : m_thread([this] { Watch(); })
    {
    }
    ~Watchdog()
    {
        {
            const std::lock_guard guard(m_lock);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    void Beat() { m_beat = Now(); }

private:
    static long Now()
    {
        using namespace std::chrono;
        return long(duration_cast<seconds>(steady_clock::now().time_since_epoch()).count());
    }
    void Watch()
    {
        std::unique_lock guard(m_lock);
        while (!m_wake.wait_for(guard, std::chrono::seconds(1), [this] { return m_done; }))
            if (Now() - m_beat > kHangSeconds)
            {
                std::fprintf(stderr, "the client did not answer for %d seconds: hung\n", kHangSeconds);
                PrintTrail();
                std::abort();
            }
    }

    std::atomic<long> m_beat{Now()};
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_thread;
};

constexpr std::array kKeys = {
    Qt::Key_Return,    Qt::Key_Enter,  Qt::Key_Escape,   Qt::Key_Up,     Qt::Key_Down,  Qt::Key_Left,
    Qt::Key_Right,     Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,   Qt::Key_End,   Qt::Key_Tab,
    Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Space,    Qt::Key_Period, Qt::Key_Minus, Qt::Key_F5,
};
// Trading actions whose next reply the simulator may drop.
constexpr std::array kTradeActions = {"110", "111", "112", "401", "402", "403", "404", "405", "406",
                                      "407", "408", "409", "410", "411", "46",  "100", "101", "41011"};

} // namespace

class RandomWalk : public TradeJourney
{
protected:
    void TearDown() override
    {
        qmv::Clock::setManual(false);
        TradeJourney::TearDown();
    }

    // Walks the steps from the seed; false (with the trail printed) at the
    // first fault found.
    bool Walk(std::uint64_t seed, long steps)
    {
        g_trail.seed = seed;
        m_random.seed(seed);
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(PrintTrail);
#endif
        std::fprintf(stderr, "walk seed %llu, %ld steps\n", static_cast<unsigned long long>(seed), steps);
        qmv::Clock::setManual(true);
        Watchdog watchdog;
        for (long step = 0; step < steps; ++step)
        {
            g_trail.step = step;
            Step();
            watchdog.Beat();
            if (const std::string fault = FirstFault(); !fault.empty())
            {
                ADD_FAILURE() << fault << "\n" << g_trail.Text();
                return false;
            }
        }
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(nullptr);
#endif
        return true;
    }

private:
    int Pick(int below)
    {
        return std::uniform_int_distribution<int>(0, below - 1)(m_random);
    }
    bool Chance(int percent)
    {
        return Pick(100) < percent;
    }
    QWidget* Canvas()
    {
        return window().canvas();
    }

    // A point of the canvas: half the time anywhere, half the time on a
    // visible button, field or control, where users mostly press.
    QPoint Point()
    {
        if (Chance(50))
        {
            QList<QWidget*> targets;
            for (QWidget* widget : window().findChildren<QWidget*>())
                if (widget->isVisible() && widget->focusPolicy() != Qt::NoFocus && widget->width() > 0 &&
                    widget->height() > 0)
                    targets << widget;
            if (!targets.isEmpty())
            {
                QWidget* widget = targets[Pick(int(targets.size()))];
                const QPoint at(Pick(std::max(1, widget->width())), Pick(std::max(1, widget->height())));
                const QPoint point = widget->mapTo(&window(), at);
                if (window().rect().contains(point))
                    return point;
            }
        }
        return {Pick(qmv::Window::kWidth), Pick(qmv::Window::kHeight)};
    }
    // The widget a press at the point reaches (the busy overlay lies over the
    // whole window, the other overlays over the canvas), and the point in it.
    std::pair<QWidget*, QPoint> Under(QPoint point)
    {
        QWidget* target = window().childAt(point);
        if (!target)
            target = &window();
        return {target, target->mapFrom(&window(), point)};
    }
    // Who raised the request overlay, its count of further starts, and the
    // screen in front.
    static std::string BusyText()
    {
        std::string text;
        if (g_pNewProgress)
        {
            auto* owner = dynamic_cast<QObject*>(g_pNewProgress->m_pDelegate_());
            text = std::string("raised by ") + (owner ? owner->metaObject()->className() : "nobody") + ", " +
                   std::to_string(g_pNewProgress->m_nCount) + " more starts";
        }
        if (g_pCurrentShowVC)
            text += std::string(", in front ") + g_pCurrentShowVC->metaObject()->className();
        return text;
    }
    // The busy overlay on show, or null.
    qmv::BusyOverlay* BusyShown()
    {
        for (auto* overlay : window().findChildren<qmv::BusyOverlay*>())
            if (overlay->isVisible() && !overlay->isClosing())
                return overlay;
        return nullptr;
    }
    bool Busy()
    {
        return BusyShown() != nullptr;
    }
    QWidget* KeyTarget()
    {
        QWidget* focus = QApplication::focusWidget();
        return focus && focus->window() == &window() ? focus : Canvas();
    }
    static std::string Describe(QPoint p)
    {
        return std::to_string(p.x()) + "," + std::to_string(p.y());
    }
    // The widget's class, and that of the nearest ancestor of the client's own.
    static std::string Named(const QWidget* widget)
    {
        std::string name = widget->metaObject()->className();
        for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
            if (std::string_view(up->metaObject()->className()).starts_with("QMV"))
                return name + " in " + up->metaObject()->className();
        return name;
    }
    // An overlay with what it holds: an alert's message, a popover's content.
    static std::string Shown(qmv::Overlay* overlay)
    {
        std::string text = Named(overlay);
        if (auto* alert = qobject_cast<qmv::Alert*>(overlay))
            text += " \"" + alert->message().toStdString() + "\"";
        else if (auto* popover = qobject_cast<qmv::Popover*>(overlay); popover && popover->content())
        {
            text += " of " + Named(popover->content());
            for (const QWidget* inside : popover->content()->findChildren<QWidget*>())
                if (std::string_view(inside->metaObject()->className()).starts_with("QMV"))
                    return text + " holding " + inside->metaObject()->className();
        }
        else if (auto* sheet = qobject_cast<qmv::FormSheet*>(overlay); sheet && sheet->content())
            text += " of " + Named(sheet->content());
        return text;
    }

    void Step()
    {
        const int kind = Pick(100);
        if (kind >= 88 && kind < 93)
            Inject(Chance(50) ? sim::Link::Trade : sim::Link::Quote);
        // A customer waits for the busy overlay to go (a tap would put it
        // away, and hide whether it ever goes by itself).
        else if (kind < 88 && !Busy())
            Act(kind);
        // The rest of the steps let time pass.
        settle();
        qmv::Clock::advance(20 + Pick(480));
        settle();
    }
    // One input of the kind, 0 to 87.
    void Act(int kind)
    {
        if (kind < 30)
            Click(false);
        else if (kind < 34)
            Click(true);
        else if (kind < 46)
            Drag();
        else if (kind < 54)
            Wheel();
        else if (kind < 80)
            Key();
        else
            Digits();
    }
    void Click(bool twice)
    {
        const auto [target, at] = Under(Point());
        g_trail.Note((twice ? "double click " : "click ") + Named(target) + " " + Describe(at));
        QPointer<QWidget> alive(target);
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
        if (twice && alive)
            QTest::mouseDClick(alive, Qt::LeftButton, Qt::NoModifier, at);
    }
    void Drag()
    {
        const QPoint from = Point();
        const QPoint to = Chance(50) ? Point() : from + QPoint(Pick(301) - 150, Pick(301) - 150);
        const auto [target, at] = Under(from);
        g_trail.Note("drag " + Named(target) + " " + Describe(from) + " to " + Describe(to));
        QPointer<QWidget> alive(target);
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, at);
        const int moves = 1 + Pick(8);
        for (int i = 1; i <= moves && alive; ++i)
        {
            QTest::mouseMove(alive, at + (to - from) * i / moves);
            QCoreApplication::processEvents();
        }
        if (alive)
            QTest::mouseRelease(alive, Qt::LeftButton, Qt::NoModifier, at + (to - from));
    }
    void Wheel()
    {
        const auto [target, at] = Under(Point());
        const int steps = Pick(7) - 3;
        g_trail.Note("wheel " + std::to_string(steps) + " " + Named(target) + " " + Describe(at));
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }
    void Key()
    {
        QWidget* target = KeyTarget();
        if (Chance(40))
        {
            const char letter = char(Chance(50) ? 'a' + Pick(26) : '0' + Pick(10));
            g_trail.Note(std::string("key ") + letter + " to " + Named(target));
            QTest::keyClick(target, letter);
            return;
        }
        const Qt::Key key = kKeys[std::size_t(Pick(int(kKeys.size())))];
        g_trail.Note("key " + QKeySequence(key).toString().toStdString() + " to " + Named(target));
        QTest::keyClick(target, key);
    }
    // A code typed as a customer does, often one the market has.
    void Digits()
    {
        QWidget* target = KeyTarget();
        const auto& securities = market.Securities();
        QString code;
        if (!securities.empty() && Chance(70))
            code = QString::fromStdString(securities[std::size_t(Pick(int(securities.size())))].code);
        else
            for (int i = 0; i < 1 + Pick(6); ++i)
                code += QChar(u'0' + Pick(10));
        g_trail.Note("types " + code.toStdString() + " to " + Named(target));
        QTest::keyClicks(target, code);
        if (Chance(50) && KeyTarget())
            QTest::keyClick(KeyTarget(), Qt::Key_Return);
    }
    // A hostile reply: one with far more rows than were asked for, or
    // garbled bytes.
    void InjectReply(sim::Link link)
    {
        sim::Faults& faults = server.FaultsOf(link);
        const char* name = link == sim::Link::Trade ? "trade" : "quote";
        if (Chance(50))
        {
            faults.oversizeRows = 100000;
            g_trail.Note(std::string(name) + " next reply with rows oversized");
            return;
        }
        faults.garble = true;
        g_trail.Note(std::string(name) + " next reply garbled");
    }
    void Inject(sim::Link link)
    {
        if (Chance(20))
            return InjectReply(link);
        sim::Faults& faults = server.FaultsOf(link);
        const char* name = link == sim::Link::Trade ? "trade" : "quote";
        switch (Pick(9))
        {
        case 0:
            faults.delayMs = Chance(40) ? 0 : Pick(1500);
            g_trail.Note(std::string(name) + " replies delayed " + std::to_string(faults.delayMs) + " ms");
            break;
        case 1:
            faults.splitAt = 1 + Pick(60);
            g_trail.Note(std::string(name) + " next reply split at " + std::to_string(faults.splitAt));
            break;
        case 2:
            faults.dropReplies = 1 + Pick(2);
            g_trail.Note(std::string(name) + " drops " + std::to_string(faults.dropReplies) + " replies");
            break;
        case 3:
            if (link == sim::Link::Trade)
            {
                faults.dropReplyTo = kTradeActions[std::size_t(Pick(int(kTradeActions.size())))];
                g_trail.Note("trade drops the next reply to " + faults.dropReplyTo);
                break;
            }
            [[fallthrough]];
        case 4:
            faults.closeAfterRead = true;
            g_trail.Note(std::string(name) + " closes after the next request");
            break;
        case 5:
            faults.stallAt = Pick(40);
            g_trail.Note(std::string(name) + " stalls after " + std::to_string(faults.stallAt) +
                         " bytes of the next reply");
            break;
        case 6:
            faults.stallReplies = true;
            g_trail.Note(std::string(name) + " stalls: the next reply and all after it on its connection never come");
            break;
        case 7:
            faults.cutAt = Pick(40);
            g_trail.Note(std::string(name) + " cuts its connection after " + std::to_string(faults.cutAt) +
                         " bytes of the next reply");
            break;
        default:
            server.DropConnections(link);
            g_trail.Note(std::string(name) + " link cut");
            break;
        }
    }

    // The first fault of the client after the step, or empty.
    std::string FirstFault()
    {
        const qint64 now = qmv::Clock::nowMs();
        qmv::BusyOverlay* busy = BusyShown();
        if (!busy)
            m_busySince = -1;
        else if (m_busySince < 0 || busy != m_busy)
        {
            g_trail.Note("busy overlay up: " + BusyText());
            m_busySince = now;
            m_busy = busy;
        }
        else if (now - m_busySince > kStuckBusyMs)
            return "a busy overlay has stayed up for " + std::to_string((now - m_busySince) / 1000) +
                   " seconds: " + BusyText();

        // While a busy overlay holds every input back, a box under it waits.
        if (m_busySince >= 0)
            return {};
        qmv::Overlay* top = qmv::Overlay::topmost(Canvas());
        if (!top || qobject_cast<qmv::BusyOverlay*>(top))
        {
            m_modal = nullptr;
            return {};
        }
        if (top != m_modal)
        {
            g_trail.Note("shows " + Shown(top));
            m_modal = top;
            m_modalSteps = 0;
            return {};
        }
        if (++m_modalSteps < kModalPatience)
            return {};
        return Dismiss(top) ? std::string() : Shown(top) + " eats every input";
    }
    // Tries what a user would to be rid of the box; true once it has gone.
    bool Dismiss(qmv::Overlay* box)
    {
        g_trail.Note("tries to dismiss " + Named(box));
        QPointer<qmv::Overlay> alive(box);
        const auto gone = [&] { return !alive || alive->isClosing() || qmv::Overlay::topmost(Canvas()) != alive; };
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return})
        {
            QTest::keyClick(KeyTarget(), key);
            settle();
            if (gone())
                return true;
        }
        QList<QPointer<QAbstractButton>> buttons;
        for (auto* button : box->findChildren<QAbstractButton*>())
            buttons << button;
        for (const auto& button : buttons)
        {
            if (!button || !button->isVisible())
                continue;
            QTest::mouseClick(button, Qt::LeftButton);
            settle();
            if (gone())
                return true;
        }
        if (alive)
        {
            const auto [ground, at] = Under(QPoint(2, 2));
            QTest::mouseClick(ground, Qt::LeftButton, Qt::NoModifier, at);
            settle();
        }
        m_modalSteps = 0;
        return gone();
    }

    std::mt19937_64 m_random;
    qint64 m_busySince = -1; // manual clock time the busy overlay m_busy came up
    QPointer<qmv::BusyOverlay> m_busy;
    QPointer<qmv::Overlay> m_modal;
    int m_modalSteps = 0;
};

TEST_F(RandomWalk, NoCrashHangOrStuckOverlay)
{
    // A customer logged in, so that the walk reaches the trading screens too.
    OpenTradingAs(QStringLiteral("10000001"), QStringLiteral("111111"));
    TouchTab(g_tbTabBarController->customTabBar()->itemList().front()->title);
    settle();
    EXPECT_TRUE(Walk(EnvNumber("QMV_WALK_SEED", 1), long(EnvNumber("QMV_WALK_STEPS", 1500))));
}
