#pragma once

#include "net/QMVCommEvents.h"
#include "platform/TableView.h"
#include "screens/trade/QMVUIBaseSearchView.h"
#include "ui/QMVMyTimerViewController.h"

#include <QPointer>
#include <QStringList>

namespace qmv
{
class Toolbar;
}

// One row of a trading query (typically one of today's orders) as a list of
// field titles with their values; "上一条" and "下一条" step through the
// query's rows, and Operator runs the query's operation on the row on show
// (for today's orders its withdrawal) after a confirmation. The answer is
// shown once and closes the screen, or logs the customer out when the
// server has ended the trading login.
//
// The withdrawal is written by the query view for the row marked when it was
// asked about, and sent by this screen, since the query view and its
// requester are off the link while this screen covers them.
class QMVDayCommissionDetailViewController : public QMVMyTimerViewController,
                                             public qmv::TableSource,
                                             public QMVAlertViewDelegate,
                                             public CCommMsg
{
    Q_OBJECT
public:
    static constexpr int kConfirmTag = 0x51;
    static constexpr int kRowHeight = 42;

    explicit QMVDayCommissionDetailViewController(QObject* parent = nullptr);
    ~QMVDayCommissionDetailViewController() override;

    void ReuseOfDetailData(const QStringList& values);
    void CreateTableView();
    void CreateToolbar();
    void NextPage();
    void BackPage();
    void LockInterface(bool enabled) override;
    void Operator();
    void alertViewClickedButtonAtIndex(int tag, int buttonIndex) override;
    void OnNeedLoginout(int backs) override;
    void OnCancel();
    // No answer came: when the withdrawal had left, the customer is told it
    // may have gone through.
    void OnDealCancel() override;
    void OnRecvDataState() override;

    // The stock-trading link: the withdrawal goes out under the screen's own
    // key, once, and only its answer is taken.
    int32_t CommKey() const override { return m_nKey; }
    unsigned OnRequestData(int wParam, const CNI_General* event) override;
    unsigned OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* event) override;

    // TableSource
    int numberOfRows(const qmv::TableView&, int section) override;
    qmv::TableCell* cellForRow(qmv::TableView& table, qmv::IndexPath path) override;
    int heightForRow(const qmv::TableView&, qmv::IndexPath) override { return kRowHeight; }
    bool canEditRow(const qmv::TableView&, qmv::IndexPath) override { return false; }

    QStringList titileOfStock;
    QStringList DetailOfStock;
    QStringList subArray;
    QPointer<QMVUIBaseSearchView> m_Delegate;
    int m_nDrawFormat = 0;

    qmv::TableView* tableView() const { return m_tableView; }
    qmv::Toolbar* toolBar() const { return m_toolBar; }

    const int32_t m_nKey;
    QMVCHqDataBuffer m_strSending;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    // The query row now selected, as the list shows it.
    void ShowSelectedRow();
    void GiveUpWait();
    bool m_bAwaiting = false;
    bool m_bRegistered = false;
    QPointer<qmv::TableView> m_tableView;
    QPointer<qmv::Toolbar> m_toolBar;
};
