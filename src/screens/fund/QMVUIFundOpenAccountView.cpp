/*
 * Lists the fund companies and copies the chosen one into the account-opening form. An answer from
 * the page's own requester first renews the two column numbers, then fills the grid. A tap on a
 * row and the toolbar button both end in OpenAccount(), which reads the selected row through those
 * columns. They are -1 until an answer has set them, and until then nothing is copied.
 */
#include "screens/fund/QMVUIFundOpenAccountView.h"

#include "foundation/QMVVugMsgBox.h"
#include "screens/fund/QMVUIFundSearchDRWTView.h"
#include "ui/QMVUIGlobals.h"

void QMVUIFundSearchGSDMView::InitData()
{
    QMVUIBaseSearchView::InitData();
    m_nGSMC = -1;
    m_nGSDM = -1;
}

void QMVUIFundSearchGSDMView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    if (m_pJYSearchComm)
        m_pJYSearchComm->SetSearchSimple("154");
}

std::vector<qmv::BarItem> QMVUIFundSearchGSDMView::ToolbarItems()
{
    std::vector<qmv::BarItem> items = PagingToolbarItems();
    // OpenAccount() is virtual: the plain list does nothing here, the page built on it fills its
    // form.
    items.push_back({QStringLiteral("开户"), {}, [this] { OpenAccount(); }});
    return items;
}

void QMVUIFundSearchGSDMView::DealGetTradeDataSucc(const QMVTradeResult& result)
{
    if (result.m_nCode == QMVTradeCode::QueryPage && result.m_pSender)
        DealGetSearchDataSucc(*result.m_pSender);
}

void QMVUIFundSearchGSDMView::DealGetSearchDataSucc(const QMVBaseJYComm& requester)
{
    // Compared by address: another requester's answer still fills the grid but leaves the column
    // numbers alone.
    if (const QMVJYSearchComm* query = Requester(); query && &requester == query)
    {
        m_nGSDM = query->m_nJJGSDM;
        m_nGSMC = query->m_nJJGSMC;
    }
    // The fill selects row 0, so the toolbar button works on the first company before a row is
    // tapped.
    QMVFundFillGrid(*this, requester);
}

void QMVUIFundOpenAccountView::InitData()
{
    QMVFundFormPage::InitData();
    m_nTradeType = 4014;
}

QMVUIFundBaseOpenAccountView* QMVUIFundOpenAccountView::MakeForm()
{
    return qmv::make<QMVUIFundBaseOpenAccountView>(this);
}

void QMVUIFundOpenAccountView::OnSelectLine(QObject* /*sender*/, int row)
{
    m_nSelectRow = row;
    OpenAccount();
}

void QMVUIFundOpenAccountView::OpenAccount()
{
    const auto& rows = GridRows();
    if (!m_form || m_nSelectRow < 0 || m_nSelectRow >= int(rows.size()) || m_nGSMC < 0 || m_nGSDM < 0)
        return;
    const auto& row = rows[std::size_t(m_nSelectRow)];
    if (m_nGSMC >= int(row.size()) || m_nGSDM >= int(row.size()))
        return;
    const std::string& code = row[std::size_t(m_nGSDM)];
    const bool blank = code.empty() || code == " ";
    if (blank)
        VugMsgBox(QMVTradeText::Title, "公司代码不正确！");
    // A blank code empties the form's code, so that the code of an earlier choice cannot stay
    // beside the new name.
    m_form->setM_nsGSDM(blank ? QString() : QString::fromStdString(code));
    m_form->setM_nsGSMC(QString::fromStdString(row[std::size_t(m_nGSMC)]));
}
