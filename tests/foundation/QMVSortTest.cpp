/*
 * Sorts raw records in place through a descriptor that gives the base address, record size, key
 * offset, key kind and index range. The tests sort one small table by differently typed keys and
 * read the resulting order from the prices, then check ranges, refused descriptors and a long
 * input.
 */
#include "foundation/QMVSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace
{
struct Row
{
    char name[6];
    // Two rows share the price 20, so the expected orders do not depend on which of them comes
    // first.
    int32_t price;
    uint16_t volume;
    double ratio;
};

std::vector<int32_t> Prices(const std::vector<Row>& rows)
{
    std::vector<int32_t> out;
    for (const Row& row : rows)
        out.push_back(row.price);
    return out;
}

std::vector<Row> Rows()
{
    return {{"c", 30, 3, -1.5}, {"a", -10, 1, 2.5}, {"b", 20, 2, 0.0}, {"d", 20, 4, 9.0}};
}

QMVSortInfo Info(std::vector<Row>& rows, std::size_t offset, int16_t type)
{
    // The range includes both ends, so the last index is the row count minus one.
    return {rows.data(), int16_t(sizeof(Row)), int16_t(offset), type, 0, int32_t(rows.size() - 1)};
}
} // namespace

TEST(QMVQuickSort, SortsByEveryKeyKind)
{
    auto rows = Rows();
    QMVQuickSortAscend(Info(rows, offsetof(Row, price), QMVSortKey::Int32));
    EXPECT_EQ(Prices(rows), (std::vector<int32_t>{-10, 20, 20, 30}));

    QMVQuickSortDescend(Info(rows, offsetof(Row, price), QMVSortKey::Int32));
    EXPECT_EQ(Prices(rows), (std::vector<int32_t>{30, 20, 20, -10}));

    // As an unsigned key, -10 is the largest.
    QMVQuickSortAscend2({rows.data(), uint16_t(sizeof(Row)), uint16_t(offsetof(Row, price)), QMVSortKey::UInt32, 0, 3});
    // Read without a sign, -10 is 4294967286.
    EXPECT_EQ(rows.back().price, -10);

    QMVQuickSortAscend(Info(rows, offsetof(Row, ratio), QMVSortKey::Double));
    EXPECT_EQ(Prices(rows), (std::vector<int32_t>{30, 20, -10, 20}));

    QMVQuickSortAscend(Info(rows, offsetof(Row, volume), QMVSortKey::UInt16));
    EXPECT_EQ(Prices(rows), (std::vector<int32_t>{-10, 20, 30, 20}));

    // A kind of 6 is the byte length of the name field, which makes it a text key.
    QMVQuickSortDescend(Info(rows, offsetof(Row, name), 6));
    EXPECT_STREQ(rows.front().name, "d");
    EXPECT_STREQ(rows.back().name, "a");
}

TEST(QMVQuickSort, SortsOnlyTheRangeAndRejectsBadDescriptors)
{
    auto rows = Rows();
    QMVSortInfo info = Info(rows, offsetof(Row, price), QMVSortKey::Int32);
    info.nBegin = 1;
    info.nEnd = 2;
    QMVQuickSortAscend(info);
    // The 30 stays in front; a sort over the whole table would have moved it to the end.
    EXPECT_EQ(Prices(rows), (std::vector<int32_t>{30, -10, 20, 20}));

    const auto before = Prices(rows);
    // Refused in turn: a key reaching two bytes past the record, a kind of 0, a text key one byte
    // longer than the record, and a null base.
    for (QMVSortInfo bad : {Info(rows, sizeof(Row) - 2, QMVSortKey::Int32), Info(rows, 0, 0),
                            Info(rows, 0, int16_t(sizeof(Row) + 1)), QMVSortInfo{nullptr, 4, 0, -3, 0, 3}})
        QMVQuickSortAscend(bad);
    EXPECT_EQ(Prices(rows), before);
}

TEST(QMVQuickSort, LongSortedInputDoesNotExhaustTheStack)
{
    std::vector<int32_t> values(200000);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = int32_t(i);
    // Sorted input in the opposite order is a classic bad case for quicksort: a pivot taken from
    // an end would nest about 200000 calls deep.
    QMVQuickSortDescend({values.data(), 4, 0, QMVSortKey::Int32, 0, int32_t(values.size() - 1)});
    EXPECT_TRUE(std::is_sorted(values.rbegin(), values.rend()));
}
