#pragma once

#include "foundation/QMVCHqDataBuffer.h"
#include "foundation/QMVCProfileManager.h"
#include "trade/QMVBaseJYComm.h"
#include "ui/QMVUIProcessBar.h"
#include "ui/widgets/QMVUIProgressView.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

class QMVCMenuData;
class QMVJYOtherComm;
struct QMVTMenuViewData;

// The quote menu the trading server may deliver (Action 20190): a flat list
// of named entries with parent ids, market codes and menu kinds. The last one
// received is kept in "Setting/MSMarketInfo.dat" of the data folder, read at
// start-up into a list of entries, and can be turned into a menu tree.
//
// The cache file, lines ended by CR LF: the columns of the menu id, the
// parent id, the name, the market and the menu kind ("0|1|2|4|3"); the
// volume and version of the menu ("volume|version"); then one menu row a
// line, cells separated by "|".
class QMVInitReportMarketMenu : public QObject, public CJYBaseMSg, public QMVUIProgressViewDelegate
{
    Q_OBJECT
public:
    QMVInitReportMarketMenu();
    ~QMVInitReportMarketMenu() override;

    // Reads the cache file from disk and rebuilds the entries; a missing or
    // empty file leaves them as they were.
    void ReadReportMenuData();
    // The five column numbers from the file's first line.
    void GetMenuIndex(const std::vector<QMVCHqDataBuffer>& cells);
    // Rebuilds the entries from the lines of a cache file.
    void DealWithReportMenuData(const std::vector<QMVCHqDataBuffer>& lines);
    // Whether the last reply brought a new menu.
    bool IsNewMenu() const { return m_nNewMenu == 1; }
    // A menu reply: stored as the cache file; "QMV_OnInitFinish" with "5005"
    // is posted for every result.
    void DealGetTradeDataSucc(const QMVTradeResult& result) override;
    // Asks the server for the menu with the volume and version held; 1 when
    // sent, 0 without a requester.
    int32_t RequestReportMarketMenu();
    // Appends the entries to the menu as a tree: an entry followed by a run of
    // entries of a larger parent id opens a sub-menu of them.
    void LoadReportMarketMenu(QMVCMenuData* menu) const;
    // The sub-menu of the run of entries from the start index whose parent
    // is the id, deeper levels nested; the number of entries consumed goes to
    // consumed. Null, consumed untouched, for a start past the entries.
    std::shared_ptr<QMVCMenuData> GetSubMenuByParent(uint32_t parent, uint32_t start, int32_t* consumed) const;
    // The levels a sub-menu may nest, itself counted; deeper entries stay in
    // the deepest level.
    static constexpr int kMaxMenuDepth = 8;

    // The entry id a menu row stands for, by its kind, menu id and market.
    static uint32_t EntryID(const QMVCHqDataBuffer& kind, const QMVCHqDataBuffer& menuID,
                            const QMVCHqDataBuffer& market);

    // The overlay of the menu request.
    void StarProcessBar(int kind) override;
    void StopProcessBar() override;
    bool HoldsProcessBar() const override { return m_held.Starts() > 0; }
    void StopProgressView(QMVUIProgressView* view) override;

    std::unique_ptr<QMVJYOtherComm> m_pComm;
    std::vector<QMVTMenuViewData> m_pReportMenu;
    QMVCHqDataBuffer m_strFileName;
    QMVCHqDataBuffer m_strVolume;
    QMVCHqDataBuffer m_strVersion;
    QMVCHqDataBuffer m_strGridDate;
    int32_t m_nNewMenu = -1;
    int32_t m_nMenuIDIndex = -1;
    int32_t m_nParentIDIndex = -1;
    int32_t m_nMenuNameIndex = -1;
    int32_t m_nMarketIndex = -1;
    int32_t m_nMenuType = -1;

private:
    // The sub-menu at the depth of nesting (1 for a sub-menu of the menu).
    std::shared_ptr<QMVCMenuData> SubMenu(uint32_t parent, uint32_t start, int32_t* consumed, int depth) const;
    // Works out the cache file's path into m_strFileName.
    void CacheFileName();

    QMVCProfileManager m_pProFile;
    QMVUIProcessBar::Held m_held;
};

// The one menu of the server, made at start-up; null before that.
extern std::unique_ptr<QMVInitReportMarketMenu> g_pReportMarket;
