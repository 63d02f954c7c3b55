#pragma once

#include "screens/trade/QMVUIBaseSearchView.h"

// The fund accounts opened with fund companies (page 4012, query "149").
class QMVUIFundSearchAccountView : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    using QMVUIBaseSearchView::QMVUIBaseSearchView;
    void InitComm() override;
};
