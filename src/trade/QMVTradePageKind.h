#pragma once

// The order pages that the quote screens, the price pop-ups and the trade
// menus open by id: the stock account's and the margin account's.
namespace QMVTradePage
{
inline constexpr int Buy = 3803;
inline constexpr int Sell = 3804;
inline constexpr int WithDraw = 3805;
inline constexpr int CreditBuy = 4552; // "普通买入"
inline constexpr int CreditSell = 4553;
inline constexpr int CreditWithDraw = 4561;
} // namespace QMVTradePage

// The kinds of trading page, by page identifier (both ends included).
namespace QMVTradePageKind
{
constexpr bool IsWithDraw(int page)
{
    return page == QMVTradePage::WithDraw || page == 3907 || page == QMVTradePage::CreditWithDraw || page == 4598;
}
constexpr bool IsRZRQMsgType(int page)
{
    return (page >= 4551 && page <= 4602) || page == 3706 || page == 3707;
}
constexpr bool IsSBJYMsgType(int page)
{
    return page >= 3901 && page <= 3919;
}
constexpr bool IsDFBankJYMsgType(int page)
{
    return page >= 3814 && page <= 3820;
}
constexpr bool IsJJMsgType(int page)
{
    return page >= 4000 && page <= 4200;
}
} // namespace QMVTradePageKind
