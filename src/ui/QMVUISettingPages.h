#pragma once

// The pages of the system settings screen, chosen by the service centre's
// menu (its function numbers).
namespace QMVSettingPage
{
constexpr int Chart = 3590;  // "分时k线设置"
constexpr int Report = 3591; // "报价排名设置"
constexpr int Colour = 3592; // "颜色设置"
} // namespace QMVSettingPage

// The page the system settings screen shows, set by the service centre before
// it makes the screen; any other value shows an empty page.
extern int g_nCurrentID;
