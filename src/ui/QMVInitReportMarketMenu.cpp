/*
 * Keeps the server's quote menu as a text file and turns it into a menu tree. A request sends the
 * volume and version held; DealGetTradeDataSucc writes the reply to the cache file,
 * ReadReportMenuData parses that file into the flat m_pReportMenu, and LoadReportMarketMenu nests
 * the entries by parent id and row order. A reply does not touch the entries itself, so the file
 * must be read again to see a new menu. The column numbers are shared: both a reply and the file's
 * first line set them.
 */
#include "ui/QMVInitReportMarketMenu.h"

#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVCMenuData.h"
#include "foundation/QMVTextUtil.h"
#include "platform/Notifications.h"
#include "trade/QMVJYOtherComm.h"
#include "ui/QMVUIProcessBar.h"

#include <QFile>

#include <array>
#include <cstdio>
#include <string>

std::unique_ptr<QMVInitReportMarketMenu> g_pReportMarket;

namespace
{

constexpr int kCacheFile = 111; // "Setting/MSMarketInfo.dat"

// Menu kinds of a row.
constexpr int32_t kUserStock = 20193;
constexpr int32_t kMainIndices = 20198;
constexpr int32_t kMarketCode = 20197;
constexpr int32_t kRecent = 60;
constexpr int32_t kListPage = 20192;
constexpr int32_t kListPageOld = 10294;
constexpr int32_t kMarkets = 20191;
constexpr int32_t kMarketsEx = 20196;

// Function numbers and page ids the rows stand for.
constexpr uint32_t kUserStockFunc = 3404;
constexpr uint32_t kMainIndicesFunc = 3410;
constexpr uint32_t kRecentFunc = 3406;
constexpr uint32_t kListPageID = 0xFFCFFFFF; // -0x300001
// Given to a market row whose market cell is empty, which keeps it apart from the 0 of an unknown
// kind.
constexpr uint32_t kNewEntry = 0xFFFFFFFF;

// A cell read as a decimal number, or the fallback for an empty cell.
int32_t Number(const QMVCHqDataBuffer& cell, int32_t fallback)
{
    return cell.IsEmpty() ? fallback : qmv::TextToInt(cell.View());
}

// The markets "1100,1200" of a row: each piece hexadecimal, all joined.
uint32_t MarketBits(const QMVCHqDataBuffer& cell)
{
    // "1100,1200" gives 0x1100 | 0x1200 = 0x1300. Pieces must come without a "0x" of their own:
    // "0x0x1100" would be read as 0 and add nothing.
    std::vector<QMVCHqDataBuffer> pieces;
    const std::string text(cell.View());
    QMVAnalyzeStr(text.c_str(), ",", pieces, true);
    uint32_t bits = 0;
    for (const QMVCHqDataBuffer& piece : pieces)
    {
        unsigned value = 0;
        const std::string hex = "0x" + std::string(piece.View());
        if (!piece.IsEmpty() && std::sscanf(hex.c_str(), "%x", &value) == 1)
            bits |= value;
    }
    return bits;
}

} // namespace

QMVInitReportMarketMenu::QMVInitReportMarketMenu()
    : m_pComm(std::make_unique<QMVJYOtherComm>())
{
    m_pComm->setm_pDelegate(this);
    m_pComm->AddComm();
}

QMVInitReportMarketMenu::~QMVInitReportMarketMenu()
{
    if (m_pComm)
        m_pComm->RemoveComm();
}

void QMVInitReportMarketMenu::CacheFileName()
{
    m_strFileName = QMVCMacFilePath::GetFileName(kCacheFile, QMVFilePathFlag::DataRoot);
}

void QMVInitReportMarketMenu::ReadReportMenuData()
{
    CacheFileName();
    // Read afresh each time: a reply may have changed the file since.
    m_pProFile = QMVCProfileManager(m_strFileName.GetNsString());
    m_pProFile.ReadIniFile();
    const auto& lines = m_pProFile.GetAllArray();
    if (lines.empty())
        return;
    DealWithReportMenuData(lines);
}

void QMVInitReportMarketMenu::GetMenuIndex(const std::vector<QMVCHqDataBuffer>& cells)
{
    // Fewer than five cells change nothing, and an empty cell keeps the number held before. With
    // "0|1|2|4|3" the market is read from column 4 and the kind from column 3.
    if (cells.size() <= 4)
        return;
    int32_t* columns[] = {&m_nMenuIDIndex, &m_nParentIDIndex, &m_nMenuNameIndex, &m_nMarketIndex, &m_nMenuType};
    for (std::size_t i = 0; i < std::size(columns); ++i)
        if (!cells[i].IsEmpty())
            *columns[i] = qmv::TextToInt(cells[i].View());
}

uint32_t QMVInitReportMarketMenu::EntryID(const QMVCHqDataBuffer& kindCell, const QMVCHqDataBuffer& menuCell,
                                          const QMVCHqDataBuffer& market)
{
    // The order of the tests matters: menu id 2 wins over the list-page and markets kinds below
    // it, but not over the three kinds above it.
    const int32_t kind = Number(kindCell, -1);
    const int32_t menuID = Number(menuCell, -1);
    if (kind == kUserStock)
        return kUserStockFunc;
    if (kind == kMainIndices)
        return kMainIndicesFunc;
    // This kind holds one decimal code, while the markets kinds further down hold hexadecimal
    // ones: "4352" here and "1100" there both give 0x1100.
    if (kind == kMarketCode)
        return market.IsEmpty() ? kNewEntry : uint32_t(qmv::TextToInt(market.View()));
    if (kind == kRecent || menuID == 2)
        return kRecentFunc;
    if (kind == kListPage || kind == kListPageOld)
        return kListPageID;
    if (kind == kMarkets || kind == kMarketsEx)
        return market.IsEmpty() ? kNewEntry : MarketBits(market);
    return 0;
}

void QMVInitReportMarketMenu::DealWithReportMenuData(const std::vector<QMVCHqDataBuffer>& lines)
{
    m_pReportMenu.clear();
    for (std::size_t index = 0; index < lines.size(); ++index)
    {
        // Lines are told apart by position, so an empty first or second line is skipped without
        // moving the others up.
        if (lines[index].IsEmpty())
            continue;
        std::vector<QMVCHqDataBuffer> cells;
        const std::string text(lines[index].View());
        if (QMVAnalyzeStr(text.c_str(), "|", cells, true) < 1)
            continue;
        if (index == 0)
        {
            GetMenuIndex(cells);
            continue;
        }
        if (index == 1)
        {
            if (!cells[0].IsEmpty())
                m_strVolume = cells[0];
            if (cells.size() > 1 && !cells[1].IsEmpty())
                m_strVersion = cells[1];
            continue;
        }
        // The columns start at -1, so until a first line or a reply has set them each row is
        // dropped here. With "0|1|2|4|3" a row needs at least five cells.
        const std::array<int32_t, 5> columns = {m_nMenuIDIndex, m_nParentIDIndex, m_nMenuNameIndex, m_nMarketIndex,
                                                m_nMenuType};
        bool usable = true;
        for (const int32_t column : columns)
            usable = usable && column >= 0 && std::size_t(column) < cells.size();
        if (!usable)
            continue;
        // With columns "0|1|2|4|3" the row "7|0|Name|20191|1100" becomes a leaf called Name with
        // id 0x1100 and parent 0.
        QMVTMenuViewData entry;
        entry.m_nType = QMVMenuType::Leaf;
        const QMVCHqDataBuffer& name = cells[std::size_t(m_nMenuNameIndex)];
        entry.m_strName = name.IsEmpty() ? QString(QLatin1String("")) : AllocMultChar(std::string(name.View()).c_str());
        entry.m_nID = EntryID(cells[std::size_t(m_nMenuType)], cells[std::size_t(m_nMenuIDIndex)],
                              cells[std::size_t(m_nMarketIndex)]);
        // An empty parent cell means top level. The row's own menu id is not stored, so the tree
        // can be built only from parent ids and the order of the rows.
        entry.m_pParent = uint32_t(Number(cells[std::size_t(m_nParentIDIndex)], 0));
        m_pReportMenu.push_back(std::move(entry));
    }
}

void QMVInitReportMarketMenu::DealGetTradeDataSucc(const QMVTradeResult& result)
{
    if (result.m_nCode == QMVTradeCode::ReportMarket && result.m_ayNumbers.size() >= 6 && result.m_ayTexts.size() >= 2)
    {
        const auto& n = result.m_ayNumbers;
        m_nMenuIDIndex = int32_t(n[0]);
        m_nParentIDIndex = int32_t(n[1]);
        m_nMenuNameIndex = int32_t(n[2]);
        m_nMarketIndex = int32_t(n[3]);
        m_nMenuType = int32_t(n[4]);
        m_nNewMenu = int32_t(n[5]);
        // Five numbers of at most 11 characters, four bars, CR LF and the end mark take 62 bytes,
        // so 80 hold any values.
        char head[80];
        std::snprintf(head, sizeof head, "%d|%d|%d|%d|%d\r\n", m_nMenuIDIndex, m_nParentIDIndex, m_nMenuNameIndex,
                      m_nMarketIndex, m_nMenuType);
        // The text is put together in the order DealWithReportMenuData reads it: column line,
        // version line, rows.
        m_strGridDate.CopyStr(head);
        const QMVCHqDataBuffer* grid = result.m_ayTexts[0];
        const QMVCHqDataBuffer* version = result.m_ayTexts[1];
        if (version && !version->IsEmpty())
            m_strGridDate.AddRef(version);
        // Added even without a version text, so that the rows still begin on the third line and
        // the first of them is not read as the volume and version.
        m_strGridDate.AddStr("\r\n");
        if (grid && !grid->IsEmpty())
            m_strGridDate.AddRef(grid);
        // A reply without rows leaves the earlier cache file in place, though the column numbers
        // above have already changed.
        if (result.m_pRows && !result.m_pRows->empty())
        {
            CacheFileName();
            QMVCProfileManager writer(m_strFileName.GetNsString());
            writer.WriteIniFile(&m_strGridDate);
        }
    }
    // Posted after the write, so a listener that reads the cache in answer finds the new menu.
    qmv::NotificationCenter::instance().post(QStringLiteral("QMV_OnInitFinish"), QStringLiteral("5005"));
}

int32_t QMVInitReportMarketMenu::RequestReportMarketMenu()
{
    if (!m_pComm)
        return 0;
    // Volume and version come from the cache file's second line; unless ReadReportMenuData has
    // run, both buffers go out empty.
    m_pComm->RequestReportMarketMenu(&m_strVolume, &m_strVersion);
    return 1;
}

void QMVInitReportMarketMenu::LoadReportMarketMenu(QMVCMenuData* menu) const
{
    if (!menu || m_pReportMenu.empty())
        return;
    const auto leaf = [menu](const QMVTMenuViewData& entry)
    { menu->AppendMenu(QMVMenuType::Leaf, entry.m_nID, entry.m_strName); };
    // The loop below works on pairs and starts at 1, so it would never see a lone entry.
    const std::size_t count = m_pReportMenu.size();
    // A menu of one top-level entry is that entry.
    if (count == 1)
    {
        if (m_pReportMenu.front().m_pParent == 0)
            leaf(m_pReportMenu.front());
        return;
    }
    // Each step looks back: only the current entry shows whether the previous one is a leaf or the
    // title of a group. For A, B, C, D, E with parents 0, 0, 5, 5, 0, step 1 appends A; step 2
    // makes group B of C and D and moves i to 4, where E, being last, is appended at once.
    for (std::size_t i = 1; i < count; ++i)
    {
        const QMVTMenuViewData& current = m_pReportMenu[i];
        const QMVTMenuViewData& previous = m_pReportMenu[i - 1];
        if (current.m_pParent == 0 && previous.m_pParent == 0)
        {
            leaf(previous);
        }
        else
        {
            int32_t consumed = 0;
            auto sub = GetSubMenuByParent(current.m_pParent, uint32_t(i), &consumed);
            // Now i stands on the first entry after the run, which the next step sees as the
            // previous one. It may equal count, and the test below then fails before it indexes
            // the list.
            if (consumed > 0)
                i += std::size_t(consumed);
            menu->AppendMenu(QMVMenuType::Group, std::move(sub), previous.m_strName);
        }
        if (i == count - 1 && m_pReportMenu[i].m_pParent == 0)
            leaf(m_pReportMenu[i]);
    }
}

std::shared_ptr<QMVCMenuData> QMVInitReportMarketMenu::GetSubMenuByParent(uint32_t parent, uint32_t start,
                                                                          int32_t* consumed) const
{
    return SubMenu(parent, start, consumed, 1);
}

std::shared_ptr<QMVCMenuData> QMVInitReportMarketMenu::SubMenu(uint32_t parent, uint32_t start, int32_t* consumed,
                                                               int depth) const
{
    if (m_pReportMenu.empty() || start >= m_pReportMenu.size())
        return nullptr;
    auto menu = std::make_shared<QMVCMenuData>();
    int32_t taken = 0;
    // Equal parents stay on this level, a larger one opens a nested run and a smaller one ends
    // this run. Parents 5, 5, 7, 7, 5 for P, Q, R, S, T give P, group Q with R and S, then T, and
    // 5 entries consumed.
    for (std::size_t k = start; k < m_pReportMenu.size(); ++k)
    {
        const QMVTMenuViewData& entry = m_pReportMenu[k];
        // Past the deepest level a larger parent opens no further sub-menu:
        // a file of ever larger parents would otherwise nest without bound.
        if (entry.m_pParent == parent || (entry.m_pParent > parent && depth >= kMaxMenuDepth))
        {
            ++taken;
            menu->AppendMenu(entry.m_nType, entry.m_nID, entry.m_strName);
        }
        else if (entry.m_pParent > parent)
        {
            ++taken;
            // The entry before the run names the sub-menu; it was appended as
            // a leaf, which the sub-menu replaces.
            const QString header = k > 0 ? m_pReportMenu[k - 1].m_strName : QString(QLatin1String(""));
            // The name is compared because the entry before may lie in a nested menu: with parents
            // 5, 7, 6 the last item here at the 6 is the group of the first run, and a differing
            // name leaves it standing.
            if (menu->GetCount() > 0 && menu->m_ayMenuInfo.back()->m_strName == header)
                menu->m_ayMenuInfo.pop_back();
            int32_t nested = 0;
            auto sub = SubMenu(entry.m_pParent, uint32_t(k), &nested, depth + 1);
            menu->AppendMenu(QMVMenuType::Group, std::move(sub), header);
            if (nested > 0)
            {
                // The nested count includes the entry that opened the run, which is already in
                // taken, and the loop's own step moves k past the last one.
                taken += nested - 1;
                k += std::size_t(nested - 1);
            }
        }
        else
        {
            // The entry is not counted, so the caller meets it next and places it on its own
            // level.
            break;
        }
    }
    if (consumed)
        *consumed = taken;
    return menu;
}

void QMVInitReportMarketMenu::StarProcessBar(int)
{
    m_held.Start(this, nullptr);
}

void QMVInitReportMarketMenu::StopProcessBar()
{
    m_held.Stop();
}

void QMVInitReportMarketMenu::StopProgressView(QMVUIProgressView*)
{
    QMVUIProcessBar::Remove();
}
