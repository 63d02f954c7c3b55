#include "screens/search/QMVStockQueryResults.h"

#include "foundation/QMVCSystermConfig.h"
#include "quote/core/QMVCMsgWnd.h"
#include "screens/search/QMVStockQueryViewController.h"
#include "ui/QMVUIBaseStyle.h"
#include "ui/QMVUIImageButton.h"
#include "ui/widgets/QMVTableCells.h"

#include <QLabel>

namespace
{
// The add or delete button of a row, in the cell's content view.
const QRect kRowButton(170, 0, 40, 40);
// Code and name in the newer style, left of the button.
const QRect kCodeLabel(8, 8, 74, 24);
const QRect kNameLabel(82, 8, 86, 24);

void FitLabel(QLabel* label, const QRect& frame, int pixels)
{
    if (!label)
        return;
    label->setGeometry(frame);
    QFont font = label->font();
    font.setPixelSize(pixels);
    label->setFont(font);
    label->setText(label->fontMetrics().elidedText(label->text(), Qt::ElideRight, frame.width()));
}
} // namespace

int QMVStockQueryResults::numberOfRows(const qmv::TableView&, int)
{
    return int(m_owner.queriedData.size());
}

int QMVStockQueryResults::heightForRow(const qmv::TableView&, qmv::IndexPath)
{
    return QMVStockQueryViewController::kRowHeight;
}

qmv::TableCell* QMVStockQueryResults::cellForRow(qmv::TableView&, qmv::IndexPath path)
{
    auto* cell = new QMVSearchGridTableCell;
    cell->setObjectName(QStringLiteral("cell"));
    const int row = path.row;
    if (row < 0 || row >= int(m_owner.queriedData.size()))
        return cell;
    const auto& [code, name] = m_owner.queriedData[std::size_t(row)];
    cell->SetContentText(name, code);
    const int rows = int(m_owner.queriedData.size());
    QMVUIBaseStyle::SetTableCellStyleQuery(cell, rows > 1 && row == rows - 1 ? -1 : row);
    if (!m_owner.IsNewStyle())
        return cell;

    // The code in brackets and the name share the room left of the button.
    FitLabel(QMVCellLabel(cell, QMVSearchGridTableCell::kFirstTag), kCodeLabel, 14);
    FitLabel(QMVCellLabel(cell, QMVSearchGridTableCell::kSecondTag), kNameLabel, 15);
    if (row >= int(m_owner.m_queriedDataStock.size()))
        return cell;
    const StockUserInfo stock = QMVStockOfSearchRecord(m_owner.m_queriedDataStock[std::size_t(row)]);
    const bool listed = QMVCMsgWnd::FindUserStock(0, &stock, 0) >= 0;
    auto* button = new QMVUIImageButton(cell);
    const QString image = listed ? QStringLiteral("QMVNavDelStock.png") : QStringLiteral("QMVNavAddStock.png");
    button->setImage(image, image);
    button->setGeometry(kRowButton);
    button->setObjectName(QString::fromLatin1(listed ? kDelButton : kAddButton));
    button->setProperty("tag", row);
    QMVStockQueryViewController* owner = &m_owner;
    button->setAction(
        [owner, row, listed]
        {
            if (listed)
                owner->didDelStock(row);
            else
                owner->didAddStock(row);
        });
    return cell;
}

void QMVStockQueryResults::didSelectRow(qmv::TableView&, qmv::IndexPath path)
{
    m_owner.didSelectRow(path.row);
}
