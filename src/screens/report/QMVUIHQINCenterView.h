#pragma once

#include "foundation/QMVGridData.h"
#include "foundation/QMVSysColumn.h"
#include "platform/View.h"
#include "screens/report/QMVUIHQINViewDrawing.h"

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QRegion>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QPainter;

// One row of a quote grid: the name cell, the value cells in column order and
// the code cell last (the body keeps only the value cells).
using QMVGridRow = std::vector<QMVGridData>;

namespace qmv
{
class Gestures;
struct Touch;
namespace hqin
{
struct CellFont;
}
} // namespace qmv

// What the body pane reports of taps; its delegate is the first-column pane.
class HQINScrollViewDelegate
{
public:
    virtual ~HQINScrollViewDelegate() { *m_alive = false; }
    // A tap chose rows (element 0 is the row): clicked 1 single, 2 double.
    virtual void tapOnviewSelectRow(QObject* sender, const std::vector<int>& rows, int clicked)
    {
        (void)sender, (void)rows, (void)clicked;
    }

    std::shared_ptr<const bool> AliveToken() const { return m_alive; }

private:
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The body of the quote grid: every value cell drawn in one pass (no widget
// per cell), with the row strips, the selected row, the rise and fall plates
// of the second column and a soft box around values that just changed.
class QMVUIHQINCenterView : public qmv::View
{
    Q_OBJECT
public:
    static constexpr int kMinFontSize = 11;
    static constexpr uint32_t kHighlight = 0x535353;
    static constexpr uint32_t kHighlightWhite = 0xFFFFFF;

    explicit QMVUIHQINCenterView(QWidget* parent = nullptr);
    ~QMVUIHQINCenterView() override;

    // One drawing pass into the painter, as paintEvent runs it.
    void drawRect(QPainter& painter);
    // Row strips for n rows; all rowCount rows when n is negative or not below it.
    void DrawBackground(QPainter& painter, int n);
    void DrawSelectBG(QPainter& painter, const std::vector<int>& rows);
    void DrawString(QPainter& painter, const std::vector<QMVGridRow>& rows);

    // The first-column pane marks a row here: the first of the list.
    void DoselectRow(const std::vector<int>& rows);
    // Marks row i (i >= 0) and redraws, telling no one.
    void setSelectedIndex(int i);
    // Marks no row and redraws, telling no one.
    void ClearSelection();
    // rowCount = n, or 20 for n below 1.
    void ChangeMaxRowCount(int n);
    // colCount = n.
    void setColCount(int n);
    // What differs between the rows shown and the rows given, in the layout
    // of the rows shown: the rectangles of the cells whose text, colour or
    // change mark differ, widened by the changed-value box, and the whole of
    // a row that only one of them has.
    QRegion ChangedCells(const std::vector<QMVGridRow>& rows) const;
    // Has the cells of the rows that lie in the area (in the layout of the
    // rows shown, widened by the changed-value box) and are still to be
    // formatted formatted through freshen; the region they cover, box and
    // all. Nothing without freshen.
    QRegion FreshenCells(std::vector<QMVGridRow>& rows, const QRect& area) const;
    // Formats the pending cells first to last of row i; set by the grid.
    std::function<void(std::size_t i, QMVGridRow& row, std::size_t first, std::size_t last)> freshen;

    void singleTap(int row);
    void doubleTap();
    // A touch ended at the point with its tap count.
    void touchesEnded(QPoint point, int tapCount);
    // The row hit at height y, -1 for none (also exactly on a boundary).
    int HitRow(qreal y) const;

    void setDelegate(HQINScrollViewDelegate* delegate);
    HQINScrollViewDelegate* delegate() const;
    void setM_bIsOtherBG(bool light);
    bool IsOtherBG() const { return m_bIsOtherBG; }
    // Whether the plate images load (btnImage, btnImageUp, btnImageDown).
    bool HasPlates() const { return !btnImage.isNull(); }

    // Where the text of cell j of a row stands: the plate of column 1 when
    // plates are drawn, else the cell rectangle.
    struct CellLayout
    {
        QRectF cell;
        QRectF textBox;
        QRectF plate; // empty without a plate
        bool fall = false;
        QString text; // " -" for an empty plate text
        QColor color;
        QRectF highlight; // empty without the changed-value box
        int fontSize = 0;
        QPointF baseline;
        qreal textWidth = 0;  // of the text as drawn, at fontSize
        bool skipped = false; // outside the area being drawn
    };
    // The layout of every drawn cell of row i, as DrawString draws it.
    std::vector<CellLayout> LayoutRow(int i) const;
    // The colour a cell's text is drawn in (black for white cells on the light skin).
    QColor TextColor(const QMVGridData& cell) const;

    std::vector<QMVGridRow> ayGridData;
    int cellWidth = 84;
    int cellHeight = 43;
    int colCount = 0;
    int rowCount = 0;
    int curIndexRow = -1;
    int preIndexRow = -1;
    std::vector<int> storeTaps;
    bool haveButton = false;
    int nSelectRowPos = 0;
    std::vector<QMVColumnConfig> ayHeaderNameString;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Fitted
    {
        int size = 0;
        qreal width = 0;
        const qmv::hqin::CellFont* font = nullptr;
    };
    // The largest size from the text font down to 11 at which the text fits
    // the width, with its width.
    Fitted Fit(const QString& text, const qmv::hqin::CellFont& font, qreal width) const;
    // Cells outside a non-empty clip are only placed, not measured.
    std::vector<CellLayout> LayoutCells(const QMVGridRow& row, int i, const QRegion& clip) const;
    // The width of cell j of a row.
    qreal CellWidth(std::size_t j) const;
    void OnTouch(const qmv::Touch& touch);
    // The soft box around a value that just changed, in the colour.
    void DrawChangedBox(QPainter& painter, const QRectF& box, const QColor& colour);
    // Whether every point of the strip is opaque; kept for the last strip.
    bool StripIsOpaque(const QPixmap& strip);
    // The row strip at the pane's width, null without columns or artwork.
    QPixmap Strip();
    // Whether rows of the strip, drawn for all rowCount rows, cover every
    // point of the pane opaquely.
    bool StripsCover(const QPixmap& strip, int rows);
    // Sets WA_OpaquePaintEvent from the present fields and size, before the
    // next paint is planned.
    void DecideOpaque();

    QPixmap btnImage;
    QPixmap btnImageUp;
    QPixmap btnImageDown;
    HQINScrollViewDelegate* m_delegate = nullptr;
    std::weak_ptr<const bool> m_delegateAlive;
    bool m_bInDraw = false;
    bool m_bIsOtherBG = false;
    bool m_bStripsCover = false; // the last pass's strips covered the pane, opaquely
    qmv::hqin::StripArt m_stripArt;
    qmv::Gestures* m_gestures = nullptr;
    qmv::hqin::TextCache m_texts;
    // Changed-value boxes by colour and the pixels of their three fills.
    using BoxKey = std::array<int, 13>;
    std::map<BoxKey, QImage> m_boxes;
};
