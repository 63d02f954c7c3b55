#pragma once

#include "foundation/QMVStockRecords.h"
#include "ui/QMVUIBaseView.h"

#include <QPointer>

#include <vector>

class QMVUIBaseHQView;

// The stock beside the list of the report-and-stock screen: the intraday
// chart of the chosen stock with its quote panel along the right. Both are
// panes of the chart view factory.
class QMVUIReportStockPane : public QMVUIBaseView
{
    Q_OBJECT
public:
    static constexpr int kPanelWidth = 260;
    static constexpr int kMainPageType = 2;   // intraday
    static constexpr int kPanelPageType = 14; // the now-price panel in its report layout

    explicit QMVUIReportStockPane(QWidget* parent = nullptr);

    void setFrame(const QRect& frame) override;
    void SetStock(const StockUserInfo* stock) override;
    // Asks the main chart, then the panel, for the stock's data.
    void RequestData(const StockUserInfo* stock) override;
    const StockUserInfo* GetStock() const override { return m_bHaveStock ? &m_stock : nullptr; }
    // Adds the stock on show, for the push subscription.
    void GetStockList(std::vector<CodeInfo>& codes) const;
    void setViewDidLoad(bool loaded) { m_bViewDidLoad = loaded; }
    // The main chart asks for its data again.
    void ForceRequestTechData();
    // Registers or removes the panes' windows on the quote connection.
    void AddComm();
    void RemoveComm();
    // Redraws the main chart's window.
    void RefreshMain();

    QMVUIBaseHQView* hqViewMain() const;
    QMVUIBaseHQView* hqViewPanel() const;

private:
    void MakePanes();

    QPointer<QMVUIBaseView> m_main;
    QPointer<QMVUIBaseView> m_panel;
    StockUserInfo m_stock{};
    bool m_bHaveStock = false;
    bool m_bViewDidLoad = false;
};
