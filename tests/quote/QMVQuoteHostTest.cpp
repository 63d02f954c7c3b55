// What the quote engine shows through the host when the application installs
// none of its own.
#include "quote/core/QMVQuoteHost.h"

#include "foundation/QMVVugMsgBox.h"
#include "platform/Alert.h"
#include "platform/Clock.h"
#include "platform/Overlay.h"
#include "platform/Window.h"

#include <QPointer>
#include <gtest/gtest.h>

TEST(QMVQuoteHost, AProgressTextShowsInABoxThatClosesByItself)
{
    qmv::Window window;
    window.show();
    SetVugMsgBoxHost(window.canvas());
    // Manual time has to be on before the box opens, so that the advance below, and not real
    // waiting, brings its closing.
    qmv::Clock::setManual(true);
    QMVQuoteHost host;
    host.Progress(QStringLiteral("正在初始化行情数据..."));
    // A QPointer turns null if the box is deleted, which the check after the advance accepts as
    // well as a box still closing.
    QPointer<qmv::Alert> box = qobject_cast<qmv::Alert*>(qmv::Overlay::topmost(window.canvas()));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->message(), QStringLiteral("正在初始化行情数据..."));
    qmv::Clock::advance(QMVQuoteHost::kProgressSeconds * 1000);
    EXPECT_TRUE(!box || box->isClosing());
    qmv::Clock::setManual(false);
    SetVugMsgBoxHost(nullptr);
}
