#pragma once

#include "foundation/QMVStockRecords.h"

#include <vector>

// The text block files of user stocks: "<name>.blk", the copy in the data
// root's "Block/" folder first, else the bundle's. One stock a line: market
// type in decimal, code (up to 6 characters), name (up to 16 bytes) and a
// flag, separated by commas.
class QMVUserDefineBlock
{
public:
    // The path of the block file that would be read ("" for no name).
    static QString BlockFilePath(const char* szBlockName);
    // The number of non-empty lines; 0 for a NULL or empty name or an
    // unreadable file.
    static int GetBlockStockCount(const char* szBlockName);
    // Appends one record a line (the flag kept in m_lPrevClose); lines of
    // fewer than 4 fields are skipped. The number of records appended.
    static int GetBlockStockUserInfo(const char* szBlockName, std::vector<StockUserInfo>& ayStockList);
    // Empties the list; 1, also for no list.
    template <typename Record>
    static int FreeStockUserInfo(std::vector<Record>* ay)
    {
        if (ay)
            ay->clear();
        return 1;
    }
    // Fills the list with the default keyboard shortcuts: the codes 60 to 69,
    // 31, 03 and 04. The mode chooses nothing yet.
    static void WriteDefaultKeyboard(std::vector<StockInitInfo>& ay, int mode);
    // The number of records whose code begins with szCode; the matching
    // records are appended to ayReturn when given. 0 for no or an empty code.
    static int SearchInitStock(const char* szCode, const std::vector<StockInitInfo>& ayStockList,
                               std::vector<StockInitInfo>* ayReturn);
};
