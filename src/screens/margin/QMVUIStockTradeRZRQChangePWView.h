#pragma once

#include "screens/trade/QMVUIStockTradeChangePWView.h"

#include <QPointer>

// The margin account's password change: the stock form, whose new password
// and its repetition take at most six digits. On a margin page the
// requester sends the margin account's change (432) for the trade and funds
// passwords.
class QMVUIStockTradeRZRQChangePWView : public QMVUIStockTradeChangePWView
{
    Q_OBJECT
public:
    static constexpr int kNewLength = 6;
    using QMVUIStockTradeChangePWView::QMVUIStockTradeChangePWView;

    void viewDidLoad() override;
    // Only the trade and funds kinds have words here; any other kind leaves
    // the placeholders as they stand.
    void ChangeTitle() override;

    // An owner and a menu type that may be set from outside; the form reads
    // neither.
    QPointer<QObject> m_pDelegate;
    uint32_t m_nMenuType = 0;
};
