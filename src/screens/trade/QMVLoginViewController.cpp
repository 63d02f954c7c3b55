/*
 * Builds the login sheet and carries a trading login from the choice of account to the dismissal
 * of the sheet. The kind in m_cLoginType selects the account list, the branch code and the request
 * that is sent. Requests go out through m_pLoginViewData, and their results come back to
 * DealGetTradeDataSucc, which starts the next step, mostly after a short delay. defAccount holds
 * the plain account a login uses, while the field may show the text made by EncryptString.
 * Passwords stay in the fields and the login data until ClearSecrets empties them, which each way
 * out of the sheet must do.
 */
#include "screens/trade/QMVLoginViewController.h"

#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVVugColor.h"
#include "net/QMVServerListDeal.h"
#include "platform/Clock.h"
#include "platform/Navigation.h"
#include "platform/Secret.h"
#include "screens/trade/QMVAddAccountViewController.h"
#include "screens/trade/QMVTradeSheet.h"
#include "screens/trade/QMVUIBaseJYClientList.h"
#include "screens/trade/QMVUIBaseTradeView.h"
#include "screens/trade/QMVUITradeLoginView.h"
#include "trade/QMVJYLoginInfo.h"
#include "ui/QMVUIBaseHQViewController.h"
#include "ui/QMVUIBaseNavController.h"
#include "ui/QMVUIBaseStyle.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIFuncNumbers.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUIImageView.h"
#include "ui/QMVUINavgationbarView.h"
#include "ui/QMVUIShell.h"
#include "ui/widgets/QMVUIBasePopEmpytViewController.h"
#include "ui/widgets/QMVUIBaseSwitch.h"

#include <QApplication>
#include <QLabel>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <algorithm>
#include <cstring>

namespace
{
constexpr int kLoginChange = 3835;
constexpr int kLogoutNotice = 2;
constexpr int kLoginNotice = 3;
constexpr int kContainerWidth = 320;
constexpr int kContainerHeight = 372;
constexpr int kSwitchWidth = 100;
constexpr int kSwitchHeight = 30;
constexpr int kCheckCodeWidth = 90;
// The rows of the sheet: wide boxes without captions, then the two buttons
// in boxes of their own in the tall last row.
constexpr int kFirstBox = QMVUIBaseStyle::kKindWideField | QMVUIBaseStyle::kPositionFirst;
constexpr int kMiddleBox = QMVUIBaseStyle::kKindWideField | QMVUIBaseStyle::kPositionMiddle;
constexpr int kButtonRow = QMVUIBaseStyle::kKindBoxes | QMVUIBaseStyle::kPositionLastTall;
// The account list's chevron, inside the right end of the account field.
constexpr int kListButtonWidth = 30;
constexpr const char* kAccountChars = "0123456789QWERTYUIOPLKJHGFDSAZXCVBNMqwertyuioplkjhgfdsazxcvbnm";

QMVUIImageButton* DialogButton(QWidget* parent, const QString& title, std::function<void()> action)
{
    auto* button = new QMVUIImageButton(parent);
    const QString image = QStringLiteral("QMVDialogButton2.png");
    button->setBackgroundImage(image, image);
    button->setTitleColor(Qt::black, Qt::white);
    button->setFontSize(17);
    button->setText(title);
    button->setAction(std::move(action));
    button->resize(78, 38);
    return button;
}

// Builds a field whose own background is off, since the row image behind it draws the box. A
// secure field also hides its echo and asks the input method neither to predict nor to keep what
// is typed.
QMVUIBaseTextField* FormField(QWidget* parent, const QString& placeholder, bool secure)
{
    QMVUIBaseTextField* field = QMVUIBaseStyle::GetTabelCellSubTextField(parent, 1);
    field->setParent(parent);
    field->setPlaceholder(placeholder);
    field->setPlaceholderAlignment(1);
    field->setPlaceholderColor(QMVFormPlaceholder);
    field->SetBackgroundState(false);
    field->setAlignment(Qt::AlignCenter);
    if (secure)
    {
        field->setEchoMode(QLineEdit::Password);
        field->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
        qmv::WipeField(field);
    }
    return field;
}

std::string Text(const QString& text)
{
    return text.toUtf8().toStdString();
}

// Tests the UTF-8 bytes, so a character outside ASCII fails on its first byte, and "88-12" fails
// at the dash. An empty text passes; OnLogin turns that away earlier.
bool AccountChars(const QString& account)
{
    const QByteArray bytes = account.toUtf8();
    // strchr also finds the terminating zero of the list, so a zero byte has to be refused
    // separately.
    for (char c : bytes)
        if (c == 0 || !std::strchr(kAccountChars, c))
            return false;
    return true;
}

// The row image that SetDialogTableCell laid at y in the parent.
QWidget* RowAt(QWidget* parent, int y)
{
    // Matches the exact top left corner, so it has to be called with the y the row was laid at,
    // before ShowComPassword moves anything. Without a match the result is null, which the users
    // of these pointers check.
    for (QMVUIImageView* row : parent->findChildren<QMVUIImageView*>(Qt::FindDirectChildrenOnly))
        if (row->geometry().topLeft() == QPoint(8, y))
            return row;
    return nullptr;
}

// Gives the branch code for an account typed on this device, which has no server record to take it
// from. Kinds other than 4 and 16 share the stock setting.
QString BranchSetting(int kind)
{
    if (!g_pSystermConfig)
        return kind == 1 ? QStringLiteral("16384") : QStringLiteral("0");
    switch (kind)
    {
    case 4:
        return g_pSystermConfig->m_strQHYYBCode.GetNsString();
    case 16:
        return g_pSystermConfig->m_strRZRQYYBCode.GetNsString();
    default:
        return g_pSystermConfig->m_sYYBCode.GetNsString();
    }
}
} // namespace

QMVLoginViewController::QMVLoginViewController(QObject* parent)
    : QMVUIBaseIPadViewController(parent)
    , m_pLoginViewData(std::make_unique<QMVAccountData>())
{
    m_pLoginViewData->setm_pDelegate(this);
    setTitle(TitleOfKind(1));
}

QMVLoginViewController::~QMVLoginViewController()
{
    ClearSecrets();
    if (m_pLoginViewData)
        m_pLoginViewData->RemoveComm();
}

QString QMVLoginViewController::TitleOfKind(int kind)
{
    switch (kind)
    {
    case 4:
        return QStringLiteral("期货交易登录");
    case 16:
        return QStringLiteral("融资融券登录");
    default:
        return QStringLiteral("交易登录");
    }
}

void QMVLoginViewController::Later(int ms, void (QMVLoginViewController::*step)())
{
    // Takes only steps without arguments; SetJYLoginData needs one and therefore sets its own
    // timer.
    qmv::Timer::singleShot(this, ms, [this, step] { (this->*step)(); });
}

void QMVLoginViewController::viewDidLoad()
{
    QMVUIBaseIPadViewController::viewDidLoad();
    QWidget* root = view();
    if (auto* ground = qobject_cast<qmv::View*>(root))
        ground->setBackgroundColor(colorByCOLORREF(QMVScreenGround(g_nQMVBlackTitle == 1)));
    const int width = kSheetSize.width();
    auto* centre = new qmv::View(root);
    centre->setFrame(QRect((width - kContainerWidth) / 2, 0, kContainerWidth, kContainerHeight));
    centre->show();
    m_pAutoCenterView = centre;
    // A touch on the sheet's ground closes the keyboard.
    auto* backdrop = new QMVUITradeLoginView(root);
    backdrop->setGeometry(QRect(QPoint(0, 0), kSheetSize));
    backdrop->show();
    // The backdrop is created after the centre view and would cover it, taking the touches meant
    // for the fields, so it is put at the bottom.
    backdrop->lower();

    // top is the running y of the layout: each helper takes the foot of the previous row and
    // returns its own, so the calls have to stay in the order the rows appear.
    int top = 0;
    QMVUIBaseStyle::initQMVUIBaseCellSection(centre, QStringLiteral("请输入帐号密码"), &top);
    top = AddFieldRows(centre, top);
    top = AddLoginButtons(centre, top);
    AddAccountPickers(centre);
    AddListButtons(centre, top + 4);

    // The rows gave the fields their frames: their placeholders follow.
    for (QMVUIBaseTextField* field : {tfAccount.data(), tfPasswd.data(), tfComPwd.data()})
        field->setFrame(field->geometry());
    // Has to follow the building of all rows and buttons, because it moves the widgets listed in
    // m_ayBelowComPwd and then measures them for the sheet's height.
    ShowComPassword(false);
    // The account shown before the list arrives; the list decides.
    if (!g_nsJyAccount.empty())
        tfAccount->setText(QString::fromStdString(QMVJYAccountOperate::EncryptString(g_nsJyAccount.c_str(), 2, 0)));
    connect(tfPasswd.data(), &QLineEdit::returnPressed, this, [this] { doLogin(); });
}

int QMVLoginViewController::AddFieldRows(QWidget* centre, int top)
{
    tfAccount = FormField(centre, QStringLiteral("请输入客户号码"), false);
    // textEdited reports only the user's edits and not setText, so the display text that other
    // methods write into the field does not get into defAccount.
    if (handleInput())
    {
        // Every edit of the account field is the account a login uses.
        connect(tfAccount.data(), &QLineEdit::textEdited, this, [this](const QString& text) { defAccount = text; });
    }
    else
    {
        tfAccount->setEnabled(false);
        tfAccount->setHaveRight(0);
        tfAccount->setPlaceholder(QStringLiteral("请选择客户号码"));
    }
    top = QMVUIBaseStyle::SetDialogTableCell(centre, top, kFirstBox, nullptr, tfAccount);

    tfPasswd = FormField(centre, QStringLiteral("请输入交易密码"), true);
    tfPasswd->setHaveRight(20);
    top = QMVUIBaseStyle::SetDialogTableCell(centre, top, kMiddleBox, nullptr, tfPasswd);

    // The communication password's row, field and background together, is
    // only on show for an account that needs one; the rows below close up.
    tfComPwd = FormField(centre, QStringLiteral("请输入通信密码"), true);
    tfComPwd->setHaveRight(20);
    const int comTop = top;
    top = QMVUIBaseStyle::SetDialogTableCell(centre, top, kMiddleBox, nullptr, tfComPwd);
    // The row image and its height are recorded while the row is still where it was laid;
    // ShowComPassword later hides the one and shifts by the other.
    m_pComPwdRow = RowAt(centre, comTop);
    m_nComPwdRowHeight = top - comTop;
    // The caption has no size and is hidden by every ShowComPassword call; the placeholder names
    // the field instead.
    auto* comCaption = new QLabel(QStringLiteral("通信密码"), centre);
    comCaption->setTextFormat(Qt::PlainText);
    comCaption->setGeometry(8, comTop, 0, 0);
    lbComPwd = comCaption;
    AddCheckCode(centre, comTop);
    return top;
}

// The check code's field and label, over the communication password's row,
// stay hidden.
void QMVLoginViewController::AddCheckCode(QWidget* centre, int rowTop)
{
    // The field gives up 90 points of width at its right end, and the label fills them.
    // QRect::right() is the last column inside, hence the 1 added for the label's left edge.
    tfChkPwd = FormField(centre, QString(), false);
    tfChkPwd->setGeometry(tfComPwd->geometry().adjusted(0, 0, -kCheckCodeWidth, 0));
    tfChkPwd->hide();
    auto* code = new QLabel(centre);
    code->setTextFormat(Qt::PlainText);
    code->setAlignment(Qt::AlignCenter);
    code->setGeometry(tfChkPwd->geometry().right() + 1, rowTop, kCheckCodeWidth, m_nComPwdRowHeight);
    code->hide();
    lbChkPwd = code;
}

int QMVLoginViewController::AddLoginButtons(QWidget* centre, int top)
{
    btLogin = DialogButton(centre, QStringLiteral("登录"), [this] { doLogin(); });
    btCancel = DialogButton(centre, QStringLiteral("取消"), [this] { OnCancel(); });
    const int buttonsTop = top;
    top = QMVUIBaseStyle::SetDialogTableCell(centre, top, kButtonRow, btLogin, btCancel);
    // Everything that stands below the communication password's row belongs in this list:
    // ShowComPassword moves its widgets, and FitSheet takes the sheet's height from them. A widget
    // left out would stay in place when the row closes up.
    m_ayBelowComPwd = {RowAt(centre, buttonsTop), btLogin.data(), btCancel.data()};
    return top;
}

// The list button, a chevron at the right end inside the account field, and,
// when the account is picked, an invisible button over the whole field open
// the account list.
void QMVLoginViewController::AddAccountPickers(QWidget* centre)
{
    const QRect fieldFrame = tfAccount->frame();
    // The invisible button is raised before the chevron is made and raised, so the chevron stays
    // on top of it. Both open the same list.
    if (!handleInput())
    {
        auto* over = new QMVUIImageButton(centre);
        over->setGeometry(fieldFrame);
        over->setAction([this] { showAccounts(); });
        over->raise();
    }
    btnSelectAccount = new QMVUIImageButton(centre);
    const QString chevron = QStringLiteral("QMVBaseTextFieldCmbBG.png");
    btnSelectAccount->setImage(chevron, chevron);
    // For a field at x 20 and 280 wide, right() is 299, so the chevron starts at 270 and ends
    // level with the field.
    btnSelectAccount->setGeometry(fieldFrame.right() + 1 - kListButtonWidth, fieldFrame.y(), kListButtonWidth,
                                  fieldFrame.height());
    btnSelectAccount->setAction([this] { showAccounts(); });
    // Stays hidden until OnSetPicker has accounts to offer.
    btnSelectAccount->hide();
    btnSelectAccount->raise();
}

// Under the login buttons: "删除", with "刷新" and "添加" of the account list
// when the account is picked, or the save switch of a typed account.
void QMVLoginViewController::AddListButtons(QWidget* centre, int rowY)
{
    const int loginX = btLogin->x();
    const int cancelX = btCancel->x();
    btDelete = DialogButton(centre, QStringLiteral("删除"), [this] { OnDelAccount(); });
    btDelete->setGeometry(cancelX, rowY, btLogin->width(), btLogin->height());
    auto* save = qmv::make<QMVUIBaseSwitch>(centre);
    // Centres the switch on the button row: beside a button 38 high, the 30 high switch starts 4
    // lower.
    save->setFrame(QRect(loginX, rowY + (btLogin->height() - kSwitchHeight) / 2, kSwitchWidth, kSwitchHeight));
    stSaveAccount = save;
    m_ayBelowComPwd.insert(m_ayBelowComPwd.end(), {btDelete.data(), save});
    // A typed account needs the save switch and the list kept on this device, and the method ends
    // there. For a picked account the switch is made but stays off and hidden, so OnLogin reads it
    // as not saving.
    if (handleInput())
    {
        save->setOnText(QStringLiteral("保存帐号"));
        save->setOffText(QStringLiteral("不保存"));
        save->setTextColor(Qt::white);
        save->setSliderTextColor(Qt::lightGray);
        bSaveAccount = QMVServerListDeal::GetSaveAccount() != 0;
        save->setOn(bSaveAccount, false);
        QMVJYAccountOperate::LoadHandleAccountList(m_cLoginType, m_ayAccountList);
        return;
    }
    save->setOn(false, false);
    save->hide();
    btReflush = DialogButton(centre, QStringLiteral("刷新"), [this] { OnReflush(); });
    btReflush->setGeometry(loginX, rowY, btLogin->width(), btLogin->height());
    btAdd = DialogButton(centre, QStringLiteral("添加"), [this] { OnAddAccount(); });
    // "添加" stands halfway between the buttons on either side.
    btAdd->setGeometry((loginX + cancelX) / 2, rowY, btLogin->width(), btLogin->height());
    m_ayBelowComPwd.insert(m_ayBelowComPwd.end(), {btReflush.data(), btAdd.data()});
}

// Shows or hides the row and shifts what lies below it. The field is wiped on every call, even
// without a change, so a communication password typed for one account is not carried over to the
// next.
void QMVLoginViewController::ShowComPassword(bool show)
{
    if (tfComPwd)
    {
        qmv::WipeField(tfComPwd);
        tfComPwd->setVisible(show);
    }
    if (lbComPwd)
        lbComPwd->setVisible(false);
    // Without this stop a second call with the same value would shift the buttons again: with a
    // row 44 high, hiding twice would move them up 88.
    if (show == m_bComPwdRowShown)
        return;
    m_bComPwdRowShown = show;
    if (m_pComPwdRow)
        m_pComPwdRow->setVisible(show);
    // Hiding gives a negative shift and closes the gap; showing undoes it exactly.
    const int shift = show ? m_nComPwdRowHeight : -m_nComPwdRowHeight;
    for (QWidget* widget : m_ayBelowComPwd)
        if (widget)
            widget->move(widget->x(), widget->y() + shift);
    FitSheet();
}

void QMVLoginViewController::viewDidAppear(bool animated)
{
    // Listening starts before the list is asked for, half a second later, so that the answer finds
    // a receiver. viewDidDisappear takes the receiver off again.
    m_pLoginViewData->AddComm();
    Later(500, &QMVLoginViewController::OnReflush);
    QMVUIBaseIPadViewController::viewDidAppear(animated);
    FitSheet();
}

void QMVLoginViewController::ReSetNavTitleWidth()
{
    m_lNavWidth = kSheetSize.width();
}

void QMVLoginViewController::SetRightButtonItem(long kind, const QString&, std::function<void()>)
{
    // The title and action passed in are ignored: the close button runs OnCancel, so closing the
    // sheet also wipes the passwords and drops a pending chart order.
    QMVSetCloseButton(navigationItem(), kind, [this] { OnCancel(); });
}

void QMVLoginViewController::SetTitleView(const QString& first, const QString& second, const QString& third)
{
    QMVUIBaseIPadViewController::SetTitleView(first, second, third);
    QMVCentreSheetTitle(navigationItem());
}

void QMVLoginViewController::FitSheet()
{
    int bottom = 0;
    // isHidden is true only for a widget hidden itself, not for one whose parent is not on show
    // yet, so the height comes out right before the sheet appears. QRect::bottom() is the last row
    // inside, hence the 1 added.
    for (QWidget* widget : m_ayBelowComPwd)
        if (widget && !widget->isHidden())
            bottom = std::max(bottom, widget->geometry().bottom() + 1);
    QMVFitSheetToContent(view(), bottom);
}

void QMVLoginViewController::viewDidDisappear(bool animated)
{
    m_pLoginViewData->RemoveComm();
    ClearSecrets();
    QMVUIBaseIPadViewController::viewDidDisappear(animated);
}

// Empties both password fields and the copy held in the login data. The account stays, so the
// customer can try again with a new password.
void QMVLoginViewController::ClearSecrets()
{
    qmv::WipeField(tfPasswd);
    qmv::WipeField(tfComPwd);
    QMVClearLoginData(&m_pLoginViewData->m_pLoginData);
}

void QMVLoginViewController::OnRecvDataState()
{
    QMVUIBaseIPadViewController::OnRecvDataState();
    // Ends the lock set by OnLogin or DeleteRecord; OnDealCancel does the same when no answer is
    // taken.
    LockInterface(true);
}

void QMVLoginViewController::OnDealCancel()
{
    QMVUIBaseIPadViewController::OnDealCancel();
    LockInterface(true);
}

// --- The account list ---

void QMVLoginViewController::OnReflush()
{
    // The list is emptied before the request, so until the answer comes the picker reports an
    // empty list instead of offering old accounts.
    QMVJYAccountOperate::ListOfKind(m_cLoginType).clear();
    m_pLoginViewData->RequestAccount();
}

// Rebuilds both picker lists from the accounts of the current kind and chooses the account used
// last. pickerData, pickerDataEncrypt and the account list run in step, so one row number serves
// all three.
void QMVLoginViewController::OnSetPicker()
{
    pickerData.clear();
    pickerDataEncrypt.clear();
    auto& list = QMVJYAccountOperate::ListOfKind(m_cLoginType);
    // A reference to the index kept for this kind: the assignments below change the shared choice,
    // not a local copy.
    int& current = QMVJYAccountOperate::IndexOfKind(m_cLoginType);
    const int n = int(list.size());
    // With no accounts the method ends here, leaving the field, defAccount and the indexes as they
    // were.
    if (n <= 0)
        return;
    QMVCHqDataBuffer last;
    QMVServerListDeal::SaveAndLoadLoginAccount(1, m_cLoginType, &last);
    const QString lastAccount = last.GetNsString();
    current = -1;
    m_nSelectIndex = -1;
    for (int i = 0; i < n; ++i)
    {
        const ZJAccountInfo& record = list[std::size_t(i)];
        // The length is limited to 64 because an account that fills its array need not end in a
        // zero.
        const QString plain = QString::fromUtf8(record.m_szAccount, int(strnlen(record.m_szAccount, 64)));
        pickerData << plain;
        pickerDataEncrypt << QString::fromStdString(QMVJYAccountOperate::EncryptString(Text(plain).c_str(), 2, 0));
        // The first match wins. With 8001, 8002 and 8003 listed and 8002 used last, the index
        // becomes 1; if nothing matches it stays -1 and is set to 0 after the loop.
        if (current < 0 && !lastAccount.isEmpty() && plain.compare(lastAccount, Qt::CaseInsensitive) == 0)
        {
            current = i;
            m_nSelectIndex = i;
        }
    }
    if (m_nSelectIndex < 0 || m_nSelectIndex >= n)
        m_nSelectIndex = 0;
    if (current < 0 || current >= n)
        current = 0;
    if (tfAccount && !pickerDataEncrypt[current].isEmpty())
        tfAccount->setText(pickerDataEncrypt[current]);
    // The login needs the plain account, so defAccount is taken from pickerData and not from the
    // text just put into the field.
    defAccount = pickerData[current];
    ShowComPassword(list[std::size_t(current)].m_cComPwd == '1');
    if (btnSelectAccount)
        btnSelectAccount->show();
    if (tfPasswd)
        tfPasswd->setFocus();
}

void QMVLoginViewController::showAccounts()
{
    ShowComboxView(0, QStringLiteral("帐号列表"));
}

void QMVLoginViewController::ShowComboxView(uint32_t tag, const QString& title)
{
    const auto& list = QMVJYAccountOperate::ListOfKind(m_cLoginType);
    if (list.empty())
    {
        VugMsgBox("系统提示", "当前帐号列表为空，请添加帐号或者重新刷新。");
        return;
    }
    int current = QMVJYAccountOperate::IndexOfKind(m_cLoginType);
    if (current < 0 || current >= int(list.size()))
        current = 0;
    // The picker shows the display texts but reports a row number, which OnComboxSel applies to
    // the plain list.
    auto* picker = qmv::make<QMVCMyComboxView>();
    picker->setFrame(view()->rect());
    picker->SetCombox(tag, pickerDataEncrypt, current);
    picker->setDelegate(this);
    picker->setTitle(title);
    view()->addSubview(picker);
    picker->ShowInView();
    if (tfAccount)
        tfAccount->clearFocus();
    if (tfPasswd)
        tfPasswd->clearFocus();
}

void QMVLoginViewController::OnComboxSel(uint32_t tag, int row, const QString& text)
{
    (void)text;
    // The deletion picker numbers its rows by zjAccountPre, so its answer must be turned aside
    // before the row is used on the login's account list.
    if (tag == kDeletePicker)
        return DelAccountActionVQ(row);
    auto& list = QMVJYAccountOperate::ListOfKind(m_cLoginType);
    if (row < 0 || row >= int(list.size()) || row >= pickerData.size())
        return;
    m_nSelectIndex = row;
    const ZJAccountInfo* record = QMVJYAccountOperate::GetCurrentAccount(m_cLoginType, row);
    if (!record)
        return;
    if (tfAccount)
        tfAccount->setText(pickerDataEncrypt.value(row));
    defAccount = pickerData[row];
    QMVCHqDataBuffer account(std::string_view(record->m_szAccount, strnlen(record->m_szAccount, 64)));
    // Stores the pick as the account used last, so that the next OnSetPicker, for instance after a
    // refresh, comes back to it.
    QMVServerListDeal::SaveAndLoadLoginAccount(0, m_cLoginType, &account);
    ShowComPassword(record->m_cComPwd == '1');
}

// Finds the record the login is for and copies it to out. Flag 0 takes the index kept for the
// kind; any other value works from defAccount. The result points into the account list or at out,
// and null means no usable account. Since a pointer into the list lasts only until the list
// changes, OnLogin goes on with its copy.
const ZJAccountInfo* QMVLoginViewController::GetAndSaveHandleInput(int saveFlag, int kind, ZJAccountInfo* out)
{
    auto& list = QMVJYAccountOperate::ListOfKind(kind);
    const ZJAccountInfo* provisional = nullptr;
    if (saveFlag == 0)
    {
        m_nSelectIndex = QMVJYAccountOperate::IndexOfKind(kind);
    }
    else
    {
        int listed = -1;
        for (std::size_t j = 0; j < m_ayAccountList.size(); ++j)
            if (m_ayAccountList[j].GetNsString() == defAccount)
                listed = int(j);
        // The account picked from the list is the one the login is for; a
        // text of the list's is taken only when nothing is picked.
        const bool picked = m_nSelectIndex >= 0 && m_nSelectIndex < int(list.size()) &&
                            m_nSelectIndex < pickerData.size() && pickerData[m_nSelectIndex] == defAccount;
        if (listed >= 0)
            m_nSelectIndex = listed;
        else if (!picked)
        {
            if (!AccountChars(defAccount))
                return nullptr;
            // A typed account is either kept in the lists or used for this login only.
            if (bSaveAccount)
            {
                // A typed account to keep: listed on this device and among
                // the kind's accounts, and the one chosen.
                const std::string account = Text(defAccount);
                QMVJYAccountOperate::AddHandleAccount(account, kind, m_ayAccountList);
                QMVJYAccountOperate::SaveHandleAccountList(kind, m_ayAccountList);
                list.push_back(QMVLocalZJAccount(account, Text(BranchSetting(kind))));
                QMVCHqDataBuffer last(account);
                // Has to come before OnSetPicker, which chooses the account stored as last used;
                // that is how the new record becomes the current one and its index can be read
                // back below.
                QMVServerListDeal::SaveAndLoadLoginAccount(0, kind, &last);
                OnSetPicker();
                m_nSelectIndex = QMVJYAccountOperate::IndexOfKind(kind);
            }
            else
            {
                // The record exists only in out, and the list is not touched. The index of -1 set
                // below makes the final test fail, so provisional is returned; without out the
                // result is null.
                if (out)
                {
                    *out = QMVLocalZJAccount(Text(defAccount), Text(BranchSetting(kind)));
                    provisional = out;
                }
                m_nSelectIndex = -1;
            }
        }
        else if (!AccountChars(defAccount))
        {
            return nullptr;
        }
    }
    // Reached with an index from any of the branches above; one outside the list falls through to
    // the provisional record or null.
    if (m_nSelectIndex >= 0 && m_nSelectIndex < int(list.size()))
    {
        if (out)
            *out = list[std::size_t(m_nSelectIndex)];
        return &list[std::size_t(m_nSelectIndex)];
    }
    return provisional;
}

void QMVLoginViewController::OnDelAccount()
{
    OnDelAccountEx(QMVJYAccountOperate::GetCurrentAccount(m_cLoginType, -1));
}

void QMVLoginViewController::OnDelAccountEx(const ZJAccountInfo* record)
{
    if (!record)
    {
        VugMsgBox("系统提示", "没有帐号可以操作");
        return;
    }
    // The record is copied because the pointer leads into a list that may be reloaded while the
    // question is open. The kind is kept with it, since DelAccountActionVQ changes m_cLoginType
    // only for the length of this call.
    m_pendingDelete = *record;
    m_pendingDeleteKind = m_cLoginType;
    // Only a record without a remark is asked about first; the others go straight to DeleteRecord.
    if (record->m_szRemark[0] == 0)
    {
        const QString account = QString::fromUtf8(record->m_szAccount, int(strnlen(record->m_szAccount, 64)));
        const QStringList buttons{QStringLiteral("确定"), QStringLiteral("取消")};
        VugMsgBox7(QStringLiteral("系统提示"), QStringLiteral(" 确定删除帐户%1本地保存记录吗？\r\n").arg(account), this,
                   &buttons, QMVTextAlignCenter, kDeleteTag);
        return;
    }
    DeleteRecord(m_pendingDelete, m_pendingDeleteKind);
}

void QMVLoginViewController::DelAccount()
{
    const ZJAccountInfo* record = QMVJYAccountOperate::GetCurrentAccount(m_cLoginType, -1);
    if (!record)
        return;
    DeleteRecord(*record, m_cLoginType);
}

// Deletes on this device if DelHandleAccount returns 0, and otherwise asks the server. The local
// way clears the fields and reloads the list half a second later; the server's answer leads to the
// same reload through DealGetTradeDataSucc.
void QMVLoginViewController::DeleteRecord(const ZJAccountInfo& found, int kind)
{
    // found may be an element of the very list that is changed below, so the work goes on with a
    // copy.
    const ZJAccountInfo copy = found;
    const ZJAccountInfo* record = &copy;
    if (QMVJYAccountOperate::DelHandleAccount(record->m_szAccount, kind, m_ayAccountList) == 0)
    {
        if (btnSelectAccount)
            btnSelectAccount->hide();
        if (tfAccount)
            tfAccount->setText(QString());
        qmv::WipeField(tfPasswd);
        defAccount.clear();
        Later(500, &QMVLoginViewController::OnReflush);
        return;
    }
    DelAccountData data{};
    std::memcpy(data.m_accountType, record->m_szAccountType, sizeof data.m_accountType);
    std::memcpy(data.m_account, record->m_szAccount, sizeof data.m_account);
    std::memcpy(data.m_cellIndex, record->m_szCellIndex, sizeof data.m_cellIndex);
    // memcpy takes the arrays as they are, so the last byte of each is set to zero to end the text
    // even when the source fills all 64.
    data.m_accountType[63] = data.m_account[63] = data.m_cellIndex[63] = 0;
    m_pLoginViewData->setM_pDelAccountData(data);
    m_pLoginViewData->RequestDelAccount();
    LockInterface(false);
}

// --- Login ---

void QMVLoginViewController::doLogin()
{
    // The entry from the button and the return key. The check stands here and not in OnLogin,
    // which is also called again after the question about a second login.
    if (!tfPasswd || tfPasswd->text().isEmpty())
    {
        VugMsgBox("系统提示", "密码不能为空,请重新输入!");
        return;
    }
    if (tfChkPwd)
        tfChkPwd->hide();
    if (lbChkPwd)
        lbChkPwd->hide();
    OnLogin();
}

void QMVLoginViewController::OnLogin()
{
    const bool multi = g_pSystermConfig && g_pSystermConfig->m_bSupportMultiAccount;
    // Without support for several accounts a second login of the same kind needs consent. Agreeing
    // resets the login state and calls OnLogin again after half a second, which then gets past
    // this test once the state is cleared.
    if (!multi && QMVServerListDeal::IsTradeLogin(m_cLoginType))
    {
        const QStringList buttons{QStringLiteral("确定"), QStringLiteral("取消")};
        VugMsgBox7(QStringLiteral("系统提示"), QStringLiteral("您已经登录交易，确定重新登录？"), this, &buttons,
                   QMVTextAlignCenter, kSecondLoginTag);
        return;
    }
    if (defAccount.isEmpty())
    {
        VugMsgBox("系统提示", "输入的帐号不能为空");
        return;
    }
    // The communication password is read before anything can empty it.
    std::string commPassword = tfComPwd && !tfComPwd->isHidden() ? qmv::SecretUtf8(tfComPwd->text()) : std::string();
    std::string password = tfPasswd ? qmv::SecretUtf8(tfPasswd->text()) : std::string();
    // Wipes both local strings on every return from here on, including the one for an account that
    // is refused.
    const auto wipePasswords = qScopeGuard(
        [&]
        {
            qmv::Wipe(password);
            qmv::Wipe(commPassword);
        });
    // The switch is read before GetAndSaveHandleInput, which decides by bSaveAccount whether a
    // typed account is kept.
    bSaveAccount = stSaveAccount && stSaveAccount->on();
    QMVServerListDeal::SetSaveAccount(bSaveAccount ? 1 : 0);
    ZJAccountInfo record{};
    if (!GetAndSaveHandleInput(1, m_cLoginType, &record))
    {
        VugMsgBox("系统提示", "请核对当前帐号是否正确！");
        return;
    }
    // Where only one login is possible, the logout of the old one is announced before the new
    // request is sent, and only after the account has passed its check.
    if (!multi)
        QMVUIOnMsg(kLoginChange, uint32_t(kLogoutNotice), 0u);
    OnCloseKeybord();
    LockInterface(false);
    qmv::Wipe(g_nsJyCurAccount);
    qmv::Wipe(g_nsJyCurAccountPW);

    JYLoginData data = QMVMakeLoginData(m_pLoginViewData->m_nKey, record, password, commPassword, m_cLoginType);
    m_pLoginViewData->setM_pLoginData(data, this);
    // The structure was filled with both passwords as well, and the guard above covers only the
    // two strings, so it needs its own clearing.
    QMVClearLoginData(&data);
    // Kind 16 has a request of its own; all others, futures included, go through Login and are
    // told apart by the code of the result.
    if (m_cLoginType == 16)
        m_pLoginViewData->RZRQLogin();
    else
        m_pLoginViewData->Login();
    QMVCHqDataBuffer account(std::string_view(record.m_szAccount, strnlen(record.m_szAccount, 64)));
    // The account is remembered once the request is made, so it is offered again even if the login
    // fails.
    QMVServerListDeal::SaveAndLoadLoginAccount(0, m_cLoginType, &account);
}

void QMVLoginViewController::alertViewClickedButtonAtIndex(int tag, int buttonIndex)
{
    if (tag == kSecondLoginTag)
    {
        if (buttonIndex != 0)
            return;
        // The state is reset first and the login repeated later. The password is still in its
        // field, because nothing on this path clears it.
        QMVServerListDeal::SetTradeLogState(0, m_cLoginType | QMVTradeLoginKind::KeepLink);
        Later(500, &QMVLoginViewController::OnLogin);
        return;
    }
    if (tag == kUpgradeTag)
    {
        // Button 1 closes the sheet without OnCancel, so an order waiting on a chart screen is
        // kept; the other buttons drop it.
        if (buttonIndex == 1)
        {
            if (QMVUIShell* shell = QMVGetUIShell())
                shell->DismissModal(this, true);
            return;
        }
        OnCancel();
        if (buttonIndex == 2)
            VugMsgBox("系统提示", "升级为岚川交易客户");
        return;
    }
    if (tag == kBrokerListTag)
    {
        if (buttonIndex == 0)
            m_pLoginViewData->RequestQSList();
        return;
    }
    if (tag == kDeleteTag && buttonIndex == 0)
        DeleteRecord(m_pendingDelete, m_pendingDeleteKind);
}

void QMVLoginViewController::OnDelAccountVQ()
{
    if (g_ZJAccountArray.empty())
    {
        VugMsgBox("系统提示", "没有帐号可以操作");
        return;
    }
    // Keeps the plain accounts in the order shown. DelAccountActionVQ turns the row into an
    // account text and looks that up again, so a list that changed meanwhile yields the same
    // account or none, not whichever now stands in that row.
    zjAccountPre.clear();
    QStringList masked;
    for (const ZJAccountInfo& record : g_ZJAccountArray)
    {
        const QString plain = QString::fromUtf8(record.m_szAccount, int(strnlen(record.m_szAccount, 64)));
        zjAccountPre << plain;
        masked << QString::fromStdString(QMVJYAccountOperate::EncryptString(Text(plain).c_str(), 2, 0));
    }
    auto* picker = qmv::make<QMVCMyComboxView>();
    picker->setFrame(view()->rect());
    picker->SetCombox(kDeletePicker, masked, 0);
    picker->setDelegate(this);
    picker->setTitle(QStringLiteral("选择删除账号"));
    view()->addSubview(picker);
    picker->ShowInView();
}

void QMVLoginViewController::DelAccountActionVQ(int row)
{
    if (row < 0 || row >= zjAccountPre.size())
        return;
    const std::string account = Text(zjAccountPre[row]);
    for (const ZJAccountInfo& record : g_ZJAccountArray)
        if (account == std::string(record.m_szAccount, strnlen(record.m_szAccount, 64)))
        {
            const int kind = m_cLoginType;
            // OnDelAccountEx takes the kind from m_cLoginType and stores it with the record, so
            // the kind is switched for this call and restored at once, even though the customer's
            // answer may come later.
            m_cLoginType = 1; // the stock list's record
            OnDelAccountEx(&record);
            m_cLoginType = kind;
            return;
        }
}

void QMVLoginViewController::doAcountType()
{
    if (acountTypeData.isEmpty())
        acountTypeData = {QStringLiteral("资金号"), QStringLiteral("上海A股"), QStringLiteral("深圳A股"),
                          QStringLiteral("上海B股"), QStringLiteral("深圳B股")};
    auto* picker = qmv::make<QMVCMyComboxView>();
    picker->setFrame(view()->rect());
    picker->SetCombox(0x111, acountTypeData, 0);
    picker->setDelegate(this);
    picker->setTitle(QStringLiteral("选择账号类型"));
    view()->addSubview(picker);
    picker->ShowInView();
}

void QMVLoginViewController::SaveHandleAccountEx(const QString& account, const char* type)
{
    // Adds the account and its type together. An account already listed is left alone and the type
    // passed is dropped; a null type is stored as an empty text.
    const std::string text = Text(account);
    const bool listed = std::any_of(m_ayAccountList.begin(), m_ayAccountList.end(),
                                    [&](const QMVCHqDataBuffer& entry) { return entry.View() == text; });
    if (listed)
        return;
    m_ayAccountList.emplace_back(text);
    m_ayAccountType.emplace_back(std::string_view(type ? type : ""));
}

void QMVLoginViewController::GetDynKey()
{
    GetDynKeyData data{};
    const std::string contact = QMVJYLoginInfo::GetRectUserCode();
    // A longer code is cut one byte short of the array; as data starts zeroed, the last byte still
    // ends the text.
    std::memcpy(data.m_szContactID, contact.data(), std::min(contact.size(), sizeof data.m_szContactID - 1));
    data.m_bHaveIMEI = 1;
    m_pLoginViewData->setM_pDynKeyData(data);
    m_pLoginViewData->RequestDynKey();
}

void QMVLoginViewController::srandNumber()
{
    if (!lbChkPwd)
        return;
    // bounded(8999) gives 0 to 8998, so the code runs from 1000 to 9998 and has four digits
    // without padding.
    const int code = int(QRandomGenerator::global()->bounded(8999)) + 1000;
    QFont font = lbChkPwd->font();
    font.setPixelSize(20);
    lbChkPwd->setFont(font);
    lbChkPwd->setStyleSheet(QStringLiteral("color: #0000ff; background: transparent;"));
    lbChkPwd->setAlignment(Qt::AlignCenter);
    lbChkPwd->setText(QString::number(code));
}

// Built as text, so leading zeros survive. For the number 1234567, dividing by 100 gives 12345,
// whose last digit 5 is taken.
QString QMVLoginViewController::GetRandomMaskCode()
{
    QString code;
    // Each digit is the hundreds digit of a random number.
    for (int i = 0; i < 4; ++i)
        code += QChar(u'0' + int(QRandomGenerator::global()->generate() / 100 % 10));
    return code;
}

void QMVLoginViewController::DealJQQFJYLoginOK()
{
    if (!g_navigationController)
        return;
    g_pCurrentShowVC = g_navigationController->topScreen();
    // With the workspace already on top, nothing is pushed and there will be no second one above
    // it.
    if (qobject_cast<QMVUIBaseJYClientList*>(g_pCurrentShowVC.data()))
        return;
    std::unique_ptr<QMVUIBaseJYClientList> workspace(
        qmv::make<QMVUIBaseJYClientList>(0x100, QStringLiteral("股票交易")));
    workspace->hidesBottomBarWhenPushed = true;
    g_navigationController->push(std::move(workspace), true);
}

// Moves the sheet on according to the kind of result. Only the account list and the two login
// results are handled at once; the other steps are put off by a timer, and codes not named are
// ignored.
void QMVLoginViewController::DealGetTradeDataSucc(const QMVTradeResult& result)
{
    switch (result.m_nCode)
    {
    case QMVTradeCode::AccountList:
        OnSetPicker();
        break;
    case QMVTradeCode::AccountDeleted:
        // The list is fetched anew after a deletion instead of taking the record out here.
        Later(500, &QMVLoginViewController::OnReflush);
        break;
    case QMVTradeCode::JYLogin:
    case QMVTradeCode::RZRQLogin:
        SetJYLoginData(result.m_pLogin);
        break;
    case QMVTradeCode::QHLogin:
        // A futures login asks for no further fund accounts.
        Later(100, &QMVLoginViewController::OnOK);
        break;
    case QMVTradeCode::ZQGSList:
        Later(500, &QMVLoginViewController::goAddAccount);
        break;
    case QMVTradeCode::MoreAccount:
    case QMVTradeCode::DynKey:
        Later(100, &QMVLoginViewController::OnOK);
        break;
    default:
        break;
    }
}

void QMVLoginViewController::SetJYLoginData(const QMVJYLoginInfo* login)
{
    if (!login)
        return;
    // The passwords are not needed once the login has succeeded, so they go before any further
    // waiting.
    ClearSecrets();
    const bool dfcg = g_pSystermConfig && g_pSystermConfig->m_bSupportDFCG;
    // The further fund accounts are asked for only when the setting is on and getcreditfund() is
    // 0. That answer arrives as MoreAccount and ends in OnOK too, so both ways finish alike.
    if (!dfcg || QMVJYLoginInfo::getcreditfund() != 0)
        Later(100, &QMVLoginViewController::OnOK);
    else
        qmv::Timer::singleShot(this, 100, [this] { m_pLoginViewData->InquireMoreAccount(0); });
}

void QMVLoginViewController::OnOK()
{
    const int kind = m_cLoginType;
    // Takes the old value of selfViewLogin, which may be raised below; the notice further down
    // depends on how it stood before.
    bool announce = selfViewLogin;
    const QPointer<qmv::Screen> show = m_pTabBarShowVC;
    ClearSecrets();
    QMVUIShell* shell = QMVGetUIShell();
    // The sheet owns this screen: everything after the dismissal runs on
    // what was copied, or through the shell.
    if (QMVServerListDeal::IsTradeLogin(kind) && !announce)
        selfViewLogin = true;
    if (shell)
        shell->DismissModal(this, true);
    // The tab that asked for the login comes to the front first, so that
    // its workspace, in front now, hears of the login and opens its page.
    if (show && !qobject_cast<QMVUIBasePopEmpytViewController*>(show.data()))
        if (QMVTradeShell* trade = QMVGetTradeShell())
        {
            // Compared after the change of tab: the workspace counts as the one logged in for only
            // if it was brought to the front by this call and was not there already.
            const QPointer<qmv::Screen> before = g_pCurrentShowVC;
            trade->ShowViewController(show);
            // A trading tab brought forward from behind another trading's
            // workspace is the one the login was for: it hears of it.
            if (g_pCurrentShowVC != before && qobject_cast<QMVUIBaseJYClientList*>(g_pCurrentShowVC.data()))
                announce = true;
        }
    // A login made over another trading's workspace is not that workspace's
    // news, but the shell still hears it: a stock login brings the watch list.
    if (QMVServerListDeal::IsTradeLogin(kind))
        QMVUIOnMsg(kLoginChange, uint32_t(kLoginNotice), announce ? 0u : QMVFunc::LoginElsewhere);
    // Bound to the application and to a static method, because the sheet is gone by the time the
    // second is over.
    qmv::Timer::singleShot(qApp, 1000, [] { QMVLoginViewController::ResumeOrder(); });
}

void QMVLoginViewController::OnDealOption()
{
    ResumeOrder();
}

// Takes up the order a chart screen noted in nFlag before the login. If another sort of screen is
// in front, or the flag names none of the three actions, nothing happens; OnCancel relies on that
// when it resets the flag.
void QMVLoginViewController::ResumeOrder()
{
    auto* front = qobject_cast<QMVUIBaseHQViewController*>(g_pCurrentShowVC.data());
    if (!front)
        return;
    QWidget* sender = front->m_nNowSender();
    switch (front->nFlag)
    {
    case QMVUIBaseHQViewController::kBuy:
        front->ChartStockBuy(sender);
        break;
    case QMVUIBaseHQViewController::kSell:
        front->ChartStockSell(sender);
        break;
    case QMVUIBaseHQViewController::kWithdraw:
        front->ChartStockWithdraw(sender);
        break;
    default:
        break;
    }
}

void QMVLoginViewController::OnCancel()
{
    ClearSecrets();
    // A cancelled login drops the order a chart screen was waiting to open.
    if (auto* front = qobject_cast<QMVUIBaseHQViewController*>(g_pCurrentShowVC.data()))
        front->nFlag = QMVUIBaseHQViewController::kNoAction;
    if (QMVUIShell* shell = QMVGetUIShell())
        shell->DismissModal(this, true);
}

// --- Adding an account ---

void QMVLoginViewController::OnAddAccount()
{
    // Adding starts with the broker list: its arrival as ZQGSList leads to goAddAccount, and the
    // sheet for adding opens only then.
    m_pLoginViewData->RequestQSList();
}

void QMVLoginViewController::goAddAccount()
{
    QMVUIShell* shell = QMVGetUIShell();
    if (!shell)
        return;
    // The new screen gets its values from this one before DismissModal, after which no member may
    // be relied on.
    auto add = std::make_unique<QMVAddAccountViewController>();
    add->setTitle(QStringLiteral("添加帐户"));
    add->m_pTabBarShowVC = m_pTabBarShowVC;
    // The function that opens this login again once the account is added.
    add->m_nLoginType = m_cLoginType == QMVTradeLoginKind::Futures  ? QMVFunc::FuturesLogin
                        : m_cLoginType == QMVTradeLoginKind::Margin ? QMVFunc::MarginLogin
                                                                    : QMVFunc::TradeLogin;
    ClearSecrets();
    // The screen below is held by a QPointer, which turns null if that screen is destroyed; the
    // new sheet is then not presented.
    const QPointer<qmv::Screen> over = g_pCurrentShowVC;
    shell->DismissModal(this, false);
    auto navigation = std::make_unique<QMVUIBaseNavController>(std::move(add));
    if (over)
        shell->PresentSheet(over, std::move(navigation), 1);
}

// --- Switching the current login ---

bool QMVLoginViewController::OnTradeLoginAccount(QMVJYLoginInfo* login)
{
    // Makes an account already logged in the current one. A null login or a refused switch returns
    // false before any of the shared values has changed.
    if (!login || QMVJYAccountOperate::OnTradeLoginAccount(login) == 0)
        return false;
    const std::string account(login->m_ZjAccountInfo.m_szAccount, strnlen(login->m_ZjAccountInfo.m_szAccount, 64));
    g_nsCurLoginAccount = account;
    g_nsJyCurAccount = account;
    qmv::AssignSecret(g_nsJyCurAccountPW, login->m_nsPassword);
    // Sent last, so that whoever hears the notice finds the new account and password in place.
    QMVUIOnMsg(kLoginChange, uint32_t(kLoginNotice), 0u);
    return true;
}

int QMVLoginViewController::GetLoginAccountIndex()
{
    return g_JYLoginAccountIndex;
}
