#pragma once

#include "foundation/QMVCHqDataBuffer.h"
#include "foundation/QMVCVugRect.h"
#include "foundation/QMVStockRecords.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVCCommMsgBase.h"
#include "protocol/QMVQuoteRecords.h"
#include "quote/core/QMVMsgWndView.h"
#include "quote/core/QMVReportInfo.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class QMVCBase;
class QMVCFenShiObj;
class QMVCVugCDC;
class QMVLevelRight;
struct QMVRequestList;
class QObject;
class QPainter;

// Display modes of a quote window (m_ShowNowAndTrace).
namespace QMVShowMode
{
inline constexpr uint16_t NormalTrend = 0;
inline constexpr uint16_t Trace = 1;
inline constexpr uint16_t NewPrice = 2;
inline constexpr uint16_t TraceAndNow = 3;
inline constexpr uint16_t HistoryTrend = 5;
inline constexpr uint16_t MaiMai = 9;
inline constexpr uint16_t Horizontal = 10;
inline constexpr uint16_t Now = 13;
inline constexpr uint16_t Report = 14; // made as NewPrice with the report drawing
inline constexpr uint16_t LevelTrace = 15;
inline constexpr uint16_t DuiLie = 16;
inline constexpr uint16_t DaDan = 17;
inline constexpr uint16_t ZiJin = 18;
inline constexpr uint16_t ZhuBi = 19;
inline constexpr uint16_t SplitNewPrice = 20;
inline constexpr uint16_t TljStock = 21;
inline constexpr uint16_t TljAllStock = 22;
} // namespace QMVShowMode

// The quote panels a window makes beside its pages.
enum class QMVPanelRole
{
    NowAndTrace, // now-price figures, ticks and Level-2 panels
    TraceBox,    // the cursor information strip
    TraceBottom, // the bottom information box
    Count
};

// The quote window: the current stock, the page kind and display mode, the
// records its pages fill, the requests it sends on the quote connection and
// the replies it takes, and the redraw through its view. Its requests carry
// its key, a positive id that is renewed with every new stock, so a reply for
// an earlier stock never reaches the new one. The class operations give price
// units, decimals and lots by market, minute positions of the trading day,
// the built-in indices, the value texts and the watch list and recently
// viewed list shared by every screen.
class QMVCMsgWnd : public QMVCCommMsgBase
{
public:
    QMVCMsgWnd();
    ~QMVCMsgWnd() override;

    // Creation and layout.

    // Builds the page container for the menu id (its page kind), copies the
    // stock, keeps the display mode (14 becomes 2 with the report drawing),
    // lays the pages out and, with mask 0 and a stock, requests at once.
    void Create(const QMVCVugRect& rect, int nMenuID, const StockUserInfo* stock, const char* data = nullptr,
                int nLen = 0, int nMask = 0, int nType = 0);
    // The page kind a menu id makes.
    static int PageTypeOfMenu(int nMenuID);
    void SetView(QMVMsgWndView* view);
    QMVMsgWndView* m_pView() const;
    void SetRect(const QMVCVugRect& rect);
    const QMVCVugRect& GetRect() const { return m_rect; }
    // Draws the background, then the pages.
    void DrawBack(QMVCVugCDC& dc);
    void Draw(QMVCVugCDC& dc);
    // Draws background and pages with a fresh drawing context.
    void DrawSelf(QPainter& painter);
    // Asks the view to redraw; nothing without one.
    void RefreshCtrl(const QMVCVugRect* rect = nullptr);
    // Redraws when the intraday chart is on show.
    void RefreshAutoPush();
    // Frees the page container and the pages.
    void CMsgWndRelease();

    // Panels: made by the makers their units install, on the intraday page
    // by display mode; null when not made.
    using PanelFactory = std::function<std::unique_ptr<QMVCBase>(const QMVCVugRect& rect, QMVCMsgWnd* wnd)>;
    static void SetPanelFactory(QMVPanelRole role, PanelFactory factory);
    QMVCBase* GetPanel(QMVPanelRole role) const { return m_ayPanel[size_t(role)].get(); }
    QMVCBase* GetNowAndTrace() const { return GetPanel(QMVPanelRole::NowAndTrace); }
    QMVCBase* GetTraceBox() const { return GetPanel(QMVPanelRole::TraceBox); }
    QMVCBase* GetTraceBottom() const { return GetPanel(QMVPanelRole::TraceBottom); }

    QMVCFenShiObj* GetFenShiObj() const { return m_pPriceObj.get(); }
    QMVCFenShiObj* m_pPrice() const { return m_pPriceObj.get(); }
    bool IsTechPage() const;
    bool IsFenShiPage() const;
    int m_nCmd = 0;

    // The stock.

    // The container's current stock, null without container or stock.
    const StockUserInfo* GetCurrentStock() const;
    StockUserInfo m_pStock() const;
    // Hands the stock to the container without a request; a different stock
    // renews the window's key and clears its records.
    void SetStock(const StockUserInfo* stock);
    // The container requests the page's data for the stock (null: the
    // current one); nothing without a container.
    bool RequestData(const StockUserInfo* stock);
    // Asked by the connection on registration and when the session is
    // ready: requests the current stock again. Level-2 display modes
    // request only while the Level-2 right holds.
    void RequestData() override;
    unsigned OnRequestData(int wParam, const CNI_General* event) override;
    int GetPositionStock() const { return 0; }
    // Pages the tick list (display modes 3 and 15) or the Level-2 ticks
    // (mode 19) of the intraday page.
    bool RequestTrace(int nDirection);
    bool RequestLevelTrace(int nDirection);
    // The tick rows the now-price panel can show, 0 without one.
    int GetCanShowTraceCount() const;
    // The previous and next day with history data, 0 without a container.
    int32_t GetPreHisActiveDate() const;
    int32_t GetNextHisActiveDate() const;

    // Requests.

    // Sends one request unless the application is in the background; with
    // bStart the view's busy indicator starts. True when it went out.
    bool SendData(const char* data, int size, bool bStart = false);
    // Sends the requests, joined into one union packet when more than one.
    bool SendRequests(const QMVRequestList& list);
    // Where requests go: the connection manager, or the given function.
    using Sender = std::function<bool(const QByteArray&)>;
    void SetSender(Sender send) { m_send = std::move(send); }
    // The view's busy indicator. The window holds at most one start on it,
    // owed under the key of the request that raised it, and ends it once:
    // by an answer under that key (a push answers no request), by a later
    // request, which takes it over, by a new key that no request follows
    // (the replies to the old key are dropped), or when no answer can reach
    // the window (its link failed or closed, it left the link, or it goes).
    void StarProcess();
    // A page has taken an answer. The start ends only while the window takes
    // an answer; a push, a tapped cell's back message or a notice queued from
    // an answer already taken ends nothing.
    void StopProcess();
    // No answer can reach the window now: the start it holds ends.
    void DropProcess();
    // Whether a request of the window holds its view's busy indicator: one
    // is owed and the view still holds its start on the indicator on show.
    bool IsProcessing() const;
    // Renews the key. Replies to the old one are dropped, so a start owed
    // under it ends once the loop turns, unless a request takes it over first
    // or the container's request is due.
    int32_t NewKey();
    // Ends a start owed under a key the window no longer has, unless the
    // container's request is due; the container asks once it has requested.
    void SettleProcess();
    // Subscribes the codes to server push (an empty list cancels) when the
    // style's auto-push is on and the link is not tunnelled.
    bool SendAuotPushData(std::span<const CodeInfo> codes);
    // Replies of the quote connection, taken when they carry the window's key
    // (pushes carry none) and name no other stock. A connection that failed
    // or closed ends the busy starts still open.
    unsigned OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* event) override;
    // A reply packet; true when a page took it (the window then redraws).
    bool OnRecvData(const QByteArray& packet);
    // Whether a reply is the window's, by its key and stock.
    bool IsMyReply(const QByteArray& packet) const;

    // Display mode.

    uint16_t m_ShowNowAndTrace = 0;
    void setM_ShowNowAndTrace(uint16_t mode) { m_ShowNowAndTrace = mode; }
    bool m_bDrawNewReport = false;
    bool ShowNormalTrend() const { return m_ShowNowAndTrace == QMVShowMode::NormalTrend; }
    bool ShowTrace() const;
    bool ShowNewPrice() const;
    bool ShowHistoryTrend() const { return m_ShowNowAndTrace == QMVShowMode::HistoryTrend; }
    bool ShowTrend() const { return m_ShowNowAndTrace == QMVShowMode::HistoryTrend; }
    bool ShowSplit() const;
    bool ShowMaiMai() const { return m_ShowNowAndTrace == QMVShowMode::MaiMai; }
    bool ShowHorizontal() const { return m_ShowNowAndTrace == QMVShowMode::Horizontal; }
    bool ShowNow() const;
    bool ShowNowOrTrace() const;
    bool ShowDuiLieDeail() const { return m_ShowNowAndTrace == QMVShowMode::DuiLie; }
    bool ShowDadanJiankong() const { return m_ShowNowAndTrace == QMVShowMode::DaDan; }
    bool ShowZijinLiuxiang() const { return m_ShowNowAndTrace == QMVShowMode::ZiJin; }
    bool ShowZhubi() const { return m_ShowNowAndTrace == QMVShowMode::ZhuBi; }
    bool ShowTljStock() const { return m_ShowNowAndTrace == QMVShowMode::TljStock; }
    bool ShowTljAllStock() const { return m_ShowNowAndTrace == QMVShowMode::TljAllStock; }
    // The Level-2 panel modes: 16 to 19, 21 and 22.
    bool ShowLevel2Deail() const;

    // Records of the current stock, filled by the pages.

    ShareRealTimeData m_nowData{};
    StockOtherData m_othData{};
    IndexNowData_Disp m_ABprice{};
    std::array<StockTick, 100> m_ptraData{};
    std::array<StockTick, 100> m_pLeveltraData{};
    int m_nCurTraceDataCount = 0;
    int m_nCurLevelTraceDataCount = 0;
    LevelRealTime m_DataLevel{};
    LevelOrderQueue m_LevelOrderBuy{};
    LevelOrderQueue m_LevelOrderSell{};
    VolStatistics m_VolStatistics{};
    YDLDStatistics m_YDLDStatistics{};
    LevelTractor m_TLJLevelTractor{};
    std::array<LevelPhoneTrend, 241> m_pLevelPhoneTrend{};
    int m_nCurPhoneTrend = 0;
    int m_nShowPhoneTrend = 0;
    std::array<StockYdld, 18> m_pStockYdldData{};
    int32_t m_nHisActiveDate = 0;
    float m_fCaiWuLiuTong = 0;
    float m_fCaiWuStockFY = 0;

    // Each copies the record given, or clears it for none.
    void SetStockOtherData(const StockOtherData* data);
    // Clears the block and copies the market's block size of it.
    void SetShareRealTimeData(const char* data, uint16_t nMarket);
    void SetIndexNowData(const HSIndexRealTime* data);
    void SetStockTraceData(std::span<const StockTick> ticks);
    void SetStockLevelTraceData(std::span<const StockTick> ticks);
    void SetLevelRealTime(const LevelRealTime* data);
    // Filed by its side.
    void SetLevelOrderQueue(const LevelOrderQueue* data);
    void SetLevelVolStatistics(const VolStatistics* data);
    void SetLevelYDLDStatistics(const YDLDStatistics* data);
    void SetStockYdldData(std::span<const StockYdld> data);
    void SetLevelTLJTractor(const LevelTractor* data);
    // Clears the money-flow table and copies at most 241 points.
    void SetLevelPhoneTrend(std::span<const LevelPhoneTrend> points);
    void setM_nCurTraceDataCount(int count) { m_nCurTraceDataCount = count; }
    void setM_nCurLevelTraceDataCount(int count) { m_nCurLevelTraceDataCount = count; }
    void setM_fCaiWuLiuTong(float value) { m_fCaiWuLiuTong = value; }
    void setM_fCaiWuStockFY(float value) { m_fCaiWuStockFY = value; }
    void setM_nHisActiveDate(int32_t date) { m_nHisActiveDate = date; }
    void SetHisActiveDate(int32_t date) { m_nHisActiveDate = date; }
    // The stock's circulating shares and price-earnings figure from the
    // downloaded finance table; false when it holds none.
    bool OnGetCurrentFinanceData(const StockUserInfo* stock);
    // Requests the finance figures (0x050C) of a Shanghai or Shenzhen stock.
    bool RequestCaiWuLiuTong(const StockUserInfo* stock, uint32_t nKey);

    // The list definition the window's list page reads.
    QMVReportInfo m_ReportInfo;
    void SetAscending(bool bAscending);
    // The stocks the page shows, in order.
    void GetStockList(std::vector<StockUserInfo>& list) const;

    // Level-2 rights: keeping a right clears the ten-level book.
    void SetLevelRight(std::shared_ptr<QMVLevelRight> right);
    const std::shared_ptr<QMVLevelRight>& m_pLevelRight() const { return m_levelRight; }

    // Commands.

    // Commands 1650 to 1655 reach the page as arrow keys (left 37, right 39,
    // up 38, down 40); others go to the container.
    bool OnMenuMsg(unsigned nCmd);
    bool OnMenuMsg(unsigned nCmd, const StockUserInfo* stock);
    // A menu text (period, indicator, ex-rights) turned into its command.
    bool OnMenuMsg(const QString& text);
    // The command of a period, indicator or ex-rights text; 0 for others.
    int GetTechCmd(const QString& text) const;
    // Indicator names and their commands.
    const QHash<QString, int>& m_TechMap() const;
    // Stops the busy indicator and relays the message to the view.
    void OnBackMsg(int nMsg, const QMVWndArg& wParam = {}, const QMVWndArg& lParam = {});

    // Touches, in the window's coordinates.

    void SetDrawCurLineFlag(bool bDraw);
    bool GetDrawCurLineFlag() const;
    bool OnTechMouseDown(QMVCVugPoint point);
    bool OnMouseMove(unsigned nFlags, QMVCVugPoint point, QMVCVugPoint start);
    bool OnLButtonDown(unsigned nFlags, QMVCVugPoint point);
    // A release; the arrow codes in nFlags are swipes: left and right send
    // the back messages 3598 and 3597 with the stock, up and down go to the
    // page as keys.
    bool OnLButtonUp(unsigned nFlags, QMVCVugPoint point);
    bool OnLButtonDblClk(unsigned nFlags, QMVCVugPoint point);
    bool OnTwoPointMove(QMVCVugPoint first, QMVCVugPoint second);
    // On the K-line page zooms in (YES, 1655) or out (1654).
    bool OnViewScale(bool bIn);

    // The board lot of a Hong Kong code from the window's real-time block
    // when above 0; 1 otherwise.
    int GetStockHKHand(const CodeInfo* code, int nHand) const;

    // Value drawers. Colour -1 picks the colour: without mask bits 0x3 by
    // the text's sign, with either by value against reference. The sign
    // shows only with bDispAddSub; bPre ends the text at x - 1; bArrow puts
    // a marker left of x; nFlag 1 fills the report background first; a cell
    // receives the text's rectangle and its number. The width drawn.
    struct PriceCell
    {
        QMVCVugRect m_rcPrice{};
        double m_dPrice = 0;
    };
    int32_t DrawText(QMVCVugCDC& dc, int32_t value, int32_t lClose, int32_t lUnit, int nDecimal, int32_t x, int32_t y,
                     int32_t cl, bool bArrow, bool bShowText, bool bDispAddSub, bool bPre, int nFlag, int32_t lMask = 0,
                     PriceCell* pRect = nullptr) const;
    int32_t DrawTextString(QMVCVugCDC& dc, const char* text, int32_t x, int32_t y, int32_t cl, bool bArrow,
                           bool bShowText, bool bDispAddSub, bool bPre, int nFlag) const;
    static int32_t DrawText3(QMVCVugCDC& dc, const char* text, int32_t x, int32_t y, int32_t cl, bool bArrow,
                             bool bShowText, bool bDispAddSub, bool bPre, int nFlag);
    int32_t DrawFloat(QMVCVugCDC& dc, float value, float lClose, float lUnit, int nDecimal, int32_t x, int32_t y,
                      int32_t cl) const;

    // Class operations.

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

    // What the customer is told when a change of a watch list could not be
    // saved; the change stays in the list on show, for the next save.
    static constexpr const char* kUserStockSaveFailed = "保存自选股失败，请检查存储空间后重试。";
    static constexpr const char* kRecentBrowseSaveFailed = "保存最近浏览失败，请检查存储空间后重试。";
    // The nPrompt that shows nothing, not even a failed save: the caller says so.
    static constexpr int kPromptNoneCallerTellsFailure = 2;

    // Mode 0 and 1 add an absent stock and remove a present one, -1 only
    // adds, -2 only removes. Saves the list's file, tells the screen in front
    // and, unless nPrompt, shows what was done; a failed save is shown even so
    // (kUserStockSaveFailed), but for kPromptNoneCallerTellsFailure. Nothing
    // for a missing stock or one without market type or code. 1 when the list
    // changed.
    static int AddDelUserStock(int mode, const StockUserInfo* stock, int nIdx, int nPrompt);
    // Adds the stock unless it is there; saves and, unless nPrompt, says so
    // ("已经存在。" when it was there). 1 when it was added.
    static int AddUserStock(int mode, const StockUserInfo* stock, int nIdx, int nPrompt);
    // The stock's position in the shared list (reloaded from the file first
    // with mode 1 or when empty); -1 when absent, -2 without a stock. A file
    // read and found to hold no stock is not read again for an empty list
    // until it is written or a reload is asked for.
    static int FindUserStock(int mode, const StockUserInfo* stock, int nIdx);
    // Forgets that the list file held no stock: the next look at an empty
    // list reads it again.
    static void ForgetEmptyUserStockFile();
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

private:
    void ClearRecords();
    void CreatePanels();
    void LayoutPanels();
    bool Send(const QByteArray& packet);
    void EndProcess();

    std::unique_ptr<QMVCFenShiObj> m_pPriceObj;
    std::array<std::unique_ptr<QMVCBase>, size_t(QMVPanelRole::Count)> m_ayPanel;
    std::weak_ptr<QMVMsgWndView*> m_view;
    QMVCVugRect m_rect{};
    Sender m_send;
    std::shared_ptr<QMVLevelRight> m_levelRight;
    // The key of the request the view's busy indicator waits for.
    std::optional<int32_t> m_busyKey;
    bool m_bTakingAnswer = false;
    // Runs the settling of a renewed key; goes with the window.
    std::unique_ptr<QObject> m_pBusyContext;
};

// The shared watch list and recently viewed list.
extern std::vector<StockUserInfo> g_ayUserStock;
extern std::vector<StockUserInfo> g_ayRecentBrowse;
// Set when the watch list changed; screens showing it reload it and clear it.
extern bool g_bIsUserStockChanged;
