#pragma once

#include "foundation/QMVStockRecords.h"

#include <QSet>
#include <QString>

#include <cstdint>

// One Level-2 right of the user: the panel's message type, its right code,
// the stock it was asked for and the server's answer (0 denied).
class QMVLevelRight
{
public:
    // The right code of a panel's message type, "" for any other type.
    static QString GetRightLevel(int nMsgType);
    // True when the type has a right code and the user holds that right.
    static bool IsHaveLevelLogin(int nMsgType);
    // The Level-2 money-flow indicator (6, 1) is always available.
    static bool IsHaveLevelZB(int nType, int nKind)
    {
        (void)nType, (void)nKind;
        return true;
    }

    // The right value bit that allows the Level-2 push.
    static constexpr int32_t kMainRight = 0x10;

    void SetStockUserInfo(const StockUserInfo* stock);
    void AddMainRight() { m_nRight |= kMainRight; }
    // Non-zero when the Level-2 push may be requested.
    int32_t MakeMainRight() const { return m_nRight & kMainRight; }
    // Non-zero when Level-2 data may be requested.
    int32_t MakeHaveRight() const { return m_nRight; }

    int m_nMsgType = 0;
    QString m_nsLevel;
    int32_t m_nRight = 0;
    StockUserInfo m_stock{};
};

// The right codes the user holds, lower-cased, filled from the rights
// replies and emptied at logout.
extern QSet<QString> g_rights;
