#pragma once

#include <cstdint>

namespace qmv
{
class Screen;
}

// The trading login a page id needs: 1 stock, 4 futures, 8 the trading
// account of the 0x800 tab; 0 for an id outside every trading range.
int QMVTradeLoginKindOfPage(int32_t pageType);

// The login gate of a trading page: true when the login its id needs is in
// force. Otherwise false, and with askLogin the login screen of that kind is
// asked for over the screen, without it "交易已经登出，请重新登录交易。" is shown.
// An id outside the ranges answers false silently.
bool QMVTradeCanTrade(int32_t pageType, bool askLogin, qmv::Screen* screen);
