// The quote panel on a real socket to the simulated quote server: what it
// shows of each market family is what the simulator quotes.
#include "PanelSupport.h"
#include "foundation/QMVCDisStyleObj.h"
#include "net/QMVCCommDataManager.h"
#include "sim/Broker.h"
#include "sim/Server.h"

#include <QTest>

namespace
{
// An upper limit: the waits end as soon as their condition holds.
constexpr int kWaitMs = 20000;
}

class PanelScenario : public PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        // The server must be listening before its port is asked for. The wait below keeps the
        // event loop running, which lets both ends of the connection work in this one thread.
        ASSERT_TRUE(m_server.Listen());
        m_manager.ConnectTo(QStringLiteral("127.0.0.1"), m_server.QuotePort());
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_manager.IsReady(); }, kWaitMs));
    }
    const sim::Security* Find(sim::Board board) const
    {
        // Takes the first security on the board whose type does not have 0x46 as its high byte;
        // null when there is none, which the test asserts against.
        for (const auto& s : m_market.Securities())
            if (m_market.MarketOf(s).board == board && (s.type & 0xFF00) != 0x4600)
                return &s;
        return nullptr;
    }
    // The text of a price as the panel shows it.
    static QString PriceText(int32_t price, const StockUserInfo& stock)
    {
        QMVCHqDataBuffer text;
        QMVCMsgWnd::LongToString(price, stock.m_lPrevClose,
                                 QMVCMsgWnd::GetStockPriceUnit(stock.m_ciStockCode.m_cCodeType),
                                 QMVCMsgWnd::GetStockPriceDecimal(&stock, 0), &text);
        // The first character of the buffer is not part of the price, so the text starts at the
        // second.
        return QString::fromUtf8(text.m_lpszBuffer() + 1);
    }

    // The order of these members matters: the server is built on the market and the broker, and
    // destruction runs backwards, so the manager goes before the server.
    sim::Market m_market{42, QDate::currentDate()};
    sim::Broker m_broker;
    sim::Server m_server{m_market, m_broker};
    QMVCCommDataManager m_manager{QMVTransType::Quote};
};

TEST_F(PanelScenario, EachFamilyShowsTheSimulatorsFigures)
{
    struct Case
    {
        sim::Board board;
        uint16_t mode;
    };
    const Case cases[] = {
        {sim::Board::Stock, QMVShowMode::NewPrice},    {sim::Board::Stock, QMVShowMode::Report},
        {sim::Board::HongKong, QMVShowMode::NewPrice}, {sim::Board::HongKong, QMVShowMode::Report},
        {sim::Board::Futures, QMVShowMode::NewPrice},  {sim::Board::Futures, QMVShowMode::Report},
        {sim::Board::Forex, QMVShowMode::NewPrice},
    };
    for (const auto& c : cases)
    {
        const sim::Security* s = Find(c.board);
        ASSERT_NE(s, nullptr);
        Open(Stock(s->type, s->code.c_str(), m_market.PrevCloseOf(*s)), c.mode, {0, 0, 360, 420});
        m_wnd->SetSender({}); // requests go out on the connection
        // The page gets its stock before the window is registered, since registering sends the
        // request.
        m_wnd->GetFenShiObj()->m_pFenSelObj()->SetStock(&m_stock, 0);
        m_wnd->SetCommDataManager(&m_manager); // registration asks for the data
        const sim::Quote q = m_market.QuoteOf(*s);
        // The open is read through the share record for all families, which relies on it lying at
        // the same place in each family's record.
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_wnd->m_nowData.m_nowData.m_lOpen == q.open; }, kWaitMs))
            << s->code << " " << int32_t(m_wnd->m_nowData.m_nowData.m_lOpen) << " " << q.open;
        Draw();
        const QString open = PriceText(q.open, m_stock);
        EXPECT_TRUE(Shows(open)) << s->code << " " << c.mode << " " << open.toStdString();
        // The high and low are looked for in this mode alone; the report cases check just the
        // open.
        if (c.mode == QMVShowMode::NewPrice)
        {
            EXPECT_TRUE(Shows(PriceText(q.high, m_stock))) << s->code;
            EXPECT_TRUE(Shows(PriceText(q.low, m_stock))) << s->code;
        }
        // Drops this window before the next case opens its own on the same connection.
        m_wnd.reset();
    }
}
