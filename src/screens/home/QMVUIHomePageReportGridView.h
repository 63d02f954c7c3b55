#pragma once

#include "foundation/QMVStockRecords.h"
#include "quote/core/QMVReportInfo.h"
#include "screens/report/QMVUIEditStockView.h"
#include "screens/report/QMVUIReportGridView.h"
#include "screens/report/QMVUIReportListView.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUIImageView.h"

#include <QLabel>
#include <QPointer>

#include <cstdint>
#include <optional>
#include <vector>

// One of the home page's small quote lists, chosen by its page type: 0 the
// watch list (which it also edits in place), 1 the international indices,
// 2 the Shanghai and Shenzhen A-share ranking. It shows one page of its list
// at a time in a narrow grid, pages by pulls, opens the whole list in the
// stock-market tab and, on a double tap, the row's stock in the watch-list
// tab.
class QMVUIHomePageReportGridView : public QMVUIReportListView,
                                    public QMVUIBaseHQViewDelegate,
                                    public OnHQScrollViewSelectDelegate
{
    Q_OBJECT
public:
    enum PageType : int32_t
    {
        PageUserStock = 0,
        PageGuoJiIndex = 1,
        PageHuShenAStock = 2,
    };
    static constexpr int kCellWidth = 91;
    static constexpr uint32_t kEditSeparator = 0xDCDCDC;

    explicit QMVUIHomePageReportGridView(QWidget* parent = nullptr);
    ~QMVUIHomePageReportGridView() override;

    void setFrame(const QRect& frame) override;
    // Builds the parts on the first call, frames them afterwards.
    void ViewDidLoad();
    // Gives the list page the description of the page type again (back to
    // its first page) and requests it.
    void LoadPageData();
    void InitReport(const QMVReportInfo& info, bool bRequest);
    // The description of a page type; none for a type outside the table.
    static std::optional<QMVReportInfo> ReportInfoOf(int32_t pageType);
    // The left-menu entry the full-screen button opens, 0 for none.
    static uint32_t FullScreenMenuOf(int32_t pageType);

    // The small lists refresh in place: their requests raise no busy overlay,
    // which would hold up the whole screen at each appearance.
    void StartProcess() override {}
    void StopProcess() override {}

    void QMVUIBaseHQViewSetData(QMVUIBaseHQView* view, QMVReportGridData data) override;
    // A reply that gives the list new rows also subscribes them, on their
    // own, to server push: listRenewed tells the page, then the message goes
    // its usual way.
    void OnBackMsg(int nMsg, const QMVWndArg& wParam, const QMVWndArg& lParam) override;
    // One reply into the grid, the stock list and the paging figures.
    void DealRecivedData(const QMVReportGridData& data);

    void OnSelectLine(QObject* sender, int row, int clicked) override;
    bool OnTurnPageNext() override;
    bool OnTurnPageBack() override;
    void ShowEditStockView();
    void ChangeFullScreenView();

    int32_t m_npagetype() const { return m_pageType; }
    void setM_npagetype(int32_t type) { m_pageType = type; }
    QMVUIReportGridView* m_pReportGrid() const { return m_grid; }
    QMVUIEditStockView* m_pEditStock() const { return m_edit; }
    QMVUIImageButton* m_btEditStock() const { return m_editButton; }
    QMVUIImageButton* m_btFullScreen() const { return m_fullButton; }
    QLabel* m_lbTitle() const { return m_title; }
    QMVUIImageView* m_uImageViewBG() const { return m_background; }
    bool m_bIsEdit() const { return m_isEdit; }
    const std::vector<StockUserInfo>& m_pStockList() const { return m_stocks; }

signals:
    void listRenewed();

private:
    // The steps of ViewDidLoad.
    void PlaceTitle();
    void PlaceEditor(const QRect& gridRect);
    int32_t m_pageType = PageUserStock;
    QPointer<QMVUIImageView> m_background;
    QPointer<QMVUIImageButton> m_editButton;
    QPointer<QMVUIImageButton> m_fullButton;
    QPointer<QLabel> m_title;
    QPointer<QMVUIEditStockView> m_edit;
    QPointer<QMVUIReportGridView> m_grid;
    bool m_isEdit = false;
    bool m_redrawPosted = false;
    std::vector<StockUserInfo> m_stocks;
};
