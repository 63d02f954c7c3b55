// The quote window's own side: its page, stock, records, requests and replies.
#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCVugCDC.h"
#include "foundation/QMVMarketType.h"
#include "net/QMVCCommDataManager.h"
#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVUnionPack.h"
#include "quote/charts/QMVInfoMine.h"
#include "quote/core/QMVCDealInitStock.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/core/QMVLevelRight.h"
#include "quote/core/QMVQuoteRequest.h"

#include <QMetaObject>
#include <QObject>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace
{
// Runs one quote window: it holds the chart object, the side panels and the market records they
// draw, and carries touches, commands, requests and replies between them and the view. Replies are
// matched by the window's current key, and one that names a stock is also checked against the
// stock on show. A change of stock takes a new key and clears the records, so late answers do not
// mix in. The display mode decides which panels are made and drawn. A busy indicator, when asked
// for, runs from a sent request to its answer.
struct MenuPage
{
    int first;
    int last;
    int pageType;
};
// Menu ids and the page kind each makes; any other id makes the intraday page.
constexpr MenuPage kMenuPages[] = {
    {2673, 2673, QMVPageType::ScrolReport}, {2674, 2674, QMVPageType::Finance},    {2676, 2676, QMVPageType::Tech},
    {2677, 2677, QMVPageType::Report},      {2690, 2690, QMVPageType::HqInfoBase}, {22, 22, QMVPageType::Tech},
    {1657, 1664, QMVPageType::Tech},        {1901, 1920, QMVPageType::Tech},
};

struct TechText
{
    const char* text;
    int cmd;
};
// Period, indicator and ex-rights texts of the K-line menus.
constexpr TechText kTechTexts[] = {
    {"1分钟线", 1657}, {"5分钟线", 1658}, {"15分钟线", 1659}, {"30分钟线", 1660}, {"60分钟线", 1661},
    {"日线", 1662},    {"周线", 1663},    {"月线", 1664},     {"除权", 1667},     {"复权", 1668},
};
constexpr TechText kIndicators[] = {
    {"VOL", 22},   {"MACD", 1901}, {"DMI", 1902},  {"DMA", 1903},  {"TRIX", 1904}, {"BRAR", 1905}, {"VR", 1906},
    {"OBV", 1907}, {"ASI", 1908},  {"EMV", 1909},  {"WVAD", 1910}, {"RSI", 1911},  {"WR", 1912},   {"KDJ", 1913},
    {"CCI", 1914}, {"ROC", 1915},  {"BOLL", 1916}, {"MIKE", 1917}, {"SAR", 1918},  {"CR", 1919},   {"EXPMA", 1920},
};

// Menu commands that reach the page as arrow keys.
constexpr int kArrowLeft = 37;
constexpr int kArrowUp = 38;
constexpr int kArrowRight = 39;
constexpr int kArrowDown = 40;
// Back messages of a swipe.
constexpr int kMsgSwipeRight = 3597;
constexpr int kMsgSwipeLeft = 3598;
// Zoom commands of the K-line page.
constexpr unsigned kCmdZoomOut = 1654;
constexpr unsigned kCmdZoomIn = 1655;

// Shared by all windows and built at first use, so a factory can be registered even while other
// static objects are being set up. A role without a factory gets no panel.
std::array<QMVCMsgWnd::PanelFactory, size_t(QMVPanelRole::Count)>& PanelFactories()
{
    static std::array<QMVCMsgWnd::PanelFactory, size_t(QMVPanelRole::Count)> factories;
    return factories;
}

// The cursor strip's height, and the bottom box's height in character cells.
constexpr int32_t kTraceBoxHeight = 23;
constexpr int32_t kTraceBottomCells = 5;

bool SameCode(const CodeInfo& a, const CodeInfo& b)
{
    return QMVComCodeInfo(&a, &b) == 0;
}

// A code with a type but no text, or the reverse, still counts as naming something.
bool IsEmptyCode(const CodeInfo& code)
{
    return code.m_cCodeType == 0 && CodeText(code).empty();
}

bool IsPush(const QByteArray& packet, const DataHead& head)
{
    if (head.m_nType == QMVQuoteType::RT_AUTOPUSH || head.m_nType == QMVQuoteType::RT_LEVEL_AUTOPUSH)
        return true;
    // A Level-2 packet is a push only if the sub-head behind its head says so. One too short to
    // hold both heads is not taken as a push.
    if (head.m_nType != QMVQuoteType::RT_LEVEL2_EX ||
        packet.size() < qsizetype(sizeof(DataHead)) + qsizetype(sizeof(DataSubHead)))
        return false;
    DataSubHead sub{};
    // Copied out because the bytes in the packet need not be aligned for the struct.
    std::memcpy(&sub, packet.constData() + sizeof(DataHead), sizeof(sub));
    return sub.m_lPushKind != 0;
}
} // namespace

QMVCMsgWnd::QMVCMsgWnd() = default;

void QMVCMsgWnd::SetPanelFactory(QMVPanelRole role, PanelFactory factory)
{
    PanelFactories()[size_t(role)] = std::move(factory);
}

QMVCMsgWnd::~QMVCMsgWnd()
{
    // The view may outlive the window, and no answer can reach the window any more to end an
    // indicator it started.
    DropProcess();
    CMsgWndRelease();
}

int QMVCMsgWnd::PageTypeOfMenu(int nMenuID)
{
    // The ranges include both ends: 1660 falls within 1657 to 1664 and makes a K-line page, while
    // 2675 is in no row and makes the intraday page.
    for (const auto& row : kMenuPages)
        if (nMenuID >= row.first && nMenuID <= row.last)
            return row.pageType;
    return QMVPageType::FenShi;
}

void QMVCMsgWnd::Create(const QMVCVugRect& rect, int nMenuID, const StockUserInfo* stock, const char* data, int nLen,
                        int nMask, int nType)
{
    (void)data, (void)nLen;
    m_nCmd = nMenuID;
    m_rect = rect;
    // Report runs as NewPrice with a flag set. This has to be settled before CreatePanels, which
    // chooses the panels by the mode.
    if (m_ShowNowAndTrace == QMVShowMode::Report)
    {
        m_ShowNowAndTrace = QMVShowMode::NewPrice;
        m_bDrawNewReport = true;
    }
    m_pPriceObj = std::make_unique<QMVCFenShiObj>(rect, this);
    // SetStock does nothing without m_pPriceObj, so it follows its creation. The stock is given
    // again once the page type is set, then with nType in place of the -1 that SetStock passes.
    if (stock)
        SetStock(stock);
    m_pPriceObj->SetPageType(PageTypeOfMenu(nMenuID), false);
    if (stock)
        m_pPriceObj->SetStock(stock, nType);
    // CreatePanels asks for the page kind, so the page type must be set by now. SetRect follows it
    // so that the new panels are laid out too.
    CreatePanels();
    SetRect(rect);
    // Any other nMask leaves the first request to the caller.
    if (nMask == 0 && stock)
        RequestData(stock);
}

void QMVCMsgWnd::CreatePanels()
{
    // Fills an empty slot only, so calling CreatePanels again keeps the panels already there.
    const auto make = [this](QMVPanelRole role)
    {
        auto& panel = m_ayPanel[size_t(role)];
        if (!panel && PanelFactories()[size_t(role)])
            panel = PanelFactories()[size_t(role)](m_rect, this);
    };
    // The cursor box serves the K-line page too; the other panels belong to
    // the intraday page. The display setting "WANTHEAD" leaves the charts
    // without it.
    const bool noHead = g_pDefStyle && g_pDefStyle->m_pParam && g_pDefStyle->m_pParam->GetGifWanthead() != 0;
    if (!ShowSplit() && !ShowNow() && !ShowLevel2Deail() && m_ShowNowAndTrace != QMVShowMode::ZhuBi && !noHead)
        make(QMVPanelRole::TraceBox);
    if (!IsFenShiPage())
        return;
    if (ShowNowOrTrace())
        make(QMVPanelRole::NowAndTrace);
    if (ShowTrend() || m_ShowNowAndTrace == QMVShowMode::SplitNewPrice)
        make(QMVPanelRole::TraceBottom);
}

void QMVCMsgWnd::LayoutPanels()
{
    if (QMVCBase* panel = GetNowAndTrace())
        panel->SetSize(m_rect);
    if (QMVCBase* box = GetTraceBox(); box && !ShowNewPrice())
        box->SetSize({m_rect.left, m_rect.top, m_rect.right, std::min(m_rect.bottom, m_rect.top + kTraceBoxHeight)});
    if (QMVCBase* bottom = GetTraceBottom())
    {
        // In split mode the bottom box takes the whole window, otherwise five character cells at
        // its foot: with a bottom of 400 and a font height of 16 it starts at 320. The maximum
        // keeps it from rising above the top of a low window.
        const int32_t top =
            ShowSplit() ? m_rect.top : std::max(m_rect.top, m_rect.bottom - kTraceBottomCells * m_szFont.height);
        bottom->SetSize({m_rect.left, top, m_rect.right, m_rect.bottom});
    }
}

void QMVCMsgWnd::SetView(QMVMsgWndView* view)
{
    // The start is the old view's: a view still there ends it, one that is
    // going ends what it holds itself.
    if (view && view != m_pView())
        DropProcess();
    else if (!view)
        m_busyKey.reset();
    m_view = view ? view->Handle() : std::weak_ptr<QMVMsgWndView*>();
}

// The window holds only a weak handle and does not keep the view alive. The result is null once
// the handle is gone, so callers test it each time.
QMVMsgWndView* QMVCMsgWnd::m_pView() const
{
    const auto held = m_view.lock();
    return held ? *held : nullptr;
}

void QMVCMsgWnd::SetRect(const QMVCVugRect& rect)
{
    m_rect = rect;
    // The panels first: the charts lay themselves out below the cursor box,
    // and above a bottom box that lies under them (a past day's figures).
    LayoutPanels();
    QMVCVugRect pages = rect;
    // The pages end where the bottom box begins. Split mode is left out because the box then fills
    // the window and the pages would have no height.
    if (const QMVCBase* bottom = GetTraceBottom(); bottom && !ShowSplit())
        pages.bottom = std::max(rect.top, bottom->GetRect().top);
    if (m_pPriceObj)
        m_pPriceObj->SetSize(pages);
}

void QMVCMsgWnd::DrawBack(QMVCVugCDC& dc)
{
    dc.FillRect(m_rect, g_pDefStyle ? g_pDefStyle->m_BackColor : 0);
}

void QMVCMsgWnd::Draw(QMVCVugCDC& dc)
{
    DrawBack(dc);
    // A panel that fills the window (figures, ladder, ticks, order queue,
    // big orders, money flow, tractor orders) stands alone: the intraday page
    // it reads its records from draws nothing under it. The money flow's
    // table would otherwise run through its own chart, which the main chart
    // offers as its Level-2 lower pane.
    const bool panelOnly = IsFenShiPage() && GetNowAndTrace() && ShowNowOrTrace();
    if (m_pPriceObj && !panelOnly)
        m_pPriceObj->Draw(dc);
    if (QMVCBase* panel = GetNowAndTrace())
        panel->Draw(dc);
    // The money flow stands alone: neither the cursor box nor the bottom box is drawn over it.
    if (ShowZijinLiuxiang())
        return;
    for (QMVCBase* box : {GetTraceBox(), GetTraceBottom()})
        if (box && box->IsShow())
            box->Draw(dc);
}

void QMVCMsgWnd::DrawSelf(QPainter& painter)
{
    QMVCVugCDC dc(&painter);
    Draw(dc);
}

// The rectangle is ignored: the view is always refreshed as a whole.
void QMVCMsgWnd::RefreshCtrl(const QMVCVugRect* rect)
{
    (void)rect;
    if (QMVMsgWndView* view = m_pView())
        view->RefreshView();
}

void QMVCMsgWnd::RefreshAutoPush()
{
    if (IsFenShiPage())
        RefreshCtrl();
}

// Leaves every pointer null, so the destructor's call does nothing more after an earlier release.
void QMVCMsgWnd::CMsgWndRelease()
{
    for (auto& panel : m_ayPanel)
    {
        if (panel)
            panel->Delete();
        panel.reset();
    }
    if (m_pPriceObj)
        m_pPriceObj->Delete();
    m_pPriceObj.reset();
}

bool QMVCMsgWnd::IsTechPage() const
{
    return m_pPriceObj && m_pPriceObj->IsTechPage();
}

bool QMVCMsgWnd::IsFenShiPage() const
{
    return m_pPriceObj && m_pPriceObj->IsFenShiPage();
}

// The stock.

const StockUserInfo* QMVCMsgWnd::GetCurrentStock() const
{
    return m_pPriceObj ? m_pPriceObj->GetCurrentStock() : nullptr;
}

// Gives a copy, and an empty record where GetCurrentStock gives null, so callers need no null
// test.
StockUserInfo QMVCMsgWnd::m_pStock() const
{
    const StockUserInfo* stock = GetCurrentStock();
    return stock ? *stock : StockUserInfo{};
}

void QMVCMsgWnd::SetStock(const StockUserInfo* stock)
{
    if (!stock || !m_pPriceObj)
        return;
    const StockUserInfo* current = GetCurrentStock();
    // Setting the same stock again keeps the key and the records, so replies under way are still
    // accepted.
    if (!current || !SameCode(current->m_ciStockCode, stock->m_ciStockCode))
    {
        // Replies to the requests for the earlier stock keep the old key.
        NewKey();
        ClearRecords();
    }
    m_pPriceObj->SetStock(stock, -1);
}

bool QMVCMsgWnd::RequestData(const StockUserInfo* stock)
{
    if (!m_pPriceObj)
        return false;
    if (stock)
        SetStock(stock);
    // The page is passed no stock because SetStock has already given it one.
    return m_pPriceObj->RequestData(nullptr);
}

void QMVCMsgWnd::RequestData()
{
    if (!m_pPriceObj)
        return;
    // The Level-2 modes ask only with the right to do so; a window without a right object sends
    // nothing here. The overload that takes a stock does not make this test.
    if (ShowLevel2Deail() && !(m_levelRight && m_levelRight->MakeHaveRight()))
        return;
    RequestData(nullptr);
}

unsigned QMVCMsgWnd::OnRequestData(int wParam, const CNI_General* event)
{
    (void)wParam, (void)event;
    RequestData();
    return 0;
}

// The counts are reset together with the arrays they measure, so that no emptied entry is taken
// for a tick or a trend point. The Level-2 right is not a record and stays.
void QMVCMsgWnd::ClearRecords()
{
    m_nowData = {};
    m_othData = {};
    m_ABprice = {};
    m_ptraData = {};
    m_pLeveltraData = {};
    m_nCurTraceDataCount = 0;
    m_nCurLevelTraceDataCount = 0;
    m_DataLevel = {};
    m_LevelOrderBuy = {};
    m_LevelOrderSell = {};
    m_VolStatistics = {};
    m_YDLDStatistics = {};
    m_TLJLevelTractor = {};
    m_pLevelPhoneTrend = {};
    m_nCurPhoneTrend = 0;
    m_pStockYdldData = {};
    m_fCaiWuLiuTong = 0;
    m_fCaiWuStockFY = 0;
}

bool QMVCMsgWnd::RequestTrace(int nDirection)
{
    // Of the tick modes only these two page through earlier and later ticks; the plain Trace mode
    // does not.
    const bool paged = m_ShowNowAndTrace == QMVShowMode::TraceAndNow || m_ShowNowAndTrace == QMVShowMode::LevelTrace;
    QMVCBase* page = m_pPriceObj ? m_pPriceObj->m_pFenSelObj() : nullptr;
    return paged && page && page->RequestTrace(nDirection);
}

bool QMVCMsgWnd::RequestLevelTrace(int nDirection)
{
    QMVCBase* page = m_pPriceObj ? m_pPriceObj->m_pFenSelObj() : nullptr;
    return ShowZhubi() && page && page->RequestLevelTrace(nDirection);
}

int QMVCMsgWnd::GetCanShowTraceCount() const
{
    const QMVCBase* panel = GetNowAndTrace();
    return panel ? panel->GetCanShowTraceCount() : 0;
}

// The days come from the page on show: the K-line page steps through its bars.
int32_t QMVCMsgWnd::GetPreHisActiveDate() const
{
    const QMVCBase* page = m_pPriceObj ? m_pPriceObj->CurrentPage() : nullptr;
    return page ? page->GetPreHisActiveDate() : 0;
}

int32_t QMVCMsgWnd::GetNextHisActiveDate() const
{
    const QMVCBase* page = m_pPriceObj ? m_pPriceObj->CurrentPage() : nullptr;
    return page ? page->GetNextHisActiveDate() : 0;
}

// Requests.

bool QMVCMsgWnd::Send(const QByteArray& packet)
{
    if (g_nQMVBack)
        return false;
    // A send function set on the window takes the place of the network. After it comes the data
    // manager, then g_pComm; with none of them the request counts as not sent.
    if (m_send)
        return m_send(packet);
    if (GetCommDataManager())
        return QMVCCommMsgBase::SendData(packet.constData(), int(packet.size()));
    return g_pComm && g_pComm->SendData(packet.constData(), int(packet.size()));
}

bool QMVCMsgWnd::SendData(const char* data, int size, bool bStart)
{
    if (!data || size <= 0)
        return false;
    const bool sent = Send(QByteArray(data, size));
    // Started only after a successful send, since a request that never left gets no answer to end
    // the indicator.
    if (sent && bStart)
        StarProcess();
    return sent;
}

bool QMVCMsgWnd::SendRequests(const QMVRequestList& list)
{
    if (list.empty())
        return false;
    // A single request goes out as it is; several are joined into one packet. If the joining
    // fails, none of them is sent.
    if (list.data.size() == 1)
        return Send(list.data.front());
    QByteArray joined;
    if (!GetUnionPack(list.data, list.length, joined))
        return false;
    return Send(joined);
}

void QMVCMsgWnd::StarProcess()
{
    QMVMsgWndView* view = m_pView();
    if (!view)
        return;
    // Asked before the busy key is set: without a key IsProcessing is false, so an indicator that
    // the view holds for some other reason is not taken for this window's.
    const bool held = IsProcessing();
    m_busyKey = m_nKey;
    // A request sent while another is owed takes its start over: the page
    // takes the newest answer, and the earlier one's is dropped or redundant.
    // A start whose indicator was tapped away or replaced is held no more:
    // the request raises it again.
    if (!held)
        view->StartProcess();
}

bool QMVCMsgWnd::IsProcessing() const
{
    if (!m_busyKey)
        return false;
    const QMVMsgWndView* view = m_pView();
    return view && view->HoldsProcess();
}

void QMVCMsgWnd::StopProcess()
{
    // Takes effect only while OnRecvData hands an answer to the page. A call made during a push or
    // from a touch leaves the indicator to the answer still owed.
    if (m_bTakingAnswer)
        EndProcess();
}

// Ends the indicator at any time, unlike StopProcess. It serves where no answer will come: another
// view, a lost link, or the end of the window.
void QMVCMsgWnd::DropProcess()
{
    EndProcess();
}

void QMVCMsgWnd::EndProcess()
{
    if (!m_busyKey)
        return;
    // Reset before the view is told, so that a call back into the window finds nothing left to
    // end.
    m_busyKey.reset();
    if (QMVMsgWndView* view = m_pView())
        view->StopProcess();
}

int32_t QMVCMsgWnd::NewKey()
{
    m_nKey = QMVNewCommKey();
    if (m_busyKey)
    {
        // The request sent next, most often in the same call, takes the
        // start over; it ends on the turn of the loop only when none did.
        if (!m_pBusyContext)
            m_pBusyContext = std::make_unique<QObject>();
        // Queued, so it runs after the present call chain has returned to the event loop. Qt
        // discards it when the context object is destroyed, and that object goes with the window,
        // so the captured pointer is not used afterwards.
        QMetaObject::invokeMethod(
            m_pBusyContext.get(), [this] { SettleProcess(); }, Qt::QueuedConnection);
    }
    return m_nKey;
}

void QMVCMsgWnd::SettleProcess()
{
    // With key 7 busy and 8 the new key, a request started under 8 has set the busy key to 8 and
    // its answer will end the indicator. If the busy key is still 7, nothing has taken it over.
    if (!m_busyKey || *m_busyKey == m_nKey)
        return;
    // The page still has a request to send, which can take the indicator over.
    if (m_pPriceObj && m_pPriceObj->IsRequestDue())
        return;
    EndProcess();
}

bool QMVCMsgWnd::SendAuotPushData(std::span<const CodeInfo> codes)
{
    // No subscription is made when the style turns pushing off, when there is no style object, or
    // when g_bUseWap is set.
    if (!g_pDefStyle || !g_pDefStyle->m_nAutoPush || g_bUseWap)
        return false;
    const auto packet = QMVQuoteRequest::AutoPush(uint32_t(m_nKey), codes);
    return packet && Send(*packet);
}

unsigned QMVCMsgWnd::OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* event)
{
    (void)reply;
    if (!event)
        return 0;
    // The answers owed are lost with the link, so the indicator must not go on waiting for them.
    if (event->m_nEvent == QMVCommEvent::Disconnected || event->m_nEvent == QMVCommEvent::ConnectFailed)
    {
        // Marks answered before the link was lost may be another day's.
        QMVInfoMine::ForgetAnswers();
        DropProcess();
        return 0;
    }
    if (event->m_nEvent == QMVCommEvent::SessionReady)
        QMVInfoMine::ForgetAnswers();
    if (event->m_nEvent != QMVCommEvent::DataReceived)
        return 0;
    // The cast relies on the event code tested above, which marks the object as a CNI_ReceiveData.
    return OnRecvData(static_cast<const CNI_ReceiveData*>(event)->m_data) ? 1 : 0;
}

bool QMVCMsgWnd::IsMyReply(const QByteArray& packet) const
{
    const auto head = qmv::ReadDataHead(packet);
    if (!head)
        return false;
    // A push passes whatever its key. An answer must carry the current key: one sent for key 7 is
    // dropped once NewKey has moved on to 8.
    if (!IsPush(packet, *head) && head->m_lKey != uint32_t(m_nKey))
        return false;
    // A reply naming a stock must name the one on show; list and push
    // replies name none and are checked row by row by their page.
    const CodeInfo& code = head->m_nPrivateKey.m_pCode;
    if (IsEmptyCode(code))
        return true;
    const StockUserInfo* current = GetCurrentStock();
    // The report page lists many stocks, so its replies are not held to the current one.
    // m_pPriceObj is used only when a current stock exists, which implies that it is set.
    return !current || m_pPriceObj->IsReportPage() || SameCode(code, current->m_ciStockCode);
}

bool QMVCMsgWnd::OnRecvData(const QByteArray& packet)
{
    if (!m_pPriceObj || !IsMyReply(packet))
        return false;
    // A reply of the window's key that is no push answers its request, also
    // one the page cannot use: nothing more will come for that request.
    const auto head = qmv::ReadDataHead(packet);
    const bool answer = head && !IsPush(packet, *head);
    // Set only around OnUpdateData, so that a StopProcess from the page counts for an answer and
    // not for a push.
    m_bTakingAnswer = answer;
    const bool taken = m_pPriceObj->OnUpdateData(packet);
    m_bTakingAnswer = false;
    if (answer)
        EndProcess();
    if (!taken)
        return false;
    RefreshCtrl();
    return true;
}

// Display mode.

bool QMVCMsgWnd::ShowTrace() const
{
    const auto m = m_ShowNowAndTrace;
    return m == QMVShowMode::Trace || m == QMVShowMode::TraceAndNow || m == QMVShowMode::LevelTrace;
}

bool QMVCMsgWnd::ShowNewPrice() const
{
    return m_ShowNowAndTrace == QMVShowMode::NewPrice || m_ShowNowAndTrace == QMVShowMode::SplitNewPrice;
}

bool QMVCMsgWnd::ShowSplit() const
{
    // The range goes by the numbers of the modes, so a renumbered mode can fall in or out of it.
    return (m_ShowNowAndTrace >= 6 && m_ShowNowAndTrace <= 9) || m_ShowNowAndTrace == QMVShowMode::SplitNewPrice;
}

bool QMVCMsgWnd::ShowNow() const
{
    switch (m_ShowNowAndTrace)
    {
    case QMVShowMode::Trace:
    case QMVShowMode::NewPrice:
    case QMVShowMode::TraceAndNow:
    case QMVShowMode::MaiMai:
    case QMVShowMode::Now:
    case QMVShowMode::LevelTrace:
        return true;
    default:
        return false;
    }
}

bool QMVCMsgWnd::ShowLevel2Deail() const
{
    const auto m = m_ShowNowAndTrace;
    // This range also depends on the order of the modes: whatever lies between DuiLie and ZhuBi
    // counts as Level-2.
    return (m >= QMVShowMode::DuiLie && m <= QMVShowMode::ZhuBi) || m == QMVShowMode::TljStock ||
           m == QMVShowMode::TljAllStock;
}

// The modes in which the intraday page gets the NowAndTrace panel. Compared with ShowNow it adds
// the Level-2 modes and does not list Now.
bool QMVCMsgWnd::ShowNowOrTrace() const
{
    const auto m = m_ShowNowAndTrace;
    return m == QMVShowMode::Trace || m == QMVShowMode::NewPrice || m == QMVShowMode::TraceAndNow ||
           m == QMVShowMode::MaiMai || m == QMVShowMode::LevelTrace || ShowLevel2Deail();
}

// Records.

void QMVCMsgWnd::SetStockOtherData(const StockOtherData* data)
{
    m_othData = data ? *data : StockOtherData{};
}

void QMVCMsgWnd::SetShareRealTimeData(const char* data, uint16_t nMarket)
{
    // Cleared first, so that a record shorter than the one before leaves no old values behind it.
    m_nowData = {};
    if (!data)
        return;
    // The market decides how many bytes are read, up to the size of m_nowData. The length of data
    // is not passed, so the caller must supply at least that many.
    const int size = std::min<int>(QMVCCommRealUnPack::GetStructSize(nMarket), sizeof(m_nowData));
    if (size > 0)
        std::memcpy(&m_nowData, data, size_t(size));
}

void QMVCMsgWnd::SetIndexNowData(const HSIndexRealTime* data)
{
    m_ABprice.m_indData = data ? *data : HSIndexRealTime{};
}

void QMVCMsgWnd::SetStockTraceData(std::span<const StockTick> ticks)
{
    m_ptraData = {};
    // Ticks beyond the array's capacity are cut off and unused places stay empty. The tick count
    // is kept apart and is not changed here.
    const size_t n = std::min(ticks.size(), m_ptraData.size());
    std::copy_n(ticks.begin(), n, m_ptraData.begin());
}

void QMVCMsgWnd::SetStockLevelTraceData(std::span<const StockTick> ticks)
{
    m_pLeveltraData = {};
    const size_t n = std::min(ticks.size(), m_pLeveltraData.size());
    std::copy_n(ticks.begin(), n, m_pLeveltraData.begin());
}

void QMVCMsgWnd::SetLevelRealTime(const LevelRealTime* data)
{
    m_DataLevel = data ? *data : LevelRealTime{};
}

void QMVCMsgWnd::SetLevelOrderQueue(const LevelOrderQueue* data)
{
    // Null clears both sides. A record replaces only its own side, 0 being the buy side and any
    // other value the sell side.
    if (!data)
    {
        m_LevelOrderBuy = {};
        m_LevelOrderSell = {};
        return;
    }
    (data->Side == 0 ? m_LevelOrderBuy : m_LevelOrderSell) = *data;
}

void QMVCMsgWnd::SetLevelVolStatistics(const VolStatistics* data)
{
    m_VolStatistics = data ? *data : VolStatistics{};
}

void QMVCMsgWnd::SetLevelYDLDStatistics(const YDLDStatistics* data)
{
    m_YDLDStatistics = data ? *data : YDLDStatistics{};
}

void QMVCMsgWnd::SetStockYdldData(std::span<const StockYdld> data)
{
    m_pStockYdldData = {};
    const size_t n = std::min(data.size(), m_pStockYdldData.size());
    std::copy_n(data.begin(), n, m_pStockYdldData.begin());
}

void QMVCMsgWnd::SetLevelTLJTractor(const LevelTractor* data)
{
    m_TLJLevelTractor = data ? *data : LevelTractor{};
}

void QMVCMsgWnd::SetLevelPhoneTrend(std::span<const LevelPhoneTrend> points)
{
    m_pLevelPhoneTrend = {};
    const size_t n = std::min(points.size(), m_pLevelPhoneTrend.size());
    std::copy_n(points.begin(), n, m_pLevelPhoneTrend.begin());
}

bool QMVCMsgWnd::OnGetCurrentFinanceData(const StockUserInfo* stock)
{
    // Zeroed before the lookups, so that a missing figure does not leave the one of an earlier
    // stock.
    m_fCaiWuLiuTong = 0;
    m_fCaiWuStockFY = 0;
    if (!stock || !g_pDealInitStock)
        return false;
    float shares = 0;
    float perShare = 0;
    const bool found = g_pDealInitStock->GetCurrentFinance(stock->m_ciStockCode, 11157, &shares);
    if (found)
        m_fCaiWuLiuTong = shares;
    if (g_pDealInitStock->GetCurrentFinance(stock->m_ciStockCode, 11200, &perShare))
        m_fCaiWuStockFY = perShare;
    // Reports the first lookup only; when just the second fails, the result is still true and
    // m_fCaiWuStockFY is 0.
    return found;
}

bool QMVCMsgWnd::RequestCaiWuLiuTong(const StockUserInfo* stock, uint32_t nKey)
{
    if (!stock)
        return false;
    const uint16_t type = stock->m_ciStockCode.m_cCodeType;
    const int exchange = MakeMidMarket(type);
    // Only stocks of Shanghai and Shenzhen are asked for; for others nothing is sent. The request
    // goes out under the caller's nKey, which need not be the window's own.
    if (MakeMarket(type) != QMVMarket::Stock || (exchange != QMVMarket::Shanghai && exchange != QMVMarket::Shenzhen))
        return false;
    const CodeInfo code = stock->m_ciStockCode;
    // The head names the stock too, so that the answer can be told apart.
    return Send(qmv::MakeAskData(QMVQuoteType::RT_FINANCE, QMVPacketIndex(1), nKey, std::span(&code, 1), 0, &code));
}

void QMVCMsgWnd::SetAscending(bool bAscending)
{
    if (m_pPriceObj)
        m_pPriceObj->SetAscending(bAscending);
}

void QMVCMsgWnd::GetStockList(std::vector<StockUserInfo>& list) const
{
    if (m_pPriceObj)
        m_pPriceObj->GetStockList(list);
}

void QMVCMsgWnd::SetLevelRight(std::shared_ptr<QMVLevelRight> right)
{
    m_levelRight = std::move(right);
    // The Level-2 figures held came under the earlier right, so they are dropped with it.
    m_DataLevel = {};
}

// Commands.

bool QMVCMsgWnd::OnMenuMsg(unsigned nCmd)
{
    int key = 0;
    // Commands 1650 to 1655 become arrow keys, with two commands each for left and right. The
    // others go on to the page as commands.
    switch (nCmd)
    {
    case 1650:
    case 1652:
        key = kArrowLeft;
        break;
    case 1651:
    case 1653:
        key = kArrowRight;
        break;
    case 1654:
        key = kArrowUp;
        break;
    case 1655:
        key = kArrowDown;
        break;
    default:
        return OnMenuMsg(nCmd, nullptr);
    }
    return m_pPriceObj && m_pPriceObj->OnKey(key);
}

bool QMVCMsgWnd::OnMenuMsg(unsigned nCmd, const StockUserInfo* stock)
{
    return m_pPriceObj && m_pPriceObj->OnMenuMsg(nCmd, stock);
}

bool QMVCMsgWnd::OnMenuMsg(const QString& text)
{
    const int cmd = GetTechCmd(text);
    // GetTechCmd gives 0 for a text it does not know, which is then not passed on.
    return cmd != 0 && OnMenuMsg(unsigned(cmd), nullptr);
}

const QHash<QString, int>& QMVCMsgWnd::m_TechMap() const
{
    // Built at the first call and shared by all windows.
    static const QHash<QString, int> map = []
    {
        QHash<QString, int> m;
        for (const auto& row : kIndicators)
            m.insert(QString::fromUtf8(row.text), row.cmd);
        return m;
    }();
    return map;
}

int QMVCMsgWnd::GetTechCmd(const QString& text) const
{
    // Texts must match exactly, including case: "MACD" gives 1901 and "macd" gives 0. The period
    // texts are tried before the indicators.
    for (const auto& row : kTechTexts)
        if (text == QString::fromUtf8(row.text))
            return row.cmd;
    return m_TechMap().value(text, 0);
}

void QMVCMsgWnd::OnBackMsg(int nMsg, const QMVWndArg& wParam, const QMVWndArg& lParam)
{
    // Has an effect only when the message is sent while an answer is being handled.
    StopProcess();
    if (QMVMsgWndView* view = m_pView())
        view->OnBackMsg(nMsg, wParam, lParam);
}

// Touches.

void QMVCMsgWnd::SetDrawCurLineFlag(bool bDraw)
{
    if (m_pPriceObj)
        m_pPriceObj->SetDrawCurLineFlag(bDraw);
}

bool QMVCMsgWnd::GetDrawCurLineFlag() const
{
    return m_pPriceObj && m_pPriceObj->GetDrawCurLineFlag();
}

bool QMVCMsgWnd::OnTechMouseDown(QMVCVugPoint point)
{
    // Only the touch-down: the tap is taken once, when the finger lifts
    // (OnLButtonDown), so that it toggles the cursor and presses a button once.
    if (!m_pPriceObj || (!IsTechPage() && !IsFenShiPage()))
        return false;
    m_pPriceObj->OnTechMouseDown(point);
    return true;
}

bool QMVCMsgWnd::OnMouseMove(unsigned nFlags, QMVCVugPoint point, QMVCVugPoint start)
{
    return m_pPriceObj && m_pPriceObj->MouseMove(nFlags, point, start);
}

bool QMVCMsgWnd::OnLButtonDown(unsigned nFlags, QMVCVugPoint point)
{
    return m_pPriceObj && m_pPriceObj->MouseDown(nFlags, point);
}

bool QMVCMsgWnd::OnLButtonUp(unsigned nFlags, QMVCVugPoint point)
{
    if (!m_pPriceObj)
        return false;
    // A swipe arrives with an arrow key code in nFlags. Left and right go to the view as back
    // messages, together with the current stock; up and down go to the page as keys.
    switch (int(nFlags))
    {
    case kArrowLeft:
        OnBackMsg(kMsgSwipeLeft, GetCurrentStock());
        return true;
    case kArrowRight:
        OnBackMsg(kMsgSwipeRight, GetCurrentStock());
        return true;
    case kArrowUp:
    case kArrowDown:
        return m_pPriceObj->OnKey(int(nFlags));
    default:
        return m_pPriceObj->MouseUp(nFlags, point);
    }
}

bool QMVCMsgWnd::OnLButtonDblClk(unsigned nFlags, QMVCVugPoint point)
{
    // The first area that holds the point gets the tap, and its result is final even when false.
    // The bottom box comes first because the panel is laid out over the whole window and would
    // take its taps. With a past day's trend on show the bottom box is passed over.
    if (QMVCBase* bottom = GetTraceBottom(); bottom && !ShowHistoryTrend() && QMVPtInRect(bottom->GetRect(), point))
        return bottom->OnDblClk(nFlags, point);
    if (QMVCBase* panel = GetNowAndTrace(); panel && ShowNowOrTrace() && QMVPtInRect(panel->GetRect(), point))
        return panel->OnDblClk(nFlags, point);
    return m_pPriceObj && QMVPtInRect(m_pPriceObj->GetRect(), point) && m_pPriceObj->OnDblClk(nFlags, point);
}

bool QMVCMsgWnd::OnTwoPointMove(QMVCVugPoint first, QMVCVugPoint second)
{
    return m_pPriceObj && m_pPriceObj->OnTwoPointMove(first, second);
}

bool QMVCMsgWnd::OnViewScale(bool bIn)
{
    if (!IsTechPage())
        return false;
    // Takes the command path: zooming in sends 1655, which reaches the page as the down arrow, and
    // zooming out sends 1654, the up arrow. The gesture counts as handled whether or not the page
    // could zoom.
    OnMenuMsg(bIn ? kCmdZoomIn : kCmdZoomOut);
    return true;
}

int QMVCMsgWnd::GetStockHKHand(const CodeInfo* code, int nHand) const
{
    (void)nHand;
    if (!code || MakeMarket(code->m_cCodeType) != QMVMarket::HongKong)
        return 1;
    // The size comes from the record of the stock on show, so it holds only for that stock's code.
    // Until the record has a positive figure the answer is 1.
    return m_nowData.m_hkData.m_lMatchType > 0 ? int(m_nowData.m_hkData.m_lMatchType) : 1;
}
