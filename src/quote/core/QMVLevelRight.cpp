/*
 * Grants a panel when the code its message type maps to in a fixed table is in the shared set
 * g_rights.
 */
#include "quote/core/QMVLevelRight.h"

QSet<QString> g_rights;

namespace
{
struct RightCode
{
    int type;
    const char* code;
};
// Panel message types and the right code each needs.
constexpr RightCode kRightCodes[] = {
    {3418, "sdbj"}, {3651, "leve2pm"}, {3652, "mmdl"}, {3653, "ddjk"},
    {3654, "zjlx"}, {3655, "gzzl"},    {3656, "ddzj"}, {3657, "tljd"},
};
} // namespace

QString QMVLevelRight::GetRightLevel(int nMsgType)
{
    for (const auto& right : kRightCodes)
        if (right.type == nMsgType)
            return QString::fromLatin1(right.code);
    return {};
}

bool QMVLevelRight::IsHaveLevelLogin(int nMsgType)
{
    const QString code = GetRightLevel(nMsgType);
    // An unlisted type such as 3658 gives an empty code and is refused before the set is searched.
    return !code.isEmpty() && g_rights.contains(code.toLower());
}

void QMVLevelRight::SetStockUserInfo(const StockUserInfo* stock)
{
    m_stock = stock ? *stock : StockUserInfo{};
}
