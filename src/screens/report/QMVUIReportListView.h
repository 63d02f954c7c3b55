#pragma once

#include "platform/Screen.h"
#include "quote/core/QMVReportInfo.h"
#include "ui/QMVUIBaseHQView.h"

#include <QPointer>

#include <memory>
#include <vector>

class QMVCReportBase;
struct QMVColumnConfig;

// The quote view of a quote list: it makes the list's quote window on the
// list page, keeps its own copy of the list's definition and hands every
// change of it to the window's list page, and passes the page's grid data to
// its owner whenever the list has new rows. It draws nothing itself: the
// owner lays a report grid over it.
class QMVUIReportListView : public QMVUIBaseHQView
{
    Q_OBJECT
public:
    // The menu id of the quote-list page.
    static constexpr int kReportMenuID = 2677;

    explicit QMVUIReportListView(QWidget* parent = nullptr);
    ~QMVUIReportListView() override;
    // The view holds no keys of its own: they are the grid's or a pane's.
    void setUp() override;

    // Makes the quote window once, on the list page, with the definition;
    // requests when bRefresh.
    void NewDispObject(const QMVCVugRect& rect, bool bRefresh) override;
    // Takes a new definition and has the list page load it; no request.
    void setReportInfo(const QMVReportInfo* info);
    const QMVReportInfo* m_riReportInfo() const { return m_reportInfo.get(); }
    // The list page has new rows: its grid data go to the owner.
    void LoadData() override;
    // A redraw of the window leaves the view alone: it draws nothing that its
    // data change, and the owner redraws its grid as the rows come. The view
    // lies under every pane of its screen, so redrawing it at each reply or
    // push would repaint the whole screen.
    void RefreshView() override {}
    // A view made from a stored description starts with the default list.
    void InitFromDescription() override;

    void SetStock(const StockUserInfo* stock) override;
    bool IsUserStock() const;
    bool IsRectBrowse() const;
    void AddDelUserStock(int nKind, const StockUserInfo* stock, int nIdx, int nPrompt) override;
    void ClearRecentList() override;
    // A header tap: the list sorts by the column, or reverses.
    void OnClickCol(const QMVColumnConfig& column);
    void refreshGrid();
    int GetStockUserInfoList(std::vector<StockUserInfo>& list);

    // The window's list page, null without one.
    QMVCReportBase* ReportPage() const;

    // The screen the list is shown on. While that screen is not in front, the
    // list's replies leave the link's push subscription to the screen that
    // is; a list without one counts as on show.
    void SetOwnerScreen(qmv::Screen* screen) { m_ownerScreen = screen; }
    bool IsOnShow() const override { return !m_ownerScreen || m_ownerScreen->isVisible(); }

    // A long press is taken and does nothing; touch ends, menu texts and
    // drawing are not this view's.
    bool DealLongPress(QPointF point) override;
    void touchesEnded(const QMVTouchSet& touches, int nEventTouches) override;
    void OnMenuMsg(const QString& text) override { (void)text; }
    void drawRect(QPainter& painter) override { (void)painter; }
    void drawReport(QPainter& painter) { (void)painter; }

private:
    // The list page loads the window's definition again.
    void ReloadReportInfo();

    std::unique_ptr<QMVReportInfo> m_reportInfo;
    QPointer<qmv::Screen> m_ownerScreen;
};
