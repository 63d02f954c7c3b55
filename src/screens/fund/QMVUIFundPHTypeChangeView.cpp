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
    QRect rect(0, 0, QMVFundForm::kWidth, QMVFundForm::kHeight);
    if ((m_nExtendViewFlag & 0xF0) != 0x10)
        rect.moveLeft(width() - QMVFundForm::kWidth);
    if ((m_nExtendViewFlag & 0x0F) == 2)
        rect.moveTop(m_nGridViewYPos);
    if (!m_form)
    {
        m_form = qmv::make<QMVUIFundBasePHTypeChangeView>(this);
        m_form->setPageType(int32_t(g_nPageType));
        m_form->setFrame(rect);
        if (m_nExtendViewFlag != 0)
            m_form->show();
    }
    else
    {
        m_form->setFrame(rect);
    }
    QMVUIFundSearchGuFenPHView::LayoutSearchView(redraw);
}

void QMVUIFundPHTypeChangeView::viewDidAppear(bool animated)
{
    QMVUIFundSearchGuFenPHView::viewDidAppear(animated);
    if (m_form)
    {
        m_form->setPageType(pageType());
        m_form->viewDidAppear(animated);
    }
}

void QMVUIFundPHTypeChangeView::viewDidDisappear(bool animated)
{
    if (m_form)
        m_form->viewDidDisappear(animated);
    QMVUIFundSearchGuFenPHView::viewDidDisappear(animated);
}

void QMVUIFundPHTypeChangeView::ClearInterface()
{
    QMVUIFundSearchGuFenPHView::ClearInterface();
    if (m_form)
        m_form->ClearInterface();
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
