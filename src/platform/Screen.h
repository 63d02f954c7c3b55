#pragma once

#include "platform/View.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

namespace qmv
{

// A button of a navigation bar or toolbar: a caption, or an image name
// ("Name.png") when the caption is empty.
struct BarItem
{
    QString title;
    QString image;
    std::function<void()> action;
    bool enabled = true;
};

class NavigationController;
class TabController;

// One screen of the client: it owns its view, which it makes on first use
// (loadView, then viewDidLoad), and hears when that view comes and goes.
// Containers report the changes through the send* operations, which keep the
// order will-appear, did-appear, will-disappear, did-disappear and drop
// repeats; when one screen replaces another, the old one disappears first.
class Screen : public QObject
{
    Q_OBJECT
public:
    enum class Appearance
    {
        Disappeared,
        Appearing,
        Appeared,
        Disappearing,
    };

    explicit Screen(QObject* parent = nullptr);
    ~Screen() override;

    // Runs once after construction through make<T>().
    virtual void setUp() {}

    View* view();
    // The view, made inside host when it is not made yet. Containers use it:
    // a built view that moves into its container is styled again, with all it
    // holds, so a view is better made where it will stand.
    View* viewIn(QWidget* host);
    bool isViewLoaded() const { return m_view != nullptr; }

    QString title() const { return m_title; }
    void setTitle(const QString& title);

    // What the navigation bar and toolbar show while this screen is on top.
    void setLeftItems(std::vector<BarItem> items);
    void setRightItems(std::vector<BarItem> items);
    void setToolbarItems(std::vector<BarItem> items);
    void setHidesBackButton(bool hides);
    const std::vector<BarItem>& leftItems() const { return m_leftItems; }
    const std::vector<BarItem>& rightItems() const { return m_rightItems; }
    const std::vector<BarItem>& toolbarItems() const { return m_toolbarItems; }
    bool hidesBackButton() const { return m_hidesBackButton; }

    Appearance appearance() const { return m_appearance; }
    bool isVisible() const { return m_appearance == Appearance::Appeared; }

    // The containers this screen is in, or null.
    NavigationController* navigationController() const;
    TabController* tabController() const;
    Screen* parentScreen() const { return m_parentScreen; }
    void setParentScreen(Screen* parent) { m_parentScreen = parent; }

    // Life-cycle reports, for containers.
    void sendWillAppear(bool animated);
    void sendDidAppear(bool animated);
    void sendWillDisappear(bool animated);
    void sendDidDisappear(bool animated);
    void sendAppear(bool animated);
    void sendDisappear(bool animated);

signals:
    void titleChanged(const QString& title);
    void barItemsChanged();

protected:
    // Makes the view; the default is a plain View.
    virtual View* loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool /*animated*/) {}
    virtual void viewDidAppear(bool /*animated*/) {}
    virtual void viewWillDisappear(bool /*animated*/) {}
    virtual void viewDidDisappear(bool /*animated*/) {}

private:
    QPointer<View> m_view;
    QPointer<Screen> m_parentScreen;
    QString m_title;
    std::vector<BarItem> m_leftItems;
    std::vector<BarItem> m_rightItems;
    std::vector<BarItem> m_toolbarItems;
    bool m_hidesBackButton = false;
    Appearance m_appearance = Appearance::Disappeared;
    bool m_loading = false;
};

} // namespace qmv
