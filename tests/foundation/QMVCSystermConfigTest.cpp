/*
 * Checks that settings start with built-in defaults and that a loaded INI text replaces only what
 * it really sets. Most cases feed the text through InitContent and then read members or ask for
 * single entries. The last case opens the resource files themselves and loads one through
 * InitPath.
 */
#include "foundation/QMVCSystermConfig.h"

#include "foundation/QMVfrom.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(QMVCSystermConfig, DefaultsHoldUntilAFileSetsThem)
{
    QMVCSystermConfig config;
    EXPECT_EQ(config.m_nHQServerPort, 8001);
    EXPECT_EQ(config.m_nJYServerPort, 7778);
    EXPECT_TRUE(config.m_bUseNewQueryStyle);
    EXPECT_EQ(config.m_sYYBCode.View(), "16384");
    EXPECT_EQ(config.m_strCompanyName.View(), "QMV");
    EXPECT_EQ(config.m_bSearchToTrade, 1);
    // Before a file is loaded even the given default "0" is not returned. Once one is loaded, a
    // missing key does give the default, as the next test shows.
    EXPECT_FALSE(config.GetSysCFGInfo("SystemSetting", "ApplyCode", "0"));
    EXPECT_FALSE(config.InitPath(QStringLiteral("/no/such/file.ini")));
}

TEST(QMVCSystermConfig, ReadsSwitchesFromSystemSetting)
{
    QMVCSystermConfig config;
    // The section is spelled in lower case and one key has blanks around "=", and both must still
    // be found.
    config.InitContent("[systemsetting]\nHQServerPort = 9001\nUseNewQueryStyle=0\nCompanyName=Demo Securities\n"
                       "SupportRZRQ=0x1\nReturnQueryStock=2\nYYBCode=\nMuliUserStock=1\nFirstPage=x\n"
                       "[FirstPageOrder]\nMaxDisplay = 0x10\nEmpty=\n");
    EXPECT_EQ(config.m_nHQServerPort, 9001);
    EXPECT_FALSE(config.m_bUseNewQueryStyle);
    EXPECT_EQ(config.m_strCompanyName.View(), "Demo Securities");
    EXPECT_EQ(config.m_bSupportRZRQ, 1);
    // The number is kept as it is and not reduced to 0 or 1.
    EXPECT_EQ(config.m_bReturnQueryStock, 2);
    EXPECT_EQ(config.m_sYYBCode.View(), "16384"); // an empty value keeps the default
    EXPECT_EQ(config.m_nMuliUserStock, 0);

    // Starts at a value that none of the calls should produce, so each write to it can be seen.
    int32_t value = 5;
    // The text comes back as written, "0x10", while the number behind the pointer is parsed to 16.
    EXPECT_EQ(config.GetSysCFGInfo("firstpageorder", "maxdisplay", "-1", &value)->View(), "0x10");
    EXPECT_EQ(value, 16);
    // The key exists but is empty, so the default "3" is not used and the number keeps its earlier
    // 16.
    EXPECT_EQ(config.GetSysCFGInfo("FirstPageOrder", "Empty", "3", &value)->View(), "");
    EXPECT_EQ(value, 16);
    // Here the key is missing, so the default supplies both the text and the number.
    EXPECT_EQ(config.GetSysCFGInfo("FirstPageOrder", "Missing", "-1", &value)->View(), "-1");
    EXPECT_EQ(value, -1);
}

TEST(QMVCSystermConfig, FundCodesFollowTheConfiguredPrefixes)
{
    QMVCSystermConfig config;
    // Blanks around a prefix are dropped, and so are the empty pieces between the commas. An empty
    // prefix would match every code, and "600000" would then count as a fund.
    config.InitContent("[SystemSetting]\nFundCodePrefix= 15, 51 ,,\n");
    EXPECT_TRUE(config.IsFundCode("159915"));
    EXPECT_TRUE(config.IsFundCode("510050"));
    EXPECT_FALSE(config.IsFundCode("600000"));
    EXPECT_FALSE(config.IsFundCode(""));
    EXPECT_FALSE(config.IsFundCode(nullptr));
    EXPECT_TRUE(config.IsFundCodeEx(QStringLiteral("510300")));
    EXPECT_FALSE(config.IsFundCodeEx(QString()));
}

TEST(QMVfrom, ReadsChannelVersionsAndIndicatorTexts)
{
    QMVfrom from;
    EXPECT_EQ(from.m_strcfrom.View(), "qmv.iphone");
    from.InitContent(
        "[system]\nsysver=1.2\nfromver=3\ninnver=4\n[TechIndexMsg]\n10_NAME=MACD\n10=tip text\n11_NAME=\n");
    // The loaded text has no entry for this member, so the default remains.
    EXPECT_EQ(from.m_strcfrom.View(), "qmv.iphone");
    EXPECT_EQ(from.m_strsysver.View(), "1.2");
    EXPECT_EQ(from.m_strInnerVer.View(), "4");
    // The number is part of the key: 10_NAME holds the name and plain 10 the tip.
    EXPECT_EQ(from.GetQuestionName(10)->View(), "MACD");
    EXPECT_EQ(from.GetQuestionTip(10)->View(), "tip text");
    EXPECT_FALSE(from.GetQuestionName(12));
    EXPECT_TRUE(from.IsQuestionIndex(10));
    // An entry with an empty name does not count as an index, although its key is present.
    EXPECT_FALSE(from.IsQuestionIndex(11));
}

TEST(BundleConfiguration, BuiltInFilesLoadAndNameNoServer)
{
    for (const char* name : {":/config/QMVSystermSetting.ini", ":/config/QMVfrom.ini", ":/config/SysParam.cfg",
                             ":/config/QmvSysColParam.ini"})
    {
        QFile file(QString::fromUtf8(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.isEmpty()) << name;
        // "://" occurs in any web address with a scheme, so finding it would mean that a built-in
        // file names a server.
        EXPECT_FALSE(bytes.contains("://")) << name;
    }
    QMVCSystermConfig config;
    // Loading the built-in settings must leave the port at its default and both addresses empty.
    ASSERT_TRUE(config.InitPath(QStringLiteral(":/config/QMVSystermSetting.ini")));
    EXPECT_EQ(config.m_nHQServerPort, 8001);
    EXPECT_TRUE(config.m_strDefURLSTR.IsEmpty());
    EXPECT_TRUE(config.m_strDefWAPURL.IsEmpty());
}
