/*
 * Drives a row picker and a date picker from set-up to answer without a user. A test configures
 * the picker, lets the event loop run, moves the wheel and then answers the sheet by button index.
 * The result reaches the shared Owner through a delegate call 100 ms later, on a clock the test
 * advances by hand. The limits of the date wheel are checked apart from the widgets, through a
 * static function that takes the current time as an argument.
 */
#include "platform/ActionSheet.h"
#include "platform/Clock.h"
#include "platform/Window.h"
#include "ui/widgets/QMVCMyComboxView.h"

#include <QApplication>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace
{

class Owner : public QObject, public QMVMyComboxSelect, public QMVMyDateSelect
{
public:
    std::vector<std::tuple<uint32_t, int, QString>> choices;
    std::vector<QDate> dates;
    void OnComboxSel(uint32_t id, int row, const QString& text) override { choices.emplace_back(id, row, text); }
    // Keeps only the day; the id and the time of day are dropped.
    void OnDateSelect(uint32_t, const QDateTime& date) override { dates.push_back(date.date()); }
};

struct PickerTest : ::testing::Test
{
    // The manual clock is global state, so it is switched on and off around each test.
    void SetUp() override { qmv::Clock::setManual(true); }
    void TearDown() override { qmv::Clock::setManual(false); }
    qmv::Window window;
    Owner owner;
};

} // namespace

TEST_F(PickerTest, OKReportsTheRowOnTheWheelATenthOfASecondLater)
{
    QPointer<QMVCMyComboxView> picker = new QMVCMyComboxView(window.canvas());
    picker->SetCombox(9, {QStringLiteral("人民币"), QStringLiteral("美元"), QStringLiteral("港币")}, 0);
    picker->setDelegate(&owner);
    picker->setTitle(QStringLiteral("币种"));
    QApplication::processEvents();
    ASSERT_TRUE(picker->m_baseSheet());
    EXPECT_EQ(picker->m_baseSheet()->title(), QStringLiteral("币种"));
    // Row 2 differs from the starting row 0, so the text reported must come from the wheel.
    picker->m_PickerView()->setSelectedRow(2);
    picker->m_baseSheet()->answer(QMVPickerSheetView::kOKIndex);
    EXPECT_TRUE(picker->IsRemoved());
    EXPECT_TRUE(owner.choices.empty());
    qmv::Clock::advance(100);
    ASSERT_EQ(owner.choices.size(), 1u);
    EXPECT_EQ(owner.choices[0], std::make_tuple(9u, 2, QStringLiteral("港币")));
}

TEST_F(PickerTest, CancelAndAnEmptyWheelReportNothing)
{
    auto* cancelled = new QMVCMyComboxView(window.canvas());
    cancelled->SetCombox(1, {QStringLiteral("A")}, 0);
    cancelled->setDelegate(&owner);
    auto* empty = new QMVCMyComboxView(window.canvas());
    // This picker never gets any rows, so OK has nothing to report.
    empty->setDelegate(&owner);
    QApplication::processEvents();
    cancelled->m_baseSheet()->answer(QMVPickerSheetView::kCancelIndex);
    empty->m_baseSheet()->answer(QMVPickerSheetView::kOKIndex);
    qmv::Clock::advance(100);
    EXPECT_TRUE(owner.choices.empty());
}

// The limited case needs a weekday, a time from 9:30 to 15:00 with both ends included, and a start
// date. The last row is within those hours but asks for an end date, so it runs from the epoch to
// now.
TEST_F(PickerTest, StartDatesInTradingHoursStayWithin93DaysOfTheEnd)
{
    const QDateTime epoch = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    struct Case
    {
        QDateTime now;
        bool isEnd;
        bool limited;
    };
    // 2026-12-26 is a Saturday, 2026-12-28 a Monday.
    const Case cases[] = {
        {QDateTime(QDate(2026, 12, 26), QTime(10, 0)), false, false},
        {QDateTime(QDate(2026, 12, 28), QTime(15, 1)), false, false},
        {QDateTime(QDate(2026, 12, 28), QTime(9, 29)), false, false},
        {QDateTime(QDate(2026, 12, 28), QTime(15, 0)), false, true},
        {QDateTime(QDate(2026, 12, 28), QTime(9, 30)), true, false},
    };
    for (const auto& c : cases)
    {
        const auto [low, high] = QMVCMyDateView::DateLimits(c.now, 3600, c.isEnd);
        if (c.limited)
        {
            // With now at 15:00 and an offset of 3600 seconds, the upper limit is 14:00 and the
            // lower one lies kStartWindowSeconds before that.
            EXPECT_EQ(high, c.now.addSecs(-3600));
            EXPECT_EQ(low, c.now.addSecs(-3600 - QMVCMyDateView::kStartWindowSeconds));
        }
        else
        {
            EXPECT_EQ(low, epoch) << c.now.toString().toStdString();
            // Outside the limited case the offset of 3600 seconds is not subtracted.
            EXPECT_EQ(high, c.now);
        }
    }
}

TEST_F(PickerTest, TheDatePickerAnswersTheWheelsDate)
{
    auto* picker = new QMVCMyDateView(window.canvas());
    picker->SetDatePicker(3, QDateTime(QDate(2026, 11, 2), QTime(0, 0)));
    picker->SetimumDate(0, true);
    picker->setDelegate(&owner);
    QApplication::processEvents();
    ASSERT_TRUE(picker->m_baseSheet());
    EXPECT_TRUE(picker->WheelShown());
    picker->m_DatePicker()->setDate(QDate(2026, 10, 9));
    picker->m_baseSheet()->answer(QMVPickerSheetView::kOKIndex);
    qmv::Clock::advance(100);
    EXPECT_EQ(owner.dates, (std::vector<QDate>{QDate(2026, 10, 9)}));
}
