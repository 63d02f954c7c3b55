#pragma once

#include "ui/QMVUIShell.h"

// The trading commands of the dispatcher: the login sheets of the three
// login kinds, their logouts, the login-change notice to the trading
// workspace in front and the order pop-up of a tapped price.
namespace QMVTradeCommands
{
// 3801 (kind 1), 4201 (4), 4599 (16): the login sheet over the screen in
// front; with l 4, w is the screen to show after the login.
void OpenLogin(int kind, const QMVMsgParam& w, const QMVMsgParam& l);
// 3802 (kind 1), 4205 (4), 4600 (16): the kind's logins go with every copy
// of their passwords and tokens (3802 closes the trading link and so ends
// every login), then the workspace hears of the logout and, unless bit
// 0x1000 of l is set, "帐号已经登出。" is shown.
void Logout(int kind, const QMVMsgParam& l);
// 3835: the trading workspace in front hears the change in w, unless l is
// QMVFunc::LoginElsewhere; an accepted stock login brings the server's watch list
// either way.
void LoginChange(const QMVMsgParam& w, const QMVMsgParam& l);
// 3813: the buy or sell order pop-up for the stock of a tapped price (the
// ClickMaiMaiPrice record in w); an index is not handed to the ticket.
void OpenPricePopup(const QMVMsgParam& w);
// A tapped price waits for the stock trade login: the quote screen in front
// keeps its direction as its pending order, which the login resumes.
void KeepPendingOrder(const QMVMsgParam& w);
} // namespace QMVTradeCommands
