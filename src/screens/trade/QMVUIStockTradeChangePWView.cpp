/*
 * Builds a form of four rows, the kind of password and the old, new and repeated password, and
 * hands the checked texts to a requester. The first setFrame builds the controls; InitData belongs
 * before it, as it makes the timer and puts the kind back to its start. A pick in the list arrives
 * in OnComboxSel, which sets the kind that both the placeholders and the request use. The
 * requester is added while the form is on show and removed when it goes, and the typed passwords
 * are wiped at that same moment.
 */
#include "screens/trade/QMVUIStockTradeChangePWView.h"

#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVMarketType.h"
#include "foundation/QMVVugMsgBox.h"
#include "platform/Clock.h"
#include "platform/Images.h"
#include "platform/Navigation.h"
#include "platform/Secret.h"
#include "platform/Theme.h"
#include "ui/QMVUIBaseStyle.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageView.h"

#include <QLabel>
#include <QPushButton>

namespace
{

constexpr int kTimeOutMs = 55000;
constexpr int kFormWidth = 320;
constexpr uint32_t kKindPicker = 0;
// The rows of the form: wide boxes without captions.
constexpr int kFirstBox = QMVUIBaseStyle::kKindWideField | QMVUIBaseStyle::kPositionFirst;
constexpr int kMiddleBox = QMVUIBaseStyle::kKindWideField | QMVUIBaseStyle::kPositionMiddle;
constexpr int kLastBox = QMVUIBaseStyle::kKindWideField | QMVUIBaseStyle::kPositionLast;

// The kind's placeholder reads as a chosen value, near the typed text's
// colour rather than the usual placeholder grey.
constexpr int32_t KindPlaceholder(bool dark)
{
    return dark ? 0xE0E0E0 : 0x333333;
}

// The word each password kind puts into the placeholders.
constexpr const char* kKindWords[] = {"通讯", "交易", "资金", "服务"};

bool FundsOffered()
{
    return g_pSystermConfig && g_pSystermConfig->m_nWTPWModifyList != 0;
}

// Makes one password box, owned by the parent through Qt. The input hints ask the input method to
// hide the text and neither store nor predict it; a keyboard's dictionary would outlive the wiping
// done by this form.
QMVUINumTextField* PasswordField(QWidget* parent, const QRect& frame, const QString& placeholder, int type, int length)
{
    QMVUINumTextField* field = QMVUIBaseStyle::CreateNumTextFieldWithFrame(frame, placeholder, 5, length, type, true);
    field->setParent(parent);
    field->setFont(qmv::Theme::font(20, true));
    field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    field->setHaveRight(20);
    field->setPlaceholderAlignment(1);
    field->SetBackgroundState(false);
    field->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    return field;
}

} // namespace

QMVUIStockTradeChangePWView::QMVUIStockTradeChangePWView(QWidget* parent)
    : QMVUIBaseTradeView(parent)
{
}

// The delegate is cleared before RemoveComm so that the requester cannot call back into a form
// that is being destroyed. The fields are still alive here, since Qt deletes child widgets only
// after this body has run.
QMVUIStockTradeChangePWView::~QMVUIStockTradeChangePWView()
{
    WipePasswords();
    if (m_pChangePWComm)
    {
        m_pChangePWComm->setm_pDelegate(nullptr);
        m_pChangePWComm->RemoveComm();
    }
}

void QMVUIStockTradeChangePWView::InitData()
{
    QMVUIBaseTradeView::InitData();
    m_nMarket = QMVMarket::Stock;
    m_nPWType = QMVPasswordKind::Trade;
    m_nPWTypeIndex = -1;
    m_timeOut = new qmv::Timer(this);
    connect(m_timeOut, &qmv::Timer::timeout, this,
            [this]
            {
                if (m_pChangePWComm)
                    m_pChangePWComm->OnTimeOut();
            });
}

void QMVUIStockTradeChangePWView::setFrame(const QRect& frame)
{
    QMVUIBaseTradeView::setFrame(frame);
    // Only the first frame builds the controls, and only after the base has taken it, since
    // CreateToolBar reads width() and height().
    if (!m_bBuilt)
    {
        m_bBuilt = true;
        viewDidLoad();
    }
}

// The order matters. The kind field and the password boxes must exist before a kind is picked, or
// OnComboxSel and ChangeTitle have nothing to write to. The rows are laid out before the arrow is
// added, because it takes its place from the kind field's final geometry.
void QMVUIStockTradeChangePWView::viewDidLoad()
{
    QMVUIBaseTradeView::viewDidLoad();
    MakeKindRow();
    MakePasswordFields();
    // Kind 0 is the communication password chosen by setPageType, whose one-entry list must not be
    // replaced by the trade list. OnSetPicker is skipped then, so the placeholders depend on the
    // ChangeTitle call below.
    if (m_nPWType != 0)
        OnSetPicker(0);
    ChangeTitle();
    LayOutRows();
    CreateToolBar();
    AddKindArrow();
    m_pChangePWComm = std::make_unique<QMVJYChangePWComm>();
    m_pChangePWComm->setm_pDelegate(this);
}

void QMVUIStockTradeChangePWView::MakeKindRow()
{
    tfPWType = new QMVUIBaseTextField(this);
    tfPWType->setFrame(QRect(45, 49, 230, 31));
    tfPWType->setFont(qmv::Theme::font(17, true));
    tfPWType->setAlignment(Qt::AlignCenter);
    // The indent only: the kind's left button has no image.
    tfPWType->setHaveLeft(25);
    tfPWType->setHaveRight(0);
    tfPWType->SetBackgroundState(false);
    tfPWType->setPlaceholder(QStringLiteral("选择修改密码类型"));
    tfPWType->setPlaceholderAlignment(1);
    tfPWType->setPlaceholderColor(KindPlaceholder(g_nQMVBlackTitle == 1));
    if (QLabel* placeholder = tfPWType->m_lblPlaceHolder())
        placeholder->setFont(qmv::Theme::font(18, true));
    // The kind is chosen from the list, never typed.
    tfPWType->setReadOnly(true);
    tfPWType->setFocusPolicy(Qt::NoFocus);

    btnSelectPWType = new QPushButton(this);
    btnSelectPWType->setFlat(true);
    btnSelectPWType->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    btnSelectPWType->setGeometry(45, 50, 30, 30);
    connect(btnSelectPWType, &QPushButton::clicked, this, [this] { showSelectPWType(); });
}

void QMVUIStockTradeChangePWView::MakePasswordFields()
{
    // The old password may hold letters and has a length of 32, while the new one and its repeat
    // take digits only and a length of 8.
    tfOldPW =
        PasswordField(this, QRect(45, 92, 230, 28), QStringLiteral("旧的密码"), QMVTextType::DigitsAndLetters, 32);
    tfNewPW = PasswordField(this, QRect(45, 135, 230, 28), QStringLiteral("新的密码"), QMVTextType::Digits, 8);
    tfAgain = PasswordField(this, QRect(45, 179, 230, 28), QStringLiteral("确认密码"), QMVTextType::Digits, 8);
    for (QMVUINumTextField* field : {tfOldPW.data(), tfNewPW.data(), tfAgain.data()})
    {
        field->setDelegate(this);
        connect(field, &qmv::TextField::returnPressedFiltered, this, [this, field] { DealInputData(field, 1); });
    }
}

void QMVUIStockTradeChangePWView::LayOutRows()
{
    setBackgroundColor(colorByCOLORREF(QMVScreenGround(g_nQMVBlackTitle == 1)));
    int top = 0;
    QMVUIBaseStyle::initQMVUIBaseCellSection(this, QStringLiteral("修改密码"), &top);
    // Each call returns the top of the next row, so the calls must stay in the order of the rows
    // on screen.
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kFirstBox, nullptr, tfPWType);
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kMiddleBox, nullptr, tfOldPW);
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kMiddleBox, nullptr, tfNewPW);
    QMVUIBaseStyle::SetDialogTableCell(this, top, kLastBox, nullptr, tfAgain);
    // The whole kind row opens the list, with or without the funds password.
    btnSelectPWType->setGeometry(tfPWType->geometry());
    btnSelectPWType->raise();
}

void QMVUIStockTradeChangePWView::AddKindArrow()
{
    const QString image = QStringLiteral("QMVBaseTextFieldCmbBG.png");
    if (!qmv::Images::exists(image))
        return;
    auto* arrow = new QMVUIImageView(image, this);
    const QSize size = qmv::Images::naturalSize(image);
    const QRect kind = tfPWType->geometry();
    arrow->setFrame(QRect(QPoint(kind.right() - size.width(), kind.center().y() - size.height() / 2), size));
    // Taps on the arrow have to reach the button. The arrow is made later and so lies above it
    // until the button is raised again below.
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    arrow->show();
    btnSelectPWType->raise();
}

void QMVUIStockTradeChangePWView::CreateToolBar()
{
    if (m_pToolBar)
        return;
    m_pToolBar = qmv::make<qmv::Toolbar>(this);
    m_pToolBar->setItems({{QStringLiteral("确定"), {}, [this] { OnChangePW(); }}});
    m_pToolBar->setFrame(QRect(0, height() - kToolbarHeight, std::min(width(), kFormWidth), kToolbarHeight));
    m_pToolBar->show();
}

// Called before the controls are built, it leaves kind 0 for viewDidLoad to find. Called
// afterwards, OnComboxSel also rewrites the placeholders, and the button goes because a single
// entry leaves nothing to choose.
void QMVUIStockTradeChangePWView::setPageType(int page)
{
    QMVUIBaseTradeView::setPageType(page);
    if (page != kServicePage)
        return;
    m_nPWType = QMVPasswordKind::Communication;
    pickerDataPWType = {QStringLiteral("通讯密码")};
    ayDataPWType = {QStringLiteral("0")};
    OnComboxSel(kKindPicker, 0, pickerDataPWType.front());
    if (btnSelectPWType)
        btnSelectPWType->hide();
}

// Two lists run in step: the captions shown and the codes behind them. With the funds password
// offered, row 1 has code 2, which OnComboxSel turns into m_nPWType 2 and ChangeTitle into the
// word at index 2. An entry added to one list needs its partner in the other.
void QMVUIStockTradeChangePWView::OnSetPicker(int /*unused*/)
{
    pickerDataPWType = {QStringLiteral("交易密码")};
    ayDataPWType = {QStringLiteral("1")};
    if (FundsOffered())
    {
        pickerDataPWType << QStringLiteral("资金密码");
        ayDataPWType << QStringLiteral("2");
    }
    OnComboxSel(kKindPicker, 0, pickerDataPWType.front());
}

void QMVUIStockTradeChangePWView::showSelectPWType()
{
    ShowComboxView(0, QStringLiteral("修改密码类型"));
}

void QMVUIStockTradeChangePWView::ShowComboxView(int /*unused*/, const QString& title)
{
    if (pickerDataPWType.isEmpty())
        return;
    auto* picker = qmv::make<QMVCMyComboxView>(this);
    picker->setGeometry(rect());
    picker->SetCombox(kKindPicker, pickerDataPWType, std::max(m_nPWTypeIndex, 0));
    picker->m_rcShowRect = tfPWType ? tfPWType->geometry() : QRect();
    picker->setDelegate(this);
    picker->setTitle(title);
    for (QMVUINumTextField* field : {tfOldPW.data(), tfNewPW.data(), tfAgain.data()})
        if (field)
            field->clearFocus();
}

// Serves both a pick by the customer and the form's own first choice. A row outside the code list
// changes nothing; a valid one sets kind, index and caption together before the placeholders
// follow.
void QMVUIStockTradeChangePWView::OnComboxSel(uint32_t /*picker*/, int row, const QString& text)
{
    if (row < 0 || row >= ayDataPWType.size())
        return;
    m_nPWType = ayDataPWType[row].toInt();
    m_nPWTypeIndex = row;
    if (tfPWType)
        tfPWType->setPlaceholder(text);
    ChangeTitle();
}

void QMVUIStockTradeChangePWView::ChangeTitle()
{
    // kKindWords has four words, so a kind outside 0 to 3 would read past its end. Nothing happens
    // either until all three boxes exist.
    if (m_nPWType < 0 || m_nPWType > 3 || !tfOldPW || !tfNewPW || !tfAgain)
        return;
    const QString word = QString::fromUtf8(kKindWords[m_nPWType]);
    tfOldPW->setPlaceholder(QStringLiteral("旧的%1密码").arg(word));
    tfNewPW->setPlaceholder(QStringLiteral("新的%1密码").arg(word));
    tfAgain->setPlaceholder(QStringLiteral("确认%1密码").arg(word));
}

bool QMVUIStockTradeChangePWView::CheckInputPW()
{
    // The first fault found is the one shown, so the two new texts are compared only when both are
    // filled in.
    const char* fault = nullptr;
    if (tfOldPW->text().isEmpty())
        fault = "请输入旧密码！";
    else if (tfNewPW->text().isEmpty())
        fault = "请输入新密码！";
    else if (tfAgain->text().isEmpty())
        fault = "请输入确认密码！";
    else if (tfAgain->text() != tfNewPW->text())
        fault = "确认密码和新密码必须相同！";
    if (!fault)
        return true;
    VugMsgBox(QMVTradeText::Title, fault);
    return false;
}

void QMVUIStockTradeChangePWView::OnChangePW()
{
    if (!m_pChangePWComm || !tfOldPW)
        return;
    // The communication password skips the IsCanTrade check; the other kinds stop here when it
    // refuses.
    if (m_nPWType != QMVPasswordKind::Communication && !IsCanTrade(true, nullptr))
        return;
    if (!CheckInputPW())
        return;
    // These plain copies are wiped straight after ChangePW; a return added between here and the
    // wiping would leave them in memory.
    std::string oldPassword = qmv::SecretUtf8(tfOldPW->text());
    std::string newPassword = qmv::SecretUtf8(tfNewPW->text());
    m_pChangePWComm->ChangePW(oldPassword, newPassword, m_nPWType, m_nMarket, int(g_nPageType));
    qmv::Wipe(oldPassword);
    qmv::Wipe(newPassword);
}

void QMVUIStockTradeChangePWView::DealInputData(QMVUINumTextField* field, int /*type*/)
{
    if (field)
        field->clearFocus();
}

void QMVUIStockTradeChangePWView::viewDidAppear(bool animated)
{
    if (m_pChangePWComm)
        m_pChangePWComm->AddComm();
    QMVUIBaseTradeView::viewDidAppear(animated);
}

void QMVUIStockTradeChangePWView::viewDidDisappear(bool animated)
{
    // The passwords typed stay only while the form is on show.
    WipePasswords();
    if (m_pChangePWComm)
        m_pChangePWComm->RemoveComm();
    QMVUIBaseTradeView::viewDidDisappear(animated);
}

void QMVUIStockTradeChangePWView::WipePasswords()
{
    for (QMVUINumTextField* field : {tfOldPW.data(), tfNewPW.data(), tfAgain.data()})
        if (field)
            field->clearShowData();
}

void QMVUIStockTradeChangePWView::ClearInterface()
{
    // Another account: the passwords typed for the former one go.
    WipePasswords();
}

void QMVUIStockTradeChangePWView::OnNeedLoginout(bool need)
{
    // No password stays on show after the logout.
    WipePasswords();
    QMVUIBaseTradeView::OnNeedLoginout(need);
}

void QMVUIStockTradeChangePWView::StarProcessBar(int kind)
{
    QMVUIBaseTradeView::StarProcessBar(kind);
    // The timer comes from InitData, which must have run before progress is started or stopped.
    m_timeOut->start(kTimeOutMs, false);
}

void QMVUIStockTradeChangePWView::StopProcessBar()
{
    m_timeOut->stop();
    QMVUIBaseTradeView::StopProcessBar();
}
