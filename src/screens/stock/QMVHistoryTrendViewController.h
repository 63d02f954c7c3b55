#pragma once

#include "ui/QMVUIBaseIPadViewController.h"

#include <QPixmap>
#include <QString>

#include <cstdint>

class QMVUIBaseHQView;
namespace qmv
{
struct Notification;
}

// The intraday chart of one past trading day of a stock, in a pop-over of
// 450 x 400 without arrow, titled with the day, the name and the code. Each
// new day that arrives turns the page (down to an earlier day, up to a later
// one) and retitles it; a swipe on the chart asks the screen under the
// pop-over for the day before or after.
class QMVHistoryTrendViewController : public QMVUIBaseIPadViewController
{
    Q_OBJECT
public:
    static constexpr int kWidth = 450;
    static constexpr int kHeight = 400;
    static constexpr int kTurnMs = 400;

    explicit QMVHistoryTrendViewController(QObject* parent = nullptr);
    ~QMVHistoryTrendViewController() override;

    // The title "date  name  code" from the chart's day; "历史分时" without a
    // chart.
    void MakeTitleString();
    // A past day has been taken in: the notification's object is its date
    // as decimal text.
    void OnViewPage(const qmv::Notification& notice);
    using QMVUIBaseIPadViewController::SetTitleView;
    void SetTitleView(const QString& first, const QString& second) override;
    void willAnimateRotationToInterfaceOrientation(int orientation, double duration);

    // The pop-over's bar shows the title itself.
    void CreateTitleView() override {}
    // No toolbar, left menu or news bar.
    void LoadToolBar() {}
    void LoadLayoutMutilViews(uint32_t, uint32_t) override {}
    void AddScrollerNews(bool) override {}
    void RemoveScrollerNews(bool) override {}
    void AddMQRAToolBar() {}
    void RemoveMQRAToolBar() {}

    // The chart: the root view, a past day's intraday view.
    QMVUIBaseHQView* Chart();
    // The date a notification carries as decimal text, 0 when it carries none.
    static int32_t DateOfNotice(const qmv::Notification& notice);

    bool m_bHaveToolbar = false;
    // The day last shown, 0 before the first.
    int32_t hisDate = 0;
    // The page turn in progress: 3 up (a later day), 4 down, 0 none.
    int m_nTurning = 0;

protected:
    qmv::View* loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    QString TitleFor(int32_t date) const;
    void TurnPage(bool down);

    // The day on show as last drawn.
    QPixmap m_lastPage;
};
