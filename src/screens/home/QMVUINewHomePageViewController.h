#pragma once

#include "screens/home/QMVUIHomePageInfoView.h"
#include "screens/home/QMVUIHomePageLeftView.h"
#include "screens/home/QMVUIHomePageReportGridView.h"
#include "screens/home/QMVUIHomePageSZIndexView.h"
#include "ui/QMVScreenPush.h"
#include "ui/QMVUIBaseHQView.h"
#include "ui/QMVUIBaseIPadViewController.h"
#include "ui/QMVUIImageView.h"
#include "ui/widgets/QMVMutilScrollView.h"

#include <QPointer>
#include <QSize>

#include <vector>
struct CodeInfo;

// The home page, the first screen of the home tab: the shortcut panel on the
// left; then the watch list, the index charts and a pager of the
// international indices and the A-share ranking side by side; the news
// panel under those three; the shared news bar at the foot. It asks for no
// quote data itself: each appearance has the lists go back to their first
// pages and request them, the news refresh, and the stocks on show
// subscribed to server push in one request.
class QMVUINewHomePageViewController : public QMVUIBaseIPadViewController,
                                       public QMVUIBaseHQViewDelegate,
                                       public QMVMutilScrollViewDelegate
{
    Q_OBJECT
public:
    static constexpr uint32_t kPageInfo = 14; // centre, chart strip and news bar
    static constexpr QSize kMenuSize{188, 662};
    static constexpr QSize kColumnSize{265, 295};
    static constexpr QSize kNewsSize{810, 351};
    static constexpr int kGap = 5;
    static constexpr int kNewsGap = 12;
    static constexpr int kDotsHeight = 10;

    explicit QMVUINewHomePageViewController(QObject* parent = nullptr);
    ~QMVUINewHomePageViewController() override;

    void LoadLayoutMutilViews(uint32_t pageInfo, uint32_t mode) override;
    // Every list back to its first page and asked for, the news refreshed.
    virtual void LoadPageData();
    // Asks for the link's subscription, which holds the page's codes below
    // while the page is on show, beside the other quote views on show.
    virtual void SendAutoPush();
    // The codes the subscription carries, in order: the watch list's page,
    // the four instruments, the international indices' page, the ranking's.
    std::vector<CodeInfo> PushCodes() const;
    // The column size the layout uses: the report picture's, or 265 by 295.
    static QSize ColumnSize();
    static QSize MenuSize();

    QMVUIHomePageReportGridView* m_pUserStock() const { return m_userStock; }
    QMVUIHomePageReportGridView* m_pGuoJiIndex() const { return m_guoJi; }
    QMVUIHomePageReportGridView* m_pHuShenAStock() const { return m_huShen; }
    QMVUIHomePageSZIndexView* m_pSZIndex() const { return m_index; }
    QMVMutilScrollView* m_pScrollView() const { return m_pager; }
    QMVUIHomePageInfoView* m_pNewInfoView() const { return m_news; }
    QMVUIHomePageLeftView* m_pNewLeftView() const { return m_left; }
    QMVUIImageView* m_ImageBgView() const { return m_background; }
    const std::vector<QPointer<QMVUIHomePageReportGridView>>& m_aryGridViews() const { return m_pages; }

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    // The steps of LoadLayoutMutilViews.
    void PlaceBackground(qmv::View* root);
    template <typename T>
    void PlaceView(QPointer<T>& pane, const QRect& frame, qmv::View* root);
    QMVUIHomePageReportGridView* MakeReportGrid(QWidget* parent, int pageType, const QRect& frame, bool show);
    void PlacePager(qmv::View* root, const QRect& pagerRect);

    QPointer<QMVUIHomePageReportGridView> m_userStock;
    QPointer<QMVUIHomePageReportGridView> m_guoJi;
    QPointer<QMVUIHomePageReportGridView> m_huShen;
    QPointer<QMVUIHomePageSZIndexView> m_index;
    QPointer<QMVMutilScrollView> m_pager;
    QPointer<QMVUIHomePageInfoView> m_news;
    QPointer<QMVUIHomePageLeftView> m_left;
    QPointer<QMVUIImageView> m_background;
    // The pager's pages in order, made once.
    std::vector<QPointer<QMVUIHomePageReportGridView>> m_pages;
};
