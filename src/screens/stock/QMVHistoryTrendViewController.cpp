/*
 * Shows a past day's chart as the root view and turns a page when an "HQHisTrendPage" notice names
 * another date. OnViewPage compares that date with hisDate to choose the direction, and TurnPage
 * slides the picture in m_lastPage off the chart. hisDate and m_lastPage are then replaced
 * together, ready for the next turn.
 */
#include "screens/stock/QMVHistoryTrendViewController.h"

#include "foundation/QMVTextUtil.h"
#include "platform/Notifications.h"
#include "platform/SlideAnimation.h"
#include "screens/stock/QMVUIStockDetailView.h"
#include "screens/stock/QMVUIStockPopScreen.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>

namespace
{
const QString kTitle = QStringLiteral("历史分时");
constexpr int kCurlUp = 3;
constexpr int kCurlDown = 4;
} // namespace

QMVHistoryTrendViewController::QMVHistoryTrendViewController(QObject* parent)
    : QMVUIBaseIPadViewController(parent)
{
    m_bHaveToolbar = false;
}

QMVHistoryTrendViewController::~QMVHistoryTrendViewController() = default;

qmv::View* QMVHistoryTrendViewController::loadView()
{
    // Chart() finds the chart by casting this root view, so a view not derived from
    // QMVUIBaseHQView would leave the controller without title dates and page turns.
    return qmv::make<QMVUIHistoryTrendView>();
}

void QMVHistoryTrendViewController::viewDidLoad()
{
    QMVUIBaseIPadViewController::viewDidLoad();
    setTitle(kTitle);
    view()->resize(kWidth, kHeight);
    LoadToolBar();
    qmv::NotificationCenter::instance().addObserver(this, QStringLiteral("HQHisTrendPage"),
                                                    [this](const qmv::Notification& notice) { OnViewPage(notice); });
}

void QMVHistoryTrendViewController::viewDidAppear(bool animated)
{
    if (isViewLoaded())
        MakeTitleString();
    else
        setTitle(kTitle);
    QMVUIBaseIPadViewController::viewDidAppear(animated);
}

QMVUIBaseHQView* QMVHistoryTrendViewController::Chart()
{
    return isViewLoaded() ? qobject_cast<QMVUIBaseHQView*>(view()) : nullptr;
}

QString QMVHistoryTrendViewController::TitleFor(int32_t date) const
{
    return QStringLiteral("%1  %2").arg(date).arg(QMVStockTitleText(m_pStock));
}

void QMVHistoryTrendViewController::MakeTitleString()
{
    QMVUIBaseHQView* chart = Chart();
    if (!chart)
    {
        setTitle(kTitle);
        return;
    }
    // A chart without a message window has no day to name yet, and the present title stays.
    if (chart->GetMsgWnd())
        setTitle(TitleFor(chart->GetActiveDate()));
}

void QMVHistoryTrendViewController::SetTitleView(const QString& first, const QString&)
{
    // The pop-over's bar shows one line: the day, the name and the code.
    setTitle(first);
}

int32_t QMVHistoryTrendViewController::DateOfNotice(const qmv::Notification& notice)
{
    if (!notice.object.isValid())
        return 0;
    int32_t date = 0;
    // Text that does not parse gives 0, which OnViewPage drops: "20240105" becomes 20240105, "abc"
    // becomes 0.
    return qmv::ParseInt(notice.object.toString().toStdString(), date) ? date : 0;
}

void QMVHistoryTrendViewController::OnViewPage(const qmv::Notification& notice)
{
    const int32_t date = DateOfNotice(notice);
    if (date <= 0)
        return;
    // A repeated notice for the day on show turns no page and keeps the stored picture.
    if (hisDate == date)
        return;
    // The chart holds the new day already: its picture is the page the next
    // turn takes away.
    QPixmap shown;
    // The grab must come before TurnPage, which lays the old picture over the chart; taken later,
    // it would show the old day.
    if (QMVUIBaseHQView* chart = Chart())
        shown = chart->grab();
    // The first day has no predecessor, so it is only recorded. If 20240104 then follows 20240105,
    // the smaller number means an earlier day and TurnPage gets true.
    if (hisDate != 0)
    {
        TurnPage(date < hisDate);
        SetTitleView(TitleFor(date), QString());
    }
    hisDate = date;
    m_lastPage = shown;
}

void QMVHistoryTrendViewController::TurnPage(bool down)
{
    QMVUIBaseHQView* chart = Chart();
    // Without an earlier picture there is no animation, but OnViewPage still sets the title and
    // records the day.
    if (!chart || m_lastPage.isNull())
        return;
    // The day shown before leaves over the new one: down for an earlier day,
    // up for a later one.
    m_nTurning = down ? kCurlDown : kCurlUp;
    // The leaf is a child of the chart and covers it completely, so the new day appears only as
    // the leaf slides away.
    auto* leaf = new QLabel(chart);
    leaf->setGeometry(chart->rect());
    leaf->setPixmap(m_lastPage);
    leaf->show();
    leaf->raise();
    // The slide lasts 400 ms and the pop-over may be closed meanwhile, so the callback reaches the
    // controller through a QPointer before resetting m_nTurning.
    QPointer<QMVHistoryTrendViewController> self(this);
    qmv::slideOut(leaf, down ? qmv::SlideEdge::Bottom : qmv::SlideEdge::Top, kTurnMs,
                  [self, leaf]
                  {
                      leaf->deleteLater();
                      if (self)
                          self->m_nTurning = 0;
                  });
}

void QMVHistoryTrendViewController::willAnimateRotationToInterfaceOrientation(int, double)
{
    LayoutTitleView();
    if (isViewLoaded())
        view()->update();
}
