#pragma once

#include "platform/Screen.h"
#include "platform/View.h"

#include <QLabel>
#include <QPointer>
#include <QToolButton>

#include <memory>
#include <vector>

namespace qmv
{

// A row of bar buttons, laid out from one edge.
class BarButtons : public View
{
    Q_OBJECT
public:
    explicit BarButtons(QWidget* parent = nullptr);
    void setItems(const std::vector<BarItem>& items);
    int count() const { return static_cast<int>(m_buttons.size()); }
    QToolButton* button(int index) const;
    // Width the buttons need at the bar's height.
    int preferredWidth() const;
    void layoutSubviews() override;

private:
    std::vector<QToolButton*> m_buttons;
};

// The bar above a navigation stack: a back button when there is a screen to
// go back to, the top screen's left and right items, and its title centred.
class NavigationBar : public View
{
    Q_OBJECT
public:
    explicit NavigationBar(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const;
    // An empty back title hides the back button.
    void setBackTitle(const QString& title);
    QToolButton* backButton() const { return m_back; }
    QLabel* titleLabel() const { return m_title; }
    BarButtons* leftButtons() const { return m_left; }
    BarButtons* rightButtons() const { return m_right; }
    void layoutSubviews() override;

signals:
    void backClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_title;
    QToolButton* m_back;
    BarButtons* m_left;
    BarButtons* m_right;
};

// The bar below a navigation stack, showing the top screen's toolbar items.
class Toolbar : public View
{
    Q_OBJECT
public:
    explicit Toolbar(QWidget* parent = nullptr);
    void setItems(const std::vector<BarItem>& items);
    BarButtons* buttons() const { return m_buttons; }
    void layoutSubviews() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BarButtons* m_buttons;
};

// A stack of screens under a navigation bar, with an optional toolbar. It owns
// its screens. When the top changes, the old top disappears before the new one
// appears; while the stack itself is not on show, no screen hears anything.
class NavigationController : public Screen
{
    Q_OBJECT
public:
    explicit NavigationController(QObject* parent = nullptr);
    // A stack with root as its first screen.
    explicit NavigationController(std::unique_ptr<Screen> root, QObject* parent = nullptr);
    ~NavigationController() override;

    void push(std::unique_ptr<Screen> screen, bool animated = true);
    // Removes the top screen unless it is the root; the screen is deleted
    // later, since it may be running the handler that popped it.
    void pop(bool animated = true);
    void popToRoot(bool animated = true);
    // Pops down to screen, which stays on top; nothing when it is not in the stack.
    void popTo(Screen* screen, bool animated = true);
    void setScreens(std::vector<std::unique_ptr<Screen>> screens, bool animated = false);

    Screen* topScreen() const;
    Screen* rootScreen() const;
    std::vector<Screen*> screens() const;
    int count() const { return static_cast<int>(m_stack.size()); }

    void setNavigationBarHidden(bool hidden);
    bool isNavigationBarHidden() const { return m_barHidden; }
    void setToolbarHidden(bool hidden);
    bool isToolbarHidden() const { return m_toolbarHidden; }
    NavigationBar* navigationBar();
    Toolbar* toolbar();

signals:
    void topChanged(qmv::Screen* top);

protected:
    View* loadView() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    class StackView;
    void replaceTop(Screen* oldTop, bool animated);
    void refreshBars();
    void layout();
    void discard(std::unique_ptr<Screen> screen);

    std::vector<std::unique_ptr<Screen>> m_stack;
    QPointer<NavigationBar> m_bar;
    QPointer<Toolbar> m_toolbar;
    QPointer<View> m_content;
    bool m_barHidden = false;
    bool m_toolbarHidden = true;
};

} // namespace qmv
