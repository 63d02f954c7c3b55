/*
 * Lists the fund shares held and keeps the column numbers that pages built on it read. The numbers
 * are -1 until an answer from the list's own requester sets them, just before the grid is filled.
 * Confirmations of derived pages come back through OnAlertAnswer(), which picks the hook by the
 * alert's tag.
 */
#include "screens/fund/QMVUIFundSearchGuFenView.h"

#include "platform/Clock.h"
#include "screens/fund/QMVUIFundSearchDRWTView.h"

namespace
{
constexpr int kStepDelayMs = 100;
}

void QMVUIFundSearchGuFenView::InitData()
{
    QMVUIBaseSearchView::InitData();
    for (int* column :
         {&m_nStockIndex, &m_nStockNumIndex, &m_nJJKYIndex, &m_nGSDM, &m_nFHType, &m_nDrawIndex, &m_nJJMCIndex})
        *column = -1;
}

void QMVUIFundSearchGuFenView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    if (m_pJYSearchComm)
        m_pJYSearchComm->SetSearchSimple("137");
}

void QMVUIFundSearchGuFenPHView::InitComm()
{
    QMVUIFundSearchGuFenView::InitComm();
    // Only the query type is changed after the base's set-up; the dividend page later hands it to
    // its form.
    if (m_pJYSearchComm)
        m_pJYSearchComm->m_nQuestType = kQuestType;
}

void QMVUIFundSearchGuFenView::DealGetTradeDataSucc(const QMVTradeResult& result)
{
    if (result.m_nCode == QMVTradeCode::QueryPage && result.m_pSender)
        DealGetSearchDataSucc(*result.m_pSender);
}

void QMVUIFundSearchGuFenView::DealGetSearchDataSucc(const QMVBaseJYComm& requester)
{
    // Another requester's column numbers would not fit, so only the list's own are taken over.
    if (const QMVJYSearchComm* query = Requester(); query && &requester == query)
    {
        m_nStockIndex = query->m_nJJDMIndex;
        m_nStockNumIndex = query->m_nJJNumIndex;
        m_nJJKYIndex = query->m_nJJKYIndex;
        m_nGSDM = query->m_nJJGSDM;
        m_nFHType = query->m_nFHTypeIndex;
        m_nDrawIndex = query->m_nDrawIndex;
        m_nJJMCIndex = query->m_nJJMCIndex;
    }
    QMVFundFillGrid(*this, requester);
}

void QMVUIFundSearchGuFenView::Operator()
{
    IsCanTrade(true, nullptr);
}

void QMVUIFundSearchGuFenView::OnAlertAnswer(int tag, int buttonIndex)
{
    // Button 0 alone goes on. Tag 2 leads to OnShenGou() and tag 3 to OnShuHui(), each after a
    // short pause; other tags do nothing.
    if (buttonIndex != 0)
        return;
    if (tag == kShenGouTag)
        qmv::Timer::singleShot(this, kStepDelayMs, [this] { OnShenGou(); });
    else if (tag == kShuHuiTag)
        qmv::Timer::singleShot(this, kStepDelayMs, [this] { OnShuHui(); });
}
