#pragma once

#include "platform/View.h"
#include "ui/grids/QMVUIScrollView.h"

#include <QPointer>
#include <QSizeF>

class QLabel;

// The base of the data grids: a fixed corner, a header row that follows the
// body horizontally, a first column that follows it vertically, and the body,
// the only pane the user drags. A pull of the body 60 points past its top or
// bottom turns the page, with a label and an arrow that say what releasing
// will do.
class QMVUIBaseGridView : public qmv::View
{
    Q_OBJECT
public:
    // Pull states.
    enum State
    {
        kPulledBack = 1, // pulled down 60 points or more: release turns back
        kPullingBack = 2,
        kIdle = 3,
        kPulledNext = 4, // 60 points or more past the bottom: release turns on
    };
    static constexpr int kPullToTurn = 60;
    static constexpr int kTurnDelayMs = 300;
    static constexpr int kLabelWidth = 300;
    static constexpr int kArrowWidth = 23;
    static constexpr int kArrowHeight = 60;

    explicit QMVUIBaseGridView(QWidget* parent = nullptr);

    void setUp() override;
    void setFrame(const QRect& frame) override;
    virtual void InitSizeAndStyle();
    // 1 when the size changed, 0 when it equals the current one.
    bool SetCenterViewSize(QSizeF size);
    virtual void InitFrame(const QRect& frame);

    void SetScrollViewContent(QMVUIScrollView* follower, const QRectF& rect, bool flash);
    void setState(int state);
    void setNMaxCount(int count);
    int nMaxCount() const { return m_nMaxCount; }
    virtual void OnPageBack();
    virtual void OnPageNext();
    virtual void setMaxShowRows(int rows) { maxShowRows = rows; }

    // The body's scroll events.
    virtual void scrollViewDidScroll(QMVUIScrollView* scrollView);
    void scrollViewWillBeginDragging(QMVUIScrollView* scrollView);
    void scrollViewDidEndDragging(QMVUIScrollView* scrollView, bool willDecelerate);
    void scrollViewWillBeginDecelerating(QMVUIScrollView* scrollView);
    void scrollViewDidEndDecelerating(QMVUIScrollView* scrollView);
    void AddDragView(int x, int type);

    void setM_bIsOtherBG(bool light) { m_bIsOtherBG = light; }
    bool IsOtherBG() const { return m_bIsOtherBG; }

    QWidget* m_pTopLeftView() const { return m_topLeft; }
    QMVUIScrollView* m_pTopView() const { return m_top; }
    QMVUIScrollView* m_pLeftView() const { return m_left; }
    QMVUIScrollView* m_pCenterView() const { return m_center; }
    QLabel* backPage() const { return m_backPage; }
    QLabel* nextPage() const { return m_nextPage; }
    QLabel* m_pArrowImageUP() const { return m_arrowUp; }
    QLabel* m_pArrowImageDown() const { return m_arrowDown; }
    // The arrows' turn, in degrees: 0 as the image stands, 180 upside down.
    int UpArrowTurn() const { return m_upTurn; }
    int DownArrowTurn() const { return m_downTurn; }
    QString ArrowImage() const { return m_arrowImage; }
    // The pull state the body is in; 0 before its first scroll.
    int m_nState = 0;

    int m_nScrollStyle = 0;
    int m_nTopViewHeight = 43;
    int m_nLeftViewWidth = 100;
    int m_nDefaultCellHeight = 43;
    int m_nDefaultCellWidth = 80;
    QSizeF m_szCenterViewSize{480, 0};
    int maxShowRows = 0;
    int maxShowCols = 0;
    int nCurPage = 1;
    int nPageCount = 1;
    bool m_bTopDraging = false;
    bool m_bLeftDraging = false;
    bool m_bCenterpDraging = false;

protected:
    QMVUIScrollView* MakePane(bool body);

private:
    void Follow(bool flash);
    void TurnArrow(QLabel* arrow, int& turn, int degrees);
    // The steps of InitFrame.
    void PlacePanes(const QRect& frame);
    void PlacePageLabels();
    void PlaceArrow(QMVUIScrollView* host, QLabel*& arrow, const QRect& arrowFrame, int& turn);
    void PageTurnTest(QPoint offset);
    int PullHeight() const;
    QString PageText(const char* format) const;

    QWidget* m_topLeft = nullptr;
    QMVUIScrollView* m_top = nullptr;
    QMVUIScrollView* m_left = nullptr;
    QMVUIScrollView* m_center = nullptr;
    QLabel* m_backPage = nullptr;
    QLabel* m_nextPage = nullptr;
    QLabel* m_arrowUp = nullptr;
    QLabel* m_arrowDown = nullptr;
    QMVUIScrollView* m_arrowHost = nullptr;
    int m_upTurn = 0;
    int m_downTurn = 180;
    QString m_arrowImage = QStringLiteral("whiteArrow.png");
    int m_nMaxCount = 0;
    bool m_bIsOtherBG = false;
};
