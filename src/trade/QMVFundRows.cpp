/*
 * Filters the rows of a trading reply for queries that list funds alone, testing the query number
 * first and then the row's code cell against the global configuration.
 */
#include "trade/QMVFundRows.h"

#include "foundation/QMVCSystermConfig.h"

#include <algorithm>
#include <iterator>

bool QMVKeepsOnlyFundRows(int questType)
{
    static constexpr int kPages[] = {4016, 4057, 4058, 4060, 4061, 4063, 4065, 4070};
    return std::find(std::begin(kPages), std::end(kPages), questType) != std::end(kPages);
}

bool QMVIsNotFundCode(const char* code)
{
    // Without a configuration or a code the answer is true, so such a row leaves the table.
    return !(g_pSystermConfig && code && g_pSystermConfig->IsFundCode(code));
}

int QMVCheckFundRow(const std::vector<QMVCHqDataBuffer>* row, int questType, int codeIndex)
{
    if (!QMVKeepsOnlyFundRows(questType))
        return 1;
    if (!row)
        return 0;
    if (codeIndex < 0 || codeIndex >= int(row->size()))
        return -1;
    const QMVCHqDataBuffer& code = (*row)[std::size_t(codeIndex)];
    if (code.IsEmpty())
        return 0;
    return QMVIsNotFundCode(code.m_lpszBuffer()) ? 0 : 1;
}
