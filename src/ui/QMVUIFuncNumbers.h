#pragma once

#include <cstdint>

// Function numbers of the commands the interface bases send to the shell.
namespace QMVFunc
{
constexpr int ShanghaiLead = 2102; // "上证领先"
constexpr int ShenzhenLead = 2111; // "深证领先"
constexpr int Home = 3400;
constexpr int Trend = 3401;         // intraday chart of a stock
constexpr int Tech = 3402;          // K-line chart of a stock
constexpr int F10 = 3403;           // company data
constexpr int UserStock = 3404;     // "我的自选"
constexpr int SelfSelection = 3405; // the stock in the watch list
constexpr int RecentList = 3406;    // "最近浏览"
constexpr int Price = 3407;
constexpr int QueryStock = 3408;  // stock search
constexpr int MainIndices = 3410; // "大盘指数"
constexpr int Back = 3413;
constexpr int StockScreen = 3418;  // a stock screen of a stock
constexpr int WorldIndices = 3425; // "国际指数"
constexpr int ShowInfo = 3428;
constexpr int F10Info = 3464;       // company information page
constexpr int StockDisplay = 3470;  // the stock display screen, on the page in l
constexpr int EditUserStock = 3593; // the watch-list editor
constexpr int BuySell = 3700;
constexpr int TradeLogin = 3801;
constexpr int TradeLogout = 3802;
constexpr int Buy = 3803;
constexpr int Sell = 3804;
constexpr int LoginChange = 3835; // w 2 a logout, 3 a login or an account switch
constexpr int FuturesLogin = 4201;
constexpr int MarginLogin = 4599;
// l of a login change made while another trading's workspace is in front:
// the watch list follows the login, that workspace is not told.
constexpr uint32_t LoginElsewhere = 1;
} // namespace QMVFunc
