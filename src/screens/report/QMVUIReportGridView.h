#pragma once

#include "foundation/QMVGridData.h"
#include "foundation/QMVStockRecords.h"
#include "foundation/QMVSysColumn.h"
#include "platform/Clock.h"
#include "screens/report/QMVUIHQINCenterView.h"
#include "ui/grids/QMVUIBaseGridView.h"

#include <QPoint>
#include <QRegion>

#include <algorithm>
#include <memory>
#include <vector>

class QMVCReportBase;
class QMVUIHQINLeftTopView;
class QMVUIHQINLeftView;
class QMVUIHQINTopView;
class QMVUIReportGridView;
class QMVUIEditStockView;

// What a quote grid reports to its owner. OnSelectLine is required; the
// others are optional: their defaults answer false, "not taken", and the grid
// then does what it does for an owner that has no such call.
class OnHQScrollViewSelectDelegate
{
public:
    virtual ~OnHQScrollViewSelectDelegate() { *m_alive = false; }

    // A row of the page was chosen: clicked 1 by a tap, 2 by a double tap,
    // 0 by the program (setSelectTableIndex).
    virtual void OnSelectLine(QObject* sender, int row, int clicked) = 0;
    // The body was pulled past its bottom (next) or its top (back).
    virtual bool OnTurnPageNext() { return false; }
    virtual bool OnTurnPageBack() { return false; }
    // A swipe or an arrow key at the edge of the content: 40 next page, 38
    // previous page.
    virtual bool OnPageChanged(QObject* sender, int pageEvent)
    {
        (void)sender, (void)pageEvent;
        return false;
    }
    virtual void setLeftViewWidth(int width) { (void)width; }
    // A long press the grid offers its owner; true when the owner took it.
    virtual bool DealLongPress(QPoint point) { return (void)point, false; }

    // Lets a grid notice that its owner has gone.
    std::shared_ptr<const bool> AliveToken() const { return m_alive; }

private:
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The quote-list grid: a frozen header row and first column (stock name and
// code) over a body of value cells that scrolls both ways. It takes each page
// as finished cells, tracks the selected row, turns pages by over-pull, by the
// wheel at an end, by swipes and by the arrow keys, and re-sorts the list by
// header taps through the list model.
//
// Made with qmv::make<QMVUIReportGridView>(parent); the owner sets the
// delegate, the model and the positions, then hands over pages.
class QMVUIReportGridView : public QMVUIBaseGridView, public OnHQScrollViewSelectDelegate
{
    Q_OBJECT
public:
    static constexpr int kMaxColCount = 28;
    static constexpr int kMinRows = 20;
    static constexpr int kMinInfoRows = 10;

    explicit QMVUIReportGridView(QWidget* parent = nullptr);
    ~QMVUIReportGridView() override;

    void setUp() override;
    void InitSizeAndStyle() override;
    void InitFrame(const QRect& frame) override;
    // True when the size changed; the panes then take the new size.
    bool SetCenterViewSize(QSizeF size);

    // Takes a page: each row is the name cell, the value cells and the code
    // cell; the title row is laid out the same way. A title row of fewer
    // than two entries leaves the grid as it is; rows of fewer than two cells
    // are skipped. The kind is not used. stocks are the rows' stocks, in
    // order: a row's pushed cells are formatted from its own stock's figures,
    // and a row without one leaves them blank. The page marks the row of
    // curpos, or none without markRow. The grid does not redraw by itself.
    void CreatePageData(std::vector<QMVGridRow> rows, std::vector<QMVColumnConfig> titles, int type,
                        const std::vector<StockUserInfo>& stocks = {}, bool markRow = true);
    // Shows an empty page of 20 rows; the titles stay.
    void CleanContent(int unused = 0);

    // Selects a row of the page and tells the delegate (clicked 0); a row
    // outside the page changes nothing.
    void setSelectTableIndex(int row);
    int getSelectTableIndex() const { return selectTableIndex; }
    // Selects the first row (the last in an information list), telling no one.
    void OnSelectFirstLine();
    // Selects no row, telling no one: the page does not hold what the owner
    // shows.
    void ClearSelection();

    // The first-column pane's reports.
    void OnSelectLine(QObject* sender, int row, int clicked) override;
    bool OnPageChanged(QObject* sender, int pageEvent) override;
    // The page events 37 to 40: 37 and 39 a pane to the right or left, 40
    // and 38 a pane down or up; at the bottom or top the body goes round and
    // the delegate is told. A key (fromKey) at the edge turns the page when
    // the delegate takes no page events.
    void OnPageEvent(int pageEvent, bool fromKey);
    void OnPageNext() override;
    void OnPageBack() override;
    bool DealLongPress(QPoint point) override;
    void setLeftViewWidth(int width) override;

    void scrollViewToFirstCol();
    // Drops the code line from the frozen column; takes effect at the next layout.
    void SetNoStockCodeCol();
    // The number of value columns to show; negative means all 28.
    void setShowColNum(int count);
    int getShowColNum() const { return showColNum; }
    // The list model the header and corner sort through; not owned. The owner
    // sets it with each page and clears it before the model goes.
    void setM_pReportBase(QMVCReportBase* report);
    QMVCReportBase* m_pReportBase() const { return m_report; }
    // Re-lays the grid out in a new size (the origin is not used).
    void setNewView(const QRect& rect);
    // true switches to the information list (20-point rows, no code line);
    // false does nothing.
    void setM_bHqInfoList(bool info);
    bool m_bHqInfoList() const { return m_info; }
    // The light skin of the home page, for the grid and its four panes.
    void SetOtherBG(bool light);
    // Redraws the four panes.
    void setNeedsDisplay();
    // Repaints what the pages taken since the last redraw changed: the value
    // cells whose text, colour or change mark differ, and a pane of names,
    // titles or the corner only when what it shows differs.
    void RedrawChanges();
    // The watch-list editor over the grid: made on first use (hidden, on
    // 0x1D1D1D); true shows it with the stored list, false hides it. Each
    // change in it is stored as it is made, so hiding it writes nothing.
    void setEditStock(bool edit);
    // The editor; null before the first edit.
    QMVUIEditStockView* pEditView() const;

    void setDelegate(OnHQScrollViewSelectDelegate* delegate);
    OnHQScrollViewSelectDelegate* delegate() const;

    int m_nNameFieldWidth() const { return m_nameFieldWidth; }
    QMVUIHQINLeftTopView* m_pINLeftTopView() const { return m_corner; }
    QMVUIHQINTopView* m_pINTopView() const { return m_header; }
    QMVUIHQINLeftView* m_pINLeftView() const { return m_column; }
    QMVUIHQINCenterView* m_pINCenterView() const { return m_body; }

    int m_nCodeFieldWidth = 80;
    int m_nMaxColCount = kMaxColCount;
    int m_nMaxRowCount = kMinRows;
    std::vector<QMVGridData> m_ayNameData;
    std::vector<QMVGridData> m_ayCodeData;
    // The code and market of each row's stock, beside m_ayCodeData.
    std::vector<CodeInfo> m_ayStocks;
    std::vector<QMVGridRow> m_ayGriddata;
    std::vector<QMVColumnConfig> m_ayTitle;
    int selectTableIndex = -1;
    // Lets the body draw the rise and fall plates in its second value column.
    int8_t reportType = 0;
    // Positions in the whole list, from 1: the page's first row, the row last
    // chosen by touch and the model's current row.
    int startpos = 0;
    int precurpos = -1;
    int curpos = 0;
    // Value columns to show; -1 all, 2 and 3 the narrow layouts.
    int showColNum = -1;
    void setNCurPage(int page) { nCurPage = page; }
    void setNPageCount(int count) { nPageCount = count; }

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakePanes();
    void DropPanes();
    void TakePage(std::vector<QMVGridRow>& rows, const std::vector<QMVColumnConfig>& titles,
                  const std::vector<StockUserInfo>& stocks);
    // Formats the pending cells first to last of body row i through the list
    // model, which holds their figures, from the row's own stock.
    void FreshenRow(std::size_t i, QMVGridRow& row, std::size_t first, std::size_t last);
    // The width the body draws the first count value columns in: each
    // shown title's own width, the default cell width for the others.
    int ValueColumnsWidth(int count) const;
    // The content width for count value columns: the default cells, widened
    // to the columns as drawn, so that the last one is not cut.
    int ContentWidth(int count) const { return std::max(m_nDefaultCellWidth * count, ValueColumnsWidth(count)); }
    // The number of value columns the content holds, and the width of one of
    // them (0 outside them).
    int ContentColumns() const;
    int ColumnWidth(int column) const;
    void SizeInfoCells(int width);
    void MoveBody(QPoint offset);
    // Where the rows end in the body, at least a pane down: the blank rows
    // that fill a short page out are drawn, not scrolled to.
    int RowsEnd() const;
    // Wheel travel in points, positive up or left.
    bool Wheel(QPoint delta);
    void WatchWheel(QWidget* widget);

    int m_nameFieldWidth = 80;
    int m_nPageColumns = 0; // cells of a row of the last page
    // What the pages taken since the last redraw changed.
    struct PageChanges
    {
        bool corner = true;
        bool header = true;
        bool column = true; // the whole frozen column
        bool body = true;   // the whole body
        QRegion rows;       // of the frozen column, when not the whole
        QRegion cells;      // of the body, when not the whole
    };
    PageChanges m_changes;
    bool m_info = false;
    QMVCReportBase* m_report = nullptr;
    OnHQScrollViewSelectDelegate* m_delegate = nullptr;
    std::weak_ptr<const bool> m_delegateAlive;
    QMVUIHQINLeftTopView* m_corner = nullptr;
    QMVUIHQINTopView* m_header = nullptr;
    QMVUIHQINLeftView* m_column = nullptr;
    QMVUIHQINCenterView* m_body = nullptr;
    // A page turn asked for by the wheel at an end, pending its delay.
    qmv::Timer m_wheelTurn{this};
    int m_wheelEvent = 0;
    QMVUIEditStockView* m_editView = nullptr;
};
