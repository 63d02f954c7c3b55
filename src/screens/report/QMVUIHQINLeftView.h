#pragma once

#include "foundation/QMVGridData.h"
#include "platform/View.h"
#include "screens/report/QMVUIHQINCenterView.h"

#include <QPointer>

#include <memory>
#include <vector>

class OnHQScrollViewSelectDelegate;

namespace qmv
{
class Gestures;
}

// One text of a row of the frozen column, found by its tag: 100 + 3r the
// row number, 101 + 3r the name, 102 + 3r the code. Drawn by the pane.
struct QMVRowLabel
{
    int tag = 0;
    QRect frame;
    QString text;
    QColor color;
    int fontSize = 0;
    bool bold = false;
    bool shrinks = false;
    bool hidden = true;
};

// The frozen first column of the quote grid: each row's stock name with its
// code under it (and, when asked, a row number). It takes the body's taps as
// its delegate and passes every row choice on to the grid; swipes on it turn
// into the page events 37 to 40.
class QMVUIHQINLeftView : public qmv::View, public HQINScrollViewDelegate
{
    Q_OBJECT
public:
    static constexpr int kTagBase = 100;
    static constexpr uint32_t kLightText = 0x403E3F;
    static constexpr int kSwipe = 25;

    explicit QMVUIHQINLeftView(QWidget* parent = nullptr);
    ~QMVUIHQINLeftView() override;

    void drawRect(QPainter& painter);
    // Creates or re-frames the three texts of rows 0 to maxRowCount - 1.
    void CreateTextView();
    // Fills the texts from the names and codes.
    void drawLabelInView();
    void DrawBackground(QPainter& painter, int n);
    void DrawSelectBG(QPainter& painter, const std::vector<int>& rows);

    void setHaveIndex(int n);
    void setHaveCode(int n);
    int getHaveIndex() const { return haveIndex; }
    int getHaveCode() const { return haveCode; }
    // n below 1 means 20; a change re-creates the texts.
    void ChangeMaxRowCount(int n);
    int getMaxRowCount() const { return maxRowCount; }
    void setSelectedIndex(int i);
    // Marks no row and redraws, telling no one; a tap still chooses a row.
    void ClearSelection();
    // The rows whose name or code would differ with these names and codes;
    // every shown row when the rows shown would change in number.
    QRegion ChangedRows(const std::vector<QMVGridData>& names, const std::vector<QMVGridData>& codes) const;

    // The body's report of a tap.
    void tapOnviewSelectRow(QObject* sender, const std::vector<int>& rows, int clicked) override;
    // The page event of a swipe from the touch's start to the point; 0 for none.
    int GetMouseMoveType(QPoint point) const;
    void DealMovingEvent(int pageEvent);
    void singleTap(int row);
    void doubleTap();
    void touchesBegan(QPoint point);
    void touchesMoved();
    void touchesEnded(QPoint point, int tapCount);
    int HitRow(qreal y) const;

    // The text with the tag, null for none.
    const QMVRowLabel* Label(int tag) const;

    void setDelegate(OnHQScrollViewSelectDelegate* delegate);
    OnHQScrollViewSelectDelegate* delegate() const;
    void setInScrollView(QMVUIHQINCenterView* body) { inScrollView = body; }
    QMVUIHQINCenterView* getInScrollView() const { return inScrollView; }
    void setM_bIsOtherBG(bool light);
    bool IsOtherBG() const { return m_bIsOtherBG; }

    int nameWidth = 0;
    int codeWidth = 0;
    int curIndexRow = -1;
    int preIndexRow = -1;
    int cellHeight = 43;
    std::vector<QMVGridData> ayNameData;
    std::vector<QMVGridData> ayCodeData;
    std::vector<int> selectRow{0};
    int indexStarPos = 1;
    int iMouseMove = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillLabel(QMVRowLabel& label, const QMVGridData& cell);
    // The row strip at the pane's width, null without artwork.
    QPixmap Strip();
    // Whether the strip, drawn for all maxRowCount rows, covers every point
    // of the pane opaquely.
    bool StripsCover(const QPixmap& strip);
    // Sets WA_OpaquePaintEvent from the present fields and size, before the
    // next paint is planned; a pane that stops covering repaints whole.
    void DecideOpaque();

    int maxRowCount = 0;
    int haveIndex = 0;
    int haveCode = 1;
    bool m_nInitLable = false;
    bool m_bInDraw = false;
    bool m_bIsOtherBG = false;
    bool m_bStripsCover = false; // the last pass's strips covered the pane, opaquely
    qmv::hqin::StripArt m_stripArt;
    QPoint startTouchPosition;
    QPointer<QMVUIHQINCenterView> inScrollView;
    OnHQScrollViewSelectDelegate* m_delegate = nullptr;
    std::weak_ptr<const bool> m_delegateAlive;
    std::vector<QMVRowLabel> m_labels;
    qmv::Gestures* m_gestures = nullptr;
    qmv::hqin::TextCache m_texts;
};
