#pragma once

#include "quote/core/QMVCBase.h"
#include "quote/lists/QMVCReportBase.h"

#include <QObject>

#include <memory>

// The list page of a quote window (page kind 3): it holds the list model,
// passes it the window's requests, replies and commands, and answers the
// model's questions with the window's own figures. Requests carry the
// window's key, renewed with every new request.
class QMVCReportPage : public QMVCBase, public QMVReportWindow
{
public:
    QMVCReportPage(const QMVCVugRect& rect, QMVCMsgWnd* pMsgWnd);
    ~QMVCReportPage() override;

    // Installs the maker of the list page in the page container.
    static void Install();
    // The list page of a window, null when the window shows no list.
    static QMVCReportPage* Of(const QMVCMsgWnd* wnd);

    QMVCReportBase& Report() { return *m_report; }
    const QMVCReportBase& Report() const { return *m_report; }

    // Page entries.
    bool RequestData(const StockUserInfo* stock) override;
    void GetRequestData(const StockUserInfo* stock, int8_t nPacketIndex, QMVRequestList& list) override;
    bool OnUpdateData(const QByteArray& packet) override;
    bool OnMenuMsg(unsigned nCmd, const StockUserInfo* stock) override;
    void GetStockList(std::vector<StockUserInfo>& list) const override;
    void SetAscending(bool bAscending) override;
    void Delete() override;

    // What the list asks of its window.
    void RefreshCtrl() override;
    bool SendData(const QByteArray& packet, bool bStart) override;
    uint32_t ReportKey() const override;
    uint32_t NewReportKey() override;
    // As the view that hosts the window says.
    bool IsOnShow() const override;
    void OnBackMsg(int nMsg, int wParam) override;
    void SetStockOtherData(const StockOtherData* data) override;
    void LoadData() override;
    void LoadDataLater() override;
    void HandleReportData(const QByteArray& record, int nIndex) override;
    QMVReportInfo* ReportInfo() override;
    int GetStockHKHand(const CodeInfo& code) override;

protected:
    // A page over a model of its own kind; the page becomes its window.
    QMVCReportPage(const QMVCVugRect& rect, QMVCMsgWnd* pMsgWnd, std::unique_ptr<QMVCReportBase> model);

private:
    std::unique_ptr<QMVCReportBase> m_report;
    // Posted view reloads run in its context, and die with the page.
    std::unique_ptr<QObject> m_context = std::make_unique<QObject>();
    bool m_bLoadPending = false;
};
