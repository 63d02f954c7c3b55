#pragma once

#include "foundation/QMVSysColumn.h"
#include "platform/Clock.h"
#include "platform/View.h"
#include "screens/report/QMVUIHQINViewDrawing.h"

#include <QPixmap>

#include <vector>

class QMVCReportBase;

namespace qmv
{
class Gestures;
struct Touch;
} // namespace qmv

// The frozen header row over the value columns: the titles, with the sort
// marker on the sorted column. It scrolls sideways with the body. A tap sorts
// the list by the column under it; a press held half a second is offered to
// the model first.
class QMVUIHQINTopView : public qmv::View
{
    Q_OBJECT
public:
    static constexpr int kLongPressMs = 500;
    static constexpr int kDefaultSortColumn = 10057;
    static constexpr int kDefaultFontSize = 18;
    static constexpr uint32_t kTitleColor = 0xCCCCCC;
    static constexpr uint32_t kAscending = 0x00FF00;
    static constexpr uint32_t kDescending = 0xFF0000;
    static constexpr int kMarkerWidth = 18;

    explicit QMVUIHQINTopView(QWidget* parent = nullptr);
    ~QMVUIHQINTopView() override;

    void drawRect(QPainter& painter);
    void DrawBackground(QPainter& painter);
    void DrawGridLine(QPainter& painter) { (void)painter; }
    void DrawString(QPainter& painter);
    // The left edge of the sort marker's box in a title cell: right of the
    // centre by the sort plate's width (25 points in from the cell's right
    // without a plate), and moved left when the header's shown part ends
    // before the box does, though not over the title's end.
    static qreal MarkerLeft(const QRectF& cell, qreal plateWidth, qreal titleRight, qreal shownRight);

    // The sort state the titles show.
    struct SortState
    {
        int column = kDefaultSortColumn;
        bool ascending = false;
        bool marker = false;

        bool operator==(const SortState&) const = default;
    };
    SortState GetSortState() const;
    // Whether the model's sort state differs from the one last drawn.
    bool SortChanged() const { return GetSortState() != m_drawnSort; }

    void touchesBegan(QPoint point, int tapCount);
    void touchesMoved();
    void touchesEnded(QPoint point);
    // Sorts by the column under the point.
    void clickedAt(QPoint point);
    // The title under x: the first whose running width of shown titles
    // exceeds x; 0 without titles or beyond the last.
    int GetClickedRow(int x) const;
    void BegTimer(int kind, bool force);
    void EndTimer(int kind, bool force);
    void OnDealTimer();
    // True after the model took the point; the quote-list model takes none.
    bool DealLongPress(QPoint point);
    bool LongPressPending() const { return timerLongPress.isActive(); }

    void setM_pReportBase(QMVCReportBase* report) { m_pReportBase = report; }
    QMVCReportBase* getReportBase() const { return m_pReportBase; }
    void setM_bIsOtherBG(bool light) { m_bIsOtherBG = light; }
    bool IsOtherBG() const { return m_bIsOtherBG; }
    QString SortImageName() const { return m_sortImage; }

    int cellWidth = 0;
    int colCount = 0;
    std::vector<QMVColumnConfig> ayHeaderString;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SortState m_drawnSort;
    void OnTouch(const qmv::Touch& touch);

    QMVCReportBase* m_pReportBase = nullptr;
    QPoint starPoint;
    qmv::Timer timerLongPress{this};
    QString m_sortImage;
    QPixmap btnImage;
    bool m_bIsOtherBG = false;
    qmv::Gestures* m_gestures = nullptr;
    qmv::hqin::TextCache m_texts;
};
