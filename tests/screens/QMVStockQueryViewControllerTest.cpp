/*
 * Drives QMVStockQueryViewController from key press to result with no real server or shell. A test
 * makes the controller, presses keys by tag, and the quote layer's outgoing packets land in
 * m_sent. Answer builds a reply from the newest packet and feeds it back through g_pDealInitStock,
 * so a search must have gone out before it is called. What the controller then does shows in its
 * own rows, in the commands the Shell records and in the calls the Owner records. Much of the
 * state is global, so the fixtures set it up and clear it around each test. Derived fixtures add a
 * manual clock for the older letter pad and a navigation stack for pads shown in a pop-over.
 */
#include "screens/search/QMVStockQueryViewController.h"

#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVCSystermConfig.h"
#include "platform/Alert.h"
#include "platform/Clock.h"
#include "platform/Navigation.h"
#include "platform/Overlay.h"
#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVWireReader.h"
#include "quote/core/QMVCDealInitStock.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/core/QMVReportInfo.h"
#include "quote/lists/QMVCReportPage.h"
#include "screens/report/QMVUIReportViewController.h"
#include "screens/search/QMVStockQueryFront.h"
#include "ui/QMVUIBaseIPadViewController.h"
#include "ui/QMVUIFuncNumbers.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIShell.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{

// Builds one reply record. The struct starts zeroed, so a code or name shorter than its field is
// followed by zeros.
StockInitInfo Record(uint16_t market, const char* code, const char* name)
{
    StockInitInfo info{};
    info.m_ciStockCode.m_cCodeType = market;
    SetCodeText(info.m_ciStockCode, code);
    QMVCHqDataBuffer gbk;
    ChangeUTF8ToGBK(name, &gbk);
    // The name field takes at most 16 GBK bytes, which is eight Chinese characters; a longer name
    // is cut. An empty name copies nothing and leaves the field zeroed, which is how the reply
    // test makes its nameless record.
    if (!gbk.View().empty())
        std::memcpy(info.m_cStockName, gbk.View().data(), std::min<std::size_t>(gbk.View().size(), 16));
    info.m_lPrevClose = 1000;
    return info;
}

// Records the commands sent, with the stock or report each carried.
class Shell : public QMVUIShell
{
public:
    struct Command
    {
        int nMsg = 0;
        uint32_t lParam = 0;
        std::string code;
        QString report;
    };
    // Registers itself as the shell for as long as it lives, so the fixture needs only to hold one
    // as a member for commands to reach it.
    Shell() { QMVSetUIShell(this); }
    ~Shell() override { QMVSetUIShell(nullptr); }
    void OnMsg(int nMsg, const QMVMsgParam& w, const QMVMsgParam& l) override
    {
        // Code and page name are copied out as strings, so a recorded command does not depend on
        // the sender's records after the call. A command that carries neither a stock nor a report
        // leaves both empty.
        Command c{nMsg, l.Value(), {}, {}};
        if (const auto* stock = w.Record<StockUserInfo>())
            c.code = std::string(CodeText(stock->m_ciStockCode));
        if (const auto* report = w.Record<QMVReportInfo>())
            c.report = report->m_strPageName;
        commands.push_back(c);
    }
    std::vector<Command> commands;
};

// An owner that hears everything the pop-over tells it.
class Owner : public QObject, public QMVSearchStockDelegate
{
public:
    void OnSelectStock(const StockUserInfo* stock) override { selected.emplace_back(CodeText(stock->m_ciStockCode)); }
    void SetSearchBarText(const StockUserInfo* stock) override
    {
        barStocks.emplace_back(CodeText(stock->m_ciStockCode));
    }
    // The controller asks this to learn whether the owner has a search bar. With true, a chosen
    // stock arrives in barStocks; with false it goes to selected or to the shell, depending on the
    // mode.
    bool AnswersSetSearchBarText() const override { return answersBar; }
    void SetFieldTextValue(const QString& text) override { fields << text; }
    void hideKeyboard() override { ++hidden; }

    std::vector<std::string> selected;
    std::vector<std::string> barStocks;
    bool answersBar = false;
    QStringList fields;
    int hidden = 0;
};

// Members are destroyed in reverse order, so the shell and the owner outlive the controller that
// points at them. The owner, the shell and m_sent last for the whole test, even when Make is
// called several times, so loops clear what they count.
class StockQuery : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_data.isValid());
        // The folder is set before the config and the quote object are made, so files go to this
        // test's temporary folder, which is removed with m_data.
        QMVCMacFilePath::SetDataFolder(m_data.path());
        g_ayUserStock.clear();
        g_ayKeyboard.clear();
        g_pCurShowData.clear();
        g_pSystermConfig = std::make_unique<QMVCSystermConfig>();
        g_pDealInitStock = std::make_unique<QMVCDealInitStock>();
        // Returning true reports the packet as sent. The lambda holds this, so TearDown must drop
        // g_pDealInitStock before the fixture dies.
        g_pDealInitStock->SetSender(
            [this](const QByteArray& packet)
            {
                m_sent.push_back(packet);
                return true;
            });
    }
    void TearDown() override
    {
        // The controller goes first, while the quote object and the config it works with still
        // exist.
        m_query.reset();
        // Restored here for the whole family of fixtures, because the clock is shared and a later
        // test would otherwise start with time standing still.
        qmv::Clock::setManual(false);
        g_pDealInitStock.reset();
        g_pSystermConfig.reset();
        g_ayUserStock.clear();
        g_ayKeyboard.clear();
        g_pCurShowData.clear();
    }

    QMVStockQueryViewController& Make(const char* nib = QMVUIStockQuery::kNibDigits)
    {
        // The new controller is built before reset destroys the old one, so both exist for a
        // moment. A second call gives a controller with default modes and no rows, but global
        // lists and the owner's answersBar keep their values.
        m_query.reset(qmv::make<QMVStockQueryViewController>(QString::fromLatin1(nib)));
        m_query->view()->show();
        // Set after the view is shown, so the owner's records hold only what follows from the
        // test's own steps.
        m_query->delegate = &m_owner;
        return *m_query;
    }

    // The text of the last search sent, or "" when none went out.
    std::string LastSearch() const
    {
        if (m_sent.empty())
            return {};
        const auto ask = qmv::ReadAskData(m_sent.back());
        // The result is also empty when the last packet is not a code search or carries no codes,
        // so an empty string alone does not prove that nothing was sent.
        if (!ask || ask->head.m_nType != QMVQuoteType::RT_SEARCHCODE || ask->codes.empty())
            return {};
        return std::string(CodeText(ask->codes.front()));
    }

    // Answers the last search with the records, as the server would.
    void Answer(const std::vector<StockInitInfo>& records, std::optional<int> count = std::nullopt)
    {
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_FALSE(m_sent.empty());
        const auto ask = qmv::ReadAskData(m_sent.back());
        ASSERT_TRUE(ask);
        DataHead head{};
        head.m_nType = QMVQuoteType::RT_SEARCHCODE;
        // Index and key are echoed from the request, because the controller uses the reply only if
        // it belongs to its newest search. The stale reply test relies on this by putting an older
        // packet at the back of m_sent.
        head.m_nIndex = ask->head.m_nIndex;
        head.m_lKey = ask->head.m_lKey;
        qmv::WireWriter w;
        // The count written can differ from the records that follow, which lets a test send a
        // reply that contradicts itself. It is a signed 16-bit field, so at most 32767 records can
        // be announced.
        w.put(head).i16(int16_t(count.value_or(int(records.size())))).i16(0);
        for (const auto& record : records)
            w.put(record);
        g_pDealInitStock->OnRecvData(w.take());
    }

    void Type(const std::vector<int>& tags)
    {
        for (int tag : tags)
            m_query->doSelect(tag);
    }

    // The codes of the listed rows, in the order shown.
    std::vector<QString> Codes() const
    {
        std::vector<QString> codes;
        for (const auto& row : m_query->queriedData)
            codes.push_back(row.first);
        return codes;
    }

    QTemporaryDir m_data;
    std::vector<QByteArray> m_sent;
    Shell m_shell;
    Owner m_owner;
    std::unique_ptr<QMVStockQueryViewController> m_query;
};

// Digit keys of the newer pad by title.
constexpr int k1 = 1, k2 = 2, k3 = 3, k6 = 7, k600 = 8, k000 = 12, k0 = 13, kDel = 15, kOk = 19;

TEST_F(StockQuery, DigitKeysBuildTheTextAndSearchEveryChange)
{
    struct Case
    {
        std::vector<int> keys;
        QString text;
    };
    // The length before a key decides. Below six characters the key's whole title is added, so
    // 12312 and 600 make eight. At six or more the text is cut to six and the key is lost, so 600
    // takes three zeros and drops the fourth. Delete removes one character, not the last key's
    // title.
    const Case cases[] = {
        {{k600, k0, k0, k0, k0}, QStringLiteral("600000")},
        {{k1, k2, k3, k1, k2, k600}, QStringLiteral("12312600")},
        {{k1, k2, k3, k1, k2, k600, k3}, QStringLiteral("123126")}, // the next key cuts it and is dropped
        {{k600, k000, kDel}, QStringLiteral("60000")},
        {{kDel}, QString()},
    };
    for (const Case& c : cases)
    {
        Make();
        m_sent.clear();
        Type(c.keys);
        EXPECT_EQ(m_query->m_searchText, c.text);
        EXPECT_EQ(m_query->m_text->text(), c.text);
        // The fields of earlier cases are still in the list, so the last case, delete on an empty
        // text, passes only if the owner is told the empty text too: the entry before it is 60000.
        EXPECT_EQ(m_owner.fields.back(), c.text);
        // Only the first six characters are searched, so the text 12312600 asks for 123126.
        EXPECT_EQ(QString::fromStdString(LastSearch()), c.text.left(6));
    }
    // Each change searches once; the search is by code.
    Make();
    m_sent.clear();
    Type({k6, k0});
    ASSERT_EQ(m_sent.size(), 2u);
    EXPECT_EQ(qmv::ReadAskData(m_sent.back())->head.m_nOption, QMVSearchOption::ByCode);
}

TEST_F(StockQuery, ReplyRowsSkipRepeatsAndNamelessRecordsAndMergeAfterOk)
{
    Make();
    Type({k600});
    // Four records give two rows: the second repeats the first and the third has no name.
    Answer({Record(0x1101, "600000", "浦发银行"), Record(0x1101, "600000", "浦发银行"), Record(0x1101, "600004", ""),
            Record(0x1101, "600006", "东风汽车")});
    EXPECT_EQ(Codes(), (std::vector<QString>{QStringLiteral("600000"), QStringLiteral("600006")}));
    EXPECT_EQ(m_query->queriedData[0].second, QStringLiteral("浦发银行"));
    EXPECT_EQ(m_query->Table()->rowCount(0), 2);

    // The OK key keeps the rows and merges its reply without repeating a code.
    Type({kOk});
    // Three rows result: 600006 is already listed and is skipped, and 600008 goes to the end.
    Answer({Record(0x1101, "600006", "东风汽车"), Record(0x1101, "600008", "首创股份")});
    EXPECT_EQ(Codes(),
              (std::vector<QString>{QStringLiteral("600000"), QStringLiteral("600006"), QStringLiteral("600008")}));
    // A key empties the rows until its own reply comes.
    Type({k1});
    EXPECT_TRUE(Codes().empty());
    EXPECT_EQ(m_query->Table()->rowCount(0), 0);
    EXPECT_TRUE(m_query->m_noMatch->isHidden());

    // A reply with nothing to show says so, until the next key.
    Answer({});
    ASSERT_TRUE(m_query->m_noMatch);
    EXPECT_FALSE(m_query->m_noMatch->isHidden());
    EXPECT_EQ(m_query->m_noMatch->text(), QStringLiteral("没有找到匹配的股票"));
    Type({k2});
    EXPECT_TRUE(m_query->m_noMatch->isHidden());
    // Two records, because a lone one would be chosen at once and not stay listed.
    Answer({Record(0x1101, "120001", "一二零一"), Record(0x1101, "120002", "一二零二")});
    EXPECT_TRUE(m_query->m_noMatch->isHidden());
}

TEST_F(StockQuery, ReplyThatBreaksItsCountOrIsStaleChangesNothing)
{
    Make();
    Type({k600});
    Answer({Record(0x1101, "600000", "浦发银行"), Record(0x1101, "600006", "东风汽车")});
    const auto before = Codes();
    Answer({Record(0x1101, "600008", "首创股份")}, 40); // says 40 records, holds one
    // This is -32768, the lowest value the 16-bit count can hold, so the negative end is covered
    // as well as the oversized one.
    Answer({Record(0x1101, "600008", "首创股份")}, -1 - 0x7FFF);
    EXPECT_EQ(Codes(), before);
    // The reply to an earlier search is dropped once a newer one went out.
    const QByteArray earlier = m_sent.back();
    Type({k1});
    // Answer copies index and key from the last packet, so with the older one at the back the
    // reply belongs to the search for 600, not to the newer one for 1.
    m_sent.push_back(earlier);
    Answer({Record(0x1101, "600008", "首创股份"), Record(0x1101, "600009", "上海机场")});
    EXPECT_TRUE(Codes().empty());
}

TEST_F(StockQuery, AReplyOfThousandsOfRecordsListsTheFirstHundred)
{
    Make();
    Type({k600});
    std::vector<StockInitInfo> records;
    // The codes run from 100000 to 129999, all different and six digits long, so the limit alone
    // shortens the list and not the skipping of repeats. 30000 still fits the 16-bit count.
    for (int i = 0; i < 30000; ++i)
        records.push_back(Record(0x1101, QByteArray::number(100000 + i).constData(), "模拟股票"));
    Answer(records);
    EXPECT_EQ(Codes().size(), QMVStockQueryViewController::kMaxNetResults);
    EXPECT_EQ(m_query->Table()->rowCount(0), int(QMVStockQueryViewController::kMaxNetResults));
}

TEST_F(StockQuery, SingleRecordIsChosenAtOnceByMode)
{
    struct Case
    {
        bool search;
        bool onlyStock;
        bool info;
        int command; // 0: none
        std::size_t rows;
    };
    // A lone record opens the stock in search mode and goes to the editor in add mode, and in both
    // the rows are emptied. With only stock markets allowed it waits as a row. In info mode it
    // goes to the owner through OnSelectStock and no command is sent.
    const Case cases[] = {
        {true, false, false, QMVSearchFunc::ShowStock, 0},
        {false, false, false, QMVSearchFunc::OfferToEditor, 0},
        {true, true, false, 0, 1},
        {true, false, true, 0, 0},
    };
    for (const Case& c : cases)
    {
        Make();
        m_query->searchOrAddSotck = c.search;
        m_query->m_bOnlyStockMarket = c.onlyStock;
        m_query->m_bInfoType = c.info;
        m_shell.commands.clear();
        m_owner.selected.clear();
        Type({k600, k0, k0, k0, k0});
        Answer({Record(0x1101, "600000", "浦发银行")});
        EXPECT_EQ(m_query->queriedData.size(), c.rows);
        if (c.command)
        {
            ASSERT_EQ(m_shell.commands.size(), 1u);
            EXPECT_EQ(m_shell.commands[0].nMsg, c.command);
            EXPECT_EQ(m_shell.commands[0].code, "600000");
            EXPECT_TRUE(m_query->m_searchText.isEmpty()); // cleared once it went to the dispatcher
        }
        else
            EXPECT_TRUE(m_shell.commands.empty());
        EXPECT_EQ(m_owner.selected.size(), c.info ? 1u : 0u);
    }
}

TEST_F(StockQuery, OnlyStockMarketsKeepStockKinds)
{
    Make();
    m_query->m_bOnlyStockMarket = true;
    Type({k6});
    // The market code decides, not the look of the stock code: 0x1101, 0x2000 and 0x120B stay,
    // while 0x1203, 0x1100 and 0x4000 are dropped. The kept rows close up, so row 1 below is
    // 00700.
    Answer({Record(0x1101, "600000", "浦发银行"), Record(0x1203, "150001", "基金甲"), Record(0x2000, "00700", "港股乙"),
            Record(0x1100, "1A0001", "上证指数"), Record(0x120B, "300001", "创业丙"),
            Record(0x4000, "IF01", "期货丁")});
    EXPECT_EQ(Codes(),
              (std::vector<QString>{QStringLiteral("600000"), QStringLiteral("00700"), QStringLiteral("300001")}));
    // A chosen row goes to the owner's search bar, when the owner takes it.
    m_owner.answersBar = true;
    m_query->didSelectRow(1);
    EXPECT_EQ(m_owner.barStocks, (std::vector<std::string>{"00700"}));
    EXPECT_TRUE(m_shell.commands.empty());
}

TEST_F(StockQuery, SixCharacterTextKeepsTheResultList)
{
    Make();
    Type({k600});
    Answer({Record(0x1101, "600000", "浦发银行"), Record(0x1101, "600006", "东风汽车")});
    ASSERT_EQ(g_pCurShowData.size(), 2u);
    EXPECT_EQ(g_nCurrentSelected, -1);
    // Three characters plus three zeros reach six. From that length on a reply still fills the
    // rows but leaves g_pCurShowData as the shorter search left it.
    m_query->doSelect(k000); // "600000"
    // Both records have the code 600000 but different markets, and both are listed, unlike a
    // repeat within one market.
    Answer({Record(0x1101, "600000", "浦发银行"), Record(0x1201, "600000", "深某")});
    EXPECT_EQ(g_pCurShowData.size(), 2u);
    EXPECT_EQ(CodeText(g_pCurShowData[1].m_ciStockCode), "600006");
    // A chosen row becomes the current one and opens the stock.
    m_query->didSelectRow(1);
    EXPECT_EQ(g_nCurrentSelected, 1);
    ASSERT_EQ(m_shell.commands.size(), 1u);
    EXPECT_EQ(m_shell.commands[0].nMsg, QMVSearchFunc::ShowStock);
    // The stock opened comes from the rows, where row 1 is 600000, and not from g_pCurShowData,
    // where entry 1 is still 600006.
    EXPECT_EQ(m_shell.commands[0].code, "600000");
    EXPECT_TRUE(m_query->m_searchText.isEmpty());
    EXPECT_EQ(Codes().size(), 2u); // the rows stay
}

TEST_F(StockQuery, ShortcutCodesOpenTheirPageInsteadOfAStock)
{
    auto shortcut = [](const char* code, const char* name)
    {
        StockInitInfo info = Record(0, code, name);
        return info;
    };
    // The list is global, so it stays in force across the controllers made in the loop. TearDown
    // empties it.
    g_ayKeyboard = {shortcut("03", "上证领先"), shortcut("06", "自选股"),  shortcut("60", "涨幅排名"),
                    shortcut("61", "沪A涨幅"),  shortcut("62", "沪A跌幅"), shortcut("11", "无")};
    struct Case
    {
        const char* code;
        std::vector<int> commands;
    };
    // The key typed is the same each time; the code of the lone record in the reply picks the
    // action. One code may send several commands, and their order counts: 06 goes home before it
    // shows the user's stocks.
    const Case cases[] = {
        {"60", {QMVSearchFunc::RankingTab}},
        {"6", {QMVSearchFunc::ShowStock}}, // matches several shortcuts: a stock
        {"06", {QMVFunc::Home, QMVFunc::UserStock}},
        {"03", {QMVFunc::ShanghaiLead}},
        {"11", {}}, // a shortcut with no action is taken and does nothing
    };
    for (const Case& c : cases)
    {
        Make();
        m_shell.commands.clear();
        Type({k6});
        Answer({Record(0x1101, c.code, "某某")});
        std::vector<int> numbers;
        for (const auto& command : m_shell.commands)
            numbers.push_back(command.nMsg);
        EXPECT_EQ(numbers, c.commands) << c.code;
    }
    // In add mode no shortcut applies.
    Make();
    // The same reply with code 60 opened the ranking tab in search mode; here it is offered to the
    // editor as an ordinary stock.
    m_query->searchOrAddSotck = false;
    m_shell.commands.clear();
    Type({k6});
    Answer({Record(0x1101, "60", "某某")});
    ASSERT_EQ(m_shell.commands.size(), 1u);
    EXPECT_EQ(m_shell.commands[0].nMsg, QMVSearchFunc::OfferToEditor);
}

TEST_F(StockQuery, RankingShortcutCarriesItsName)
{
    g_ayKeyboard = {Record(0, "60", "涨幅排名")};
    Make();
    Type({k6});
    Answer({Record(0x1101, "60", "涨幅排名")});
    ASSERT_EQ(m_shell.commands.size(), 1u);
    EXPECT_EQ(m_shell.commands[0].report, QStringLiteral("涨幅排名"));
    // The signed value -1 as lParam, seen as unsigned 32 bits.
    EXPECT_EQ(m_shell.commands[0].lParam, 0xFFFFFFFFu);
}

TEST_F(StockQuery, RowButtonsAddAndDeleteOnlyWhatTheQuestionSaid)
{
    Make();
    Type({k600});
    Answer({Record(0x1101, "600000", "浦发银行"), Record(0x1101, "600006", "东风汽车")});
    ASSERT_TRUE(m_query->RowButton(0));
    EXPECT_EQ(m_query->RowButton(0)->image(), QStringLiteral("QMVNavAddStock.png"));

    auto answer = [this](int index)
    {
        // The question is looked up anew for each answer as the topmost overlay. Answer 0 confirms
        // and 1 cancels.
        auto* alert = qobject_cast<qmv::Alert*>(qmv::Overlay::topmost(m_query->view()));
        ASSERT_TRUE(alert);
        alert->answer(index);
    };
    auto listed = [](const StockInitInfo& record)
    {
        const StockUserInfo stock = QMVStockOfSearchRecord(record);
        return QMVCMsgWnd::FindUserStock(0, &stock, 0) >= 0;
    };
    // Taken as a copy, so the record stays usable for the checks whatever happens to the rows.
    const StockInitInfo first = m_query->m_queriedDataStock[0];

    m_query->RowButton(0)->click();
    auto* alert = qobject_cast<qmv::Alert*>(qmv::Overlay::topmost(m_query->view()));
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), QStringLiteral("确定要增加我的自选中的股票吗?"));
    answer(1); // "取消"
    EXPECT_FALSE(listed(first));
    m_query->RowButton(0)->click();
    answer(0);
    EXPECT_TRUE(listed(first));
    EXPECT_EQ(m_query->RowButton(0)->image(), QStringLiteral("QMVNavDelStock.png"));
    // Saved in the watch list's file.
    EXPECT_EQ(QMVCMsgWnd::ReadStockFile(QMVCMsgWnd::UserStockFile(0)).size(), 1u);

    // An add question answered after the stock was added elsewhere adds nothing
    // and deletes nothing.
    const StockInitInfo second = m_query->m_queriedDataStock[1];
    m_query->RowButton(1)->click();
    // The change is made directly in the watch list while the question is still open. A button
    // that merely toggled on the answer would now delete the stock it had offered to add.
    const StockUserInfo other = QMVStockOfSearchRecord(second);
    QMVCMsgWnd::AddDelUserStock(-1, &other, 0, 1);
    answer(0);
    EXPECT_TRUE(listed(second));
    // A delete question answered after the stock went deletes nothing else.
    m_query->RowButton(0)->click();
    const StockUserInfo gone = QMVStockOfSearchRecord(first);
    // Passing -2 deletes where -1 above adds. The pending question then finds its stock gone, and
    // the other entry has to survive.
    QMVCMsgWnd::AddDelUserStock(-2, &gone, 0, 1);
    answer(0);
    EXPECT_FALSE(listed(first));
    EXPECT_TRUE(listed(second));
    EXPECT_EQ(g_ayUserStock.size(), 1u);
}

TEST_F(StockQuery, IndexKeysGiveTheIndexOrTheOwnersFixedStock)
{
    Make();
    m_query->m_bInfoType = true;
    // Cleared first, so the check after key 0 shows that the key itself sets it.
    m_bShangShenzheng = false;
    m_query->doSelect(0);
    EXPECT_TRUE(m_bShangShenzheng);
    m_query->doSelect(4);
    // Key 0 stands for Shanghai and key 4 for Shenzhen, and each press also hides the keyboard
    // once.
    EXPECT_EQ(m_owner.selected, (std::vector<std::string>{"1A0001", "2A01"}));
    EXPECT_EQ(m_owner.hidden, 2);

    // An owner with a search bar gets a share in place of the index.
    Make();
    m_owner.answersBar = true;
    m_query->doSelect(0);
    m_query->doSelect(4);
    EXPECT_EQ(m_owner.barStocks, (std::vector<std::string>{"600000", "000001"}));
    EXPECT_TRUE(m_shell.commands.empty());
}

TEST_F(StockQuery, OnTheQuoteListAFiveCharacterTextListsItsHongKongCodeFirst)
{
    QMVCReportPage::Install();
    std::unique_ptr<QMVUIReportViewController> report(qmv::make<QMVUIReportViewController>());
    report->SetMainReport(false, QMVUIReportViewController::PageStockMarket);
    report->view();
    for (const bool inFront : {true, false})
    {
        g_pCurrentShowVC = inFront ? report.get() : nullptr;
        Make();
        // Five characters, 12312. With the quote list in front, the record whose code is H plus
        // that text moves ahead of 123120, though the reply has it second. Without the list the
        // reply's order holds.
        Type({k1, k2, k3, k1, k2});
        Answer({Record(0x1101, "123120", "甲乙"), Record(0x2000, "H12312", "港丙")});
        EXPECT_EQ(Codes().front(), inFront ? QStringLiteral("H12312") : QStringLiteral("123120"));
    }
    // The global is a plain pointer and report dies at the end of this test, before TearDown
    // destroys the controller, so it is cleared here.
    g_pCurrentShowVC = nullptr;
}

// An index key with a quote list in front shows the index there, and the
// index is among the stocks recently viewed, once.
TEST_F(StockQuery, AnIndexKeyShownOnTheFrontListIsRecentlyViewed)
{
    QMVCReportPage::Install();
    std::unique_ptr<QMVUIReportViewController> report(qmv::make<QMVUIReportViewController>());
    report->SetMainReport(false, QMVUIReportViewController::PageStockMarket);
    report->view();
    g_pCurrentShowVC = report.get();
    g_pSystermConfig->m_bReturnQueryStock = 0;
    QMVCMsgWnd::ClearRecentList();
    const auto recent = []
    {
        std::vector<std::string> codes;
        // A code may fill all six characters with no terminator, as 1A0001 does, so the length is
        // bounded; 2A01 stops at its fourth.
        for (const StockUserInfo& stock : g_ayRecentBrowse)
            codes.emplace_back(stock.m_ciStockCode.m_cCode, strnlen(stock.m_ciStockCode.m_cCode, 6));
        return codes;
    };
    Make();
    m_query->doSelect(0); // "上证指数"
    EXPECT_EQ(std::string(report->GetStock()->m_ciStockCode.m_cCode, 6), "1A0001");
    EXPECT_EQ(recent(), (std::vector<std::string>{"1A0001"}));
    Make();
    m_query->doSelect(4); // "深证指数"
    // The newest comes first.
    EXPECT_EQ(recent(), (std::vector<std::string>{"2A01", "1A0001"}));
    g_pCurrentShowVC = nullptr;
    // TearDown does not empty the recent list, so the test does it for those that follow.
    QMVCMsgWnd::ClearRecentList();
}

class OlderLetterPad : public StockQuery
{
protected:
    void SetUp() override
    {
        // The base makes the config that the next line changes, so it runs first. The manual clock
        // is on before the controller exists, and the packets are cleared last so that tests count
        // only their own searches.
        StockQuery::SetUp();
        g_pSystermConfig->m_bUseNewQueryStyle = false;
        qmv::Clock::setManual(true);
        Make(QMVUIStockQuery::kNibQuery);
        m_query->doSelect(18); // "字母"
        m_sent.clear();
    }
    // Taps the keys, each the given ms after the one before.
    void Tap(const std::vector<std::pair<int, int>>& taps)
    {
        for (const auto& [tag, after] : taps)
        {
            // Time passes before the key is pressed, so the number belongs to the gap in front of
            // its key.
            qmv::Clock::advance(after);
            m_query->doSelect(tag);
        }
    }
};

TEST_F(OlderLetterPad, MultiTapReplacesOnlyOnTheSameKey)
{
    constexpr int ab = 0, cd = 1, space = 12;
    struct Case
    {
        std::vector<std::pair<int, int>> taps;
        QString text;
    };
    // The gap decides only whether a letter replaces or is added; the key's cycle goes on either
    // way. So a second tap after 1000 ms adds b, not another a, and a third tap 100 ms later turns
    // that b back into a, giving aa. Another key starts its own cycle.
    const Case cases[] = {
        {{{ab, 0}, {ab, 100}}, QStringLiteral("b")},
        {{{ab, 0}, {ab, 1000}}, QStringLiteral("ab")},
        {{{ab, 0}, {ab, 1000}, {ab, 100}}, QStringLiteral("aa")},
        {{{ab, 0}, {ab, 100}, {cd, 100}}, QStringLiteral("bc")},
        {{{space, 0}, {space, 100}}, QStringLiteral(" ")},
        {{{ab, 0}, {14, 100}}, QStringLiteral("a")}, // "*" adds nothing
    };
    for (const Case& c : cases)
    {
        // No tap of the last case may count towards this one, so the text, the letter cycle and
        // the time gap are all reset.
        m_query->doClearText();
        m_query->switchWord = -1;
        qmv::Clock::advance(2000);
        Tap(c.taps);
        EXPECT_EQ(m_query->m_text->text(), c.text);
    }
}

TEST_F(OlderLetterPad, SearchesOnceAfterTheLastLetterAndOnOk)
{
    // The taps make b and then c. The 600 ms wait starts again with each letter, so nothing goes
    // out at 599 ms and one search goes out at 600. The text is sent in capitals although it was
    // typed in small letters.
    Tap({{0, 0}, {0, 100}, {1, 300}});
    EXPECT_TRUE(m_sent.empty());
    qmv::Clock::advance(599);
    EXPECT_TRUE(m_sent.empty());
    qmv::Clock::advance(1);
    ASSERT_EQ(m_sent.size(), 1u);
    EXPECT_EQ(LastSearch(), "BC");
    EXPECT_EQ(qmv::ReadAskData(m_sent.back())->head.m_nOption, QMVSearchOption::ByPinyin);
    // "确定" searches at once and stops the delay.
    Tap({{2, 1000}});
    m_query->doSelect(17);
    EXPECT_EQ(m_sent.size(), 2u);
    qmv::Clock::advance(1000);
    EXPECT_EQ(m_sent.size(), 2u);
    // The case key switches the titles.
    m_query->doSelect(16);
    EXPECT_EQ(m_query->Key(0)->text(), QStringLiteral("A B"));
    // The key names the case it would switch to, so it reads lower case while the letters are
    // capitals.
    EXPECT_EQ(m_query->Key(16)->text(), QStringLiteral("小写"));
    m_query->doSelect(18); // "数字"
    EXPECT_EQ(m_query->Key(0)->text(), QStringLiteral("600"));
}

TEST_F(StockQuery, HideKeyEmptiesTheOwnersFieldButKeepsTheText)
{
    Make();
    m_query->m_bInfoType = true;
    Type({k6, k0});
    // Tags belong to a pad: 17 hides the digit pad here but is the OK key on the older letter pad.
    m_query->doSelect(17);
    EXPECT_EQ(m_owner.hidden, 1);
    EXPECT_EQ(m_owner.fields.back(), QString());
    EXPECT_EQ(m_query->m_searchText, QStringLiteral("60"));
    // A tap outside empties the text; the rows stay.
    Answer({Record(0x1101, "600000", "浦发银行"), Record(0x1101, "600006", "东风汽车")});
    m_query->didClearText();
    EXPECT_TRUE(m_query->m_searchText.isEmpty());
    EXPECT_EQ(Codes().size(), 2u);
}

TEST_F(StockQuery, KeyboardTypesChoosesAndDeletes)
{
    g_pSystermConfig->m_bUseNewQueryStyle = 1;
    Make();
    QWidget* view = m_query->view();
    QTest::keyClicks(view, QStringLiteral("pf"));
    EXPECT_EQ(m_query->m_searchText, QStringLiteral("PF"));
    EXPECT_EQ(LastSearch(), "PF");
    Answer({Record(0x1101, "600000", "浦发银行"), Record(0x1101, "600001", "浦发乙")});
    // The first press selects row 0 and the second row 1.
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Down);
    ASSERT_TRUE(m_query->Table()->selectedRow());
    EXPECT_EQ(m_query->Table()->selectedRow()->row, 1);
    EXPECT_TRUE(m_shell.commands.empty()); // moving the selection opens nothing
    // The chosen row shows its pale ground across its width, beside its texts.
    qmv::TableView* table = m_query->Table();
    const QImage shot = table->grab().toImage();
    // Three pixels below the row's top edge lies above the texts, so the samples see only the
    // ground, from near the left edge to x 230.
    const QRect row = table->rectForRow({0, 1});
    for (int x : {5, 40, 120, 230})
        EXPECT_EQ(shot.pixelColor(row.left() + x, row.top() + 3), QColor(0xDC, 0xE8, 0xFB)) << x;
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_EQ(m_shell.commands.size(), 1u);
    EXPECT_EQ(m_shell.commands[0].code, "600001");
    // The result 600 also shows that choosing a row emptied the text; otherwise PF would still
    // stand in front.
    QTest::keyClicks(view, QStringLiteral("6001"));
    QTest::keyClick(view, Qt::Key_Backspace);
    EXPECT_EQ(m_query->m_searchText, QStringLiteral("600"));
}

} // namespace

namespace
{

// A screen that shows pop-overs, on top of the current tab, and hears the
// search text through its search hook.
class HostScreen : public QMVUIBaseIPadViewController
{
public:
    using QMVUIBaseIPadViewController::SetFieldTextValue;
    // The using line above keeps the base's overloads of this name visible, which this override
    // would otherwise hide.
    void SetFieldTextValue(const QString& text) override { fields << text; }
    QStringList fields;
};

// The host takes the place of the Owner here: it is the delegate and also the screen that shows
// the pop-over, so one pad can be replaced by another.
class PadSwitch : public StockQuery
{
protected:
    void SetUp() override
    {
        StockQuery::SetUp();
        auto host = std::unique_ptr<HostScreen>(qmv::make<HostScreen>());
        // The raw pointer is taken before the host moves into the navigation controller, which
        // owns it from then on. It is valid until m_nav is reset.
        m_host = host.get();
        m_nav = std::make_unique<qmv::NavigationController>(std::move(host));
        m_nav->view()->resize(1024, 700);
        m_nav->view()->show();
        g_navigationController = m_nav.get();
    }
    void TearDown() override
    {
        // The global is cleared before its object is destroyed, and the screens go before the base
        // drops the quote object and the config.
        g_navigationController = nullptr;
        m_nav.reset();
        StockQuery::TearDown();
    }
    // Opens a digit pop-over from the host, as a title button would.
    QMVStockQueryViewController* Open(bool searchMode)
    {
        auto query = std::unique_ptr<QMVStockQueryViewController>(
            qmv::make<QMVStockQueryViewController>(QString::fromLatin1(QMVUIStockQuery::kNibDigits)));
        query->delegate = m_host;
        query->searchOrAddSotck = searchMode;
        query->m_rcFrom = QRect(600, 10, 60, 30);
        m_host->PopViewController(std::move(query), QRect(600, 10, 60, 30), 1);
        return Shown();
    }
    // Gives null when no pop-over is open or when its content is another kind of screen. A pad
    // switch puts in a new controller, so tests call this again after each switch.
    QMVStockQueryViewController* Shown() const
    {
        return qobject_cast<QMVStockQueryViewController*>(m_host->PopoverContent());
    }
    HostScreen* m_host = nullptr;
    std::unique_ptr<qmv::NavigationController> m_nav;
};

TEST_F(PadSwitch, LettersAndBackKeepTheTextAndTheMode)
{
    for (const bool searchMode : {false, true})
    {
        QMVStockQueryViewController* digits = Open(searchMode);
        ASSERT_TRUE(digits);
        digits->doSelect(k6);
        digits->doSelect(18); // "ABC"
        QMVStockQueryViewController* letters = Shown();
        ASSERT_TRUE(letters);
        EXPECT_NE(letters, digits);
        EXPECT_EQ(letters->Nib(), QString::fromLatin1(QMVUIStockQuery::kNibLetters));
        EXPECT_EQ(letters->selectKeyBoardType, 1);
        EXPECT_EQ(letters->m_searchText, QStringLiteral("6"));
        EXPECT_EQ(letters->m_rcFrom, QRect(600, 10, 60, 30));
        EXPECT_EQ(letters->Key(0)->text(), QStringLiteral("A"));
        letters->doSelect(1); // "B"
        // The 6 typed on the digit pad was handed over, so the letter is added to it and both are
        // searched.
        EXPECT_EQ(LastSearch(), "6B");
        EXPECT_EQ(m_host->fields.back(), QStringLiteral("6B"));

        letters->doSelect(28); // "123"
        QMVStockQueryViewController* back = Shown();
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Nib(), QString::fromLatin1(QMVUIStockQuery::kNibDigits));
        EXPECT_EQ(back->m_searchText, QStringLiteral("6B"));
        EXPECT_EQ(back->searchOrAddSotck, searchMode);
        EXPECT_EQ(back->Key(18)->text(), QStringLiteral("ABC"));
        // The replacement takes the replies now.
        Answer({Record(0x1101, "600000", "浦发银行"), Record(0x1101, "600006", "东风汽车")});
        EXPECT_EQ(back->queriedData.size(), 2u);
        m_host->PushViewController(nullptr, 0);
        // Qt runs deferred deletes only from an event loop, and none runs here. Sending them now
        // destroys the old pads before the next round opens its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PadSwitch, HideKeyClosesThePopover)
{
    QMVStockQueryViewController* digits = Open(true);
    ASSERT_TRUE(digits);
    digits->doSelect(k6);
    digits->doSelect(17);
    // Unlike the plain Owner, which only counts the call, the host screen really takes the
    // pop-over down, and its field is emptied as well.
    EXPECT_EQ(m_host->PopoverContent(), nullptr);
    EXPECT_EQ(m_host->fields.back(), QString());
}

} // namespace
