#pragma once

#include <cstdint>

// The 16-bit market type of CodeInfo::m_cCodeType and its tests. Its bits are
// grouped: the family, the exchange and the kind. The masked groups keep
// their bits in place; the tests answer 1 or 0.
namespace QMVMarket
{
inline constexpr uint16_t FamilyMask = 0xF000;
inline constexpr uint16_t ExchangeMask = 0x0F00;
inline constexpr uint16_t MainMask = 0xFFF0; // family, exchange and the upper bits of the low byte
inline constexpr uint16_t KindMask = 0x000F;
// Families.
inline constexpr uint16_t Stock = 0x1000; // Shanghai and Shenzhen securities
inline constexpr uint16_t HongKong = 0x2000;
inline constexpr uint16_t Futures = 0x4000;
inline constexpr uint16_t Overseas = 0x5000;
inline constexpr uint16_t Forex = 0x8000;
// Exchanges.
inline constexpr uint16_t Shanghai = 0x0100;
inline constexpr uint16_t Shenzhen = 0x0200;
// Main markets.
inline constexpr uint16_t ShanghaiStock = Stock | Shanghai;
inline constexpr uint16_t ShenzhenStock = Stock | Shenzhen;
inline constexpr uint16_t OutFund = 0x4600; // off-exchange funds
// The Shanghai market traded by the share: its lot is 1 and its book's
// volumes are counted in hundreds.
inline constexpr uint16_t ShanghaiByShare = 0x110A;
// Kinds within Shanghai and Shenzhen.
inline constexpr uint16_t KindIndex = 0;
inline constexpr uint16_t KindA = 1;
inline constexpr uint16_t KindB = 2;
inline constexpr uint16_t KindBond = 3;
inline constexpr uint16_t KindFund = 4;
inline constexpr uint16_t KindIndex2 = 14;
} // namespace QMVMarket

// The family.
constexpr int MakeMarket(uint16_t type)
{
    return type & QMVMarket::FamilyMask;
}
// The main market: family, exchange and the upper four bits of the low byte.
constexpr int MakeMainMarket(uint16_t type)
{
    return type & QMVMarket::MainMask;
}
// The exchange.
constexpr int MakeMidMarket(uint16_t type)
{
    return type & QMVMarket::ExchangeMask;
}
// The kind.
constexpr int MakeSubMarket(uint16_t type)
{
    return type & QMVMarket::KindMask;
}
// 1 for an index: a security of an exchange whose kind is 0 or 14.
constexpr int MakeIndexMarket(uint16_t type)
{
    if (MakeMarket(type) != QMVMarket::Stock || MakeMidMarket(type) == 0)
        return 0;
    const int kind = MakeSubMarket(type);
    return kind == QMVMarket::KindIndex || kind == QMVMarket::KindIndex2 ? 1 : 0;
}
// 1 when both types belong to the same family.
constexpr int WhoMarket(uint16_t a, uint16_t b)
{
    return MakeMarket(a) == MakeMarket(b) ? 1 : 0;
}
// 1 for an off-exchange fund (whatever the kind).
constexpr int MakeOutFund(uint16_t type)
{
    return MakeMainMarket(type) == QMVMarket::OutFund ? 1 : 0;
}
// A Level-2 stock: a Shanghai or Shenzhen security, not an index.
constexpr bool MakeLevelMarket(uint16_t type)
{
    const int main = MakeMainMarket(type);
    return (main == QMVMarket::ShanghaiStock || main == QMVMarket::ShenzhenStock) && !MakeIndexMarket(type);
}
// A Shenzhen Level-2 stock: a Shenzhen security, not an index.
constexpr bool MakeSZLevelMarket(uint16_t type)
{
    return MakeMainMarket(type) == QMVMarket::ShenzhenStock && !MakeIndexMarket(type);
}
