/*
 * Shows one article in a read-only text widget. The controller is the delegate of its own
 * m_pInfoBase: OnReflush sends the request through GetMenu, and GetInfoDataSucc later replaces the
 * waiting text with the answer. Two flags give three layouts: full screen, embedded in a host
 * view, or a pop-up of fixed size. They are read while the view loads, so they have to be set
 * before that.
 */
#include "screens/info/QMVUIInfoContentViewController.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCMenuData.h"
#include "foundation/QMVVugColor.h"
#include "platform/Theme.h"
#include "screens/info/QMVInfoArticle.h"
#include "screens/info/QMVInfoArticleView.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUINavigationItem.h"
#include "ui/QMVUIShell.h"
#include "ui/QMVUITags.h"

namespace
{
constexpr int kPopupWidth = 540;
constexpr int kPopupHeight = 580;

// Without a style object the dark colours are used.
bool IsWhiteTheme()
{
    return g_pDefStyle && g_pDefStyle->m_nBackStyle != 0;
}
} // namespace

QMVUIInfoContentViewController::QMVUIInfoContentViewController()
    : m_pInfoBase(std::make_unique<QMVCInfoBase>())
{
    m_pInfoBase->setM_pDelegate(this);
}

QMVUIInfoContentViewController::~QMVUIInfoContentViewController()
{
    // m_pInfoBase is destroyed after this body, so the link is cut first to keep it from calling
    // back into a half-destroyed controller.
    m_pInfoBase->setM_pDelegate(nullptr);
}

qmv::View* QMVUIInfoContentViewController::loadView()
{
    auto* view = new QMVInfoArticleView;
    // A layout pass can come before viewDidLoad has made the text widget, which is why
    // PlaceContent checks for it.
    view->onLayout = [this] { PlaceContent(); };
    return view;
}

void QMVUIInfoContentViewController::viewDidLoad()
{
    if (!m_bFullScreen)
    {
        view()->setFrame(m_rcFixedBox.toRect());
        if (!m_bShowInViewNoNav)
        {
            // A pop-up keeps the position of its box but not its size, which becomes 540 by 580
            // whatever the caller gave.
            m_rcFixedBox.setSize(QSizeF(kPopupWidth, kPopupHeight));
            view()->setFrame(m_rcFixedBox.toRect());
        }
    }
    if (!tvContent)
    {
        auto* text = new QPlainTextEdit(view());
        text->setReadOnly(true);
        text->setFrameShape(QFrame::NoFrame);
        text->setFont(qmv::Theme::font(18, true));
        const QColor ink = colorByCOLORREF(IsWhiteTheme() ? QMVWhiteInk : 0xC7C7C7);
        const QColor ground = IsWhiteTheme() ? QColor(Qt::white) : colorByCOLORREF(QMVColour::DarkGround);
        text->setStyleSheet(QStringLiteral("QPlainTextEdit { color: %1; background: %2; padding: 8px; }")
                                .arg(ink.name(), ground.name()));
        // Stays on screen until GetInfoDataSucc puts the article in its place.
        text->setPlainText(QStringLiteral("正在请求数据，请稍候 ..."));
        text->show();
        tvContent = text;
    }
    QMVUIBaseInformationViewController::viewDidLoad();
    m_bIsInfoComm = 1;
    // The frame was set above, before the widget existed, so the widget is placed once more here.
    PlaceContent();
}

void QMVUIInfoContentViewController::PlaceContent()
{
    if (!tvContent)
        return;
    const QRect bounds = view()->rect();
    // Inside a host view the title strip takes the top of the box.
    if (!m_bFullScreen && m_bShowInViewNoNav)
        tvContent->setGeometry(0, 0, bounds.width(), std::max(0, bounds.height() - kStripHeight));
    else
        tvContent->setGeometry(bounds);
}

void QMVUIInfoContentViewController::ResetViewBox(const QRectF& rect)
{
    QMVUIBaseInformationViewController::ResetViewBox(rect);
    PlaceContent();
}

void QMVUIInfoContentViewController::LoadLayoutMutilViews(uint32_t, uint32_t)
{
    // The other layouts get their size from ResetViewBox and the view's own layout passes.
    if (m_bFullScreen)
        PlaceContent();
}

void QMVUIInfoContentViewController::ReSetNavTitleWidth()
{
    if (!m_bFullScreen && !m_bShowInViewNoNav)
        m_lNavWidth = kPopupWidth;
}

// The content is asked for again each time the screen appears. Only a full-screen article passes
// the event on to the base; the others just lay out their title.
void QMVUIInfoContentViewController::viewDidAppear(bool animated)
{
    OnReflush();
    if (m_bFullScreen)
        QMVUIBaseInformationViewController::viewDidAppear(animated);
    else
        LayoutTitleView();
}

void QMVUIInfoContentViewController::viewDidDisappear(bool animated)
{
    // Mirrors viewDidAppear, so the base hears of a disappearance in the same mode in which it
    // heard of the appearance.
    if (m_bFullScreen)
        QMVUIBaseInformationViewController::viewDidDisappear(animated);
}

void QMVUIInfoContentViewController::OnReflush()
{
    OnRequestContentData();
}

void QMVUIInfoContentViewController::OnRequestContentData()
{
    if (!m_pInfoBase)
        return;
    QMVCHqDataBuffer request;
    m_pInfoBase->GetMenu(nullptr, &request, 0, false);
}

void QMVUIInfoContentViewController::GetInfoDataSucc()
{
    // Comes before the check, so the progress bar stops even when there is no widget to fill.
    StopProcessBar();
    if (m_pInfoBase && tvContent)
        tvContent->setPlainText(m_pInfoBase->m_strContent);
}

void QMVUIInfoContentViewController::OnTurnPageNext()
{
    // NextContent moves m_pInfoBase to the neighbouring article. When it returns false nothing is
    // requested and the current text stays.
    if (m_pInfoBase && m_pInfoBase->NextContent())
        OnReflush();
}

void QMVUIInfoContentViewController::OnTurnPageBack()
{
    if (m_pInfoBase && m_pInfoBase->BackContent())
        OnReflush();
}

void QMVUIInfoContentViewController::OnMenu(uint32_t menuType, const QMVTMenuViewData* item)
{
    QMVUIBaseInformationViewController::OnMenu(menuType, item);
    // The base handles the item first; an item with this ID is not passed on as a message.
    if (item && item->m_nID != 0xFFFFFFFF)
        QMVUIOnMsg(int(item->m_nID), GetStock(), 0u);
}

void QMVUIInfoContentViewController::OnReturnBack()
{
    // An embedded article leaves through the base, while a pop-up or full-screen one has to be
    // closed by whoever shows it.
    if (m_bShowInViewNoNav)
        QMVUIBaseInformationViewController::OnReturnBack();
    else
        QMVInfoArticle::CloseArticle(this);
}

// The title and action passed in are ignored: the button reads "关闭" and runs OnReturnBack. A kind
// of -1 leaves the strip as it is.
void QMVUIInfoContentViewController::SetRightButtonItem(long kind, const QString&, std::function<void()>)
{
    if (kind == -1)
        return;
    if (!navigationItem()->titleView())
        CreateTitleView();
    QWidget* strip = navigationItem()->titleView();
    if (!strip)
        return;
    // The earlier button is found by its tag and deleted, so a repeated call replaces it instead
    // of stacking a second one on top.
    delete QMVViewWithTag(strip, kCloseButtonTag);
    auto* close = new QMVUIImageButton(strip);
    close->setGeometry(450, 0, 70, kStripHeight);
    close->setBackgroundImage(QStringLiteral("QMVNavButtonBG.png"), QStringLiteral("QMVNavButtonBG.png"));
    close->setText(QStringLiteral("关闭"));
    close->setTitleColor(Qt::white, Qt::black);
    close->setAction([this] { OnReturnBack(); });
    QMVSetTag(close, kCloseButtonTag);
    close->show();
}
