// The system settings against the simulator: a K-line average and an
// average's colour changed on their pages reach the chart beside the watch
// list and stay after a restart, as does the white theme of the settings
// file; "还原设置" brings every default back.
#include "StockScreenJourney.h"
#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCMacFilePath.h"
#include "platform/ActionSheet.h"
#include "platform/Alert.h"
#include "platform/Navigation.h"
#include "platform/TextField.h"
#include "quote/charts/QMVCTechAnalysis.h"
#include "quote/indicators/QMVCTechMasterObj.h"
#include "screens/settings/QMVColorSetSheet.h"
#include "screens/settings/QMVSystermSettingViewController.h"
#include "screens/stock/QMVUIStockDisplayView.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUISettingPages.h"

#include <QImage>
#include <QTest>

namespace
{
constexpr int32_t kOrange = 0xFF8000;

// A firm's white theme: the theme switch and colours that read on a light
// ground, as its settings file carries them.
struct ThemeColour
{
    MekKey key;
    int32_t colour;
};
constexpr ThemeColour kWhiteTheme[] = {
    {MekKey::GifBackColor, 0xFFFFFF},
    {MekKey::GifInSideBack, 0xFFFFFF},
    {MekKey::GifGridColor, 0xD6DAE0},
    {MekKey::GifInSideGrid, 0xD6DAE0},
    {MekKey::GifFixTextColor, 0x3C424C},
    {MekKey::GifclWhite, 0x1B1F24},
    {MekKey::GifTitleColor, 0x1040A0},
    {MekKey::GifTechText, 0x966400},
    {MekKey::GifCoordinateColor, 0xC81E1E},
    {MekKey::GifclFenshiPrice, 0x1040A0},
    {MekKey::GifclAvgPrice, 0xE69600},
    {MekKey::GifclFenshiMid, 0x787878},
    {MekKey::GifclFenshiBottomHor, 0x3C424C},
    {MekKey::GifVolumeAxis, 0x966400},
    {MekKey::GifclAvg2, 0x0078D7},
    {MekKey::GifclAvg3, 0xC800C8},
    {MekKey::GifclAvg4, 0x00A050},
    {MekKey::GifclAvg5, 0x0064C8},
    {MekKey::GifSolidPKline, 0x0E9F4F},
    {MekKey::GifUpColor, 0xD9302C},
    {MekKey::GifDownColor, 0x0E9F4F},
    {MekKey::GifclBuy, 0xD9302C},
    {MekKey::GifclSell, 0x0E9F4F},
    {MekKey::GifJinE, 0xA03C00},
    {MekKey::GifXianShou, 0x966400},
    {MekKey::GifTotalHand, 0x006EA0},
    {MekKey::GifCompanyColor, 0x966400},
};
constexpr ThemeColour kWhiteLists[] = {
    {MekKey::ReportCode, 0x3C424C},  {MekKey::ReportName, 0x1B1F24},     {MekKey::ReportEqual, 0x1B1F24},
    {MekKey::ReportRaise, 0xD9302C}, {MekKey::ReportDown, 0x0E9F4F},     {MekKey::ReportVolum, 0x3C424C},
    {MekKey::ReportMoney, 0xA03C00}, {MekKey::ReportRealBack, 0xFFF0D2}, {MekKey::ReportSelected, 0xC8E1FA},
};
} // namespace

class SettingsJourney : public StockScreenJourney
{
protected:
    QString SettingsFile() const { return QMVCMacFilePath::DataRoot() + QStringLiteral("Setting/SysParam.cfg"); }

    // The settings page over the watch-list tab, as the service centre
    // shows it in its pane.
    QMVSystermSettingViewController* OpenSettings(int page)
    {
        // Over the watch list, once its first answers are in.
        ShowTab(QStringLiteral("我的自选"));
        if (!HasRows(1) || !Idle())
            return nullptr;
        g_nCurrentID = page;
        auto owned = std::make_unique<QMVSystermSettingViewController>();
        QMVSystermSettingViewController* settings = owned.get();
        settings->setTitle(QStringLiteral("行情设置"));
        g_navigationController->push(std::move(owned), false);
        if (!waitUntil([settings] { return settings->isVisible(); }))
            return nullptr;
        settings->SetViewSize(settings->view()->rect());
        settings->m_tvMenu()->layoutIfNeeded();
        settle();
        return settings;
    }
    void CloseSettings()
    {
        g_navigationController->pop(false);
        settle();
    }
    static QMVMyTableData* Row(QMVSystermSettingViewController* settings, const QString& label)
    {
        for (auto* rows : {&settings->m_ayFenshiKLine, &settings->m_ayReportSetting, &settings->m_ayColorSetting})
            for (auto& row : *rows)
                if (row.m_strName == label)
                    return &row;
        return nullptr;
    }
    // Replaces a field's text as a user does: everything selected, then typed.
    void Retype(qmv::TextField* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        typeText(field, text);
    }

    // The K-line chart beside the list, once it shows its moving averages.
    QMVCTechAnalysis* Tech() const
    {
        QMVUIBaseHQView* main =
            Screen() && Screen()->m_pStockView() ? Screen()->m_pStockView()->hqViewMain.data() : nullptr;
        QMVCMsgWnd* window = main ? main->GetMsgWnd() : nullptr;
        return window ? window->GetFenShiObj()->PageAs<QMVCTechAnalysis>(QMVPageRole::Tech) : nullptr;
    }
    bool ShowsKLine()
    {
        ShowTab(QStringLiteral("我的自选"));
        if (!HasRows(1) || !waitUntil([this] { return Screen()->m_pStockView() && Idle(); }))
            return false;
        QMVUIImageButton* change = Screen()->m_pStockView()->pBtnTrendTechSwitch;
        if (!change || !waitUntil([change] { return change->isVisible(); }))
            return false;
        click(change);
        return waitUntil(
            [this]
            {
                const QMVCTechAnalysis* page = Tech();
                return page && page->m_nValueNum > 20 && page->m_pKLineObj && page->m_pKLineObj->m_pTechObj();
            },
            20000);
    }
    int AveragePeriod() const
    {
        const QMVCTechMasterObj* averages = Tech() ? Tech()->m_pKLineObj->m_pTechObj() : nullptr;
        return averages && averages->m_nParams > 0 ? int(averages->m_pParamValue[0]) : -1;
    }
    // Pixels of the chart beside the list in the colour.
    int PixelsOf(int32_t colour) const
    {
        QWidget* chart = Screen()->m_pStockView()->hqViewMain;
        const QImage image = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += (image.pixel(x, y) & 0xFFFFFF) == uint32_t(colour);
        return count;
    }
};

TEST_F(SettingsJourney, AnAverageAColourAndTheThemeAreKeptAfterARestart)
{
    // The first average of the K-line takes 7 bars.
    QMVSystermSettingViewController* settings = OpenSettings(QMVSettingPage::Chart);
    ASSERT_TRUE(settings);
    QMVMyTableData* average = Row(settings, QStringLiteral("自定义均线1"));
    ASSERT_TRUE(average && average->m_pField);
    EXPECT_EQ(average->m_pField->text(), QStringLiteral("5"));
    click(average->m_pField);
    QMVCMyTextFiledView* entry = settings->m_pTextSetView();
    ASSERT_TRUE(waitUntil([entry] { return entry->isVisible(); }));
    EXPECT_EQ(entry->m_LabelMsg()->text(), QStringLiteral("自定义均线1(0-250)"));
    // A period beyond the range shows its bound.
    Retype(entry->m_TextField(), QStringLiteral("300"));
    EXPECT_EQ(entry->m_TextField()->text(), QStringLiteral("250"));
    Retype(entry->m_TextField(), QStringLiteral("7"));
    click(entry->m_btnOk());
    ASSERT_TRUE(waitUntil([average] { return average->m_pField->text() == QStringLiteral("7"); }));
    EXPECT_EQ(g_pDefStyle->m_pParam->GetKLineAvg1(), 7);
    EXPECT_FALSE(entry->isVisible());
    shot(QStringLiteral("settings-chart"));
    CloseSettings();

    // Its line turns orange.
    settings = OpenSettings(QMVSettingPage::Colour);
    ASSERT_TRUE(settings);
    QMVMyTableData* line = Row(settings, QStringLiteral("指标均线1"));
    ASSERT_TRUE(line && line->m_pField);
    settings->m_tvMenu()->scrollToRow({0, int(line->m_nFlag & QMVMyTableData::kPositionMask)});
    settle();
    click(line->m_pField);
    QMVColorSetSubView* panel = settings->pSubView();
    ASSERT_TRUE(waitUntil([panel] { return panel && panel->isVisible(); }));
    EXPECT_EQ(panel->m_LabelMsg->text(), QStringLiteral("指标均线1"));
    Retype(panel->m_TextFieldG, QStringLiteral("128"));
    Retype(panel->m_TextFieldB, QStringLiteral("0"));
    EXPECT_EQ(panel->m_nColor, kOrange);
    settle();
    shot(QStringLiteral("settings-colour"));
    auto* sheet = qobject_cast<QMVColorSetSheet*>(settings->OpenColorSheet());
    ASSERT_TRUE(sheet && sheet->m_baseSheet());
    click(find(QStringLiteral("确定")));
    ASSERT_TRUE(waitUntil([] { return g_pDefStyle->m_clAvg1 == kOrange; }));
    const MekRgb stored = g_pDefStyle->m_pParam->GetGifclAvg1();
    EXPECT_EQ(std::make_tuple(stored.red, stored.green, stored.blue), std::make_tuple(255, 128, 0));
    CloseSettings();

    // The chart beside the watch list draws the 7-bar average in orange.
    ASSERT_TRUE(ShowsKLine());
    EXPECT_EQ(AveragePeriod(), 7);
    EXPECT_TRUE(waitUntil([this] { return PixelsOf(kOrange) > 50; }));

    // A restart keeps both; with the white theme in the settings file the
    // stock is shown in it.
    Stop();
    {
        QMVCHqDataBufferArray_Mek file;
        file.Init(SettingsFile());
        ASSERT_TRUE(file.SetBackStyle(1));
        for (const auto& [key, colour] : kWhiteTheme)
            ASSERT_TRUE(file.SetRgb(key, (colour >> 16) & 255, (colour >> 8) & 255, colour & 255));
        for (const auto& [key, colour] : kWhiteLists)
            ASSERT_TRUE(file.SetColor(key, colour));
    }
    Start();
    EXPECT_EQ(g_nQMVBlackTitle, 2) << "the skin follows the theme";
    ASSERT_TRUE(ShowsKLine());
    EXPECT_EQ(g_pDefStyle->m_nBackStyle, 1);
    EXPECT_EQ(AveragePeriod(), 7);
    EXPECT_TRUE(waitUntil([this] { return PixelsOf(kOrange) > 50; }));
    ASSERT_TRUE(Idle());
    shot(QStringLiteral("stock-white-theme"));

    // A change of settings keeps the theme.
    settings = OpenSettings(QMVSettingPage::Chart);
    ASSERT_TRUE(settings);
    click(Row(settings, QStringLiteral("显示时钟"))->m_pSwitch);
    ASSERT_TRUE(waitUntil([] { return g_pDefStyle->m_pParam->GetGifClock() == 0; }));
    EXPECT_EQ(g_pDefStyle->m_pParam->GetBackStyle(), 1);
    CloseSettings();
}

TEST_F(SettingsJourney, RestoringTheDefaultsBringsBackTheAveragesColoursAndTheDarkTheme)
{
    Stop();
    {
        QMVCHqDataBufferArray_Mek file;
        file.Init(SettingsFile());
        ASSERT_TRUE(file.SetKLineAvg1(9));
        ASSERT_TRUE(file.SetBackStyle(1));
        ASSERT_TRUE(file.SetGifclAvg1(255, 128, 0));
    }
    Start();
    QMVSystermSettingViewController* settings = OpenSettings(QMVSettingPage::Chart);
    ASSERT_TRUE(settings);
    EXPECT_EQ(Row(settings, QStringLiteral("自定义均线1"))->m_pField->text(), QStringLiteral("9"));
    click(settings->RestoreButton());
    ASSERT_TRUE(waitUntil([this] { return reads(QStringLiteral("已经还原到默认设置！！")); }));
    click(find(QStringLiteral("确定")));
    settings->m_tvMenu()->layoutIfNeeded();
    EXPECT_EQ(Row(settings, QStringLiteral("自定义均线1"))->m_pField->text(), QStringLiteral("5"));
    EXPECT_EQ(g_pDefStyle->m_nBackStyle, 0);
    EXPECT_EQ(g_pDefStyle->m_clAvg1, 0xFFFFFF);
    CloseSettings();

    Stop();
    Start();
    EXPECT_EQ(g_nQMVBlackTitle, 1) << "the dark skin is back";
    ASSERT_TRUE(ShowsKLine());
    EXPECT_EQ(AveragePeriod(), 5);
    EXPECT_EQ(g_pDefStyle->m_nBackStyle, 0);
    EXPECT_EQ(PixelsOf(kOrange), 0);
}

TEST_F(SettingsJourney, TheShippedColoursReadOnTheWhiteTheme)
{
    // The shipped settings with only the theme switched to white.
    Stop();
    {
        QMVCHqDataBufferArray_Mek file;
        file.Init(SettingsFile());
        ASSERT_TRUE(file.SetBackStyle(1));
    }
    Start();
    ASSERT_TRUE(ShowsKLine());
    EXPECT_EQ(g_pDefStyle->m_BackColor, 0xFFFFFF);
    // The chart has a light ground and no yellow, the colour of the dark
    // ground's titles and volumes.
    EXPECT_TRUE(waitUntil([this] { return PixelsOf(0xFFFFFF) > 1000; }));
    EXPECT_EQ(PixelsOf(0xFFFF00), 0);
    ASSERT_TRUE(Idle());
    shot(QStringLiteral("stock-white-theme-shipped"));

    // The colour page shows the colours as they are drawn.
    QMVSystermSettingViewController* settings = OpenSettings(QMVSettingPage::Colour);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->m_nBackColor, 0xFFFFFF);
    EXPECT_EQ(settings->m_nTotalHand, 0x006EA0);
    shot(QStringLiteral("settings-colours-white-theme"));
    CloseSettings();
}
