/*
 * Keeps a working copy of watch list 0 in m_rows and serves it to an editing table as that table's
 * source. Showing the panel reloads the copy; a delete or a move changes the copy, sets
 * g_bIsUserStockChanged and saves at once. The first setFrame creates the table, so loading and
 * recolouring also work before there is one.
 */
#include "screens/report/QMVUIEditStockView.h"

#include "foundation/QMVCHqDataBuffer.h"
#include "foundation/QMVVugColor.h"
#include "foundation/QMVVugMsgBox.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/core/QMVQuoteHost.h"
#include "screens/report/QMVUIEditStockTableCell.h"

namespace
{
// Name and code on the home page's white editor.
constexpr uint32_t kLightName = 0x000000;
constexpr uint32_t kLightCode = 0x222222;
} // namespace

QMVUIEditStockView::QMVUIEditStockView(QWidget* parent)
    : QMVUIBaseView(parent)
{
}

QMVUIEditStockView::~QMVUIEditStockView()
{
    // The table is a child widget and is destroyed only in the QWidget base destructor, after
    // m_rows and the TableSource part are gone. Detaching it here keeps it from calling a dead
    // source.
    if (m_table)
        m_table->setSource(nullptr);
}

void QMVUIEditStockView::setFrame(const QRect& frame)
{
    QMVUIBaseView::setFrame(frame);
    if (!m_table)
    {
        m_table = new qmv::TableView(this);
        m_table->setSource(this);
        m_table->setStyleSheet(QStringLiteral("background:transparent;"));
        m_table->setEditing(true);
        m_table->show();
    }
    m_table->setGeometry(0, 0, frame.width(), frame.height());
}

void QMVUIEditStockView::LoadUserStock()
{
    std::vector<StockUserInfo> rows;
    // A negative result shows an empty list, whatever the call left in rows.
    if (QMVCMsgWnd::GetUserStock(0, &rows) < 0)
        rows.clear();
    m_rows = std::move(rows);
    // A hidden table builds its rows when it comes on show.
    if (m_table)
        m_table->reloadData();
}

void QMVUIEditStockView::SaveUserStock()
{
    if (QMVCMsgWnd::SetUserStock(0, m_rows) == 0)
    {
        QMVCMsgWnd::GetUserStock(0, true);
        return;
    }
    // The edited list stays on show and in use, for the next save to write,
    // and the customer is told it was not saved.
    g_ayUserStock = m_rows;
    g_bIsUserStockChanged = true;
    VugMsgBox("系统提示", QMVCMsgWnd::kUserStockSaveFailed);
}

void QMVUIEditStockView::SetSeparatorColor(uint32_t colour)
{
    // Cells receive the colour only when cellForRow builds them, so a change needs a reload.
    m_separator = colour;
    if (m_table)
        m_table->reloadData();
}

void QMVUIEditStockView::showEvent(QShowEvent* event)
{
    QMVUIBaseView::showEvent(event);
    // A stock added meanwhile on another tab or through the search shows up.
    LoadUserStock();
}

bool QMVUIEditStockView::LightBackground() const
{
    // Only exact opaque white counts; on another ground a cell keeps the title skin colours set by
    // its constructor.
    return backgroundColor() == QColor(Qt::white);
}

int QMVUIEditStockView::numberOfRows(const qmv::TableView&, int)
{
    return int(m_rows.size());
}

qmv::TableCell* QMVUIEditStockView::cellForRow(qmv::TableView&, qmv::IndexPath path)
{
    auto* cell = new QMVUIEditStockTableCell;
    cell->SetLable(kNameX, kLabelWidth, kLabelWidth);
    QString name, code;
    // A row outside the list still gets a cell, with both texts empty.
    if (InList(path.row))
    {
        const StockUserInfo& stock = m_rows[size_t(path.row)];
        name = GetStockInfoName(&stock).GetNsString();
        const auto text = CodeText(stock.m_ciStockCode);
        code = QString::fromLatin1(text.data(), int(text.size()));
    }
    cell->SetContentText(name, code);
    cell->SetSeparatorColor(m_separator);
    if (LightBackground())
        cell->SetContentTextColor(kLightName, kLightCode);
    return cell;
}

void QMVUIEditStockView::commitDelete(qmv::TableView& table, qmv::IndexPath path)
{
    if (!InList(path.row))
        return;
    const StockUserInfo stock = m_rows[size_t(path.row)];
    if (auto* host = QMVGetQuoteHost())
        host->AddDelStock(stock, 1, path.row, 0);
    // The stock leaves m_rows before deleteRow, so that numberOfRows already gives the smaller
    // count. The host is called earlier, while path.row still is the stock's place in the list.
    m_rows.erase(m_rows.begin() + path.row);
    g_bIsUserStockChanged = true;
    SaveUserStock();
    table.deleteRow(path);
}

bool QMVUIEditStockView::MoveStock(std::vector<StockUserInfo>& list, int from, int to)
{
    const int count = int(list.size());
    if (from < 0 || to < 0 || from >= count || to >= count)
        return false;
    const StockUserInfo moved = list[size_t(from)];
    list.erase(list.begin() + from);
    // The target counts places after the removal: moving 0 to 2 in A B C D leaves B C D, then
    // gives B C A D. A move to the last row inserts at the end.
    list.insert(list.begin() + to, moved);
    return true;
}

void QMVUIEditStockView::moveRow(qmv::TableView&, qmv::IndexPath from, qmv::IndexPath to)
{
    // A rejected move ends before the flag and the store are touched; a move onto the same row
    // passes and is saved.
    if (!MoveStock(m_rows, from.row, to.row))
        return;
    g_bIsUserStockChanged = true;
    SaveUserStock();
}
