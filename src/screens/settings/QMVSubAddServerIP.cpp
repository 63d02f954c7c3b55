/*
 * Builds a small sheet with a prompt, one text field and a confirm button, and passes the trimmed
 * entry to the list editor held in navcontrol. IPtag has to be set before the view loads, because
 * viewDidLoad picks the wording, keyboard hints and length from it, and GetText reads it again to
 * choose the check and to tag the value.
 */
#include "screens/settings/QMVSubAddServerIP.h"

#include "foundation/QMVVugColor.h"
#include "foundation/QMVVugMsgBox.h"
#include "platform/Theme.h"
#include "screens/settings/QMVAddAndDelectServerIp.h"
#include "screens/settings/QMVServerSettingViewController.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUINavgationbarView.h"
#include "ui/QMVUIShell.h"
#include "ui/widgets/QMVUIBaseTextField.h"

#include <QLabel>

namespace
{
constexpr int kMargin = 30;
} // namespace

QMVSubAddServerIP::QMVSubAddServerIP(QObject* parent)
    : QMVUIBaseIPadViewController(parent)
{
}

QMVSubAddServerIP::~QMVSubAddServerIP() = default;

// The receiver is held through a QPointer, so an editor destroyed while the sheet is open reads as
// null and GetText just closes the sheet.
void QMVSubAddServerIP::setNavControl(QMVAddAndDelectServerIp* receiver)
{
    navcontrol = receiver;
}

void QMVSubAddServerIP::viewDidLoad()
{
    QMVUIBaseIPadViewController::viewDidLoad();
    const bool port = IPtag == 1;
    setTitle(port ? QStringLiteral("添加端口") : QStringLiteral("添加服务器"));
    const QColor text = colorByCOLORREF(QMVLabelText(g_nQMVBlackTitle == 1));
    const int width = kSheetSize.width() - 2 * kMargin;

    auto* prompt = new QLabel(port ? QStringLiteral("添加端口地址:") : QStringLiteral("添加服务器地址:"), view());
    prompt->setTextFormat(Qt::PlainText);
    prompt->setFont(qmv::Theme::font(18));
    QMVSetTextColor(prompt, text);
    prompt->setGeometry(kMargin, 20, width, 30);
    prompt->show();
    ipLable = prompt;

    auto* field = new QMVUIBaseTextField(view());
    field->setFont(qmv::Theme::font(24));
    QMVSetTextColor(field, text);
    field->setGeometry(kMargin, 58, width, 44);
    // Input hints only guide an on-screen keyboard, and five characters still admit 99999, so
    // GetText checks the port itself.
    field->setInputMethodHints(port ? Qt::ImhDigitsOnly : (Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText));
    field->numOfLength = port ? 5 : 64;
    field->show();
    connect(field, &qmv::TextField::returnPressedFiltered, this, [this] { GetText(iptext); });
    iptext = field;

    auto* confirm = new QMVUIImageButton(view());
    const QString image = QStringLiteral("QMVDialogButton2.png");
    confirm->setBackgroundImage(image, image);
    confirm->setTitleColor(colorByCOLORREF(QMVSettingsText(g_nQMVBlackTitle == 1)), colorByCOLORREF(QMVSettingsMuted));
    confirm->setFontSize(17);
    confirm->setText(QStringLiteral("确定"));
    confirm->setGeometry((kSheetSize.width() - 120) / 2, 122, 120, 40);
    confirm->setAction([this, confirm] { GetText(confirm); });
    confirm->show();
}

// Emptying the field here, not in viewDidLoad, makes a sheet that is shown again start blank.
void QMVSubAddServerIP::viewWillAppear(bool animated)
{
    QMVUIBaseIPadViewController::viewWillAppear(animated);
    if (iptext)
        iptext->setText(QString());
}

void QMVSubAddServerIP::viewDidAppear(bool animated)
{
    QMVUIBaseIPadViewController::viewDidAppear(animated);
    if (iptext)
        iptext->setFocus();
}

// The caller's title and action are ignored; the button runs OnCancel whatever was passed.
void QMVSubAddServerIP::SetRightButtonItem(long kind, const QString&, std::function<void()>)
{
    QMVSetCloseButton(navigationItem(), kind, [this] { OnCancel(); });
}

// Return and the confirm button both end here. With tag 1, "70000" brings the message and returns
// before OnCancel, while "8080" goes to AddIptoArray and the sheet closes. Address text gets no
// format check here.
void QMVSubAddServerIP::GetText(QObject* /*sender*/)
{
    const QString text = iptext ? iptext->text().trimmed() : QString();
    if (IPtag == 1 && !text.isEmpty() && !QMVServerSettingViewController::PortOfText(text))
    {
        VugMsgBox("系统提示", "端口须为1至65535之间的数字。");
        return;
    }
    if (navcontrol && !text.isEmpty())
        navcontrol->AddIptoArray(text, IPtag);
    OnCancel();
}

void QMVSubAddServerIP::OnCancel()
{
    if (QMVUIShell* shell = QMVGetUIShell())
        shell->DismissModal(this, true);
}
