#include "screens/margin/QMVUIRZRQForm.h"

#include "ui/widgets/QMVUIRowField.h"

#include <algorithm>

namespace QMVRZRQForm
{
void LayRows(QWidget* form, const QString& title, const std::vector<Row>& rows)
{
    QMVRowForm::LayRows(form, title, rows, form->height() - kToolbarHeight);
}

void PlaceToolbar(qmv::Toolbar* toolbar, const QWidget* form)
{
    if (!toolbar || !form)
        return;
    toolbar->setFrame(
        QRect(0, std::max(0, form->height() - kToolbarHeight), std::min(form->width(), kFormWidth), kToolbarHeight));
    toolbar->raise();
}
} // namespace QMVRZRQForm

QMVUIRZRQBaseForm::~QMVUIRZRQBaseForm()
{
    if (m_pRZRQTradeComm)
    {
        m_pRZRQTradeComm->setm_pDelegate(nullptr);
        m_pRZRQTradeComm->RemoveComm();
    }
}

void QMVUIRZRQBaseForm::setUp()
{
    QMVUIFundBaseForm::setUp();
    m_pRZRQTradeComm = std::make_unique<QMVRZRQTradeComm>();
    m_pRZRQTradeComm->setm_pDelegate(this);
    viewDidLoad();
}

void QMVUIRZRQBaseForm::setFrame(const QRect& frame)
{
    QMVUIFundBaseForm::setFrame(frame);
    LayoutForm();
    QMVRZRQForm::PlaceToolbar(m_pToolBar, this);
}

void QMVUIRZRQBaseForm::SetToolbarItems(const std::vector<qmv::BarItem>& items)
{
    if (m_pToolBar)
        return;
    m_pToolBar = qmv::make<qmv::Toolbar>(this);
    m_pToolBar->setItems(items);
    m_pToolBar->show();
    QMVRZRQForm::PlaceToolbar(m_pToolBar, this);
}

void QMVUIRZRQBaseForm::viewDidAppear(bool animated)
{
    m_pRZRQTradeComm->AddComm();
    QMVUIFundBaseForm::viewDidAppear(animated);
    OnShown();
}

void QMVUIRZRQBaseForm::viewDidDisappear(bool animated)
{
    m_pRZRQTradeComm->RemoveComm();
    QMVUIFundBaseForm::viewDidDisappear(animated);
}
