/*
 * Shows one row of an editable stock list through two child labels, which the constructor creates
 * and the other methods find again by object name. SetLable stores the wanted places and
 * layoutContent stores the available room; both end in FitLabels, which works out the geometry
 * afresh from these stored values. A row that narrows and later widens therefore gets its full
 * places back.
 */
#include "screens/report/QMVUIEditStockTableCell.h"

#include "foundation/QMVVugColor.h"
#include "platform/Theme.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIGlobals.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <climits>

namespace
{
// Points a code keeps after its text, and the least left margin.
constexpr int kTextGap = 8;
constexpr int kLeastX = 8;

QLabel* MakeLabel(QWidget* cell, int tag, const QRect& frame)
{
    auto* label = new QLabel(cell);
    // firstLabel and secondLabel look the label up by this name, so the pattern must stay the same
    // in all three places.
    label->setObjectName(QStringLiteral("tag%1").arg(tag));
    label->setTextFormat(Qt::PlainText);
    label->setFont(qmv::Theme::font(16, true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setGeometry(frame);
    label->show();
    return label;
}
} // namespace

QMVUIEditStockTableCell::QMVUIEditStockTableCell(QWidget* parent)
    : qmv::TableCell(Style::Default, parent)
{
    // Both labels must exist before the colours are set, because the setters use the lookup's
    // result without a null check.
    MakeLabel(this, kFirstTag, QRect(200, 8, 150, 24));
    MakeLabel(this, kSecondTag, QRect(500, 8, 150, 24));
    SetContentTextColor(QMVTitleText(g_nQMVBlackTitle == 1), QMVLabelText(g_nQMVBlackTitle == 1));
}

QLabel* QMVUIEditStockTableCell::firstLabel() const
{
    return findChild<QLabel*>(QStringLiteral("tag%1").arg(kFirstTag), Qt::FindDirectChildrenOnly);
}

QLabel* QMVUIEditStockTableCell::secondLabel() const
{
    return findChild<QLabel*>(QStringLiteral("tag%1").arg(kSecondTag), Qt::FindDirectChildrenOnly);
}

void QMVUIEditStockTableCell::SetContentText(const QString& first, const QString& second)
{
    firstLabel()->setText(first);
    secondLabel()->setText(second);
    FitLabels();
}

void QMVUIEditStockTableCell::SetContentTextColor(uint32_t first, uint32_t second)
{
    const auto colour = [](uint32_t c)
    { return QStringLiteral("color:%1;background:transparent;").arg(colorByCOLORREF(c).name()); };
    firstLabel()->setStyleSheet(colour(first));
    secondLabel()->setStyleSheet(colour(second));
}

void QMVUIEditStockTableCell::SetLable(int x, int first, int second)
{
    m_x = x;
    m_first = first;
    m_second = second;
    FitLabels();
}

void QMVUIEditStockTableCell::layoutContent(const QRect& area)
{
    m_area = area;
    FitLabels();
}

void QMVUIEditStockTableCell::FitLabels()
{
    QLabel* name = firstLabel();
    QLabel* code = secondLabel();
    int x = m_x;
    int first = m_first;
    int second = m_second;
    // QRect::right() is left + width - 1, so adding 1 gives the edge just past the area. Until a
    // valid area is known, nothing is shrunk.
    const int right = m_area.isValid() ? m_area.right() + 1 : INT_MAX;
    if (x + first + second > right)
    {
        // Every row keeps room for six code characters, so that the names
        // and the codes stay aligned from row to row.
        second = std::min(second, code->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + kTextGap);
        // With x 40, widths 90 and 90, a code width cut to 68 and right at 150, x becomes max(8,
        // min(40, -8)) = 8 and the name gets 150 - 8 - 68 = 74, so the code ends at the edge.
        x = std::max(kLeastX, std::min(x, right - second - first));
        first = std::max(0, std::min(first, right - x - second));
    }
    name->setGeometry(x, name->y(), first, name->height());
    code->setGeometry(x + first, code->y(), second, code->height());
}

void QMVUIEditStockTableCell::paintEvent(QPaintEvent*)
{
    // The ground is the editor's own; a selected row is tinted in the accent.
    QPainter painter(this);
    if (isSelected())
    {
        QColor tint = qmv::Theme::palette().accent;
        tint.setAlpha(60);
        painter.fillRect(rect(), tint);
    }
    // Drawn after the tint, so that the separator stays visible on a selected row.
    painter.setPen(colorByCOLORREF(m_separator));
    painter.drawLine(0, height() - 1, width(), height() - 1);
}
