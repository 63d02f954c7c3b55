/*
 * Decides whether a trading page may act, and handles the forced logout. A page number is looked
 * up in a table of ranges to find the kind of login it needs, and that kind is then checked
 * against the current logins. IsCanTrade adds the user's side: a login screen or a message when
 * the login is missing.
 */
#include "screens/trade/QMVUIBaseTradeView.h"

#include "foundation/QMVVugMsgBox.h"
#include "net/QMVServerListDeal.h"
#include "ui/QMVUIFuncNumbers.h"
#include "ui/QMVUIShell.h"

#include <array>

namespace
{
// Held but not owned: nothing here deletes the shell, and OnNeedLoginout copes with null.
QMVTradeShell* g_pTradeShell = nullptr;

struct GateRow
{
    int first;
    int last;
    int kind;
};

// Both ends are inclusive and the ranges don't overlap. Numbers in the gaps, such as 4200 or 4603,
// match no row and get kind 0.
constexpr std::array<GateRow, 6> kGate{{
    {3801, 4199, QMVTradeLoginKind::Stock},
    {4201, 4299, QMVTradeLoginKind::Futures},
    {4301, 4349, QMVTradeLoginKind::Stock},
    {4451, 4549, QMVTradeLoginKind::Other},
    {4551, 4602, QMVTradeLoginKind::Stock},
    {4604, 4622, QMVTradeLoginKind::Stock},
}};

constexpr int kFuturesLogout = 4205;
} // namespace

QMVTradeShell* QMVGetTradeShell()
{
    return g_pTradeShell;
}

void QMVSetTradeShell(QMVTradeShell* shell)
{
    g_pTradeShell = shell;
}

int QMVTradeGateLoginKind(int pageType)
{
    for (const auto& row : kGate)
        if (pageType >= row.first && pageType <= row.last)
            return row.kind;
    return 0;
}

bool QMVTradeGateInForce(int pageType)
{
    const int kind = QMVTradeGateLoginKind(pageType);
    if (kind == 0)
        return false;
    if (QMVServerListDeal::IsTradeLogin(kind))
        return true;
    // Pages 4551 to 4602 need a stock login by the table but accept a margin login as well.
    return pageType >= 4551 && pageType <= 4602 && QMVServerListDeal::IsTradeLogin(QMVTradeLoginKind::Margin);
}

void QMVUIBaseTradeView::InitData()
{
    QMVBaseTimerView::InitData();
    m_bIsWhite = 0;
    m_bIsViewDidLoad = 1;
    m_cWaitRecvData = 0;
    m_requestZX = 0;
}

bool QMVUIBaseTradeView::IsCanTrade(bool bLogin, qmv::Screen* popVC)
{
    const int kind = QMVTradeGateLoginKind(pageType());
    // A page outside the table is refused without any message.
    if (kind == 0)
        return false;
    if (QMVTradeGateInForce(pageType()))
        return true;
    if (bLogin)
    {
        if (auto* shell = QMVGetUIShell())
            shell->StockTradeLogin(popVC, static_cast<uint32_t>(kind));
    }
    else
    {
        VugMsgBox(QMVTradeText::Title, QMVTradeText::LoggedOut);
    }
    // Refused even when the login screen was opened, so the caller has to repeat its action after
    // the login.
    return false;
}

void QMVUIBaseTradeView::OnNeedLoginout(bool need)
{
    (void)need;
    // The same range as the futures row of the gate table: page 4250 sends 4205, page 3822 the
    // general trade logout.
    const bool futures = pageType() >= 4201 && pageType() <= 4299;
    QMVUIOnMsg(futures ? kFuturesLogout : QMVFunc::TradeLogout, 0u, 1u);
    if (auto* shell = QMVGetTradeShell())
        shell->ShowJYViewController();
}
