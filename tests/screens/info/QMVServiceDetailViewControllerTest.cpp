/*
 * Checks that the page builds its text view from listInfo when view() is called, with placement,
 * colours and plain text read back for a marked-up text and for a null one.
 */
#include "screens/info/QMVServiceDetailViewController.h"

#include "foundation/QMVVugColor.h"
#include "platform/Theme.h"

#include <gtest/gtest.h>

TEST(QMVServiceDetailViewController, ShowsTheTextGivenBeforeItLoadsOnTheDarkGround)
{
    // In the white theme too the text stays light on the dark ground.
    qmv::Theme::apply(qmv::Theme::Kind::White);
    for (const QString& text : {QStringLiteral("<p>营业时间 <b>9:00</b></p>"), QString()})
    {
        auto screen = std::unique_ptr<QMVServiceDetailViewController>(qmv::make<QMVServiceDetailViewController>());
        // The text has to be in listInfo before view(), since that call is what creates m_webView
        // from it.
        screen->listInfo = text;
        screen->view();
        ASSERT_TRUE(screen->m_webView);
        EXPECT_EQ(screen->m_webView->geometry(), QMVServiceDetailViewController::kPageFrame);
        EXPECT_EQ(screen->view()->backgroundColor(), colorByCOLORREF(0x1D1D1D));
        // Qt normally polishes a widget when it is first shown. This one never is, so polishing is
        // forced before its palette is read.
        screen->m_webView->ensurePolished();
        EXPECT_GT(screen->m_webView->palette().color(QPalette::Text).lightness(), 200);
        EXPECT_EQ(screen->m_webView->toPlainText().trimmed(), text.isEmpty() ? "" : "营业时间 9:00");
        // A text set afterwards changes nothing on screen.
        screen->listInfo = QStringLiteral("<p>later</p>");
        EXPECT_FALSE(screen->m_webView->toPlainText().contains("later"));
    }
    qmv::Theme::apply(qmv::Theme::Kind::Dark);
}
