/*
 * Copies the chosen holding into the form that changes its dividend mode. A tap stores the row and
 * runs FHChange(), which takes the code column from the requester and the other columns from the
 * list's last answer.
 */
#include "screens/fund/QMVUIFundPHTypeChangeView.h"

#include "ui/QMVUIGlobals.h"

#include <algorithm>

void QMVUIFundPHTypeChangeView::InitData()
{
    QMVFundFormPage::InitData();
    m_nTradeType = 4015;
}

QMVUIFundBasePHTypeChangeView* QMVUIFundPHTypeChangeView::MakeForm()
{
    return qmv::make<QMVUIFundBasePHTypeChangeView>(this);
}

void QMVUIFundPHTypeChangeView::OnSelectLine(QObject* /*sender*/, int row)
{
    m_nSelectRow = row;
    FHChange();
}

void QMVUIFundPHTypeChangeView::FHChange()
{
    const auto& rows = GridRows();
    const QMVJYSearchComm* query = Requester();
    if (!m_form || !query || m_nSelectRow < 0 || m_nSelectRow >= int(rows.size()) || query->m_nCodeIndex < 0 ||
        m_nGSDM < 0)
        return;
    const auto& row = rows[std::size_t(m_nSelectRow)];
    const int code = query->m_nCodeIndex;
    // One test covers all four columns. With columns 0, 5, 7 and -1 the row needs at least 8
    // cells; a missing column of -1 never raises the limit.
    if (int(row.size()) <= std::max({code, m_nFHType, m_nGSDM, m_nJJMCIndex}))
        return;
    const auto cell = [&row](int column) { return QString::fromStdString(row[std::size_t(column)]).trimmed(); };
    // The list's InitComm() has set this query type to 4015, and the form takes it over as its
    // function.
    m_form->m_nFunctionID = query->m_nQuestType;
    m_form->setM_nsCode(cell(code));
    if (m_nFHType >= 0)
        m_form->setM_nsCurFHType(cell(m_nFHType));
    if (m_nJJMCIndex >= 0)
        m_form->setM_nsName(cell(m_nJJMCIndex));
    m_form->setM_nsGSDM(cell(m_nGSDM));
}
