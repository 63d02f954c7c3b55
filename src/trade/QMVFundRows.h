#pragma once

#include "foundation/QMVCHqDataBuffer.h"

#include <vector>

// The trading queries whose tables keep only the rows of funds, and the
// check of each row of their replies.

// Whether the query's table keeps only the rows of funds.
bool QMVKeepsOnlyFundRows(int questType);
// Whether the code is no fund's, so that its row leaves such a table.
bool QMVIsNotFundCode(const char* code);
// A row of a reply below its heading: 1 kept, 0 left out (a row without a
// code, or with no fund's, in a query that keeps only funds), -1 a row that
// lacks the code column.
int QMVCheckFundRow(const std::vector<QMVCHqDataBuffer>* row, int questType, int codeIndex);
