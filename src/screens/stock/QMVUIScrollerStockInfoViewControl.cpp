#include "screens/stock/QMVUIScrollerStockInfoViewControl.h"

#include "quote/core/QMVCMsgWnd.h"
#include "screens/stock/QMVUIMutilHQViews.h"
#include "ui/QMVUIGlobals.h"
#include "ui/widgets/QMVMutilScrollView.h"

#include <QAbstractButton>

#include <array>

namespace
{

QMVUIScrollerStockInfoViewControl::PagerMaker& Maker()
{
    static QMVUIScrollerStockInfoViewControl::PagerMaker maker;
    return maker;
}

constexpr int kDotsHeight = 10;
constexpr unsigned kSwipeLeft = 37;
constexpr unsigned kSwipeRight = 39;

// The built-in pager: the K-line chart, the intraday chart and the quote
// panel of one stock, one page on show at a time; a swipe to the left shows
// the next page, to the right the one before, round the ring. A page is made
// when it is first shown and then keeps its window and its stock.
class ChartPager : public QMVUIBaseHQView, public QMVUIBaseHQViewDelegate
{
public:
    static constexpr std::array<int, 3> kPageTypes{1, 2, 3};

    using QMVUIBaseHQView::QMVUIBaseHQView;

    void setUp() override
    {
        QMVUIBaseHQView::setUp();
        m_dots = new QMVPageDots(this);
        m_dots->setNumberOfPages(int(kPageTypes.size()));
        m_dots->show();
    }
    void setFrame(const QRect& frame) override
    {
        QMVUIBaseHQView::setFrame(frame);
        const QRect page(0, 0, frame.width(), std::max(0, frame.height() - kDotsHeight));
        for (QMVUIBaseHQView* view : m_pages)
            if (view)
            {
                if (QMVCMsgWnd* wnd = view->GetMsgWnd())
                    wnd->SetRect({0, 0, page.width(), page.height()});
                view->setFrame(page);
            }
        m_dots->setFrame(QRect((frame.width() - 110) / 2, frame.height() - kDotsHeight, 110, kDotsHeight));
    }
    void SetStock(const StockUserInfo* stock) override
    {
        QMVUIBaseHQView::SetStock(stock);
        if (!stock)
            return;
        for (QMVUIBaseHQView* view : m_pages)
            if (view)
                view->SetStock(stock);
        ShowPage(m_current);
        if (QMVUIBaseHQView* view = m_pages[std::size_t(m_current)])
            view->RequestData(stock);
    }
    bool QMVUIBaseHQViewMoving(QMVUIBaseHQView*, unsigned dir) override
    {
        const int n = int(kPageTypes.size());
        if (dir == kSwipeLeft)
            ShowPage((m_current + 1) % n);
        else if (dir == kSwipeRight)
            ShowPage((m_current + n - 1) % n);
        else
            return false;
        if (QMVUIBaseHQView* view = m_pages[std::size_t(m_current)])
            view->RequestData(GetStock());
        return true;
    }
    // The page on show, from 0.
    int CurrentPage() const { return m_current; }
    QMVUIBaseHQView* Page(int index) const { return m_pages[std::size_t(index)]; }

private:
    void ShowPage(int index)
    {
        m_current = index;
        QPointer<QMVUIBaseHQView>& slot = m_pages[std::size_t(index)];
        if (!slot)
        {
            const QRect page(0, 0, width(), std::max(0, height() - kDotsHeight));
            auto made = QMVUIMutilHQViews::GetBaseView(kPageTypes[std::size_t(index)], page, this);
            if (auto* view = qobject_cast<QMVUIBaseHQView*>(made.get()))
            {
                made.release();
                view->setParent(this);
                view->setFrame(page);
                view->SetStock(GetStock());
                slot = view;
            }
        }
        for (QMVUIBaseHQView* view : m_pages)
            if (view)
                view->setVisible(view == slot);
        m_dots->setCurrentPage(index);
        m_dots->raise();
    }

    std::array<QPointer<QMVUIBaseHQView>, kPageTypes.size()> m_pages;
    QMVPageDots* m_dots = nullptr;
    int m_current = 0;
};

} // namespace

QMVUIScrollerStockInfoViewControl::~QMVUIScrollerStockInfoViewControl()
{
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
    QMVUIBaseHQView* pager = Maker() ? Maker()() : qmv::make<ChartPager>();
    if (!pager)
        return;
    m_pager = pager;
    view()->addSubview(pager);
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
}

void QMVUIScrollerStockInfoViewControl::viewDidDisappear(bool animated)
{
    QMVUIStockPopScreen::viewDidDisappear(animated);
    if (g_pCurrentShowVC == this)
        g_pCurrentShowVC = nullptr;
}
