// What a web view without a delegate of its own does with a page's alert()
// and confirm().
#include "platform/Alert.h"
#include "platform/WebView.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

TEST(WebViewScript, AlertsShowUntitledWithOneButtonAndConfirmationsAreRefused)
{
    QWidget window;
    window.resize(1024, 768);
    auto* view = new qmv::WebView(&window);
    window.show();
    qmv::WebViewDelegate plain;
    plain.scriptAlert(view, QStringLiteral("<b>已提交</b>"));
    const auto alerts = window.findChildren<qmv::Alert*>();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts[0]->title().isEmpty());
    EXPECT_EQ(alerts[0]->message(), QStringLiteral("<b>已提交</b>"));
    EXPECT_EQ(alerts[0]->buttons(), QStringList{QStringLiteral("好")});
    alerts[0]->answer(0);
    EXPECT_FALSE(plain.scriptConfirm(view, QStringLiteral("确定删除？")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
