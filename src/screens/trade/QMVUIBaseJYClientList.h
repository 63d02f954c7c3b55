#pragma once

#include "screens/trade/QMVSearchViewSelDelegate.h"
#include "ui/QMVUIBaseHQView.h"
#include "ui/QMVUIBaseIPadViewController.h"
#include "ui/widgets/QMVCMyComboxView.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

class QMVCMenuData;
class QMVUIBaseTextField;
class QMVUIBaseTradeView;
class QMVUIImageButton;
namespace qmv
{
class SegmentedControl;
}

// The root screen of a trading tab: the trading menu of the tab's kind on
// the left, and in the centre the page of the chosen entry above a mini
// chart of one security. Login and logout entries are commands; page entries
// pass the login the page range needs. With the stock/fund switch setting the
// left panel also holds the masked account field, with the switcher of the
// logged-in accounts, and the stock/fund (or credit) segments.
class QMVUIBaseJYClientList : public QMVUIBaseIPadViewController,
                              public QMVMyComboxSelect,
                              public QMVUIBaseHQViewDelegate,
                              public QMVSearchViewSelDelegate
{
    Q_OBJECT
public:
    static constexpr int kPageHeight = 335;
    static constexpr uint32_t kAccountPicker = 1000;
    static constexpr int kLoginChangeLogout = 2;
    static constexpr int kLoginChangeLogin = 3;

    QMVUIBaseJYClientList(uint32_t pageType, const QString& title);
    ~QMVUIBaseJYClientList() override;

    // The trade page table: a new page for the id (see QMVTradeMakePage).
    static std::unique_ptr<QMVUIBaseTradeView> GetBaseSearchView(int pageId, const QRect& frame);

    bool IsTradeWorkspace() const override { return true; }
    void LoadLeftViewData(int pageType) override;
    void LoadLayoutMutilViews(uint32_t pageInfo, uint32_t mode) override;
    QRect GetBaseTradeFrame(int pageId);
    // The stock menu, or the credit menu for a credit account; the futures
    // and kind-8 tabs, and the fund tab without the switch, keep their own.
    void loadLeftViewByAccount();
    // Whether the menu on show (its open groups' rows aside) lists the
    // fresh menu's entries.
    static bool SameTopEntries(const QMVCMenuData& shown, const QMVCMenuData& fresh);
    void LoadJYSwitchControl();
    void OnJYSwitchControl(int segment);
    // Chooses the first entry of the stock menu (0) or the fund menu (1), as
    // a tap on it.
    void LoadTableViewCellDataEx(int menu);
    // Chooses again the entry chosen in the menu on show: the fund menu's
    // when the switch shows it, else the left menu's.
    void ReSelectShownMenu();
    // Opens the first entry of the menu on show when no entry has been
    // chosen yet and its login is in force.
    void OpenFirstEntryIfNoneChosen();
    // The heading of the menu on show: "基金交易" over the fund menu, a credit
    // account's own segment over its menu, else the tab's title.
    QString ShownMenuTitle() const;
    void ViewControlSetTitle() override;

    using QMVUIBaseIPadViewController::OnMenu;
    void OnMenu(uint32_t menuType, const QMVTMenuViewData* item) override;
    // A login change: 2 a logout, 3 a login or an account switch.
    void TradeLoginChange(int change);
    void OnSwitchTradeAccount();
    void OnComboxSel(uint32_t nComboxID, int nSel, const QString& nsText) override;
    void exitAccountVQ(int choice);
    // The account exit sheets: 99 as exitAccountVQ, 998 all or one account.
    using QMVUIBaseIPadViewController::actionSheetClickedButtonAtIndex;
    void actionSheetClickedButtonAtIndex(int tag, int index, int buttonCount);
    // A query page's chosen security goes to the mini chart.
    void OnSearchViewSel(QMVUIBaseView* page, const QString& code, int market) override;
    bool QMVUIBaseHQViewMoving(QMVUIBaseHQView* view, unsigned dir) override;
    long GetPreHisTrendDate() override;
    long GetNextHisTrendDate() override;
    uint32_t GetLeftViewHash() const { return m_pLeftView ? LeftMenuType() : 0; }
    int LoginTypeAndState(int type, int state) override;

    int m_nPreDisplayID = -1;
    int m_nBaseHQViewHeight = kPageHeight;
    std::unique_ptr<QMVUIBaseTradeView> m_pGridView;
    QPointer<QMVUIBaseHQView> m_pHQView;
    QString loginAccount;
    std::unique_ptr<QMVCMenuData> m_pFundMenu;
    QPointer<QMVMyMenuView> m_pFundView;
    int selectLoginAccount = 0;
    QPointer<QMVUIBaseTextField> tfAccount;
    QPointer<qmv::SegmentedControl> segTradeSwitch;
    QStringList ayAccount;
    bool m_bFlag = false;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    bool SwitchOn() const;
    void MarkShownEntry(QMVMyMenuView* view, const QMVCMenuData* menu);
    static int TopRowOf(const QMVCMenuData& menu, int id);
    void ShowAccountField();
    void ClearPage();
    // Drops the page of a session that has ended and puts the tab's own menu
    // back under its segment.
    void DropEndedSessionPage();
    // The segment of the tab's own menu for the login in force: the fund
    // menu's on the fund tab, else (a credit account's too) segment 0.
    int HomeSegment() const;
    // Shows the tab's own menu under its segment.
    void ShowHomeMenu();
    QMVUIBaseHQView* MakeChart(int kind, const QRect& frame);
    // Wires a new page to the workspace by its kind.
    void AttachPage(QMVUIBaseTradeView* page, int searchToTrade);
    uint32_t m_nFundMenuType;
    QPointer<QMVUIImageButton> m_pAccountButton;
    // Set while the workspace is off screen after it was shown: a menu
    // entry chosen just before it left acts no more.
    bool m_bLeft = false;
};
