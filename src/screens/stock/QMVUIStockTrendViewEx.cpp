/*
 * Lets the user change the lower pane of the intraday chart from a list. showZhiBiao fills two
 * parallel lists to suit the stock's market, names for the slider and pane types for this class.
 * OnComboxSel takes the chosen row, finds its type and has CommandOfType turn it into a window
 * command. The row number is the only link between the two steps, so names and types have to be
 * added in pairs.
 */
#include "screens/stock/QMVUIStockTrendViewEx.h"

#include "foundation/QMVMarketType.h"
#include "quote/core/QMVCMsgWnd.h"

namespace
{
constexpr int kListWidth = 100;

struct LowerPane
{
    const char* name;
    int type;
};
// The type is not the row: "买卖力道" stands first here but has type 2.
constexpr LowerPane kStockPanes[] = {{"买卖力道", 2}, {"量比指标", 1}};
constexpr LowerPane kShanghaiPanes[] = {{"上证ＡＤＬ指标", 3}, {"上证多空指标", 4}, {"上证买卖力道", 5}};
constexpr LowerPane kShenzhenPanes[] = {{"深证ＡＤＬ指标", 3}, {"深证多空指标", 4}, {"深证买卖力道", 5}};
} // namespace

void QMVUIStockTrendViewEx::NewDispObject(const QMVCVugRect& rect, bool bRefresh)
{
    QMVUIQuoteChartView::NewDispObject(rect, bRefresh);
    if (GetMsgWnd())
        return;
    m_names.clear();
    m_types.clear();
    // Zero means that no menu was set. A caller who wants another one has to call setNMenuID
    // before the window is built.
    if (m_nMenuID == 0)
        m_nMenuID = QMVQuoteMenu::Trend;
    BuildWindow(rect, bRefresh, 0, m_nMenuID, true);
}

unsigned QMVUIStockTrendViewEx::CommandOfType(int type, uint16_t mainMarket)
{
    // The index panes by exchange: ADL, long-short and buy-sell power.
    struct IndexCommands
    {
        uint16_t market;
        unsigned adl, longShort, power;
    };
    static constexpr IndexCommands kIndexCommands[] = {{QMVMarket::ShanghaiStock, 2105, 2106, 2107},
                                                       {QMVMarket::ShenzhenStock, 2114, 2115, 2116}};
    switch (type)
    {
    case 1:
        return 1703;
    case 2:
        return 1702;
    case 3:
    case 4:
    case 5:
        // The same type leads to a different command on each exchange: type 4 gives 2106 for
        // Shanghai and 2115 for Shenzhen. For another market the type number itself is returned.
        for (const auto& row : kIndexCommands)
            if (row.market == mainMarket)
                return type == 3 ? row.adl : type == 4 ? row.longShort : row.power;
        return unsigned(type);
    case 6:
        return 1801;
    // Type 0, the plain "分时走势" row, ends here.
    default:
        return 1701;
    }
}

void QMVUIStockTrendViewEx::showZhiBiao(int nType, const QRect& rcFrom)
{
    (void)nType;
    m_names.clear();
    m_types.clear();
    auto add = [this](const LowerPane& pane)
    {
        m_names << QString::fromUtf8(pane.name);
        m_types.push_back(pane.type);
    };
    // This row is there for every stock. A share outside both index markets gets types 0, 2, 1, so
    // choosing row 1 means type 2 and command 1702. An index market other than the two below is
    // left with this row alone.
    add({"分时走势", 0});
    const uint16_t type = m_pStock.m_ciStockCode.m_cCodeType;
    if (!MakeIndexMarket(type))
        for (const auto& pane : kStockPanes)
            add(pane);
    if (type == QMVMarket::ShanghaiStock)
        for (const auto& pane : kShanghaiPanes)
            add(pane);
    else if (type == QMVMarket::ShenzhenStock)
        for (const auto& pane : kShenzhenPanes)
            add(pane);

    QRect frame = rcFrom;
    frame.setWidth(kListWidth);
    if (!m_slider)
    {
        m_slider = new QMVComSlidDownView(this);
        m_slider->m_nFontSize = 14;
        m_slider->_maxRowCount = 8;
        m_slider->m_nCellHeight = 30;
        m_slider->isJYSlider = false;
        m_slider->m_bTechSlider = true;
        m_slider->setDelegate(this);
    }
    m_slider->setGeometry(frame);
    m_slider->tableData = m_names;
    m_slider->m_bShowFromBottom = true;
    m_slider->show();
    m_slider->doShowList();
}

void QMVUIStockTrendViewEx::OnComboxSel(uint32_t sender, int nSel, const QString& text)
{
    (void)sender, (void)text;
    // The row is checked against the types as they are now, since the lists are rebuilt each time
    // the button is pressed.
    if (nSel < 0 || size_t(nSel) >= m_types.size() || !GetMsgWnd())
        return;
    // CommandOfType compares main markets, so the stock's full market code is reduced first.
    const unsigned cmd =
        CommandOfType(m_types[size_t(nSel)], uint16_t(MakeMainMarket(m_pStock.m_ciStockCode.m_cCodeType)));
    GetMsgWnd()->OnMenuMsg(cmd, &m_pStock);
}

void QMVUIStockTrendViewEx::OnF5()
{
    if (QMVUIBaseHQViewDelegate* owner = delegate(); owner && !owner->OnF5())
        owner->QMVUIBaseHQViewMoving(this, 37);
}

void QMVUIStockTrendViewEx::drawRect(QPainter& painter)
{
    QMVUIQuoteChartView::drawRect(painter);
    if (GetMsgWnd() && pageType() == kChartPage22)
        drawStockName(painter, QRectF(rect()).translated(-90, 0));
}
