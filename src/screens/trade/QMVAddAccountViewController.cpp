/*
 * Runs the sheet that adds a trading account: broker, then branch and account type, then account
 * and passwords. OnSetPicker copies the global lists into names for the combo box; choosing a
 * broker posts OnLoadYYB, and the answer arrives in DealGetTradeDataSucc, which hands it to
 * setYYBListData. With centralised trading LoadInterface hides those choices and AddAccount sends
 * fixed codes instead. Requests go through m_pLoginViewData, which is attached with AddComm when
 * the sheet appears and detached when it disappears. ClearSecrets wipes the passwords on refresh,
 * cancel, success and destruction.
 */
#include "screens/trade/QMVAddAccountViewController.h"

#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVVugColor.h"
#include "foundation/QMVVugMsgBox.h"
#include "platform/Clock.h"
#include "platform/Secret.h"
#include "screens/trade/QMVLoginViewController.h"
#include "screens/trade/QMVTradeSheet.h"
#include "screens/trade/QMVUIBaseJYClientList.h"
#include "screens/trade/QMVUIBaseTradeView.h"
#include "trade/QMVJYLoginInfo.h"
#include "ui/QMVUIBaseHQViewController.h"
#include "ui/QMVUIBaseStyle.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUIImageView.h"
#include "ui/QMVUINavgationbarView.h"
#include "ui/QMVUIShell.h"

#include <QApplication>
#include <QLabel>

#include <cstring>

namespace
{
constexpr int kContainerWidth = 320;
constexpr int kContainerHeight = 372;
constexpr QSize kButtonSize(80, 40);
// The rows of the form, a caption beside each field.
constexpr int kFirstRow = QMVUIBaseStyle::kKindField | QMVUIBaseStyle::kPositionFirst;
constexpr int kMiddleRow = QMVUIBaseStyle::kKindField | QMVUIBaseStyle::kPositionMiddle;
constexpr int kLastRow = QMVUIBaseStyle::kKindField | QMVUIBaseStyle::kPositionLast;

QLabel* Caption(QWidget* parent, const QString& text)
{
    QLabel* label = QMVUIBaseStyle::GetTabelCellSubLable(parent, 1);
    label->setParent(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QMVUIBaseTextField* Field(QWidget* parent, bool secure, bool editable)
{
    QMVUIBaseTextField* field = QMVUIBaseStyle::GetTabelCellSubTextField(parent, 1);
    field->setParent(parent);
    field->setAlignment(Qt::AlignCenter);
    // The broker, branch and type fields are not editable; they only display what was picked
    // through the buttons laid over them.
    field->setEnabled(editable);
    field->setHaveRight(0);
    // The row's own background is the field's box.
    field->SetBackgroundState(false);
    if (secure)
    {
        field->setEchoMode(QLineEdit::Password);
        // The hints ask the input method neither to predict nor to store what is typed.
        field->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
        qmv::WipeField(field);
    }
    return field;
}

QMVUIImageButton* Button(QWidget* parent, const QString& title, std::function<void()> action)
{
    auto* button = new QMVUIImageButton(parent);
    const QString image = QStringLiteral("QMVDialogButton2.png");
    button->setBackgroundImage(image, image);
    button->setTitleColor(Qt::black, Qt::white);
    button->setFontSize(15);
    button->setText(title);
    button->setAction(std::move(action));
    button->resize(kButtonSize);
    return button;
}

void CopyText(char (&to)[64], const QString& text)
{
    std::memset(to, 0, sizeof to);
    // The fields copied are passwords among others: no unwiped copy is made.
    std::string bytes = qmv::SecretUtf8(text);
    // At most 63 of the 64 bytes are written, so the zeros set above always end the text: 70 bytes
    // of UTF-8 are cut to 63.
    std::memcpy(to, bytes.data(), std::min<std::size_t>(sizeof to - 1, bytes.size()));
    qmv::Wipe(bytes);
}

void CopyText(char (&to)[64], const char* text)
{
    std::memset(to, 0, sizeof to);
    // strnlen stops at 63, so a longer source is cut and the end stays zero. A null source leaves
    // the array empty.
    if (text)
        std::memcpy(to, text, strnlen(text, sizeof to - 1));
}

bool Centralised()
{
    // Without a loaded configuration trading counts as not centralised.
    return g_pSystermConfig && g_pSystermConfig->m_cJiZhongJY == 1;
}
} // namespace

QMVAddAccountViewController::QMVAddAccountViewController(QObject* parent)
    : QMVUIBaseIPadViewController(parent)
    , m_pLoginViewData(std::make_unique<QMVAccountData>())
{
    m_pLoginViewData->setm_pDelegate(this);
}

QMVAddAccountViewController::~QMVAddAccountViewController()
{
    // The wipe reaches into m_pLoginViewData, so it has to happen here, while that object still
    // exists. RemoveComm is repeated for a sheet destroyed without having disappeared first.
    ClearSecrets();
    m_pLoginViewData->RemoveComm();
}

void QMVAddAccountViewController::viewDidLoad()
{
    QMVUIBaseIPadViewController::viewDidLoad();
    QWidget* root = view();
    if (auto* ground = qobject_cast<qmv::View*>(root))
        ground->setBackgroundColor(colorByCOLORREF(QMVScreenGround(g_nQMVBlackTitle == 1)));
    auto* centre = new qmv::View(root);
    centre->setFrame(QRect(-10, 0, kContainerWidth, kContainerHeight));
    centre->show();
    const int top = MakeRows(centre);
    MakeButtons(centre, top);
    // This has to follow both Make calls, since it works with the row height and the buttons they
    // record.
    ShowComPassword(false);

    LoadInterface();
    // If the brokers are already loaded their names are ready before viewDidAppear, which needs
    // them to preset a single broker. Otherwise they are filled in when the ZQGSList answer
    // arrives.
    if (!g_ZQGSListArray.empty())
        OnSetPicker(kBroker);
}

int QMVAddAccountViewController::MakeRows(QWidget* centre)
{
    lbZQGS = Caption(centre, QStringLiteral("券商"));
    lbYYB = Caption(centre, QStringLiteral("营业部"));
    lbType = Caption(centre, QStringLiteral("帐号类型"));
    lbAccount = Caption(centre, QStringLiteral("帐号"));
    lbPasswd = Caption(centre, QStringLiteral("密码"));
    lbComPwd = Caption(centre, QStringLiteral("通信密码"));
    tfZQGS = Field(centre, false, false);
    tfYYB = Field(centre, false, false);
    tfType = Field(centre, false, false);
    tfAccount = Field(centre, false, true);
    tfPasswd = Field(centre, true, true);
    tfComPwd = Field(centre, true, true);
    tfComPwd->setHaveRight(0);

    int top = 0;
    // Each call returns the top of the next row, so the order of these lines is the order on
    // screen.
    top = QMVUIBaseStyle::SetDialogTableCell(centre, top, kFirstRow, lbZQGS, tfZQGS);
    top = QMVUIBaseStyle::SetDialogTableCell(centre, top, kMiddleRow, lbYYB, tfYYB);
    top = QMVUIBaseStyle::SetDialogTableCell(centre, top, kMiddleRow, lbType, tfType);
    top = QMVUIBaseStyle::SetDialogTableCell(centre, top, kMiddleRow, lbAccount, tfAccount);
    top = QMVUIBaseStyle::SetDialogTableCell(centre, top, kMiddleRow, lbPasswd, tfPasswd);
    // The communication password's row is on show only when the branch asks
    // for it; the buttons below close up while it is hidden.
    const int comTop = top;
    top = QMVUIBaseStyle::SetDialogTableCell(centre, top, kLastRow, lbComPwd, tfComPwd);
    // SetDialogTableCell gives back only the next top, so the row's background image is found by
    // its position, 8 from the left at comTop. A change of that inset would leave m_pComPwdRow
    // unset, and the background would stay on show.
    for (QMVUIImageView* row : centre->findChildren<QMVUIImageView*>(Qt::FindDirectChildrenOnly))
        if (row->geometry().topLeft() == QPoint(8, comTop))
            m_pComPwdRow = row;
    // This is also how far the buttons move when the row is hidden or shown.
    m_nComPwdRowHeight = top - comTop;
    return top;
}

void QMVAddAccountViewController::MakeButtons(QWidget* centre, int top)
{
    // The button takes over the field's geometry once and lies above it to catch the tap, so the
    // rows have to be laid out before this runs.
    auto overField = [centre](QMVUIBaseTextField* field, std::function<void()> action)
    {
        auto* button = new QMVUIImageButton(centre);
        button->setGeometry(field->geometry());
        button->setAction(std::move(action));
        button->raise();
        return button;
    };
    btnSelectZQGS = overField(tfZQGS, [this] { showSelectZQGS(); });
    btnSelectYYB = overField(tfYYB, [this] { showSelectYYB(); });
    btnSelectType = overField(tfType, [this] { showSelectTYPE(); });

    // The three actions, spread evenly over the part of the rows on show
    // (the container starts 10 points left of the sheet).
    const int y = top + 6;
    const int left = 18;
    // The margin is 8 on either side of the sheet, as left is counted from the container. In a
    // sheet 300 wide the step is (300 - 16 - 80) / 2 = 102, which puts the buttons at 18, 120 and
    // 222.
    const int step = (kSheetSize.width() - 2 * (left - 10) - kButtonSize.width()) / 2;
    m_ayButtons = {Button(centre, QStringLiteral("添加"), [this] { AddAccount(); }),
                   Button(centre, QStringLiteral("刷新"), [this] { OnReflush(); }),
                   Button(centre, QStringLiteral("返回"), [this] { OnCancel(); })};
    for (std::size_t i = 0; i < m_ayButtons.size(); ++i)
        m_ayButtons[i]->move(left + int(i) * step, y);
}

void QMVAddAccountViewController::LoadInterface()
{
    if (!Centralised())
        return;
    // The password goes as well, so only the account is left to fill in.
    for (QWidget* widget : std::initializer_list<QWidget*>{btnSelectZQGS, btnSelectYYB, btnSelectType, tfZQGS, tfYYB,
                                                           tfType, lbZQGS, lbYYB, lbType, tfPasswd, lbPasswd})
        if (widget)
            widget->hide();
    lbAccount->setText(QStringLiteral("客户号"));
    // The account moves up to the second row, into the place of the hidden branch.
    lbAccount->move(lbAccount->x(), lbYYB->y());
    tfAccount->move(tfAccount->x(), tfYYB->y());
}

void QMVAddAccountViewController::viewDidAppear(bool animated)
{
    m_pLoginViewData->AddComm();
    // A single broker needs no choice: it is set at once and its branches are requested shortly
    // after. The names are checked too, because they are filled separately from the global list.
    if (g_ZQGSListArray.size() == 1 && !pickerDataZQGS.isEmpty())
    {
        m_nZQGSIndex = 0;
        tfZQGS->setText(pickerDataZQGS.front());
        PostMessage(2, 200);
    }
    QMVUIBaseIPadViewController::viewDidAppear(animated);
    FitSheet();
}

void QMVAddAccountViewController::viewDidDisappear(bool animated)
{
    m_pLoginViewData->RemoveComm();
    QMVUIBaseIPadViewController::viewDidDisappear(animated);
}

void QMVAddAccountViewController::ClearSecrets()
{
    qmv::WipeField(tfPasswd);
    qmv::WipeField(tfComPwd);
    // The last request keeps its own copy of the passwords, so wiping the fields alone would not
    // be enough.
    qmv::WipeRecord(m_pLoginViewData->m_pAddAccountData);
}

void QMVAddAccountViewController::LockInterface(bool enabled)
{
    // The parameter means enabled, so false is what locks the three choice buttons.
    for (QMVUIImageButton* button : {btnSelectZQGS.data(), btnSelectYYB.data(), btnSelectType.data()})
        if (button)
            button->setEnabled(enabled);
}

void QMVAddAccountViewController::PostMessage(long message, long delay)
{
    // Message 0 closes the sheet, 1 sends the account and 2 loads the branches; with another
    // number no timer is started.
    void (QMVAddAccountViewController::*step)() = nullptr;
    if (message == 0)
        step = &QMVAddAccountViewController::OnCancel;
    else if (message == 1)
        step = &QMVAddAccountViewController::AddAccount;
    else if (message == 2)
        step = &QMVAddAccountViewController::OnLoadYYB;
    if (step)
        qmv::Timer::singleShot(this, int(delay), [this, step] { (this->*step)(); });
}

void QMVAddAccountViewController::OnSetPicker(int kind)
{
    const std::vector<CodeNameInfo>* list = nullptr;
    QStringList* names = nullptr;
    if (kind == kBroker)
        list = &g_ZQGSListArray, names = &pickerDataZQGS;
    else if (kind == kBranch)
        list = &g_YYBListArray, names = &pickerDataYYB;
    else if (kind == kType)
        list = &g_AccountTypeArray, names = &pickerDataType;
    if (!list)
        return;
    names->clear();
    // The length is bounded by the array, so a name that fills it without a closing zero is still
    // read correctly.
    for (const CodeNameInfo& entry : *list)
        *names << QString::fromUtf8(entry.m_szName, int(strnlen(entry.m_szName, sizeof entry.m_szName)));
}

void QMVAddAccountViewController::ShowComboxView(uint32_t kind, const QString& title)
{
    const QStringList* names = kind == kBroker ? &pickerDataZQGS : kind == kBranch ? &pickerDataYYB : &pickerDataType;
    const int chosen = kind == kBroker ? m_nZQGSIndex : kind == kBranch ? m_nYYBIndex : m_nTypeIndex;
    // An empty list opens no picker, for example the branches before a broker's answer has come.
    if (names->isEmpty())
        return;
    auto* picker = qmv::make<QMVCMyComboxView>();
    picker->setFrame(view()->rect());
    // With nothing chosen (-1) the picker opens on row 0, but the index stays -1 until a row is
    // reported to OnComboxSel.
    picker->SetCombox(kind, *names, std::max(chosen, 0));
    picker->setDelegate(this);
    picker->setTitle(title);
    view()->addSubview(picker);
    picker->ShowInView();
    // Typing ends in the three editable fields while the picker is up.
    for (QMVUIBaseTextField* field : {tfAccount.data(), tfPasswd.data(), tfComPwd.data()})
        if (field)
            field->clearFocus();
}

void QMVAddAccountViewController::OnComboxSel(uint32_t kind, int row, const QString& text)
{
    if (kind == kBranch)
    {
        m_nYYBIndex = row;
        tfYYB->setText(text);
    }
    else if (kind == kType)
    {
        m_nTypeIndex = row;
        tfType->setText(text);
    }
    else if (kind == kBroker)
    {
        m_nZQGSIndex = row;
        tfZQGS->setText(text);
        // Only the broker leads to a request, because the branch list depends on it. Branch and
        // type are just kept until AddAccount reads them.
        if (row >= 0)
            PostMessage(2, 200);
    }
}

void QMVAddAccountViewController::OnLoadYYB()
{
    // This runs from a timer, and a refresh in the meantime sets the index back to -1, so it is
    // checked again here.
    if (m_nZQGSIndex < 0 || m_nZQGSIndex >= int(g_ZQGSListArray.size()))
    {
        VugMsgBox("系统提示", "没有相应的信息来获取相关营业部列表！");
        return;
    }
    GetYYBListData data{};
    std::memcpy(data.m_cellIndex, g_ZQGSListArray[std::size_t(m_nZQGSIndex)].m_szCode, sizeof data.m_cellIndex);
    // The whole array was copied, so the last byte is forced to zero in case the code filled it.
    data.m_cellIndex[sizeof data.m_cellIndex - 1] = 0;
    m_pLoginViewData->setM_pYYBListData(data);
    m_pLoginViewData->RequestYYBList();
}

void QMVAddAccountViewController::setYYBListData(bool comPassword)
{
    // Kept beyond the layout: AddAccount sends the communication password only when this is 1.
    m_cShowComm = comPassword ? 1 : 0;
    ShowComPassword(comPassword);
    OnSetPicker(kBranch);
    OnSetPicker(kType);
    // With one branch, that branch and the first account type are chosen for the user; with
    // several, both are left to be picked.
    if (g_YYBListArray.size() == 1)
    {
        if (!pickerDataYYB.isEmpty())
        {
            m_nYYBIndex = 0;
            tfYYB->setText(pickerDataYYB.front());
        }
        if (!pickerDataType.isEmpty())
        {
            m_nTypeIndex = 0;
            tfType->setText(pickerDataType.front());
        }
    }
}

void QMVAddAccountViewController::ShowComPassword(bool show)
{
    lbComPwd->setVisible(show);
    tfComPwd->setVisible(show);
    // The buttons move by a relative distance, so a repeated call with the same value must stop
    // here. Two branch lists in a row that both ask for the password would otherwise push them
    // down twice.
    if (show == m_bComPwdRowShown)
        return;
    m_bComPwdRowShown = show;
    if (m_pComPwdRow)
        m_pComPwdRow->setVisible(show);
    const int shift = show ? m_nComPwdRowHeight : -m_nComPwdRowHeight;
    for (QWidget* button : m_ayButtons)
        if (button)
            button->move(button->x(), button->y() + shift);
    FitSheet();
}

void QMVAddAccountViewController::FitSheet()
{
    int bottom = 0;
    // The lowest button decides the height. QRect::bottom() is the last row inside, hence the 1: a
    // button at 270 with height 40 ends at 309 and gives 310.
    for (QWidget* button : m_ayButtons)
        if (button)
            bottom = std::max(bottom, button->geometry().bottom() + 1);
    QMVFitSheetToContent(view(), bottom);
}

void QMVAddAccountViewController::SetRightButtonItem(long kind, const QString&, std::function<void()>)
{
    // The title and action passed in are ignored: the close button goes through OnCancel, so
    // closing also wipes the passwords.
    QMVSetCloseButton(navigationItem(), kind, [this] { OnCancel(); });
}

void QMVAddAccountViewController::SetTitleView(const QString& first, const QString& second, const QString& third)
{
    QMVUIBaseIPadViewController::SetTitleView(first, second, third);
    // The base builds the title first; only then is there one to centre.
    QMVCentreSheetTitle(navigationItem());
}

void QMVAddAccountViewController::AddAccount()
{
    const bool centralised = Centralised();
    // The lists may have been reloaded since the choice was made, so both indexes are checked
    // against their present sizes before they are used below. Centralised trading uses neither
    // list and skips the check.
    if (!centralised && (g_YYBListArray.empty() || g_AccountTypeArray.empty() || m_nYYBIndex < 0 || m_nTypeIndex < 0 ||
                         m_nYYBIndex >= int(g_YYBListArray.size()) || m_nTypeIndex >= int(g_AccountTypeArray.size())))
    {
        VugMsgBox("系统提示", "没有相应的信息来添加帐号！");
        return;
    }
    if (tfAccount->text().isEmpty())
    {
        VugMsgBox("系统提示", "帐号不能为空！");
        return;
    }
    AddAccountData data{};
    data.m_nKey = m_pLoginViewData->m_nKey;
    if (centralised)
    {
        CopyText(data.m_accountType, kZJAccountType);
        CopyText(data.m_cellIndex, "16384");
    }
    else
    {
        CopyText(data.m_accountType, g_AccountTypeArray[std::size_t(m_nTypeIndex)].m_szCode);
        CopyText(data.m_cellIndex, g_YYBListArray[std::size_t(m_nYYBIndex)].m_szCode);
    }
    CopyText(data.m_account, tfAccount->text());
    CopyText(data.m_strPwd, tfPasswd->text());
    // The record starts out zeroed, so a branch that does not ask for this password gets an empty
    // one, whatever the hidden field holds.
    if (m_cShowComm == 1)
        CopyText(data.m_strCommPwd, tfComPwd->text());
    m_pLoginViewData->setM_pAddAccountData(data);
    // The local copy is wiped as soon as it is handed over; the one in m_pLoginViewData lasts
    // until ClearSecrets.
    qmv::WipeRecord(data);
    m_pLoginViewData->RequestAddAccount();
}

void QMVAddAccountViewController::DealGetTradeDataSucc(const QMVTradeResult& result)
{
    switch (result.m_nCode)
    {
    case QMVTradeCode::ZQGSList:
        qmv::Timer::singleShot(this, 100, [this] { OnSetPicker(kBroker); });
        break;
    case QMVTradeCode::YYBList:
        // A first number of 1 means that the branch asks for a communication password; an answer
        // without numbers means that it does not.
        setYYBListData(!result.m_ayNumbers.empty() && result.m_ayNumbers.front() == 1);
        break;
    case QMVTradeCode::AccountAdded:
        // Set before the close is posted, because OnCancel reads it to decide whether the
        // follow-up action runs.
        bAddedAccount = 1;
        ClearSecrets();
        PostMessage(0, 100);
        break;
    case QMVTradeCode::MoreAccount:
    case QMVTradeCode::DynKey:
        qmv::Timer::singleShot(this, 100, [this] { OnOK(); });
        break;
    default:
        break;
    }
}

void QMVAddAccountViewController::OnReflush()
{
    for (QMVUIBaseTextField* field : {tfZQGS.data(), tfYYB.data(), tfType.data(), tfAccount.data()})
        if (field)
            field->setText(QString());
    // The form goes back to its first state before the brokers are requested again. With the
    // indexes at -1, AddAccount refuses until branch and type are chosen anew, except in
    // centralised trading.
    ClearSecrets();
    pickerDataZQGS.clear();
    pickerDataYYB.clear();
    pickerDataType.clear();
    m_nZQGSIndex = m_nYYBIndex = m_nTypeIndex = -1;
    m_pLoginViewData->RequestQSList();
}

void QMVAddAccountViewController::OnCancel()
{
    ClearSecrets();
    // Everything needed later is copied first, as dismissing the sheet may destroy this object.
    // For the same reason the timers below hang on qApp and capture no member.
    const bool added = bAddedAccount == 1;
    const std::function<void()> action = m_action;
    const int loginType = m_nLoginType;
    const QPointer<qmv::Screen> show = m_pTabBarShowVC;
    if (QMVUIShell* shell = QMVGetUIShell())
        shell->DismissModal(this, false);
    // The follow-up action runs only after an account was added. Its delay of 200 puts it ahead of
    // OnDealOption at 300. Without an action, or when nothing was added, a login type above 0 may
    // bring the login back.
    if (added && action)
    {
        qmv::Timer::singleShot(qApp, 200, action);
    }
    else if (loginType > 0 && show)
    {
        // The login comes back over any screen but a chart screen with an
        // order pending, which resumes that order instead.
        auto* front = qobject_cast<QMVUIBaseHQViewController*>(g_pCurrentShowVC.data());
        if (!front || front->nFlag == QMVUIBaseHQViewController::kNoAction)
            QMVUIOnMsg(loginType, QMVMsgParam(static_cast<const qmv::Screen*>(show.data())), 4u);
    }
    qmv::Timer::singleShot(qApp, 300, [] { OnDealOption(); });
}

void QMVAddAccountViewController::DoLoginJY()
{
    LockInterface(false);
    // Without a valid branch and type, as in centralised trading where they are hidden, the login
    // falls back to kZJAccountType and an empty branch.
    const bool chosen = m_nYYBIndex >= 0 && m_nYYBIndex < int(g_YYBListArray.size()) && m_nTypeIndex >= 0 &&
                        m_nTypeIndex < int(g_AccountTypeArray.size());
    const std::string type = chosen ? g_AccountTypeArray[std::size_t(m_nTypeIndex)].m_szCode : kZJAccountType;
    const std::string branch = chosen ? g_YYBListArray[std::size_t(m_nYYBIndex)].m_szCode : "";
    // The password has a string of its own so that it can be wiped once the login record is built;
    // the record is cleared in turn after it is passed on.
    std::string password = qmv::SecretUtf8(tfPasswd->text());
    JYLoginData data = QMVMakeAddAccountLogin(m_pLoginViewData->m_nKey, type, branch,
                                              tfAccount->text().toUtf8().toStdString(), password);
    qmv::Wipe(password);
    m_pLoginViewData->setM_pLoginData(data, this);
    QMVClearLoginData(&data);
    m_pLoginViewData->Login();
}

void QMVAddAccountViewController::OnOK()
{
    // Held in a QPointer taken before the message and the dismissal, so a screen destroyed by the
    // message is noticed by the check below.
    const QPointer<qmv::Screen> show = m_pTabBarShowVC;
    QMVUIOnMsg(3835, 3u, 0u);
    if (show)
        if (QMVTradeShell* trade = QMVGetTradeShell())
            trade->ShowViewController(show);
    if (QMVUIShell* shell = QMVGetUIShell())
        shell->DismissModal(this, false);
    qmv::Timer::singleShot(qApp, 1000, [] { OnDealOption(); });
}

void QMVAddAccountViewController::OnDealOption()
{
    // This runs from a timer after the sheet was dismissed, so it is static and works from the
    // screen in front at that moment. The pending order is resumed first; then, if a trade
    // workspace is in front, its menu entry is selected again.
    QMVLoginViewController::ResumeOrder();
    if (auto* workspace = qobject_cast<QMVUIBaseJYClientList*>(g_pCurrentShowVC.data()))
        workspace->ReSelectShownMenu();
}
