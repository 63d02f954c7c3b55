#pragma once

#include "screens/fund/QMVFundFormSlot.h"
#include "screens/fund/QMVUIFundBaseOrderForm.h"
#include "screens/trade/QMVUIBaseSearchView.h"

// What the on- and off-exchange fund pages share: the order form at the
// left of the page's grid, made for the page's trade type when first laid
// out, shown and hidden with the page and emptied with it.
class QMVUIFundBaseSearchPage : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    using QMVUIBaseSearchView::QMVUIBaseSearchView;

    void InitData() override;
    void LayoutSearchView(bool redraw) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    // The account changed: the grid and the form empty.
    void ClearInterface() override;

protected:
    // The form of the page's trade type.
    virtual QMVUIFundBaseOrderForm* MakeForm() = 0;
    // The page itself reports to the workspace, by the setting: always (0),
    // or on any page but the redemption one (2).
    bool ReportsToWorkspace(int searchToTrade, int redeemPage) const
    {
        return searchToTrade == 0 || (searchToTrade == 2 && pageType() != redeemPage);
    }

    QMVFundFormSlot<QMVUIFundBaseOrderForm> m_form;
};
