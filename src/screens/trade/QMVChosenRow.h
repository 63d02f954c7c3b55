#pragma once

#include <functional>
#include <string>
#include <vector>

class QMVUIBaseSearchView;

// The row chosen in a list of orders, kept by the text of one column (the
// order number): when the list comes again, the row that holds the same
// order is chosen again wherever it now stands, so a reload under the
// customer's hand moves the choice to no other order.
class QMVChosenRow
{
public:
    using Rows = std::vector<std::vector<std::string>>;

    // After a choice: the key column's text of the row chosen (nothing when
    // the row or the column is not in the rows).
    void Remember(const Rows& rows, int row, int keyColumn);
    // Fills the view's grid again by fill (which chooses its first row),
    // then chooses the row that holds the order remembered, in the grid and
    // in the view; a list without it keeps its first row chosen, and
    // remembers that.
    void Refill(QMVUIBaseSearchView& view, int keyColumn, const std::function<void()>& fill);
    void Forget() { m_key.clear(); }
    // The row of the rows that holds the remembered text, -1 for none.
    int Find(const Rows& rows, int keyColumn) const;

private:
    std::string m_key;
};
