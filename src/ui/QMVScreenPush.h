#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace qmv
{
class Screen;
}

// The push subscription of one screen. The quote link keeps one subscription,
// which belongs to the screen in front: however many changes ask for it in
// one turn of the main loop, the screen subscribes once, and only while it is
// in front. Made with the screen as its parent, it goes with it.
class QMVScreenPush : public QObject
{
public:
    // send makes and sends the screen's subscription.
    QMVScreenPush(qmv::Screen* screen, std::function<void()> send);

    void SendLater();

    // The stocks the quote views under root show (root included), hidden
    // views left out, through the window of the first; nothing without one
    // or without a stock, as an empty list would cancel the subscription.
    static void SendShown(QWidget* root);

private:
    qmv::Screen* m_screen;
    std::function<void()> m_send;
    bool m_pending = false;
};
