/*
 * Passes set-up on to InitData and releases the listed objects before the platform view goes.
 */
#include "ui/QMVUIBaseView.h"

QMVUIBaseView::QMVUIBaseView(QWidget* parent)
    : qmv::View(parent)
{
}

QMVUIBaseView::~QMVUIBaseView()
{
    m_ayObject.Release();
}

void QMVUIBaseView::setUp()
{
    InitData();
}
