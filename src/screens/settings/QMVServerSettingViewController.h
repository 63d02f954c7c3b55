#pragma once

#include "ui/QMVUIBaseIPadViewController.h"
#include "ui/QMVUIBaseTitleVCDelegate.h"
#include "ui/widgets/QMVCMyComboxView.h"
#include "ui/widgets/QMVUIBaseSwitch.h"

#include <QPointer>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

class QLabel;
class QMVUIBaseTextField;
class QMVUIImageButton;
class QMVUIImageView;

namespace qmv
{
class Toolbar;
}

// The server settings: the trading, quote and margin-link addresses and
// ports. With the switch on, the servers typed or picked here are fixed;
// with it off, "确定" lets the system pick an address of the list. "确定"
// saves the server list, restarts the connections and ends every trading
// login, since none of them holds on another server. Its form fills the
// view, at least 320 × 416: the rows span it, the toolbar runs along its
// foot; the service centre hands it its whole pane.
class QMVServerSettingViewController : public QMVUIBaseIPadViewController,
                                       public QMVUIBaseSwitchDelegate,
                                       public QMVMyComboxSelect,
                                       public QMVUIBaseTitleVCDelegate
{
    Q_OBJECT
public:
    static constexpr QSize kPanelSize{320, 416};
    static constexpr int kReconnectMessageSeconds = 3;
    static constexpr int kMaxPort = 65535;

    // The pickers' ids.
    enum Picker : uint32_t
    {
        TradeAddressPicker = 0,
        QuoteAddressPicker = 1,
        TradePortPicker = 2,
        QuotePortPicker = 3,
    };

    explicit QMVServerSettingViewController(QObject* parent = nullptr);
    ~QMVServerSettingViewController() override;

    // A port as typed: 0 for an empty field (the server list's default then
    // applies), the number for digits from 1 to 65535, nothing for any
    // other text.
    static std::optional<int> PortOfText(const QString& text);
    // Writes the server list to its file; says so, and is false, when the
    // file cannot be written (what is in memory stays in use).
    static bool SaveServerList();

    void UIBaseSwitchChange(QMVUIBaseSwitch* control) override;
    void clickOnjiaoyi();
    void clickOnhangqing();
    void clickOnJYduankou();
    void clickOnHQduankou();
    void clickOnInfo() {}
    void clickOnZXduankou() {}
    void doReturn() {}
    void OnComboxSel(uint32_t nComboxID, int nSel, const QString& nsText) override;
    void addAndDelectIp();
    // Applies, saves and reconnects; false when an address or port typed
    // was refused (the user is told why and nothing changes).
    bool doOk();
    // Reconnects to the servers last taken from the server list.
    void doResume();
    void DelayConnectInfo();
    void GetInitData();
    void SetInterfaceData();
    void createToolbar();
    // Fits the view to the host's pane and lays the form out across it.
    void SetViewSize(const QRect& rect) override;

    QPointer<QMVUIBaseSwitch> Is_used;
    QPointer<QMVUIBaseTextField> m_jiaoyiIP;
    QPointer<QMVUIBaseTextField> m_hangqingIP;
    QPointer<QMVUIBaseTextField> m_InfoIP;
    QPointer<QMVUIBaseTextField> m_jiaoyiDuanKou;
    QPointer<QMVUIBaseTextField> m_hangqingDuanKou;
    QPointer<QMVUIBaseTextField> m_InfoDuanKou;
    QPointer<QMVUIImageButton> m_Button_jiaoyi;
    QPointer<QMVUIImageButton> m_Button_hangqing;
    QPointer<QMVUIImageButton> m_Button_Info;
    QPointer<QMVUIImageButton> m_HQduankou;
    QPointer<QMVUIImageButton> m_JYduankou;
    QPointer<QMVUIImageButton> m_ZXduankou;
    QPointer<QMVUIImageButton> m_ok;
    QPointer<QMVUIImageButton> m_return;
    QPointer<QMVUIImageButton> m_Modify;
    QPointer<QMVUIImageButton> m_Resume;
    bool DoUsed = false;
    QPointer<QLabel> m_lblZXAddr;
    QPointer<QLabel> m_lblZXPort;
    QString HQIp, JYIp, ZXIp;
    QString HQPort, JYPort, ZXPort;
    QPointer<qmv::Toolbar> m_pToolbar;
    QPointer<qmv::View> m_pPanel;
    QPointer<qmv::View> m_pSection;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    // A row of the form: its ground, its caption and its switch or field.
    struct FormRow
    {
        QPointer<QMVUIImageView> ground;
        QPointer<QLabel> caption;
        QPointer<QWidget> control;
    };

    void BuildPanel();
    void LayoutPanel();
    void OpenPicker(Picker id, const QStringList& list, const QString& current, const QString& title);
    // Every trading login ends: the server that held them is left.
    static void EndTradeLogins();

    std::vector<FormRow> m_ayRows;
    int m_nRowsBottom = 0;
};
