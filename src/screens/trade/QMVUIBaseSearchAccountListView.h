#pragma once

#include "screens/trade/QMVUIBaseSearchView.h"
#include "ui/widgets/QMVCMyComboxView.h"

class QLabel;
class QMVCardBankTransform;
class QMVUIImageButton;
namespace qmv
{
class TextField;
}

// The bank-transfer history of the current login (page 3810).
class QMVUIStockBankCardTransHistory : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    using QMVUIBaseSearchView::QMVUIBaseSearchView;
    void InitComm() override;
};

// A query screen with a fund-account row above the grid: "资金帐号", the
// chosen fund account and a picker of the login's fund accounts. A choice
// shows the account, makes it the model's and asks for the first page again.
class QMVUIBaseSearchAccountListView : public QMVUIBaseSearchView, public QMVMyComboxSelect
{
    Q_OBJECT
public:
    static constexpr uint32_t kAccountPicker = 1;
    using QMVUIBaseSearchView::QMVUIBaseSearchView;

    void InitData() override;
    void LayoutSearchView(bool redraw) override;
    // Chooses the model's first fund account of its first bank and currency
    // and shows it in the field; nothing changes when there is none.
    void SetDefaultAccount(qmv::TextField* field);
    void doSelectAccount();
    void OnComboxSel(uint32_t picker, int row, const QString& text) override;
    void LoadPage() override;
    // Another login: its model and its fund accounts.
    void ClearInterface() override;

    // The account model of the current login, looked up each time, so that
    // a logout never leaves it dangling.
    static QMVCardBankTransform* BankTransForm();

    QPointer<QLabel> m_lblMoneyAccount;
    QPointer<qmv::TextField> m_tfAccountList;
    QStringList m_ayAccountList;
    bool m_bShowDefAccount = true;

protected:
    // The requester's fund account follows the field.
    virtual void TakeFundAccount(const QString& account);

private:
    void LoadAccountList();

    QPointer<QMVUIImageButton> m_btnAccountList;
    QPointer<QMVUIImageButton> m_btnDownArrow;
};

// The transfer history of a customer with fund accounts at several banks
// (page 3819).
class QMVUIDFStockBankCardTransHistoryView : public QMVUIBaseSearchAccountListView
{
    Q_OBJECT
public:
    using QMVUIBaseSearchAccountListView::QMVUIBaseSearchAccountListView;
    void InitComm() override;
    // The default choice made on the current stock login's transfer model.
    static void SetDefaultAccount();
    using QMVUIBaseSearchAccountListView::SetDefaultAccount;

protected:
    void TakeFundAccount(const QString& account) override;
};
