#pragma once

#include "foundation/QMVStockRecords.h"
#include "platform/TableView.h"
#include "ui/QMVUIBaseView.h"

#include <QPointer>

#include <vector>

// The watch list edited in place of a quote list: one row per stock (name and
// code) in permanent editing mode, each with a delete control and a reorder
// handle. Every deletion and move is stored at once, and a deletion also goes
// to the server's watch-list synchronisation; so the panel reloads the stored
// list each time it comes on show, and hiding it writes nothing.
class QMVUIEditStockView : public QMVUIBaseView, public qmv::TableSource
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 40;
    static constexpr int kNameX = 40;
    static constexpr int kLabelWidth = 90;

    explicit QMVUIEditStockView(QWidget* parent = nullptr);
    ~QMVUIEditStockView() override;

    void setFrame(const QRect& frame) override;
    // Reads watch list 0 into the rows and reloads the table.
    void LoadUserStock();
    // Writes the rows as watch list 0 and reloads the shared watch list.
    void SaveUserStock();

    int numberOfRows(const qmv::TableView&, int section) override;
    qmv::TableCell* cellForRow(qmv::TableView& table, qmv::IndexPath path) override;
    int heightForRow(const qmv::TableView&, qmv::IndexPath) override { return kRowHeight; }
    bool canEditRow(const qmv::TableView&, qmv::IndexPath path) override { return InList(path.row); }
    bool canMoveRow(const qmv::TableView&, qmv::IndexPath path) override { return InList(path.row); }
    void commitDelete(qmv::TableView& table, qmv::IndexPath path) override;
    void moveRow(qmv::TableView& table, qmv::IndexPath from, qmv::IndexPath to) override;

    // Moves a row as the table's drag does: the list then has the order the
    // table shows. Rows outside the list change nothing.
    static bool MoveStock(std::vector<StockUserInfo>& list, int from, int to);

    qmv::TableView* m_tvMenu() const { return m_table; }
    // The rows' separator colour (0xRRGGBB); the report grid's dark one by default.
    void SetSeparatorColor(uint32_t colour);
    const std::vector<StockUserInfo>& ayStockList() const { return m_rows; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool InList(int row) const { return row >= 0 && row < int(m_rows.size()); }
    bool LightBackground() const;

    QPointer<qmv::TableView> m_table;
    std::vector<StockUserInfo> m_rows;
    uint32_t m_separator = 0x262626;
};
