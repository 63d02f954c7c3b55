/*
 * Builds the report definitions that describe a list (page name, market, sort column and kind) and
 * loads a chosen one into the screen. Market commands, hot keys and the ranking sheet each make a
 * definition, reset the first-page state and meet in InitReport, which stores it and hands it to
 * the list view. They load it without a request and start RequestTimer instead, so the list is
 * asked for when OnDealTimer calls SendRequest.
 */
#include "quote/core/QMVCMsgWnd.h"
#include "quote/lists/QMVPaimingItem.h"
#include "screens/report/QMVUIReportViewController.h"
#include "ui/widgets/QMVMyMenuActionSheet.h"

namespace
{

// Column code the list page leaves unsorted: the stored order stands.
constexpr int kStoredOrder = 10058;
constexpr int kSpecialSortColumn = 9;
constexpr uint16_t kBlockMarket = 0x400;
constexpr uint32_t kBlockPage = 0x300020;
constexpr uint32_t kRankingSheet = 0xFFFFFFFF; // the sheet's menu type, -1

QMVReportInfo MakeInfo(const QString& name, uint16_t market, int column, int kind)
{
    QMVReportInfo info;
    info.SetData(name, market, column, kind);
    return info;
}

QString NameOf(const char* name)
{
    return name ? QString::fromUtf8(name) : QString();
}

// Keyed by number, which GetSpecialReportInfo looks up row by row, so the order of the table does
// not matter but a repeated number would never reach its second row.
struct SpecialRanking
{
    int number;
    const char* name;
    uint16_t market;
};

// One row for each comprehensive ranking.
constexpr SpecialRanking kSpecialRankings[] = {
    {80, "沪深A股综合排名", 0x1301},  {81, "上证A股综合排名", 0x1101},  {82, "上证B股综合排名", 0x1102},
    {83, "深证A股综合排名", 0x1201},  {84, "深证B股综合排名", 0x1202},  {85, "上证债券综合排名", 0x1103},
    {86, "深证债券综合排名", 0x1203}, {87, "上证基金综合排名", 0x1104}, {88, "深证基金综合排名", 0x1204},
    {89, "中小板综合排名", 0x1206},   {90, "创业板综合排名", 0x120B},
};

} // namespace

QMVReportInfo QMVUIReportViewController::GetUserStockReportInfo()
{
    return MakeInfo(QStringLiteral("我的自选"), 0, kStoredOrder, QMVReportKind::UserStock);
}

QMVReportInfo QMVUIReportViewController::GetRecentReportInfo()
{
    return MakeInfo(QStringLiteral("最近浏览"), 0, kStoredOrder, QMVReportKind::RecentBrowse);
}

QMVReportInfo QMVUIReportViewController::GetDPIndexReportInfo()
{
    return MakeInfo(QStringLiteral("DaPanIndex"), 0, kStoredOrder, QMVReportKind::LocBlock);
}

QMVReportInfo QMVUIReportViewController::GetGUOJIIndexReportInfo()
{
    return MakeInfo(QStringLiteral("GuoJiIndex"), 0, kStoredOrder, QMVReportKind::LocBlock);
}

QMVReportInfo QMVUIReportViewController::GetPaimingReportInfo(const char* name, uint16_t market, int nItem)
{
    return MakeInfo(NameOf(name), market, nItem, QMVReportKind::Paiming);
}

QMVReportInfo QMVUIReportViewController::GetSysBlockPaimingReportInfo(const char* name, int nItem)
{
    return MakeInfo(NameOf(name), kBlockMarket, nItem, QMVReportKind::Paiming);
}

std::optional<QMVReportInfo> QMVUIReportViewController::GetUserBlockReportInfo(const char*)
{
    return std::nullopt;
}

QMVReportInfo QMVUIReportViewController::GetSpecialReportInfo(int n)
{
    // Number 89 gives market 0x1206 with its name from the table. A number outside the table, such
    // as 79, still yields a definition of the Special kind, with an empty name and market 0, so
    // the caller gets no failure to test for.
    for (const auto& row : kSpecialRankings)
        if (row.number == n)
            return MakeInfo(QString::fromUtf8(row.name), row.market, kSpecialSortColumn, QMVReportKind::Special);
    return MakeInfo(QString(), 0, kSpecialSortColumn, QMVReportKind::Special);
}

void QMVUIReportViewController::InitReport(const QMVReportInfo& info, bool bRequest)
{
    // Copying the screen's own definition onto itself leaves it as it is.
    if (&info != &m_riReportInfo)
        m_riReportInfo.CopyData(&info);
    // Runs after the copy, so an override reads the new definition, and before the list check, so
    // it is called even when there is no list view.
    ReportInfoChanged();
    auto* list = ReportView();
    if (!list)
        return;
    list->setReportInfo(&m_riReportInfo);
    list->NewDispObject(QMVCVugRectFromCG(QRectF(list->rect())), false);
    if (bRequest)
        list->RequestData(nullptr);
}

// Copies four fields and stops there: neither the hook nor the list view hears of it, and nothing
// is requested. Null leaves the definition as it was.
void QMVUIReportViewController::setReportInfo(const QMVReportInfo* info)
{
    if (info)
        m_riReportInfo.SetData(info->m_strPageName, info->m_nReportType, info->m_nSortColumn, info->m_nCurReportType);
}

void QMVUIReportViewController::refreshViewWithMarketType(int market, int command, const QString& name)
{
    // The ranking the command's label names (a column item), whatever the
    // distance of its number from the first ranking command.
    const int item = command < 0 ? -1 : QMVPaimingItem::CommandToItem(command, uint16_t(market));
    const QMVReportInfo info = MakeInfo(name, uint16_t(market), item, QMVReportKind::Paiming);
    // With this set, the next complete page opens the stock of the selected row through
    // ShowListInfoView. That step is skipped for a negative selection, hence row 0 below.
    m_bFirst = true;
    m_bDoubleClick = false;
    if (m_grid)
        m_grid->setSelectTableIndex(0);
    // Tests the int, not the narrowed value: a market of -1 would have become 0xFFFF in the
    // definition. On a negative market or item the old list stays loaded, though the flags and the
    // selection are already reset.
    if (market >= 0 && item >= 0)
    {
        InitReport(info, false);
        // Zero seconds is raised to kMinDelay, so the request leaves after 100 ms. The restart
        // drops a pending one: two choices within that time end in one request, for the later
        // definition.
        OpenAndCloseTimer(RequestTimer, true, true, 0);
    }
}

// Takes the column item and the kind as given, with no mapping from a command, so lists other than
// rankings can be loaded this way too.
void QMVUIReportViewController::RequestDataWithHotKey(uint16_t market, int nPageItem, const QString& name, int nKind,
                                                      int)
{
    const QMVReportInfo info = MakeInfo(name, market, nPageItem, nKind);
    if (m_grid)
        m_grid->reportType = 1;
    m_bFirst = true;
    m_bDoubleClick = false;
    if (m_grid)
        m_grid->setSelectTableIndex(0);
    InitReport(info, false);
    OpenAndCloseTimer(RequestTimer, true, true, 0);
}

void QMVUIReportViewController::OpenReportItemMenu()
{
    if (!m_riReportInfo.IsValid() || !m_riReportInfo.IsPaiming())
        return;
    m_cOpenOptional = 1;
    auto menu = std::make_shared<QMVCMenuData>();
    QMVPaimingItem::GetPaimingMenu(menu.get(), m_riReportInfo.m_nReportType);
    // The pointer reads null once the sheet is destroyed, and the deferred delete lets an old
    // sheet finish a handler it may still be running.
    if (m_pSheet)
        m_pSheet->deleteLater();
    auto* sheet = QMVMakeView<QMVMyMenuActionSheet>(view()->rect());
    sheet->setDelegate(this);
    sheet->setTitle(QStringLiteral("排名选项"));
    sheet->SetActionSheet(kRankingSheet, std::move(menu));
    view()->addSubview(sheet);
    sheet->raise();
    m_pSheet = sheet;
}

// The press counts as handled even when the current definition is no ranking and no sheet opens.
bool QMVUIReportViewController::DealLongPress(QPoint)
{
    if (m_nPageType == PageUserStock || m_nPageType == PageRecent)
        return false;
    OpenReportItemMenu();
    return true;
}

bool QMVUIReportViewController::GotoPaixu(const QMVTMenuViewData& item)
{
    const uint16_t market = m_nPageType == kBlockPage ? kBlockMarket : uint16_t(m_pNowMenu ? m_pNowMenu->m_nID : 0);
    // The item the command's label names, as the ranking sheet maps it.
    const int rankingItem = std::max(0, QMVPaimingItem::CommandToItem(int(item.m_nID), market));
    if (auto* window = GetMsgWnd())
    {
        m_nSortType = QMVPaimingCmd::Forward;
        window->SetAscending(false);
    }
    const QMVReportInfo info =
        MakeInfo(m_pNowMenu ? m_pNowMenu->m_strName : QString(), market, rankingItem, QMVReportKind::Paiming);
    // The item was held at 0 or above, because -1 would be stored here as 65535. Unlike
    // refreshViewWithMarketType, an unmapped command therefore still loads a list, with item 0.
    m_nPageItem = uint16_t(rankingItem);
    // Remembers the position of the chosen command in the menu; a command the menu does not hold
    // keeps the former index.
    if (m_PaiXuMenu)
        for (int i = 0; i < m_PaiXuMenu->GetCount(); ++i)
            if (const auto* entry = m_PaiXuMenu->GetDataAt(i); entry && entry->m_nID == item.m_nID)
            {
                paiXuIndex = i;
                break;
            }
    if (m_grid)
        m_grid->reportType = 1;
    m_bFirst = true;
    m_bDoubleClick = false;
    InitReport(info, false);
    OpenAndCloseTimer(RequestTimer, true, true, 0);
    return true;
}

bool QMVUIReportViewController::IsPaimingPage() const
{
    // Compares the whole value, not single bits: a page type that combines two flags is no ranking
    // page, and neither is kBlockPage.
    switch (m_nPageType)
    {
    case PageStockMarket:
    case PageFutures:
    case PageOverseas:
    case PageForeign:
    case PageHongKong:
        return true;
    default:
        return false;
    }
}
