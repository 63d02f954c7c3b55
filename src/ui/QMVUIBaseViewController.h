#pragma once

#include "ui/QMVUIBaseTitleVC.h"
#include "ui/QMVUIShell.h"
#include "ui/widgets/QMVCMenuMessageEx.h"

#include <QPointer>
#include <QString>

#include <memory>

class QMVCMenuData;
class QMVCMsgWnd;
struct QMVTMenuViewData;
struct StockInitInfo;

// The usual stock commands of a screen, each a function number sent to the
// shell; the refresh of the screen's quote view; the optional-stock sheet;
// the service hotline; and the answer to a trade session the server ended.
class QMVUIBaseViewController : public QMVUIBaseTitleVC, public QMVCMenuMessageEx
{
    Q_OBJECT
public:
    explicit QMVUIBaseViewController(QObject* parent = nullptr);
    ~QMVUIBaseViewController() override;

    void OnReturnBack() override;
    virtual void OnReflush();
    void ForceRequestData(const StockInitInfo* initInfo, const StockUserInfo* stock);

    void showSelfSelection();
    void OnShowPrice();
    void OnShowTread();
    void OnShowTech();
    void OnShowF10();
    void OnShowBuy();
    void OnShowSell();
    void OnShowBuySell();
    virtual void OnShowIndexInfo() {}

    // The trading server has ended the session: leaves up to three screens,
    // then logs out of trading and opens the trade login.
    virtual void OnNeedLoginout(int backs);
    // A command coming back from the screen's quote window, passed on unchanged.
    void OnBackMsg(int nMsg, const QMVMsgParam& wParam, const QMVMsgParam& lParam);
    QMVCMsgWnd* GetMsgWnd();

    // The answer of the hotline sheet: button 0 dials.
    virtual void actionSheetClickedButtonAtIndex(int index);
    void OnMakePhoneCall(const QString& number);
    void OnShowPhoneList();
    void OnOpenNetView();
    void OnOptional();
    // A menu item was chosen; here it only ends the optional sheet.
    void OnMenu(uint32_t menuType, const QMVTMenuViewData* item) override;

    void ChangeMouseFlag(bool down) { m_cMouseDown = down; }
    // The screen must not change its layout now.
    bool IsCannotTransform() const { return m_cOpenOptional || m_cLoading || m_cMouseDown; }

    // The firm's service hotline and mobile web site, from the system settings.
    static QString ServiceHotline();
    static QString MobileWebSite();

    int m_msgtype = -1;
    char m_cTransToHor = 0;
    char m_cMouseDown = 0;
    char m_cOpenOptional = 0;
    char m_cLoading = 0;
    std::shared_ptr<QMVCMenuData> m_pOptional;
    // The screen's toolbar, made by the screens that have one; owned.
    QPointer<QWidget> m_pToolbar;
    char m_btransform = 0;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    // The optional-stock sheet on show; cleared as it goes.
    QObject* m_pOptionalSheet = nullptr;
};
