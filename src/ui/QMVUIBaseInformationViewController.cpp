/*
 * Gives screens that live in a box a title strip of their own, whose background, back button and
 * label are found again by tag on the navigation item's title view. The box in m_rcFixedBox drives
 * the geometry: ResetViewBox stores a new one and the strip's frame follows from it. With
 * m_bFullScreen set, creating the strip, laying it out and going back are left to the split base.
 * Moves between screens use the stack in m_pNavController and do nothing while that is null.
 */
#include "ui/QMVUIBaseInformationViewController.h"

#include "platform/Navigation.h"
#include "platform/Theme.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIExtensions.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUIImageView.h"
#include "ui/QMVUINavigationItem.h"
#include "ui/QMVUITags.h"

#include <QLabel>

namespace
{
constexpr int kTitleFontSize = 20;
constexpr int kTitleFontMin = 14;
constexpr int kFullScreenLabelWidth = 300;

bool IsDarkTitle()
{
    return g_nQMVBlackTitle == 1;
}
} // namespace

QMVUIBaseInformationViewController::QMVUIBaseInformationViewController(QObject* parent)
    : QMVUIBaseIPadViewController(parent)
{
}

QMVUIBaseInformationViewController::~QMVUIBaseInformationViewController() = default;

QRect QMVUIBaseInformationViewController::TitleStripRect() const
{
    // For a box at (100, 50) and 400 wide, the strip is (93, 50, 400, 44) when m_bShowInViewNoNav
    // is set and otherwise (90, 50, 420, 44), which reaches 10 points past the box on each side.
    const QRect box = m_rcFixedBox.toRect();
    if (m_bShowInViewNoNav)
        return {box.x() - 7, box.y(), box.width(), kStripHeight};
    return {box.x() - 10, box.y(), box.width() + 20, kStripHeight};
}

QLabel* QMVUIBaseInformationViewController::TitleLabel() const
{
    return qobject_cast<QLabel*>(QMVViewWithTag(navigationItem()->titleView(), kTitleLabelTag));
}

void QMVUIBaseInformationViewController::CreateTitleView()
{
    if (m_bFullScreen)
    {
        QMVUIBaseIPadViewController::CreateTitleView();
        return;
    }
    if (navigationItem()->titleView())
        return;
    const QRect frame = TitleStripRect();
    auto* strip = new qmv::View;
    strip->setFrame(frame);
    auto* background = new QMVUIImageView(
        IsDarkTitle() ? QStringLiteral("QMVnavbarbg.png") : QStringLiteral("QMVnavbarbgwhite.png"), strip);
    background->setTag(kTitleBackgroundTag);
    background->setFrame(frame);
    m_pTitleView = strip;
    navigationItem()->setTitleView(strip);
}

void QMVUIBaseInformationViewController::LayoutTitleView()
{
    if (m_bFullScreen)
    {
        QMVUIBaseIPadViewController::LayoutTitleView();
        return;
    }
    if (auto* strip = qobject_cast<qmv::View*>(navigationItem()->titleView()))
    {
        const QRect frame = TitleStripRect();
        strip->setFrame(frame);
        if (auto* background = strip->viewWithTag(kTitleBackgroundTag))
            background->setFrame(frame);
        navigationItem()->Layout();
    }
    ViewControlSetTitle();
}

void QMVUIBaseInformationViewController::ResetViewBox(const QRectF& rect)
{
    if (m_bFullScreen)
        return;
    view()->setFrame(rect.toRect());
    // The box is stored before the strip is laid out, because TitleStripRect reads it.
    m_rcFixedBox = rect;
    LayoutTitleView();
}

void QMVUIBaseInformationViewController::SetTitleView(const QString& first, const QString&, const QString&)
{
    int labelWidth = kFullScreenLabelWidth;
    m_lTitleNum = 1;
    if (m_bFullScreen)
        m_lLeftbtnWidth = m_szLog.width();
    else
    {
        m_lNavWidth = int(m_rcFixedBox.width());
        m_lLeftbtnWidth = kSideWidth;
        labelWidth = m_lNavWidth - 2 * kSideWidth;
    }
    if (!navigationItem()->titleView())
        CreateTitleView();
    auto* strip = navigationItem()->titleView();
    if (!strip)
        return;
    // In a 400-point box the label gets 400 - 2 * 61 = 278 points from x 61. A box under 122
    // points would give a negative width, which is held at 0.
    const QRect frame(m_lLeftbtnWidth, 0, std::max(0, labelWidth), m_lNavHeight);
    auto* label = TitleLabel();
    if (!label)
    {
        label = new QLabel(strip);
        QMVSetTag(label, kTitleLabelTag);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setAttribute(Qt::WA_TranslucentBackground);
        QMVSetTextColor(label, Qt::white);
        label->show();
        if (!m_bFullScreen)
            label->raise();
    }
    label->setGeometry(frame);
    // Shrinks to fit the label, down to a font of 14.
    int fontSize = kTitleFontSize;
    // Measured with the same font call that is applied below, so the text is drawn as it was
    // measured. A title still too wide at 14 keeps that size.
    while (fontSize > kTitleFontMin &&
           QFontMetrics(qmv::Theme::font(fontSize)).horizontalAdvance(first) > frame.width())
        --fontSize;
    label->setFont(qmv::Theme::font(fontSize));
    QMVSetTextColor(label, Qt::white);
    label->setText(first);
    navigationItem()->Layout();
}

void QMVUIBaseInformationViewController::SetLeftButtonItem(uint16_t, const QString&, std::function<void()>)
{
    if (!m_bHaveReturn)
        return;
    if (!navigationItem()->titleView())
        CreateTitleView();
    else
        SetTitleImageView();
    QWidget* strip = navigationItem()->titleView();
    if (!strip)
        return;
    // Deleting the tagged button first, a no-op when there is none, keeps repeated calls at one
    // back button. The kind, title and action passed in are not used: the button goes to
    // OnReturnBack.
    delete QMVViewWithTag(strip, kBackButtonTag);
    navigationItem()->setLeftBarButton(nullptr);
    auto* back = new QMVUIImageButton(strip);
    back->setGeometry(-7, 0, kSideWidth, kStripHeight);
    if (IsDarkTitle())
        back->setBackgroundImage(QStringLiteral("QMVnavbarbackbg.png"), QStringLiteral("QMVnavbarbackDownbg.png"));
    else
        back->setBackgroundImage(QStringLiteral("QMVnavbarbackbgwhite.png"),
                                 QStringLiteral("QMVnavbarbackDownbgwhite.png"));
    back->setAction([this] { OnReturnBack(); });
    QMVSetTag(back, kBackButtonTag);
    back->show();
}

void QMVUIBaseInformationViewController::SetRightButtonItem(long, const QString&, std::function<void()>) {}

void QMVUIBaseInformationViewController::OnReturnBack()
{
    if (m_bFullScreen)
    {
        QMVUIBaseIPadViewController::OnReturnBack();
        return;
    }
    if (m_pNavController)
        m_pNavController->pop(true);
}

void QMVUIBaseInformationViewController::PopAndPushViewController(std::unique_ptr<qmv::Screen> controller, bool flag)
{
    if (m_bFullScreen || !m_pNavController)
        return;
    // A pop may destroy this screen and its members, so the stack is held in a local guarded
    // pointer and nothing of this object is read after the pop.
    QPointer<qmv::NavigationController> navigation = m_pNavController;
    sendDisappear(false);
    if (flag)
    {
        navigation->pop(true);
        if (qmv::Screen* top = navigation->topScreen())
            top->sendAppear(false);
        return;
    }
    if (!controller)
        return;
    // The raw pointer is taken before the move empties controller; the stack has the screen from
    // then on.
    qmv::Screen* pushed = controller.get();
    navigation->push(std::move(controller), true);
    pushed->sendAppear(false);
}

void QMVUIBaseInformationViewController::doClose()
{
    if (!g_navigationController)
        return;
    // PushViewController reads neither argument and just closes the pop-over, so the null screen
    // pushes nothing.
    if (auto* top = qobject_cast<QMVUIBaseIPadViewController*>(g_navigationController->topScreen()))
        top->PushViewController(nullptr, 0);
}
