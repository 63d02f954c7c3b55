/*
 * Builds the futures order screen and gives the query screens their actions. The order screen lays
 * its form beside the query grid, hands the form the rows chosen there, and passes on appearing,
 * disappearing and clearing. An order accepted in the form comes back as a delayed reload of the
 * grid. The query screens let their base set up the requester, then load it with an action, with
 * or without a date range.
 */
#include "screens/futures/QMVUIFuturesViews.h"

#include "platform/Clock.h"
#include "ui/QMVUIGlobals.h"

namespace
{
// An accepted order shows in the positions a second later.
constexpr int kReloadDelayMs = 1000;

void Simple(QMVJYSearchComm* requester, const char* action)
{
    if (requester)
        requester->SetSearchSimple(action);
}

// Both dates go in as 0 here; the screens that call this stand on the base for date-range queries.
void Dated(QMVJYSearchComm* requester, const char* action)
{
    if (requester)
        requester->SetSearchExtand(action, 0, 0);
}
} // namespace

void QMVUIBaseFuturesBS::InitData()
{
    QMVUIBaseSearchView::InitData();
    // The grid starts where the form ends.
    m_nExtendViewFlag = 0x10;
    m_nGridViewYPos = 0;
    m_nGridViewXPos = QMVUIBaseFuturesBSView::kWidth;
}

void QMVUIBaseFuturesBS::LayoutSearchView(bool redraw)
{
    // The two halves of the flag place the form. With 0x10 from InitData the high half keeps it at
    // the left and the low half, 0, keeps it at the top, so it stays at (0, 0). Another high half
    // moves it to the right edge, and a low half of 2 lowers it to the grid's top.
    QRect rect(0, 0, QMVUIBaseFuturesBSView::kWidth, QMVUIBaseFuturesBSView::kHeight);
    if ((m_nExtendViewFlag & 0xF0) != 0x10)
        rect.moveLeft(width() - rect.width());
    if ((m_nExtendViewFlag & 0x0F) == 2)
        rect.moveTop(m_nGridViewYPos);
    if (!m_form)
    {
        m_form = QMVMakeView<QMVUIBaseFuturesBSView>(rect);
        m_form->setParent(this);
        m_form->setFrame(rect);
        m_form->setVisible(m_nExtendViewFlag != 0);
        m_form->setOnOrderAccepted(
            [this]
            {
                qmv::Timer::singleShot(this, kReloadDelayMs,
                                       [this]
                                       {
                                           // The page may have been left during the delay, so
                                           // visibility is asked when the timer fires, not when
                                           // the order is accepted.
                                           if (isVisible())
                                               LoadPage();
                                       });
            });
        setDelegate(m_form.data());
    }
    else
        m_form->setFrame(rect);
    QMVUIBaseSearchView::LayoutSearchView(redraw);
}

void QMVUIBaseFuturesBS::AttachWorkspace(QMVUIBaseJYClientList* /*workspace*/, int /*searchToTrade*/) {}

void QMVUIBaseFuturesBS::viewDidAppear(bool animated)
{
    QMVUIBaseSearchView::viewDidAppear(animated);
    if (m_form)
        m_form->viewDidAppear(animated);
}

void QMVUIBaseFuturesBS::viewDidDisappear(bool animated)
{
    // The reverse of viewDidAppear: the form goes first, then the base.
    if (m_form)
        m_form->viewDidDisappear(animated);
    QMVUIBaseSearchView::viewDidDisappear(animated);
}

void QMVUIBaseFuturesBS::ClearInterface()
{
    QMVUIBaseSearchView::ClearInterface();
    if (m_form)
        m_form->ClearInterface();
}

void QMVUIFuturesBSView::InitComm()
{
    // The base call comes first here and in the screens below: an action set while there is no
    // requester is dropped by the null test in Simple or Dated.
    QMVUIBaseFuturesBS::InitComm();
    Simple(m_pJYSearchComm.get(), "170");
}

void QMVUIFuturesInquireHoldView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    Simple(m_pJYSearchComm.get(), "170");
}

void QMVUIFuturesInquireEntrustView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    Simple(m_pJYSearchComm.get(), "166");
}

void QMVUIFuturesWithDrawView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    Simple(m_pJYSearchComm.get(), "166");
}

void QMVUIFuturesInquireDealView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    Simple(m_pJYSearchComm.get(), "165");
}

void QMVUIFuturesInquireFundView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    Simple(m_pJYSearchComm.get(), "164");
}

void QMVUIFuturesSeachAccountView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    Simple(m_pJYSearchComm.get(), "162");
}

void QMVUIFuturesInquireHisTransferView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    Simple(m_pJYSearchComm.get(), "163");
}

void QMVUIFuturesInquireHistoryView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    Simple(m_pJYSearchComm.get(), "174");
}

void QMVUIFuturesInquireBankView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    Simple(m_pJYSearchComm.get(), "176");
}

void QMVUIFuturesInquireDealHistoryView::InitComm()
{
    QMVUIBaseSearchViewEx::InitComm();
    Dated(m_pJYSearchComm.get(), "175");
}

void QMVUIFuturesInquireReckoningView::InitComm()
{
    QMVUIBaseSearchViewEx::InitComm();
    Dated(m_pJYSearchComm.get(), "161");
}

void QMVUIFuturesReckoningAffirmView::InitComm()
{
    QMVUIBaseSearchViewEx::InitComm();
    Dated(m_pJYSearchComm.get(), "167");
}
