/*
 * Stands in for the window around a report list, so that tests can drive the list without a
 * network or a screen. The list under test calls the window through its overrides, which count the
 * calls, keep the packets and answer from plain fields that a test sets beforehand. ShowPage fills
 * the list's own members directly, as if a server page had arrived, and the cell readers then look
 * up what the list would show.
 */
#pragma once

#include "quote/QuoteFixture.h"
#include "quote/lists/QMVCReportBase.h"
#include "quote/lists/QMVReportCell.h"

#include <cstring>
#include <map>
#include <utility>
#include <vector>

// A quote window that counts what a list asked of it.
struct CountingWindow : QMVReportWindow
{
    int redraws = 0;
    int requests = 0; // packets sent
    int hkHand = 1;
    bool accept = true; // whether sends go out
    bool tunnelled = false;
    bool onShow = true; // the list's screen is in front
    uint32_t key = 100;
    std::vector<QByteArray> sent;
    std::vector<std::pair<int, int>> backMsgs;
    int loads = 0;
    int laterLoads = 0;
    std::vector<std::pair<QByteArray, int>> categories;
    QMVReportInfo info;
    std::map<int, float> finance; // by column id, for every code

    void RefreshCtrl() override { ++redraws; }
    bool SendData(const QByteArray& packet, bool bStart) override
    {
        (void)bStart;
        // A refused packet is neither counted nor kept, so requests and sent.size() grow together.
        if (!accept)
            return false;
        ++requests;
        sent.push_back(packet);
        return true;
    }
    uint32_t ReportKey() const override { return key; }
    // The key moves on before it is returned: from 100 the first call gives 101, and ReportKey
    // gives 101 from then on.
    uint32_t NewReportKey() override { return ++key; }
    bool IsTunnelled() const override { return tunnelled; }
    bool IsOnShow() const override { return onShow; }
    void OnBackMsg(int nMsg, int wParam) override { backMsgs.emplace_back(nMsg, wParam); }
    void LoadData() override { ++loads; }
    void LoadDataLater() override { ++laterLoads; }
    void HandleReportData(const QByteArray& record, int nIndex) override { categories.emplace_back(record, nIndex); }
    QMVReportInfo* ReportInfo() override { return &info; }
    int GetStockHKHand(const CodeInfo& code) override { return (void)code, hkHand; }
    std::optional<float> GetCurrentFinance(const CodeInfo& code, int nColumnID) override
    {
        (void)code;
        const auto it = finance.find(nColumnID);
        // A column without an entry gives no value at all, which differs from a stored 0.
        return it == finance.end() ? std::nullopt : std::optional<float>(it->second);
    }
};

class ReportFixture : public QuoteFixture
{
protected:
    // A row of a market with a previous close and a cleared block.
    static QMVUserNewReportData Row(uint16_t type, const char* code, int32_t prevClose = 0)
    {
        QMVUserNewReportData row;
        row.Stock = Stock(type, code, code);
        row.Stock.m_lPrevClose = prevClose;
        row.Data();
        return row;
    }
    // A one-page server list of these rows, shown under these columns.
    void ShowPage(std::vector<QMVUserNewReportData> rows, std::vector<int> columns = {})
    {
        // Counted before the padding to 20 below, so that the spare rows are not taken for data.
        // Pass at most 20 rows, since the resize cuts the rest.
        const int n = int(rows.size());
        rows.resize(20);
        m_report.m_pData = std::move(rows);
        m_report.m_nRowCount = n;
        m_report.m_nPageCount = 1;
        // Both ends are inclusive: three rows give {0, 2}, and an empty list gives {0, -1}.
        m_report.m_PageInfo = {{0, n - 1}};
        m_report.m_nActivePage = 0;
        m_report.m_cReceiveData = 1;
        m_report.m_strHeadName.clear();
        for (int code : columns)
            m_report.m_strHeadName.push_back(QMVColumnConfig{int16_t(code)});
        m_report.m_nDataCol = int(columns.size());
    }
    QString Text(int row, int col) const
    {
        const auto* cell = m_report.Cell(row, col);
        // A missing cell reads differently from a cell whose text is empty.
        return cell ? cell->nsName : QStringLiteral("<none>");
    }
    uint32_t Color(int row, int col) const
    {
        const auto* cell = m_report.Cell(row, col);
        return cell ? cell->ulColor : 0xDEADBEEF;
    }
    static const QMVCDisStyleObj& Style() { return QMVReportText::Style(); }

    CountingWindow m_window;
    // Holds a pointer to m_window, so it is declared after it: built later and destroyed first.
    QMVCReportBase m_report{&m_window};
};
