/*
 * Sorts fixed-size records in place by one key at a fixed offset, treating them as raw bytes. The
 * three public functions unpack their descriptor into Run, which checks it, builds a Sorter with
 * one record of swap space and starts the recursion. nothing here knows how many records the
 * buffer holds, so the caller must keep nBegin to nEnd inside it.
 */
#include "foundation/QMVSort.h"

#include <cstring>
#include <vector>

namespace
{
struct Sorter
{
    char* data;
    std::size_t size;
    std::size_t offset;
    int16_t type;
    bool descend;
    std::vector<char> swap;

    const char* Key(int32_t i) const { return data + std::size_t(i) * size + offset; }

    // Copies both values out first, since a key inside a packed record may not be aligned for T.
    template <typename T>
    static int CompareAs(const char* a, const char* b)
    {
        T x;
        T y;
        std::memcpy(&x, a, sizeof(T));
        std::memcpy(&y, b, sizeof(T));
        return x < y ? -1 : (y < x ? 1 : 0);
    }

    // A positive type falls to the default case and is the strncmp limit, so text ends at its
    // first zero byte or after type bytes. Descending order only flips the sign, so one partition
    // serves both directions.
    int Compare(const char* a, const char* b) const
    {
        int result = 0;
        switch (type)
        {
        case QMVSortKey::Double:
            result = CompareAs<double>(a, b);
            break;
        case QMVSortKey::Float:
            result = CompareAs<float>(a, b);
            break;
        case QMVSortKey::UInt16:
            result = CompareAs<uint16_t>(a, b);
            break;
        case QMVSortKey::Int16:
            result = CompareAs<int16_t>(a, b);
            break;
        case QMVSortKey::UInt32:
        case QMVSortKey::UInt32Alt:
            result = CompareAs<uint32_t>(a, b);
            break;
        case QMVSortKey::Int32:
        case QMVSortKey::Int32Alt:
            result = CompareAs<int32_t>(a, b);
            break;
        default:
            result = std::strncmp(a, b, std::size_t(type));
        }
        return descend ? -result : result;
    }

    void Swap(int32_t i, int32_t j)
    {
        // memcpy must not be given overlapping ranges, and the partition may ask to swap a record
        // with itself.
        if (i == j)
            return;
        char* a = data + std::size_t(i) * size;
        char* b = data + std::size_t(j) * size;
        std::memcpy(swap.data(), a, size);
        std::memcpy(a, b, size);
        std::memcpy(b, swap.data(), size);
    }

    // Lomuto partition around the last record, after the middle one has
    // been swapped there so that sorted input does not take quadratic time;
    // recursion goes into the smaller side only, so the depth stays
    // logarithmic whatever the input.
    void Sort(int32_t low, int32_t high)
    {
        while (low < high)
        {
            Swap(low + (high - low) / 2, high);
            int32_t store = low;
            // Records low to store - 1 are below the pivot at high. With keys 3, 1, 2 the pivot 1
            // moves last (3, 2, 1), nothing is below it, store stays 0 and the swap after the loop
            // gives 1, 2, 3.
            for (int32_t i = low; i < high; ++i)
            {
                if (Compare(Key(i), Key(high)) < 0)
                    Swap(i, store++);
            }
            Swap(store, high);
            if (store - low < high - store)
            {
                Sort(low, store - 1);
                low = store + 1;
            }
            else
            {
                Sort(store + 1, high);
                high = store - 1;
            }
        }
    }
};

// Gives 0 for type 0 and for negative numbers that name no kind; Run then sorts nothing.
std::size_t KeyWidth(int16_t type)
{
    switch (type)
    {
    case QMVSortKey::Double:
        return 8;
    case QMVSortKey::UInt16:
    case QMVSortKey::Int16:
        return 2;
    case QMVSortKey::Float:
    case QMVSortKey::UInt32:
    case QMVSortKey::Int32:
    case QMVSortKey::UInt32Alt:
    case QMVSortKey::Int32Alt:
        return 4;
    default:
        return type > 0 ? std::size_t(type) : 0;
    }
}

void Run(void* data, int size, int offset, int16_t type, int32_t begin, int32_t end, bool descend)
{
    const std::size_t width = KeyWidth(type);
    // A 4-byte key at offset 40 of a 48-byte record ends at 44 and passes; at offset 46 it would
    // end at 50 and the call returns.
    if (!data || size <= 0 || offset < 0 || width == 0 || std::size_t(offset) + width > std::size_t(size) ||
        begin < 0 || end <= begin)
        return;
    Sorter sorter{static_cast<char*>(data),
                  std::size_t(size),
                  std::size_t(offset),
                  type,
                  descend,
                  std::vector<char>(std::size_t(size))};
    sorter.Sort(begin, end);
}
} // namespace

void QMVQuickSortAscend(const QMVSortInfo& info)
{
    Run(info.pData, info.nSize, info.nKeyOffset, info.nKeyType, info.nBegin, info.nEnd, false);
}

void QMVQuickSortDescend(const QMVSortInfo& info)
{
    Run(info.pData, info.nSize, info.nKeyOffset, info.nKeyType, info.nBegin, info.nEnd, true);
}

void QMVQuickSortAscend2(const QMVSortInfo2& info)
{
    Run(info.pData, info.nSize, info.nKeyOffset, info.nKeyType, info.nBegin, info.nEnd, false);
}
