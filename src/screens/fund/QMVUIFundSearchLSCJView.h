#pragma once

#include "screens/trade/QMVUIBaseSearchViewEx.h"

// The fund deals of a date range (page 4010, query "136"): the orders the
// fund companies confirmed, by the day of their confirmation.
class QMVUIFundSearchLSCJView : public QMVUIBaseSearchViewEx
{
    Q_OBJECT
public:
    using QMVUIBaseSearchViewEx::QMVUIBaseSearchViewEx;
    void InitComm() override;
};
