#pragma once

#include "foundation/QMVCHqDataBuffer.h"
#include "foundation/QMVVugMsgBox.h"
#include "platform/Navigation.h"
#include "screens/trade/QMVSearchViewSelDelegate.h"
#include "screens/trade/QMVUIBaseTradeView.h"
#include "screens/trade/QMVUITradeGridView.h"
#include "trade/QMVJYSearchComm.h"
#include "ui/widgets/QMVWeakDelegate.h"

#include <QPointer>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

// The base of the trading query screens: a trade grid with a toolbar under
// it and, optionally, an extra bar beside it; a query requester that sends
// the page's query and pages it; the chosen row's security for the owner.
class QMVUIBaseSearchView : public QMVUIBaseTradeView, public QMVTradeGridDelegate, public QMVAlertViewDelegate
{
    Q_OBJECT
public:
    static constexpr int kToolbarHeight = 44;
    static constexpr int kRowHeight = 34;

    explicit QMVUIBaseSearchView(QWidget* parent = nullptr);
    ~QMVUIBaseSearchView() override;

    void InitData() override;
    void setFrame(const QRect& frame) override;
    // Makes the requester; a concrete screen then chooses its query.
    virtual void InitComm();
    virtual void LayoutSearchView(bool redraw);
    virtual void CreateToolbar(bool recreate, const QRect& frame);
    void CreateAllViews();
    void ClearInterface() override;
    void ClearSubViewArray();
    virtual bool IsNeedFilterQuest() const;
    static bool IsNeedFilter(const char* code);
    virtual void LoadPage();
    virtual void NextPage();
    virtual void BackPage();
    void ShouldResetAction(bool reset) override;
    void OnGuiJi();
    void setMaxShowRows(int rows);
    int maxShowRows() const { return m_nMaxShowRows; }
    // The screen's operation on the chosen row: mode 0 checks the row and
    // writes the question to confirm into text; any other mode carries it
    // out: with a text and a key, by writing its request keyed so into the
    // text for the caller to send. None here.
    virtual bool GetOperatorAndShowMessage(int mode, QMVCHqDataBuffer* text, int32_t key = 0)
    {
        (void)mode;
        (void)text;
        (void)key;
        return false;
    }

    // QMVTradeGridDelegate
    using QMVTradeGridDelegate::OnSelectLine;
    void OnSelectLine(QObject* sender, int row) override;
    void OnTurnPageBack() override { BackPage(); }
    void OnTurnPageNext() override { NextPage(); }

    // CJYBaseMSg
    void DealGetTradeDataSucc(const QMVTradeResult& result) override;
    unsigned OnDealError(int errorNo) override;
    void StarProcessBar(int kind) override;
    void StopProcessBar() override;
    using QMVUIBaseTradeView::StarProcessBar;
    void OnDealCancel() override;

    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void alertViewClickedButtonAtIndex(int tag, int buttonIndex) override { OnAlertAnswer(tag, buttonIndex); }

    template <class T>
    void setDelegate(T* owner)
    {
        m_delegate.Set(owner);
    }
    // The workspace hears the chosen row's security.
    void AttachWorkspace(QMVUIBaseJYClientList* workspace, int searchToTrade) override;

    QMVJYSearchComm* Requester() const { return m_pJYSearchComm.get(); }
    QMVSearchViewSelDelegate* selDelegate() const { return m_delegate.Get(); }
    QMVUITradeGridView* gridView() const { return m_pGridView; }
    qmv::Toolbar* toolbar() const { return m_pToolbar; }

    // Layout of an extra bar: low nibble 1 above the grid, 2 below; high
    // nibble 0x10 left of it, other non-zero right of it.
    int m_nExtendViewFlag = 0;
    int m_nGridViewYPos = 0;
    int m_nGridViewXPos = 0;
    QString m_nsTopLeftData;
    std::vector<QStringList> m_ayScrollerData;
    QStringList m_ayHeaderData;
    QStringList m_ayFirstColData;
    int m_nDrawInFirstCol = 0;
    int m_nNotDrawIndex = -1;
    int m_nYingKui = -1;
    int m_nKYIndex = -1;
    int m_StockNumIndex = -1;
    int m_nCodeIndex = -1;
    int m_nSelectRow = 0;
    int m_nGridHeight = -1;

    // The rows of the last reply, as the requester holds them.
    const std::vector<std::vector<std::string>>& GridRows() const;

protected:
    // Takes a query result from the requester into the grid.
    void TakeSearchData(const QMVBaseJYComm& sender);
    void SetRequester(std::unique_ptr<QMVJYSearchComm> requester);
    virtual void OnAlertAnswer(int tag, int buttonIndex);
    std::vector<qmv::BarItem> BaseToolbarItems();
    // "刷新", "上页" and "下页".
    std::vector<qmv::BarItem> PagingToolbarItems();
    // The items of the page's toolbar, made when it is first laid out.
    virtual std::vector<qmv::BarItem> ToolbarItems() { return BaseToolbarItems(); }
    std::unique_ptr<QMVJYSearchComm> m_pJYSearchComm;
    QPointer<QMVUITradeGridView> m_pGridView;
    QPointer<qmv::Toolbar> m_pToolbar;
    QMVWeakDelegate<QMVSearchViewSelDelegate> m_delegate;

private:
    int m_nMaxShowRows = 10;
    qmv::Timer* m_timeOut = nullptr;
};

// The positions query (page 3822).
class QMVUISearchStockView : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    using QMVUIBaseSearchView::QMVUIBaseSearchView;
    void InitComm() override;
};

// The funds queries (pages 3814, 3816, 3821); on 3814 "归集" sweeps the
// chosen fund account into the main one.
class QMVUISearchFundView : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    using QMVUIBaseSearchView::QMVUIBaseSearchView;
    void InitComm() override;

protected:
    void OnAlertAnswer(int tag, int buttonIndex) override;
};

// Today's deals (page 3824).
class QMVUISearchDRCJView : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    using QMVUIBaseSearchView::QMVUIBaseSearchView;
    void InitComm() override;
};

// Holder data (page 3825).
class QMVUISearchGDZLView : public QMVUIBaseSearchView
{
    Q_OBJECT
public:
    using QMVUIBaseSearchView::QMVUIBaseSearchView;
    void InitComm() override;
};
