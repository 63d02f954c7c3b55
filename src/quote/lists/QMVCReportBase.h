#pragma once

#include "foundation/QMVGridData.h"
#include "foundation/QMVSysColumn.h"
#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVReportPackets.h"
#include "quote/core/QMVCBase.h"
#include "quote/core/QMVReportInfo.h"
#include "quote/lists/QMVUserNewReportData.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QMVCReportBase;
struct QMVReportCell;

// What a quote list asks of the quote window that hosts it. Every entry has a
// harmless default, so a list can stand without a window in tests.
class QMVReportWindow
{
public:
    virtual ~QMVReportWindow() = default;
    // Redraw the list.
    virtual void RefreshCtrl() {}
    virtual void SetAutoPushData(int nPush) { (void)nPush; }
    // Sends one packet (a request or a union of them); with bStart the busy
    // indicator starts. False when it did not go out.
    virtual bool SendData(const QByteArray& packet, bool bStart) { return (void)packet, (void)bStart, false; }
    // The key the list's requests carry, which its replies bring back.
    virtual uint32_t ReportKey() const { return 0; }
    // A new key for a new request, so that replies to earlier ones are
    // no longer taken.
    virtual uint32_t NewReportKey() { return 0; }
    // Whether the quote link is tunnelled through a proxy (no pushes then).
    virtual bool IsTunnelled() const;
    // Whether the screen the list is shown on is in front; the link's one
    // push subscription is that screen's.
    virtual bool IsOnShow() const { return true; }
    // A message for the screen, through the window's relay.
    virtual void OnBackMsg(int nMsg, int wParam) { (void)nMsg, (void)wParam; }
    // The other figures of the last row read, for the window's records.
    virtual void SetStockOtherData(const StockOtherData* data) { (void)data; }
    // The hosting view fetches the grid again: now, or after the current
    // event (pushes), once however many were asked for meanwhile.
    virtual void LoadData() {}
    virtual void LoadDataLater() { LoadData(); }
    // One category of a general ranking: its record (the reply's head with
    // the category's bit at +16, then its rows) and its table index.
    virtual void HandleReportData(const QByteArray& record, int nIndex) { (void)record, (void)nIndex; }
    // The window's own list description, null when it keeps none.
    virtual QMVReportInfo* ReportInfo() { return nullptr; }
    // Shares per hand of Hong Kong rows: the lot of the window's own stock
    // when that is a Hong Kong stock with a lot, else 1.
    virtual int GetStockHKHand(const CodeInfo& code) { return (void)code, 1; }
    // A current finance figure of a code; by default the code tables'.
    virtual std::optional<float> GetCurrentFinance(const CodeInfo& code, int nColumnID);
};

// One page of a list: its first and last row over the whole list.
struct QMVPageInfo
{
    int32_t nFirst = 0;
    int32_t nLast = 0;
};

// A snapshot of the active page for the list screens: its cells by key
// "row-column", the header columns, the paging figures and the rows.
struct QMVReportGridData
{
    int nPageRows = 0; // rows of the active page
    std::vector<QMVUserNewReportData> rows;
    QHash<QString, QMVGridData> grid;
    std::vector<QMVColumnConfig> head;
    int nSortColumn = 0;
    int nColCount = 0;
    int cSendAutoPush = 0; // 2 when only the rows of a push were rebuilt
    int nFirstRow = 0;
    int nActivePage = 0;
    int nPageCount = 0;
    int8_t bAscending = 0;
    int nCurRow = 0;
    int nRowCount = 0;
};

// The back message of list pages with new data, and its codes.
namespace QMVReportMsg
{
inline constexpr int NewData = 3599;
inline constexpr int Ranking = 2;
inline constexpr int UserStock = 3;
inline constexpr int LocBlock = 4;
inline constexpr int Special = 5;
inline constexpr int RecentBrowse = 6;
} // namespace QMVReportMsg

// List commands.
namespace QMVReportCmd
{
inline constexpr int NextPage = 2204;
inline constexpr int PrevPage = 2205;
inline constexpr int Reverse = 2206;
} // namespace QMVReportCmd

// Column codes shown alike in every market.
namespace QMVReportCol
{
inline constexpr int Name = 10047;
inline constexpr int Name2 = 10153;
inline constexpr int Code = 10058;
inline constexpr int Code2 = 10152;
} // namespace QMVReportCol

// The model of a quote list or ranking: which list it shows, its pages of 20
// rows, the rows of the page on show, their sort keys and their grid cells.
class QMVCReportBase
{
public:
    explicit QMVCReportBase(QMVReportWindow* pMsgWnd);
    virtual ~QMVCReportBase() = default;

    // The list.

    void LoadReportInfo(const QMVReportInfo& info, int nMode);
    void Load(uint16_t nMarketType, const QString& strName, int nSortColumn);
    // Empties the page state for the current description and recuts the
    // pages; nothing without a window.
    void ChangeType();
    void SetReportType(int nKind) { m_nCurReportType = nKind; }
    bool IsPaiming() const { return m_nCurReportType == QMVReportKind::Paiming; }
    bool IsSysBlock() const { return m_nCurReportType == QMVReportKind::SysBlock; }
    bool IsLocBlock() const { return m_nCurReportType == QMVReportKind::LocBlock; }
    bool IsUserStock() const { return m_nCurReportType == QMVReportKind::UserStock; }
    bool IsRecentBrowse() const { return m_nCurReportType == QMVReportKind::RecentBrowse; }
    bool IsSpecial() const { return m_nCurReportType == QMVReportKind::Special; }
    bool IsLocStock() const { return IsLocBlock() || IsUserStock() || IsRecentBrowse(); }
    bool IsServerList() const { return IsPaiming() || IsSysBlock() || IsSpecial(); }

    // Pages and rows.

    // Recounts the list (n rows for a server list when n > 0) and rebuilds
    // the page table.
    virtual void CutPageT(int n);
    // ceil(rows / 20) for n rows (the list's own count when n < 1).
    int CalPageCount(int n);
    void CalCurrent();
    // 1 the previous page, 0 the next, both wrapping; then redraw and request.
    void PageUpAndDown(int bUp);
    // The page clamped to the table; then redraw and request.
    void SetReportPage(int nPage);
    void SetCurRow(int nRow);
    // The stock of the current row; null without one on the active page.
    const StockUserInfo* GetCurCode() const;
    // The stock after or before the given one on the active page, wrapping
    // within the page; null when it is not on the page.
    const StockUserInfo* GetNextStock(const StockUserInfo& stock) const;
    const StockUserInfo* GetPreviousStock(const StockUserInfo& stock) const;
    // Copies the record into the page row of the same code.
    void Set(const StockUserInfo& stock);
    // The codes of the page's rows, to subscribe them.
    void GetStockList(std::vector<CodeInfo>& list) const;
    const std::vector<QMVUserNewReportData>& GetReportList() const { return m_pData; }
    std::vector<QMVUserNewReportData>& GetReportList() { return m_pData; }
    int GetReportListCount() const { return m_nRowCount; }
    uint16_t GetnPageItem() const { return uint16_t(m_nSortColumn); }
    // The column code the list is sorted by: a ranking's item (a ranking
    // opened from a menu holds one until the request is built) as its
    // column; 0 for a list in no order.
    int SortColumnCode() const;
    int8_t GetAscending() const { return m_bAscending; }
    void SetAscending(int8_t bAscending) { m_bAscending = bAscending; }
    // The active page's range, nothing when the page is not valid.
    std::optional<QMVPageInfo> ActivePage() const;

    // Commands.

    // Previous and next page, reverse order, and the ranking commands 2207
    // to 2214; true when the command was carried out.
    bool OnMenuMsg(int nCmd);
    // A tap on a sortable header sorts by it, a second reverses.
    void OnClickHeadCol(const QMVColumnConfig& column);
    // Requests and replies.

    // Requests the active page anew and sends the request.
    virtual void RequestData();
    // Appends the active page's request to the list without sending it.
    void GetRequestData(int8_t nPacketIndex, QMVRequestList& list) { GetRequestData(nPacketIndex, &list, false); }
    // The request of the list's kind for the active page: real-time rows
    // of a local list (with its push subscription when sent and auto-push
    // is on), a sorted page of a ranking or server block, or the general
    // ranking. With bSend it goes out (a missing list is made here).
    void GetRequestData(int8_t nPacketIndex, QMVRequestList* list, bool bSend);
    // The real-time request (0x0201) of a local list's page; with bSend and
    // auto-push on also its subscription (0x0A01). The page's first row
    // becomes current.
    void GetReportCommData(int8_t nPacketIndex, QMVRequestList& list, bool bSend);
    // The push subscription of the page's rows.
    void GetPaimingCommData(int8_t nPacketIndex, QMVRequestList& list);
    // The general ranking request (0x0205); nothing without a list.
    void GetSpacialCommData(int8_t nPacketIndex, QMVRequestList* list);
    // A subscription of the page's rows under key 0; empty without a valid
    // page or rows.
    QByteArray GetCurStockAutoPush(int8_t nPacketIndex) const;
    // A quote reply for the list; true when it was taken. A reply that
    // cannot be read whole, or carries another key, changes nothing.
    bool OnUpdateData(const QByteArray& packet);
    // Real-time rows of a local list, each into the page row of its code.
    void OnReportData(const std::vector<qmv::RealTimeRow>& rows);
    // A sorted page, row for row.
    void OnPaimingData(const qmv::SortReply& reply);
    // A general ranking, category by category.
    void OnSpacialData(const qmv::GeneralSortReply& reply);
    void DealSpecicalReportData(std::span<const qmv::GeneralSortData> rows);
    // The back message code of the list's kind (message 3599).
    int DataKindCode() const;

    // Grid.

    void ClearGridData();
    void ResetReportHeader(int8_t flag);
    void setRowGridData(const QMVUserNewReportData& row, int nRow);
    void SetStockGridData(const QMVUserNewReportData& row, int nRow);
    void SetIndexGridData(const QMVUserNewReportData& row, int nRow);
    void SetHKStockGridData(const QMVUserNewReportData& row, int nRow);
    void SetFuturesGridData(const QMVUserNewReportData& row, int nRow);
    void SetWPGridData(const QMVUserNewReportData& row, int nRow);
    void SetForeignGridData(const QMVUserNewReportData& row, int nRow);
    void SetALLGridData();
    // Formats the rows of the last push. With lazy cells only their name and
    // code columns are formatted at once; their value cells keep their text,
    // marked pending, until FreshenCells formats them from the row's figures.
    void SetGirdDataAutoPush();
    // Lazy cells: set by the grid that shows the list and formats what it
    // shows through FreshenCells. Turning them off formats every pending cell.
    void SetLazyCells(bool bLazy);
    bool LazyCells() const { return m_bLazyCells; }
    // Formats the pending cells of page row nRow, columns nFirst to nLast, as
    // the pushes would have: their text and colour from the row's last
    // figures, the change flag against the figures before them.
    void FreshenCells(int nRow, int nFirst, int nLast);
    // Every pending cell, formatted.
    void FreshenAllCells();
    // The page row of the stock code, market and all (one code can name a
    // Shanghai and a Shenzhen stock): nHint when it still holds it (a push
    // may have moved another stock there), else the first that does; -1 when
    // none does, and always while the list has no page.
    int RowOfCode(const CodeInfo& code, int nHint) const;
    // Nothing without a valid, non-empty active page.
    std::optional<QMVReportGridData> GetGridData() const;
    // The cell of a page row and column, null when there is none.
    const QMVGridData* Cell(int nRow, int nCol) const;

    // Sort keys and sorting.

    // The row's key for the sort column; 0 for a market of no family.
    double GetSortColData(const QMVUserNewReportData& row) const;
    double GetStockPaimingCalData(const QMVUserNewReportData& row) const;
    // A figure of the row's finance data, none without a window or a figure.
    std::optional<float> Finance(const QMVUserNewReportData& row, int field) const;
    double GetIndexPaimingCalData(const QMVUserNewReportData& row) const;
    double GetHKStockPaimingCalData(const QMVUserNewReportData& row) const;
    double GetFuturesPaimingCalData(const QMVUserNewReportData& row) const;
    double GetWPPaimingCalData(const QMVUserNewReportData& row) const;
    double GetForeignPaimingCalData(const QMVUserNewReportData& row) const;
    // value / unit with the sign of value - close; 0 for a zero value or a
    // unit not above 0.
    static double GetSortColData(double value, int32_t lClose, int32_t lUnit, int16_t nDecimal);
    // Sorts page rows first to last by the sort column; rows with equal keys
    // keep their order.
    void SortPaimingRow(int nStart, int nEnd);
    // Writes pushed rows into the page rows of the same codes and sorts the
    // page again.
    void UpdateAutoPaiming(const std::vector<qmv::RealTimeRow>& rows);
    // The page row (nStart to nEnd over the whole list) of a code, -1 when
    // none.
    int FindRealtimeRow(const CodeInfo& code, int nStart, int nEnd) const;
    // Writes a record into page row nDataPos of the active page; with
    // bGetStock the row takes the record's code (and its code-table entry)
    // first. Nothing for a record of market 0 or a row off the page.
    void UpdataRow(const qmv::RealTimeRow& record, int nDataPos, bool bGetStock = false);

    static constexpr double kMissingKey = -2147483647.0;
    static constexpr double kFlatTolerance = 1e-5;

    QMVReportWindow* m_pMsgWnd = nullptr;
    std::vector<QMVUserNewReportData> m_pData;
    QHash<QString, QMVGridData> m_GridData;
    // Rows and columns from 0 whose every cell m_GridData is known to hold,
    // so that clearing the grid need not look each one up.
    int32_t m_nGridRows = 0;
    int32_t m_nGridCols = 0;
    std::vector<QMVColumnConfig> m_strHeadName;
    std::vector<QMVPageInfo> m_PageInfo;
    int32_t m_nPageCount = 0;
    int32_t m_nActivePage = -1;
    int32_t m_nMaxRow = 20;
    int32_t m_nRowCount = 0;
    int32_t m_nCurRow = 0;
    int32_t m_nDataRow = 0;
    int32_t m_nDataCol = 0;
    // Members of a local list.
    std::vector<StockUserInfo> m_ayBlockList;
    uint16_t m_nReportType = 0x1101;
    int32_t m_nCurReportType = QMVReportKind::Paiming;
    QString m_strPageName = QStringLiteral("上证A股");
    int8_t m_bAscending = 0;
    int32_t m_nSortColumn = 10057;
    // 0 not subscribed, 1 subscribed, 2 pushes arriving.
    int m_cSendAutoPush = 0;
    // 1 once the reply to the current request has been read.
    int8_t m_cReceiveData = 0;
    // Page rows changed by the last push or sort.
    std::vector<int> m_ayPos;
    bool m_bLazyCells = false;

private:
    // The replies OnUpdateData takes, each once it is known to be the list's;
    // false for one that cannot be read whole.
    bool OnAutoPushReply(const QByteArray& packet);
    bool OnRealTimeReply(const QByteArray& packet);
    bool OnSortReply(const QByteArray& packet);
    bool OnGeneralSortReply(const QByteArray& packet);
    void MakeRows(bool bFromMembers);
    void FillPageFromMembers();
    int CountMembers();
    void BuildPageTable();
    QMVGridData& CellAt(int nRow, int nCol);
    // The figures of a pushed page row whose value cells are pending: the
    // last pushed and, when a push came before it, the ones before.
    struct PendingRow
    {
        std::optional<QMVUserNewReportData> before;
        QMVUserNewReportData last;
    };
    std::vector<std::optional<PendingRow>> m_pending;
    // Columns FillRow formats (others are left as they are) and whether it
    // checks for changes, while pending cells are formatted.
    const std::vector<char>* m_pFillColumns = nullptr;
    std::optional<bool> m_fillCheck;
    // FillRow marks value cells pending rather than formatting them.
    bool m_bMarkPending = false;
    // The frame of every row builder: name and code columns here, the others
    // from the family's column table (false for a code it does not list).
    void FillRow(const QMVUserNewReportData& row, int nRow, const std::function<bool(int, QMVReportCell&)>& column);
};
