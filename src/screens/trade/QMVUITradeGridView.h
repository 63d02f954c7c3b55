#pragma once

#include "ui/grids/QMVUIBaseGridView.h"
#include "ui/widgets/QMVWeakDelegate.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <vector>

class QLabel;
class QMVINTitleView;
class QMVUITradeGridView;

// What the owner of a trade grid hears: the chosen row and page turns.
class QMVTradeGridDelegate
{
public:
    virtual ~QMVTradeGridDelegate() = default;
    virtual void OnSelectLine(QObject* sender, int row) = 0;
    virtual void OnSelectLine(QObject* sender, int row, int clicks)
    {
        (void)sender;
        (void)row;
        (void)clicks;
    }
    virtual void OnTurnPageBack() {}
    virtual void OnTurnPageNext() {}
};

// The grid's colours by skin (g_nQMVBlackTitle 1 dark, else light), 0x00RRGGBB.
struct QMVTradeGridColours
{
    int background, selected, horizontal, vertical, evenText, oddText;
    int headerBackground, headerSeparator, headerText, titleSelected, titleText;
    static QMVTradeGridColours Current();
};

// The cell area: every shown row of the result with the selection, lines
// and texts (profit/loss rows coloured by sign), and taps into selections.
class QMVINGridView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 34;
    explicit QMVINGridView(QWidget* parent = nullptr);

    void setStringArray(const std::vector<QStringList>& rows) { stringArray = rows; }
    // Selects the list's first row without telling the delegate.
    void DoselectRow(const std::vector<int>& rows);
    // A tap at y (fraction dropped) with its tap count.
    void TapAt(int y, int tapCount);
    int ColumnCount() const;
    // The colour of cell c of a row.
    QColor CellColour(const QStringList& row, int column) const;

    std::vector<QStringList> stringArray;
    int cellWidth = 84;
    int cellHeight = kRowHeight;
    int indexRow = -1;
    int preIndexRow = -1;
    bool MulitSelect = false;
    std::vector<int> storeTaps;
    QMVINTitleView* delegate = nullptr;
    int m_nYinKuiIndex = -1;
    int maxShowRows = 10;
    const std::vector<int>* ayColWidth = nullptr;
    // Header titles, for the column count.
    int titleCount = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// The header row of the scrolling columns.
class QMVINHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit QMVINHeaderView(QWidget* parent = nullptr);
    int GetTitleArrayCount() const { return int(ayHeaderString.size()); }
    int ColumnCount() const;

    int cellWidth = 84;
    QStringList ayHeaderString;
    const std::vector<int>* ayColWidth = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The frozen first column: one caption per row, the selection kept in step
// with the cell area and reported to the grid.
class QMVINTitleView : public QWidget
{
    Q_OBJECT
public:
    explicit QMVINTitleView(QWidget* parent = nullptr);

    void setAyTitleString(const QStringList& titles);
    void setMaxShowRows(int rows) { maxShowRows = rows; }
    void TapAt(int y);
    // From the cell area.
    void tapOnviewSelectRow(const std::vector<int>* rows);
    void tapOnviewSelectRow(int row);
    void tapOnviewSelectRow(const std::vector<int>* rows, int clicks);
    QLabel* RowLabel(int row) const;

    int curIndexRow = -1;
    int preIndexRow = -1;
    int cellHeight = 34;
    QStringList ayTitleString;
    std::vector<int> selectRow{0};
    QMVINGridView* inScrollView = nullptr;
    QMVUITradeGridView* delegate = nullptr;
    bool m_nInitLable = false;
    int maxShowRows = 10;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void CreateTextView();
    void drawLabelInView();
    std::vector<QLabel*> m_labels;
};

// The corner: the first column's caption.
class QMVINTopLeftView : public QWidget
{
    Q_OBJECT
public:
    explicit QMVINTopLeftView(QWidget* parent = nullptr);
    void setNsTitle(const QString& title);
    const QString& nsTitle() const { return m_nsTitle; }
    QLabel* lblTitle() const { return m_label; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_nsTitle;
    QLabel* m_label;
};

// The grid of a trading query: corner, header, frozen first column and cell
// area, columns sized to their texts, selections and page turns for the owner.
class QMVUITradeGridView : public QMVUIBaseGridView
{
    Q_OBJECT
public:
    static constexpr int kMaxCols = 50;
    explicit QMVUITradeGridView(QWidget* parent = nullptr);

    void InitSizeAndStyle() override;
    void InitFrame(const QRect& frame) override;
    bool SetCenterViewSize(QSizeF size);
    void setMaxShowRows(int rows) override;
    void OnPageBack() override;
    void OnPageNext() override;

    template <class T>
    void setDelegate(T* owner)
    {
        m_delegate.Set(owner);
    }
    void setTopLeftString(const QString& text);
    void setAyGridString(const std::vector<QStringList>& rows);
    void setAyHeaderString(const QStringList& titles);
    void setAyTitleString(const QStringList& titles);
    void setYinKuiIndex(int index);
    // Selection back to row 0, in the first column and in the cells.
    void ClearSubViewArray();
    // Marks the row in the first column and in the cells; tells nobody.
    void SelectRow(int row);
    void setNeedsDisplay();
    int maxCalcWidth() const { return m_nMaxCalcWidth; }
    int GetTitleArrayCount() const;
    static int GetColWidth(const std::vector<int>* widths, int count, int defWidth);
    // The width of a text as a pass measures it, at most 1000.
    static int MeasureWidth(const QString& text);

    // From the first column.
    void OnSelectLine(QObject* sender, int row);
    void OnSelectLine(QObject* sender, int row, int clicks);

    const std::vector<int>& ayColWidth() const { return m_ayColWidth; }
    QMVINTopLeftView* topLeftView() const { return m_pINTopLeftView; }
    QMVINHeaderView* headerView() const { return m_pINHeaderView; }
    QMVINTitleView* titleView() const { return m_pINTitleView; }
    QMVINGridView* gridView() const { return m_pINGridView; }

private:
    void WidthPass(const std::vector<QStringList>& rows, int lastCount);
    // Widens the columns in view at rest so that the pane ends where a
    // column does: a grid narrower than its columns shows no cut column
    // before it is scrolled.
    void FitShownColumns(int count);

    QPointer<QMVINTopLeftView> m_pINTopLeftView;
    QPointer<QMVINHeaderView> m_pINHeaderView;
    QPointer<QMVINTitleView> m_pINTitleView;
    QPointer<QMVINGridView> m_pINGridView;
    QString topLeftString;
    QStringList ayHeaderString;
    QStringList ayTitleString;
    std::vector<QStringList> ayGridString;
    QMVWeakDelegate<QMVTradeGridDelegate> m_delegate;
    std::vector<int> m_ayColWidth;
    int calcWidthTimes = 0;
    int m_nMaxCalcWidth = 924;
};
