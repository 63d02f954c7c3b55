#pragma once

#include "screens/fund/QMVFundFormPage.h"
#include "screens/fund/QMVUIFundBaseOpenAccountView.h"
#include "screens/trade/QMVUIBaseSearchView.h"

// The fund companies (query "154"); the ground of the account-opening page.
class QMVUIFundSearchGSDMView : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    using QMVUIBaseSearchView::QMVUIBaseSearchView;

    void InitData() override;
    void InitComm() override;
    std::vector<qmv::BarItem> ToolbarItems() override;
    void DealGetTradeDataSucc(const QMVTradeResult& result) override;
    void DealGetSearchDataSucc(const QMVBaseJYComm& requester);
    void Operator() { OpenAccount(); }
    virtual void OpenAccount() {}
    void LockInterface(bool) {}

    int m_nGSMC = -1;
    int m_nGSDM = -1;
};

// The account-opening page (4013 and 4014): the companies and, at their
// left, the form that opens an account with the chosen one.
class QMVUIFundOpenAccountView : public QMVFundFormPage<QMVUIFundSearchGSDMView, QMVUIFundBaseOpenAccountView>
{
    Q_OBJECT
public:
    using QMVFundFormPage::QMVFundFormPage;

    void InitData() override;
    using QMVUIFundSearchGSDMView::OnSelectLine;
    void OnSelectLine(QObject* sender, int row) override;
    // Puts the chosen company into the form.
    void OpenAccount() override;

    QMVUIFundBaseOpenAccountView* m_pDateView() const { return m_form.data(); }
    int m_nTradeType = 4014;

protected:
    QMVUIFundBaseOpenAccountView* MakeForm() override;
};
