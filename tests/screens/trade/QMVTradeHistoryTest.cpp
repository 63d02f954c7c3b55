// The password form, the dated queries and their date bar, the transfer
// histories with the fund-account row, the paging query requester and the
// order detail screen.
#include "foundation/QMVCSystermConfig.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVServerListDeal.h"
#include "platform/Alert.h"
#include "platform/Clock.h"
#include "platform/Navigation.h"
#include "platform/TableView.h"
#include "screens/trade/QMVDayCommissionDetailViewController.h"
#include "screens/trade/QMVTradePageTable.h"
#include "screens/trade/QMVUIBaseSearchAccountListView.h"
#include "screens/trade/QMVUIBaseSearchComm.h"
#include "screens/trade/QMVUIBaseSearchViewEx.h"
#include "screens/trade/QMVUISearchDRWTView.h"
#include "screens/trade/QMVUIStockTradeChangePWView.h"
#include "trade/QMVCardBankTransform.h"
#include "trade/QMVJYLoginInfo.h"
#include "trade/TradeFixture.h"
#include "ui/QMVUIGlobals.h"
#include "ui/widgets/QMVCMyComboxView.h"

#include <QPushButton>
#include <QTimeZone>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace tradetest;

namespace
{

// Checks the trade pages by the text of their requests and by what they do with replies made up in
// the test. Page builds a screen through the page factory, an action on it leaves the request in
// its requester's m_strSending, and Feed or FeedPaging hands back a reply that carries the
// requester's key. The messages shown to the user are collected in messages, and Take must empty
// them before the next step is judged. Login state, page type and link manager are globals shared
// by all screens, so each test sets the ones it depends on.
class TradeHistory : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qmv::Clock::setManual(true);
        // Must be in place before a page can ask for anything. TearDown takes it out again because
        // the sender is a member of the fixture and dies with it.
        QMVExchangeDealRequest::SetSender(&sender);
        QMVServerListDeal::SetTradeLogState(1, 1);
        // The configuration is made once and stays for later tests, so the flag below is set on
        // every run and not only when the object is new.
        if (!g_pSystermConfig)
            g_pSystermConfig = std::make_unique<QMVCSystermConfig>();
        g_pSystermConfig->m_nWTPWModifyList = 1;
    }
    void TearDown() override
    {
        QMVExchangeDealRequest::SetSender(nullptr);
        QMVServerListDeal::SetTradeLogState(0, 1);
        QMVCCommDataManager::ReleaseAllComm();
        // Drops messages that a test left unread, so that they do not outlast it.
        messages.Take();
        qmv::Clock::setManual(false);
    }
    template <class T>
    std::unique_ptr<T> Page(int id)
    {
        auto page = QMVTradeMakePage(id, QRect(0, 0, 700, 335));
        auto* typed = dynamic_cast<T*>(page.get());
        EXPECT_TRUE(typed) << id;
        // Ownership moves from the base pointer to the typed one, so exactly one of them deletes
        // the page. With a page of another type the cast gives null and the failure above names
        // the id.
        page.release();
        return std::unique_ptr<T>(typed);
    }
    static void Feed(QMVBaseJYComm& requester, std::initializer_list<std::string> lines, const std::string& grid = {})
    {
        // The key line comes first and ties the reply to this requester; a reply with another key
        // is not taken as its answer.
        std::vector<std::string> all{Key(requester)};
        all.insert(all.end(), lines.begin(), lines.end());
        std::string text;
        for (const std::string& line : all)
            text += line + "\r\n";
        // The grid is announced by its length in bytes, not characters, and follows unescaped as
        // the last part, since it contains line breaks itself.
        if (!grid.empty())
            text += "GridData=" + std::to_string(grid.size()) + "\r\n" + grid;
        const QMVCJyDataParse reply{QByteArray::fromStdString(text)};
        requester.OnCommNotify(&reply, nullptr);
    }
    static std::string Sent(const QMVBaseJYComm& requester) { return std::string(requester.m_strSending.View()); }

    Sender sender;
    Messages messages;
};

// One title row and three orders. The fourth column tells whether an order can be withdrawn, and
// C2 cannot. The replies below name these columns by index, counted from 0: contract 0, account 1,
// withdrawable 3.
const std::string kOrders = "合同|股东|代码|可撤\r\nC1|A001|600000|1\r\nC2|A001|000001|0\r\nC3|A002|600036|1\r\n";

} // namespace

TEST_F(TradeHistory, ThePasswordFormChecksItsFieldsInOrderAndSendsTheKindChosen)
{
    auto form = Page<QMVUIStockTradeChangePWView>(3807);
    form->viewDidAppear(true);
    EXPECT_EQ(form->pickerDataPWType, (QStringList{"交易密码", "资金密码"}));
    EXPECT_EQ(form->tfOldPW->m_lblPlaceHolder()->text(), "旧的交易密码");
    EXPECT_EQ(form->tfAgain->m_lblPlaceHolder()->text(), "确认交易密码");
    EXPECT_EQ(form->tfOldPW->echoMode(), QLineEdit::Password);

    struct Case
    {
        const char *oldPW, *newPW, *again, *fault;
    } cases[] = {
        {"", "123456", "123456", "请输入旧密码！"},
        {"111111", "", "123456", "请输入新密码！"},
        {"111111", "123456", "", "请输入确认密码！"},
        {"111111", "123456", "123457", "确认密码和新密码必须相同！"},
    };
    // Each case has just one fault, so its message shows which check fired, and the empty request
    // shows that the check stops the sending.
    for (const Case& c : cases)
    {
        form->tfOldPW->setText(c.oldPW);
        form->tfNewPW->setText(c.newPW);
        form->tfAgain->setText(c.again);
        form->OnChangePW();
        EXPECT_EQ(messages.Take(), std::vector<std::string>{c.fault});
        EXPECT_TRUE(form->Requester()->m_strSending.IsEmpty()) << c.fault;
    }

    // The typed filters: digits only and at most 8 for the new password.
    form->tfNewPW->clearShowData();
    for (const char* key : {"1", "a", "2", "3", "4", "5", "6", "7", "8", "9"})
        form->tfNewPW->insertText(key);
    // Of the ten keys the letter is refused and so is the 9, which would be the ninth digit.
    EXPECT_EQ(form->tfNewPW->text(), "12345678");
    form->tfOldPW->clearShowData();
    for (const char* key : {"a", "B", "1", "-"})
        form->tfOldPW->insertText(key);
    // The old password takes letters in both cases as well as digits; only the dash is dropped.
    EXPECT_EQ(form->tfOldPW->text(), "aB1");

    // "资金密码" changes the placeholders and the kind sent.
    form->OnComboxSel(0, 1, "资金密码");
    EXPECT_EQ(form->tfNewPW->m_lblPlaceHolder()->text(), "新的资金密码");
    form->tfOldPW->setText("111111");
    form->tfNewPW->setText("654321");
    form->tfAgain->setText("654321");
    form->OnChangePW();
    const std::string text = Sent(*form->Requester());
    // The second choice has index 1 and goes out as PASSWORDTYPE=1, while the requester keeps the
    // kind as 2. The two numberings differ by one and must not be mixed.
    EXPECT_NE(text.find("Action=112\r\nPASSWORDTYPE=1\r\n"), std::string::npos) << text;
    EXPECT_EQ(form->Requester()->m_nPWType, 2);

    // Without the trade login nothing goes out.
    form->Requester()->m_strSending.Empty();
    QMVServerListDeal::SetTradeLogState(0, 1);
    form->OnChangePW();
    EXPECT_TRUE(form->Requester()->m_strSending.IsEmpty());
    messages.Take();

    // A logout leaves no password on show.
    form->OnNeedLoginout(true);
    EXPECT_TRUE(form->tfOldPW->text().isEmpty());
    EXPECT_TRUE(form->tfNewPW->text().isEmpty());
    messages.Take();
}

TEST_F(TradeHistory, TheServiceCentresFormChangesOnlyTheCommunicationPasswordWithoutALogin)
{
    // Set before the form is built and given to it again by setPageType, so that both sources of
    // the page type agree.
    g_nPageType = 3446;
    auto form = qmv::make<QMVUIStockTradeChangePWView>();
    form->setFrame(QRect(0, 0, 320, 416));
    form->setPageType(3446);
    EXPECT_EQ(form->pickerDataPWType, QStringList{"通讯密码"});
    EXPECT_TRUE(form->btnSelectPWType->isHidden());
    EXPECT_EQ(form->tfNewPW->m_lblPlaceHolder()->text(), "新的通讯密码");
    // Logged out on purpose: the trade form sends nothing in this state, but this one must still
    // send its request, and without a message.
    QMVServerListDeal::SetTradeLogState(0, 1);
    form->tfOldPW->setText("a1");
    form->tfNewPW->setText("22");
    form->tfAgain->setText("22");
    form->OnChangePW();
    EXPECT_NE(Sent(*form->Requester()).find("Action=205\r\n"), std::string::npos);
    EXPECT_TRUE(messages.Take().empty());
    // The form was made without a parent or a smart pointer, so the test deletes it.
    delete form;
}

TEST(QMVUIBaseDateView, DatesAreLocalCalendarDays)
{
    EXPECT_EQ(QMVUIBaseDateView::GetDateStringToInt("2026-06-02"), 20260602);
    // The format is strict: two-digit month and day, nothing after them. The last entry has the
    // ten characters of a date but no digits, so a check of the length alone would not do.
    for (const char* bad : {"", "2026-6-2", "2026-06-02 ", "abcdefghij"})
        EXPECT_EQ(QMVUIBaseDateView::GetDateStringToInt(bad), 0) << bad;

    // 07:30 in China is still the day before in UTC: the bar shows the
    // local day.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Asia/Shanghai");
    // The C library reads TZ again only when told to; without this call the local day could still
    // be that of the former zone.
    tzset();
    qmv::Clock::setManual(true);
    // 07:30 at UTC+8 is 23:30 UTC on 1 June, so a day taken from UTC would be one too early. The
    // clock moves by a difference, which must be positive, hence the assertion.
    const qint64 shift = QDateTime(QDate(2027, 6, 2), QTime(7, 30), QTimeZone("Asia/Shanghai")).toMSecsSinceEpoch() -
                         qmv::Clock::nowMs();
    ASSERT_GT(shift, 0);
    qmv::Clock::advance(shift);
    ASSERT_EQ(QMVUIBaseDateView::Today(), QDate(2027, 6, 2));
    auto* bar = qmv::make<QMVUIBaseDateView>();
    bar->setFrame(QRect(0, 0, 700, 44));
    // The range ends yesterday and begins 30 days before today: from 2 June back to 3 May. With
    // both ends counted that is 29 days of May and 1 of June, 30 in all.
    EXPECT_EQ(bar->tfBegInput->text(), "2027-05-03");
    EXPECT_EQ(bar->tfEndInput->text(), "2027-06-01");
    EXPECT_EQ(bar->nBegDateNum, 20270503);
    EXPECT_EQ(bar->nEndDateNum, 20270601);
    // One day means yesterday, the last day of the default range, and not today.
    bar->setOneDay();
    EXPECT_EQ(bar->nBegDateNum, 20270601);
    EXPECT_EQ(bar->nEndDateNum, 20270601);
    delete bar;
    qmv::Clock::setManual(false);
    // qgetenv returns an empty array for an unset variable too, so an empty value is restored by
    // unsetting it. The zone must then be read again for the tests that follow.
    if (zone.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
}

TEST_F(TradeHistory, ADatedQuerySendsTheBarsRangeAndAReversedRangeSendsNothing)
{
    struct Case
    {
        int page;
        const char* action;
    } cases[] = {{3826, "115"}, {3827, "123"}, {3828, "125"}, {3829, "121"}, {4010, "136"}, {4020, "135"}};
    // Each page must come with its own action, while all of them share one layout: a bar 44 high
    // over the full width and the grid directly below it.
    for (const Case& c : cases)
    {
        auto page = Page<QMVUIBaseSearchViewEx>(c.page);
        EXPECT_STREQ(page->Requester()->m_QuestInfo.m_action, c.action) << c.page;
        ASSERT_TRUE(page->dateView());
        EXPECT_EQ(page->dateView()->geometry(), QRect(0, 0, 700, 44));
        EXPECT_EQ(page->gridView()->geometry().top(), 44) << "the grid under the bar";
    }
    auto page = Page<QMVUISearchLSCJView>(3826);
    QMVUIBaseDateView* bar = page->dateView();
    bar->OnDateSelect(QMVUIBaseDateView::kBegin, QDateTime(QDate(2026, 3, 2), QTime(12, 0)));
    bar->OnDateSelect(QMVUIBaseDateView::kEnd, QDateTime(QDate(2026, 3, 31), QTime(12, 0)));
    EXPECT_EQ(bar->tfBegInput->text(), "2026-03-02");
    EXPECT_TRUE(page->Requester()->m_strSending.IsEmpty()) << "a date alone does not query";
    bar->doOK();
    const std::string text = Sent(*page->Requester());
    // The dates go out as plain yyyymmdd numbers, begin before end.
    EXPECT_NE(text.find("Action=115\r\nBeginDate=20260302\r\nEndDate=20260331\r\n"), std::string::npos) << text;

    // The end before the begin: the message, and nothing goes out.
    page->Requester()->m_strSending.Empty();
    // The first request was never answered. Clearing the wait flag as well means that the silence
    // below comes from the reversed range and not from a pending answer.
    page->Requester()->m_cWaitRecvData = 0;
    bar->OnDateSelect(QMVUIBaseDateView::kEnd, QDateTime(QDate(2026, 3, 1), QTime(12, 0)));
    bar->doOK();
    EXPECT_EQ(messages.Take(), std::vector<std::string>{QMVTradeText::BadDate});
    EXPECT_TRUE(page->Requester()->m_strSending.IsEmpty());
    // The bar already shows 1 March, but the request keeps 31 March: a refused range never reaches
    // the query.
    EXPECT_EQ(page->Requester()->m_QuestInfo.m_nEndDate, 20260331) << "the former range is kept";

    // The range check that no control runs: more than 360 days outside
    // trading hours, or reversed.
    bar->OnDateSelect(QMVUIBaseDateView::kBegin, QDateTime(QDate(2024, 1, 1), QTime(12, 0)));
    // From 1 January 2024 to 1 March 2026 is 366 + 365 + 59 = 790 days, well over the limit. Only
    // the start of the message is compared.
    bar->OnDateSelect(QMVUIBaseDateView::kEnd, QDateTime(QDate(2026, 3, 1), QTime(12, 0)));
    EXPECT_FALSE(bar->goOk());
    const auto range = messages.Take();
    ASSERT_EQ(range.size(), 1u);
    EXPECT_NE(range[0].find("查询间隔不能大于"), std::string::npos);
}

TEST_F(TradeHistory, TheTransferHistoriesAndTheFundAccountRow)
{
    auto history = Page<QMVUIStockBankCardTransHistory>(3810);
    EXPECT_STREQ(history->Requester()->m_QuestInfo.m_action, "127");
    // This page has no date to begin with; 0 stands for an unset date.
    EXPECT_EQ(history->Requester()->m_QuestInfo.m_nBegDate, 0);

    // A login with two fund accounts at one bank.
    QMVJYLoginInfo::SetLoginAllOut();
    const QMVCJyDataParse login(Text({"Action=100", "ErrorNo=0", "FundAccount=F1", "Token=T"}));
    ZJAccountInfo info = QMVLocalZJAccount("8001", "0001");
    QMVJYLoginInfo::SetLoginInAccount(login, "pw", &info);
    ASSERT_TRUE(g_curJYLoginInfo);
    QMVServerListDeal::SetTradeLogState(1, 1);
    // The index lines say which column holds what. Both rows share bank and currency and differ
    // only in the account, so the picker for that pair must offer F1 and F2.
    const QMVCJyDataParse accounts(Text({"Action=340", "ErrorNo=0", "bankIndex=1", "banknameIndex=2",
                                         "CurrencyCodeIndex=3", "CurrencyIndex=4", "fundaccountIndex=0"},
                                        "资金账号|银行代码|银行|币种代码|币种\r\nF1|01|模拟银行|0|人民币\r\n"
                                        "F2|01|模拟银行|0|人民币\r\n"));
    QMVJYLoginInfo::SaveMoreBankToDealerInfo(&accounts);
    // A borrowed pointer: the login information still owns the object, and the global is filled
    // only if the login has not done so.
    if (!g_pBDTranseInfo)
        g_pBDTranseInfo = g_curJYLoginInfo->m_pAccountTranseInfo.get();

    auto multi = Page<QMVUIDFStockBankCardTransHistoryView>(3819);
    EXPECT_STREQ(multi->Requester()->m_QuestInfo.m_action, "341");
    EXPECT_EQ(multi->m_ayAccountList, (QStringList{"F1", "F2"}));
    EXPECT_EQ(multi->m_tfAccountList->text(), "F1") << "the first account of the first bank and currency";
    EXPECT_EQ(multi->gridView()->geometry().top(), 44);
    // Appearing sends the first query, and it carries the account the field was filled with.
    multi->viewDidAppear(true);
    EXPECT_NE(Sent(*multi->Requester()).find("FUNDACCOUNT=F1\r\n"), std::string::npos) << Sent(*multi->Requester());

    // A choice fills the field, becomes the model's and asks again.
    multi->Requester()->m_cWaitRecvData = 0;
    multi->Requester()->m_strSending.Empty();
    multi->OnComboxSel(QMVUIBaseSearchAccountListView::kAccountPicker, 1, "F2");
    EXPECT_EQ(multi->m_tfAccountList->text(), "F2");
    // The choice is written to the shared transfer model, not just to the field, so other users of
    // that model see F2 too.
    EXPECT_EQ(QMVUIBaseSearchAccountListView::BankTransForm()->GetFundAccount(), "F2");
    EXPECT_NE(Sent(*multi->Requester()).find("FUNDACCOUNT=F2\r\n"), std::string::npos);
    // A later layout keeps what the field shows.
    multi->setFrame(QRect(0, 0, 600, 335));
    EXPECT_EQ(multi->m_tfAccountList->text(), "F2");
    multi->viewDidDisappear(true);
    // Logs out before the next page is built, so that it starts without an account list.
    QMVJYLoginInfo::SetLoginAllOut();

    // Without a login's accounts no picker opens and the field stays empty.
    auto empty = Page<QMVUIDFStockBankCardTransHistoryView>(3819);
    EXPECT_TRUE(empty->m_tfAccountList->text().isEmpty());
    empty->doSelectAccount();
    EXPECT_TRUE(empty->findChildren<QMVCMyComboxView*>().isEmpty());
}

namespace
{
// Counts the three ways a reply can reach the page. The answer that brings the first page raises
// both pages and firsts; the answer to another action raises others.
struct PageData : CCommMsgPageData
{
    void OnRecvData(const QMVCJyDataParse&, QMVUIBaseSearchComm*) override { ++pages; }
    void OnDealSearchDataEx(const QMVCJyDataParse&, QMVUIBaseSearchComm*) override { ++firsts; }
    void OnDealOtherData(const QMVCJyDataParse&, QMVUIBaseSearchComm*) override { ++others; }
    int pages = 0, firsts = 0, others = 0;
};
struct Face : CCommMsgInterface
{
    void OnSendData() override { ++sends; }
    void OnRecvData() override { ++receives; }
    // Returning 0 leaves the message to the requester: the refused query below is recorded here
    // and still shown to the user.
    unsigned OnDealError(int errorNo) override
    {
        errors.push_back(errorNo);
        return 0;
    }
    int sends = 0, receives = 0;
    std::vector<int> errors;
};

void FeedPaging(QMVUIBaseSearchComm& comm, std::initializer_list<std::string> lines, const std::string& grid = {})
{
    std::string text = "IphoneKey=" + std::to_string(comm.m_nKey) + "\r\n";
    for (const std::string& line : lines)
        text += line + "\r\n";
    // The length counts UTF-8 bytes. For the row "600000|浦发|1" and its line end that is 6 + 1 + 6
    // + 1 + 1 + 2 = 17, although it has 13 characters.
    if (!grid.empty())
        text += "GridData=" + std::to_string(grid.size()) + "\r\n" + grid;
    const QMVCJyDataParse reply{QByteArray::fromStdString(text)};
    comm.OnCommNotify(&reply, nullptr);
}
} // namespace

TEST_F(TradeHistory, ThePagingRequesterReachesTheLastRecord)
{
    QMVUIBaseSearchComm comm;
    PageData data;
    Face face;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> titles;
    // The requester writes its parsed rows and titles into these vectors through plain pointers,
    // so they must exist before the first reply is fed.
    comm.m_ayGridData = &rows;
    comm.m_ayTitleData = &titles;
    comm.setM_delegate(&data);
    comm.setM_delegateFace(&face);
    g_nPageType = 3822;
    comm.SetSearchSimple("117");
    comm.LoadPage();
    EXPECT_EQ(face.sends, 1);
    EXPECT_TRUE(comm.m_cBeSending);
    // In the request MaxCount is the page size, 10; in the reply below the same word carries the
    // total number of records, 21.
    EXPECT_NE(std::string(comm.m_strSending.View()).find("StartPos=0\r\nMaxCount=10\r\n"), std::string::npos);
    FeedPaging(comm, {"Action=117", "ErrorNo=0", "MaxCount=21", "DrawFirstCol=1", "AccounttypeIndex=2"},
               "代码|名称|类型\r\n600000|浦发| \r\n000001|平安|1\r\n");
    EXPECT_EQ(titles, (std::vector<std::string>{"代码", "名称", "类型"}));
    // Three lines came in, but the first holds the titles and is taken out of the rows.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][2], "副帐户") << "an empty type is a secondary account";
    EXPECT_EQ(rows[1][2], "主帐户");
    EXPECT_EQ(comm.m_nDrawInFirstCol, 1);
    EXPECT_EQ(data.firsts, 1);
    EXPECT_EQ(data.pages, 1);

    // 21 records at 10 a page: starts 0, 11, 21, then the end.
    std::vector<int> starts;
    for (int i = 0; i < 3; ++i)
    {
        comm.NextPage();
        starts.push_back(comm.m_StartPos);
    }
    // Starts after the first page count from 1: 0 leads to 11, then to 21. A further page would
    // begin beyond the 21 records, so the third call leaves the start alone and shows the message.
    EXPECT_EQ(starts, (std::vector<int>{11, 21, 21}));
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"最后一页!"});
    comm.BackPage();
    comm.BackPage();
    // Going back takes 21 to 11 and 11 to 1, not to the 0 used by the first load. Code that tests
    // for the first page must accept both values.
    EXPECT_EQ(comm.m_StartPos, 1) << "back to the first page is start 1";
    comm.BackPage();
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"第一页!"});
    // The first page again from start 1: its first row is a data row and the
    // titles stay.
    FeedPaging(comm, {"Action=117", "ErrorNo=0"}, "600000|浦发|1\r\n");
    EXPECT_EQ(titles.size(), 3u);
    // The new page replaces the rows of the old one instead of adding to them.
    EXPECT_EQ(rows.size(), 1u);

    comm.LoadPage();
    // The total is set by hand, since a reply normally provides it. With 0 records there is no
    // next page, so the end is announced at once.
    comm.m_MaxCount = 0;
    comm.NextPage();
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"最后一页!"}) << "a total of 0";

    // A refusal, and another action's answer.
    FeedPaging(comm, {"Action=117", "ErrorNo=-204009"});
    EXPECT_EQ(face.errors, std::vector<int>{-204009});
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"操作失败，错误号：-204009"});
    // The action does not match the query's 117, so the answer goes to the handler for other data
    // and the rows are not its business.
    FeedPaging(comm, {"Action=999", "ErrorNo=0"});
    EXPECT_EQ(data.others, 1);

    // A reversed range keeps the dates and says so.
    comm.SetSearchExtand("115", 20260301, 20260331);
    // The return value tells the caller not to send; the begin date checked next is still the one
    // set before.
    EXPECT_FALSE(comm.SetSearchDate(20260331, 20260301));
    EXPECT_EQ(comm.m_QuestInfo.m_nBegDate, 20260301);
    messages.Take();
}

TEST_F(TradeHistory, ThePagingRequesterSaysWhenTheLinkBreaksBeforeTheAnswerAndSendsNothingAgain)
{
    // Creates the link manager whose signal is raised below; TearDown releases it.
    QMVCCommDataManager::InitAllComm();
    QMVUIBaseSearchComm comm;
    Face face;
    // The sweep needs a row: it reads the account from the first cell and the amount from the
    // third.
    std::vector<std::vector<std::string>> rows{{"F1", "x", "100.00"}};
    std::vector<std::string> titles;
    comm.m_ayGridData = &rows;
    comm.m_ayTitleData = &titles;
    comm.setM_delegateFace(&face);
    // Appearing connects the requester to the link events. Without it the break would pass
    // unnoticed, as the end of the test shows.
    comm.viewDidAppear(true);
    g_nPageType = 3814;
    comm.SetSearchSimple("194");
    // The first pass loses a plain query, the second a transfer of money. Both must end the wait
    // and drop the text, so that a new link cannot send an order the user believes failed.
    for (const bool sweep : {false, true})
    {
        // The counter runs on over both passes, so each one is measured from its own starting
        // value.
        const int receives = face.receives;
        if (sweep)
            comm.MakeStrGuiJiData(0);
        else
            comm.LoadPage();
        // The link may fail at once, for want of a server, or break later.
        emit g_pExchangeCommManager->commEvent(QMVCommEvent::Disconnected, 0);
        // The sweep never left, so it cannot have gone through.
        EXPECT_EQ(messages.Take(), std::vector<std::string>{QMVTradeText::LinkLost}) << sweep;
        EXPECT_EQ(face.receives, receives + 1) << "the screen's wait ends";
        EXPECT_FALSE(comm.m_cBeSending);
        EXPECT_TRUE(comm.m_strSending.IsEmpty()) << "nothing waits to go with the next link";
        // The wait ended with the first break, so a second one finds nothing to report.
        emit g_pExchangeCommManager->commEvent(QMVCommEvent::Disconnected, 0);
        EXPECT_TRUE(messages.Take().empty()) << "said once";
    }
    // Off the link, nothing is awaited and nothing is said.
    comm.viewDidDisappear(true);
    comm.LoadPage();
    emit g_pExchangeCommManager->commEvent(QMVCommEvent::Disconnected, 0);
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(TradeHistory, ThePagingRequestersPageLinesAndSweep)
{
    QMVUIBaseSearchComm comm;
    // The second row stops before the amount column, which gives the sweep a row without an
    // amount.
    std::vector<std::vector<std::string>> rows{{"F1", "x", "100.00"}, {"F2", "y"}};
    std::vector<std::string> titles;
    comm.m_ayGridData = &rows;
    comm.m_ayTitleData = &titles;
    struct Case
    {
        int page;
        const char* line;
    } cases[] = {{3805, "Direction=1\r\n"},
                 {3816, "ACCOUNTTYPE=ZJACCOUNT\r\naccount=\r\n"},
                 {3819, "FUNDACCOUNT=F9\r\n"},
                 {3909, "WTACCOUNTTYPE=SBACCOUNT\r\nSTOCKCODE=430001\r\n"}};
    comm.m_strFundAccount = "F9";
    comm.m_strStockCodeHq = "430001";
    comm.SetSearchSimple("152");
    // One requester serves all these pages: LoadPage looks at the global page type at that moment
    // and adds the lines the page needs. The account and the stock code come from the two fields
    // set above.
    for (const Case& c : cases)
    {
        g_nPageType = uint32_t(c.page);
        comm.LoadPage();
        EXPECT_NE(std::string(comm.m_strSending.View()).find(c.line), std::string::npos) << c.page;
    }
    // The sweep takes the first row's account and the chosen row's amount;
    // a row without one still goes, without it.
    comm.MakeStrGuiJiData(0);
    std::string text(comm.m_strSending.View());
    // rfind with position 0 matches only at the start, so the sweep's action must be the first
    // line of the text.
    EXPECT_EQ(text.rfind("ACTION=343\r\n", 0), 0u);
    EXPECT_NE(text.find("OUTFUNDACCOUNT=F1\r\nMONEYTYPE=0\r\nCASHCHECK=100.00\r\n"), std::string::npos);
    comm.MakeStrGuiJiData(1);
    text = std::string(comm.m_strSending.View());
    // The row chosen is the second, yet the account is still F1 from the first; only the amount
    // follows the choice and is left empty here.
    EXPECT_NE(text.find("OUTFUNDACCOUNT=F1\r\nMONEYTYPE=0\r\nCASHCHECK=\r\n"), std::string::npos);
    comm.m_strSending.Empty();
    // There are two rows, so index 2 lies past the end and no request may be built.
    comm.MakeStrGuiJiData(2);
    EXPECT_TRUE(comm.m_strSending.IsEmpty());

    // On a filtering page a row whose code cell lies beyond it ends the table.
    comm.m_nQuestType = 4016;
    comm.m_nCodeIndex = 2;
    const std::vector<QMVCHqDataBuffer> shortRow{QMVCHqDataBuffer("a")};
    comm.m_StartPos = 11;
    // -1 ends the table, while a missing row gives 0. Callers have to tell the two apart.
    EXPECT_EQ(comm.CheckValidRow(&shortRow, 3), -1);
    EXPECT_EQ(comm.CheckValidRow(nullptr, 3), 0);
}

namespace
{
// A navigation stack with today's orders under it, and the detail screen of
// its chosen row on top.
struct DetailFixture
{
    explicit DetailFixture(QMVUISearchDRWTView* orders)
    {
        stack = qmv::make<qmv::NavigationController>();
        g_navigationController = stack;
        // A plain screen lies at the bottom, so that closing the detail screen leaves a stack of
        // one and not an empty one.
        stack->push(std::unique_ptr<qmv::Screen>(qmv::make<qmv::Screen>()), false);
        detail = qmv::make<QMVDayCommissionDetailViewController>();
        detail->titileOfStock = {"合同", "股东", "代码"};
        // Four values against three titles, as a row of kOrders has its withdrawable flag in the
        // last cell.
        detail->DetailOfStock = {"C1", "A001", "600000", "1"};
        detail->m_Delegate = orders;
        // From here on the stack owns the screen. The QPointer only watches it and turns null when
        // the screen is deleted.
        stack->push(std::unique_ptr<qmv::Screen>(detail.data()), false);
        detail->view();
    }
    ~DetailFixture()
    {
        // The global is cleared before the stack goes, so that nothing reaches a half-destroyed
        // stack through it.
        g_navigationController = nullptr;
        delete stack;
    }
    qmv::NavigationController* stack;
    QPointer<QMVDayCommissionDetailViewController> detail;
};

// Index 0 is the step back and index 1 the step forward, as their enabled state at either end of
// the rows shows.
QToolButton* Button(QMVDayCommissionDetailViewController* detail, int index)
{
    return detail->toolBar()->buttons()->button(index);
}
} // namespace

TEST_F(TradeHistory, TheDetailScreenStepsThroughTheRowsAndShowsTheFirstValues)
{
    auto orders = Page<QMVUISearchDRWTView>(3823);
    Feed(*orders->Requester(), {"Action=113", "ErrorNo=0", "AccountIndex=1", "ContactIndex=0", "DrawIndex=3"}, kOrders);
    DetailFixture fixture(orders.get());
    auto* detail = fixture.detail.data();
    EXPECT_EQ(detail->subArray, (QStringList{"C1", "A001", "600000"})) << "no more values than titles";
    EXPECT_EQ(detail->tableView()->rowCount(0), 3);
    EXPECT_FALSE(Button(detail, 0)->isEnabled()) << "the first row has none before it";
    EXPECT_TRUE(Button(detail, 1)->isEnabled());
    detail->NextPage();
    detail->NextPage();
    // The position is kept in the list, not in the detail screen: stepping moves the list's
    // selection and copies that row's values over.
    EXPECT_EQ(orders->m_nSelectRow, 2);
    EXPECT_EQ(detail->subArray.front(), "C3");
    EXPECT_FALSE(Button(detail, 1)->isEnabled()) << "the last row has none after it";
    // At the last row a further step has no effect even when it is called directly and not through
    // the disabled button.
    detail->NextPage();
    EXPECT_EQ(orders->m_nSelectRow, 2);
    detail->BackPage();
    EXPECT_EQ(orders->m_nSelectRow, 1);
    // Fewer values than titles: the last rows show none.
    detail->ReuseOfDetailData({"X"});
    EXPECT_EQ(detail->subArray, QStringList{"X"});

    // Without a query view nothing steps and Operator shows nothing.
    detail->m_Delegate = nullptr;
    // The list still exists, but the detail screen has no link to it now, so both calls must cope
    // with a null delegate.
    detail->NextPage();
    detail->Operator();
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(TradeHistory, TheDetailScreensWithdrawalGoesOutOnceAndItsAnswerClosesIt)
{
    auto orders = Page<QMVUISearchDRWTView>(3823);
    orders->viewDidAppear(true);
    Feed(*orders->Requester(), {"Action=113", "ErrorNo=0", "AccountIndex=1", "ContactIndex=0", "DrawIndex=3"}, kOrders);
    DetailFixture fixture(orders.get());
    auto* requester = orders->WithdrawRequester();

    // "取消" sends nothing.
    fixture.detail->Operator();
    auto* box = qobject_cast<qmv::Alert*>(messages.window()->findChildren<qmv::Alert*>().value(0));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->message(), "您确定对所选委托进行撤单处理吗？");
    // Answer 1 is the cancel button and 0 the confirmation.
    box->answer(1);
    EXPECT_EQ(Sent(*requester).find("BATCHWITHDRAW"), std::string::npos);

    fixture.detail->Operator();
    box = nullptr;
    // The cancelled box may still be a child of the window, so the new one is picked by being
    // visible.
    for (qmv::Alert* alert : messages.window()->findChildren<qmv::Alert*>())
        if (alert->isVisible())
            box = alert;
    ASSERT_TRUE(box);
    // A reload under the box does not change the order withdrawn.
    requester->m_cWaitRecvData = 0;
    // Replaces the whole list by a single order, C9. The request must still name C1, so the order
    // has to be remembered when the box opens and not looked up when it is answered.
    Feed(*requester, {"Action=113", "ErrorNo=0", "AccountIndex=1", "ContactIndex=0", "DrawIndex=3"},
         "合同|股东|代码|可撤\r\nC9|A009|600000|1\r\n");
    box->answer(0);
    // The screen sends it under its own key; the query's requester sends
    // nothing.
    const std::string text(fixture.detail->m_strSending.View());
    EXPECT_NE(text.find("CONTACTID=C1"), std::string::npos) << text;
    EXPECT_NE(text.find("IphoneKey=" + std::to_string(fixture.detail->m_nKey)), std::string::npos);
    EXPECT_EQ(Sent(*requester).find("BATCHWITHDRAW"), std::string::npos);
    EXPECT_FALSE(Button(fixture.detail, 1)->isEnabled()) << "locked while the answer is awaited";
    fixture.detail->Operator();
    // Plays a second confirmation while the first is pending, both through the button's action and
    // through the alert's handler. The text must stay the same, or the order would be withdrawn
    // twice.
    fixture.detail->alertViewClickedButtonAtIndex(QMVDayCommissionDetailViewController::kConfirmTag, 0);
    EXPECT_EQ(std::string(fixture.detail->m_strSending.View()), text) << "asked once";
    // Lets the link take the text. It must be gone afterwards, because a later connection would
    // send it once more.
    fixture.detail->OnRequestData(0, nullptr);
    EXPECT_TRUE(fixture.detail->m_strSending.IsEmpty()) << "nothing left to send again";
    messages.Take();

    // Only its own answer is taken; it is shown once and closes the screen.
    Feed(*requester, {"Action=BATCHWITHDRAW", "ErrorNo=0", "ErrorMessage=别的"});
    messages.Take();
    // Carries the detail screen's own key, unlike the reply fed to the list's requester just
    // before.
    const QMVCJyDataParse answer{QByteArray::fromStdString("IphoneKey=" + std::to_string(fixture.detail->m_nKey) +
                                                           "\r\nAction=BATCHWITHDRAW\r\nErrorNo=0\r\n" +
                                                           "ErrorMessage=撤单已受理\r\n")};
    fixture.detail->OnCommNotify(&answer, nullptr);
    // The same answer again, after the first has closed the screen: it must not be shown twice.
    // The screen therefore has to outlive its own handler and may be deleted only later.
    fixture.detail->OnCommNotify(&answer, nullptr);
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"撤单已受理"});
    EXPECT_EQ(fixture.stack->screens().size(), 1u);
    // Accepts both outcomes: the closed screen is already deleted, or it still exists but is
    // hidden.
    EXPECT_FALSE(fixture.detail && fixture.detail->isVisible());
}
