#pragma once

#include "screens/trade/QMVUIBaseSearchViewEx.h"

// The fund orders of a date range (page 4020, query "135"), withdrawn and
// confirmed ones included.
class QMVUIFundSearchLSWTView : public QMVUIBaseSearchViewEx
{
    Q_OBJECT
public:
    using QMVUIBaseSearchViewEx::QMVUIBaseSearchViewEx;
    void InitComm() override;
};
