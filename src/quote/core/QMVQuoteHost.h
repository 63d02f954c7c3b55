#pragma once

#include "foundation/QMVStockRecords.h"

#include <QString>

// What the quote engine asks of the application above it: the screen in
// front and message boxes. The application installs one host
// at start; without one these calls do nothing.
class QMVQuoteHost
{
public:
    static constexpr int kProgressSeconds = 2;
    virtual ~QMVQuoteHost() = default;
    // The screen in front learns that a stock was added to (direction 0, pos
    // the new length) or removed from (direction 1, pos its old position) the
    // watch list of that group.
    virtual void AddDelStock(const StockUserInfo& stock, int direction, int pos, int group)
    {
        (void)stock, (void)direction, (void)pos, (void)group;
    }
    // A message box titled "系统提示" with "确定".
    virtual void Prompt(const QString& message);
    // A progress text of the market data the user asked again for, in a box
    // that closes by itself.
    virtual void Progress(const QString& text);
};

// The installed host, or none; the caller keeps it alive while installed.
// Without a host the message boxes are still shown.
QMVQuoteHost* QMVGetQuoteHost();
void QMVSetQuoteHost(QMVQuoteHost* host);
