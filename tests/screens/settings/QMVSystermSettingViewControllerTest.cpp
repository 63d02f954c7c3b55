// The system settings screen: its pages, what each editor stores, the copy
// between its fields and the settings file, restoring the defaults and a
// save that cannot be written.
#include "screens/settings/QMVSystermSettingViewController.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVVugMsgBox.h"
#include "platform/ActionSheet.h"
#include "platform/Alert.h"
#include "platform/Clock.h"
#include "platform/Notifications.h"
#include "platform/Picker.h"
#include "platform/TextField.h"
#include "platform/Window.h"
#include "screens/settings/QMVColorSetSheet.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUISettingPages.h"
#include "ui/widgets/QMVTableCells.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace
{

using Screen = QMVSystermSettingViewController;

// Drives the settings screen by real clicks over a SysParam.cfg in a temporary folder. A test
// first writes the file, or leaves it out, then calls Open, which builds the display style from
// the file and the screen on top of that style. After a change it compares the screen's own
// fields, the parameters held by g_pDefStyle and the file read afresh by Stored. The clock is
// manual, so switches, number entries, pickers and sheets report only when a test advances it.
// Alerts appear on the canvas of the fixture's window and notifications collect in m_posts.
class SettingsScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        qmv::Clock::setManual(true);
        m_window.show();
        SetVugMsgBoxHost(m_window.canvas());
        // Both observers add one string, name and object separated by a space, so a test can
        // compare posts as plain text. They share m_observer as their owner, which lets TearDown
        // remove them in one call.
        qmv::NotificationCenter::instance().addObserver(&m_observer, QStringLiteral("QMV_OnTechMsg"),
                                                        [this](const qmv::Notification& n)
                                                        { m_posts << n.name + u' ' + n.object.toString(); });
        qmv::NotificationCenter::instance().addObserver(&m_observer, QStringLiteral("QMV_OnChangeShowStyle"),
                                                        [this](const qmv::Notification& n)
                                                        { m_posts << n.name + u' ' + n.object.toString(); });
    }
    void TearDown() override
    {
        // The screen goes first, while the style, the alert host and the manual clock it was built
        // with are still in place. The globals are cleared afterwards so that the next test starts
        // without a style or a page.
        m_screen.reset();
        qmv::NotificationCenter::instance().removeObserver(&m_observer);
        SetVugMsgBoxHost(nullptr);
        g_pDefStyle.reset();
        g_nCurrentID = 0;
        qmv::Clock::setManual(false);
    }

    QString File() const { return m_dir.filePath(QStringLiteral("SysParam.cfg")); }
    void Write(const QByteArray& content)
    {
        // The file closes when this local leaves scope, so the bytes are on disk before Open reads
        // them. A failed assertion here returns from the helper only; the test itself goes on.
        QFile file(File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // The display style over the file, and the screen on the page, fitted to
    // a pane of the given width.
    void Open(int page, int width = 764)
    {
        // The style and the page id must be set before the screen is constructed. When a test
        // opens twice, the new screen is built before the assignment destroys the former one.
        g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
        g_pDefStyle->Init(File());
        g_nCurrentID = page;
        m_screen = std::make_unique<Screen>();
        m_screen->view()->setParent(m_window.canvas());
        m_screen->SetViewSize(QRect(0, 0, width, 700));
        m_screen->view()->show();
        // Lays the rows out now, so that tests can measure and click them without running the
        // event loop.
        Table()->layoutIfNeeded();
    }
    // The file as another reader sees it.
    QMVCHqDataBufferArray_Mek Stored() const
    {
        // A new store read from disk proves that a value was really written; the parameters in
        // g_pDefStyle could hold it without that.
        QMVCHqDataBufferArray_Mek store;
        store.Init(File());
        return store;
    }
    qmv::TableView* Table() const { return m_screen->m_tvMenu(); }
    QMVMyTableData& Row(const QString& label)
    {
        // All three pages are searched, whichever one is shown, and the first match wins. The
        // reference does not outlive a restore, which makes the rows anew, so look the row up
        // again afterwards.
        for (auto* rows : {&m_screen->m_ayFenshiKLine, &m_screen->m_ayReportSetting, &m_screen->m_ayColorSetting})
            for (auto& row : *rows)
                if (row.m_strName == label)
                    return row;
        ADD_FAILURE() << "no row " << label.toStdString();
        static QMVMyTableData none;
        return none;
    }
    void Tap(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    // The switch reports at the end of its slide.
    void Toggle(const QString& label)
    {
        Tap(Row(label).m_pSwitch);
        qmv::Clock::advance(QMVUIBaseSwitch::kSlideMs);
    }
    QStringList Messages() const
    {
        QStringList texts;
        // Hidden alerts are skipped because an answered one can still be a child of the canvas;
        // counting it would report an old message again.
        for (auto* alert : m_window.canvas()->findChildren<qmv::Alert*>())
            if (!alert->isHidden())
                texts << alert->message();
        return texts;
    }
    // Types the value into the number entry of the row and confirms it.
    void EnterNumber(const QString& label, const QString& keys)
    {
        Tap(Row(label).m_pField);
        QMVCMyTextFiledView* entry = m_screen->m_pTextSetView();
        ASSERT_TRUE(entry->isVisible());
        entry->m_TextField()->clear();
        // Keys go in one by one, as typing would, so that the entry's handling of each key takes
        // part.
        for (const QChar key : keys)
            entry->m_TextField()->insertText(QString(key));
        Tap(entry->m_btnOk());
        // The value reaches the screen only after this delay; without the step the row would still
        // show the old number.
        qmv::Clock::advance(QMVCMyTextFiledView::kAnswerDelayMs);
    }

    QTemporaryDir m_dir;
    qmv::Window m_window;
    // Serves only as the identity under which the observers are registered and removed.
    QObject m_observer;
    QStringList m_posts;
    std::unique_ptr<Screen> m_screen;
};

} // namespace

TEST_F(SettingsScreen, EachPageListsItsRowsUnderTheRestoreButton)
{
    struct Case
    {
        int page;
        int rows;
    };
    // The last id belongs to no page with rows: its table is empty, yet the restore button must
    // still be there.
    const Case cases[] = {
        {QMVSettingPage::Chart, 11}, {QMVSettingPage::Report, 12}, {QMVSettingPage::Colour, 27}, {3593, 0}};
    for (const Case& c : cases)
    {
        Open(c.page);
        EXPECT_EQ(Table()->rowCount(0), c.rows) << c.page;
        EXPECT_EQ(m_screen->RestoreButton()->text(), QStringLiteral("还原设置"));
        EXPECT_TRUE(m_screen->RestoreButton()->isVisible());
    }
    Open(QMVSettingPage::Report);
    std::vector<int> heights;
    for (int row = 0; row < 12; ++row)
        heights.push_back(Table()->rectForRow({0, row}).height());
    // The first and last rows are taller than the ten between them: 48 + 10 * 43 + 64 = 542 in
    // all.
    EXPECT_EQ(heights, (std::vector<int>{48, 43, 43, 43, 43, 43, 43, 43, 43, 43, 43, 64}));
    auto* cell = qobject_cast<QMVMyTableViewCellEx*>(Table()->cellAt({0, 7}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(QMVCellLabel(cell, QMVMyTableViewCellEx::kTitleTag)->text(), QStringLiteral("成交量颜色"));
    // The cell shows the row's own view, not a copy, so a control found through Row is the one on
    // screen.
    EXPECT_EQ(cell->SubView(), Row(QStringLiteral("成交量颜色")).m_pView.data());
}

TEST_F(SettingsScreen, AnEmptyFileLoadsTheDefaultsAndTheFirstSaveWritesEveryKey)
{
    Write("[TrendTechSetting]\nWANTHEAD=1\n");
    Open(QMVSettingPage::Report);
    EXPECT_EQ(m_screen->m_nKLineAvg2, 10);
    EXPECT_EQ(m_screen->m_nReportRaise, 0xBE0000);
    EXPECT_EQ(m_screen->m_nclBuy, 0xFFFFFF);
    EXPECT_EQ(m_screen->m_strSelType, QStringLiteral("2 选择背景"));
    // With false the call writes the fields out. Nothing was edited, so what lands in the file is
    // what loading filled in.
    m_screen->LoadAndSaveFile(false);
    const auto stored = Stored();
    EXPECT_EQ(stored.GetShowStyle(), 1);
    EXPECT_EQ(stored.GetDebugInfo(), 0);
    EXPECT_EQ(stored.GetGifWanthead(), 1) << "keys the screen does not edit keep their value";
    std::map<std::string, QMVIniSection> sections;
    stored.Profile().ReadEntryAllArray(nullptr, &sections);
    size_t keys = 0;
    for (const auto& [name, section] : sections)
        keys += section.values.size();
    // Keys are counted over every section: the 59 that the screen writes plus WANTHEAD, which was
    // in the file before and must survive the save.
    EXPECT_EQ(keys, 59u + 1u);
    EXPECT_EQ(stored.GetGifCompanyColor().green, 192);
}

TEST_F(SettingsScreen, OutOfRangeStoredValuesLoadAsTheirDefaults)
{
    Write("[TrendTechSetting]\nShowStyle=0\n[AutoPushSetting]\nDebugInfo=1\n"
          "[ColorSetting]\nUPCOLOR=300,0,0\nReportSelType=4\n");
    Open(QMVSettingPage::Report);
    EXPECT_EQ(m_screen->m_nUpColor, 0xFF0000);
    // A type of 4 falls back to 1, whereas a missing key gives 2, as the test of the empty file
    // shows. The two cases have different results and both must be kept.
    EXPECT_EQ(m_screen->m_strSelType, QStringLiteral("1 选择框"));
    EXPECT_EQ(Row(QStringLiteral("选中模式")).m_pField->text(), QStringLiteral("1 选择框"));

    // The first change writes them back corrected; "8001" follows only from
    // the second save on, once the stored show style differs from the loaded one.
    Toggle(QStringLiteral("升序"));
    auto stored = Stored();
    EXPECT_EQ(stored.GetReportAscending(), 1);
    EXPECT_EQ(stored.GetGifUpColor().red, 255);
    EXPECT_EQ(stored.GetReportSelType(), 1);
    EXPECT_EQ(stored.GetDebugInfo(), 0);
    EXPECT_EQ(stored.GetShowStyle(), 1);
    EXPECT_TRUE(m_posts.isEmpty());
    // The file now holds style 1 while 0 was loaded, so this save posts. The switch also goes
    // back, which turns the stored 1 for ascending into 0.
    Toggle(QStringLiteral("升序"));
    EXPECT_EQ(Stored().GetReportAscending(), 0);
    EXPECT_EQ(m_posts, QStringList{QStringLiteral("QMV_OnChangeShowStyle 8001")});
}

TEST_F(SettingsScreen, AnAverageIsKeptWithinItsRangeAndAnnounced)
{
    Open(QMVSettingPage::Chart);
    EnterNumber(QStringLiteral("自定义均线1"), QStringLiteral("300"));
    EXPECT_FALSE(m_screen->m_pTextSetView()->isVisible());
    // 300 lies above the upper bound and becomes 250; the row shows the corrected number, not the
    // typed one.
    EXPECT_EQ(Row(QStringLiteral("自定义均线1")).m_pField->text(), QStringLiteral("250"));
    EXPECT_EQ(Stored().GetKLineAvg1(), 250);
    EXPECT_EQ(m_posts.count(QStringLiteral("QMV_OnTechMsg 6003")), 1);
    // Every later save of this screen announces the averages again.
    Toggle(QStringLiteral("显示时钟"));
    EXPECT_EQ(Stored().GetGifClock(), 0);
    EXPECT_EQ(m_posts.count(QStringLiteral("QMV_OnTechMsg 6003")), 2);
    // The parameters in memory follow the save, so the charts need no reload of the file.
    EXPECT_EQ(g_pDefStyle->m_pParam->GetKLineAvg1(), 250);
}

TEST_F(SettingsScreen, APickerOpensOnTheStoredChoiceAndStoresTheChosenOne)
{
    Write("[TrendTechSetting]\nFONTSIZE=8\n");
    Open(QMVSettingPage::Chart);
    QMVMyTableData& row = Row(QStringLiteral("标题字体大小"));
    // The field shows the stored 8 as it is, although the picker does not offer it.
    EXPECT_EQ(row.m_pField->text(), QStringLiteral("8"));
    Tap(row.m_pField);
    QMVCMyComboxView* picker = m_screen->OpenPicker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->m_nSelectIndex, -1) << "8 is not one of the choices";
    QApplication::processEvents();
    ASSERT_TRUE(picker->m_baseSheet());
    EXPECT_EQ(picker->m_baseSheet()->title(), QStringLiteral("标题字体大小"));
    // Index 2 is the third choice, 12. The row and the file change only after the sheet's answer
    // and its delay.
    picker->m_PickerView()->setSelectedRow(2);
    picker->m_baseSheet()->answer(QMVPickerSheetView::kOKIndex);
    qmv::Clock::advance(QMVPickerSheetView::kAnswerDelayMs);
    EXPECT_EQ(row.m_pField->text(), QStringLiteral("12"));
    EXPECT_EQ(Stored().GetGifFontSize(), 12);
}

TEST_F(SettingsScreen, AColourChosenInTheEditorIsStoredAndShown)
{
    Open(QMVSettingPage::Colour);
    QMVMyTableData& row = Row(QStringLiteral("指标均线1"));
    Tap(row.m_pField);
    auto* sheet = qobject_cast<QMVColorSetSheet*>(m_screen->OpenColorSheet());
    ASSERT_TRUE(sheet);
    QApplication::processEvents();
    QMVColorSetSubView* panel = m_screen->pSubView();
    EXPECT_EQ(panel->m_nColor, 0xFFFFFF);
    EXPECT_EQ(panel->m_LabelMsg->text(), QStringLiteral("指标均线1"));
    // The text is set and the change handler called by hand. Green 300 is cut to 255 and blue
    // becomes 0, so the initial 0xFFFFFF ends as 0xFFFF00.
    panel->m_TextFieldG->setText(QStringLiteral("300"));
    panel->TextFieldValueChange(panel->m_TextFieldG);
    panel->m_TextFieldB->setText(QStringLiteral("0"));
    panel->TextFieldValueChange(panel->m_TextFieldB);
    sheet->m_baseSheet()->answer(QMVColorSetSheet::kOKIndex);
    qmv::Clock::advance(QMVColorSetSheet::kAnswerDelayMs);
    EXPECT_EQ(m_screen->m_nclAvg1, 0xFFFF00);
    const MekRgb stored = Stored().GetGifclAvg1();
    EXPECT_EQ(std::make_tuple(stored.red, stored.green, stored.blue), std::make_tuple(255, 255, 0));
    EXPECT_EQ(g_pDefStyle->m_clAvg1, 0xFFFF00) << "the charts drawn next use it";
    EXPECT_TRUE(row.m_pField->styleSheet().contains(QStringLiteral("#ffff00")));

    // The next row opens on its own colour and caption.
    Tap(Row(QStringLiteral("指标均线3")).m_pField);
    // The same panel object serves every row, so opening it must replace both colour and caption;
    // otherwise the yellow chosen above would still be there.
    EXPECT_EQ(panel->m_nColor, 0xFF00FF);
    EXPECT_EQ(panel->m_LabelMsg->text(), QStringLiteral("指标均线3"));
    // The screen may go while its sheet is open.
    QApplication::processEvents();
    m_screen.reset();
    // Objects given to deleteLater stay children until their deferred delete event runs, so it is
    // delivered here before the search for leftover sheets.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_window.canvas()->findChildren<qmv::ActionSheet*>().isEmpty());
}

TEST_F(SettingsScreen, RestoringTheDefaultsWritesThemAndSaysSo)
{
    // Each value differs from its default, so an untouched key would show up in the checks below.
    Write("[TrendTechSetting]\nKLineAvg1=7\nBackStyle=1\n[ColorSetting]\nAVG1=1,2,3\nREPORTRAISE=1,1,1\n");
    Open(QMVSettingPage::Chart);
    EXPECT_EQ(Row(QStringLiteral("自定义均线1")).m_pField->text(), QStringLiteral("7"));
    EXPECT_EQ(g_pDefStyle->m_nBackStyle, 1);
    Tap(m_screen->RestoreButton());
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("已经还原到默认设置！！")});
    const auto stored = Stored();
    EXPECT_EQ(stored.GetKLineAvg1(), 5);
    EXPECT_EQ(stored.GetBackStyle(), 0);
    EXPECT_EQ(stored.GetReportRaise(), 0xBE0000);
    EXPECT_EQ(stored.GetGifclAvg1().red, 255);
    EXPECT_EQ(g_pDefStyle->m_nBackStyle, 0) << "the dark theme is back";
    Table()->layoutIfNeeded();
    EXPECT_EQ(Row(QStringLiteral("自定义均线1")).m_pField->text(), QStringLiteral("5"));

    // Each restore makes the rows anew; the old ones go.
    for (auto* alert : m_window.canvas()->findChildren<qmv::Alert*>())
        alert->answer(0);
    Tap(m_screen->RestoreButton());
    Table()->layoutIfNeeded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Rows exist for all three pages, not just the shown one: 11 + 12 + 27 = 50. After two
    // restores a larger number would mean that former rows were left behind.
    EXPECT_EQ(m_screen->view()->findChildren<QWidget*>(QStringLiteral("qmvSettingRow")).size(), 11 + 12 + 27);
}

TEST_F(SettingsScreen, ASaveThatCannotBeWrittenSaysSoAndKeepsTheChange)
{
    Open(QMVSettingPage::Chart);
    // The folder goes: nothing can be written there.
    const QString folder = m_dir.path();
    // Removing the folder makes the write fail whatever rights the test runs with, which a
    // read-only flag would not do for a privileged user.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    Toggle(QStringLiteral("显示时钟"));
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("保存设置失败!")});
    EXPECT_EQ(m_screen->m_nClock, 0);
    EXPECT_EQ(g_pDefStyle->m_pParam->GetGifClock(), 0) << "the change is kept";

    // A restore that fails to reach the file is not reported as done.
    for (auto* alert : m_window.canvas()->findChildren<qmv::Alert*>())
        alert->answer(0);
    Tap(m_screen->RestoreButton());
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("保存设置失败!")});
    for (auto* alert : m_window.canvas()->findChildren<qmv::Alert*>())
        alert->answer(0);

    // Once the folder is back the next save writes everything.
    ASSERT_TRUE(QDir().mkpath(folder));
    // The clock went from 1 to 0 by the first switch and back to 1 by the failed restore, so this
    // switch stores 0 again. The untouched third average, 15, shows that the whole set was
    // written.
    Toggle(QStringLiteral("显示时钟"));
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(Stored().GetGifClock(), 0);
    EXPECT_EQ(Stored().GetKLineAvg3(), 15);
}

TEST_F(SettingsScreen, RowControlsStandByTheRightEdgeOfThePane)
{
    struct Case
    {
        int width;
        int x;
    };
    // The margin depends on the width: up to 500 the control starts 160 from the right edge (500 -
    // 160 = 340), from 501 on it is 180 (501 - 180 = 321).
    for (const Case c : {Case{500, 340}, Case{501, 321}})
    {
        Open(QMVSettingPage::Report, c.width);
        // Open has already fitted this width; fitting it again must give the same place, so the
        // offset may not add up over layouts.
        m_screen->SetViewSize(QRect(0, 0, c.width, 700));
        EXPECT_EQ(Row(QStringLiteral("升序")).m_pView->x(), c.x) << c.width;
    }
}
