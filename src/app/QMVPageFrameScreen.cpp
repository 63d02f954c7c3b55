#include "app/QMVPageFrameScreen.h"

#include "app/QMVUIBaseMessage.h"
#include "app/QMVUIPageProperty.h"
#include "platform/Navigation.h"
#include "platform/Theme.h"
#include "ui/widgets/QMVMyMenuView.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace
{

// The pane beside the menu: a hairline at its left edge.
class ContentPane : public qmv::View
{
public:
    using View::View;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        View::paintEvent(event);
        if (x() == 0)
            return; // no menu beside it
        QPainter painter(this);
        painter.setPen(qmv::Theme::palette().divider);
        painter.drawLine(0, 0, 0, height());
    }
};

class FrameView : public qmv::View
{
public:
    std::function<void()> onLayout;
    void layoutSubviews() override
    {
        if (onLayout)
            onLayout();
    }
};

} // namespace

QMVPageFrameScreen::QMVPageFrameScreen(uint32_t pageType, const QString& title)
    : m_nPageType(pageType)
    , m_pLeftMenu(std::make_shared<QMVCMenuData>())
{
    setTitle(title);
}

qmv::View* QMVPageFrameScreen::loadView()
{
    return qmv::make<FrameView>();
}

void QMVPageFrameScreen::viewDidLoad()
{
    auto* root = static_cast<FrameView*>(view());
    root->setBackgroundColor(qmv::Theme::palette().ground);
    m_pMenuView = new QMVMyMenuView(root);
    m_pMenuView->setDelegate(this, m_nPageType);
    auto* content = new ContentPane(root);
    content->setBackgroundColor(qmv::Theme::palette().ground);
    m_pContent = content;
    root->onLayout = [this] { Layout(); };
    ReloadLeftMenu();
    Layout();
}

void QMVPageFrameScreen::viewWillAppear(bool)
{
    // The market menus follow the start-up data, which may have come since.
    ReloadLeftMenu();
}

void QMVPageFrameScreen::ReloadLeftMenu()
{
    QMVUIPageProperty::GetReportMarket(m_nPageType, m_pLeftMenu.get());
    m_ayTopLevel.clear();
    for (const auto& item : m_pLeftMenu->m_ayMenuInfo)
        m_ayTopLevel.push_back(item.get());
    if (!m_pMenuView)
        return;
    m_pMenuView->SetMenu(m_pLeftMenu.get());
    m_pMenuView->setVisible(m_pLeftMenu->GetCount() > 0);
    Layout();
}

void QMVPageFrameScreen::OnMenu(uint32_t, const QMVTMenuViewData* item)
{
    if (!item)
        return;
    m_nLastMenuID = item->m_nID;
    // Entries inside the quote pages' market groups are market codes, which
    // the page's own list takes; every other entry is a function number.
    const bool topLevel = std::find(m_ayTopLevel.begin(), m_ayTopLevel.end(), item) != m_ayTopLevel.end();
    if (topLevel || !QMVPageID::IsQuotePage(m_nPageType))
        QMVUIBaseMessage::OnMsg(static_cast<int>(item->m_nID), 0u, 0u);
}

void QMVPageFrameScreen::Layout()
{
    if (!m_pMenuView || !m_pContent)
        return;
    QRect all = view()->rect();
    // Without a navigation bar above it, the frame shows its own title strip.
    const auto* nav = navigationController();
    const bool ownTitle = nav && nav->isNavigationBarHidden();
    if (ownTitle && !m_pTitle)
    {
        m_pTitle = new QLabel(title(), view());
        m_pTitle->setTextFormat(Qt::PlainText);
        m_pTitle->setAlignment(Qt::AlignCenter);
        m_pTitle->setFont(qmv::Theme::font(17, true));
        m_pTitle->setStyleSheet(QStringLiteral("background: %1; color: %2;")
                                    .arg(qmv::Theme::palette().surface.name(), qmv::Theme::palette().text.name()));
        m_pTitle->show();
    }
    if (m_pTitle)
    {
        m_pTitle->setVisible(ownTitle);
        if (ownTitle)
        {
            m_pTitle->setGeometry(0, 0, all.width(), qmv::Theme::kBarHeight);
            all.setTop(qmv::Theme::kBarHeight);
        }
    }
    const int menu = m_pMenuView->isVisible() ? kMenuWidth : 0;
    if (menu > 0)
        m_pMenuView->setFrame(QRect(0, all.top(), menu, all.height()));
    static_cast<qmv::View*>(m_pContent.data())->setFrame(QRect(menu, all.top(), all.width() - menu, all.height()));
}
