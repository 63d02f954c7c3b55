#include "screens/fund/QMVUIFundPHTypeChangeView.h"

#include "ui/QMVUIGlobals.h"

#include <algorithm>

void QMVUIFundPHTypeChangeView::InitData()
{
    QMVUIFundSearchGuFenPHView::InitData();
    m_nExtendViewFlag = 0x10;
    m_nGridViewYPos = 0;
    m_nGridViewXPos = QMVFundForm::kWidth;
    m_nTradeType = 4015;
}

void QMVUIFundPHTypeChangeView::LayoutSearchView(bool redraw)
{
    m_form.Layout(width(), m_nExtendViewFlag, m_nGridViewYPos,
                  [this] { return qmv::make<QMVUIFundBasePHTypeChangeView>(this); });
    QMVUIFundSearchGuFenPHView::LayoutSearchView(redraw);
}

void QMVUIFundPHTypeChangeView::viewDidAppear(bool animated)
{
    QMVUIFundSearchGuFenPHView::viewDidAppear(animated);
    m_form.Appear(pageType(), animated);
}

void QMVUIFundPHTypeChangeView::viewDidDisappear(bool animated)
{
    m_form.Disappear(animated);
    QMVUIFundSearchGuFenPHView::viewDidDisappear(animated);
}

void QMVUIFundPHTypeChangeView::ClearInterface()
{
    QMVUIFundSearchGuFenPHView::ClearInterface();
    m_form.Clear();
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
    if (int(row.size()) <= std::max({code, m_nFHType, m_nGSDM, m_nJJMCIndex}))
        return;
    const auto cell = [&row](int column) { return QString::fromStdString(row[std::size_t(column)]).trimmed(); };
    m_form->m_nFunctionID = query->m_nQuestType;
    m_form->setM_nsCode(cell(code));
    if (m_nFHType >= 0)
        m_form->setM_nsCurFHType(cell(m_nFHType));
    if (m_nJJMCIndex >= 0)
        m_form->setM_nsName(cell(m_nJJMCIndex));
    m_form->setM_nsGSDM(cell(m_nGSDM));
}
