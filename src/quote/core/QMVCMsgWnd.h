#pragma once

#include "foundation/QMVCHqDataBuffer.h"
#include "foundation/QMVStockRecords.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The quote window's class operations: price units, decimals and lots by
// market, minute positions of the trading day, the built-in indices, and the
// watch list and recently viewed list shared by every screen.
class QMVCMsgWnd
{
public:
    // Price units, decimals and lots.

    // The divisor of the stored integer prices: 1000 for Shanghai and
    // Shenzhen, Hong Kong, overseas and futures except the off-exchange fund
    // family 0x4600; 10000 for that family, foreign exchange and any other.
    static int GetStockPriceUnit(uint16_t type);
    // Price decimals of a stock: the market record's decimals when set; 3 for
    // Shenzhen bonds (kind 3); the code-prefix rule for Shanghai and Shenzhen
    // codes; else the market rule. 2 without a stock.
    static int GetStockPriceDecimal(const CodeInfo* code, int32_t lPrevClose);
    static int GetStockPriceDecimal(const StockUserInfo* stock, int32_t lPrevClose);
    // Price decimals by market alone; foreign exchange goes by the price in
    // units (10000 or more: 0, 1000: 1, 100: 2, 10: 3, below: 4).
    static int GetStockPriceDecimal2(uint16_t type, int32_t lPrevClose);
    // Shares per hand: the lot when 1 or more; else 1 for futures, overseas,
    // foreign exchange, bonds (kind 3) and indices; else 100.
    static int GetStockHand(uint16_t type, int nHand);
    // As GetStockHand, but 1 for Shanghai kind 10 and Hong Kong codes.
    static int GetStockHand2(const CodeInfo* code, int nHand);

    // Value texts.

    // Writes the text of a stored integer value into the buffer and returns
    // it ("" without a buffer). A value other than 0 with a unit above 0: a
    // sign ('+' above the reference, '-' below, else a blank; mask 0x1 and
    // 0x2 blank the '+' and the '-'), then |value| / unit: truncated with 0
    // decimals, with n > 0 decimals rounded (the quotient + 0.000001), with
    // n < 0 the integer zero-padded to -n digits; mask 0x4 appends "%".
    // Otherwise mask 0x8 gives two blanks; no bit of 0x1F0 " —"; all of
    // them " 0" and n zero decimals (two blanks for n outside 0 to 4); else
    // the lowest bit of 0x10, 0x20, 0x40, 0x80, 0x100 gives " 0" to " 0.0000".
    static const char* LongToString(int32_t value, int32_t lClose, int32_t lUnit, int nDecimal,
                                    QMVCHqDataBuffer* buffer, int32_t lMask = 0);
    // The same for a double value; a unit of 0 counts as 1.
    static const char* LongToString3(double value, double lClose, double lUnit, int nDecimal, QMVCHqDataBuffer* buffer,
                                     int32_t lMask = 0);
    // The same for float values, with mask 0.
    static const char* floatToString(float value, float lClose, float lUnit, int nDecimal, QMVCHqDataBuffer* buffer);

    // Minutes of the trading day.

    // The minute index of an HHMM time in the market's trading day; -1
    // outside its sessions or for a market without sessions.
    static int GetTimePos(int hhmm, uint16_t type);
    // The date-time (seconds since the epoch, local time) of a minute index of
    // the market's trading day on the code tables' bourse date; at a joint of
    // two sessions bLast takes the closing minute. 0 when it cannot be told.
    static double GetTimer(uint16_t type, int nCurTimePos, bool bLast);

    // Lower-pane types: 3, 4 and 5 are index panes, 6 the Level-2 one.
    static bool IsIndexSubType(int type) { return type >= 3 && type <= 5; }
    static bool IsLevelSubType(int type) { return type == 6; }

    // Built-in indices.

    // For a built-in index code fills in market type, code and name and
    // answers 1; 0, the record untouched, for any other code.
    static int GetIndexStockInfo(std::string_view code, StockUserInfo* stock);
    // The record of a built-in index code; nothing for other codes.
    static std::optional<StockUserInfo> GetStockUserInfo(std::string_view code);

    // Watch lists. The shared list g_ayUserStock holds the stocks of the list
    // loaded last (list 0 unless a caller names another); each list has a
    // file of its own in the data folder.

    // Mode 0 and 1 add an absent stock and remove a present one, -1 only
    // adds, -2 only removes. Saves the list's file, tells the screen in front
    // and, unless nPrompt, shows what was done. Nothing for a missing stock or
    // one without market type or code. 1 when the list changed.
    static int AddDelUserStock(int mode, const StockUserInfo* stock, int nIdx, int nPrompt);
    // Adds the stock unless it is there; saves and, unless nPrompt, says so
    // ("已经存在。" when it was there). 1 when it was added.
    static int AddUserStock(int mode, const StockUserInfo* stock, int nIdx, int nPrompt);
    // The stock's position in the shared list (reloaded from the file first
    // with mode 1 or when empty); -1 when absent, -2 without a stock.
    static int FindUserStock(int mode, const StockUserInfo* stock, int nIdx);
    // Empties list 0, saves it and posts "QMV_OnUserStock" with "7003".
    static void ClearUserStockList();
    // The count of the shared list, reloading it from the file when asked or
    // when empty; when the file holds none the default list is filled in and
    // saved.
    static int GetUserStock(int nIdx, bool bRefresh);
    // Reads list nIdx from its file into the list given (replacing it); the
    // count, -1 without a list.
    static int GetUserStock(int nIdx, std::vector<StockUserInfo>* list);
    // Saves the records as list nIdx, replacing it; 0, or -1 when the file
    // could not be written.
    static int SetUserStock(int nIdx, const std::vector<StockUserInfo>& list);
    // Moves the stock one place toward the front (bUp non-zero) or the end,
    // never past either end, and saves; 1 when it moved.
    static int MoveUserStockUpAndDown(const StockUserInfo* stock, int nIdx, int8_t bUp);

    // The recently viewed list.

    // Puts the stock at the front (removing an earlier entry of it), keeps at
    // most kMaxRecentBrowse and saves.
    static void AddRecentBrowse(const StockUserInfo* stock);
    // The count, reloading from the file when asked or when empty.
    static int GetRecentBrowseCount(bool bRefresh);
    // Empties the list and saves its file.
    static void ClearRecentList();

    static constexpr int kMaxRecentBrowse = 50;
    // File id of the recently viewed list.
    static constexpr int kRecentBrowseFileId = 100;
    // Paths of the list files, "" before the data folder is set.
    static QString UserStockFile(int nIdx);
    static QString RecentBrowseFile();
    // Records of a list file: whole 48-byte records, a torn tail dropped.
    static std::vector<StockUserInfo> ReadStockFile(const QString& path);
    static bool WriteStockFile(const QString& path, const std::vector<StockUserInfo>& list);
};

// The shared watch list and recently viewed list.
extern std::vector<StockUserInfo> g_ayUserStock;
extern std::vector<StockUserInfo> g_ayRecentBrowse;
// Set when the watch list changed; screens showing it reload it and clear it.
extern bool g_bIsUserStockChanged;
