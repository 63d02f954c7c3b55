/*
 * Makes a screen's view on first demand and runs the state machine behind its appearance hooks.
 * Containers send reports, and each one either advances m_appearance and calls the matching hook
 * or is dropped as a repeat. A "did" report that lacks its "will" supplies it first, so the hooks
 * stay paired. Containers are found by walking up the chain of parent screens.
 */
#include "platform/Screen.h"

#include "platform/Navigation.h"
#include "platform/TabController.h"

namespace qmv
{

Screen::Screen(QObject* parent)
    : QObject(parent)
{
}

// m_view is a QPointer: if a container's widget tree has destroyed the view already, it is null
// and the delete does nothing.
Screen::~Screen()
{
    // The view may sit in a container's widget tree: take it with the screen.
    delete m_view.data();
}

View* Screen::view()
{
    return viewIn(nullptr);
}

View* Screen::viewIn(QWidget* host)
{
    // m_loading stops recursion: a call from inside loadView gets null, while one from viewDidLoad
    // gets the new view. If the view is destroyed from outside, the next call builds another and
    // runs viewDidLoad again.
    if (!m_view && !m_loading)
    {
        m_loading = true;
        m_view = loadView();
        if (!m_view)
            m_view = new View;
        // Placed before its content is built, which is then styled once.
        if (host && m_view->parentWidget() != host)
            m_view->setParent(host);
        m_view->resize(1024, 768);
        viewDidLoad();
        m_loading = false;
    }
    return m_view;
}

View* Screen::loadView()
{
    return make<View>();
}

void Screen::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged(title);
}

void Screen::setLeftItems(std::vector<BarItem> items)
{
    // A BarItem holds a std::function, which cannot be compared, so the signal goes out even for
    // an equal list.
    m_leftItems = std::move(items);
    emit barItemsChanged();
}

void Screen::setRightItems(std::vector<BarItem> items)
{
    m_rightItems = std::move(items);
    emit barItemsChanged();
}

void Screen::setToolbarItems(std::vector<BarItem> items)
{
    m_toolbarItems = std::move(items);
    emit barItemsChanged();
}

void Screen::setHidesBackButton(bool hides)
{
    m_hidesBackButton = hides;
    emit barItemsChanged();
}

// The search starts at the parent, so a controller does not find itself, and the nearest one wins.
NavigationController* Screen::navigationController() const
{
    for (Screen* up = m_parentScreen; up; up = up->m_parentScreen)
        if (auto* navigation = qobject_cast<NavigationController*>(up))
            return navigation;
    return nullptr;
}

TabController* Screen::tabController() const
{
    for (Screen* up = m_parentScreen; up; up = up->m_parentScreen)
        if (auto* tabs = qobject_cast<TabController*>(up))
            return tabs;
    return nullptr;
}

void Screen::sendWillAppear(bool animated)
{
    if (m_appearance == Appearance::Appearing || m_appearance == Appearance::Appeared)
        return;
    // Loads the view first, so viewDidLoad has run before viewWillAppear.
    view();
    // Set before the hook, so that a repeat sent from within the hook is dropped.
    m_appearance = Appearance::Appearing;
    viewWillAppear(animated);
}

void Screen::sendDidAppear(bool animated)
{
    if (m_appearance == Appearance::Appeared)
        return;
    if (m_appearance != Appearance::Appearing)
        sendWillAppear(animated);
    m_appearance = Appearance::Appeared;
    viewDidAppear(animated);
}

void Screen::sendWillDisappear(bool animated)
{
    if (m_appearance == Appearance::Disappearing || m_appearance == Appearance::Disappeared)
        return;
    m_appearance = Appearance::Disappearing;
    viewWillDisappear(animated);
}

void Screen::sendDidDisappear(bool animated)
{
    if (m_appearance == Appearance::Disappeared)
        return;
    if (m_appearance != Appearance::Disappearing)
        sendWillDisappear(animated);
    m_appearance = Appearance::Disappeared;
    viewDidDisappear(animated);
}

void Screen::sendAppear(bool animated)
{
    sendWillAppear(animated);
    sendDidAppear(animated);
}

void Screen::sendDisappear(bool animated)
{
    sendWillDisappear(animated);
    sendDidDisappear(animated);
}

} // namespace qmv
