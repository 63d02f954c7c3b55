/*
 * Finds a chosen row again after a reload by comparing the key column's text: Remember stores it,
 * Find looks it up, and Refill wraps both around the caller's fill.
 */
#include "screens/trade/QMVChosenRow.h"

#include "screens/trade/QMVUIBaseSearchView.h"

namespace
{

const std::string* KeyOf(const QMVChosenRow::Rows& rows, int row, int keyColumn)
{
    if (row < 0 || row >= int(rows.size()) || keyColumn < 0 || keyColumn >= int(rows[std::size_t(row)].size()))
        return nullptr;
    return &rows[std::size_t(row)][std::size_t(keyColumn)];
}

} // namespace

void QMVChosenRow::Remember(const Rows& rows, int row, int keyColumn)
{
    const std::string* key = KeyOf(rows, row, keyColumn);
    m_key = key ? *key : std::string();
}

int QMVChosenRow::Find(const Rows& rows, int keyColumn) const
{
    if (m_key.empty())
        return -1;
    for (int row = 0; row < int(rows.size()); ++row)
        if (const std::string* key = KeyOf(rows, row, keyColumn); key && *key == m_key)
            return row;
    return -1;
}

void QMVChosenRow::Refill(QMVUIBaseSearchView& view, int keyColumn, const std::function<void()>& fill)
{
    // Choosing the first row inside fill may overwrite m_key, so the key is put back afterwards.
    const std::string key = m_key;
    fill();
    m_key = key;
    const int row = Find(view.GridRows(), keyColumn);
    // Catches both -1 and row 0, where fill's choice already stands.
    if (row < 1)
    {
        Remember(view.GridRows(), 0, keyColumn);
        return;
    }
    if (QMVUITradeGridView* grid = view.gridView())
        grid->SelectRow(row);
    view.OnSelectLine(&view, row);
}
