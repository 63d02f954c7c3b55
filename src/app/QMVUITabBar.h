#pragma once

#include "platform/Clock.h"
#include "platform/View.h"

#include <QColor>
#include <QPainter>
#include <QPointer>
#include <QRect>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class QMVUITabBarItem;

// What the tab bar and the overflow list report a touched item to.
class UITabBarDelegateEx
{
public:
    virtual ~UITabBarDelegateEx() = default;
    virtual void tabBarItemClicked(const std::shared_ptr<QMVUITabBarItem>& item) { (void)item; }
    virtual void tabBarItemClickedIndex(int index) { (void)index; }
};

using QMVTabItemList = std::vector<std::shared_ptr<QMVUITabBarItem>>;

// A tab item that carries its own images, colours and font sizes and draws
// itself into a slot of the bar or of the overflow list. Images are bundle
// image names ("Name.png"); empty is no image.
class QMVUITabBarItem
{
public:
    // The colours, name switch and fonts come from the tab profile.
    explicit QMVUITabBarItem(const QString& title, const QString& image = {});

    void DrawInRect(QPainter& painter, int offset, const QRect& rect, bool selected) const;
    void DrawTitle(QPainter& painter, const QRect& rect, const QColor& color, int fontSize) const;
    int GetWidth() const;

    QString title;
    int defaultWidth = 0;
    QString selectedImage;
    QString hightImage;
    QString unselectedImage;
    QColor selectedColor;
    QColor unselectedColor;
    QString backgroundImage;
    bool drawText = false;
    int selectFont = 14;
    int unselectFont = 14;
    // The slot it was last drawn in; pop-overs point at it.
    mutable QRect drawRect;
    // Its page opens in a pop-over instead of becoming the current tab.
    bool popoverVC = false;
};

// The main screen's tab bar: items in equal slots between the profile's
// margins, a logo at the left, its own selection and a bounce of the touched
// item; touches go to the delegate.
class QMVUITabBar : public qmv::View
{
    Q_OBJECT
public:
    // Vertical offsets in points of one bounce cycle (negative is up).
    static constexpr std::array<int, 17> MovePointArray{0, -1, -2, -3, -4, -5, -6, -5, -4, -3, -2, -1, 0, 1, 2, 1, 0};
    static constexpr int kStepMs = 50;
    static constexpr int kSteps = 50;

    explicit QMVUITabBar(QWidget* parent = nullptr);
    ~QMVUITabBar() override;

    void SetItemList(QMVTabItemList list);
    const QMVTabItemList& itemList() const { return m_itemList; }
    int GetDisplayCount() const;
    // The first slot; the spacing between slots and the slot width go to the pointers.
    QRect InitDrawRect(int* spacing, int* width) const;
    // The place of the item under the point, or -1.
    int GetPointAtIndex(QPoint point) const;
    void ChangeSelect(int index);
    void UndoSelect();
    bool IsSelectTheSameItem() const { return selectIndex == preSelIndex; }
    void StarMovieTimer();
    void EndMovieTimer();
    void OnMoved();
    // One tick of a redraw counter: counts and asks for a redraw.
    void OnTimer();
    // A touch at the point of the bar.
    void TouchAt(QPoint point);
    // Gives every shown item its slot as drawRect, as drawing does.
    void UpdateItemRects();
    void layoutSubviews() override { UpdateItemRects(); }

    int preSelIndex = 0;
    int selectIndex = 0;
    bool bMoveing = false;
    bool bDragged = false;
    // Items drawn when at least 1; otherwise all.
    int maxDisplay = 0;
    QRect rectLogo;
    int moveClick = 0;
    int moveOffset = 0;
    int m_nCount = 0;
    UITabBarDelegateEx* delegate = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QMVTabItemList m_itemList;
    qmv::Timer* m_movieTimer;
};
