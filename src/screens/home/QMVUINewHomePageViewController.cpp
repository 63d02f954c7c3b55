#include "screens/home/QMVUINewHomePageViewController.h"

#include "platform/Images.h"
#include "platform/Navigation.h"
#include "platform/ScrollView.h"
#include "quote/core/QMVCMsgWnd.h"
#include "screens/home/QMVUIHomePageInfoView.h"
#include "screens/home/QMVUIHomePageLeftView.h"
#include "screens/home/QMVUIHomePageReportGridView.h"
#include "screens/home/QMVUIHomePageSZIndexView.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageView.h"
#include "ui/QMVUINewsBar.h"

namespace
{
const QString kBackground = QStringLiteral("QMVUIHomePageBG.png");

void AppendCodes(const QMVUIHomePageReportGridView* pane, std::vector<CodeInfo>& codes)
{
    QMVCMsgWnd* wnd = pane ? pane->GetMsgWnd() : nullptr;
    if (!wnd)
        return;
    std::vector<StockUserInfo> stocks;
    wnd->GetStockList(stocks);
    for (const StockUserInfo& stock : stocks)
        codes.push_back(stock.m_ciStockCode);
}
} // namespace

QMVUINewHomePageViewController::QMVUINewHomePageViewController(QObject* parent)
    : QMVUIBaseIPadViewController(parent)
{
}

QMVUINewHomePageViewController::~QMVUINewHomePageViewController() = default;

QSize QMVUINewHomePageViewController::ColumnSize()
{
    const QSize size = qmv::Images::naturalSize(QStringLiteral("QMVUIHomePageReport.png"));
    return size.isEmpty() ? kColumnSize : size;
}

QSize QMVUINewHomePageViewController::MenuSize()
{
    const QSize size = qmv::Images::naturalSize(QStringLiteral("QMVUIHomePageMenu.png"));
    return size.isEmpty() ? kMenuSize : size;
}

void QMVUINewHomePageViewController::viewDidLoad()
{
    m_nPageInfo = kPageInfo;
    QMVUIBaseIPadViewController::viewDidLoad();
    view()->setBackgroundColor(Qt::white);
    // The four instruments are subscribed beside the panes on show.
    QMVScreenPush::AddSource(view(),
                             [this](std::vector<CodeInfo>& codes)
                             {
                                 const std::vector<CodeInfo> own = PushCodes();
                                 codes.insert(codes.end(), own.begin(), own.end());
                             });
    SendAutoPush();
}

void QMVUINewHomePageViewController::viewDidAppear(bool animated)
{
    if (g_navigationController && qobject_cast<QMVUINewHomePageViewController*>(g_navigationController->rootScreen()))
        g_navigationController->setNavigationBarHidden(true);
    QMVUIBaseIPadViewController::viewDidAppear(animated);
    LoadPageData();
    SendAutoPush();
    g_pCurrentShowVC = this;
}

void QMVUINewHomePageViewController::viewDidDisappear(bool animated)
{
    QMVUIBaseIPadViewController::viewDidDisappear(animated);
}

void QMVUINewHomePageViewController::LoadPageData()
{
    for (QMVUIHomePageReportGridView* pane : {m_userStock.data(), m_guoJi.data(), m_huShen.data()})
        if (pane)
            pane->LoadPageData();
    if (m_news)
        m_news->OnReflush();
}

void QMVUINewHomePageViewController::LoadLayoutMutilViews(uint32_t pageInfo, uint32_t mode)
{
    QMVUIBaseIPadViewController::LoadLayoutMutilViews(pageInfo, mode);
    qmv::View* root = view();
    if (g_pScrollNews && g_pScrollNews->parentWidget() == root)
        g_pScrollNews->setFrame(GetSplitViewRect(NewsPart));
    PlaceBackground(root);
    const QSize menu = MenuSize();
    // Each pane is made in the view: a pane built apart and added later
    // would be styled again, with all it holds.
    PlaceView(m_left, QRect(10, kGap, menu.width(), menu.height()), root);
    // Three columns from the right edge: the watch list, the index and the
    // pages of the world indices and the A shares; the news under them.
    const QSize column = ColumnSize();
    const int w = column.width();
    const int h = column.height();
    const int x0 = 1024 - kGap - 3 * (w + kGap);
    const QRect userRect(x0, kGap, w, h);
    if (!m_userStock)
        m_userStock = MakeReportGrid(root, QMVUIHomePageReportGridView::PageUserStock, userRect, true);
    else
        m_userStock->setFrame(userRect);
    PlaceView(m_index, QRect(x0 + w + kGap, kGap, w, h), root);
    PlacePager(root, QRect(x0 + 2 * (w + kGap), kGap, w, h + kDotsHeight));
    const QRect newsRect(x0, kGap + h + kNewsGap, kNewsSize.width(), kNewsSize.height());
    if (!m_news)
    {
        m_news = qmv::make<QMVUIHomePageInfoView>(root);
        m_news->setFrame(newsRect);
        m_news->show();
    }
    else
        m_news->setFrame(newsRect);
    if (g_pScrollNews && g_pScrollNews->parentWidget() == root)
        g_pScrollNews->raise();
}

void QMVUINewHomePageViewController::PlaceBackground(qmv::View* root)
{
    if (!m_background)
    {
        m_background = new QMVUIImageView(kBackground, root);
        m_background->show();
    }
    m_background->setFrame(QRect(QPoint(0, 0), root->geometry().size()));
    m_background->lower();
}

template <typename T>
void QMVUINewHomePageViewController::PlaceView(QPointer<T>& pane, const QRect& frame, qmv::View* root)
{
    if (!pane)
    {
        pane = QMVMakeView<T>(frame, root);
        pane->show();
    }
    else
        pane->setFrame(frame);
}

// A list pane of the home page; its page type comes before the first layout,
// which builds the parts it needs.
QMVUIHomePageReportGridView* QMVUINewHomePageViewController::MakeReportGrid(QWidget* parent, int pageType,
                                                                            const QRect& frame, bool show)
{
    auto* grid = qmv::make<QMVUIHomePageReportGridView>(parent);
    connect(grid, &QMVUIHomePageReportGridView::listRenewed, this, [] { QMVScreenPush::SendLater(); });
    // A pane keeps its quote window on the link while the page is hidden; its
    // late replies leave the subscription to the screen in front.
    grid->SetOwnerScreen(this);
    grid->setM_npagetype(pageType);
    grid->setFrame(frame);
    grid->LoadPageData();
    if (show)
        grid->show();
    return grid;
}

// The pager of the world indices and the A shares, with its dots on a strip
// in the panes' own blue under the pages.
void QMVUINewHomePageViewController::PlacePager(qmv::View* root, const QRect& pagerRect)
{
    const bool newPager = !m_pager;
    if (newPager)
    {
        m_pager = qmv::make<QMVMutilScrollView>(root);
        m_pager->setFrame(pagerRect);
        // Before the pages come, so that the sheet does not style them again.
        if (qmv::ScrollView* scroll = m_pager->mutilScrollView())
        {
            scroll->setStyleSheet(QStringLiteral("background: transparent;"));
            scroll->viewport()->setAutoFillBackground(false);
        }
    }
    else
        m_pager->setFrame(pagerRect);
    if (m_pages.empty())
    {
        const QRect pageRect(0, 0, pagerRect.width(), pagerRect.height() - kDotsHeight);
        m_guoJi = MakeReportGrid(m_pager.data(), QMVUIHomePageReportGridView::PageGuoJiIndex, pageRect, false);
        m_huShen = MakeReportGrid(m_pager.data(), QMVUIHomePageReportGridView::PageHuShenAStock, pageRect, false);
        m_pages = {m_guoJi, m_huShen};
    }
    if (newPager)
    {
        m_pager->setPageViews(std::vector<qmv::View*>{m_guoJi.data(), m_huShen.data()});
        m_pager->setDelegate(this);
        m_pager->setBackgroundColor(QColor(0x1F, 0x5F, 0xBF));
        m_pager->show();
    }
}

std::vector<CodeInfo> QMVUINewHomePageViewController::PushCodes() const
{
    std::vector<CodeInfo> codes;
    AppendCodes(m_userStock, codes);
    if (m_index)
        for (const StockUserInfo& stock : QMVUIHomePageSZIndexView::GreatStockArray())
            codes.push_back(stock.m_ciStockCode);
    AppendCodes(m_guoJi, codes);
    AppendCodes(m_huShen, codes);
    return codes;
}

void QMVUINewHomePageViewController::SendAutoPush()
{
    QMVScreenPush::SendLater();
}
