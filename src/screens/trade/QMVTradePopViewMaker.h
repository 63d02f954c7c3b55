#pragma once

#include "ui/widgets/QMVUIBasePopEmpytViewController.h"

// The trading forms and pages that the pop-up container shows: the order
// ticket opened from a chart or a tapped price, and the workspace's pages.
class QMVTradePopViewMaker : public QMVPopViewMaker
{
public:
    QMVUIBaseView* MakeOrderForm(int32_t pageId, int bs, const QRect& frame, const QString& code) override;
    QMVUIBaseView* MakeWorkspaceView(int32_t pageId, const QRect& frame) override;

    // Installs the one maker for the container.
    static void Install();
    static void Uninstall();
};
