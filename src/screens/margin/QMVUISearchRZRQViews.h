#pragma once

#include "platform/Alert.h"
#include "screens/trade/QMVUIBaseSearchViewEx.h"
#include "screens/trade/QMVUISearchDRWTView.h"

// The query screens of the credit account. Each only chooses its query from
// the page id (g_nPageType) it is made under; grid, toolbar and paging are
// its base's.

// Credit assets ("437").
class QMVUISearchRZRQCreditAssetView : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    using QMVUIBaseSearchView::QMVUIBaseSearchView;
    void InitComm() override;
};

// Credit contracts ("439").
class QMVUISearchRZRQCreditContactView : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    using QMVUIBaseSearchView::QMVUIBaseSearchView;
    void InitComm() override;
};

// The stock that can be borrowed ("438").
class QMVUISearchRZRQCreditStockView : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    using QMVUIBaseSearchView::QMVUIBaseSearchView;
    void InitComm() override;
};

// The securities taken as collateral ("414").
class QMVUISearchRZRQDBPView : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    using QMVUIBaseSearchView::QMVUIBaseSearchView;
    void InitComm() override;
};

// The financing targets ("415").
class QMVUISearchRZRQFinanceBDQView : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    using QMVUIBaseSearchView::QMVUIBaseSearchView;
    void InitComm() override;
};

// Today's deals ("405" on 4565).
class QMVUISearchRZRQDRCJView : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    using QMVUIBaseSearchView::QMVUIBaseSearchView;
    void InitComm() override;
};

// Funds: "402" on 4562, "406" on 4566, "407" on 4567, "408" on 4568, "411"
// on 4588.
class QMVUISearchRZRQFundView : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    using QMVUIBaseSearchView::QMVUIBaseSearchView;
    void InitComm() override;
};

// The funds query with the date bar.
class QMVUISearchRZRQFundViewEX : public QMVUIBaseSearchViewEx
{
    Q_OBJECT
public:
    using QMVUIBaseSearchViewEx::QMVUIBaseSearchViewEx;
    void InitComm() override;
};

// Holder data ("441" on 4601).
class QMVUISearchRZRQGDZLView : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    using QMVUIBaseSearchView::QMVUIBaseSearchView;
    void InitComm() override;
};

// Historical deals ("412" on 4587, "433" on 4586).
class QMVUISearchRZRQLSCJView : public QMVUIBaseSearchViewEx
{
    Q_OBJECT
public:
    using QMVUIBaseSearchViewEx::QMVUIBaseSearchViewEx;
    void InitComm() override;
};

// Positions ("403" on 4563).
class QMVUISearchRZRQStockView : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    using QMVUIBaseSearchView::QMVUIBaseSearchView;
    void InitComm() override;
};

// Today's orders of the credit account (4564, "404") with the withdrawal of
// the chosen one, as a withdrawal of the credit kind.
class QMVUISearchRZRQDRWTView : public QMVUISearchDRWTView
{
    Q_OBJECT
public:
    using QMVUISearchDRWTView::QMVUISearchDRWTView;
};

// Only the withdrawable ones (4561).
class QMVUISearchRZRQWithdrawView : public QMVUISearchRZRQDRWTView
{
    Q_OBJECT
public:
    using QMVUISearchRZRQDRWTView::QMVUISearchRZRQDRWTView;
    void InitComm() override;
};
