/*
 * Checks the display settings on two levels: the store, which reads and writes a sectioned
 * key=value file, and the style object, which turns the stored values into the colours, flags and
 * font cell used for drawing. Each test works on a settings file in its own temporary folder,
 * given to Init together with a bundle file where one matters. A setter on the store changes the
 * file, and the style follows when InitStyle or CalcFontSize is called again. The theme tests rely
 * on that order.
 */
#include "foundation/QMVCDisStyleObj.h"

#include "foundation/QMVCVugRect.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// The file is closed when the function returns, so its content is complete before a store opens
// it.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened reads as empty.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(QMVCHqDataBufferArray_Mek, MissingKeysGiveTheirDefaults)
{
    QTemporaryDir dir;
    QMVCHqDataBufferArray_Mek store;
    // The file does not exist in the new folder, so every value below is a default.
    store.Init(dir.filePath("SysParam.cfg"));
    EXPECT_EQ(store.GetKLineAvg1(), 5);
    EXPECT_EQ(store.GetKLineAvg2(), 10);
    EXPECT_EQ(store.GetKLineAvg3(), 15);
    EXPECT_EQ(store.GetCommFontSize(), 15);
    EXPECT_EQ(store.GetGifFontSize(), 18);
    EXPECT_EQ(store.GetReportFontSize(), 16);
    EXPECT_EQ(store.GetReportSelType(), 2);
    EXPECT_EQ(store.GetAutoPush(), 1);
    EXPECT_EQ(store.GetDebugInfo(), 0);
    EXPECT_EQ(store.GetReportRaise(), 0xBE0000);
    EXPECT_EQ(store.GetReportSelected(), 0x00A0D2);
    // A colour with no stored value and no default of its own reports -1 as its red part, whereas
    // the report colours come packed with a default.
    EXPECT_EQ(store.GetGifUpColor().red, -1);
    EXPECT_EQ(store.GetGifZbkind(), "");
}

TEST(QMVCHqDataBufferArray_Mek, StoredValuesFollowTheReadRules)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("SysParam.cfg");
    // Each entry tries one rule. A font size of 0 counts as unset, but an average of 0 is a real
    // value. A report font size of 3 is raised to 8 and a selection type of -4 to 1. A colour with
    // a part above 255, or with two parts instead of three, is dropped as a whole for its default.
    // Key names match in any case.
    WriteFile(path, "[TrendTechSetting]\nCommFontSize=0\nFONTSIZE=0\nklineavg1=0\n[ColorSetting]\nReportFontSize=3\n"
                    "ReportSelType=-4\nREPORTCODE=1,2,3\nREPORTRAISE=300,0,0\nREPORTDOWN=1,2\nUPCOLOR=9,8,7\n"
                    "[AutoPushSetting]\nAutoPush=0\n[Other]\nKLineAvg2=99\n");
    QMVCHqDataBufferArray_Mek store;
    store.Init(path);
    EXPECT_EQ(store.GetCommFontSize(), 15);
    EXPECT_EQ(store.GetGifFontSize(), 18);
    EXPECT_EQ(store.GetKLineAvg1(), 0);  // 0 switches the line off
    EXPECT_EQ(store.GetKLineAvg2(), 10); // keys of other sections are not read
    EXPECT_EQ(store.GetReportFontSize(), 8);
    EXPECT_EQ(store.GetReportSelType(), 1);
    EXPECT_EQ(store.GetReportCode(), 0x010203);
    EXPECT_EQ(store.GetReportRaise(), 0xBE0000);
    EXPECT_EQ(store.GetReportDown(), 0x00B400);
    EXPECT_EQ(store.GetGifUpColor().blue, 7);
    EXPECT_EQ(store.GetAutoPush(), 0);
}

TEST(QMVCHqDataBufferArray_Mek, SettersRewriteTheFileAndResetRestoresDefaults)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("SysParam.cfg");
    // The comment line and the empty sections are there to show that rewriting and resetting keep
    // them.
    WriteFile(path, "; display settings\n[TrendTechSetting]\nKLineAvg1=7\n[AutoPushSetting]\n[ColorSetting]\n");
    QMVCHqDataBufferArray_Mek store;
    store.Init(path);
    EXPECT_TRUE(store.SetKLineAvg1(20));
    EXPECT_TRUE(store.SetReportCode(0x102030));
    EXPECT_TRUE(store.SetGifTechText(1, 2, 3));
    // The line break is removed on writing, since it would otherwise split the entry into two
    // lines of the file.
    EXPECT_TRUE(store.SetGifZbkind("MACD\nX"));
    EXPECT_TRUE(store.SetDebugInfo(1));

    // A second store sees only what reached the file, not what the first holds in memory.
    QMVCHqDataBufferArray_Mek reread;
    reread.Init(path);
    EXPECT_EQ(reread.GetKLineAvg1(), 20);
    EXPECT_EQ(reread.GetReportCode(), 0x102030);
    EXPECT_EQ(reread.GetGifTechText().green, 2);
    EXPECT_EQ(reread.GetGifZbkind(), "MACDX");
    EXPECT_EQ(reread.GetDebugInfo(), 1);
    // Packed colours are written as decimal parts: 0x10, 0x20 and 0x30 become 16, 32 and 48.
    EXPECT_TRUE(ReadAll(path).contains("REPORTCODE=16,32,48"));

    EXPECT_TRUE(reread.ResetToDefault());
    // The average goes to the built-in 5, not back to the 7 the file began with, because a reset
    // deletes the keys.
    EXPECT_EQ(reread.GetKLineAvg1(), 5);
    EXPECT_EQ(reread.GetDebugInfo(), 0);
    EXPECT_EQ(ReadAll(path), "; display settings\n[TrendTechSetting]\n[AutoPushSetting]\n[ColorSetting]\n");
}

TEST(QMVCHqDataBufferArray_Mek, CopiesTheBundleFileWhenTheStoreIsMissing)
{
    QTemporaryDir dir;
    const QString bundle = dir.filePath("bundle.cfg");
    const QString data = dir.filePath("SysParam.cfg");
    WriteFile(bundle, "[TrendTechSetting]\nKLineAvg3=30\n");
    QMVCHqDataBufferArray_Mek store;
    EXPECT_TRUE(store.Init(data, bundle));
    EXPECT_EQ(store.GetKLineAvg3(), 30);
    EXPECT_EQ(ReadAll(data), ReadAll(bundle));

    // The data file exists by now, so a changed bundle no longer has any influence.
    WriteFile(bundle, "[TrendTechSetting]\nKLineAvg3=40\n");
    QMVCHqDataBufferArray_Mek again;
    again.Init(data, bundle);
    EXPECT_EQ(again.GetKLineAvg3(), 30); // the user's copy is kept
}

TEST(QMVCDisStyleObj, InitStyleLoadsColoursFlagsAndTheFontCell)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("SysParam.cfg");
    WriteFile(path, "[TrendTechSetting]\nCommFontSize=12\nBackStyle=2\n[ColorSetting]\nUPCOLOR=200,10,10\n"
                    "DOWNCOLOR=999,0,0\nReportFontSize=20\n[AutoPushSetting]\nAutoPush=0\nHqInitData=1\n");
    QMVCDisStyleObj style;
    style.Init(path);
    EXPECT_EQ(style.m_UpColor, QMVCDisStyleObj::VugRGB(200, 10, 10));
    EXPECT_EQ(style.m_nBackStyle, 2);
    EXPECT_EQ(style.m_nReportFontSize, 20);
    EXPECT_EQ(style.m_nReportPreFrame, 20);
    EXPECT_EQ(style.m_nAutoPush, 0);
    // The file holds a 1, but the flag is loaded as 0 while AutoPush is 0.
    EXPECT_EQ(style.m_nHqInitData, 0); // needs auto-push on too
    // m_szFont is a global rather than a member of style. The cell is two higher than it is wide:
    // 12 by 14 here, and 15 by 17 below, where a size of 0 falls back to 15.
    EXPECT_EQ(m_szFont, (QMVCVugSize{12, 14}));

    style.m_pParam->SetAutoPush(1);
    // The style's fields are copies, so the changed setting arrives with this call.
    style.InitStyle();
    EXPECT_EQ(style.m_nHqInitData, 1);
    style.m_pParam->SetCommFontSize(0);
    style.CalcFontSize();
    EXPECT_EQ(m_szFont, (QMVCVugSize{15, 17}));
}

TEST(QMVCDisStyleObj, BundleDefaultsMatchTheBuiltInOnes)
{
    QTemporaryDir dir;
    QMVCDisStyleObj fromBundle;
    fromBundle.Init(dir.filePath("SysParam.cfg"), QStringLiteral(":/config/SysParam.cfg"));
    // Left without Init, so it holds the values its constructor gives; the shipped file has to
    // agree with them.
    const QMVCDisStyleObj builtIn;
    EXPECT_EQ(fromBundle.m_UpColor, builtIn.m_UpColor);
    EXPECT_EQ(fromBundle.m_clAvg4, builtIn.m_clAvg4);
    EXPECT_EQ(fromBundle.m_nAutoPush, 1);
    EXPECT_EQ(fromBundle.m_pParam->GetKLineAvg2(), 10);
}

TEST(QMVCDisStyleObj, TheWhiteThemeDrawsTheDarkGroundColoursInTheirLightForms)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("SysParam.cfg");
    QMVCDisStyleObj style;
    style.Init(path, QStringLiteral(":/config/SysParam.cfg"));
    EXPECT_EQ(style.m_BackColor, 0x000000);
    EXPECT_EQ(style.m_clTotalHand, 0xFFFF00);

    // The shipped colours with the theme switched to white; one colour the
    // user chose.
    style.m_pParam->SetBackStyle(1);
    // A colour that is neither a dark-ground nor a light form, so it must pass through both themes
    // unchanged.
    style.m_pParam->SetGifXianShou(0x12, 0x34, 0x56);
    style.InitStyle();
    struct Case
    {
        // A pointer to member lets one loop compare many fields of the same style.
        int32_t QMVCDisStyleObj::*member;
        int32_t white;
    };
    const Case cases[] = {
        {&QMVCDisStyleObj::m_BackColor, 0xFFFFFF},    {&QMVCDisStyleObj::m_InSideBack, 0xFFFFFF},
        {&QMVCDisStyleObj::m_clWhite, 0x1B1F24},      {&QMVCDisStyleObj::m_clTotalHand, 0x006EA0},
        {&QMVCDisStyleObj::m_clXianShou, 0x123456},   {&QMVCDisStyleObj::m_nReportName, 0x1B1F24},
        {&QMVCDisStyleObj::m_nReportCode, 0x3C424C},  {&QMVCDisStyleObj::m_nReportRealBack, 0xFFF0D2},
        {&QMVCDisStyleObj::m_nReportRaise, 0xBE0000}, {&QMVCDisStyleObj::m_LianBi, 0x1B1F24},
        {&QMVCDisStyleObj::m_ParamBarBack, 0xF0F0F0},
    };
    for (const auto& [member, white] : cases)
        EXPECT_EQ(style.*member, white) << std::hex << white;
    // The file keeps what it held; the settings screen's default total-hand
    // colour is a dark-ground form too.
    EXPECT_EQ(style.m_pParam->GetGifTotalHand().red, 255);
    style.m_pParam->SetGifTotalHand(0, 255, 255);
    style.InitStyle();
    // Yellow and this cyan, two different dark-ground colours, share one light form.
    EXPECT_EQ(style.m_clTotalHand, 0x006EA0);

    // Back on the dark theme, light forms written under the white one take
    // their dark forms again; a chosen colour stays.
    style.m_pParam->SetBackStyle(0);
    // White as a background is the light form of black, so on the dark theme it has to come out as
    // 0x000000.
    style.m_pParam->SetGifBackColor(255, 255, 255);
    style.InitStyle();
    EXPECT_EQ(style.m_BackColor, 0x000000);
    // The stored cyan is a dark-ground colour already and is used as it stands.
    EXPECT_EQ(style.m_clTotalHand, 0x00FFFF);
    EXPECT_EQ(style.m_clXianShou, 0x123456);
    EXPECT_EQ(style.m_LianBi, 0xFFFFFF);
}
