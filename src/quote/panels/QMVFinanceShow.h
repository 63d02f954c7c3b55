#pragma once

#include "quote/core/QMVCBase.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <memory>

class QMVCFenShiObj;

// One stock's finance figures as the quote server keeps them (160 bytes).
#pragma pack(push, 1)
struct HisFinanceData
{
    int32_t m_nDate = 0;
    std::array<float, 39> m_fFinanceData{};
};
#pragma pack(pop)
static_assert(sizeof(HisFinanceData) == 160);

// The figures of one stock, addressed by position or by finance column id:
// ids 11151-11159 are positions 2-10, 11172-11199 positions 11-38, and 11200
// is position 0 (position 0 has no id; position 1 has neither).
class QMVFinanceData
{
public:
    // The value read for a position or id outside the map (the float whose
    // bits are 0x4F000000).
    static constexpr float kMissing = 2147483648.0f;
    static constexpr int kCount = 39;

    // The position of a column id, -1 for an id outside the map.
    static int GetDataIndex(int32_t nID);
    // The column id of a position, -1 for positions without one.
    static int GetDataID(int32_t nPos);

    float GetDataByID(int32_t nID) const;
    // The figure at position p + 1, for p from -1 to 37.
    float GetDataByPos(int p) const;
    // Writes position 0 to 38; other positions are ignored.
    void SetDataByPos(float value, int nPos);
    // The tradable share capital x 100: "B股" for a B-share market, "流通A股"
    // otherwise, 0 for an index; the missing value without a code.
    float CAPITAL(const CodeInfo* code) const;

    bool IsEmpty() const { return data.m_nDate == 0; }
    void Empty() { data = {}; }
    const HisFinanceData& GetData() const { return data; }
    void setData(const HisFinanceData& record) { data = record; }

    HisFinanceData data;
};

// The finance page of a quote window (page kind 7): it asks for the current
// stock's 39 figures (0x050C) and keeps them for the finance screen.
class QMVFinanceShow : public QMVCBase
{
public:
    QMVFinanceShow(const QMVCVugRect& rect, QMVCMsgWnd* pMsgWnd);

    // Installs the page's maker in the page container.
    static void Install();
    // The figures of the window's finance page, null without one.
    static const QMVFinanceData* GetFinanceData(const QMVCFenShiObj* container);

    // The all-figures request (28 bytes); empty without a stock.
    static QByteArray GetFinanceDataAll(const StockUserInfo* stock, uint32_t nKey, int8_t packIndex);
    // The one-figure request of a column id; empty without a stock or for
    // an id outside the map.
    static QByteArray GetFinanceData(const StockUserInfo* stock, int32_t nID, uint32_t nKey, int8_t packIndex);

    void SetStock(const StockUserInfo* stock, int nType) override;
    void SetCurrentStock(const StockUserInfo* stock) { SetStock(stock, -1); }
    const StockUserInfo& GetCurrentStock() const { return m_pStock; }
    bool RequestData(const StockUserInfo* stock) override;
    int GetAndSendFinaceData(const StockUserInfo* stock, int type);
    void GetRequestData(const StockUserInfo* stock, int8_t nPacketIndex, QMVRequestList& list) override;
    bool OnUpdateData(const QByteArray& packet) override;
    void SetSize(const QMVCVugRect& rect) override;
    void Delete() override;

    const QMVFinanceData* m_pFinance() const { return m_finance.get(); }
    const HisFinanceData& financeData() const { return m_financeData; }
    // The copy of the last request sent.
    const QByteArray& askData() const { return m_askData; }

private:
    void EmptyFigures();

    QByteArray m_askData;
    std::unique_ptr<QMVFinanceData> m_finance;
    StockUserInfo m_pStock{};
    HisFinanceData m_financeData;
};
