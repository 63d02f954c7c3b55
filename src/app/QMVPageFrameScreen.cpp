#include "app/QMVPageFrameScreen.h"

#include "app/QMVUIBaseMessage.h"
#include "app/QMVUIPageProperty.h"
#include "platform/Navigation.h"
#include "platform/Theme.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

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
    m_pMenuArea = new QScrollArea(root);
    m_pMenuArea->setFrameShape(QFrame::NoFrame);
    m_pMenuArea->setWidgetResizable(true);
    m_pMenuArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
    if (isViewLoaded())
        BuildRows();
}

void QMVPageFrameScreen::BuildRows()
{
    if (!m_pMenuArea)
        return;
    const qmv::Palette& p = qmv::Theme::palette();
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("qmvLeftMenu"));
    list->setStyleSheet(QStringLiteral("#qmvLeftMenu { background: %1; }").arg(p.surface.name()));
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 4, 0, 4);
    rows->setSpacing(0);
    const QString leafStyle =
        QStringLiteral("QPushButton { border: none; background: transparent; color: %1; font-size: 15px; "
                       "text-align: left; padding-left: %4px; } QPushButton:pressed { background: %2; } "
                       "QPushButton:checked { background: %2; color: %3; border-left: 3px solid %3; }")
            .arg(p.text.name(), p.raised.name(), p.accent.name());
    // Entries of the quote pages' market groups are market codes, which the
    // page's own list takes; every other entry is a function number.
    const bool marketGroups = QMVPageID::IsQuotePage(m_nPageType);
    auto addLeaf = [&](const QMVTMenuViewData& item, int indent, bool command)
    {
        auto* button = new QPushButton(list);
        button->setText(item.m_strName);
        button->setStyleSheet(leafStyle.arg(16 + indent));
        button->setFixedHeight(kRowHeight);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setFocusPolicy(Qt::NoFocus);
        button->setCheckable(true);
        button->setAutoExclusive(true);
        const uint32_t id = item.m_nID;
        connect(button, &QPushButton::clicked, this,
                [this, id, command]
                {
                    m_nLastMenuID = id;
                    if (command)
                        QMVUIBaseMessage::OnMsg(static_cast<int>(id), 0u, 0u);
                });
        rows->addWidget(button);
    };
    for (const auto& item : m_pLeftMenu->m_ayMenuInfo)
    {
        if (!item)
            continue;
        if (!(item->m_nType & QMVMenuType::Group))
        {
            addLeaf(*item, 0, true);
            continue;
        }
        auto* header = new QLabel(item->m_strName, list);
        header->setTextFormat(Qt::PlainText);
        header->setFont(qmv::Theme::font(13, true));
        header->setStyleSheet(QStringLiteral("color: %1; padding-left: 12px;").arg(p.textSecondary.name()));
        header->setFixedHeight(30);
        rows->addWidget(header);
        if (item->m_pSubMenu)
            for (const auto& child : item->m_pSubMenu->m_ayMenuInfo)
                if (child)
                    addLeaf(*child, 12, !marketGroups);
    }
    rows->addStretch(1);
    m_pMenuArea->setWidget(list);
    m_pMenuArea->setVisible(m_pLeftMenu->GetCount() > 0);
    Layout();
}

QAbstractButton* QMVPageFrameScreen::MenuButton(const QString& name) const
{
    if (!m_pMenuArea || !m_pMenuArea->widget())
        return nullptr;
    for (auto* button : m_pMenuArea->widget()->findChildren<QPushButton*>())
        if (button->text() == name)
            return button;
    return nullptr;
}

void QMVPageFrameScreen::Layout()
{
    if (!m_pMenuArea || !m_pContent)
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
    const int menu = m_pMenuArea->isVisible() ? kMenuWidth : 0;
    m_pMenuArea->setGeometry(0, all.top(), menu, all.height());
    static_cast<qmv::View*>(m_pContent.data())->setFrame(QRect(menu, all.top(), all.width() - menu, all.height()));
}
