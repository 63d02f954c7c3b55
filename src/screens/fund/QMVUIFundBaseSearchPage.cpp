#include "screens/fund/QMVUIFundBaseSearchPage.h"

void QMVUIFundBaseSearchPage::InitData()
{
    QMVUIBaseSearchView::InitData();
    m_nExtendViewFlag = 0x10;
    m_nGridViewYPos = 0;
    m_nGridViewXPos = QMVFundForm::kWidth;
}

void QMVUIFundBaseSearchPage::LayoutSearchView(bool redraw)
{
    if (m_form.Layout(width(), m_nExtendViewFlag, m_nGridViewYPos, [this] { return MakeForm(); }))
        setDelegate(m_form.data());
    QMVUIBaseSearchView::LayoutSearchView(redraw);
}

void QMVUIFundBaseSearchPage::viewDidAppear(bool animated)
{
    QMVUIBaseSearchView::viewDidAppear(animated);
    m_form.Appear(pageType(), animated);
}

void QMVUIFundBaseSearchPage::viewDidDisappear(bool animated)
{
    m_form.Disappear(animated);
    QMVUIBaseSearchView::viewDidDisappear(animated);
}

void QMVUIFundBaseSearchPage::ClearInterface()
{
    QMVUIBaseSearchView::ClearInterface();
    m_form.Clear();
}
