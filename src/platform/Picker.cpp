/*
 * Turns wheel notches, drags, clicks and arrow keys into a chosen row, and joins three such wheels
 * into a date. User input on a wheel ends in turnTo(), which alone sends rowSelected(); the
 * setters change the row silently. The date picker answers that signal by reading its three
 * wheels, passing the result through setDate(), which clamps it to the range and refills the
 * wheels, and reporting a date that really changed. The stored date is the reference: the wheels
 * are always rebuilt from it.
 */
#include "platform/Picker.h"

#include "platform/PanelButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace qmv
{

PickerWheel::PickerWheel(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void PickerWheel::setRows(const QStringList& rows)
{
    m_rows = rows;
    // The inner max keeps the upper bound at 0 for an empty list, since clamp needs bounds in
    // order. Row 30 of 31 becomes row 27 when the new list has 28 rows, which is how the day wheel
    // follows a shorter month.
    m_selected = std::clamp(m_selected, 0, std::max(0, static_cast<int>(rows.size()) - 1));
    update();
}

void PickerWheel::setSelectedRow(int row)
{
    m_selected = std::clamp(row, 0, std::max(0, static_cast<int>(m_rows.size()) - 1));
    update();
}

QString PickerWheel::titleOf(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows[row] : QString();
}

void PickerWheel::turnTo(int row)
{
    if (m_rows.isEmpty())
        return;
    // Requests past either end stop at the last row there, and no signal goes out if that row is
    // chosen already.
    row = std::clamp(row, 0, static_cast<int>(m_rows.size()) - 1);
    if (row == m_selected)
        return;
    m_selected = row;
    update();
    emit rowSelected(row);
}

void PickerWheel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const PanelColors c = PanelColors::of(this);
    const int mid = height() / 2;
    const QRect band(0, mid - kRowHeight / 2, width(), kRowHeight);
    p.setPen(c.divider);
    p.drawLine(band.topLeft(), band.topRight());
    p.drawLine(band.bottomLeft(), band.bottomRight());
    // One row more than fits on each side, so that rows cut by the edge are painted too. At height
    // 200 this gives 3, and the third row below the band starts at 190.
    const int visible = height() / kRowHeight / 2 + 1;
    for (int d = -visible; d <= visible; ++d)
    {
        const int row = m_selected + d;
        if (row < 0 || row >= m_rows.size())
            continue;
        const QRect r = band.translated(0, d * kRowHeight);
        QColor color = d == 0 ? c.text : c.dimText;
        // Rows fade with distance: 0.7 beside the band, 0.4 next, then 0.25 as the floor.
        color.setAlphaF(d == 0 ? 1.0 : std::max(0.25, 1.0 - 0.3 * std::abs(d)));
        p.setPen(color);
        QFont f = font();
        f.setPixelSize(d == 0 ? 18 : 15);
        p.setFont(f);
        p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine,
                   fontMetrics().elidedText(m_rows[row], Qt::ElideRight, width()));
    }
}

void PickerWheel::wheelEvent(QWheelEvent* event)
{
    // One notch (120 units) turns one row.
    m_wheelRest += event->angleDelta().y();
    // Small steps of a touchpad add up: 90 and then 50 make 140, which turns one row and keeps 20.
    // Both operations round toward zero, so the other direction behaves alike.
    const int rows = m_wheelRest / 120;
    m_wheelRest %= 120;
    if (rows != 0)
        turnTo(m_selected - rows);
    event->accept();
}

void PickerWheel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = true;
    m_dragged = false;
    m_pressY = event->position().toPoint().y();
    m_pressRow = m_selected;
}

void PickerWheel::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return;
    const int travel = event->position().toPoint().y() - m_pressY;
    // Up to 4 pixels of travel still count as a click. Once passed, the press stays a drag even if
    // the pointer comes back.
    if (std::abs(travel) > 4)
        m_dragged = true;
    // Counted from the row at the press, not the current one, so moving back undoes the turn.
    // Pulling down 80 pixels shows the row two earlier.
    if (m_dragged)
        turnTo(m_pressRow - travel / kRowHeight);
}

void PickerWheel::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    if (m_dragged)
        return;
    // A click on a row above or below the band turns the wheel to it.
    const int y = event->position().toPoint().y() - (height() / 2 - kRowHeight / 2);
    // Rounds down for negative y, where plain division would give 0 just above the band: y = -1
    // gives -1, and y = -37 gives -2.
    const int offset = y >= 0 ? y / kRowHeight : -((-y + kRowHeight - 1) / kRowHeight);
    turnTo(m_selected + offset);
}

void PickerWheel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up)
        turnTo(m_selected - 1);
    else if (event->key() == Qt::Key_Down)
        turnTo(m_selected + 1);
    else
        QWidget::keyPressEvent(event);
}

DatePicker::DatePicker(QWidget* parent)
    : QWidget(parent)
    , m_date(QDate::currentDate())
    , m_year(new PickerWheel(this))
    , m_month(new PickerWheel(this))
    , m_day(new PickerWheel(this))
{
    for (PickerWheel* wheel : {m_year, m_month, m_day})
        connect(wheel, &PickerWheel::rowSelected, this, &DatePicker::wheelsMoved);
    setDate(m_date);
}

void DatePicker::setRange(QDate minimum, QDate maximum)
{
    // A reversed range would leave setDate() clamping between bounds out of order, so the old
    // range stays.
    if (!minimum.isValid() || !maximum.isValid() || minimum > maximum)
        return;
    m_min = minimum;
    m_max = maximum;
    setDate(m_date);
}

void DatePicker::setDate(QDate date)
{
    if (!date.isValid())
        return;
    m_date = std::clamp(date, m_min, m_max);
    fillWheels();
}

void DatePicker::fillWheels()
{
    m_filling = true;
    QStringList years;
    for (int y = m_min.year(); y <= m_max.year(); ++y)
        years << QStringLiteral("%1年").arg(y);
    m_year->setRows(years);
    // Row 0 stands for the year of the minimum, which wheelsMoved() adds back: from 1990, the year
    // 2026 is row 36. A new range therefore needs the wheels refilled.
    m_year->setSelectedRow(m_date.year() - m_min.year());
    QStringList months;
    for (int mo = 1; mo <= 12; ++mo)
        months << QStringLiteral("%1月").arg(mo);
    m_month->setRows(months);
    m_month->setSelectedRow(m_date.month() - 1);
    QStringList days;
    for (int d = 1; d <= m_date.daysInMonth(); ++d)
        days << QStringLiteral("%1日").arg(d);
    m_day->setRows(days);
    m_day->setSelectedRow(m_date.day() - 1);
    m_filling = false;
}

void DatePicker::wheelsMoved()
{
    if (m_filling)
        return;
    const int year = m_min.year() + m_year->selectedRow();
    const int month = m_month->selectedRow() + 1;
    // A day past the end of the new month falls back to its last day.
    const int day = std::min(m_day->selectedRow() + 1, QDate(year, month, 1).daysInMonth());
    const QDate before = m_date;
    // The wheels offer all months and days even in the first and last year of the range. With a
    // minimum of 15 March, turning to January of that year lands on 15 March again, and the wheels
    // jump back with it.
    setDate(QDate(year, month, day));
    // A turn that the range undid leaves the date as it was and is not reported.
    if (m_date != before)
        emit dateChanged(m_date);
}

void DatePicker::resizeEvent(QResizeEvent*)
{
    const int w = width();
    m_year->setGeometry(0, 0, w * 2 / 5, height());
    m_month->setGeometry(w * 2 / 5, 0, w * 3 / 10, height());
    // The day wheel takes what is left, so rounding leaves no strip at the right edge: a width of
    // 275 splits into 110, 82 and 83.
    m_day->setGeometry(w * 7 / 10, 0, w - w * 7 / 10, height());
}

} // namespace qmv
