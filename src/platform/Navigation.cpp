/*
 * Keeps a stack of screens and shows the top one between a navigation bar and a toolbar. Each
 * change of the stack edits m_stack first and then goes through replaceTop(), which tells the old
 * top it is leaving, places and shows the new one, refreshes both bars and emits topChanged. The
 * bars hold no navigation state: refreshBars() fills them from the top screen and the one beneath
 * it, and the back button leads to pop(). Widgets exist only once the view is loaded, so earlier
 * changes touch just the stack and the hidden flags, which loadView() and layout() apply later.
 */
#include "platform/Navigation.h"

#include "platform/Images.h"
#include "platform/SlideAnimation.h"
#include "platform/Theme.h"

#include <QPainter>

#include <algorithm>

namespace qmv
{
namespace
{

constexpr int kBarPadding = 8; // points between the bar's edge and its first button
constexpr int kButtonGap = 4;
constexpr int kSlideMs = 250; // a screen pushed or popped with animation slides in over this time

void paintBar(QWidget* bar, bool dividerAtBottom)
{
    QPainter painter(bar);
    const Palette& p = Theme::palette();
    painter.fillRect(bar->rect(), p.surface);
    painter.setPen(p.divider);
    // The last row inside the bar is height - 1: a bar 44 high draws its lower divider at y 43.
    const int y = dividerAtBottom ? bar->height() - 1 : 0;
    painter.drawLine(0, y, bar->width(), y);
}

void styleBarButton(QToolButton* button)
{
    button->setAutoRaise(true);
    // Pressing a bar button leaves the keyboard focus where it was in the screen's content.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; color: %1; "
                                         "padding: 4px 8px; } QToolButton:pressed { color: %2; }")
                              .arg(Theme::palette().accent.name(), Theme::palette().textSecondary.name()));
}

} // namespace

BarButtons::BarButtons(QWidget* parent)
    : View(parent)
{
}

// Replaces the whole row; existing buttons are not reused, so pointers from button() are out of
// date after this call.
void BarButtons::setItems(const std::vector<BarItem>& items)
{
    // A button's own action may push or pop and so end up here while its click is still being
    // handled. Deleting it at once would destroy the sender, hence deleteLater().
    for (auto* button : m_buttons)
        button->deleteLater();
    m_buttons.clear();
    for (const auto& item : items)
    {
        auto* button = new QToolButton(this);
        styleBarButton(button);
        // The image counts only when there is no title; an item with both is shown as text.
        if (item.title.isEmpty() && !item.image.isEmpty())
        {
            button->setIcon(QIcon(Images::pixmap(item.image, QSize(22, 22))));
            button->setIconSize(QSize(22, 22));
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
        button->setText(item.title);
        button->setEnabled(item.enabled);
        // The action is copied into the handler, since the items passed in may be gone by the time
        // of the click.
        if (item.action)
            connect(button, &QToolButton::clicked, this, [action = item.action] { action(); });
        button->show();
        m_buttons.push_back(button);
    }
    layoutSubviews();
}

QToolButton* BarButtons::button(int index) const
{
    // An index out of range gives null, so callers must check the result.
    return index >= 0 && index < count() ? m_buttons[static_cast<std::size_t>(index)] : nullptr;
}

int BarButtons::preferredWidth() const
{
    int width = 0;
    for (auto* button : m_buttons)
        width += button->sizeHint().width() + kButtonGap;
    // The loop adds a gap after each button and the last one is taken off here: widths 40 and 50
    // give 44 + 54 - 4 = 94. An empty row would give -4, which becomes 0.
    return std::max(0, width - kButtonGap);
}

void BarButtons::layoutSubviews()
{
    int x = 0;
    for (auto* button : m_buttons)
    {
        const int w = button->sizeHint().width();
        button->setGeometry(x, 0, w, height());
        x += w + kButtonGap;
    }
}

NavigationBar::NavigationBar(QWidget* parent)
    : View(parent)
    , m_title(new QLabel(this))
    , m_back(new QToolButton(this))
    , m_left(new BarButtons(this))
    , m_right(new BarButtons(this))
{
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(Theme::font(17, true));
    styleBarButton(m_back);
    m_back->hide();
    connect(m_back, &QToolButton::clicked, this, &NavigationBar::backClicked);
}

void NavigationBar::setTitle(const QString& title)
{
    m_title->setText(title);
}

QString NavigationBar::title() const
{
    return m_title->text();
}

void NavigationBar::setBackTitle(const QString& title)
{
    // The arrow is part of the text, so backButton()->text() is not the plain title that was
    // passed in.
    m_back->setText(title.isEmpty() ? QString() : QStringLiteral("‹ ") + title);
    m_back->setVisible(!title.isEmpty());
    layoutSubviews();
}

void NavigationBar::layoutSubviews()
{
    const int h = height();
    int left = kBarPadding;
    // isHidden() asks about the button's own flag. isVisible() would also be false while the
    // window is not yet shown, and the button would get no room.
    if (!m_back->isHidden())
    {
        // At most a quarter of the bar goes to the back button, so a long title below cannot push
        // out the rest.
        const int w = std::min(m_back->sizeHint().width(), width() / 4);
        m_back->setGeometry(left, 0, w, h);
        left += w + kButtonGap;
    }
    const int leftWidth = m_left->preferredWidth();
    m_left->setGeometry(left, 0, leftWidth, h);
    left += leftWidth;
    const int rightWidth = m_right->preferredWidth();
    m_right->setFrame(QRect(width() - kBarPadding - rightWidth, 0, rightWidth, h));
    // Called directly because the row's geometry may be unchanged, in which case Qt sends no
    // resize, while its buttons are new.
    m_left->layoutSubviews();
    // The title is centred on the bar, narrowed symmetrically to clear both sides.
    const int side = std::max(left, rightWidth + kBarPadding) + kButtonGap;
    m_title->setGeometry(side, 0, std::max(0, width() - 2 * side), h);
}

void NavigationBar::paintEvent(QPaintEvent*)
{
    paintBar(this, true);
}

Toolbar::Toolbar(QWidget* parent)
    : View(parent)
    , m_buttons(new BarButtons(this))
{
}

void Toolbar::setItems(const std::vector<BarItem>& items)
{
    m_buttons->setItems(items);
    layoutSubviews();
}

void Toolbar::layoutSubviews()
{
    m_buttons->setFrame(QRect(kBarPadding, 0, std::max(0, width() - 2 * kBarPadding), height()));
}

void Toolbar::paintEvent(QPaintEvent*)
{
    paintBar(this, false);
}

// The controller's root view; it hands each layout pass to the controller, which knows the bars
// and the top screen. The owner is a QPointer, so a layout after the controller is gone does
// nothing.
class NavigationController::StackView : public View
{
public:
    explicit StackView(NavigationController* owner)
        : m_owner(owner)
    {
    }
    void layoutSubviews() override
    {
        if (m_owner)
            m_owner->layout();
    }

private:
    QPointer<NavigationController> m_owner;
};

NavigationController::NavigationController(QObject* parent)
    : Screen(parent)
{
}

NavigationController::NavigationController(std::unique_ptr<Screen> root, QObject* parent)
    : Screen(parent)
{
    if (root)
        push(std::move(root), false);
}

NavigationController::~NavigationController()
{
    // Screens go before the view that holds theirs.
    while (!m_stack.empty())
        m_stack.pop_back();
}

View* NavigationController::loadView()
{
    auto* view = new StackView(this);
    view->setBackgroundColor(Theme::palette().ground);
    m_content = new View(view);
    m_bar = new NavigationBar(view);
    m_toolbar = new Toolbar(view);
    connect(m_bar, &NavigationBar::backClicked, this, [this] { pop(true); });
    // The flags may have been set before any bar existed; this is where they first take effect on
    // the widgets.
    m_bar->setVisible(!m_barHidden);
    m_toolbar->setVisible(!m_toolbarHidden);
    return view;
}

NavigationBar* NavigationController::navigationBar()
{
    // Called for its effect: it loads the view and so creates the bar, which is null until then.
    view();
    return m_bar;
}

Toolbar* NavigationController::toolbar()
{
    // As in navigationBar(), loading the view creates the toolbar.
    view();
    return m_toolbar;
}

Screen* NavigationController::topScreen() const
{
    return m_stack.empty() ? nullptr : m_stack.back().get();
}

Screen* NavigationController::rootScreen() const
{
    return m_stack.empty() ? nullptr : m_stack.front().get();
}

std::vector<Screen*> NavigationController::screens() const
{
    std::vector<Screen*> list;
    for (const auto& screen : m_stack)
        list.push_back(screen.get());
    return list;
}

void NavigationController::push(std::unique_ptr<Screen> screen, bool animated)
{
    if (!screen)
        return;
    // Taken before the stack changes, since replaceTop() sees only the new top by itself.
    Screen* oldTop = topScreen();
    // The stack's unique_ptr is the sole owner. With a QObject parent as well, the screen could be
    // deleted twice.
    screen->setParent(nullptr);
    screen->setParentScreen(this);
    connect(screen.get(), &Screen::titleChanged, this, &NavigationController::refreshBars);
    connect(screen.get(), &Screen::barItemsChanged, this, &NavigationController::refreshBars);
    m_stack.push_back(std::move(screen));
    replaceTop(oldTop, animated);
}

void NavigationController::pop(bool animated)
{
    if (m_stack.size() < 2)
        return;
    // The screen leaves the stack before replaceTop() runs but stays alive in this local, because
    // replaceTop() still sends it its disappearance and hides its view.
    auto popped = std::move(m_stack.back());
    m_stack.pop_back();
    replaceTop(popped.get(), animated);
    discard(std::move(popped));
}

void NavigationController::popToRoot(bool animated)
{
    popTo(rootScreen(), animated);
}

void NavigationController::popTo(Screen* screen, bool animated)
{
    const auto found =
        std::find_if(m_stack.begin(), m_stack.end(), [screen](const auto& s) { return s.get() == screen; });
    // Nothing to do for a null screen, one not in the stack, or one already on top.
    if (!screen || found == m_stack.end() || found + 1 == m_stack.end())
        return;
    std::vector<std::unique_ptr<Screen>> popped;
    for (auto it = found + 1; it != m_stack.end(); ++it)
        popped.push_back(std::move(*it));
    m_stack.erase(found + 1, m_stack.end());
    // With A, B, C, D and a pop to B, only D was on show, so D alone is told that it disappears; C
    // is just discarded.
    replaceTop(popped.back().get(), animated);
    for (auto& gone : popped)
        discard(std::move(gone));
}

void NavigationController::setScreens(std::vector<std::unique_ptr<Screen>> screens, bool animated)
{
    // Null entries are dropped, and a list with nothing left is ignored, so this call cannot empty
    // the stack.
    std::erase(screens, nullptr);
    if (screens.empty())
        return;
    Screen* oldTop = topScreen();
    std::vector<std::unique_ptr<Screen>> old = std::move(m_stack);
    m_stack.clear();
    for (auto& screen : screens)
    {
        screen->setParent(nullptr);
        screen->setParentScreen(this);
        connect(screen.get(), &Screen::titleChanged, this, &NavigationController::refreshBars);
        connect(screen.get(), &Screen::barItemsChanged, this, &NavigationController::refreshBars);
        m_stack.push_back(std::move(screen));
    }
    // A screen kept from the old stack is not discarded.
    for (auto& gone : old)
        if (std::none_of(m_stack.begin(), m_stack.end(), [&](const auto& s) { return s.get() == gone.get(); }))
        {
            if (gone.get() == oldTop)
            {
                replaceTop(oldTop, animated);
                oldTop = nullptr;
            }
            discard(std::move(gone));
        }
        else
            static_cast<void>(gone.release()); // the new stack holds it already
    if (oldTop != topScreen())
        replaceTop(oldTop, animated);
}

void NavigationController::discard(std::unique_ptr<Screen> screen)
{
    if (!screen)
        return;
    screen->setParentScreen(nullptr);
    // Until its deferred deletion the screen could still signal a title or item change, which must
    // no longer refresh these bars.
    disconnect(screen.get(), nullptr, this, nullptr);
    // view() would load a view that was never needed, so the check comes first.
    if (screen->isViewLoaded())
        screen->view()->hide();
    screen.release()->deleteLater();
}

// Brings the display in line with m_stack, which must already hold the new order. oldTop may be
// out of the stack but must still be alive; null means there was no earlier top.
void NavigationController::replaceTop(Screen* oldTop, bool animated)
{
    Screen* newTop = topScreen();
    // Screens hear of appearance only while this controller is itself on show; otherwise the
    // viewWillAppear() and viewDidAppear() below tell the top later.
    const bool onShow = appearance() == Appearance::Appeared || appearance() == Appearance::Appearing;
    if (oldTop && oldTop != newTop)
    {
        if (onShow)
            oldTop->sendDisappear(animated);
        if (oldTop->isViewLoaded())
            oldTop->view()->hide();
    }
    if (isViewLoaded())
    {
        // layout() comes before show(), because it may move the view under m_content, and Qt hides
        // a widget when its parent changes.
        layout();
        refreshBars();
        if (newTop)
        {
            newTop->view()->show();
            // A pushed screen comes in from the right, the one uncovered by a pop from the left.
            if (animated && oldTop && oldTop != newTop && view()->isVisible())
            {
                // The old top still being in the stack means something was put above it: pushing C
                // on A, B finds B and slides from the right. After a pop the old top is gone, so
                // the slide is from the left.
                const bool forward =
                    std::any_of(m_stack.begin(), m_stack.end(), [oldTop](const auto& s) { return s.get() == oldTop; });
                slideIn(newTop->view(), forward ? SlideEdge::Right : SlideEdge::Left, kSlideMs);
            }
        }
    }
    if (newTop && onShow && newTop != oldTop)
        newTop->sendAppear(animated);
    // Emitted last, and also while no view is loaded; the argument is null for an empty stack.
    emit topChanged(newTop);
}

// Runs on a change of the top and whenever a screen in the stack reports a new title or items. A
// lower screen counts as well, since its title may be the back title.
void NavigationController::refreshBars()
{
    if (!m_bar)
        return;
    Screen* top = topScreen();
    m_bar->setTitle(top ? top->title() : QString());
    QString back;
    if (top && m_stack.size() > 1 && !top->hidesBackButton())
    {
        // Only the screen directly beneath the top names the button; an untitled one gets a fixed
        // word, as an empty text would hide the button.
        back = m_stack[m_stack.size() - 2]->title();
        if (back.isEmpty())
            back = QStringLiteral("返回");
    }
    m_bar->setBackTitle(back);
    m_bar->leftButtons()->setItems(top ? top->leftItems() : std::vector<BarItem>{});
    m_bar->rightButtons()->setItems(top ? top->rightItems() : std::vector<BarItem>{});
    m_toolbar->setItems(top ? top->toolbarItems() : std::vector<BarItem>{});
    // setBackTitle() laid the bar out with the previous items, so it is done again now that both
    // rows have their new widths.
    m_bar->layoutSubviews();
}

void NavigationController::setNavigationBarHidden(bool hidden)
{
    m_barHidden = hidden;
    if (m_bar)
        m_bar->setVisible(!hidden);
    layout();
}

void NavigationController::setToolbarHidden(bool hidden)
{
    m_toolbarHidden = hidden;
    if (m_toolbar)
        m_toolbar->setVisible(!hidden);
    layout();
}

void NavigationController::layout()
{
    // Before loading there is nothing to place, and calling view() here would force the load.
    if (!isViewLoaded() || !m_content)
        return;
    const QRect all = view()->rect();
    const int barHeight = m_barHidden ? 0 : Theme::kBarHeight;
    const int toolHeight = m_toolbarHidden ? 0 : Theme::kBarHeight;
    m_bar->setFrame(QRect(0, 0, all.width(), barHeight));
    m_toolbar->setFrame(QRect(0, all.height() - toolHeight, all.width(), toolHeight));
    // A hidden bar gives its height to the content; a window lower than the two bars gives a
    // content height of 0.
    const QRect content(0, barHeight, all.width(), std::max(0, all.height() - barHeight - toolHeight));
    m_content->setFrame(content);
    if (Screen* top = topScreen())
    {
        View* topView = top->viewIn(m_content);
        // Reparenting hides a widget, so a view already in place is left alone and stays visible
        // during an ordinary resize.
        if (topView->parentWidget() != m_content)
            topView->setParent(m_content);
        topView->setFrame(QRect(QPoint(0, 0), content.size()));
    }
}

void NavigationController::viewWillAppear(bool animated)
{
    // The controller's own appearance is passed to the top screen only. The view is placed and
    // shown first, so the screen finds its final size when it is told.
    if (Screen* top = topScreen())
    {
        layout();
        refreshBars();
        top->view()->show();
        top->sendWillAppear(animated);
    }
}

void NavigationController::viewDidAppear(bool animated)
{
    if (Screen* top = topScreen())
        top->sendDidAppear(animated);
}

void NavigationController::viewWillDisappear(bool animated)
{
    if (Screen* top = topScreen())
        top->sendWillDisappear(animated);
}

void NavigationController::viewDidDisappear(bool animated)
{
    if (Screen* top = topScreen())
        top->sendDidDisappear(animated);
}

} // namespace qmv
