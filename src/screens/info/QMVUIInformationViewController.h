#pragma once

#include "platform/TableView.h"
#include "quote/info/QMVCInfoBase.h"
#include "ui/QMVUIBaseInformationViewController.h"

#include <QPointer>

#include <memory>
#include <vector>

// The news list of one stock inside an information panel: the stock's hot
// news ("000") and, when the server has 5 or fewer, a short list of the
// general news of the stock's market family below them. A row opens its
// article as a pop-up, or a notice; error and placeholder rows open nothing.
// A pull past the end of the list turns the page.
class QMVUIInformationViewController : public QMVUIBaseInformationViewController,
                                       public QMVInfoClientDelegate,
                                       public qmv::TableSource
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 36;
    static constexpr int kLeastRows = 7;
    static constexpr int kPullToTurn = 60;

    QMVUIInformationViewController();
    ~QMVUIInformationViewController() override;

    void CreateTableView();
    void ResetViewBox(const QRectF& rect) override;
    void OnReflush() override;
    void OnRequestData();
    // The market family's general news, added below the hot news.
    void LoadPageData();
    void OnTurnPageNext();
    void OnTurnPageBack();
    void ClearTableView();
    void DealSelectRow(const qmv::IndexPath* path);
    void OnClickTableCellButton(qmv::TableCell* cell);
    using QMVUIBaseInformationViewController::OnMenu;
    void OnMenu(uint32_t, const QMVTMenuViewData*) override {}

    // Information client.
    void StarProcessBar(bool animated) override { QMVUIBaseInformationViewController::StarProcessBar(animated); }
    void StopProcessBar() override { QMVUIBaseInformationViewController::StopProcessBar(); }
    bool HoldsProcessBar() const override { return QMVUIBaseInformationViewController::HoldsProcessBar(); }
    void GetInfoDataSucc() override;

    // Table.
    int numberOfRows(const qmv::TableView&, int) override;
    qmv::TableCell* cellForRow(qmv::TableView& table, qmv::IndexPath path) override;
    int heightForRow(const qmv::TableView&, qmv::IndexPath) override { return kRowHeight; }
    bool canEditRow(const qmv::TableView&, qmv::IndexPath) override { return false; }
    void didSelectRow(qmv::TableView& table, qmv::IndexPath path) override;

    // The market key of the general news for a market type: "28" futures,
    // "27" Hong Kong, foreign exchange and overseas, "1" the rest.
    static const char* MarketNewsKey(uint16_t marketType);
    // The notice shown for a row of open flag 2.
    static const char* NoticeText();

    QPointer<qmv::TableView> m_tableView;
    std::vector<QMVImforItem> m_myarray;
    std::unique_ptr<QMVCInfoBase> m_pInfoBase;
    int32_t m_nType = 0;
    int32_t m_selectRow = 999;
    bool m_bHotNews = false;
    bool m_bReQuestData = false;
    bool m_bHiddenToolBar = false;

    // The host panel calls these when it asks for data and as it goes.
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

protected:
    void viewDidLoad() override;

private:
    static QMVImforItem Placeholder();
    void OpenArticle(const QMVImforItem& item, int row);
};
