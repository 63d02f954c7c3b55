#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

#include <utility>

namespace qmv
{

// Two-phase construction: constructs T, then runs its virtual setUp(), so that
// set-up code reaches the overrides of T (which a constructor cannot). The
// object is owned by the parent given to its constructor, if any; otherwise
// by the caller.
template <class T, class... Args>
T* make(Args&&... args)
{
    auto* object = new T(std::forward<Args>(args)...);
    object->setUp();
    return object;
}

// A widget placed by its frame in its parent's coordinates. setFrame lays out
// the children at once, also while the view is hidden, so a caller may read
// the children's frames right after setting it.
class View : public QWidget
{
    Q_OBJECT
public:
    explicit View(QWidget* parent = nullptr);

    // Runs once after construction through make<T>().
    virtual void setUp() {}

    virtual void setFrame(const QRect& frame);
    QRect frame() const { return geometry(); }
    QRect bounds() const { return rect(); }

    // Places the children for the current size; called by setFrame and on resize.
    virtual void layoutSubviews() {}

    // An invalid colour leaves the view transparent.
    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const { return m_background; }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // The first view below this one (or this one) with the tag, searched depth first.
    View* viewWithTag(int tag);

    // Adds a child view, keeping its frame.
    void addSubview(QWidget* child);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_background;
    int m_tag = 0;
    QSize m_laidOut; // size of the last layout, so a resize that follows setFrame does not lay out twice
};

} // namespace qmv
