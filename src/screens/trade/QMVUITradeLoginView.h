#pragma once

#include "platform/View.h"

// The backdrop of the trading login sheet: a touch that ends on it closes
// the keyboard of the login screen on top of the current stack. It draws
// nothing of its own.
class QMVUITradeLoginView : public qmv::View
{
    Q_OBJECT
public:
    explicit QMVUITradeLoginView(QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
