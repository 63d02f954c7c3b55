#pragma once

class CCommMsg;
class QMVCMsgWnd;

// What the controller bases ask of a screen view that hosts a quote window
// (the quote view base implements it): the window, and the end of the
// touches in progress.
class QMVUIQuoteViewLink
{
public:
    virtual ~QMVUIQuoteViewLink() = default;

    // The view's quote window, or null.
    virtual QMVCMsgWnd* GetMsgWnd() const = 0;
    // The quote window as it registers on the quote connection, or null.
    virtual CCommMsg* GetMsgWndComm() const = 0;
    // Forgets the touches in progress and ends a two-finger move.
    virtual void ClearTouchPoint() = 0;
};
