/*
 * Shows a list or a date picker as a sheet for one question and reports the answer to the
 * delegate. Making the view queues the sheet for the next turn of the loop, so rows, title, range
 * and anchor have to be set before control returns there. A button press stores the wheel's value,
 * schedules OnOK or OnCancel through Later and then removes the view. m_nPending and m_removed
 * together hold back the deletion until the scheduled step has run.
 */
#include "ui/widgets/QMVCMyComboxView.h"

#include "platform/ActionSheet.h"
#include "platform/Clock.h"

#include <QTimeZone>

namespace
{

// Four blank rows of the sheet reserve the height the wheel sits in.
constexpr int kWheelRows = 4;
constexpr int kSheetRow = 44;
constexpr int kWheelHeight = kWheelRows * kSheetRow;

} // namespace

QMVPickerSheetView::QMVPickerSheetView(QWidget* parent)
    : qmv::View(parent)
{
    // The view itself is never seen; only its sheet is.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QMVPickerSheetView::~QMVPickerSheetView()
{
    if (m_sheet)
        m_sheet->close();
}

void QMVPickerSheetView::setTitle(const QString& title)
{
    m_title = title;
}

void QMVPickerSheetView::QueueShow()
{
    // The flag is never cleared, so a view queues its sheet once at most.
    if (m_queued)
        return;
    m_queued = true;
    QPointer<QMVPickerSheetView> self(this);
    QMetaObject::invokeMethod(
        this,
        [self]
        {
            if (self)
                self->ShowInView();
        },
        Qt::QueuedConnection);
}

void QMVPickerSheetView::ShowInView()
{
    if (m_sheet || m_removed)
        return;
    QStringList buttons;
    for (int i = 0; i < kWheelRows; ++i)
        buttons << QString();
    // The four blank rows take indexes 0 to 3, which puts these two at 4 and 5, the values of
    // kOKIndex and kCancelIndex; a change of kWheelRows must change those as well.
    buttons << QStringLiteral("确定") << QStringLiteral("取消");
    QPointer<QMVPickerSheetView> self(this);
    m_sheet = new qmv::ActionSheet(this, m_title, buttons,
                                   [self](int index)
                                   {
                                       if (self)
                                           self->Clicked(index);
                                   });
    m_sheet->setCancelIndex(kCancelIndex);
    if (QWidget* wheel = Wheel())
        m_sheet->setContent(wheel, kWheelHeight);
    if (!m_rcShowRect.isEmpty())
    {
        // m_rcShowRect is in the parent's coordinates, while the anchor is in those of the canvas.
        QWidget* canvas = qmv::Overlay::canvasOf(this);
        const QWidget* from = parentWidget() ? parentWidget() : this;
        m_sheet->setAnchor(QRect(from->mapTo(canvas, m_rcShowRect.topLeft()), m_rcShowRect.size()));
    }
}

void QMVPickerSheetView::Later(std::function<void()> step)
{
    // "确定" makes this 1, so RemoveFromSuperview hides the view without deleting it; after 100 ms
    // the count is 0 again, the step runs and the view is deleted. The step works on the view, so
    // the view has to last until then.
    ++m_nPending;
    qmv::Timer::singleShot(this, kAnswerDelayMs,
                           [this, step = std::move(step)]
                           {
                               --m_nPending;
                               step();
                               if (m_removed && m_nPending == 0)
                                   deleteLater();
                           });
}

void QMVPickerSheetView::RemoveFromSuperview()
{
    if (m_removed)
        return;
    m_removed = true;
    hide();
    if (m_nPending == 0)
        deleteLater();
}

QMVCMyComboxView::QMVCMyComboxView(QWidget* parent)
    : QMVPickerSheetView(parent)
{
    CreateSheetAndPicker(frame());
}

void QMVCMyComboxView::CreateSheetAndPicker(const QRect&)
{
    if (m_wheel)
        return;
    m_wheel = new qmv::PickerWheel(this);
    m_wheel->hide();
    connect(m_wheel, &qmv::PickerWheel::rowSelected, this, &QMVCMyComboxView::pickerDidSelectRow);
    QueueShow();
}

QWidget* QMVCMyComboxView::Wheel() const
{
    return m_wheel;
}

void QMVCMyComboxView::SetCombox(uint32_t nComboxID, const QStringList& ayData, int nDefault)
{
    m_nComboxID = nComboxID;
    m_nSelectIndex = nDefault;
    m_pickerData = ayData;
    if (m_wheel)
    {
        // The rows go in first because the default is an index into them.
        m_wheel->setRows(ayData);
        m_wheel->setSelectedRow(nDefault);
    }
}

void QMVCMyComboxView::pickerDidSelectRow(int row)
{
    m_nSelectIndex = row;
    if (row >= 0 && row < m_pickerData.size())
        m_nsSelectText = m_pickerData[row];
}

void QMVCMyComboxView::Clicked(int index)
{
    if (index == kOKIndex)
    {
        if (!m_wheel)
        {
            m_nSelectIndex = -1;
            m_nsSelectText.clear();
        }
        else
        {
            // Read from the wheel itself, so the default counts when the user never turned it. It
            // is read now because the sheet has taken the wheel over and may be gone with it when
            // OnOK runs.
            m_nSelectIndex = m_wheel->selectedRow();
            m_nsSelectText = m_nSelectIndex >= 0 ? m_wheel->titleOf(m_nSelectIndex) : QString();
        }
        Later([this] { OnOK(); });
    }
    else if (index == kCancelIndex)
        Later([this] { OnCancel(); });
    RemoveFromSuperview();
}

void QMVCMyComboxView::OnOK()
{
    if (!m_delegate || m_nSelectIndex < 0)
        return;
    if (auto* owner = dynamic_cast<QMVMyComboxSelect*>(m_delegate.data()))
        owner->OnComboxSel(m_nComboxID, m_nSelectIndex, m_nsSelectText);
}

QMVCMyDateView::QMVCMyDateView(QWidget* parent)
    : QMVPickerSheetView(parent)
{
    CreateSheetAndPicker(frame());
}

void QMVCMyDateView::CreateSheetAndPicker(const QRect&)
{
    if (m_wheel)
        return;
    m_wheel = new qmv::DatePicker(this);
    m_wheel->hide();
    m_wheel->setDate(qmv::Clock::now().date());
    QueueShow();
}

QWidget* QMVCMyDateView::Wheel() const
{
    // Until SetMiniData has run the sheet gets no wheel, only its blank rows and buttons.
    return m_wheelShown ? m_wheel : nullptr;
}

void QMVCMyDateView::SetDatePicker(uint32_t nDatePickerID, const QDateTime& date)
{
    m_nDatePickerID = nDatePickerID;
    m_dtDate = date;
    if (m_wheel)
        m_wheel->setDate(date.date());
}

std::pair<QDateTime, QDateTime> QMVCMyDateView::DateLimits(const QDateTime& now, int seconds, bool isEnd)
{
    const QDateTime epoch = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    // 14:05 becomes 1405. Both limits below are included, so 15:00:59 still counts as 1500.
    const int hhmm = now.time().hour() * 100 + now.time().minute();
    const int weekday = now.date().dayOfWeek() % 7; // Sunday 0 to Saturday 6
    const bool trading = hhmm >= 930 && hhmm <= 1500 && weekday != 0 && weekday != 6;
    if (!trading || isEnd)
        return {epoch, now};
    // With 86400 seconds the range runs from 94 days to 1 day before now: the window keeps its 93
    // days and moves back as a whole.
    return {now.addSecs(-(kStartWindowSeconds + seconds)), now.addSecs(-qint64(seconds))};
}

void QMVCMyDateView::SetimumDate(int seconds, bool isEnd)
{
    const QDateTime now = qmv::Clock::now().toLocalTime();
    const auto [minimum, maximum] = DateLimits(now, seconds, isEnd);
    SetMiniData(minimum, maximum);
}

void QMVCMyDateView::SetMiniData(const QDateTime& minimum, const QDateTime& maximum)
{
    if (m_wheel)
    {
        // An invalid limit leaves that end of the wheel's range alone, and only the date part is
        // used.
        const QDate low = minimum.isValid() ? minimum.date() : m_wheel->minimum();
        const QDate high = maximum.isValid() ? maximum.date() : m_wheel->maximum();
        m_wheel->setRange(low, high);
    }
    m_wheelShown = true;
}

void QMVCMyDateView::Clicked(int index)
{
    if (index == kOKIndex)
    {
        // The wheel gives a date only; the time set by SetDatePicker is kept, so 14:30 stays
        // 14:30, and without a valid one it is midnight.
        if (m_wheel)
            m_dtDate = QDateTime(m_wheel->date(), m_dtDate.isValid() ? m_dtDate.time() : QTime(0, 0));
        Later([this] { OnOK(); });
    }
    else if (index == kCancelIndex)
        Later([this] { OnCancel(); });
    RemoveFromSuperview();
}

void QMVCMyDateView::OnOK()
{
    if (!m_delegate)
        return;
    if (auto* owner = dynamic_cast<QMVMyDateSelect*>(m_delegate.data()))
        owner->OnDateSelect(m_nDatePickerID, m_dtDate);
}
