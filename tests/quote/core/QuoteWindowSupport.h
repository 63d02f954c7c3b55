#pragma once

#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// A page that asks for the real-time rows of its stock, and the status
// block of the day beside them, and keeps the codes of the rows it was given.
class RowPage : public QMVCBase
{
public:
    using QMVCBase::QMVCBase;

    void GetRequestData(const StockUserInfo* stock, int8_t nPacketIndex, QMVRequestList& list) override
    {
        if (!stock)
            return;
        const CodeInfo code = stock->m_ciStockCode;
        const uint32_t key = uint32_t(m_pMsgWnd->CommKey());
        list.Add(qmv::MakeAskData(QMVQuoteType::RT_REALTIME, nPacketIndex, key, std::span(&code, 1)));
        if (m_bTwoRequests)
            list.Add(qmv::MakeAskData(QMVQuoteType::RT_FINANCE, nPacketIndex, key, std::span(&code, 1)));
    }
    bool OnUpdateData(const QByteArray& packet) override
    {
        const auto rows = qmv::ReadRealTimeRows(packet);
        if (!rows)
            return false;
        for (const auto& row : *rows)
            m_ayCodes.push_back(row.head.m_ciStockCode);
        return !rows->empty();
    }
    bool OnKey(int nKey) override
    {
        m_ayKeys.push_back(nKey);
        return true;
    }
    bool OnMenuMsg(unsigned nCmd, const StockUserInfo* stock) override
    {
        m_ayCmds.push_back(nCmd);
        return stock != nullptr;
    }

    void SetStock(const StockUserInfo* stock, int nType) override
    {
        (void)nType;
        if (stock)
            m_ayStocks.push_back(stock->m_ciStockCode);
    }

    bool RequestTrace(int nDirection) override
    {
        m_ayTrace.push_back(nDirection);
        return true;
    }
    bool RequestLevelTrace(int nDirection) override
    {
        m_ayTrace.push_back(-nDirection);
        return true;
    }

    bool m_bTwoRequests = false;
    std::vector<int> m_ayTrace;
    std::vector<CodeInfo> m_ayCodes;
    std::vector<CodeInfo> m_ayStocks; // the stocks the page was given
    std::vector<int> m_ayKeys;
    std::vector<unsigned> m_ayCmds;
};

// A view that counts its redraws and keeps its back messages; it holds the
// starts it was given until they are stopped or its indicator goes.
struct CountingView : QMVMsgWndView
{
    void RefreshView() override { ++redraws; }
    void StartProcess() override
    {
        ++starts;
        ++held;
    }
    void StopProcess() override
    {
        ++stops;
        held = std::max(0, held - 1);
    }
    bool HoldsProcess() const override { return held > 0; }
    void OnBackMsg(int nMsg, const QMVWndArg& wParam, const QMVWndArg& lParam) override
    {
        (void)lParam;
        messages.push_back(nMsg);
        stocks.push_back(wParam.m_pStock);
    }
    int redraws = 0;
    int starts = 0;
    int stops = 0;
    int held = 0;
    std::vector<int> messages;
    std::vector<const StockUserInfo*> stocks;
};

// Installs the row page as every chart page, and removes it again.
class QuoteWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (auto role : {QMVPageRole::FenShi, QMVPageRole::Tech, QMVPageRole::Report})
            QMVCFenShiObj::SetPageFactory(role, [](const QMVCVugRect& rect, QMVCMsgWnd* wnd, QMVCFenShiObj* container)
                                          { return std::make_unique<RowPage>(rect, wnd, container); });
    }
    void TearDown() override
    {
        for (int i = 0; i < int(QMVPageRole::Count); ++i)
            QMVCFenShiObj::SetPageFactory(QMVPageRole(i), {});
    }
    static RowPage* PageOf(const QMVCMsgWnd& wnd) { return static_cast<RowPage*>(wnd.GetFenShiObj()->CurrentPage()); }
    static StockUserInfo Stock(uint16_t type, const char* code)
    {
        StockUserInfo stock{};
        stock.m_ciStockCode.m_cCodeType = type;
        SetCodeText(stock.m_ciStockCode, code);
        return stock;
    }
};
