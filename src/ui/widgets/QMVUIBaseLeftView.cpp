/*
 * Lays out the left panel of a split screen and turns mouse gestures on it into requests to its
 * delegate. setFrame widens the panel by the collapse button's width, CreateSplitterView makes or
 * moves the splitter and button, and OnSizeChange then fits the content and web views into what is
 * left. InitData must run before the first setFrame, as it loads the images and decides whether
 * there is a button strip at all. Press, move and release share starPoint and iMouseMove, and end
 * in HiddenSelf, which passes a direction code on and moves nothing itself.
 */
#include "ui/widgets/QMVUIBaseLeftView.h"

#include "foundation/QMVCDisStyleObj.h"
#include "platform/Images.h"
#include "platform/Screen.h"
#include "ui/QMVUIGlobals.h"
#include "ui/widgets/QMVMyMenuView.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <cmath>
#include <cstdlib>

namespace
{

const char* const kSplitterImage = "QMVMenuSplitter.png";
const char* const kSplitterLitImage = "QMVMenuSplitterHight.png";
const char* const kButtonImage = "QMVMenuSplitterBtn.png";
const char* const kButtonExpandImage = "QMVMenuSplitterExpandBtn.png";
const char* const kSplitterName = "QMVMenuSplitter";
const char* const kButtonName = "QMVMenuSplitterButton";

// The trading workspace takes gestures only on its splitter, standing at 215
// (open) or at 0 (closed).
constexpr int kWorkspaceSplitterX = 215;

// The button shows its image at 0.6 opacity over what lies under it.
constexpr qreal kButtonOpacity = 0.6;

// The image as the button shows it. Fading the image once, rather than the
// button at each paint through a graphics effect, spares an off-screen render
// of the button whenever what lies under it is repainted.
QPixmap Faded(const QPixmap& image, qreal opacity)
{
    // The copy takes on the image's pixel ratio before painting, so that drawing at 0,0 fills it
    // exactly on a high-density screen. A new QPixmap holds undefined pixels, hence the
    // transparent fill first.
    QPixmap faded(image.size());
    faded.setDevicePixelRatio(image.devicePixelRatio());
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(opacity);
    painter.drawPixmap(0, 0, image);
    return faded;
}

// Both ends count: from 215 the hit range is 215 to 220.
bool Within(double x, int from)
{
    return x >= from && x <= from + 5;
}

} // namespace

QMVUIBaseLeftView::QMVUIBaseLeftView(QWidget* parent)
    : QMVUIBaseView(parent)
{
}

// Resets the panel's margins and images. The order matters for m_bHaveHidden: it starts true,
// falls to false without a button image, and a non-zero show style then clears it whatever the
// images gave. The width of 30 stands only until the button image supplies its own.
void QMVUIBaseLeftView::InitData()
{
    QMVUIBaseView::InitData();
    m_topLeft = QSizeF(0, 0);
    m_bottomRight = QSizeF(0, 0);
    m_nHiddenWidth = 30;
    m_bHaveHidden = true;
    m_pMenuSplitter = qmv::Images::pixmap(QString::fromUtf8(kSplitterImage));
    m_pMenuButton = qmv::Images::pixmap(QString::fromUtf8(kButtonImage));
    m_pMenuButtonExpand = qmv::Images::pixmap(QString::fromUtf8(kButtonExpandImage));
    if (!m_pMenuButton.isNull())
        m_nHiddenWidth = int(m_pMenuButton.deviceIndependentSize().width());
    else
        m_bHaveHidden = false;
    showButtonInner = false;
    if (g_pDefStyle && g_pDefStyle->m_nShowStyle != 0)
        m_bHaveHidden = false;
}

// Asks the controller now in front on each call, so the answer can change while the panel lives.
// No controller, or one that is not a QMVUILeftPanelHost, counts as Ordinary.
QMVLeftPanelKind QMVUIBaseLeftView::FrontKind() const
{
    if (auto* host = dynamic_cast<QMVUILeftPanelHost*>(g_pCurrentShowVC.data()))
        return host->LeftPanelKind();
    return QMVLeftPanelKind::Ordinary;
}

bool QMVUIBaseLeftView::SplittersAllowed() const
{
    return m_bHaveHidden && FrontKind() != QMVLeftPanelKind::ServiceCentre;
}

QLabel* QMVUIBaseLeftView::Splitter() const
{
    return findChild<QLabel*>(QString::fromUtf8(kSplitterName), Qt::FindDirectChildrenOnly);
}

QPushButton* QMVUIBaseLeftView::CollapseButton() const
{
    return findChild<QPushButton*>(QString::fromUtf8(kButtonName), Qt::FindDirectChildrenOnly);
}

// Callers pass the width without the button strip; passing an already widened frame would add the
// strip again. With a 30-point button, a frame 220 wide becomes 250: content from 0 to 215,
// splitter at 215, button at 220.
void QMVUIBaseLeftView::setFrame(const QRect& frame)
{
    QRect widened = frame;
    if (m_bHaveHidden)
        widened.setWidth(frame.width() + m_nHiddenWidth);
    QMVUIBaseView::setFrame(widened);
    CreateSplitterView(widened);
}

// Expects the widened frame. The splitter and button are looked up by object name, so repeated
// calls move the existing ones instead of adding more. SplittersAllowed governs only their
// creation; m_bHaveHidden governs placing and showing them.
void QMVUIBaseLeftView::CreateSplitterView(const QRect& frame)
{
    const int B = frame.width();
    const int H = frame.height();
    const int W = m_bHaveHidden ? B - m_nHiddenWidth : B;
    QLabel* splitter = Splitter();
    QPushButton* button = CollapseButton();
    if (SplittersAllowed() && !m_pMenuSplitter.isNull())
    {
        const QSize size = m_pMenuSplitter.deviceIndependentSize().toSize();
        if (!splitter)
        {
            splitter = new QLabel(this);
            splitter->setObjectName(QString::fromUtf8(kSplitterName));
            splitter->setScaledContents(true);
            splitter->setPixmap(m_pMenuSplitter);
            // Touches on the splitter are the panel's own.
            splitter->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        splitter->setGeometry(0, 0, kSplitterWidth, size.height());
    }
    if (SplittersAllowed() && !m_pMenuButton.isNull())
    {
        const QSize size = m_pMenuButton.deviceIndependentSize().toSize();
        if (!button)
        {
            button = new QPushButton(this);
            button->setObjectName(QString::fromUtf8(kButtonName));
            button->setFlat(true);
            button->setFocusPolicy(Qt::NoFocus);
            button->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;padding:0;}"));
            button->setIcon(QIcon(Faded(m_pMenuButton, kButtonOpacity)));
            button->setIconSize(size);
            connect(button, &QPushButton::clicked, this, &QMVUIBaseLeftView::OnHiddenSelf);
            button->raise();
        }
        button->setGeometry(0, 0, size.width(), size.height());
    }
    if (m_bHaveHidden)
    {
        if (splitter)
        {
            splitter->setGeometry(B - m_nHiddenWidth - kSplitterWidth, 0, kSplitterWidth, H);
            splitter->show();
        }
        if (button)
        {
            const int bw = button->width();
            const int bh = button->height();
            // W is where the splitter ends. Normally the button starts there, in the added strip;
            // with showButtonInner it ends where the splitter begins, over the content.
            const int x = showButtonInner ? W - kSplitterWidth - bw : W;
            button->setGeometry(x, (H - bh) / 2, bw, bh);
            button->show();
            button->raise();
        }
    }
    else
    {
        if (splitter)
            splitter->hide();
        if (button)
            button->hide();
    }
    OnSizeChange(QRect(0, 0, B, H));
}

// The width the content gives up at the right edge: with a 30-point button 35 points, or only the
// splitter's 5 when the button lies over the content.
int QMVUIBaseLeftView::WidthLoss() const
{
    if (!m_bHaveHidden)
        return 0;
    return showButtonInner ? kSplitterWidth : m_nHiddenWidth + kSplitterWidth;
}

QRect QMVUIBaseLeftView::GetShowViewFrame(const QRect& rect) const
{
    const double width = rect.width() - (m_topLeft.width() + m_bottomRight.width()) - WidthLoss();
    double height = rect.height() - (m_topLeft.height() + m_bottomRight.height());
    if (m_bShowWebView)
        height -= kWebHeight;
    return QRect(int(m_topLeft.width()), int(m_topLeft.height()), int(width), int(height));
}

// The web view starts at the content view's current height, so the content must already have its
// new frame when this is called; OnSizeChange keeps that order.
QRect QMVUIBaseLeftView::GetShowWebViewFrame(const QRect& rect) const
{
    const double width = rect.width() - (m_topLeft.width() + m_bottomRight.width()) - WidthLoss();
    const double height = rect.height() - (m_topLeft.height() + m_bottomRight.height());
    const int y = m_showInView ? m_showInView->height() : 0;
    return QRect(int(m_topLeft.width()), y, int(width), int(height));
}

// A null rectangle means the panel's present frame. Any other is taken as the full widened size,
// since GetShowViewFrame subtracts the button strip itself.
void QMVUIBaseLeftView::OnSizeChange(const QRect& rectIn)
{
    const QRect rect = rectIn == QRect(0, 0, 0, 0) || rectIn.isNull() ? frame() : rectIn;
    if (m_showInView)
    {
        const QRect content = GetShowViewFrame(rect);
        if (auto* view = qobject_cast<qmv::View*>(m_showInView.data()))
            view->setFrame(content);
        else
            m_showInView->setGeometry(content);
    }
    if (m_showWebView && m_bShowWebView)
    {
        const QRect web = GetShowWebViewFrame(rect);
        if (auto* view = qobject_cast<qmv::View*>(m_showWebView.data()))
            view->setFrame(web);
        else
            m_showWebView->setGeometry(web);
    }
}

void QMVUIBaseLeftView::setTopLeft(QSizeF size)
{
    if (size == m_topLeft)
        return;
    m_topLeft = size;
    OnSizeChange(frame());
}

void QMVUIBaseLeftView::setBottomRight(QSizeF size)
{
    if (size == m_bottomRight)
        return;
    m_bottomRight = size;
    OnSizeChange(frame());
}

// The former content is detached, not deleted, and only if it is still this panel's child; one
// that has moved to another parent is left alone. Passing null just clears the content.
void QMVUIBaseLeftView::setShowInView(QWidget* view)
{
    if (m_showInView && m_showInView != view && m_showInView->parentWidget() == this)
        m_showInView->setParent(nullptr);
    m_showInView = view;
    if (!view)
        return;
    if (auto* menu = qobject_cast<QMVMyMenuView*>(view))
        menu->ScrollToFirst();
    addSubview(view);
    if (view->isHidden())
        view->show();
    // addSubview may leave the new view above the splitter and button, so it goes to the bottom of
    // the stack to keep them visible and clickable.
    view->lower();
    OnSizeChange(frame());
}

void QMVUIBaseLeftView::setShowWebView(QWidget* view)
{
    if (m_showWebView && m_showWebView != view && m_showWebView->parentWidget() == this)
        m_showWebView->setParent(nullptr);
    m_showWebView = view;
    if (!view)
        return;
    addSubview(view);
    if (view->isHidden())
        view->show();
    view->lower();
    OnSizeChange(frame());
}

void QMVUIBaseLeftView::HiddenSelf(int direction)
{
    if (FrontKind() == QMVLeftPanelKind::ServiceCentre)
        return;
    if (auto* delegate = m_delegate.Get())
        delegate->OnMenu(this, m_showInView, direction);
}

// Compares the point with starPoint and returns the code of the longer axis, the vertical one on a
// tie. The distance must exceed kDragThreshold, so exactly 10 points is still a tap. From
// (100,100) to (85,104) dx is -15 and dy is 4, which gives 37; to (108,104) gives 0.
unsigned QMVUIBaseLeftView::GetMouseMoveType(QPointF point) const
{
    const int dx = int(point.x() - starPoint.x());
    const int dy = int(point.y() - starPoint.y());
    if (std::abs(dy) >= std::abs(dx))
    {
        if (std::abs(dy) <= kDragThreshold)
            return 0;
        return dy > 0 ? 38 : 40;
    }
    if (std::abs(dx) <= kDragThreshold)
        return 0;
    return dx > 0 ? 39 : 37;
}

void QMVUIBaseLeftView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    starPoint = event->position();
    iMouseMove = 0;
    QLabel* splitter = Splitter();
    if (!splitter)
        return;
    // The splitter lights up on a press anywhere in the panel, except in the trading workspace,
    // where the press must fall on the splitter itself at one of its two resting places.
    bool light = true;
    if (FrontKind() == QMVLeftPanelKind::TradeWorkspace)
    {
        const int sx = splitter->x();
        light = (sx == kWorkspaceSplitterX && Within(starPoint.x(), kWorkspaceSplitterX)) ||
                (sx == 0 && Within(starPoint.x(), 0));
    }
    if (light)
        splitter->setPixmap(qmv::Images::pixmap(QString::fromUtf8(kSplitterLitImage)));
}

void QMVUIBaseLeftView::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    iMouseMove = kMoved;
}

void QMVUIBaseLeftView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const QPointF point = event->position();
    const unsigned direction = GetMouseMoveType(point);
    QLabel* splitter = Splitter();
    if (splitter)
        splitter->setPixmap(m_pMenuSplitter);
    // A move event alone does not make a drag: a hand that trembles by a few points sets
    // iMouseMove but yields direction 0, and the release goes on as a tap. Drags leave here, so
    // the workspace test below applies to taps only.
    if (iMouseMove == kMoved && direction != 0)
    {
        HiddenSelf(int(direction));
        return;
    }
    if (FrontKind() == QMVLeftPanelKind::TradeWorkspace)
    {
        // Read once, before HiddenSelf can lead the owner to move things, so one tap cannot
        // satisfy both tests. Without a splitter, -1 matches neither and the tap is dropped.
        const int sx = splitter ? splitter->x() : -1;
        if (sx == kWorkspaceSplitterX)
        {
            if (!Within(point.x(), kWorkspaceSplitterX))
                return;
            HiddenSelf(0);
        }
        if (sx == 0 && Within(point.x(), 0))
            HiddenSelf(0);
        return;
    }
    HiddenSelf(0);
}
