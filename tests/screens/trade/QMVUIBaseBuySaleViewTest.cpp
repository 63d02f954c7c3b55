// The order ticket: inquiry, ladder, steps, checks, the confirmed order and
// the time-out of an order whose answer is lost.
#include "screens/trade/QMVUIBaseBuySaleView.h"

#include "net/QMVCCommDataManager.h"
#include "net/QMVServerListDeal.h"
#include "platform/Clock.h"
#include "support/Contrast.h"
#include "trade/TradeFixture.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <cstring>

using namespace tradetest;

namespace
{

// Builds one account row: account, account type and available quantity.
JYInquireAccountRow Account(const char* account, const char* type, const char* count)
{
    JYInquireAccountRow row{};
    // Copying at most size - 1 characters leaves the last byte at the zero set above, so a longer
    // text is cut but still ends properly.
    std::strncpy(row.m_szCell0, account, sizeof row.m_szCell0 - 1);
    std::strncpy(row.m_szCell1, type, sizeof row.m_szCell1 - 1);
    std::strncpy(row.m_szCell2, count, sizeof row.m_szCell2 - 1);
    return row;
}

// An inquiry answer: reference 10.00, bid 1 9.99, ask 1 10.01.
JYInquireStockResult Inquiry(const char* code, const char* name = "浦发银行", int decimals = 2)
{
    JYInquireStockResult r;
    r.m_strCode = code;
    r.m_strTitle = name;
    // Two accounts with different quantities: the first is what the form chooses by itself, and
    // the second is large enough to be shown shortened.
    r.m_ayAccounts = {Account("A001", "SHACCOUNT", "900"), Account("A002", "SHACCOUNT", "250000000")};
    // m_nVolume carries the number of price decimals here, not a quantity; with 3 the form shows
    // 10.5 as 10.500.
    r.m_nVolume = decimals;
    r.m_strPrice = "10.20";
    r.m_aySlots[5] = "12345";
    r.m_aySlots[6] = "9.80";
    r.m_aySlots[7] = "10.30";
    r.m_aySlots[8] = "10.00";
    r.m_aySlots[9] = "9.99";
    r.m_aySlots[10] = "300";
    r.m_aySlots[19] = "10.01";
    r.m_aySlots[20] = "400";
    return r;
}

// Holds a buy ticket, page 3803, that works on a manual clock and a recording sender. Inquiry and
// fund answers are mostly handed over as finished results, past the parsing of reply text.
class OrderTicket : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qmv::Clock::setManual(true);
        QMVExchangeDealRequest::SetSender(&sender);
        QMVServerListDeal::SetTradeLogState(1, 1);
        g_nPageType = 3803;
        form = QMVMakeView<QMVUIBaseBuySaleView>(QRect(0, 0, 439, 335));
        form->setPageType(3803);
    }
    void TearDown() override
    {
        // The fixture owns the form through a plain pointer. The form goes first, while the sender
        // and the communication objects it may still use are there.
        delete form;
        QMVServerListDeal::SetTradeLogState(0, 1);
        QMVExchangeDealRequest::SetSender(nullptr);
        QMVCCommDataManager::ReleaseAllComm();
        messages.Take();
        qmv::Clock::setManual(false);
    }
    // Types the code and takes the inquiry's answer.
    void Inquire(const char* code, const JYInquireStockResult& answer)
    {
        form->codeField()->setText(QString::fromLatin1(code));
        // OnRefresh has to run before the answer, because the form accepts only an answer whose
        // code matches the one in its field.
        form->OnRefresh();
        Answer(answer);
    }
    void Answer(const JYInquireStockResult& answer)
    {
        QMVTradeResult result{QMVTradeCode::StockInquiry};
        // The result merely points at the caller's answer, which therefore has to live until the
        // call below returns.
        result.m_pInquire = &answer;
        form->DealGetTradeDataSucc(result);
    }
    // Picks the orders, Action 110, out of all that was sent, so that inquiries going out
    // meanwhile do not disturb the counts.
    std::vector<std::string> Orders() const
    {
        std::vector<std::string> orders;
        for (const std::string& text : sender.sent)
            if (QMVCJyDataParse(QByteArray::fromStdString(text)).IsAction("110"))
                orders.push_back(text);
        return orders;
    }
    static std::string Value(const std::string& text, const char* key)
    {
        const QMVCJyDataParse parsed(QByteArray::fromStdString(text));
        const QMVCHqDataBuffer* value = parsed.GetByName(key);
        return value ? std::string(value->View()) : std::string("<none>");
    }

    Sender sender;
    Messages messages;
    QMVUIBaseBuySaleView* form = nullptr;
};

} // namespace

// Takes one form through four answers: a first inquiry, one for another code, a repeat for the
// same code and one without a name. Whether the code is new decides if the price is replaced or
// kept.
TEST_F(OrderTicket, AnInquiryFillsNameAccountsLadderAndTheOtherSidesPrice)
{
    Inquire("600000", Inquiry("600000"));
    EXPECT_EQ(form->nameLabel()->text(), "浦发银行");
    EXPECT_EQ(form->accountField()->text(), "A001");
    EXPECT_EQ(form->canCountButton()->text(), "900");
    EXPECT_EQ(form->priceField()->text(), "10.01") << "a buy takes ask 1";
    EXPECT_EQ(form->quoteButton(0)->text(), "10.20");
    // Colours against the reference 10.00: above red, below green.
    const QColor grey = QMVUIBaseBuySaleView::GetColor(10.0f, std::string("10.00"));
    EXPECT_EQ(grey, QMVUIBaseBuySaleView::GetColor(0.0f, std::string("10.50")));
    EXPECT_EQ(grey, QMVUIBaseBuySaleView::GetColor(10.0f, std::nullopt));
    EXPECT_GT(QMVUIBaseBuySaleView::GetColor(10.0f, std::string("10.50")).red(), 200);
    EXPECT_GT(QMVUIBaseBuySaleView::GetColor(10.0f, std::string("9.50")).green(), 150);

    // An answer for a code no longer in the field changes nothing.
    Answer(Inquiry("600001", "其他"));
    EXPECT_EQ(form->nameLabel()->text(), "浦发银行");

    // The same code again keeps a typed price, shown with the new decimals.
    form->priceField()->setText("10.5");
    form->OnRefresh();
    Answer(Inquiry("600000", "浦发银行", 3));
    // Had the code counted as new, the field would show the ask price 10.01 instead of the typed
    // one.
    EXPECT_EQ(form->priceField()->text(), "10.500");

    // An unknown code empties all but the code.
    form->OnRefresh();
    // An empty name in the answer is what marks the code as unknown.
    Answer(Inquiry("600000", ""));
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"该股票代码不存在。"});
    EXPECT_TRUE(form->accountField()->text().isEmpty());
    EXPECT_TRUE(form->priceField()->text().isEmpty());
    EXPECT_EQ(form->codeField()->text(), "600000");
}

// Draws the ticket into an image under each skin and measures the contrast that is really painted,
// not the colours that were set.
TEST_F(OrderTicket, EveryTextReadsOnTheTicketOfEitherTheme)
{
    // The pixel of a control that stands out most from the ground under it:
    // the core of its text's strokes.
    const auto ink = [](const QImage& image, const QRect& rect, const QColor& ground)
    {
        // Starting from the ground itself means that a control without visible text yields a
        // contrast of 1 and fails the checks below.
        QColor best = ground;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (const QColor c = image.pixelColor(x, y);
                    qmv::test::Contrast(c, ground) > qmv::test::Contrast(best, ground))
                    best = c;
        return best;
    };
    const int kept = g_nQMVBlackTitle;
    for (const int skin : {1, 2})
    {
        SCOPED_TRACE(skin == 1 ? "dark" : "white");
        g_nQMVBlackTitle = skin;
        // The form is built anew after the skin has changed. The fixture's pointer has to take the
        // new one, since TearDown deletes whatever it holds.
        delete form;
        form = QMVMakeView<QMVUIBaseBuySaleView>(QRect(0, 0, 439, 335));
        form->setPageType(3803);
        Inquire("600000", Inquiry("600000"));
        form->countField()->setText("100");
        const QImage image = form->grab().toImage();
        // The pixel at 2, 2 serves as the panel's ground, so no control may cover that corner.
        const QColor ground = image.pixelColor(2, 2);
        // The workspace's ground under the light skin, a dark panel under
        // the dark one.
        EXPECT_EQ(ground.rgb() & 0xFFFFFF, skin == 1 ? 0x1C222Cu : 0xF5F5F5u);
        // Turns a control's place into form coordinates, which are then used as pixel positions in
        // the image. This holds for a device pixel ratio of 1.
        const auto frame = [&](const QWidget* w) { return QRect(w->mapTo(form, QPoint()), w->size()); };
        // Captions, the name, figures, quantities and steppers on the panel.
        for (auto* label : form->findChildren<QLabel*>())
        {
            // isVisibleTo asks whether the label would show if the form did, so it works even when
            // the form itself is not on screen. Empty labels have no strokes to measure.
            if (!label->isVisibleTo(form) || label->text().isEmpty())
                continue;
            EXPECT_GE(qmv::test::Contrast(ink(image, frame(label), ground), ground), 4.5)
                << label->text().toStdString();
        }
        for (auto* button : form->findChildren<QMVUIImageButton*>())
        {
            if (!button->isVisibleTo(form) || button->text().isEmpty())
                continue;
            EXPECT_GE(qmv::test::Contrast(ink(image, frame(button), ground), ground), 3.0)
                << button->text().toStdString();
        }
        // Typed text on the box's own ground.
        for (QWidget* field : {static_cast<QWidget*>(form->codeField()), static_cast<QWidget*>(form->countField()),
                               static_cast<QWidget*>(form->accountField())})
        {
            // Three pixels are cut off each side to leave out the border. The corner that remains
            // gives the ground of the box, which differs from that of the panel.
            const QRect inside = frame(field).adjusted(3, 3, -3, -3);
            const QColor box = image.pixelColor(inside.topLeft());
            EXPECT_GE(qmv::test::Contrast(ink(image, inside, box), box), 4.5) << field->objectName().toStdString();
        }
        // Ask 1 above the reference is red, bid 1 below it green.
        const QColor rise = ink(image, frame(form->quoteButton(8)), ground);
        const QColor fall = ink(image, frame(form->quoteButton(3)), ground);
        EXPECT_GT(rise.red(), rise.green() + 80) << rise.name().toStdString();
        EXPECT_GT(fall.green(), fall.red() + 60) << fall.name().toStdString();
    }
    g_nQMVBlackTitle = kept;
}

// The second OnRefresh finds the same code as the first. If that alone cleared m_bNewCode, the
// answer would keep 11.00, a price typed for the former stock.
TEST_F(OrderTicket, ARepeatedInquiryForANewCodeStaysNewUntilAnswered)
{
    Inquire("600000", Inquiry("600000"));
    form->priceField()->setText("11.00");
    form->codeField()->setText("600001");
    form->OnRefresh();
    form->OnRefresh(); // Return before the answer
    EXPECT_EQ(form->m_bNewCode, 1);
    Answer(Inquiry("600001", "其他"));
    EXPECT_EQ(form->priceField()->text(), "10.01") << "the new stock's price replaces the former one";
}

TEST_F(OrderTicket, StepsAndTheAvailableQuantity)
{
    // Without an inquiry the price moves by 0.01. It stops at 0.00 going down, and an empty field
    // counts as 0 going up.
    struct Case
    {
        const char* price;
        bool up;
        const char* after;
    } prices[] = {
        {"0.01", false, "0.00"},
        {"0.00", false, "0.00"},
        {"", true, "0.01"},
        {"10.01", true, "10.02"},
    };
    for (const Case& c : prices)
    {
        form->priceField()->setText(c.price);
        c.up ? form->doUpPrice() : form->doDownPrice();
        EXPECT_EQ(form->priceField()->text().toStdString(), c.after) << c.price;
    }
    struct Count
    {
        const char* count;
        bool up;
        // Going down ends on a whole hundred and not below 100: 150 becomes 100, 100 stays, and 50
        // is even raised to 100.
        const char* after;
    } counts[] = {{"150", false, "100"}, {"100", false, "100"}, {"50", false, "100"}, {"", true, "100"}};
    for (const Count& c : counts)
    {
        form->countField()->setText(c.count);
        c.up ? form->doUpCount() : form->doDownCount();
        EXPECT_EQ(form->countField()->text().toStdString(), c.after) << c.count;
    }

    Inquire("600000", Inquiry("600000"));
    // The second account's own quantity, read from the stored count and not
    // from the title "2.5000亿".
    form->OnComboxSel(0, 1, "A002");
    EXPECT_EQ(form->accountField()->text(), "A002");
    EXPECT_EQ(form->canCountButton()->text(), "2.5000亿");
    form->CountButtonDbClick(form->canCountButton());
    EXPECT_EQ(form->countField()->text(), "250000000");
    // The remainder of 45 is dropped, so 12345 becomes 12300; rounding up would order more than is
    // available.
    form->m_dcanCount = 12345;
    form->CountButtonDbClick(form->canCountButton());
    EXPECT_EQ(form->countField()->text(), "12300") << "a buy takes whole hundreds";
}

TEST_F(OrderTicket, TheBuyCapacityFollowsThePriceAfterTheEdit)
{
    Inquire("600000", Inquiry("600000"));
    QMVTradeResult fund{QMVTradeCode::FundInquiry};
    // Funds of 10000 are given before the price is typed digit by digit. The field thus holds 1
    // before it holds 10, and the quantity is checked after the last digit. The expected 900 lies
    // below the plain quotient 10000 / 10 = 1000.
    fund.m_ayNumbers = {10000};
    form->DealGetTradeDataSucc(fund);
    form->priceField()->clearShowData();
    form->priceField()->insertText("1");
    form->priceField()->insertText("0");
    EXPECT_EQ(form->canCountButton()->text(), "900");
}

TEST_F(OrderTicket, ShowingTheFormAgainKeepsTypedPriceAndQuantity)
{
    // Sets code, price and quantity from outside. Showing the form again must not apply them a
    // second time, or 9.5 and 100 would overwrite what the customer typed.
    form->SetPriceVolumn("600000", 9.5, 100);
    form->priceField()->setText("9.80");
    form->countField()->setText("500");
    form->viewDidDisappear(false);
    form->viewDidAppear(false);
    EXPECT_EQ(form->priceField()->text(), "9.80");
    EXPECT_EQ(form->countField()->text(), "500");
}

TEST_F(OrderTicket, ChecksRefuseInTheirOrder)
{
    // The order of the checks is code, account, price, quantity. The first case leaves all of them
    // empty and still expects a single message; the second has price and quantity but no account,
    // since no inquiry was answered.
    struct Case
    {
        const char* code;
        bool inquire;
        const char* price;
        const char* count;
        const char* message;
    } cases[] = {
        {"", false, "", "", "请输入股票代码！"},
        {"600000", false, "10", "100", "请选择帐号！"},
        {"600000", true, "", "100", "请输入委托价格！"},
        {"600000", true, "10", "0", "请输入委托数量！"},
    };
    for (const Case& c : cases)
    {
        form->OnClear();
        if (c.inquire)
            Inquire(c.code, Inquiry(c.code));
        else
            form->codeField()->setText(c.code);
        // Price and quantity are set after the inquiry, because its answer fills the price field
        // with 10.01 and the third case needs it empty.
        form->priceField()->setText(c.price);
        form->countField()->setText(c.count);
        EXPECT_FALSE(form->CheckInPut()) << c.message;
        EXPECT_EQ(messages.Take(), std::vector<std::string>{c.message});
    }
    // An edited code drops the former stock's accounts and name.
    Inquire("600000", Inquiry("600000"));
    // The change of text alone drops them, before any refresh. An order for 600001 can therefore
    // not leave with an account that came with 600000.
    form->codeField()->setText("600001");
    EXPECT_TRUE(form->nameLabel()->text().isEmpty());
    form->priceField()->setText("10");
    form->countField()->setText("100");
    EXPECT_FALSE(form->CheckInPut());
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"请选择帐号！"});
    EXPECT_TRUE(Orders().empty());
}

// CheckInPut freezes the order when it opens the confirmation. Whatever reaches the form
// afterwards must not alter it, and however many answers the box gets, it goes out once.
TEST_F(OrderTicket, ConfirmSendsWhatWasConfirmedExactlyOnce)
{
    Inquire("600000", Inquiry("600000", "浦发银行", 3));
    form->priceField()->setText("1.2");
    form->countField()->setText("500");
    ASSERT_TRUE(form->CheckInPut());
    ASSERT_TRUE(form->confirmation());
    const std::string text = form->confirmation()->message().toStdString();
    EXPECT_NE(text.find(" 委托帐号:A001\r\n"), std::string::npos);
    // The typed 1.2 is shown with the stock's three decimals, and the order below carries the same
    // text.
    EXPECT_NE(text.find(" 委托价格:1.200\r\n"), std::string::npos);
    EXPECT_NE(text.find(" 确认买入股票?"), std::string::npos);

    // A reply under the open confirmation changes the form, not the order.
    JYInquireStockResult other = Inquiry("600000", "浦发银行", 2);
    other.m_ayAccounts = {Account("B009", "SZACCOUNT", "1")};
    form->OnRefresh();
    Answer(other);
    form->priceField()->setText("9.99");
    form->goBuySeal(); // no second confirmation while one is open
    form->confirmation()->answer(0);
    // The box is fetched through confirmation() once more, so the accessor still has to return it
    // after the first answer.
    form->confirmation()->answer(0);           // a double click
    form->alertViewClickedButtonAtIndex(1, 0); // a late answer to the same box

    const auto orders = Orders();
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(Value(orders[0], "StockCode"), "600000");
    // The form has meanwhile received account B009, two decimals and the price 9.99. A001, 1.200
    // and 500 show that the order was not read from the fields again.
    EXPECT_EQ(Value(orders[0], "WTAccount"), "A001");
    EXPECT_EQ(Value(orders[0], "WTAccountType"), "SHACCOUNT");
    EXPECT_EQ(Value(orders[0], "Price"), "1.200");
    EXPECT_EQ(Value(orders[0], "Volume"), "500");
    EXPECT_EQ(Value(orders[0], "Direction"), "B");
}

TEST_F(OrderTicket, CancelAnAccountChangeOrALapsedLoginSendNothing)
{
    Inquire("600000", Inquiry("600000"));
    form->countField()->setText("100");
    ASSERT_TRUE(form->CheckInPut());
    // Button 1 cancels. The quantity stays in the field, so the customer can correct the order
    // instead of typing it anew.
    form->confirmation()->answer(1);
    EXPECT_EQ(form->countField()->text(), "100");

    // An account change under the open box: the former account's order goes
    // nowhere, and the box goes with it.
    ASSERT_TRUE(form->CheckInPut());
    // QPointer turns null if the account change destroys the box, so the check below accepts a box
    // that is gone as well as one that is hidden.
    QPointer<qmv::Alert> box = form->confirmation();
    form->ClearInterface();
    EXPECT_TRUE(!box || !box->isVisible());
    for (int tag = 1; tag <= 3; ++tag) // a late "确定" of any box
        form->alertViewClickedButtonAtIndex(tag, 0);
    EXPECT_TRUE(Orders().empty());
    EXPECT_TRUE(form->codeField()->text().isEmpty());
    Inquire("600000", Inquiry("600000"));
    form->countField()->setText("100");

    ASSERT_TRUE(form->CheckInPut());
    // The login lapses after the checks have passed, so it has to be tested once more when the box
    // is answered.
    QMVServerListDeal::SetTradeLogState(0, 1);
    form->confirmation()->answer(0);
    EXPECT_TRUE(Orders().empty());
    EXPECT_EQ(messages.Take(), std::vector<std::string>{QMVTradeText::LoggedOut});
}

TEST_F(OrderTicket, AnyOrderResultEmptiesTheForm)
{
    Inquire("600000", Inquiry("600000", "浦发银行", 3));
    QMVTradeResult refused{QMVTradeCode::OrderAnswer};
    // The answer carries -1 and stands for a refused order. Even then the form is emptied, so the
    // same order cannot be sent again with one more click.
    refused.m_ayNumbers = {-1};
    form->DealGetTradeDataSucc(refused);
    EXPECT_TRUE(form->codeField()->text().isEmpty());
    EXPECT_TRUE(form->accountField()->text().isEmpty());
    EXPECT_EQ(form->m_nDotValid, 3) << "the decimals stay until the next inquiry";
}

// Unlike a query, an order whose answer is lost may have been carried out. The message has to say
// so, or the customer might place it twice.
TEST_F(OrderTicket, ALostOrderAnswerSaysItMayHaveGoneThrough)
{
    Inquire("600000", Inquiry("600000"));
    form->countField()->setText("100");
    ASSERT_TRUE(form->CheckInPut());
    form->confirmation()->answer(0);
    ASSERT_EQ(Orders().size(), 1u);
    messages.Take();
    // An inquiry answered meanwhile does not end the order's wait.
    const QMVCJyDataParse inquiry(
        Text({"ErrorNo=0", Key(*form->Requester()), "Action=150", "StockCode=000001", "Title=平安银行"}));
    // This reply goes through the real parsing and bears the requester's own key, so only its
    // action tells it apart from the order's answer. Ending the wait here would cancel the warning
    // below.
    form->Requester()->OnCommNotify(&inquiry, nullptr);
    EXPECT_EQ(form->Requester()->m_cWaitRecvData, 1);
    qmv::Clock::advance(55000);
    const auto shown = messages.Take();
    ASSERT_EQ(shown.size(), 1u);
    // One box holds both sentences, joined by a line break. A query that times out shows only the
    // first.
    EXPECT_EQ(shown[0], std::string(QMVTradeText::LinkLost) + "\n" + QMVTradeText::MayHaveGone);
    EXPECT_EQ(form->Requester()->m_cWaitRecvData, 0);
}
