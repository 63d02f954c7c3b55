#pragma once

#include "screens/fund/QMVUIFundBaseOUTView.h"
#include "screens/fund/QMVUIFundBaseSearchPage.h"

// The off-exchange fund pages: the order form at the left and the fund
// shares grid (query "137") to its right; a chosen row's fund goes into the
// form. The trade type says which form: 4001, 4002 or 4003.
class QMVUIFundBaseOUTSearchView : public QMVUIFundBaseSearchPage
{
    Q_OBJECT
public:
    static constexpr int kRedeemPage = 4003;
    using QMVUIFundBaseSearchPage::QMVUIFundBaseSearchPage;

    void InitData() override;
    void InitComm() override;
    // The form reports to the workspace; the page too, by the setting.
    void AttachWorkspace(QMVUIBaseJYClientList* workspace, int searchToTrade) override;

    QMVUIFundBaseOUTView* m_pDateView() const { return static_cast<QMVUIFundBaseOUTView*>(m_form.data()); }
    int m_nTradeType = 4001;

protected:
    QMVUIFundBaseOrderForm* MakeForm() override;
};

class QMVUIFundOUTRenGouView : public QMVUIFundBaseOUTSearchView
{
    Q_OBJECT
public:
    using QMVUIFundBaseOUTSearchView::QMVUIFundBaseOUTSearchView;
    void InitData() override;
};

class QMVUIFundOUTShenGouView : public QMVUIFundBaseOUTSearchView
{
    Q_OBJECT
public:
    using QMVUIFundBaseOUTSearchView::QMVUIFundBaseOUTSearchView;
    void InitData() override;
};

class QMVUIFundOUTShuHuiView : public QMVUIFundBaseOUTSearchView
{
    Q_OBJECT
public:
    using QMVUIFundBaseOUTSearchView::QMVUIFundBaseOUTSearchView;
    void InitData() override;
};
