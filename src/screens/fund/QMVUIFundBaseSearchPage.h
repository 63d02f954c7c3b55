#pragma once

#include "screens/fund/QMVFundFormPage.h"
#include "screens/fund/QMVUIFundBaseOrderForm.h"
#include "screens/trade/QMVUIBaseSearchView.h"

// What the on- and off-exchange fund pages share: the order form at the
// left of the page's grid, made for the page's trade type when first laid
// out, shown and hidden with the page and emptied with it.
class QMVUIFundBaseSearchPage : public QMVFundFormPage<QMVUIBaseSearchView, QMVUIFundBaseOrderForm>
{
    Q_OBJECT
public:
    using QMVFundFormPage::QMVFundFormPage;

protected:
    // The form answers the page's grid.
    void FormMade() override;
    // The page itself reports to the workspace, by the setting: always (0),
    // or on any page but the redemption one (2).
    bool ReportsToWorkspace(int searchToTrade, int redeemPage) const
    {
        return searchToTrade == 0 || (searchToTrade == 2 && pageType() != redeemPage);
    }
};
