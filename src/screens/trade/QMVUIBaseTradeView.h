#pragma once

#include "trade/QMVBaseJYComm.h"
#include "ui/QMVBaseTimerView.h"

namespace qmv
{
class Screen;
}

class QMVUIBaseJYClientList;

// What a trading page needs of the shell above it beyond the command
// dispatcher: bringing the trading tab forward. The application installs one.
class QMVTradeShell
{
public:
    virtual ~QMVTradeShell() = default;
    // Finds the trading tab's root screen and makes its tab the one shown;
    // nothing without a trading tab.
    virtual void ShowJYViewController() = 0;
    // Makes the tab of the screen (a tab's root or a screen on its stack) the
    // one shown.
    virtual void ShowViewController(qmv::Screen* screen) = 0;
};
QMVTradeShell* QMVGetTradeShell();
void QMVSetTradeShell(QMVTradeShell* shell);

// The login a page id needs, by the gate's ranges (both ends included):
// 3801-4199, 4301-4349, 4551-4602 and 4604-4622 the stock login (1),
// 4201-4299 futures (4), 4451-4549 the trading of tab kind 0x800 (8); 0 for
// every other id, whose page may send nothing.
int QMVTradeGateLoginKind(int pageType);
// Whether the login a page id needs is in force. A margin page (4551-4602)
// opens on the margin login as well as on the stock one, so that asking for
// either never leads back to the same question.
bool QMVTradeGateInForce(int pageType);

// The base of every trading page: order forms, query screens, transfer,
// password and fund forms. A page owns one requester, passes the login gate
// before each request and takes the requester's reports through CJYBaseMSg.
//
// Hooks a page fills: InitData (its defaults; runs before the first frame),
// DealGetTradeDataSucc (results), ClearInterface (empty the page after an
// account change), viewDidAppear / viewDidDisappear (the workspace calls them
// when it shows and hides the page: register and remove the requester there)
// and AttachWorkspace (how the page is wired to the workspace that made it).
class QMVUIBaseTradeView : public QMVBaseTimerView, public CJYBaseMSg
{
    Q_OBJECT
public:
    using QMVBaseTimerView::QMVBaseTimerView;

    void InitData() override;
    virtual void viewDidLoad() { m_bIsViewDidLoad = 0; }
    void viewDidAppear(bool animated) override { (void)animated; }
    void viewDidDisappear(bool animated) override { (void)animated; }

    void DealGetTradeDataSucc(const QMVTradeResult& result) override { (void)result; }
    virtual void ClearInterface() {}
    // After a change to a credit account: a query page that lists positions
    // changes its query to the credit one; nothing on other pages.
    virtual void ShouldResetAction(bool reset) { (void)reset; }

    // The login gate: true when the login the page id needs is in force.
    // Without it, bLogin asks for the login screen over popVC, else the
    // "交易已经登出" box is shown; a page id outside every range answers false
    // silently.
    bool IsCanTrade(bool bLogin, qmv::Screen* popVC);

    // The server has ended the trading login: the kind's logout (4205 on the
    // futures pages 4201-4299, 3802 elsewhere) and the trading tab forward.
    // Every call logs out, whatever the argument.
    void OnNeedLoginout(bool need) override;

    // The requester's progress reports drive the view's busy overlay.
    void StarProcessBar(int kind) override
    {
        (void)kind;
        QMVBaseTimerView::StarProcessBar(true);
    }
    void StopProcessBar() override { QMVBaseTimerView::StopProcessBar(); }
    bool HoldsProcessBar() const override { return QMVBaseTimerView::HoldsProcessBar(); }
    using QMVBaseTimerView::StarProcessBar;

    // Wires a page the workspace has just made to it: the query pages report
    // their chosen security (searchToTrade is the configured m_bSearchToTrade).
    // A plain trading page takes no delegate.
    virtual void AttachWorkspace(QMVUIBaseJYClientList* workspace, int searchToTrade)
    {
        (void)workspace;
        (void)searchToTrade;
    }

    char requestZX() const { return m_requestZX; }
    // Kept for the pages that call it; the flag stays as InitData left it.
    void setRequestZX(char value) { (void)value; }
    int m_bIsWhite = 0;
    char m_bIsViewDidLoad = 0;
    // While set, a shown query page does not reload.
    char m_cWaitRecvData = 0;

private:
    char m_requestZX = 0;
};
