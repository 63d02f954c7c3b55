/*
 * Puts a fund-account row above a query grid and keeps the field, the login's transfer model and
 * the requester on one account. InitData loads the account list and asks for a default, and the
 * first layout builds the row and makes that choice. A later pick comes back through OnComboxSel,
 * which updates all three and loads the first page. TakeFundAccount is the hook to the requester:
 * the base version does nothing, and the page for several banks stores the name there.
 */
#include "screens/trade/QMVUIBaseSearchAccountListView.h"

#include "platform/TextField.h"
#include "trade/QMVCardBankTransform.h"
#include "trade/QMVJYLoginInfo.h"
#include "ui/QMVUIBaseStyle.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"

#include <QLabel>

namespace
{

constexpr int kAccountRowHeight = 44;

// The first fund account of the model's first bank and currency, chosen in
// the model; empty (and the model as it was) when there is none.
std::string ChooseDefault(QMVCardBankTransform* model)
{
    if (!model)
        return {};
    const std::string* bank = model->GetBankName(0);
    const std::string* money = model->GetMoneyTypeName(0);
    if (!bank || !money || bank->empty() || money->empty())
        return {};
    const auto accounts = model->GetAccountListByBankMoney(*bank, *money);
    if (accounts.empty())
        return {};
    model->SetFundAccount(accounts.front());
    model->SetBank(*bank);
    model->SetMoneyType(*money);
    return accounts.front();
}

} // namespace

void QMVUIStockBankCardTransHistory::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    if (m_pJYSearchComm)
        m_pJYSearchComm->RequestBankHis(int(g_nPageType));
}

// Null without a current login or when that login holds no transfer model, so callers test the
// result.
QMVCardBankTransform* QMVUIBaseSearchAccountListView::BankTransForm()
{
    QMVJYLoginInfo::GetCurJYLoginInfo();
    return g_curJYLoginInfo ? g_curJYLoginInfo->m_pAccountTranseInfo.get() : nullptr;
}

void QMVUIBaseSearchAccountListView::InitData()
{
    QMVUIBaseSearchView::InitData();
    m_nExtendViewFlag = 1;
    m_nGridViewYPos = kAccountRowHeight;
    m_bShowDefAccount = true;
    LoadAccountList();
}

// Null and empty names are left out, so a picker row counts in this list and not in the model:
// accounts "A", "" and "B" make row 1 mean "B".
void QMVUIBaseSearchAccountListView::LoadAccountList()
{
    m_ayAccountList.clear();
    if (QMVCardBankTransform* model = BankTransForm())
        for (int i = 0; i < model->GetAccountCount(); ++i)
            if (const std::string* account = model->GetAccount(i); account && !account->empty())
                m_ayAccountList << QString::fromStdString(*account);
}

void QMVUIBaseSearchAccountListView::SetDefaultAccount(qmv::TextField* field)
{
    // With no account to choose, the field and the requester keep what they had; ClearInterface
    // therefore empties both before it calls this.
    const std::string account = ChooseDefault(BankTransForm());
    if (account.empty())
        return;
    if (field)
        field->setText(QString::fromStdString(account));
    TakeFundAccount(QString::fromStdString(account));
}

void QMVUIBaseSearchAccountListView::LayoutSearchView(bool redraw)
{
    // Taken before the label is made, as it decides further down whether the form row is still to
    // be set up.
    const bool first = !m_lblMoneyAccount;
    if (first)
    {
        m_lblMoneyAccount = QMVUIBaseStyle::CreateLabelWithFrame(QRect(26, 0, 80, 21), QStringLiteral("资金帐号"), 17);
        m_lblMoneyAccount->setParent(this);
        m_lblMoneyAccount->show();
    }
    if (!m_tfAccountList)
    {
        m_tfAccountList =
            QMVUIBaseStyle::CreateTextFieldWithFrame(QRect(135, 0, 150, 30), QStringLiteral("请选择资金帐号"));
        m_tfAccountList->setParent(this);
        // The form row draws the field's box.
        m_tfAccountList->setStyleSheet(QStringLiteral("QLineEdit{border:none;background:transparent;}"));
        // The user cannot type here, so the text changes only through the default, a pick or
        // ClearInterface.
        m_tfAccountList->setReadOnly(true);
        m_tfAccountList->setFocusPolicy(Qt::NoFocus);
        m_tfAccountList->show();
    }
    // Runs once, after the field exists; with the flag left set, the next layout would put the
    // default back over the user's pick.
    if (m_bShowDefAccount)
    {
        SetDefaultAccount(m_tfAccountList);
        m_bShowDefAccount = false;
    }
    if (!m_btnDownArrow)
    {
        m_btnDownArrow = new QMVUIImageButton(this);
        m_btnDownArrow->setImage(QStringLiteral("QMVBaseTextFieldCmbBG.png"),
                                 QStringLiteral("QMVBaseTextFieldCmbBG.png"));
        m_btnDownArrow->setAction([this] { doSelectAccount(); });
        m_btnDownArrow->show();
    }
    if (!m_btnAccountList)
    {
        m_btnAccountList = new QMVUIImageButton(this);
        m_btnAccountList->setAction([this] { doSelectAccount(); });
        m_btnAccountList->show();
    }
    // One form row, made once: a later layout keeps it and what it shows.
    if (first)
        QMVUIBaseStyle::SetDialogTableCell(this, 0, QMVUIBaseStyle::kKindField | QMVUIBaseStyle::kPositionMiddle,
                                           m_lblMoneyAccount, m_tfAccountList);
    // The arrow at the field's right end; the whole field opens the picker.
    const QRect field = m_tfAccountList->geometry();
    // Worked out from the geometry after the row is set up. A field at 135,0 of 150 by 30 has
    // right() 284 and centre y 14, which puts the arrow at 244,0.
    m_btnDownArrow->setGeometry(field.right() - 40, field.center().y() - 14, 40, 28);
    m_btnAccountList->setGeometry(field);
    m_btnDownArrow->raise();
    // Raised last, so this button lies over both the field and the arrow; either button opens the
    // same picker.
    m_btnAccountList->raise();
    QMVUIBaseSearchView::LayoutSearchView(redraw);
}

void QMVUIBaseSearchAccountListView::doSelectAccount()
{
    if (m_ayAccountList.isEmpty())
        return;
    auto* picker = qmv::make<QMVCMyComboxView>(this);
    picker->setGeometry(rect());
    picker->SetCombox(kAccountPicker, m_ayAccountList, 0);
    picker->m_rcShowRect = m_tfAccountList ? m_tfAccountList->geometry() : QRect();
    picker->setDelegate(this);
    picker->setTitle(QStringLiteral("选择资金帐号"));
}

void QMVUIBaseSearchAccountListView::OnComboxSel(uint32_t picker, int row, const QString& text)
{
    if (picker != kAccountPicker || row < 0 || row >= m_ayAccountList.size())
        return;
    if (m_tfAccountList)
        m_tfAccountList->setText(text);
    if (QMVCardBankTransform* model = BankTransForm())
        model->SetFundAccount(text.toStdString());
    // Must come before LoadPage, which would otherwise ask with the account chosen before.
    TakeFundAccount(text);
    LoadPage();
}

void QMVUIBaseSearchAccountListView::TakeFundAccount(const QString& /*account*/) {}

void QMVUIBaseSearchAccountListView::LoadPage()
{
    if (IsCanTrade(false, nullptr) && m_pJYSearchComm)
        m_pJYSearchComm->LoadPage();
}

void QMVUIBaseSearchAccountListView::ClearInterface()
{
    QMVUIBaseSearchView::ClearInterface();
    LoadAccountList();
    // The old account goes first: when the new login has none, SetDefaultAccount changes nothing
    // and the former name would stay.
    if (m_tfAccountList)
        m_tfAccountList->clear();
    TakeFundAccount(QString());
    SetDefaultAccount(m_tfAccountList);
}

void QMVUIDFStockBankCardTransHistoryView::SetDefaultAccount()
{
    // Touches the model only; InitComm passes the field's text to the requester itself.
    ChooseDefault(g_pBDTranseInfo);
}

void QMVUIDFStockBankCardTransHistoryView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    if (!m_pJYSearchComm)
        return;
    SetDefaultAccount();
    m_pJYSearchComm->SetSearchExtand("341", 0, 0);
    // Covers a field that was filled before the requester existed, when TakeFundAccount had
    // nowhere to store the name. If the field comes later, its layout hands the account over.
    if (m_tfAccountList)
        TakeFundAccount(m_tfAccountList->text());
}

void QMVUIDFStockBankCardTransHistoryView::TakeFundAccount(const QString& account)
{
    if (m_pJYSearchComm)
        m_pJYSearchComm->m_strFundAccount = account.toStdString();
}
