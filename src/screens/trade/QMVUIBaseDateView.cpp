/*
 * Holds a begin and an end date for a query, shows them in a bar and lets each be changed through
 * a date picker. A touch on a field or its button opens the picker, and the picker's answer comes
 * back through OnDateSelect, which stores the date and refreshes its text and number. Each date
 * thus lives in three forms that must change together: a QDate, the text on show and a yyyymmdd
 * integer. "确定" only tells the delegate to load, while goOk judges the range and returns its
 * verdict to its caller.
 */
#include "screens/trade/QMVUIBaseDateView.h"

#include "foundation/QMVVugColor.h"
#include "foundation/QMVVugMsgBox.h"
#include "platform/Clock.h"
#include "platform/TextField.h"
#include "platform/Theme.h"
#include "screens/trade/QMVUIBaseSearchView.h"
#include "ui/QMVUIBaseStyle.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUIImageView.h"

namespace
{

constexpr int kDefaultDays = 30;
constexpr int kOpenLimitDays = 30;
constexpr int kClosedLimitDays = 360;
// The two dates' panel at the left of the bar, and "确定" beside it.
constexpr QRect kPanelFrame(0, 0, 454, QMVUIBaseDateView::kBarHeight);
constexpr QRect kOKFrame(464, 7, 70, 30);

// The range's dates: the accent on the dark skin, a dark blue that reads on
// the white one.
constexpr int32_t DateColour(bool dark)
{
    return dark ? 0x5B9CF9 : 0x0042BC;
}

// Hours and minutes are packed into one number, so 9:30 becomes 930 and 15:00 becomes 1500. Both
// ends count as open, and as seconds are dropped, 15:00:59 still does. Qt numbers Monday 1 and
// Sunday 7, so 5 is Friday. The caller must pass local time.
bool InTradingHours(const QDateTime& now)
{
    const int hhmm = now.time().hour() * 100 + now.time().minute();
    const int weekday = now.date().dayOfWeek();
    return weekday <= 5 && hhmm >= 930 && hhmm <= 1500;
}

} // namespace

QMVUIBaseDateView::QMVUIBaseDateView(QWidget* parent)
    : QMVUIBaseView(parent)
{
}

QDate QMVUIBaseDateView::Today()
{
    return qmv::Clock::now().toLocalTime().date();
}

QString QMVUIBaseDateView::DateText(QDate date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

// Turns "2024-03-05" into 20240305, so that comparing two numbers compares the dates. Text that is
// not ten characters long or names no real day gives 0, as does the empty text DateText makes of
// an invalid date.
int QMVUIBaseDateView::GetDateStringToInt(const QString& text)
{
    if (text.size() != 10)
        return 0;
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    return date.isValid() ? date.year() * 10000 + date.month() * 100 + date.day() : 0;
}

void QMVUIBaseDateView::setUp()
{
    QMVUIBaseView::setUp();
    // Today is read once so that both ends rest on the same day. The default range runs from 30
    // days ago to yesterday, a difference of 29 days, which passes even the tighter limit in goOk.
    const QDate today = Today();
    dtBegDate = today.addDays(-kDefaultDays);
    dtEndDate = today.addDays(-1);
    MakeDatePanel();
    MakeOKButton();
    // The fields must exist by now: the setters skip the text when there is no field and would
    // update only the number.
    SetBegDateText(dtBegDate);
    SetEndDateText(dtEndDate);
}

void QMVUIBaseDateView::MakeDatePanel()
{
    // A plain panel under its picture: an image view lets touches through,
    // and so would every field and button put in it.
    m_pLeftView = new qmv::View(this);
    m_pLeftView->setFrame(kPanelFrame);
    // The picture is made before the fields and buttons, so these siblings stack above it.
    auto* line = new QMVUIImageView(QStringLiteral("QMVSearchDateLine.png"), m_pLeftView);
    line->setFrame(m_pLeftView->rect());
    line->show();
    m_pLeftView->show();

    auto field = [this](const QRect& frame)
    {
        auto* input = new qmv::TextField(m_pLeftView);
        input->setGeometry(frame);
        input->setFrame(false);
        input->setPlaceholderText(QStringLiteral("请选择日期"));
        input->setAlignment(Qt::AlignCenter);
        input->setFont(qmv::Theme::font(18));
        // The colour is read from the skin flag when the field is made; nothing here recolours it
        // later.
        const QColor colour = colorByCOLORREF(DateColour(g_nQMVBlackTitle == 1));
        input->setStyleSheet(QStringLiteral("background: transparent; border: none; color: %1;").arg(colour.name()));
        input->setReadOnly(true);
        input->setFocusPolicy(Qt::NoFocus);
        input->show();
        return input;
    };
    tfBegInput = field(QRect(80, 12, 135, 27));
    tfEndInput = field(QRect(305, 12, 135, 27));

    auto picker = [this](const QRect& frame, std::function<void()> action)
    {
        auto* button = new QMVUIImageButton(m_pLeftView);
        button->setImage(QStringLiteral("QMVBaseTextFieldCmbBG.png"), QStringLiteral("QMVBaseTextFieldCmbBG.png"));
        button->setGeometry(frame);
        button->setAction(std::move(action));
        button->show();
        return button;
    };
    btnBegDate = picker(QRect(65, 7, 40, 28), [this] { goBegDate(); });
    btnEndDate = picker(QRect(290, 7, 40, 28), [this] { goEndDate(); });
    // A touch on a field opens its picker, never a keyboard.
    for (auto [input, open] : {std::pair{tfBegInput.data(), &QMVUIBaseDateView::goBegDate},
                               std::pair{tfEndInput.data(), &QMVUIBaseDateView::goEndDate}})
    {
        // The cover lies over the field and is raised above its siblings. It also overlaps part of
        // the picker button (from x 80 of 65 to 105 for the begin date), which does no harm as
        // both open the same picker.
        auto* cover = new QMVUIImageButton(m_pLeftView);
        cover->setGeometry(input->geometry());
        cover->setAction([this, action = open] { (this->*action)(); });
        cover->show();
        cover->raise();
    }
}

void QMVUIBaseDateView::MakeOKButton()
{
    btnOK = new QMVUIImageButton(this);
    btnOK->setBackgroundImage(QStringLiteral("QMVNavButtonBG.png"), QStringLiteral("QMVNavButtonBGHight.png"));
    btnOK->setTitleColor(Qt::white, Qt::white);
    btnOK->setFontSize(15);
    btnOK->setText(QStringLiteral("确定"));
    btnOK->setAction([this] { doOK(); });
    btnOK->setGeometry(kOKFrame);
    btnOK->show();
}

void QMVUIBaseDateView::setFrame(const QRect& frame)
{
    QMVUIBaseView::setFrame(frame);
    if (m_pLeftView)
        m_pLeftView->setFrame(kPanelFrame);
    if (btnOK)
        btnOK->setGeometry(kOKFrame);
}

// Updates the text and the number but not dtBegDate, so a caller assigns that member as well.
void QMVUIBaseDateView::SetBegDateText(QDate date)
{
    if (tfBegInput)
        tfBegInput->setText(DateText(date));
    nBegDateNum = GetDateStringToInt(DateText(date));
}

void QMVUIBaseDateView::SetEndDateText(QDate date)
{
    if (tfEndInput)
        tfEndInput->setText(DateText(date));
    nEndDateNum = GetDateStringToInt(DateText(date));
}

void QMVUIBaseDateView::goBegDate()
{
    ShowDateView(kBegin, QStringLiteral("查询起始日期"));
}

void QMVUIBaseDateView::goEndDate()
{
    ShowDateView(kEnd, QStringLiteral("查询截止日期"));
}

void QMVUIBaseDateView::ShowDateView(uint32_t kind, const QString& title)
{
    if (kind != kBegin && kind != kEnd)
        return;
    auto* picker = qmv::make<QMVCMyDateView>(this);
    picker->setGeometry(rect());
    picker->setDelegate(this);
    picker->setTitle(title);
    if (kind == kBegin)
    {
        const QDateTime now = qmv::Clock::now().toLocalTime();
        // Both times share the same time of day, so the difference is in whole days: an end date
        // of yesterday normally gives 86400. An end date after today would be negative and becomes
        // 0, and the upper bound keeps the cast to int from overflowing.
        const qint64 seconds = std::max<qint64>(0, QDateTime(dtEndDate, now.time()).secsTo(now));
        picker->SetimumDate(int(std::min<qint64>(seconds, 0x7FFFFFFF)), false);
        // The button's geometry is relative to the panel. It fits this view unmapped because the
        // panel sits at 0, 0.
        picker->m_rcShowRect = btnBegDate ? btnBegDate->geometry() : QRect();
        picker->SetDatePicker(kBegin, QDateTime(dtBegDate, QTime(12, 0)));
    }
    else
    {
        picker->SetimumDate(0, true);
        picker->m_rcShowRect = btnEndDate ? btnEndDate->geometry() : QRect();
        picker->SetDatePicker(kEnd, QDateTime(dtEndDate, QTime(12, 0)));
    }
}

// Takes only the day and drops the time. The two dates are not compared here, so the begin may lie
// after the end until goOk refuses it.
void QMVUIBaseDateView::OnDateSelect(uint32_t kind, const QDateTime& date)
{
    if (kind == kBegin)
    {
        dtBegDate = date.date();
        SetBegDateText(dtBegDate);
    }
    else if (kind == kEnd)
    {
        dtEndDate = date.date();
        SetEndDateText(dtEndDate);
    }
}

void QMVUIBaseDateView::doOK()
{
    if (m_pDelegate)
        m_pDelegate->LoadPage();
}

void QMVUIBaseDateView::setTwoDay()
{
    const QDate today = Today();
    dtBegDate = today.addDays(-1);
    dtEndDate = today;
    SetBegDateText(dtBegDate);
    SetEndDateText(dtEndDate);
}

// Both ends are yesterday, a range of 0 days that goOk accepts.
void QMVUIBaseDateView::setOneDay()
{
    dtBegDate = Today().addDays(-1);
    dtEndDate = dtBegDate;
    SetBegDateText(dtBegDate);
    SetEndDateText(dtEndDate);
}

bool QMVUIBaseDateView::goOk()
{
    if (nEndDateNum < nBegDateNum)
    {
        VugMsgBox("系统提示", "选择日期错误：结束日期小于开始日期！");
        return false;
    }
    const bool open = InTradingHours(qmv::Clock::now().toLocalTime());
    const int limit = open ? kOpenLimitDays : kClosedLimitDays;
    // The difference excludes the first day, and a range equal to the limit passes: in trading
    // hours 1 to 31 March is 30 days and is accepted, 1 March to 1 April is 31 and is refused.
    if (dtBegDate.daysTo(dtEndDate) > limit)
    {
        const QString text = QStringLiteral("%1,查询间隔不能大于%2天！")
                                 .arg(open ? QStringLiteral("开市时间") : QStringLiteral("闭市时间"))
                                 .arg(limit);
        VugMsgBox("系统提示", text.toUtf8().constData());
        return false;
    }
    return true;
}
