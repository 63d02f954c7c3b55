#pragma once

#include "screens/futures/QMVUIBaseFuturesBSView.h"
#include "screens/trade/QMVUIBaseSearchView.h"
#include "screens/trade/QMVUIBaseSearchViewEx.h"

#include <QPointer>

// The futures order screen: the order form at its top left, a futures query
// in the grid beside it; a chosen row's contract goes into the form.
class QMVUIBaseFuturesBS : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    using QMVUIBaseSearchView::QMVUIBaseSearchView;

    void InitData() override;
    void LayoutSearchView(bool redraw) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void ClearInterface() override;
    // The grid's chosen contract stays with the form: the workspace is not
    // told of it, since its mini chart shows stock quotes.
    void AttachWorkspace(QMVUIBaseJYClientList* workspace, int searchToTrade) override;
    QMVUIBaseFuturesBSView* m_pDateView() const { return m_form; }

private:
    QPointer<QMVUIBaseFuturesBSView> m_form;
};

// The futures query screens. Each only chooses its query; the action does
// not change with the page it is opened on.

// The positions ("170") beside the order form (page 4204).
class QMVUIFuturesBSView : public QMVUIBaseFuturesBS
{
    Q_OBJECT
public:
    using QMVUIBaseFuturesBS::QMVUIBaseFuturesBS;
    void InitComm() override;
};

// The positions ("170").
class QMVUIFuturesInquireHoldView : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    using QMVUIBaseSearchView::QMVUIBaseSearchView;
    void InitComm() override;
};

// Today's orders ("166").
class QMVUIFuturesInquireEntrustView : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    using QMVUIBaseSearchView::QMVUIBaseSearchView;
    void InitComm() override;
};

// The orders for withdrawal ("166"): listed only; this system does not
// withdraw a futures order.
class QMVUIFuturesWithDrawView : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    using QMVUIBaseSearchView::QMVUIBaseSearchView;
    void InitComm() override;
};

// Today's deals ("165").
class QMVUIFuturesInquireDealView : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    using QMVUIBaseSearchView::QMVUIBaseSearchView;
    void InitComm() override;
};

// The funds ("164").
class QMVUIFuturesInquireFundView : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    using QMVUIBaseSearchView::QMVUIBaseSearchView;
    void InitComm() override;
};

// The futures accounts ("162").
class QMVUIFuturesSeachAccountView : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    using QMVUIBaseSearchView::QMVUIBaseSearchView;
    void InitComm() override;
};

// The bank transfers ("163").
class QMVUIFuturesInquireHisTransferView : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    using QMVUIBaseSearchView::QMVUIBaseSearchView;
    void InitComm() override;
};

// The fund flow ("174").
class QMVUIFuturesInquireHistoryView : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    using QMVUIBaseSearchView::QMVUIBaseSearchView;
    void InitComm() override;
};

// The linked bank accounts ("176").
class QMVUIFuturesInquireBankView : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    using QMVUIBaseSearchView::QMVUIBaseSearchView;
    void InitComm() override;
};

// The deals of a date range ("175").
class QMVUIFuturesInquireDealHistoryView : public QMVUIBaseSearchViewEx
{
    Q_OBJECT
public:
    using QMVUIBaseSearchViewEx::QMVUIBaseSearchViewEx;
    void InitComm() override;
};

// The settlement statements of a date range ("161").
class QMVUIFuturesInquireReckoningView : public QMVUIBaseSearchViewEx
{
    Q_OBJECT
public:
    using QMVUIBaseSearchViewEx::QMVUIBaseSearchViewEx;
    void InitComm() override;
};

// The confirmations of the statements of a date range ("167").
class QMVUIFuturesReckoningAffirmView : public QMVUIBaseSearchViewEx
{
    Q_OBJECT
public:
    using QMVUIBaseSearchViewEx::QMVUIBaseSearchViewEx;
    void InitComm() override;
};
