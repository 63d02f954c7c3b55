#pragma once

#include "screens/trade/QMVUIBaseDateView.h"
#include "screens/trade/QMVUIBaseSearchView.h"

// The base of the dated query screens: the date bar above the grid, whose
// range goes to the requester before each first page.
class QMVUIBaseSearchViewEx : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    using QMVUIBaseSearchView::QMVUIBaseSearchView;

    void InitData() override;
    void LayoutSearchView(bool redraw) override;
    // Passes the gate, gives the requester the bar's range and asks for the
    // first page. A range that ends before it begins is refused with the
    // requester's message, and nothing is sent.
    void LoadPage() override;

    QMVUIBaseDateView* dateView() const { return m_pDateView; }

private:
    QPointer<QMVUIBaseDateView> m_pDateView;
};

// Historical deals (page 3826).
class QMVUISearchLSCJView : public QMVUIBaseSearchViewEx
{
    Q_OBJECT
public:
    using QMVUIBaseSearchViewEx::QMVUIBaseSearchViewEx;
    void InitComm() override;
};

// Allotment numbers (page 3827).
class QMVUISearchPHView : public QMVUIBaseSearchViewEx
{
    Q_OBJECT
public:
    using QMVUIBaseSearchViewEx::QMVUIBaseSearchViewEx;
    void InitComm() override;
};

// The fund statement (page 3828).
class QMVUISearchFundLSView : public QMVUIBaseSearchViewEx
{
    Q_OBJECT
public:
    using QMVUIBaseSearchViewEx::QMVUIBaseSearchViewEx;
    void InitComm() override;
};

// Deliveries (page 3829).
class QMVUISearchJGView : public QMVUIBaseSearchViewEx
{
    Q_OBJECT
public:
    using QMVUIBaseSearchViewEx::QMVUIBaseSearchViewEx;
    void InitComm() override;
};
