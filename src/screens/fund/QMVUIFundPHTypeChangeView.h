#pragma once

#include "screens/fund/QMVFundFormPage.h"
#include "screens/fund/QMVUIFundBasePHTypeChangeView.h"
#include "screens/fund/QMVUIFundSearchGuFenView.h"

// The dividend mode page (4015): the fund holdings and, at their left, the
// form that changes the chosen holding's mode.
class QMVUIFundPHTypeChangeView : public QMVFundFormPage<QMVUIFundSearchGuFenPHView, QMVUIFundBasePHTypeChangeView>
{
    Q_OBJECT
public:
    using QMVFundFormPage::QMVFundFormPage;

    void InitData() override;
    using QMVUIFundSearchGuFenPHView::OnSelectLine;
    void OnSelectLine(QObject* sender, int row) override;
    // Fills the form from the chosen holding.
    void FHChange() override;

    QMVUIFundBasePHTypeChangeView* m_pDateView() const { return m_form.data(); }
    int m_nTradeType = 4015;

protected:
    QMVUIFundBasePHTypeChangeView* MakeForm() override;
};
