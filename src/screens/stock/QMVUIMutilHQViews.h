#pragma once

#include "foundation/QMVStockRecords.h"
#include "screens/stock/QMVUIMutilHQViewsDelegate.h"
#include "ui/QMVUIBaseHQView.h"
#include "ui/widgets/QMVWeakDelegate.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMVUIHQTitlebarItem;
class QMVUIImageView;

// The three-pane quote container under a quote list: one stock in up to
// three quote panes side by side under a title row with its code, its name
// and a row of page tabs. Dragging a tab onto a pane makes that pane show
// the tab's page; a swipe on a chart or panel pane, or a chart's switch
// button, steps it through K-line, intraday and quote panel; a tab touched
// and released on its own place asks the owner to open that page.
//
// The container has no quote window of its own: each pane is a quote view of
// the factory below with its own window, and the container is the panes'
// delegate. The factory and the fixed index instruments are the stock
// screens' one place for making panes.
class QMVUIMutilHQViews : public QMVUIBaseHQView, public QMVUIBaseHQViewDelegate
{
    Q_OBJECT
public:
    static constexpr int kTitleHeight = 30;
    static constexpr int kPaneHeight = 275;
    static constexpr int kPaneMinWidth = 300; // a pane is shown only when this fits
    static constexpr int kLabelsWidth = 250;  // code and name before the first tab
    static constexpr int kTabStep = 76;       // a tab and its gap
    static constexpr int kTabWidth = 66;
    static constexpr int kTabHeight = 27;
    static constexpr int kTabGap = 10;
    static constexpr int kTabTagBase = 4096; // a tab's tag is its page type + 4096
    static constexpr int kParkedX = 1024;    // tabs that do not fit wait here
    static constexpr int kPassedX = -200;    // tabs of the pages before the row
    static constexpr int kTouchSlots = 10;
    static constexpr int kCopiesPerPage = 3;
    static constexpr int kTagTitleImage = 0x1111;
    static constexpr int kMaxShowAtInit = 4;

    explicit QMVUIMutilHQViews(QWidget* parent = nullptr);
    ~QMVUIMutilHQViews() override;

    // The factory.

    // A new view for the page type, its window registered on the quote
    // connection (no request of its own yet); null for a page type outside
    // the table. The delegate (a QObject adopting the quote view's delegate
    // interface, or null) is held weakly.
    template <class D>
    static std::unique_ptr<QMVUIBaseView> GetBaseView(int pageType, const QRect& frame, D* delegate)
    {
        return MakeBaseView(pageType, frame,
                            [delegate](QMVUIBaseHQView& view)
                            {
                                if (delegate)
                                    view.setDelegate(delegate);
                            });
    }
    // The same without a delegate.
    static std::unique_ptr<QMVUIBaseView> GetBaseView(int pageType, const QRect& frame)
    {
        return MakeBaseView(pageType, frame, {});
    }
    // A view of the factory as a quote view, a child of the parent in the
    // frame (not yet shown); null, and the view gone, where it is none.
    static QMVUIBaseHQView* AdoptQuoteView(std::unique_ptr<QMVUIBaseView> made, QWidget* parent, const QRect& frame);
    // The two fixed indices: 0 the Shanghai index, any other the Shenzhen one.
    static StockUserInfo GetFixedStockUserInfo(int index);

    // The container.

    // The owner (a QObject adopting QMVUIMutilHQViewsDelegate), held weakly.
    template <class T>
    void setM_pDelegate(T* owner)
    {
        m_delegate.Set(owner);
    }
    QMVUIMutilHQViewsDelegate* m_pDelegate() const { return m_delegate.Get(); }

    void setFrame(const QRect& frame) override;
    void LoadPageInfo(const QRect& rect);
    void CreatePage() { LoadPageInfo(frame()); }
    void CreateButtonList();
    // A new tab of the image style (1 the chart tabs, 0 the others), placed
    // in the title row.
    QMVUIHQTitlebarItem* GetTitleBarItem(int style, const QString& title, int tag);
    void ResetButtonList(const QRect& rect);
    // The "more" button: the next group of pages in the row.
    void ChangeShowButton();
    void CalMaxShowButton();
    void DrawButtonList();

    // Shows the stock in every pane but the index panes, requesting when
    // asked; nothing for no stock.
    void SetStock(const StockUserInfo* stock, bool bRequest);
    using QMVUIBaseHQView::SetStock;
    // Appends the codes of the panes the server pushes: quote panel,
    // intraday and the two index charts.
    void GetStockList(std::vector<CodeInfo>& list) const;

    // The panes' reports.
    bool QMVUIBaseHQViewMoving(QMVUIBaseHQView* view, unsigned dir) override;
    void QMVUIBaseHQViewClick(QMVUIBaseHQView* view, bool doubleClicked) override;

    // Touches on the title row: tabs picked up, dragged and dropped.
    void touchesBegan(const QMVTouchSet& touches, int nEventTouches) override;
    void touchesMoved(const QMVTouchSet& touches, int nEventTouches) override;
    void touchesEnded(const QMVTouchSet& touches, int nEventTouches) override;
    // Kind 0 began, 1 moved, 2 ended; true when all but one were handled.
    bool OnMuiltPointMove(const QMVTouchSet& touches, int kind);
    // The tab a touch at the point picks up, or null.
    QMVUIHQTitlebarItem* GetTitleItem(QPointF point) const;
    // A picked-up tab was let go at the point.
    void DealDownAndDrapEnd(QMVUIHQTitlebarItem* item, QPointF point);
    // Forgets every tracked touch; the tabs go home at once.
    void ReleaseMiltTouch();

    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void drawRect(QPainter& painter) override { (void)painter; }

    // The panes from left to right; null before the first layout.
    QMVUIBaseView* pView1() const { return m_panes[0]; }
    QMVUIBaseView* pView2() const { return m_panes[1]; }
    QMVUIBaseView* pView3() const { return m_panes[2]; }
    QMVUIBaseView* Pane(int index) const
    {
        return index >= 0 && index < int(m_panes.size()) ? m_panes[size_t(index)].data() : nullptr;
    }
    QWidget* titleView() const { return m_titleView; }
    QLabel* lblCode() const { return m_lblCode; }
    QLabel* lblName() const { return m_lblName; }
    QAbstractButton* btnMore() const { return m_btnMore; }
    const std::vector<QMVUIHQTitlebarItem*>& ayButtonList() const { return m_ayButtonList; }

    bool m_bInitButton = false;
    int m_nShowButton = 0;
    int m_nMaxShowCount = kMaxShowAtInit;
    // Ten touch slots: the last point of the touch tracked there, and the
    // tab it picked up.
    std::array<std::optional<QPointF>, kTouchSlots> nsTouchArray;
    std::array<QPointer<QMVUIHQTitlebarItem>, kTouchSlots> nsEventArray;

private:
    static std::unique_ptr<QMVUIBaseView> MakeBaseView(int pageType, const QRect& frame,
                                                       const std::function<void(QMVUIBaseHQView&)>& setDelegate);
    // A new pane of the page type in the place of pane `index`, behind the
    // title row; the old one leaves the connection at once and goes later,
    // since it may be the one reporting.
    QMVUIBaseHQView* ReplacePane(int index, int pageType);
    int PaneIndex(const QObject* view) const;
    void ApplyTitleColours();

    QMVWeakDelegate<QMVUIMutilHQViewsDelegate> m_delegate;
    std::array<QPointer<QMVUIBaseView>, 3> m_panes;
    QPointer<QWidget> m_titleView;
    QPointer<QMVUIImageView> m_titleImage;
    QPointer<QLabel> m_lblCode;
    QPointer<QLabel> m_lblName;
    QPointer<QAbstractButton> m_btnMore;
    std::vector<QMVUIHQTitlebarItem*> m_ayButtonList;
};
