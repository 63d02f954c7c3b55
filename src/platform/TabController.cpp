/*
 * Keeps a set of screens and shows one of them at a time above a bar of buttons. A click travels
 * from the bar's clicked() to choose(), which may refuse it, then to setSelectedIndex(), which
 * swaps the screens, and ends in didSelect(). The view is built on demand, so items, selection and
 * bar visibility live in fields that loadView() applies to the new bar. The controller's own
 * appearance calls are passed on to the selected screen, and a swap while on show sends that pair
 * itself.
 */
#include "platform/TabController.h"

#include "platform/Images.h"
#include "platform/Theme.h"

#include <QPainter>

#include <algorithm>

namespace qmv
{

TabBar::TabBar(QWidget* parent)
    : View(parent)
{
}

void TabBar::setItems(const std::vector<TabItem>& items)
{
    // A click on one of these buttons may lead here, so they are deleted later, not inside their
    // own signal.
    for (auto* button : m_buttons)
        button->deleteLater();
    m_buttons.clear();
    const Palette& p = Theme::palette();
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        auto* button = new QToolButton(this);
        button->setText(items[i].title);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; color: %1; "
                                             "font-size: 12px; padding: 2px; } QToolButton:checked { color: %2; }")
                                  .arg(p.textSecondary.name(), p.accent.name()));
        if (!items[i].image.isEmpty())
        {
            button->setIcon(QIcon(Images::pixmap(items[i].image, QSize(24, 24))));
            button->setIconSize(QSize(24, 24));
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        }
        const int index = static_cast<int>(i);
        connect(button, &QToolButton::clicked, this,
                [this, index]
                {
                    setSelectedIndex(m_selected); // the click's own toggle is undone; the owner decides
                    emit clicked(index);
                });
        // A child added to a parent that is already visible stays hidden until it is shown.
        button->show();
        m_buttons.push_back(button);
    }
    // New buttons start unchecked, so the kept selection is applied again.
    setSelectedIndex(m_selected);
    layoutSubviews();
}

void TabBar::setSelectedIndex(int index)
{
    // The index is stored as given; -1, or one past the end, leaves every button unchecked.
    // setChecked() does not send clicked(), so this cannot loop back into the click handler.
    m_selected = index;
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setChecked(static_cast<int>(i) == index);
}

QToolButton* TabBar::button(int index) const
{
    return index >= 0 && index < count() ? m_buttons[static_cast<std::size_t>(index)] : nullptr;
}

void TabBar::layoutSubviews()
{
    if (m_buttons.empty())
        return;
    const int n = count();
    for (int i = 0; i < n; ++i)
    {
        // Edges come from the whole width, so no pixels are lost: 100 for 3 buttons gives 0, 33,
        // 66 and 100. Buttons start at y 1 to leave the top row to the divider that paintEvent()
        // draws.
        const int x0 = width() * i / n;
        const int x1 = width() * (i + 1) / n;
        m_buttons[static_cast<std::size_t>(i)]->setGeometry(x0, 1, x1 - x0, height() - 1);
    }
}

void TabBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::palette().surface);
    painter.setPen(Theme::palette().divider);
    painter.drawLine(0, 0, width(), 0);
}

// The controller's root view, which hands each layout pass to its owner, so that bar and content
// follow the view's size.
class TabController::TabView : public View
{
public:
    explicit TabView(TabController* owner)
        : m_owner(owner)
    {
    }
    void layoutSubviews() override
    {
        if (m_owner)
            m_owner->layout();
    }

private:
    // Turns null when the controller is destroyed, so a view that outlives it skips the layout.
    QPointer<TabController> m_owner;
};

TabController::TabController(QObject* parent)
    : Screen(parent)
{
}

TabController::~TabController()
{
    // Destroys the screens from last to first while the controller's other members still exist.
    while (!m_screens.empty())
        m_screens.pop_back();
}

View* TabController::loadView()
{
    auto* view = new TabView(this);
    view->setBackgroundColor(Theme::palette().ground);
    m_content = new View(view);
    m_bar = new TabBar(view);
    m_bar->setItems(m_items);
    m_bar->setSelectedIndex(m_selected);
    m_bar->setVisible(!m_barHidden);
    connect(m_bar, &TabBar::clicked, this, &TabController::choose);
    return view;
}

TabBar* TabController::tabBar()
{
    // Called for its effect: m_bar is set in loadView().
    view();
    return m_bar;
}

void TabController::setScreens(std::vector<std::unique_ptr<Screen>> screens, std::vector<TabItem> items)
{
    // Both are read before the list changes, so the outgoing screen is told while it is still in
    // place.
    Screen* old = selectedScreen();
    const bool onShow = appearance() == Appearance::Appeared || appearance() == Appearance::Appearing;
    if (old && onShow)
        old->sendDisappear(false);
    for (auto& gone : m_screens)
    {
        gone->setParentScreen(nullptr);
        if (gone->isViewLoaded())
            gone->view()->hide();
        // Ownership is released and deletion left to the event loop, since the call may come from
        // one of these very screens. Their views are hidden above because they would otherwise
        // stay visible until then.
        gone.release()->deleteLater();
    }
    m_screens.clear();
    for (auto& screen : screens)
        if (screen)
        {
            // The unique_ptr is the only owner; a QObject parent would delete the screen as well.
            screen->setParent(nullptr);
            screen->setParentScreen(this);
            m_screens.push_back(std::move(screen));
        }
    // Brings the items to one per screen: with 3 screens and 1 item, two empty items are added and
    // take their titles from their screens. Surplus items are dropped.
    items.resize(m_screens.size());
    for (std::size_t i = 0; i < m_screens.size(); ++i)
        if (items[i].title.isEmpty())
            items[i].title = m_screens[i]->title();
    m_items = std::move(items);
    m_selected = m_screens.empty() ? -1 : 0;
    if (m_bar)
    {
        m_bar->setItems(m_items);
        m_bar->setSelectedIndex(m_selected);
    }
    layout();
    // Sent after layout(), when the new screen's view has been placed and shown.
    if (Screen* now = selectedScreen(); now && onShow)
        now->sendAppear(false);
}

Screen* TabController::screen(int index) const
{
    return index >= 0 && index < count() ? m_screens[static_cast<std::size_t>(index)].get() : nullptr;
}

int TabController::indexOf(const Screen* screen) const
{
    for (int i = 0; i < count(); ++i)
        if (m_screens[static_cast<std::size_t>(i)].get() == screen)
            return i;
    return -1;
}

void TabController::setSelectedIndex(int index)
{
    // Choosing the current tab again returns here, so its screen gets no needless disappear and
    // appear.
    if (index < 0 || index >= count() || index == m_selected)
        return;
    Screen* old = selectedScreen();
    const bool onShow = appearance() == Appearance::Appeared || appearance() == Appearance::Appearing;
    if (old)
    {
        // The old screen must be dealt with before m_selected changes, because selectedScreen()
        // follows that field. When the controller is not on show no appearance calls are sent,
        // only the views are swapped.
        if (onShow)
            old->sendDisappear(false);
        if (old->isViewLoaded())
            old->view()->hide();
    }
    m_selected = index;
    if (m_bar)
        m_bar->setSelectedIndex(index);
    layout();
    if (onShow)
        selectedScreen()->sendAppear(false);
}

void TabController::choose(int index)
{
    Screen* target = screen(index);
    // A refused click changes nothing here, and the bar has already restored its checked button.
    if (!target || !shouldSelect(target))
        return;
    setSelectedIndex(index);
    // Sent also when the clicked tab was already selected, although no swap took place then.
    emit didSelect(target);
}

bool TabController::shouldSelect(Screen* target)
{
    // With no hook set, every screen may be selected.
    return shouldSelectHook ? shouldSelectHook(target) : true;
}

void TabController::setTabBarHidden(bool hidden)
{
    m_barHidden = hidden;
    if (m_bar)
        m_bar->setVisible(!hidden);
    layout();
}

void TabController::layout()
{
    // Checked first so that view() below does not build the view merely to lay it out;
    // viewWillAppear() lays it out again in any case.
    if (!isViewLoaded() || !m_content)
        return;
    const QRect all = view()->rect();
    // A hidden bar takes no height. With a bar of 50 in a view 600 high, the bar sits at y 550 and
    // the content gets the 550 above it.
    const int barHeight = m_barHidden ? 0 : Theme::kBarHeight + 6;
    m_bar->setFrame(QRect(0, all.height() - barHeight, all.width(), barHeight));
    const QRect content(0, 0, all.width(), all.height() - barHeight);
    m_content->setFrame(content);
    if (Screen* now = selectedScreen())
    {
        View* nowView = now->viewIn(m_content);
        // Reparenting hides a widget in Qt, so it is done only when needed, and show() follows
        // below.
        if (nowView->parentWidget() != m_content)
            nowView->setParent(m_content);
        nowView->setFrame(QRect(QPoint(0, 0), content.size()));
        nowView->show();
    }
}

void TabController::viewWillAppear(bool animated)
{
    // Places the selected screen's view before that screen hears that it will appear.
    layout();
    if (Screen* now = selectedScreen())
        now->sendWillAppear(animated);
}

void TabController::viewDidAppear(bool animated)
{
    if (Screen* now = selectedScreen())
        now->sendDidAppear(animated);
}

void TabController::viewWillDisappear(bool animated)
{
    // Screens that are not selected are not told: a swap while on show has already sent them their
    // disappearance.
    if (Screen* now = selectedScreen())
        now->sendWillDisappear(animated);
}

void TabController::viewDidDisappear(bool animated)
{
    if (Screen* now = selectedScreen())
        now->sendDidDisappear(animated);
}

} // namespace qmv
