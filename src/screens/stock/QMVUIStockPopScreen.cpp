/*
 * Runs the small stock screens, each titled from a stock and filled by one quote view. A view
 * given through SetRootView waits in m_rootView until loadView hands it over; otherwise loadView
 * has the factory make one of the screen's default page type. From then on the view is reached
 * through HQView, which the layout, focus and history-date code share. The three kinds record
 * themselves in g_pCurrentShowVC as they appear, and the entry is cleared as they disappear.
 */
#include "screens/stock/QMVUIStockPopScreen.h"

#include "quote/core/QMVCMsgWnd.h"
#include "screens/stock/QMVUIMutilHQViews.h"
#include "ui/QMVScreenPush.h"
#include "ui/QMVStockWebAddress.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUINavgationbarView.h"

namespace
{
void MakeCurrent(qmv::Screen* screen)
{
    g_pCurrentShowVC = screen;
}
} // namespace

QString QMVStockTitleText(const StockUserInfo& stock)
{
    // Both texts go in through one arg call, so a percent sign in the name is not mistaken for the
    // code's place.
    return QStringLiteral("%1  %2").arg(GetStockInfoName(&stock).GetNsString(), qmv::StockCodeText(stock));
}

// The common base.

void QMVUIStockPopScreen::viewDidLoad()
{
    QMVUIBaseHQViewController::viewDidLoad();
    m_nHaveRightButton = 1;
}

void QMVUIStockPopScreen::viewDidAppear(bool animated)
{
    QMVUIBaseHQViewController::viewDidAppear(animated);
    QMVScreenPush::SendLater();
}

bool QMVUIStockPopScreen::SetStock(const StockUserInfo* stock)
{
    QMVUIBaseHQViewController::SetStock(stock);
    SetTitle(stock);
    QMVScreenPush::SendLater();
    return true;
}

void QMVUIStockPopScreen::SetTitle(const StockUserInfo* stock)
{
    // A null stock falls back to m_pStock for both the title text and the title view.
    setTitle(QMVStockTitleText(stock ? *stock : m_pStock));
    SetTitleView(stock ? stock : &m_pStock);
}

void QMVUIStockPopScreen::SetRightButtonItem(long kind, const QString&, std::function<void()>)
{
    // The title and action passed in are ignored: the button made here leads to OnReturnBack.
    QMVSetCloseButton(navigationItem(), kind, [this] { OnReturnBack(); });
}

// One view.

QMVUIStockOneViewScreen::~QMVUIStockOneViewScreen()
{
    m_hqViewEx = nullptr;
}

void QMVUIStockOneViewScreen::SetRootView(std::unique_ptr<QMVUIBaseHQView> view)
{
    // Once the screen's view is loaded, the view given is destroyed as this call returns.
    if (!isViewLoaded())
        m_rootView = std::move(view);
}

qmv::View* QMVUIStockOneViewScreen::loadView()
{
    if (!m_rootView)
    {
        std::unique_ptr<QMVUIBaseView> made = QMVUIMutilHQViews::GetBaseView(DefaultPageType(), QRect(0, 0, 1024, 675));
        // The type is checked before release(), so a view of another type stays with made and is
        // destroyed there.
        if (qobject_cast<QMVUIBaseHQView*>(made.get()))
            m_rootView.reset(static_cast<QMVUIBaseHQView*>(made.release()));
    }
    if (!m_rootView)
        return QMVUIStockPopScreen::loadView();
    // Ownership passes to the caller, and m_rootView is empty from here on.
    return m_rootView.release();
}

QMVUIBaseHQView* QMVUIStockOneViewScreen::HQView() const
{
    return isViewLoaded() ? qobject_cast<QMVUIBaseHQView*>(const_cast<QMVUIStockOneViewScreen*>(this)->view())
                          : nullptr;
}

void QMVUIStockOneViewScreen::LoadLayoutMutilViews(uint32_t, uint32_t)
{
    QMVUIStockPopScreen::LoadLayoutMutilViews(0, 0);
    QMVUIBaseHQView* quote = HQView();
    if (!quote || !m_pCenterView)
        return;
    const QRect r = m_pCenterView->frame();
    // The message window's rectangle starts at zero while the view keeps its place: a centre area
    // at (0, 44) sized 1024 by 600 gives {0, 0, 1024, 600}.
    if (QMVCMsgWnd* wnd = quote->GetMsgWnd())
        wnd->SetRect({0, 0, r.width(), r.height()});
    quote->setFrame(r);
    quote->update();
}

void QMVUIStockOneViewScreen::viewDidAppear(bool animated)
{
    QMVUIStockPopScreen::viewDidAppear(animated);
    if (QMVUIBaseHQView* quote = HQView())
        quote->setFocus(Qt::OtherFocusReason);
}

void QMVUIStockOneViewScreen::viewDidDisappear(bool animated)
{
    QMVUIStockPopScreen::viewDidDisappear(animated);
    // Another screen may have recorded itself already, so only this screen's own entry is cleared.
    if (g_pCurrentShowVC == this)
        g_pCurrentShowVC = nullptr;
}

// The three kinds.

void QMVUIStockFenShiViewController::viewDidAppear(bool animated)
{
    SetTitle(nullptr);
    MakeCurrent(this);
    QMVUIStockOneViewScreen::viewDidAppear(animated);
}

void QMVUIStockNewPriceViewController::viewDidAppear(bool animated)
{
    SetTitle(nullptr);
    MakeCurrent(this);
    QMVUIStockOneViewScreen::viewDidAppear(animated);
}

void QMVUIStockTechViewController::viewDidAppear(bool animated)
{
    QMVUIStockOneViewScreen::viewDidAppear(animated);
    MakeCurrent(this);
    SetTitle(nullptr);
}

long QMVUIStockTechViewController::GetPreHisTrendDate()
{
    const QMVUIBaseHQView* chart = HQView();
    // Without a loaded quote view the answer is -1.
    return chart ? chart->GetPreActiveDate() : -1;
}

long QMVUIStockTechViewController::GetNextHisTrendDate()
{
    const QMVUIBaseHQView* chart = HQView();
    return chart ? chart->GetNextActiveDate() : -1;
}
