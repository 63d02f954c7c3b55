#pragma once

#include "screens/fund/QMVFundFormSlot.h"
#include "screens/fund/QMVUIFundBasePHTypeChangeView.h"
#include "screens/fund/QMVUIFundSearchGuFenView.h"

// The dividend mode page (4015): the fund holdings and, at their left, the
// form that changes the chosen holding's mode.
class QMVUIFundPHTypeChangeView : public QMVUIFundSearchGuFenPHView
{
    Q_OBJECT
public:
    using QMVUIFundSearchGuFenPHView::QMVUIFundSearchGuFenPHView;

    void InitData() override;
    void LayoutSearchView(bool redraw) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void ClearInterface() override;
    using QMVUIFundSearchGuFenPHView::OnSelectLine;
    void OnSelectLine(QObject* sender, int row) override;
    // Fills the form from the chosen holding.
    void FHChange() override;

    QMVUIFundBasePHTypeChangeView* m_pDateView() const { return m_form.data(); }
    int m_nTradeType = 4015;

private:
    QMVFundFormSlot<QMVUIFundBasePHTypeChangeView> m_form;
};
