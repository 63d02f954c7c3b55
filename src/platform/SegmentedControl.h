#pragma once

#include <QStringList>
#include <QWidget>

namespace qmv
{

// A row of joined segments, one of them chosen. A click, or the left and
// right arrow keys while it has focus, chooses a segment and sends changed().
class SegmentedControl : public QWidget
{
    Q_OBJECT
public:
    explicit SegmentedControl(const QStringList& titles = {}, QWidget* parent = nullptr);

    void setTitles(const QStringList& titles);
    const QStringList& titles() const { return m_titles; }
    int count() const { return static_cast<int>(m_titles.size()); }

    // The chosen segment, -1 for none. Setting it from code sends no signal;
    // an index outside the segments chooses none.
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    // A momentary control reports the click and shows no lasting choice.
    void setMomentary(bool momentary) { m_momentary = momentary; }

    // The segment under a point of the control, -1 for none.
    int segmentAt(QPoint point) const;
    QRect segmentRect(int index) const;

    QSize sizeHint() const override;

signals:
    void changed(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(int index);

    QStringList m_titles;
    int m_selected = -1;
    int m_pressed = -1;
    bool m_momentary = false;
};

} // namespace qmv
