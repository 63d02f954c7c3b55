#pragma once

#include "foundation/QMVCHqDataBufferArray_Mek.h"
#include "foundation/QMVVugColor.h"

#include <QString>

#include <cstdint>
#include <memory>

// The display style: colours (0x00RRGGBB), fonts and display flags, loaded
// from its settings store "SysParam.cfg".
class QMVCDisStyleObj
{
public:
    QMVCDisStyleObj();

    // Opens the store (copying the bundle's copy to the data folder when it is
    // missing) and loads the style from it.
    bool Init(const QString& dataFile, const QString& bundleFile = {});
    // Reloads every member from the store.
    void InitStyle();
    // Sets the chart character cell m_szFont from the common font size.
    void CalcFontSize() const;
    // Rewrites "SysParam.cfg"; false when the write fails.
    bool WriteToFile() const;

    static constexpr int32_t VugRGB(int32_t red, int32_t green, int32_t blue) { return ::VugRGB(red, green, blue); }
    static int32_t VugIntToRGB(int32_t red, int32_t green, int32_t blue, int32_t defRed, int32_t defGreen,
                               int32_t defBlue)
    {
        return ::VugIntToRGB(red, green, blue, defRed, defGreen, defBlue);
    }

    std::unique_ptr<QMVCHqDataBufferArray_Mek> m_pParam;

    int32_t m_UpColor = VugRGB(255, 0, 0);
    int32_t m_DownColor = VugRGB(0, 180, 0);
    int32_t m_clWhite = VugRGB(255, 255, 255);
    int32_t m_FixTextColor = VugRGB(244, 244, 244);
    int32_t m_GridColor = VugRGB(43, 43, 43);
    int32_t m_TitleColor = VugRGB(255, 255, 0);
    int32_t m_CompanyColor = VugRGB(255, 255, 0);
    int32_t m_BackColor = VugRGB(0, 0, 0);
    int32_t m_clXianShou = VugRGB(255, 255, 0);
    int32_t m_clTotalHand = VugRGB(255, 255, 0);
    int32_t m_clJinE = VugRGB(0, 255, 255);
    int32_t m_clFenshiBottomHor = VugRGB(255, 255, 255);
    int32_t m_clFenshiPrice = VugRGB(255, 255, 255);
    int32_t m_clAvgPrice = VugRGB(255, 255, 0);
    int32_t m_clFenshiMid = VugRGB(255, 255, 255);
    int32_t m_clVolumeAxis = VugRGB(255, 255, 0);
    int32_t m_solidPKline = VugRGB(0, 255, 255);
    int32_t m_InSideBack = VugRGB(0, 0, 0);
    int32_t m_InSideGrid = VugRGB(43, 43, 43);
    int32_t m_CoordinateColor = VugRGB(255, 0, 0);
    int32_t m_TechText = VugRGB(255, 255, 0);
    int32_t m_clAvg1 = VugRGB(255, 255, 255);
    int32_t m_clAvg2 = VugRGB(255, 255, 0);
    int32_t m_clAvg3 = VugRGB(255, 0, 255);
    int32_t m_clAvg4 = VugRGB(0, 255, 128);
    int32_t m_clAvg5 = VugRGB(0, 128, 255);
    int32_t m_clBuy = VugRGB(255, 0, 0);
    int32_t m_clSell = VugRGB(0, 180, 0);
    // No keys: the lower pane's line and axis and the parameter bar.
    int32_t m_LianBi = VugRGB(255, 255, 255);
    int32_t m_LianBiAxis = VugRGB(255, 0, 0);
    int32_t m_ParamBarBack = VugRGB(24, 24, 24);

    int32_t m_nReportRealBack = 0x400064;
    int32_t m_nReportName = 0xFFFFFF;
    int32_t m_nReportCode = 0xF4F4F4;
    int32_t m_nReportRaise = 0xBE0000;
    int32_t m_nReportDown = 0x00B400;
    int32_t m_nReportSelected = 0x00A0D2;
    int32_t m_nReportFontSize = 16;
    int32_t m_nReportPreFrame = 16;
    int32_t m_nReportSelType = 2;

    int32_t m_nBackStyle = 0;
    int32_t m_nShowStyle = 0;
    int32_t m_nDrawVerScale = 1;
    int32_t m_nAutoPush = 1;
    int32_t m_nHqInitData = 0;
    int32_t m_nHqDrawChange = 0;
    int32_t m_nDebugInfo = 0;
};

// Created at start-up with its store; null before that.
extern std::unique_ptr<QMVCDisStyleObj> g_pDefStyle;
