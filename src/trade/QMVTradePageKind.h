#pragma once

// The kinds of trading page, by page identifier (both ends included).
namespace QMVTradePageKind
{
constexpr bool IsWithDraw(int page)
{
    return page == 3805 || page == 3907 || page == 4561 || page == 4598;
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
