#pragma once

#include <QDate>
#include <QStringList>
#include <QWidget>

namespace qmv
{

// A wheel of rows with the chosen one in the middle band. The wheel, a drag,
// a click on a row and the up and down keys turn it; each new row sends
// rowSelected().
class PickerWheel : public QWidget
{
    Q_OBJECT
public:
    explicit PickerWheel(QWidget* parent = nullptr);

    void setRows(const QStringList& rows);
    const QStringList& rows() const { return m_rows; }
    // The row in the middle band, -1 for a wheel without rows. Setting it
    // from code sends no signal; it is kept within the rows.
    int selectedRow() const { return m_rows.isEmpty() ? -1 : m_selected; }
    void setSelectedRow(int row);
    // The title of a row, "" for a row outside the wheel.
    QString titleOf(int row) const;

    static constexpr int kRowHeight = 36;
    QSize sizeHint() const override { return {120, kRowHeight * 5}; }

signals:
    void rowSelected(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void turnTo(int row);

    QStringList m_rows;
    int m_selected = 0;
    int m_wheelRest = 0;
    bool m_pressed = false;
    bool m_dragged = false;
    int m_pressY = 0;
    int m_pressRow = 0;
};

// A date on three wheels (year, month, day) within an optional range, in
// the Chinese order and with the Chinese marks ("2026年", "12月", "28日").
class DatePicker : public QWidget
{
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);

    QDate date() const { return m_date; }
    // Sets the date, kept inside the range; no signal.
    void setDate(QDate date);
    void setRange(QDate minimum, QDate maximum);
    QDate minimum() const { return m_min; }
    QDate maximum() const { return m_max; }

    PickerWheel* yearWheel() const { return m_year; }
    PickerWheel* monthWheel() const { return m_month; }
    PickerWheel* dayWheel() const { return m_day; }

    QSize sizeHint() const override { return {275, PickerWheel::kRowHeight * 5}; }

signals:
    void dateChanged(QDate date);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillWheels();
    void wheelsMoved();

    QDate m_date;
    QDate m_min{1990, 1, 1};
    QDate m_max{2099, 12, 31};
    PickerWheel* m_year;
    PickerWheel* m_month;
    PickerWheel* m_day;
    bool m_filling = false;
};

} // namespace qmv
