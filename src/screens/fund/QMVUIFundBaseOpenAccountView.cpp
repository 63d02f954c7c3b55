/*
 * Runs the form that opens an account with a fund company. The company's name and code are set
 * from outside, and the customer picks a kind: a new account, or adding an existing one by its
 * number. The kind is an index into the list of choices; it decides whether the number row is
 * shown and is also the value sent. viewDidLoad builds the rows and the form's own requester,
 * which is registered while the form is on show, so loading has to come before appearing.
 */
#include "screens/fund/QMVUIFundBaseOpenAccountView.h"

#include "foundation/QMVVugColor.h"
#include "foundation/QMVVugMsgBox.h"
#include "ui/QMVUIBaseStyle.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageView.h"

namespace
{
using namespace QMVFundForm;

// The rows' text, and the placeholder of the new account, are black on the
// white skin.
constexpr int32_t kWhiteSkinText = 0x000000;
} // namespace

QMVUIFundBaseOpenAccountView::QMVUIFundBaseOpenAccountView(QWidget* parent)
    : QMVUIFundBaseForm(parent)
{
}

QMVUIFundBaseOpenAccountView::~QMVUIFundBaseOpenAccountView()
{
    // The requester is null if viewDidLoad never ran. Its delegate is cleared first, so that no
    // answer is delivered to a form being destroyed.
    if (m_pJYFundTradeComm)
    {
        m_pJYFundTradeComm->setm_pDelegate(nullptr);
        m_pJYFundTradeComm->RemoveComm();
    }
}

void QMVUIFundBaseOpenAccountView::setUp()
{
    QMVUIFundBaseForm::setUp();
    viewDidLoad();
}

void QMVUIFundBaseOpenAccountView::InitData()
{
    QMVUIFundBaseForm::InitData();
    m_openType.clear();
    // -1 stands for no kind chosen. OnSelectOpenType ignores it, and viewDidLoad replaces it with
    // 0.
    m_nSelectType = -1;
    m_nsGSMC.clear();
    m_nsGSDM.clear();
    m_headString = QStringLiteral("基金开户");
}

void QMVUIFundBaseOpenAccountView::viewDidLoad()
{
    QMVUIFundBaseForm::viewDidLoad();
    m_lblJJGSMC = Caption(this, QStringLiteral("基金公司"));
    m_lblAccount = Caption(this, QStringLiteral("开户类别"));
    m_lblNewAccount = Caption(this, QStringLiteral("新增帐号"));
    m_btfJJGSMC = ReadOnlyField(this, 990);
    m_btfAccount = ReadOnlyField(this, 991);
    m_btfAccount->setPlaceholder(QStringLiteral("点击选择开户类型"));
    m_ntfNewAccount = TypedField(this, 992, 32, QMVTextType::DigitsAndLetters);
    m_ntfNewAccount->setDelegate(this);
    connect(m_ntfNewAccount, &qmv::TextField::returnPressedFiltered, this,
            [this] { DealInputData(m_ntfNewAccount, 1); });
    // The order matters: the index is sent as the kind, and index 1 is the one that shows the
    // number row.
    m_openType = {QStringLiteral("新开帐户"), QStringLiteral("增加帐户")};
    // The name may have been set before the field existed; setM_nsGSMC then only stored it, and it
    // is shown here.
    m_btfJJGSMC->setText(m_nsGSMC);
    m_btfAccount->setText(QString());
    m_ntfNewAccount->setNewString(QString());
    m_nSelectType = 0;
    CreateToolBar();
    int top = 0;
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kFirstRow, m_lblJJGSMC, m_btfJJGSMC);
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kMiddleRow, m_lblAccount, m_btfAccount);
    // The tag lets NewAccountRow find this row again to hide or show it.
    QMVUIBaseStyle::SetDialogTableCell(this, top, kMiddleRow, m_lblNewAccount, m_ntfNewAccount, kNewAccountRowTag);
    m_btnAccount = QMVUIBaseStyle::CreateButtonWithFrame(m_btfAccount->geometry(), [this] { OnSelectAccount(); });
    m_btnAccount->setParent(this);
    m_btnAccount->setObjectName(QStringLiteral("kindButton"));
    m_btnAccount->show();
    m_btnAccount->raise();
    // Needs the list, the index and the finished rows: it writes the name of kind 0 and hides the
    // number row. The colours follow, since setColor puts its marker on the button made above.
    OnSelectOpenType();
    setColor();
    PaintGround(this);
    m_pJYFundTradeComm = std::make_unique<QMVJYFundTradeComm>();
    m_pJYFundTradeComm->setm_pDelegate(this);
}

void QMVUIFundBaseOpenAccountView::setColor()
{
    // The drop-down marker at the right of the kind row.
    AddDropMarker(m_btnAccount, [this] { OnSelectAccount(); });
    const bool dark = g_nQMVBlackTitle == 1;
    const int32_t text = dark ? QMVFieldText(dark) : kWhiteSkinText;
    for (QWidget* field : {static_cast<QWidget*>(m_btfAccount), static_cast<QWidget*>(m_ntfNewAccount),
                           static_cast<QWidget*>(m_btfJJGSMC)})
        QMVSetTextColor(field, colorByCOLORREF(uint32_t(text)));
    m_ntfNewAccount->setPlaceholderColor(dark ? QMVFormPlaceholder : kWhiteSkinText);
}

void QMVUIFundBaseOpenAccountView::CreateToolBar()
{
    // The toolbar is made once; a further call only places it again.
    if (!m_pToolbar)
    {
        m_pToolbar = qmv::make<qmv::Toolbar>(this);
        m_pToolbar->setItems({{QStringLiteral("开户"), {}, [this] { OnOpenAccount(); }}});
        m_pToolbar->show();
    }
    PlaceToolbar(m_pToolbar, rect());
}

void QMVUIFundBaseOpenAccountView::setFrame(const QRect& frame)
{
    QMVUIFundBaseForm::setFrame(frame);
    // Only the size is taken, with the origin at zero, because the toolbar is placed in the form's
    // own coordinates and not in its parent's.
    PlaceToolbar(m_pToolbar, QRect(QPoint(), frame.size()));
}

void QMVUIFundBaseOpenAccountView::viewDidAppear(bool animated)
{
    QMVUIFundBaseForm::viewDidAppear(animated);
    // There is no null check here or in viewDidDisappear, so viewDidLoad must have made the
    // requester before either runs.
    m_pJYFundTradeComm->AddComm();
}

void QMVUIFundBaseOpenAccountView::viewDidDisappear(bool animated)
{
    m_pJYFundTradeComm->RemoveComm();
    QMVUIFundBaseForm::viewDidDisappear(animated);
}

void QMVUIFundBaseOpenAccountView::ClearInterface()
{
    // Only the company is emptied; the chosen kind and a typed number stay. With no company code
    // OnOpenAccount does nothing.
    setM_nsGSDM(QString());
    setM_nsGSMC(QString());
}

void QMVUIFundBaseOpenAccountView::setM_nsGSMC(const QString& name)
{
    m_nsGSMC = name;
    // The field is null until viewDidLoad, so an earlier call only stores the name.
    if (m_btfJJGSMC)
        m_btfJJGSMC->setText(name);
}

void QMVUIFundBaseOpenAccountView::OnSelectAccount()
{
    ShowComboxView(kKindPicker, QStringLiteral("选择开户类型"));
}

void QMVUIFundBaseOpenAccountView::ShowComboxView(uint32_t type, const QString& title)
{
    if (type != kKindPicker)
        return;
    auto* combo = qmv::make<QMVCMyComboxView>(this);
    combo->setGeometry(rect());
    // With no kind chosen the picker opens on the first row: max(0, -1) is 0.
    combo->SetCombox(type, m_openType, std::max(0, m_nSelectType));
    combo->m_rcShowRect = m_btfAccount->geometry();
    combo->setDelegate(this);
    combo->setTitle(title);
}

void QMVUIFundBaseOpenAccountView::OnComboxSel(uint32_t comboxId, int row, const QString& /*text*/)
{
    // Picking the current kind again changes nothing; going on would reach ShowNewAccountUI, which
    // empties a number already typed.
    if (comboxId != kKindPicker || row == m_nSelectType)
        return;
    m_nSelectType = row;
    OnSelectOpenType();
}

// Gives the widget to hide for the number row, or null when no view has the tag. A box lying
// directly on the form is returned itself, as returning its parent would hide the whole form.
QWidget* QMVUIFundBaseOpenAccountView::NewAccountRow() const
{
    // The view with the row's tag is the field's box; the row's own panel,
    // which holds it, goes with it, or an empty row would stay on show.
    for (QMVUIImageView* view : findChildren<QMVUIImageView*>())
        if (view->tag() == kNewAccountRowTag - 1)
            return view->parentWidget() && view->parentWidget() != this ? view->parentWidget() : view;
    return nullptr;
}

bool QMVUIFundBaseOpenAccountView::NewAccountRowShown() const
{
    const QWidget* row = NewAccountRow();
    // Tests isHidden and not isVisible, because a Qt widget also counts as not visible while its
    // parent is off screen. Either part still showing counts as the row being shown.
    return (m_ntfNewAccount && !m_ntfNewAccount->isHidden()) || (row && !row->isHidden());
}

void QMVUIFundBaseOpenAccountView::OnSelectOpenType()
{
    if (m_nSelectType < 0 || m_nSelectType >= m_openType.size())
        return;
    m_btfAccount->setText(m_openType[m_nSelectType]);
    ShowNewAccountUI();
}

void QMVUIFundBaseOpenAccountView::ShowNewAccountUI()
{
    const bool add = m_nSelectType == 1;
    // NewAccountRow may give null, so each part is tested before use.
    for (QWidget* part :
         {static_cast<QWidget*>(m_ntfNewAccount), static_cast<QWidget*>(m_lblNewAccount), NewAccountRow()})
        if (part)
            part->setVisible(add);
    // Changing to the second kind starts with an empty number. Changing back only hides the field,
    // and its text stays in it.
    if (add)
    {
        m_ntfNewAccount->setPlaceholder(QStringLiteral("请输入帐号"));
        m_ntfNewAccount->setNewString(QString());
    }
}

void QMVUIFundBaseOpenAccountView::OnOpenAccount()
{
    // With no company chosen the button does nothing and shows no message.
    if (m_nsGSDM.isEmpty())
        return;
    if (!IsCanTrade(true, nullptr))
        return;
    // A new account takes no number: text hidden under "新开帐户" stays here.
    const std::string account = m_nSelectType == 1 ? Std(m_ntfNewAccount->text()) : std::string();
    // The index goes out as the kind: 0 always with an empty number, 1 with the text of the field.
    m_pJYFundTradeComm->JJOpenAccount(Std(m_nsGSDM), account, m_nSelectType);
}

void QMVUIFundBaseOpenAccountView::GetUserInfo()
{
    if (IsCanTrade(false, nullptr))
        m_pJYFundTradeComm->GetUserInfo();
}

void QMVUIFundBaseOpenAccountView::DealInputData(QMVUINumTextField* field, int /*type*/)
{
    // Return only ends the typing; the account is opened by the toolbar button.
    if (field)
        field->clearFocus();
}

void QMVUIFundBaseOpenAccountView::DealGetTradeDataSucc(const QMVTradeResult& result)
{
    // Answers arrive here because viewDidLoad made the form the requester's delegate. User info is
    // passed on, and any other code is ignored.
    if (result.m_nCode == QMVFundTradeCode::UserInfo)
        GetUserInfoSucc(result);
}
