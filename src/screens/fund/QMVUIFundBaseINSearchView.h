#pragma once

#include "screens/fund/QMVUIFundBaseINView.h"
#include "screens/fund/QMVUIFundBaseSearchPage.h"

// The on-exchange fund pages: the order form at the left and the stock
// positions grid (query "117") to its right; a chosen row's code goes into
// the form. The trade type says which form: 4004, 4005 or 4006.
class QMVUIFundBaseINSearchView : public QMVUIFundBaseSearchPage
{
    Q_OBJECT
public:
    static constexpr int kRedeemPage = 4006;
    using QMVUIFundBaseSearchPage::QMVUIFundBaseSearchPage;

    void InitData() override;
    void InitComm() override;
    // The form reports to the workspace; the page too, by the setting.
    void AttachWorkspace(QMVUIBaseJYClientList* workspace, int searchToTrade) override;

    QMVUIFundBaseINView* m_pDateView() const { return static_cast<QMVUIFundBaseINView*>(m_form.data()); }
    int m_nTradeType = 4004;

protected:
    QMVUIFundBaseOrderForm* MakeForm() override;
};

class QMVUIFundINRenGouView : public QMVUIFundBaseINSearchView
{
    Q_OBJECT
public:
    using QMVUIFundBaseINSearchView::QMVUIFundBaseINSearchView;
    void InitData() override;
};

class QMVUIFundINShenGouView : public QMVUIFundBaseINSearchView
{
    Q_OBJECT
public:
    using QMVUIFundBaseINSearchView::QMVUIFundBaseINSearchView;
    void InitData() override;
};

class QMVUIFundINShuHuiView : public QMVUIFundBaseINSearchView
{
    Q_OBJECT
public:
    using QMVUIFundBaseINSearchView::QMVUIFundBaseINSearchView;
    void InitData() override;
};
