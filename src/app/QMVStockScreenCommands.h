#pragma once

#include "ui/QMVUIShell.h"

// The stock-screen commands of the dispatcher. Each takes the stock record in
// w and does nothing without one.
namespace QMVStockScreenCommands
{
// 3470: the stock screen for the stock, l 1 to start with the K-line chart;
// the one on top takes the stock, and the paging screen on top closes.
void OpenStockScreen(const QMVMsgParam& w, const QMVMsgParam& l);
// 3402 (and 3401, 3418): a new paging screen for the stock.
void OpenPagingScreen(const QMVMsgParam& w, const QMVMsgParam& l);
// 3409: the chart screen on top takes the stock.
void ShowStockOnTop(const QMVMsgParam& w, const QMVMsgParam& l);
// 3438 (while the history chart is offered): the past day in l (yyyymmdd)
// in the history pop-up on show, or in a new one over the screen on top.
void OpenHistoryTrend(const QMVMsgParam& w, const QMVMsgParam& l);
// The left and right paging of the one-view chart screens: the screen on top
// closes and the command goes on as nMsg.
void OnMsgScrollRAndL(int nMsg, const QMVMsgParam& w, const QMVMsgParam& l);
} // namespace QMVStockScreenCommands
