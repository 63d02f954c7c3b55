#pragma once

#include "platform/TableView.h"

class QMVStockQueryViewController;

// The result table's rows: one section, a row of 40 points for each result,
// each with the name and code and, in the newer query style, the button that
// adds the stock to the watch list or removes it.
class QMVStockQueryResults : public qmv::TableSource
{
public:
    explicit QMVStockQueryResults(QMVStockQueryViewController& owner)
        : m_owner(owner)
    {
    }

    int numberOfRows(const qmv::TableView& table, int section) override;
    qmv::TableCell* cellForRow(qmv::TableView& table, qmv::IndexPath path) override;
    int heightForRow(const qmv::TableView& table, qmv::IndexPath path) override;
    bool canEditRow(const qmv::TableView&, qmv::IndexPath) override { return false; }
    void didSelectRow(qmv::TableView& table, qmv::IndexPath path) override;

    // Object name of the row buttons.
    static constexpr const char* kAddButton = "addStock";
    static constexpr const char* kDelButton = "delStock";

private:
    QMVStockQueryViewController& m_owner;
};
