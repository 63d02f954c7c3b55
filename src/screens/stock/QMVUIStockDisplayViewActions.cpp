// The title-bar actions of the single-stock view: the watch-list question,
// the company pages, the price-alert panel and the K-line chart's history and
// period buttons.
#include "foundation/QMVCSystermConfig.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/core/QMVClickPrice.h"
#include "screens/stock/QMVUIStockDisplayView.h"
#include "screens/stock/QMVUIStockTechView.h"
#include "screens/stock/QMVUIYuJingInfoView.h"
#include "ui/QMVStockWebAddress.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUIShell.h"

#include <QLabel>

namespace
{
// The page type the main chart has to report before the history button acts on it.
constexpr int kPageTech = 10;
// What a tapped price proposes: a buy or a sell order.
constexpr int8_t kOrderBuy = 1;
constexpr int8_t kOrderSell = 2;

// The order pop-up of the stock, through the command a tapped price sends.
void OpenOrder(const StockUserInfo& stock, int8_t side)
{
    // A zero code type or an empty code means no stock is chosen, and then no command goes out.
    if (stock.m_ciStockCode.m_cCodeType == 0 || stock.m_ciStockCode.m_cCode[0] == '\0')
        return;
    // The message carries only a pointer to this local, so the pointer is good until this function
    // returns and no longer. A receiver that needs the stock later has to copy it.
    ClickMaiMaiPrice cell{};
    cell.m_cBuySell = side;
    cell.m_StockInfo = stock;
    QMVUIOnMsg(kMsgClickPrice, QMVMsgParam(static_cast<const ClickMaiMaiPrice*>(&cell)), QMVMsgParam(0u));
}

// Tells which sub-market kinds have their pages opened under the stock's own code. Kind 5 does,
// for example, while kind 3 falls to the "000001" cases in the address functions.
bool IsCompanyKind(int kind)
{
    return kind == 1 || kind == 2 || kind == 5 || kind == 6 || kind == 11;
}

// Takes a pointer to member so that one null check serves each address field. Without a
// configuration the result is an empty string, which callers test with isEmpty().
QString Configured(const QMVCHqDataBuffer QMVCSystermConfig::*field)
{
    return g_pSystermConfig ? (g_pSystermConfig.get()->*field).GetNsString() : QString();
}
} // namespace

void QMVUIStockDisplayView::OnAddDelStock()
{
    if (m_pStock.m_ciStockCode.m_cCodeType == 0 || m_pStock.m_ciStockCode.m_cCode[0] == '\0')
        return;
    // The base asks the question and keeps the stock it names with what its
    // "确定" does.
    QMVUIBaseHQView::AddDelUserStock(0, &m_pStock, 0, 1);
}

void QMVUIStockDisplayView::alertViewClickedButtonAtIndex(int tag, int buttonIndex)
{
    if (tag != kTagAddDelStock)
    {
        QMVUIBaseHQView::alertViewClickedButtonAtIndex(tag, buttonIndex);
        return;
    }
    // Button 0 is the confirmation; any other answer leaves the list as it is.
    if (buttonIndex != 0)
        return;
    g_bIsUserStockChanged = true;
    // The stock kept with the question is used, not m_pStock, because the view may have moved to
    // another stock while the question was open. The copy keeps the record steady during the call.
    const StockUserInfo named = m_pAddDelStock;
    QMVCMsgWnd::AddDelUserStock(m_nAddDelMode, &named, 0, 1);
    // The button is refreshed after the list has been changed, and the owner is told last.
    OnChangeAddDelState();
    if (QMVUIStockDisplayViewDelegate* owner = m_pDelegate())
        owner->OnStockChangeForce();
}

// The fallback serves only when there is no name label; a label with empty text gives an empty
// title.
QString QMVUIStockDisplayView::TitleOf(const QString& fallback) const
{
    return pLblStockName ? pLblStockName->text() : fallback;
}

void QMVUIStockDisplayView::OpenWebViewF10(QObject* sender)
{
    QMVUIStockDisplayViewDelegate* owner = m_pDelegate();
    if (!owner)
        return;
    // The null test on the sender matters: without it a null sender would match an F9 button that
    // was not made. Any sender other than that button opens F10, and an empty address is still
    // handed to the owner.
    if (sender && sender == pBtnWebViewF9.data())
        owner->OpenWebViewF10(GetStockF9URL(&m_pStock), TitleOf(QStringLiteral("F9")), true);
    else
        owner->OpenWebViewF10(GetStockF10URL(&m_pStock), TitleOf(QStringLiteral("F10")), false);
}

QString QMVUIStockDisplayView::GetStockF10URL(const StockUserInfo* stock) const
{
    if (!stock || !WhoMarket(stock->m_ciStockCode.m_cCodeType, QMVMarket::Stock))
        return {};
    const QString format = Configured(&QMVCSystermConfig::m_strWebF10URL);
    if (IsCompanyKind(MakeSubMarket(stock->m_ciStockCode.m_cCodeType)))
        return qmv::FillWebAddress(format, {qmv::StockCodeText(*stock)});
    // Other kinds share the page of "000001", but only while the F10 button exists and a format is
    // configured.
    if (pBtnWebViewF10 && !format.isEmpty())
        return qmv::FillWebAddress(format, {QStringLiteral("000001")});
    return {};
}

QString QMVUIStockDisplayView::GetStockF9URL(const StockUserInfo* stock) const
{
    if (!stock)
        return {};
    const uint16_t type = stock->m_ciStockCode.m_cCodeType;
    const QString code = qmv::StockCodeText(*stock);
    const QString host = qmv::StockWebSetting("WebCompanyHost");
    if (WhoMarket(type, QMVMarket::Stock))
    {
        const int kind = MakeSubMarket(type);
        // Funds are tested before the configured format, so their page comes from the company
        // host. With no host only a bare path would remain, so the address is left empty.
        if (kind == QMVMarket::KindFund)
        {
            if (host.isEmpty())
                return {};
            return host + qmv::FillWebAddress(QStringLiteral("/vatn/cachehtml/jjstock/%@.html"), {code});
        }
        const QString format = Configured(&QMVCSystermConfig::m_strWebF9URL);
        if (IsCompanyKind(kind) || format.isEmpty())
            return qmv::FillWebAddress(format, {code});
        // Unlike F10, a missing button here leads to the stock's own code and not to an empty
        // address.
        return qmv::FillWebAddress(format, {pBtnWebViewF9 ? QStringLiteral("000001") : code});
    }
    if (WhoMarket(type, QMVMarket::HongKong))
    {
        if (host.isEmpty())
            return {};
        // The first character of the code is dropped, so "00700" is sent as "0700".
        return host + qmv::FillWebAddress(QStringLiteral("/vatn/CacheHTML/NorvHKStockF9/%@.html?user=QMVNorv&gudi=%@"
                                                         "&type=VIP"),
                                          {code.mid(1), qmv::StockWebSetting("WebHKF9Token")});
    }
    return {};
}

void QMVUIStockDisplayView::OpenWebViewYuJing()
{
    m_bOpenWebYJ = !m_bOpenWebYJ;
    SetYuJingWebHidden(m_bOpenWebYJ);
}

// True opens the panel and false closes it, whatever the name suggests. It sets m_bOpenWebYJ
// itself, and SetButtonPosition calls it again with that flag once the panel exists, so opening
// has to work on a panel that is already open.
void QMVUIStockDisplayView::SetYuJingWebHidden(bool open)
{
    if (!open)
    {
        if (m_btYuJing)
            m_btYuJing->setText(QStringLiteral("预警"));
        if (m_YuJingInfo)
        {
            // A page still loading for a closed panel would keep the busy
            // overlay over the screen.
            m_YuJingInfo->StopLoad();
            m_YuJingInfo->hide();
        }
        m_bOpenWebYJ = false;
        return;
    }
    if (m_btYuJing)
        m_btYuJing->setText(QStringLiteral("关闭"));
    const int titleHeight = pViewTitle ? pViewTitle->height() : kTitleHeight;
    const QRect chart = pUnderView ? pUnderView->frame() : QRect();
    // The panel starts at the left edge and so covers the chart's inset too: a chart at x 100 and
    // 700 wide gives a panel 800 wide. Adding the band height takes it over the band below the
    // chart.
    const QRect panel(0, titleHeight, chart.x() + chart.width(), chart.height() + kBandHeight);
    if (!m_YuJingInfo)
    {
        // Made on the first opening and kept afterwards; closing only hides it.
        m_YuJingInfo = qmv::make<QMVUIYuJingInfoView>();
        m_YuJingInfo->setParent(this);
    }
    m_YuJingInfo->setFrame(panel);
    m_YuJingInfo->show();
    m_YuJingInfo->raise();
    // An empty code is passed on as null, not as a blank record.
    m_YuJingInfo->ShowWeb(m_pStock.m_ciStockCode.m_cCode[0] != '\0' ? &m_pStock : nullptr);
    m_bOpenWebYJ = true;
}

void QMVUIStockDisplayView::OnHisTrendBtn(QObject* sender)
{
    if (!sender || !hqViewMain || hqViewMain->pageType() != kPageTech)
        return;
    // A date of zero or less means there is no day to ask for, so nothing is requested.
    const int32_t date = hqViewMain->GetActiveDate();
    if (date > 0)
        hqViewMain->RequestHisTrendData(hqViewMain->GetStock(), date);
}

void QMVUIStockDisplayView::OnPriodBtn(QObject* sender)
{
    auto* button = qobject_cast<QWidget*>(sender);
    auto* chart = qobject_cast<QMVUIStockTechView*>(hqViewMain.data());
    if (!button || !chart)
        return;
    const QRect at = button->geometry();
    // geometry() is in the parent's coordinates, so the mapping starts from the parent. A button
    // at (100, 0), 60 wide and 30 high, gives its bottom centre (130, 30), then moved into this
    // view's coordinates.
    const QPoint bottom = button->parentWidget()->mapTo(this, QPoint(at.x() + at.width() / 2, at.y() + at.height()));
    chart->showZhouqiEx(QPointF(bottom));
}

void QMVUIStockDisplayView::onBtnBuy(QObject*)
{
    OpenOrder(m_pStock, kOrderBuy);
}

void QMVUIStockDisplayView::onBtnSell(QObject*)
{
    OpenOrder(m_pStock, kOrderSell);
}
