// The two searches no screen opens: the fund directory over the
// fund-company file, and the older search bar over the code tables.
#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVTextUtil.h"
#include "protocol/QMVInitData.h"
#include "protocol/QMVQuotePackets.h"
#include "quote/core/QMVCDealInitStock.h"
#include "quote/core/QMVStoredData.h"
#include "screens/search/QMVFundQueryViewController.h"
#include "screens/search/QMVSearchBarController.h"
#include "trade/TradeFixture.h"
#include "ui/QMVUIShell.h"
#include "ui/widgets/QMVCMyComboxView.h"
#include "ui/widgets/QMVTableCells.h"
#include "ui/widgets/QMVUIBaseTextField.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

using tradetest::Messages;

namespace
{

// Common Chinese characters take two bytes each in GB18030, which the byte limits below rely on.
// The encoder's result is turned into bytes in the return statement, while the encoder still
// lives.
QByteArray Gbk(const QString& text)
{
    QStringEncoder encode("GB18030");
    return encode(text);
}

// Returns an owned string, so the checks compare text rather than addresses and a failure prints
// the code.
std::string Code(const StockInitInfo& info)
{
    return std::string(CodeText(info.m_ciStockCode));
}

// A shell that keeps the commands a screen sends, in order, each as its number, a space and the
// stock's code, such as "3402 100003".
struct Commands : QMVUIShell
{
    void OnMsg(int nMsg, const QMVMsgParam& w, const QMVMsgParam&) override
    {
        // A command that carries no stock record is still kept, as its number followed by a bare
        // space.
        const auto* stock = w.Record<StockUserInfo>();
        sent.push_back(std::to_string(nMsg) + " " + (stock ? std::string(CodeText(stock->m_ciStockCode)) : ""));
    }
    std::vector<std::string> sent;
};

class Searches : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An unusable folder ends the test here, before the data folder is pointed at it.
        ASSERT_TRUE(m_dir.isValid());
        QMVCMacFilePath::SetDataFolder(m_dir.path());
        // The global is made anew for each test, so code tables loaded by one do not reach the
        // next.
        g_pDealInitStock = std::make_unique<QMVCDealInitStock>();
        // Reports each request as sent but drops it. No server is needed, and a test hands over
        // the reply itself through OnRecvData.
        g_pDealInitStock->SetSender([](const QByteArray&) { return true; });
        QMVSetUIShell(&commands);
    }
    void TearDown() override
    {
        // The screen goes first, while the shell and the stock tables it works with still exist.
        // The shell is a member of this fixture, so its registration has to end before the fixture
        // does.
        fund.reset();
        QMVSetUIShell(nullptr);
        g_pDealInitStock.reset();
        messages.Take();
    }
    // Builds the screen again on each call, so a fund file written beforehand is the one it shows.
    // The call destroys the previous screen, and a reference from an earlier call must not be used
    // afterwards.
    QMVFundQueryViewController& Directory()
    {
        fund.reset(qmv::make<QMVFundQueryViewController>());
        fund->view()->setFrame(QRect(0, 0, 540, 416));
        fund->sendAppear(false);
        return *fund;
    }
    // Reads the list behind the table instead of its cells, so the order and the filtering can be
    // checked without a layout.
    static std::vector<std::string> Shown(const QMVFundQueryViewController& d)
    {
        std::vector<std::string> codes;
        for (const auto& f : d.m_ayTableData)
            codes.push_back(Code(f));
        return codes;
    }

    // Members are destroyed in reverse order, so the folder outlives the screen and the shell.
    QTemporaryDir m_dir;
    Messages messages;
    Commands commands;
    std::unique_ptr<QMVFundQueryViewController> fund;
};

// Builds one row of a code table. The name is stored as encoded bytes and cut at 15. As the entry
// starts zeroed, a shorter name ends in zeros. The cut counts bytes and could split a character,
// but the longest name used here has seven characters, 14 bytes.
StockInitInfo Entry(uint16_t type, const char* code, const char* name)
{
    StockInitInfo entry{};
    const QByteArray gbk = Gbk(QString::fromUtf8(name));
    std::memcpy(entry.m_cStockName, gbk.constData(), std::min<std::size_t>(15, std::size_t(gbk.size())));
    entry.m_ciStockCode.m_cCodeType = type;
    SetCodeText(entry.m_ciStockCode, code);
    return entry;
}

} // namespace

TEST(FundFile, SectionsAndEntriesAsTheDirectoryReadsThem)
{
    // Each line probes one rule. Lines before any section, after an empty section name, starting
    // with a semicolon, with a one-character code, without a type or without a name yield no fund.
    // Three funds remain in the first section and one in the last.
    const QByteArray text = Gbk(QStringLiteral("ignored=1|before any section\r\n"
                                               "[华夏基金]\r\n"
                                               ";000001=17921|a comment\r\n"
                                               "000001=17921|华夏成长\r\n"
                                               "  12345=17922|五位代码  \r\n"
                                               "1234567=17923|超长代码\r\n"
                                               "1=17921|one character\r\n"
                                               "000002=|no type\r\n"
                                               "000003=17921|\r\n"
                                               "[]\r\n"
                                               "000009=17921|after an empty name\r\n"
                                               "[嘉实基金]\r\n"
                                               "\r\n"
                                               "070001=17924|嘉实货币市场基金名称很长很长\r\n"));
    const auto companies = QMVFundQueryViewController::ParseFundFile(text);
    ASSERT_EQ(companies.size(), 2u);
    EXPECT_EQ(companies[0].name, QStringLiteral("华夏基金"));
    ASSERT_EQ(companies[0].funds.size(), 3u);
    EXPECT_EQ(Code(companies[0].funds[0]), "000001");
    // The file writes the type in decimal: 17921 is 0x4601.
    EXPECT_EQ(companies[0].funds[0].m_ciStockCode.m_cCodeType, 0x4601);
    EXPECT_EQ(ChangeGBKToUTF8Ex(companies[0].funds[0].m_cStockName, 16), QStringLiteral("华夏成长"));
    // Five characters are accepted as they stand, and the spaces around the line are gone.
    EXPECT_EQ(Code(companies[0].funds[1]), "12345");
    // The seven digits 1234567 are cut to the first six, not refused.
    EXPECT_EQ(Code(companies[0].funds[2]), "123456");
    ASSERT_EQ(companies[1].funds.size(), 1u);
    // At most 16 bytes of the name.
    EXPECT_EQ(ChangeGBKToUTF8Ex(companies[1].funds[0].m_cStockName, 16), QStringLiteral("嘉实货币市场基金"));
    EXPECT_TRUE(QMVFundQueryViewController::ParseFundFile(QByteArray("\r\n\r\n")).empty());
}

TEST_F(Searches, TheDirectoryListsByCompanyAndKindAndOpensAFundsChart)
{
    QMVFundQueryViewController& empty = Directory();
    EXPECT_EQ(empty.title(), QStringLiteral("开放式基金查询"));
    // The new data folder holds no fund file, so there are no companies to offer and the request
    // ends in a message.
    empty.ShowComboxView(0);
    EXPECT_EQ(messages.Take(),
              (std::vector<std::string>{"没有找到匹配的基金公司列表，请尝试点击“更新”来获取列表文件。"}));

    QString file = QStringLiteral("[甲基金]\r\n");
    // Makes the codes 100000 to 100119, with types running 0x4601 to 0x4604 in turn. That is 30
    // funds of each kind, and more in total than the list will show.
    for (int i = 0; i < 120; ++i)
        file += QStringLiteral("%1=%2|甲基金%3\r\n").arg(100000 + i).arg(0x4601 + i % 4).arg(i);
    file +=
        QStringLiteral("[乙基金]\r\n200001=17922|乙债券\r\n200002=17924|乙货币\r\n[甲基金]\r\n100900=17921|甲新\r\n");
    ASSERT_TRUE(QMVStoredData::Write(QString::fromLatin1(QMVCDealInitStock::kFundComClassFile), Gbk(file)));
    QMVFundQueryViewController& d = Directory();
    // Row 0 stands for all companies, so row n is the nth section. A repeated name is not merged
    // here and keeps both of its rows.
    EXPECT_EQ(d.m_ayCompany, (QStringList{QStringLiteral("所有公司"), QStringLiteral("甲基金"),
                                          QStringLiteral("乙基金"), QStringLiteral("甲基金")}));
    // The kind first lists nothing until a company is chosen.
    d.OnComboxSel(QMVFundQueryViewController::kKindPicker, 2, QStringLiteral("债券型基金"));
    EXPECT_TRUE(Shown(d).empty());
    EXPECT_EQ(d.m_txtFundMarket->text(), QStringLiteral("债券型基金"));
    // The later "甲基金" section holds that company's funds.
    d.OnComboxSel(QMVFundQueryViewController::kCompanyPicker, 0, QStringLiteral("所有公司"));
    // Type 17922 is the bond kind, which leaves out 200002 and 100900. The first section has 30
    // funds of that type too, and none appears, because the later section of the same name
    // replaced them.
    EXPECT_EQ(Shown(d), (std::vector<std::string>{"200001"}));
    d.OnComboxSel(QMVFundQueryViewController::kKindPicker, 0, QStringLiteral("所有基金"));
    // The repeated company contributes its fund once, although its name stands twice in the
    // picker.
    EXPECT_EQ(Shown(d), (std::vector<std::string>{"100900", "200001", "200002"}));
    d.OnComboxSel(QMVFundQueryViewController::kCompanyPicker, 2, QStringLiteral("乙基金"));
    EXPECT_EQ(Shown(d), (std::vector<std::string>{"200001", "200002"}));

    // A long first section: at most 101 funds.
    ASSERT_TRUE(
        QMVStoredData::Write(QString::fromLatin1(QMVCDealInitStock::kFundComClassFile),
                             Gbk(QStringLiteral("[甲基金]\r\n") +
                                 file.section(QStringLiteral("[乙基金]"), 0, 0).section(QStringLiteral("\r\n"), 1))));
    // Called by hand, as at the end of a download. The screen reads the new file and forgets the
    // chosen company, so both pickers are answered again below.
    d.DownLoadFileSucc(nullptr);
    EXPECT_EQ(d.m_nSelectCompany, -1);
    d.OnComboxSel(QMVFundQueryViewController::kCompanyPicker, 0, QStringLiteral("所有公司"));
    d.OnComboxSel(QMVFundQueryViewController::kKindPicker, 0, QStringLiteral("所有基金"));
    // Of the 120 funds, 100000 to 100100 are kept.
    EXPECT_EQ(Shown(d).size(), 101u);
    // Forces the rows into being now, since no event loop runs before the cell is asked for.
    d.m_TableView->layoutIfNeeded();
    auto* cell = qobject_cast<QMVSearchGridTableCell*>(d.m_TableView->cellAt({0, 3}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->findChild<QLabel*>(QStringLiteral("tag998"))->text(), QStringLiteral("100003"));
    // Row 3 holds 100000 + 3. The list of commands is compared whole, so this also shows that the
    // picker choices above sent nothing.
    d.didSelectRow(*d.m_TableView, {0, 3});
    EXPECT_EQ(commands.sent, (std::vector<std::string>{"3402 100003"}));
}

TEST_F(Searches, TheSearchBarListsFourShenzhenCodesOnceTheTablesAreLoaded)
{
    std::unique_ptr<QMVSearchBarController> bar(qmv::make<QMVSearchBarController>());
    bar->view()->setFrame(QRect(0, 0, 320, 480));
    bar->sendAppear(false);
    EXPECT_EQ(bar->title(), QStringLiteral("股票查询"));
    EXPECT_EQ(bar->searchBar()->placeholderText(), QStringLiteral("搜索股票..."));
    // The handler is called directly with the text, so the search runs without key events.
    bar->searchBarTextDidChange(QStringLiteral("0"));
    EXPECT_TRUE(bar->m_data()->searchResultsArray().empty()) << "no tables yet";
    EXPECT_TRUE(bar->noMatch()->isHidden()) << "a code looked for in no tables is not said to be missing";
    bar->searchBarSearchButtonClicked();
    EXPECT_TRUE(bar->noMatch()->isHidden());

    qmv::InitInfo info;
    info.date = 20261228;
    // The Shanghai stock is there to be missed: its code starts with 0 and with 0007, yet neither
    // search below may list it.
    info.markets.push_back({0x1100, {Entry(0x1100, "1A0001", "上证指数"), Entry(0x1101, "000777", "沪市")}});
    std::vector<StockInitInfo> shenzhen = {Entry(0x1200, "2A01", "深证成指")};
    // The order matters. 300001 stands second and contains a 0 without starting with one, so a
    // match anywhere in the code would put 000004, not 000005, in the fourth result.
    for (const char* code : {"000001", "300001", "000002", "000004", "000005", "000006"})
        shenzhen.push_back(Entry(0x1201, code, "深市股票名称长"));
    info.markets.push_back({0x1200, shenzhen});
    // The reply carries the key held by the table object, as an answer to its own request would.
    g_pDealInitStock->OnRecvData(qmv::MakeInitInfoReply(uint32_t(g_pDealInitStock->m_nKey), 0, info));
    // Without loaded tables the empty results further down would prove nothing, so the test stops
    // here.
    ASSERT_FALSE(g_pDealInitStock->GetStockArray(0x1200).empty());

    bar->searchBarTextDidChange(QStringLiteral("0"));
    const auto& results = bar->m_data()->searchResultsArray();
    // Five Shenzhen codes start with 0, and the list ends after four, leaving out 000006.
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0].StockCode(), QStringLiteral("000001"));
    EXPECT_EQ(results[3].StockCode(), QStringLiteral("000005"));
    // The place is the code type as decimal text: 0x1201 is 4609.
    EXPECT_EQ(results[0].StockPlace(), QStringLiteral("4609"));
    // The stored name has seven characters, and the result keeps the first four.
    EXPECT_EQ(results[0].StockName(), QStringLiteral("深市股票"));
    EXPECT_TRUE(bar->noMatch()->isHidden());
    bar->searchBarTextDidChange(QStringLiteral("0007"));
    EXPECT_TRUE(bar->m_data()->searchResultsArray().empty()) << "Shanghai codes are not listed";
    // A text that finds nothing says so over the empty list.
    EXPECT_FALSE(bar->noMatch()->isHidden());
    EXPECT_EQ(bar->noMatch()->text(), QStringLiteral("没有找到匹配的股票"));
    // The message starts where the search bar ends, so it covers the list and not the field.
    EXPECT_EQ(bar->noMatch()->geometry().top(), QMVSearchBarController::kBarHeight);

    bar->searchBarTextDidChange(QString());
    EXPECT_TRUE(bar->noMatch()->isHidden()) << "an empty text has nothing to say";

    // Clearing the text leaves the last results on show.
    bar->searchBarTextDidChange(QStringLiteral("3"));
    EXPECT_TRUE(bar->noMatch()->isHidden());
    bar->searchBarTextDidChange(QString());
    ASSERT_EQ(bar->m_data()->searchResultsArray().size(), 1u);
    bar->searchBarCancelButtonClicked();
    EXPECT_TRUE(bar->searchBar()->text().isEmpty());
    EXPECT_EQ(bar->m_data()->searchResultsArray().size(), 1u);
    EXPECT_TRUE(bar->noMatch()->isHidden());
}
