#pragma once

#include "foundation/QMVStockRecords.h"
#include "net/QMVCCommDataManager.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QMVUIBaseHQView;

// The owner of the quote link's one push subscription. The server keeps one
// subscription a link, and every quote view on show takes its pushes from it,
// so the subscription is always the stocks of the quote views on show,
// whichever screen, pane, pop-up or trading page they stand on: each change
// that may alter that set (a view shown, hidden, made, deleted, given another
// stock or page, a window joining or leaving the link, the link coming up, a
// list subscribing its own rows) asks for a pass, and one pass a turn of the
// main loop sends the subscription when it differs from the one standing.
// With nothing on show it is the empty one. Like every send, a pass sends
// nothing while the program is in the background; the return asks for one.
class QMVScreenPush : public QMVPushWatcher
{
public:
    // Asks for the pass of this turn of the main loop (one however many ask).
    static void SendLater();

    // The quote views the owner reads; a view joins when it is made and
    // leaves when it goes.
    static void Track(QMVUIBaseHQView* view);
    static void Untrack(QMVUIBaseHQView* view);
    // Codes a screen subscribes beside its views while its anchor is on show
    // (the home page's four instruments); they come before the views'. The
    // source goes with its anchor.
    using Source = std::function<void(std::vector<CodeInfo>&)>;
    static void AddSource(QWidget* anchor, Source source);

    // The codes the subscription should hold now: those of the views on show
    // (visible, their window on the link and their screen in front), each
    // once, in the order the views were made; none while push is off or the
    // link is tunnelled.
    static std::vector<CodeInfo> ShownCodes();

    // The pass: sends the subscription of the views on show when the link is
    // up, the program is in front and it differs from the one standing.
    static void SendNow();

    void PushChanged() override { SendLater(); }

private:
    QMVScreenPush();
    static QMVScreenPush& Owner();

    struct Extra
    {
        QPointer<QWidget> anchor;
        Source source;
    };

    // Owns the observer of the return from the background.
    QObject m_observer;
    std::vector<QMVUIBaseHQView*> m_views;
    std::vector<Extra> m_sources;
    bool m_pending = false;
};
