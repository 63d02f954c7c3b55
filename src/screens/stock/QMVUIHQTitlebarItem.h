#pragma once

#include "ui/QMVUIBaseView.h"

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

class QPainter;
class QPropertyAnimation;

// A tab of the three-pane container's title row: it draws itself from its
// images, two colours and its title, and can be picked up and dragged. It
// handles no input of its own: the container places it, selects it while a
// finger holds it, moves it with the finger and sends it home on release.
// Its page type is the page it stands for.
class QMVUIHQTitlebarItem : public QMVUIBaseView
{
    Q_OBJECT
public:
    static constexpr uint32_t kSelectedColour = 0xFFFFFF;
    static constexpr uint32_t kUnselectedColour = 0xC9C9C9;
    static constexpr uint32_t kNoColour = 0xE1E1E1; // the title without a colour
    static constexpr int kHomeMs = 400;             // the slide back to its place
    static constexpr int kTitlePixels = 16;

    explicit QMVUIHQTitlebarItem(QWidget* parent = nullptr);

    // A tab with its title and unselected image, its colours and a place of
    // 66 x 27 at the origin.
    void initWithTitle(const QString& text, const QPixmap& image);

    QString title;
    QPixmap selectedImage;   // centred while selected
    QPixmap hightImage;      // filling the tab under the selected image
    QPixmap unselectedImage; // centred while not selected
    QColor selectedColor;
    QColor unselectedColor;
    // 0: never picked up; the container numbers a page's three copies 0 to 2.
    int canMove = 0;

    // The tab's place in its parent; a moving tab keeps following the
    // finger and goes to a new place only when released.
    QRect drawRect() const { return m_drawRect; }
    void setDrawRect(const QRect& rect);
    // While moving, the tab is centred on this point.
    QPoint movingPoint() const { return m_movingPoint; }
    void setMovingPoint(QPoint point);
    bool selected() const { return m_selected; }
    void setSelected(bool selected);
    bool moving() const { return m_moving; }
    void setMoving(bool moving);

    // Back to idle in its place: sliding there, or at once.
    void ClearsState(bool animated);
    void Draw() { update(); }
    void DrawInPoint(QPoint point);
    void DrawInRect(const QRect& rect, bool selected);
    // Images and title in the place's size at the point.
    void DrawInPoint(QPainter& painter, QPoint point, bool selected) const;
    void DrawTitle(QPainter& painter, const QRect& rect, const QColor& color) const;

    // Whether the tab is on its way home.
    bool Sliding() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void StopSlide();

    QRect m_drawRect;
    QPoint m_movingPoint;
    bool m_selected = false;
    bool m_moving = false;
    QPointer<QPropertyAnimation> m_slide;
};
