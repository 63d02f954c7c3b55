// Orders, withdrawals and bank transfers through the trading tab's own
// screens, each with the trading link cut at a random point: before the
// request, after the request before its answer, in the middle of the answer,
// or with the answer lost. The simulated broker's books are the truth: after
// each, what it executed is compared with what was asked and with what the
// client told the customer. Nothing may be executed twice, differ from what
// was asked, or be reported as done when it was not; a refusal must mean that
// nothing was done. The manual clock runs ten times faster than the wall, so
// that the 55-second wait for a lost answer passes in seconds.
//
// QMV_LINKCUT_SEED and QMV_LINKCUT_ROUNDS choose the run (docs/soundness.md).
#include "TradeJourney.h"
#include "net/QMVCExchangeComm.h"
#include "platform/Clock.h"
#include "screens/trade/QMVUIBaseSearchViewBS.h"
#include "screens/trade/QMVUISearchDRWTView.h"
#include "screens/trade/QMVUIStockBankCardTrans.h"
#include "screens/trade/QMVUITradeGridView.h"
#include "trade/QMVJYSearchComm.h"
#include "ui/widgets/QMVUINumTextField.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>

namespace
{

enum class Op
{
    Buy,
    Sell,
    Withdraw,
    BankIn,
    BankOut,
};
constexpr const char* kOpNames[] = {"buy", "sell", "withdraw", "bank to securities", "securities to bank"};

enum class Cut
{
    None,
    BeforeRequest, // the link goes as "确定" is pressed
    AfterRequest,  // the request is read, then the link closes
    MidReply,      // the answer's first bytes arrive, then the link closes
    ReplyLost,     // the answer never comes
};
constexpr const char* kCutNames[] = {"no cut", "cut before the request", "cut after the request", "cut mid-reply",
                                     "answer lost"};

// What the client told the customer.
enum class Said
{
    Done,
    Lost, // the link failed: it may or may not have gone through
    Refused,
    Nothing,
};
constexpr const char* kSaidNames[] = {"done", "link lost", "refused", "nothing"};

constexpr int kShift = 100; // ms of the manual clock for each 10 ms of the wall
constexpr int kRowHeight = 34;

QString Qs(const std::string& text)
{
    return QString::fromStdString(text);
}

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback)
{
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// The account the rounds trade on: money and shares for a thousand orders.
const QString kTrader = QStringLiteral("10000077");
const QString kPassword = QStringLiteral("777777");
const QString kTraderText =
    QStringLiteral("[10000077]\npassword=777777\nname=演示客户丁\nbranch=0001\naccounttype=1\n"
                   "fundaccount=10000077\nshanghai=A100000077\nshenzhen=0100000077\n"
                   "cash=100000000.00\nbank=100000000.00\nholdings=600000:0x1101:1000000:9.850");

// What the rounds executed, in their order: the broker's books at the end
// of the run must hold exactly this beyond what they held at its start, so
// that a request sent again between rounds, which no round counts, is seen.
struct Ledger
{
    struct PlacedOrder
    {
        std::string code;
        bool buy = true;
        std::int64_t quantity = 0;
        std::int64_t priceMilli = 0;
    };
    struct MadeTransfer
    {
        bool toSecurities = true;
        std::int64_t cents = 0;
        bool done = false;
    };
    std::size_t firstOrder = 0;    // the broker's orders before the run
    std::size_t firstTransfer = 0; // the account's transfers before the run
    std::int64_t cashCents = 0;    // the account's money before the run
    std::int64_t bankCents = 0;
    std::vector<std::pair<std::string, std::int64_t>> holdings; // code and quantity before the run
    std::vector<PlacedOrder> orders;
    std::vector<std::string> withdrawn; // contact numbers
    std::vector<MadeTransfer> transfers;
};

} // namespace

class LinkCutTrade : public TradeJourney
{
protected:
    void SetUp() override
    {
        broker = DemoBroker(kTraderText);
        TradeJourney::SetUp();
    }
    void TearDown() override
    {
        m_fastClock.stop();
        qmv::Clock::setManual(false);
        TradeJourney::TearDown();
    }

    // Time runs faster from here on: the client's time-outs and retries come
    // within seconds.
    void RunClockFast()
    {
        qmv::Clock::setManual(true);
        QObject::connect(&m_fastClock, &QTimer::timeout, [] { qmv::Clock::advance(kShift); });
        m_fastClock.start(10);
    }

    int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(m_random); }
    const sim::Account& Me() const { return *broker.Find(kTrader.toStdString()); }
    std::string PriceText(const sim::Security& security, std::int32_t price) const
    {
        return sim::MilliText(std::int64_t(price) * 1000 / market.MarketOf(security).priceUnit, 2);
    }

    // The link back, logged in and nothing waiting: the ground of a round.
    bool Ready()
    {
        const bool ready = waitUntil(
            [this]
            {
                if (Alert())
                    TakeAlert();
                return g_pExchangeCommManager && g_pExchangeCommManager->IsReady() && LoggedIn() && Workspace() &&
                       !(g_pNewProgress && g_pNewProgress->isVisible());
            },
            60000);
        EXPECT_TRUE(ready) << "the trading link and login come back";
        return ready;
    }
    void GoTo(int pageId, const QString& entry)
    {
        QMVUIBaseTradeView* page = Workspace() ? Workspace()->m_pGridView.get() : nullptr;
        if (!page || int(page->pageType()) != pageId)
            Choose(entry);
    }

    void Arm(Cut cut, const char* action)
    {
        sim::Faults& faults = server.FaultsOf(sim::Link::Trade);
        switch (cut)
        {
        case Cut::None:
            break;
        case Cut::BeforeRequest:
            server.DropConnections(sim::Link::Trade);
            if (Pick(2))
                settle(); // the client may or may not have seen the link go
            break;
        case Cut::AfterRequest:
            faults.closeAfterRead = true;
            break;
        case Cut::MidReply:
            faults.cutAt = 1 + Pick(40);
            break;
        case Cut::ReplyLost:
            faults.dropReplyTo = action;
            break;
        }
    }
    // The client's word after the request: the first message shown, taken.
    std::pair<Said, QString> Answer(const QStringList& done)
    {
        // Well past the screens' 55-second time-out, which a loaded machine may fire late.
        if (!waitUntil([this] { return Alert() != nullptr; }, 120000))
            return {Said::Nothing, {}};
        const QString text = TakeAlert();
        server.FaultsOf(sim::Link::Trade) = {};
        m_said = Said::Refused;
        for (const QString& word : done)
            if (text.startsWith(word))
                m_said = Said::Done;
        if (text.startsWith(QString::fromUtf8(QMVTradeText::LinkLost)))
            m_said = Said::Lost;
        return {m_said, text};
    }

    // One order placed through the ticket of the buy or sell page.
    std::string Order(bool buy, Cut cut)
    {
        GoTo(buy ? 3803 : 3804, buy ? QStringLiteral("买入") : QStringLiteral("卖出"));
        QMVUIBaseSearchViewBS* page = Loaded<QMVUIBaseSearchViewBS>(buy ? 3803 : 3804);
        if (!page)
            return "no order page";
        QMVUIBaseBuySaleView* ticket = page->m_pDateView();
        const auto idle = [ticket]
        { return ticket->Requester()->m_cWaitRecvData == 0 && ticket->Requester()->m_cSend == 0; };
        const sim::Security& share = buy ? *m_shares[std::size_t(Pick(int(m_shares.size())))] : *m_held;
        Tap(ticket->toolbar(), QStringLiteral("清空"));
        typeText(ticket->codeField(), Qs(share.code));
        if (!waitUntil([&] { return ticket->nameLabel()->text() == share.name && idle(); }, 30000))
            return "the ticket did not take " + share.code;
        // A price that stays open: under the market to buy, over it to sell.
        const sim::Quote quote = market.QuoteOf(share);
        const QString price = Qs(PriceText(share, buy ? quote.bid[4] : quote.ask[4]));
        const QString quantity = QString::number(100 * (1 + Pick(20)));
        ticket->priceField()->clear();
        typeText(ticket->priceField(), price);
        ticket->countField()->clear();
        typeText(ticket->countField(), quantity);
        Tap(ticket->toolbar(), QStringLiteral("确定"));
        if (!waitUntil([&] { return ticket->confirmation() && Alert() == ticket->confirmation(); }))
            return "no confirmation: " + (Alert() ? Alert()->message().toStdString() : std::string("none"));

        const std::size_t before = broker.Orders().size();
        Arm(cut, "110");
        Tap(Alert(), QStringLiteral("确定"));
        const auto [said, text] = Answer({QStringLiteral("委托已受理")});
        if (!Ready())
            return "not ready after the answer";
        const std::size_t executed = broker.Orders().size() - before;
        if (const std::string fault = Judge(said, text, executed); !fault.empty())
            return fault;
        if (executed == 1)
        {
            const sim::Order& order = broker.Orders().back();
            if (order.code != share.code || order.buy != buy || QString::number(order.quantity) != quantity ||
                Qs(sim::MilliText(order.priceMilli, 2)) != price)
                return "the order differs: " + order.code + " " + std::to_string(order.quantity) + " at " +
                       sim::MilliText(order.priceMilli, 2) + ", asked " + share.code + " " + quantity.toStdString() +
                       " at " + price.toStdString();
            m_ledger.orders.push_back({order.code, order.buy, order.quantity, order.priceMilli});
        }
        return {};
    }

    // One open order of today's list withdrawn; a buy when none is open.
    std::string Withdraw(Cut cut)
    {
        const bool fresh = !Page<QMVUISearchDRWTView>();
        GoTo(3823, QStringLiteral("当日委托"));
        auto* orders = Loaded<QMVUISearchDRWTView>(3823);
        if (!orders)
            return "no list of today's orders";
        if (!fresh)
        {
            Tap(orders->toolbar(), QStringLiteral("刷新"));
            if (!waitUntil([&] { return orders->Requester()->m_cWaitRecvData == 0; }, 30000) || !NotBusy())
                return "today's orders did not load again";
        }
        int row = -1;
        for (int i = 0; i < int(orders->m_ayScrollerData.size()) && row < 0; ++i)
            if (Cell(orders, i, QStringLiteral("状态")) == QStringLiteral("未成交"))
                row = i;
        if (row < 0 || orders->m_nContactIndex < 0)
            return Order(true, cut);
        const auto withdrawn = [this]
        {
            return std::count_if(broker.Orders().begin(), broker.Orders().end(),
                                 [](const sim::Order& order) { return order.withdrawn; });
        };
        const auto before = withdrawn();
        click(orders->gridView()->titleView(), QPoint(45, row * kRowHeight + kRowHeight / 2));
        settle();
        // The list may have been loaded again under the click.
        if (orders->m_nSelectRow != row || row >= int(orders->Requester()->m_ayGridData.size()))
        {
            ++m_unasked;
            return withdrawn() == before ? std::string() : "withdrawn without being asked";
        }
        const std::string contact =
            orders->Requester()->m_ayGridData[std::size_t(row)][std::size_t(orders->m_nContactIndex)];
        Tap(orders->toolbar(), QStringLiteral("撤单"));
        if (!waitUntil([&] { return Alert() && Alert() == orders->confirmation(); }, 5000))
        {
            // The list was reloaded under the mark, or the order may no
            // longer be withdrawn: nothing is asked, and nothing may be done.
            ++m_unasked;
            const QString refusal = Alert() ? TakeAlert() : QString();
            std::fprintf(stderr, "withdrawal of %s not asked: %s\n", contact.c_str(), refusal.toStdString().c_str());
            return withdrawn() == before ? std::string() : "withdrawn without being asked";
        }

        Arm(cut, "BATCHWITHDRAW");
        Tap(Alert(), QStringLiteral("确定"));
        const auto [said, text] = Answer({QStringLiteral("撤单成功")});
        if (!Ready())
            return "not ready after the answer";
        const auto executed = std::size_t(withdrawn() - before);
        if (const std::string fault = Judge(said, text, executed); !fault.empty())
            return fault;
        if (executed == 1)
        {
            const auto it = std::find_if(broker.Orders().begin(), broker.Orders().end(),
                                         [&](const sim::Order& order) { return order.contact == contact; });
            if (it == broker.Orders().end() || !it->withdrawn)
                return "another order than " + contact + " was withdrawn";
            m_ledger.withdrawn.push_back(contact);
        }
        return {};
    }

    // An amount to the cent between the bank and the securities account.
    std::string Transfer(bool toSecurities, Cut cut)
    {
        const int pageId = toSecurities ? 3808 : 3809;
        QMVUIBaseJYClientList* workspace = Workspace();
        QMVUIBaseTradeView* shown = workspace->m_pGridView.get();
        if (!shown || int(shown->pageType()) != pageId)
        {
            int index = -1;
            for (int i = 0; i < workspace->m_pLeftMenu->GetCount() && index < 0; ++i)
                if (const auto* item = workspace->m_pLeftMenu->GetDataAt(i); item && int(item->m_nID) == pageId)
                    index = i;
            if (index < 0)
                return "no menu entry " + std::to_string(pageId);
            workspace->m_pLeftView->SetSelect(index);
            settle();
        }
        QMVUIStockBankCardTrans* form = nullptr;
        if (!waitUntil(
                [&]
                {
                    form = Page<QMVUIStockBankCardTrans>();
                    return form && int(form->pageType()) == pageId && !form->moneyField()->text().isEmpty() &&
                           form->Requester()->m_cWaitRecvData == 0;
                },
                30000))
            return "no transfer form";
        const std::int64_t cents = 1 + Pick(99999999);
        const QString amount = QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
        form->amountField()->clear();
        typeText(form->amountField(), amount);
        QLineEdit* password = toSecurities ? form->bankPasswordField() : form->fundPasswordField();
        password->clear();
        typeText(password, kPassword);

        const std::size_t before = Me().transfers.size();
        const std::int64_t cash = Me().cashCents;
        if (!NotBusy())
            return "busy before the transfer";
        Arm(cut, "126");
        QAbstractButton* send = ButtonIn(form->toolbar(), QStringLiteral("确定"));
        if (!send)
            return "no 确定 on the form";
        click(send);
        const auto [said, text] = Answer({QStringLiteral("转账成功")});
        if (!Ready())
            return "not ready after the answer";
        const std::size_t executed = Me().transfers.size() - before;
        if (const std::string fault = Judge(said, text, executed); !fault.empty())
            return fault;
        if (executed == 1)
        {
            const sim::Transfer& made = Me().transfers.back();
            const std::int64_t moved = Me().cashCents - cash;
            if (made.toSecurities != toSecurities || made.cents != cents || moved != (toSecurities ? cents : -cents))
                return "the transfer differs: " + std::to_string(made.cents) + " cents, asked " + std::to_string(cents);
            m_ledger.transfers.push_back({made.toSecurities, made.cents, made.done});
        }
        return {};
    }

    // The books before the first round.
    void OpenLedger()
    {
        m_ledger = {};
        m_ledger.firstOrder = broker.Orders().size();
        m_ledger.firstTransfer = Me().transfers.size();
        m_ledger.cashCents = Me().cashCents;
        m_ledger.bankCents = Me().bankCents;
        for (const sim::Holding& holding : Me().holdings)
            m_ledger.holdings.emplace_back(holding.code, holding.quantity);
    }
    // The broker's books against the sum of the rounds: every order, each
    // withdrawal and transfer, the money on both sides and the shares held.
    std::string Books() const
    {
        const auto& orders = broker.Orders();
        const std::size_t placed = orders.size() - m_ledger.firstOrder;
        if (placed != m_ledger.orders.size())
            return "the broker holds " + std::to_string(placed) + " orders of the run, the rounds placed " +
                   std::to_string(m_ledger.orders.size());
        std::int64_t spent = 0;
        std::map<std::string, std::int64_t> shares(m_ledger.holdings.begin(), m_ledger.holdings.end());
        std::vector<std::string> withdrawn;
        for (std::size_t i = 0; i < placed; ++i)
        {
            const sim::Order& order = orders[m_ledger.firstOrder + i];
            const Ledger::PlacedOrder& asked = m_ledger.orders[i];
            if (order.code != asked.code || order.buy != asked.buy || order.quantity != asked.quantity ||
                order.priceMilli != asked.priceMilli)
                return "order " + std::to_string(i) + " of the run is " + order.code + " " +
                       std::to_string(order.quantity) + " at " + sim::MilliText(order.priceMilli, 2) + ", placed " +
                       asked.code + " " + std::to_string(asked.quantity) + " at " + sim::MilliText(asked.priceMilli, 2);
            spent += order.buy ? order.filledCents : -order.filledCents;
            shares[order.code] += order.buy ? order.filled : -order.filled;
            if (order.withdrawn)
                withdrawn.push_back(order.contact);
        }
        auto toWithdraw = m_ledger.withdrawn;
        std::sort(toWithdraw.begin(), toWithdraw.end());
        std::sort(withdrawn.begin(), withdrawn.end());
        if (withdrawn != toWithdraw)
            return "the broker withdrew " + std::to_string(withdrawn.size()) + " orders of the run, the rounds " +
                   std::to_string(toWithdraw.size());
        const auto& transfers = Me().transfers;
        const std::size_t made = transfers.size() - m_ledger.firstTransfer;
        if (made != m_ledger.transfers.size())
            return "the broker holds " + std::to_string(made) + " transfers of the run, the rounds made " +
                   std::to_string(m_ledger.transfers.size());
        std::int64_t moved = 0;
        for (std::size_t i = 0; i < made; ++i)
        {
            const sim::Transfer& transfer = transfers[m_ledger.firstTransfer + i];
            const Ledger::MadeTransfer& asked = m_ledger.transfers[i];
            if (transfer.toSecurities != asked.toSecurities || transfer.cents != asked.cents ||
                transfer.done != asked.done)
                return "transfer " + std::to_string(i) + " of the run differs from its round's";
            if (transfer.done)
                moved += transfer.toSecurities ? transfer.cents : -transfer.cents;
        }
        if (Me().cashCents != m_ledger.cashCents + moved - spent || Me().bankCents != m_ledger.bankCents - moved)
            return "the money is " + std::to_string(Me().cashCents) + " and " + std::to_string(Me().bankCents) +
                   " cents, the rounds leave " + std::to_string(m_ledger.cashCents + moved - spent) + " and " +
                   std::to_string(m_ledger.bankCents - moved);
        for (const auto& [code, quantity] : shares)
        {
            const sim::Holding* held = nullptr;
            for (const sim::Holding& holding : Me().holdings)
                if (holding.code == code)
                    held = &holding;
            if ((held ? held->quantity : 0) != quantity)
                return "the account holds " + std::to_string(held ? held->quantity : 0) + " of " + code +
                       ", the rounds leave " + std::to_string(quantity);
        }
        return {};
    }

    // The client's word against the broker's books.
    std::string Judge(Said said, const QString& text, std::size_t executed)
    {
        m_executed = executed;
        const std::string shown = std::string(kSaidNames[int(said)]) + " (" + text.toStdString() + ")";
        if (executed > 1)
            return "executed " + std::to_string(executed) + " times, the client said " + shown;
        if (said == Said::Nothing)
            return "the client said nothing";
        if (said == Said::Done && executed == 0)
            return "reported as done, never executed: " + shown;
        if (said == Said::Refused && executed == 1)
            return "reported as refused, executed: " + shown;
        return {};
    }

    std::string Round(Op op, Cut cut)
    {
        switch (op)
        {
        case Op::Buy:
            return Order(true, cut);
        case Op::Sell:
            return Order(false, cut);
        case Op::Withdraw:
            return Withdraw(cut);
        case Op::BankIn:
            return Transfer(true, cut);
        case Op::BankOut:
            return Transfer(false, cut);
        }
        return {};
    }

    // The Shanghai shares to buy, and the one the account holds to sell.
    void FindShares()
    {
        for (const auto& security : market.Securities())
        {
            if (security.type != 0x1101 || !security.code.starts_with("60") || security.name.isEmpty())
                continue;
            if (security.code == "600000")
                m_held = &security;
            else
                m_shares.push_back(&security);
        }
    }

    std::mt19937_64 m_random;
    QTimer m_fastClock;
    Said m_said = Said::Nothing; // the last answer
    std::size_t m_executed = 0;  // what the broker did of the last request
    int m_unasked = 0;           // withdrawals the client refused before asking
    Ledger m_ledger;
    std::vector<const sim::Security*> m_shares;
    const sim::Security* m_held = nullptr;
};

TEST_F(LinkCutTrade, NeitherDoubledNorAlteredNorFalselyDone)
{
    const std::uint64_t seed = EnvNumber("QMV_LINKCUT_SEED", 1);
    const long rounds = long(EnvNumber("QMV_LINKCUT_ROUNDS", 15));
    m_random.seed(seed);
    FindShares();
    ASSERT_TRUE(m_held && !m_shares.empty());
    OpenTradingAs(kTrader, kPassword);
    OpenLedger();
    RunClockFast();
    std::fprintf(stderr, "link cuts: seed %llu, %ld rounds\n", static_cast<unsigned long long>(seed), rounds);
    int said[5][4] = {};
    int executed[5] = {};
    for (long round = 0; round < rounds; ++round)
    {
        ASSERT_TRUE(Ready());
        // A request sent again since the last round shows here first.
        ASSERT_EQ(Books(), "") << "before round " << round << " of seed " << seed;
        const Op op = Op(Pick(5));
        const Cut cut = Cut(Pick(5));
        m_said = Said::Nothing;
        m_executed = 0;
        const std::string fault = Round(op, cut);
        ASSERT_EQ(fault, "") << "round " << round << " of seed " << seed << ": " << kOpNames[int(op)] << ", "
                             << kCutNames[int(cut)];
        ++said[int(cut)][int(m_said)];
        executed[int(cut)] += int(m_executed);
    }
    ASSERT_TRUE(Ready());
    // The last round has no next one to show a request sent again late, on a
    // reconnection or after a time-out: let the client's time run past its
    // longest limit first.
    const qint64 quiet = qmv::Clock::nowMs() + QMVCExchangeComm::kAnswerLimitMs + 10000;
    ASSERT_TRUE(waitUntil([quiet] { return qmv::Clock::nowMs() >= quiet; }, 60000));
    ASSERT_TRUE(Ready());
    EXPECT_EQ(Books(), "") << "after the last round of seed " << seed;
    std::fprintf(stderr, "%d withdrawals not asked\n", m_unasked);
    for (int cut = 0; cut < 5; ++cut)
        std::fprintf(stderr, "%-24s said done %4d, link lost %4d, refused %4d; executed %4d\n", kCutNames[cut],
                     said[cut][0], said[cut][1], said[cut][2], executed[cut]);
}
