#pragma once

#include "app/QMVUITabBar.h"
#include "platform/Screen.h"
#include "platform/View.h"

#include <QPointer>
#include <QSize>

// The overflow tabs in equal cells of 85 x 49 points: one centred column, or
// a grid filling the width; a touched cell reports its item.
class QMVUIMoreItemView : public qmv::View
{
    Q_OBJECT
public:
    static constexpr int kCellWidth = 85;
    static constexpr int kCellHeight = 49;

    using View::View;

    // Gives every item its cell as drawRect; drawing uses the same cells.
    void LayoutCells();
    // The index of the first item whose cell holds the point, edges
    // included; -1 when none does.
    int GetPointAtIndex(QPoint point) const;
    void TouchAt(QPoint point);
    void layoutSubviews() override { LayoutCells(); }

    QMVTabItemList ayMoreItems;
    UITabBarDelegateEx* delegate = nullptr;
    bool m_bShowLand = false;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// The content of the overflow pop-over: it sizes the pop-over to its items
// and passes a chosen item on to its delegate, the tab bar controller.
class QMVUIDisplayMoreTabBarItem : public qmv::Screen, public UITabBarDelegateEx
{
    Q_OBJECT
public:
    static constexpr int kWidth = 120;
    static constexpr int kRowHeight = 128;

    using Screen::Screen;

    // Width 120, height (items + 1) x 128 points.
    QSize ContentSize() const;
    void LoadLayout();
    void tabBarItemClicked(const std::shared_ptr<QMVUITabBarItem>& item) override;

    QMVUIMoreItemView* moreView() const { return m_moreView; }

    QMVTabItemList ayMoreItems;
    UITabBarDelegateEx* delegate = nullptr;
    bool m_bShowLand = false;

protected:
    void viewDidLoad() override { LoadLayout(); }
    // The grid fills the view, also when the pop-over is fitted to the screen.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QMVUIMoreItemView> m_moreView;
};
