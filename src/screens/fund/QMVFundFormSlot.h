#pragma once

#include "screens/fund/QMVUIFundForm.h"
#include "ui/QMVUIGlobals.h"

#include <QPointer>
#include <QRect>

// The form a fund page keeps beside its grid: placed by the page's extend
// flag, made for the page when the page is first laid out, told when the
// page appears and goes, and emptied with it.
template <class Form>
class QMVFundFormSlot
{
public:
    // Places the form, making it by `make` the first time; says whether it
    // was made now.
    template <class Make>
    bool Layout(int pageWidth, int extendFlag, int gridY, Make&& make)
    {
        QRect rect(0, 0, QMVFundForm::kWidth, QMVFundForm::kHeight);
        if ((extendFlag & 0xF0) != 0x10)
            rect.moveLeft(pageWidth - QMVFundForm::kWidth);
        if ((extendFlag & 0x0F) == 2)
            rect.moveTop(gridY);
        if (m_form)
        {
            m_form->setFrame(rect);
            return false;
        }
        m_form = make();
        // The form's requests pass the gate of the page it is made for.
        m_form->setPageType(int32_t(g_nPageType));
        m_form->setFrame(rect);
        if (extendFlag != 0)
            m_form->show();
        return true;
    }
    void Appear(int32_t pageType, bool animated)
    {
        if (!m_form)
            return;
        m_form->setPageType(pageType);
        m_form->viewDidAppear(animated);
    }
    void Disappear(bool animated)
    {
        if (m_form)
            m_form->viewDidDisappear(animated);
    }
    void Clear()
    {
        if (m_form)
            m_form->ClearInterface();
    }

    Form* data() const { return m_form.data(); }
    Form* operator->() const { return m_form.data(); }
    explicit operator bool() const { return !m_form.isNull(); }

private:
    QPointer<Form> m_form;
};

// A fund page with a form beside its grid: the grid stands right of the
// form, and the form is laid out, told and emptied with the page.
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
    void LayoutSearchView(bool redraw) override
    {
        if (m_form.Layout(this->width(), this->m_nExtendViewFlag, this->m_nGridViewYPos, [this] { return MakeForm(); }))
            FormMade();
        Base::LayoutSearchView(redraw);
    }
    void viewDidAppear(bool animated) override
    {
        Base::viewDidAppear(animated);
        m_form.Appear(this->pageType(), animated);
    }
    void viewDidDisappear(bool animated) override
    {
        m_form.Disappear(animated);
        Base::viewDidDisappear(animated);
    }
    // The account changed: the grid and the form empty.
    void ClearInterface() override
    {
        Base::ClearInterface();
        m_form.Clear();
    }

protected:
    // The page's form, made when the page is first laid out.
    virtual Form* MakeForm() = 0;
    // The form was just made.
    virtual void FormMade() {}

    QMVFundFormSlot<Form> m_form;
};
