#pragma once

#include "foundation/QMVGridData.h"
#include "protocol/QMVQuoteRecords.h"
#include "quote/core/QMVCBase.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// What a Level-2 list page holds for its view: the column titles, the rows
// of cells it has (each a row of the list, first cell the name), the 0-based
// index of the first row held over the whole list and the list's total.
struct QMVHqInfoGridData
{
    std::vector<QString> titles;
    std::vector<std::vector<QMVGridData>> rows;
    int32_t nBegin = 0;
    int32_t nTotal = 0;
};

// The Level-2 list page of a quote window (page kind 9, menu 2690): the
// tractor orders of the window's stock (display mode 21) or of all stocks
// (22), asked for a page of 10 rows at a time. It keeps the last rows, their
// first index and the total, and tells the window's view after new rows.
class QMVHqInfoBase : public QMVCBase
{
public:
    static constexpr int kPageRows = 10;

    QMVHqInfoBase(const QMVCVugRect& rect, QMVCMsgWnd* pMsgWnd);
    ~QMVHqInfoBase() override;

    // Installs the maker of the page in the page container.
    static void Install();
    // The Level-2 list page of a window, null when it shows none.
    static QMVHqInfoBase* Of(const QMVCMsgWnd* wnd);

    // A new stock empties the list.
    void SetStock(const StockUserInfo* stock, int nType) override;
    void GetRequestData(const StockUserInfo* stock, int8_t nPacketIndex, QMVRequestList& list) override;
    bool OnUpdateData(const QByteArray& packet) override;
    // 2204 the next page, 2205 the page before, each asked for when there is
    // one; the stock's own list is asked for again.
    bool OnMenuMsg(unsigned nCmd, const StockUserInfo* stock) override;
    // No rows: first index -1, count 0.
    void ClearCurrentData();
    // The grid of the rows held; nullopt before the titles are known.
    std::optional<QMVHqInfoGridData> GetGridData() const;

    // The cells of one tractor order: name, time, price, side, orders, hands
    // per order, total hands. The price has the market's decimals.
    static std::vector<QMVGridData> TractorRow(const LevelTractor& order, const QString& name, int decimals,
                                               int32_t prevClose);
    static const std::vector<QString>& TractorTitles();

    int32_t m_nBeginIndex = -1;
    int32_t m_nCount = 0;
    int32_t m_nTotal = 0;
    // The first row the next request asks for.
    int32_t m_nRequestBegin = 0;

private:
    bool ShowsAllStocks() const;
    bool TakeTractors(const QByteArray& packet);
    void LoadData();

    std::vector<LevelTractor> m_rows;
    StockUserInfo m_stock{};
};
