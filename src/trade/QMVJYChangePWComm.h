#pragma once

#include "trade/QMVBaseJYComm.h"

#include <string_view>

// Password kinds of a change request.
namespace QMVPasswordKind
{
inline constexpr int Communication = 0;
inline constexpr int Trade = 1;
inline constexpr int Funds = 2;
inline constexpr int Service = 3;
} // namespace QMVPasswordKind

// Changes the customer's trade, funds, communication or service password on
// the stock-trading link. After an accepted trade-password change the screen
// logs the customer out, so that the new password is the one that logs in.
class QMVJYChangePWComm : public QMVBaseJYComm
{
public:
    // The kind word the request builder turns into the action and the
    // password-type line: kind 0 0xFF00; on a margin page 0x400, 0x800 and 4;
    // elsewhere the market's bit (0x200 for 0x4000, 0x100 for 0x1000) with 2
    // for the trade and 1 for the funds password, 4 for the service one.
    static int KindWord(int kind, int market, int pageType);

    // Writes and sends the change; false when nothing was sent.
    bool ChangePW(std::string_view oldPassword, std::string_view newPassword, int kind, int market, int pageType);

    unsigned OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* event) override;

    int m_nPWType = -1; // the kind of the last change sent
};
