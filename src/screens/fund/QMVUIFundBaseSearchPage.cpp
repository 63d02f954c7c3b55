#include "screens/fund/QMVUIFundBaseSearchPage.h"

#include "ui/QMVUIGlobals.h"

void QMVUIFundBaseSearchPage::InitData()
{
    QMVUIBaseSearchView::InitData();
    m_nExtendViewFlag = 0x10;
    m_nGridViewYPos = 0;
    m_nGridViewXPos = QMVFundForm::kWidth;
}

void QMVUIFundBaseSearchPage::LayoutSearchView(bool redraw)
{
    QRect rect(0, 0, QMVFundForm::kWidth, QMVFundForm::kHeight);
    if ((m_nExtendViewFlag & 0xF0) != 0x10)
        rect.moveLeft(width() - QMVFundForm::kWidth);
    if ((m_nExtendViewFlag & 0x0F) == 2)
        rect.moveTop(m_nGridViewYPos);
    if (!m_form)
    {
        m_form = MakeForm();
        // The form's requests pass the gate of the page it is made for.
        m_form->setPageType(int32_t(g_nPageType));
        m_form->setFrame(rect);
        setDelegate(m_form.data());
        if (m_nExtendViewFlag != 0)
            m_form->show();
    }
    else
    {
        m_form->setFrame(rect);
    }
    QMVUIBaseSearchView::LayoutSearchView(redraw);
}

void QMVUIFundBaseSearchPage::viewDidAppear(bool animated)
{
    QMVUIBaseSearchView::viewDidAppear(animated);
    if (m_form)
    {
        m_form->setPageType(pageType());
        m_form->viewDidAppear(animated);
    }
}

void QMVUIFundBaseSearchPage::viewDidDisappear(bool animated)
{
    if (m_form)
        m_form->viewDidDisappear(animated);
    QMVUIBaseSearchView::viewDidDisappear(animated);
}

void QMVUIFundBaseSearchPage::ClearInterface()
{
    QMVUIBaseSearchView::ClearInterface();
    if (m_form)
        m_form->ClearInterface();
}
