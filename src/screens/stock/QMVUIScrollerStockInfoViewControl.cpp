/*
 * Runs a stock screen whose content is one pager laid over the centre area. The first layout that
 * finds a centre view makes the pager, through a maker shared by the whole process or as the
 * built-in view, and later layouts just re-frame it. Until then a stock change reaches the base
 * alone, and the new pager picks the stock up through GetStock(). Appearing and disappearing claim
 * and release the shared front-screen pointer.
 */
#include "screens/stock/QMVUIScrollerStockInfoViewControl.h"

#include "quote/core/QMVCMsgWnd.h"
#include "screens/stock/QMVUIBaseScrollerViews.h"
#include "ui/QMVUIGlobals.h"

#include <QAbstractButton>

namespace
{

QMVUIScrollerStockInfoViewControl::PagerMaker& Maker()
{
    // Built on the first call, so a maker can be set even while other statics are still being
    // initialised.
    static QMVUIScrollerStockInfoViewControl::PagerMaker maker;
    return maker;
}

} // namespace

QMVUIScrollerStockInfoViewControl::~QMVUIScrollerStockInfoViewControl()
{
    // The QPointer reads null once the view tree has destroyed the pager, which makes this a no-op
    // instead of a second delete.
    delete m_pager.data();
}

void QMVUIScrollerStockInfoViewControl::SetPagerMaker(PagerMaker maker)
{
    Maker() = std::move(maker);
}

bool QMVUIScrollerStockInfoViewControl::SetStock(const StockUserInfo* stock)
{
    QMVUIStockPopScreen::SetStock(stock);
    if (m_pager)
        m_pager->SetStock(stock);
    return true;
}

void QMVUIScrollerStockInfoViewControl::LoadLayoutMutilViews(uint32_t, uint32_t)
{
    QMVUIStockPopScreen::LoadLayoutMutilViews(0, 0);
    if (!m_pCenterView)
        return;
    const QRect r = m_pCenterView->frame();
    if (m_pager)
    {
        m_pager->setFrame(r);
        return;
    }
    QMVUIBaseHQView* pager = Maker() ? Maker()() : qmv::make<QMVUIBaseScrollerViews>();
    if (!pager)
        return;
    m_pager = pager;
    view()->addSubview(pager);
    // stackUnder moves the caller just below its argument, so the two calls together leave the
    // pager directly above the centre view and below whatever already covered that view.
    pager->stackUnder(m_pCenterView);
    m_pCenterView->stackUnder(pager);
    pager->setFrame(r);
    pager->setBackgroundColor(QColor());
    pager->SetStock(GetStock());
    pager->show();
}

void QMVUIScrollerStockInfoViewControl::AddAndDelStock(QWidget* sender)
{
    if (m_nPageType == kMainReportPage)
    {
        OnEditUserStock();
        return;
    }
    if (!m_pager || !qobject_cast<QAbstractButton*>(sender))
        return;
    const StockUserInfo* stock = m_pager->GetStock();
    // A result of -1 still goes on to AddDelUserStock; -2 and lower stop here.
    if (QMVCMsgWnd::FindUserStock(0, stock, 0) < -1)
        return;
    m_pager->AddDelUserStock(0, stock, 0, 1);
}

void QMVUIScrollerStockInfoViewControl::viewDidAppear(bool animated)
{
    SetTitle(nullptr);
    // The screen in front hears price taps, the history pop-up's dates and
    // watch-list changes.
    g_pCurrentShowVC = this;
    QMVUIStockPopScreen::viewDidAppear(animated);
    // The page on show takes the arrow keys (the pager hands them on).
    if (m_pager)
        m_pager->setFocus(Qt::OtherFocusReason);
}

void QMVUIScrollerStockInfoViewControl::viewDidDisappear(bool animated)
{
    QMVUIStockPopScreen::viewDidDisappear(animated);
    // The next screen may have claimed the pointer already, and its claim must survive.
    if (g_pCurrentShowVC == this)
        g_pCurrentShowVC = nullptr;
}
