#pragma once

#include "platform/Screen.h"
#include "platform/View.h"

#include <QPointer>
#include <QToolButton>

#include <functional>
#include <memory>
#include <vector>

namespace qmv
{

// One entry of a tab bar: its caption and the image name of its icon.
struct TabItem
{
    QString title;
    QString image;
};

// The bar of tabs along the bottom of a tab container.
class TabBar : public View
{
    Q_OBJECT
public:
    explicit TabBar(QWidget* parent = nullptr);
    void setItems(const std::vector<TabItem>& items);
    void setSelectedIndex(int index);
    int selectedIndex() const { return m_selected; }
    int count() const { return static_cast<int>(m_buttons.size()); }
    QToolButton* button(int index) const;
    void layoutSubviews() override;

signals:
    void clicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QToolButton*> m_buttons;
    int m_selected = -1;
};

// Screens side by side behind a tab bar; it owns them. Choosing a tab asks
// shouldSelect first; the screen on show disappears before the chosen one appears.
class TabController : public Screen
{
    Q_OBJECT
public:
    explicit TabController(QObject* parent = nullptr);
    ~TabController() override;

    void setScreens(std::vector<std::unique_ptr<Screen>> screens, std::vector<TabItem> items);
    int count() const { return static_cast<int>(m_screens.size()); }
    Screen* screen(int index) const;
    int indexOf(const Screen* screen) const;
    Screen* selectedScreen() const { return screen(m_selected); }
    int selectedIndex() const { return m_selected; }

    // Shows the tab without asking shouldSelect; out-of-range indexes are ignored.
    void setSelectedIndex(int index);
    // A tab click: asks shouldSelect, then selects and reports didSelect.
    void choose(int index);

    // Asked before a click selects a tab; the default asks the hook, if set.
    virtual bool shouldSelect(Screen* screen);
    std::function<bool(Screen*)> shouldSelectHook;

    void setTabBarHidden(bool hidden);
    TabBar* tabBar();

signals:
    void didSelect(qmv::Screen* screen);

protected:
    View* loadView() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    class TabView;
    void layout();

    std::vector<std::unique_ptr<Screen>> m_screens;
    std::vector<TabItem> m_items;
    QPointer<TabBar> m_bar;
    QPointer<View> m_content;
    int m_selected = -1;
    bool m_barHidden = false;
};

} // namespace qmv
