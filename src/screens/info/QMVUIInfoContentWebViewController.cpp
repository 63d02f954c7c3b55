/*
 * Shows one article as HTML, either on a single page or with heading and time in a separate view
 * above the body. OnReflush restores the blank templates and sends the request; GetInfoDataSucc
 * has QMVInfoArticle::Layout take the answer apart and fills the templates with the pieces.
 * m_cellIndex names the row in m_cellArray whose title goes into that step, so it has to move
 * together with the position in m_pInfoBase.
 */
#include "screens/info/QMVUIInfoContentWebViewController.h"

#include "foundation/QMVCMenuData.h"
#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVVugColor.h"
#include "screens/info/QMVInfoArticle.h"
#include "screens/info/QMVInfoArticleView.h"
#include "ui/QMVUIShell.h"

namespace
{
constexpr int kPopupWidth = 540;

qmv::HtmlView* MakePageView(QWidget* parent)
{
    auto* page = new qmv::HtmlView(parent);
    page->setFrameShape(QFrame::NoFrame);
    page->setStyleSheet(
        QStringLiteral("QTextBrowser { background: %1; }").arg(colorByCOLORREF(QMVColour::DarkGround).name()));
    page->show();
    return page;
}
} // namespace

QMVUIInfoContentWebViewController::QMVUIInfoContentWebViewController()
    : m_pInfoBase(std::make_unique<QMVCInfoBase>())
{
    m_pInfoBase->setM_pDelegate(this);
    // Embedded is the starting mode; a caller that wants a pop-up clears the flag after
    // construction and before the view loads.
    m_bShowInViewNoNav = true;
}

QMVUIInfoContentWebViewController::~QMVUIInfoContentWebViewController()
{
    // Cut before the members are destroyed, so the client cannot reach a controller that is going
    // away.
    m_pInfoBase->setM_pDelegate(nullptr);
}

bool QMVUIInfoContentWebViewController::IsSplit()
{
    // Without a configuration the article is shown on one page.
    return g_pSystermConfig && g_pSystermConfig->m_bSplitTitleAndBody != 0;
}

qmv::View* QMVUIInfoContentWebViewController::loadView()
{
    auto* view = new QMVInfoArticleView;
    view->onLayout = [this] { PlaceContent(); };
    return view;
}

void QMVUIInfoContentWebViewController::viewDidLoad()
{
    if (!m_bFullScreen)
        view()->setFrame(m_rcFixedBox.toRect());
    if (!tvContent)
        tvContent = MakePageView(view());
    // The heading view is made only if the setting is on when the view loads; later code therefore
    // tests the pointer as well as the setting.
    if (IsSplit() && !titleContent)
        titleContent = MakePageView(view());
    QMVUIBaseInformationViewController::viewDidLoad();
    m_bIsInfoComm = 1;
    PlaceContent();
}

void QMVUIInfoContentWebViewController::PlaceContent()
{
    if (!tvContent)
        return;
    const QRect bounds = view()->rect();
    QRect body = bounds;
    if (!m_bFullScreen && m_bShowInViewNoNav)
        body = QRect(0, 0, std::max(0, bounds.width() - 4), std::max(0, bounds.height() - kStripHeight));
    if (titleContent)
    {
        // The heading takes up to 130 of the height and the body gets the rest: 500 gives 130 and
        // 370, while 100 gives 100 and 0.
        const int head = std::min(kHeadHeight, body.height());
        titleContent->setGeometry(body.x(), body.y(), body.width(), head);
        // setTop moves the top edge and leaves the bottom in place, so the body shrinks instead of
        // sliding down.
        body.setTop(body.top() + head);
    }
    tvContent->setGeometry(body);
}

void QMVUIInfoContentWebViewController::ResetViewBox(const QRectF& rect)
{
    QMVUIBaseInformationViewController::ResetViewBox(rect);
    PlaceContent();
}

void QMVUIInfoContentWebViewController::LoadLayoutMutilViews(uint32_t, uint32_t)
{
    if (m_bFullScreen)
        PlaceContent();
}

void QMVUIInfoContentWebViewController::ReSetNavTitleWidth()
{
    if (!m_bFullScreen && !m_bShowInViewNoNav)
        m_lNavWidth = kPopupWidth;
}

// Each appearance sends a new request, and the base takes part only in full screen.
void QMVUIInfoContentWebViewController::viewDidAppear(bool animated)
{
    OnReflush();
    if (m_bFullScreen)
        QMVUIBaseInformationViewController::viewDidAppear(animated);
    else
        LayoutTitleView();
}

void QMVUIInfoContentWebViewController::viewDidDisappear(bool animated)
{
    if (m_bFullScreen)
        QMVUIBaseInformationViewController::viewDidDisappear(animated);
}

// Resets the strings but not the views, so the previous article stays visible until
// GetInfoDataSucc sets a new page.
void QMVUIInfoContentWebViewController::ResetTemplates()
{
    if (IsSplit())
    {
        currentStr = QString::fromLatin1(QMVInfoArticle::kBodyPage);
        titleStr = QString::fromLatin1(QMVInfoArticle::kHeadPage);
    }
    else
    {
        currentStr = QString::fromLatin1(QMVInfoArticle::kFullPage);
        titleStr.clear();
    }
}

void QMVUIInfoContentWebViewController::OnReflush()
{
    ResetTemplates();
    OnRequestInfoData();
}

void QMVUIInfoContentWebViewController::OnRequestInfoData()
{
    if (!m_pInfoBase)
        return;
    QMVCHqDataBuffer request;
    m_pInfoBase->GetMenu(nullptr, &request, 0, false);
}

void QMVUIInfoContentWebViewController::GetInfoDataSucc()
{
    // Stops the bar ahead of the returns below, so an answer with nothing to show also ends the
    // waiting state.
    StopProcessBar();
    if (!m_pInfoBase)
        return;
    // An index outside the list gives a null title, for example index 0 with an empty m_cellArray,
    // when the article was not opened from a list. The test for a negative index has to come
    // before the cast to an unsigned size.
    const QString* rowTitle = m_cellIndex >= 0 && m_cellIndex < int32_t(m_cellArray.size())
                                  ? &m_cellArray[std::size_t(m_cellIndex)].m_newscontent
                                  : nullptr;
    const QMVInfoArticle::Parts parts = QMVInfoArticle::Layout(m_pInfoBase->m_strContent.toUtf8(), rowTitle, title());
    // With nothing to show, the pages keep what they had.
    if (!parts.shown)
        return;
    // The templates are filled once from their pristine form.
    ResetTemplates();
    if (IsSplit())
    {
        // Each template gets just its own parts: the head page has no body, and the body page has
        // neither heading nor time.
        titleStr = QMVInfoArticle::FillTemplate(QMVInfoArticle::kHeadPage, parts.head, parts.time, QString());
        if (titleContent)
            titleContent->setPage(titleStr);
        currentStr = QMVInfoArticle::FillTemplate(QMVInfoArticle::kBodyPage, QString(), QString(), parts.body);
    }
    else
        currentStr = QMVInfoArticle::FillTemplate(QMVInfoArticle::kFullPage, parts.head, parts.time, parts.body);
    if (tvContent)
        tvContent->setPage(currentStr);
}

void QMVUIInfoContentWebViewController::OnTurnPageNext()
{
    // The last row ends the stepping: with 3 rows and index 2 nothing moves and nothing is
    // requested.
    if (m_cellIndex + 1 >= int32_t(m_cellArray.size()))
        return;
    ++m_cellIndex;
    if (m_pInfoBase && m_pInfoBase->NextContent())
        OnReflush();
}

void QMVUIInfoContentWebViewController::OnTurnPageBack()
{
    if (m_cellIndex > 0)
        --m_cellIndex;
    if (m_pInfoBase && m_pInfoBase->BackContent())
        OnReflush();
}

void QMVUIInfoContentWebViewController::OnMenu(uint32_t menuType, const QMVTMenuViewData* item)
{
    QMVUIBaseInformationViewController::OnMenu(menuType, item);
    // An item with this ID goes no further than the base.
    if (item && item->m_nID != 0xFFFFFFFF)
        QMVUIOnMsg(int(item->m_nID), GetStock(), 0u);
}

void QMVUIInfoContentWebViewController::OnReturnBack()
{
    // Embedded, the base handles the way back; otherwise the article's host has to take it down.
    if (m_bShowInViewNoNav)
        QMVUIBaseInformationViewController::OnReturnBack();
    else
        QMVInfoArticle::CloseArticle(this);
}
