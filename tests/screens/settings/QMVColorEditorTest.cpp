// The colour editor: its channel bars, its fields and sliders, and the sheet
// that reports the chosen colour.
#include "platform/ActionSheet.h"
#include "platform/Clock.h"
#include "platform/Window.h"
#include "screens/settings/QMVColorDrawView.h"
#include "screens/settings/QMVColorSetSheet.h"
#include "screens/settings/QMVColorSetSubView.h"

#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace
{

// Keeps each report with its sender and id, in order of arrival, so a test can check how many came
// as well as what they said.
class Receiver : public QObject, public QMVCChooseColorMsg
{
public:
    std::vector<std::tuple<QObject*, uint32_t, uint32_t>> colours;
    void OnColorChange(QObject* sender, uint32_t id, uint32_t colour) override
    {
        colours.emplace_back(sender, id, colour);
    }
};

struct ColourEditor : ::testing::Test
{
    void SetUp() override
    {
        // With the clock set by hand, a delayed answer arrives when a test advances the time and
        // not before.
        qmv::Clock::setManual(true);
        // The canvas is the parent of this view and this view of the panel, so both are freed with
        // the window and the fixture keeps plain pointers.
        home = new qmv::View(window.canvas());
        panel = qmv::make<QMVColorSetSubView>(home);
        // The three channels differ, so a mix-up between them would show in the result.
        panel->setRGBValue(0x102030, true);
        // The id has its top bit set and would turn negative in a signed 32-bit value. It must
        // come back unchanged.
        panel->setDelegate(&receiver, 0x80010203);
    }
    // The clock mode is shared by the whole program, so it is put back for the tests that follow.
    void TearDown() override { qmv::Clock::setManual(false); }

    qmv::Window window;
    qmv::View* home = nullptr;
    QMVColorSetSubView* panel = nullptr;
    Receiver receiver;
};

} // namespace

TEST(ColourBar, RunsItsChannelOverTheWidthKeepingTheOthers)
{
    // A width of 103 leaves 100 inside the outline. At five lines to a unit that makes 500 lines,
    // starting at 10 + 2.
    const auto lines = QMVColorDrawView::BarLines(QRectF(10, 0, 103, 14), 0x00AB12, 1);
    ASSERT_EQ(lines.size(), 500u);
    // Line i carries i * 255 / 500 rounded down: 0.51 gives 0, 1.02 gives 1 and 2.04 gives 2. The
    // last line, 499, gives 254, so the bar ends one short of 255.
    const int32_t firstValues[] = {0, 0, 1, 1, 2};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(lines[i].colour, (firstValues[i] << 16) | 0x00AB12) << i;
    EXPECT_EQ(lines.back().colour, (254 << 16) | 0x00AB12);
    EXPECT_DOUBLE_EQ(lines.front().x, 12);
    // Five steps of 0.2 after the first line at 12.
    EXPECT_NEAR(lines[5].x, 13, 1e-9);
    // The green and blue bars work on their own channel.
    EXPECT_EQ(QMVColorDrawView::BarLines(QRectF(0, 0, 103, 14), 0xFF00FF, 2).back().colour, 0xFFFEFF);
    EXPECT_EQ(QMVColorDrawView::BarLines(QRectF(0, 0, 103, 14), 0x123400, 3).back().colour, 0x1234FE);
    // No room inside the outline: no lines.
    EXPECT_TRUE(QMVColorDrawView::BarLines(QRectF(0, 0, 3, 14), 0, 1).empty());
    // One unit more than the width that leaves no room, hence five lines.
    EXPECT_EQ(QMVColorDrawView::BarLines(QRectF(0, 0, 4, 14), 0, 1).size(), 5u);
    // The channels are numbered 1 to 3, and another number draws nothing.
    EXPECT_TRUE(QMVColorDrawView::BarLines(QRectF(0, 0, 100, 14), 0, 4).empty());
}

TEST_F(ColourEditor, ATypedValueIsCorrectedAndTakenInTheSameEdit)
{
    struct Case
    {
        QString typed;
        QString shown;
        int32_t colour;
    };
    // Each edit goes into the red field.
    const Case cases[] = {
        {QStringLiteral("300"), QStringLiteral("255"), 0xFF2030},
        {QString(), QStringLiteral("0"), 0x002030},
        {QStringLiteral("007"), QStringLiteral("7"), 0x072030},
        {QStringLiteral("128"), QStringLiteral("128"), 0x802030},
    };
    for (const Case& c : cases)
    {
        // Puts the colour back before each edit, so a row's result cannot depend on the row before
        // it.
        panel->setRGBValue(0x102030, true);
        panel->m_TextFieldR->setText(c.typed);
        // The handler corrects the field's text and updates the number, the slider and the preview
        // in one call. For 300 it writes back 255, and the colour becomes 0xFF2030.
        panel->TextFieldValueChange(panel->m_TextFieldR);
        EXPECT_EQ(panel->m_TextFieldR->text(), c.shown) << c.typed.toStdString();
        EXPECT_EQ(panel->m_nColor, c.colour) << c.typed.toStdString();
        // The colour has 24 bits, so shifting by 16 leaves the red channel alone.
        EXPECT_EQ(panel->m_nRValue, c.colour >> 16);
        EXPECT_EQ(panel->m_SliderR->value(), c.colour >> 16);
        EXPECT_EQ(panel->m_ImageView->m_nColorData, c.colour);
    }
    // The bars show the colour with their own channel cleared.
    EXPECT_EQ(panel->m_ImageViewR->m_nColorData, 0x002030);
    EXPECT_EQ(panel->m_ImageViewG->m_nColorData, 0x800030);
    EXPECT_EQ(panel->m_ImageViewB->m_nColorData, 0x802000);
}

TEST_F(ColourEditor, FieldsTakeAtMostThreeDigits)
{
    qmv::TextField* green = panel->m_TextFieldG;
    green->clear();
    // Keys go in one at a time, so each is accepted or refused by itself. The second 5 completes
    // 255, and the final 0 would be the fourth digit.
    for (const QChar key : QStringLiteral("2a5-50"))
        green->insertText(QString(key));
    EXPECT_EQ(green->text(), QStringLiteral("255")) << "letters, signs and a fourth digit are refused";
    EXPECT_EQ(panel->m_nGValue, 255);
    green->selectAll();
    // The field already has three digits, but the limit applies to the text after the edit, which
    // is one digit long.
    green->insertText(QStringLiteral("9"));
    EXPECT_EQ(green->text(), QStringLiteral("9")) << "a replacement is always allowed";
    EXPECT_EQ(panel->m_nColor, 0x100930);
}

TEST_F(ColourEditor, SlidersMoveTheChannelAndTheFieldsFollow)
{
    // Moving the slider is enough to reach the panel: 200 is 0xC8, the new blue channel.
    panel->m_SliderB->setValue(200);
    EXPECT_EQ(panel->m_nColor, 0x1020C8);
    EXPECT_EQ(panel->m_TextFieldB->text(), QStringLiteral("200"));
    panel->SliderValueChange(nullptr);
    panel->SliderValueChange(panel->m_TextFieldB);
    EXPECT_EQ(panel->m_nColor, 0x1020C8) << "other senders are ignored";
}

TEST_F(ColourEditor, TheSheetReportsTheColourOnOKOnly)
{
    panel->setShowInfo(QStringLiteral("上涨"));
    panel->setRGBValue(0x102030, true);
    EXPECT_EQ(panel->m_LabelMsg->text(), QStringLiteral("上涨"));
    // Cancel comes before OK on the same panel, which also shows that a panel handed back can be
    // used in another sheet.
    for (const int button : {QMVColorSetSheet::kCancelIndex, QMVColorSetSheet::kOKIndex})
    {
        receiver.colours.clear();
        // The sheet deletes itself after its answer. The guarded pointer turns null then, which is
        // how the test sees it go.
        QPointer<QMVColorSetSheet> sheet = new QMVColorSetSheet(QRect(0, 0, 1024, 768), panel, home);
        sheet->setDelegate(&receiver);
        sheet->setTitle(QStringLiteral("上涨"));
        QApplication::processEvents();
        ASSERT_TRUE(sheet->m_baseSheet());
        EXPECT_EQ(sheet->m_baseSheet()->title(), QStringLiteral("上涨"));
        EXPECT_EQ(panel->parentWidget(), sheet->m_baseSheet()) << "the panel is shown in the sheet";
        // On the second pass the slider may already stand at 0x40 and then signals nothing. The
        // colour is 0x104030 either way.
        panel->m_SliderG->setValue(0x40);
        sheet->m_baseSheet()->answer(button);
        EXPECT_EQ(panel->parentWidget(), home) << "and comes back";
        EXPECT_TRUE(panel->isHidden());
        // The panel returns at once, while the report waits for the delay.
        EXPECT_TRUE(receiver.colours.empty());
        qmv::Clock::advance(QMVColorSetSheet::kAnswerDelayMs);
        // Deferred deletions wait for an event loop, which a test does not run, so they are
        // delivered explicitly.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(sheet) << "the sheet goes";
        if (button == QMVColorSetSheet::kOKIndex)
        {
            ASSERT_EQ(receiver.colours.size(), 1u);
            EXPECT_EQ(std::get<1>(receiver.colours[0]), 0x80010203u);
            EXPECT_EQ(std::get<2>(receiver.colours[0]), 0x104030u);
        }
        else
            EXPECT_TRUE(receiver.colours.empty());
    }
}

TEST_F(ColourEditor, ThePanelsOwnOKReportsThroughThePanel)
{
    // Used without a sheet, the panel hides at once and reports after its own delay, naming itself
    // as the sender.
    panel->OnOK();
    EXPECT_TRUE(panel->isHidden());
    qmv::Clock::advance(QMVColorSetSubView::kAnswerDelayMs);
    ASSERT_EQ(receiver.colours.size(), 1u);
    EXPECT_EQ(receiver.colours[0], std::make_tuple(static_cast<QObject*>(panel), 0x80010203u, 0x102030u));
    panel->OnCancel();
    qmv::Clock::advance(QMVColorSetSubView::kAnswerDelayMs);
    // The count is still the one from OK, so the cancel added no report.
    EXPECT_EQ(receiver.colours.size(), 1u);
}
