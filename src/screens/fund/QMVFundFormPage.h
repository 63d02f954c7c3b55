#pragma once

#include "screens/fund/QMVUIFundForm.h"
#include "ui/QMVUIGlobals.h"

#include <QPointer>
#include <QRect>

// A fund page that keeps a form beside its grid: Base is the page of the
// grid, Form the form. The form stands 320 × 335 points at the left and the
// grid to its right; the form is made for the page when the page is first
// laid out (by the page's MakeForm), told when the page appears and goes,
// and emptied with it.
template <class Base, class Form>
class QMVFundFormPage : public Base
{
public:
    using Base::Base;

    void InitData() override
    {
        Base::InitData();
        this->m_nExtendViewFlag = 0x10;
        this->m_nGridViewYPos = 0;
        this->m_nGridViewXPos = QMVFundForm::kWidth;
    }
    // Places the form by the extend flag, making it the first time, then
    // lets the base lay out the grid and its toolbar.
    void LayoutSearchView(bool redraw) override
    {
        const int flag = this->m_nExtendViewFlag;
        QRect rect(0, 0, QMVFundForm::kWidth, QMVFundForm::kHeight);
        // High nibble 0x10: at the left, else at the right; low nibble 2:
        // level with the grid's top.
        if ((flag & 0xF0) != 0x10)
            rect.moveLeft(this->width() - QMVFundForm::kWidth);
        if ((flag & 0x0F) == 2)
            rect.moveTop(this->m_nGridViewYPos);
        if (m_form)
        {
            m_form->setFrame(rect);
        }
        else
        {
            m_form = MakeForm();
            // The form's requests pass the gate of the page it is made for.
            m_form->setPageType(int32_t(g_nPageType));
            m_form->setFrame(rect);
            if (flag != 0)
                m_form->show();
            FormMade();
        }
        Base::LayoutSearchView(redraw);
    }
    void viewDidAppear(bool animated) override
    {
        Base::viewDidAppear(animated);
        if (!m_form)
            return;
        m_form->setPageType(this->pageType());
        m_form->viewDidAppear(animated);
    }
    void viewDidDisappear(bool animated) override
    {
        if (m_form)
            m_form->viewDidDisappear(animated);
        Base::viewDidDisappear(animated);
    }
    // The account changed: the grid and the form empty.
    void ClearInterface() override
    {
        Base::ClearInterface();
        if (m_form)
            m_form->ClearInterface();
    }

protected:
    // The page's form, a child of the page.
    virtual Form* MakeForm() = 0;
    // The form was just made.
    virtual void FormMade() {}

    QPointer<Form> m_form;
};
