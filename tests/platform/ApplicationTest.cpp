/*
 * Throws from inside an event handler and checks that the crash handler takes the exception at
 * event delivery and offers its text through a presenter. The presenter here only stores the
 * answer callback, so the test decides when each report is closed.
 */
#include "platform/Application.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

class Throwing : public QObject
{
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("bad reply");
        return QObject::event(e);
    }
};

} // namespace

TEST(CrashHandler, ExceptionEscapingAnEventIsOfferedContinueOrQuit)
{
    QStringList shown;
    std::function<void(bool)> pending;
    qmv::CrashHandler::setPresenter(
        [&](const QString& message, std::function<void(bool)> answer)
        {
            shown.append(message);
            pending = std::move(answer);
        });
    qmv::CrashHandler::install();
    Throwing target;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&target, &event);
    QCoreApplication::sendEvent(&target, &event); // while the first is on show: logged, not shown again
    EXPECT_EQ(shown, QStringList{"bad reply"});
    ASSERT_TRUE(pending);
    // Answering frees the handler to present again, so the next throw adds a second entry.
    pending(false); // Continue: the process goes on
    QCoreApplication::sendEvent(&target, &event);
    EXPECT_EQ(shown.size(), 2);
    // Counts the unshown throw too: three sent, two shown.
    EXPECT_GE(qmv::CrashHandler::reportCount(), 3);
    pending(false);
    qmv::CrashHandler::setPresenter({});
}
