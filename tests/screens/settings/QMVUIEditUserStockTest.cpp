// The watch-list editor: each deletion and addition reaches the server once
// and the stored list at once, moves wait for "修改完成", and a save that
// fails says so and keeps the editor open with its rows.
#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCMacFilePath.h"
#include "platform/Alert.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/core/QMVQuoteHost.h"
#include "screens/WatchListRecords.h"
#include "screens/report/QMVUIEditStockTableCell.h"
#include "screens/settings/QMVUIEditUserStockViewController.h"
#include "trade/TradeFixture.h"
#include "ui/QMVUIImageButton.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using tradetest::Messages;

namespace
{

using watchlist::Codes;
using watchlist::Stock;
using watchlist::Stored;

// What the server would hear: every change handed on, in order.
struct Changes : QMVQuoteHost
{
    void AddDelStock(const StockUserInfo& stock, int direction, int pos, int group) override
    {
        sent.push_back(std::string(CodeText(stock.m_ciStockCode)) + (direction == 0 ? "+" : "-") + std::to_string(pos) +
                       "/" + std::to_string(group));
    }
    std::vector<std::string> sent;
};

class EditUserStock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QMVCMacFilePath::SetDataFolder(m_dir.path());
        ASSERT_EQ(QMVCMsgWnd::SetUserStock(
                      0, {Stock("600000", "浦发银行"), Stock("600036", "招商银行"), Stock("600519", "贵州茅台")}),
                  0);
        QMVCMsgWnd::GetUserStock(0, true);
        g_bIsUserStockChanged = false;
        QMVSetQuoteHost(&changes);
        editor.reset(qmv::make<QMVUIEditUserStockViewController>());
        editor->view()->setFrame(QRect(0, 0, 900, 600));
        editor->sendAppear(false);
        table = editor->m_tvMenu();
        ASSERT_TRUE(table);
        table->layoutIfNeeded();
    }
    void TearDown() override
    {
        editor.reset();
        QMVSetQuoteHost(nullptr);
        g_ayUserStock.clear();
        messages.Take();
    }
    // The add confirmation answered with "确定".
    void Add(const StockUserInfo& stock)
    {
        editor->AddStock(&stock);
        EXPECT_EQ(messages.Take(), (std::vector<std::string>{"您确定添加自选股：" +
                                                             std::string(GetStockInfoName(&stock).View()) + "吗？"}));
        editor->alertViewClickedButtonAtIndex(QMVUIEditUserStockViewController::kAddConfirmTag, 0);
    }

    QTemporaryDir m_dir;
    Messages messages;
    Changes changes;
    std::unique_ptr<QMVUIEditUserStockViewController> editor;
    qmv::TableView* table = nullptr;
};

} // namespace

TEST_F(EditUserStock, RowsShowNameAndCodeUnderTheTwoButtons)
{
    ASSERT_EQ(table->rowCount(0), 3);
    auto* cell = qobject_cast<QMVUIEditStockTableCell*>(table->cellAt({0, 1}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->firstLabel()->text(), QStringLiteral("招商银行"));
    EXPECT_EQ(cell->secondLabel()->text(), QStringLiteral("600036"));
    EXPECT_EQ(editor->saveButton()->text(), QStringLiteral("修改完成"));
    EXPECT_EQ(editor->addButton()->text(), QStringLiteral("添加自选"));
    EXPECT_EQ(table->rectForRow({0, 0}).height(), QMVUIEditUserStockViewController::kRowHeight);

    // The white theme's rows are light with dark texts.
    g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
    g_pDefStyle->m_nBackStyle = 1;
    editor.reset(qmv::make<QMVUIEditUserStockViewController>());
    editor->view()->setFrame(QRect(0, 0, 900, 600));
    editor->sendAppear(false);
    editor->m_tvMenu()->layoutIfNeeded();
    cell = qobject_cast<QMVUIEditStockTableCell*>(editor->m_tvMenu()->cellAt({0, 0}));
    g_pDefStyle.reset();
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->firstLabel()->styleSheet().contains(QStringLiteral("#222222")));
    EXPECT_TRUE(editor->m_tvMenu()->styleSheet().contains(QStringLiteral("#ffffff")));
}

TEST_F(EditUserStock, ADeletionGoesToTheServerOnceAndLeavesTheStoredListAtOnce)
{
    table->moveRow({0, 0}, {0, 2});
    table->requestDelete({0, 0});
    EXPECT_EQ(changes.sent, (std::vector<std::string>{"600036-0/0"}));
    EXPECT_EQ(Codes(editor->ayStockList()), (std::vector<std::string>{"600519", "600000"}));
    // Stored at once without the move, which waits for "修改完成".
    EXPECT_EQ(Stored(), (std::vector<std::string>{"600000", "600519"}));
    EXPECT_EQ(Codes(g_ayUserStock), (std::vector<std::string>{"600000", "600519"}));
    EXPECT_TRUE(g_bIsUserStockChanged);

    // Closing without saving keeps the deletion and drops the move; the
    // server heard nothing more.
    editor.reset();
    EXPECT_EQ(Stored(), (std::vector<std::string>{"600000", "600519"}));
    EXPECT_EQ(changes.sent.size(), 1u);
}

TEST_F(EditUserStock, AnAdditionKeepsTheEditsAndReachesTheServerOnce)
{
    table->moveRow({0, 2}, {0, 0});
    table->requestDelete({0, 1});
    changes.sent.clear();
    Add(Stock("601318", "中国平安"));
    EXPECT_EQ(changes.sent, (std::vector<std::string>{"601318+3/0"}));
    EXPECT_EQ(Codes(editor->ayStockList()), (std::vector<std::string>{"600519", "600036", "601318"}));
    EXPECT_EQ(table->rowCount(0), 3);
    EXPECT_EQ(Stored(), (std::vector<std::string>{"600036", "600519", "601318"}));

    // Present already: said so, nothing sent; a "取消" adds nothing.
    editor->AddStock(&editor->ayStockList()[0]);
    EXPECT_EQ(messages.Take(), (std::vector<std::string>{"该股票已经添加到我的自选中。"}));
    const StockUserInfo other = Stock("600030", "中信证券");
    editor->AddStock(&other);
    for (qmv::Alert* alert : messages.window()->findChildren<qmv::Alert*>())
        if (alert->isVisible())
            alert->answer(1);
    EXPECT_EQ(changes.sent.size(), 1u);

    ASSERT_TRUE(editor->SaveUserStock());
    EXPECT_EQ(messages.Take(), (std::vector<std::string>{"保存自选股成功！"}));
    EXPECT_EQ(Stored(), (std::vector<std::string>{"600519", "600036", "601318"}));
    EXPECT_EQ(Codes(g_ayUserStock), Stored());
    EXPECT_EQ(changes.sent.size(), 1u);
}

TEST_F(EditUserStock, ASaveThatFailsSaysSoAndKeepsTheRows)
{
    table->moveRow({0, 0}, {0, 2});
    // The list file's place is taken by a folder: no write can succeed.
    const QString file = QMVCMsgWnd::UserStockFile(0);
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file));
    EXPECT_FALSE(editor->SaveUserStock());
    EXPECT_EQ(messages.Take(), (std::vector<std::string>{"保存自选股失败，请检查存储空间后重试。"}));
    EXPECT_EQ(Codes(editor->ayStockList()), (std::vector<std::string>{"600036", "600519", "600000"}));
    EXPECT_EQ(table->rowCount(0), 3);

    // An addition and a deletion that cannot be stored still reach the
    // server once each, say so and stay in the rows until a save.
    const std::string failed = "自选股文件写入失败，请稍后点击“修改完成”重新保存。";
    Add(Stock("601318", "中国平安"));
    EXPECT_EQ(messages.Take(), std::vector<std::string>{failed});
    table->requestDelete({0, 0});
    EXPECT_EQ(messages.Take(), std::vector<std::string>{failed});
    EXPECT_EQ(changes.sent, (std::vector<std::string>{"601318+4/0", "600036-0/0"}));

    ASSERT_TRUE(QDir(file).removeRecursively());
    ASSERT_TRUE(editor->SaveUserStock());
    EXPECT_EQ(Stored(), (std::vector<std::string>{"600519", "600000", "601318"}));
}
