/*
 * Runs the form for transfers between bank and securities account, for balance queries and for
 * moves between fund accounts. m_nTransferType decides which rows are built, which checks apply
 * and which request goes out. The choices are written into a model owned by the login information,
 * and doOk adds the typed values, sends from that model and then clears its passwords. InitData
 * has to run before anything else, since it creates the timers and the requester that later
 * methods use untested; the first non-empty frame then builds the controls. Progress reports start
 * and stop the timer that ends a request left unanswered.
 */
#include "screens/trade/QMVUIStockBankCardTrans.h"

#include "foundation/QMVDecimal.h"
#include "foundation/QMVVugColor.h"
#include "foundation/QMVVugMsgBox.h"
#include "net/QMVServerListDeal.h"
#include "platform/Clock.h"
#include "platform/Navigation.h"
#include "platform/Secret.h"
#include "platform/TextField.h"
#include "trade/QMVJYLoginInfo.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"
#include "ui/widgets/QMVUINumTextField.h"
#include "ui/widgets/QMVUIRowField.h"

#include <QLabel>

#include <algorithm>
#include <functional>
#include <optional>

namespace
{

constexpr int kTimeOutMs = 55000;
constexpr int kQueryDelayMs = 100;
constexpr int kFormWidth = 320;
constexpr int kWideExtra = 70;
constexpr int kWideColumn = 400; // the wide rows of 3815: 374 from x 8

constexpr int kAmountLength = 20;
constexpr int kPasswordLength = 6;

const char* const kNoAmount = "请输入金额!";
const char* const kBadAmount = "输入金额无效";
const char* const kNoFundPassword = "请输入资金密码！";
const char* const kNoOutAccount = "转出帐号不能为空!";
const char* const kNoInAccount = "转入帐号不能为空!";

std::string Std(const QString& text)
{
    return text.toStdString();
}

QString Qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// Digits with at most one decimal point, and at least one digit.
bool IsAmountText(const QString& text)
{
    bool point = false;
    bool digit = false;
    for (const QChar c : text)
    {
        if (c == u'.')
        {
            if (point)
                return false;
            point = true;
        }
        else if (c >= u'0' && c <= u'9')
            digit = true;
        else
            return false;
    }
    // A lone "." has no digit and is refused, while ".5" and "5." both pass.
    return digit;
}

// The amount as typed, exactly; nothing for text that is not an amount, one
// below 0.0001, or one that the request's six decimals cannot carry.
std::optional<qmv::Decimal> ReadAmount(const QString& text)
{
    // Checking the characters first keeps signs, blanks and exponents away from the parser.
    if (!IsAmountText(text))
        return std::nullopt;
    const auto amount = qmv::Decimal::Parse(Std(text));
    if (!amount || *amount < qmv::Decimal::FromUnits(1, 4))
        return std::nullopt;
    const auto sent = amount->Rounded(6);
    // The rounded value must equal the typed one, so no digit is dropped silently: 1.2345678
    // changes when rounded to six decimals and is refused, while 1.25 comes through unchanged.
    if (!sent || !(*sent == *amount))
        return std::nullopt;
    return sent;
}

void Message(const char* text)
{
    VugMsgBox(QMVTradeText::Title, text);
}

template <class T>
void AppendOnce(std::vector<T>& list, const T& value)
{
    // A linear search that keeps the order of first appearance, which the pickers then show.
    if (std::find(list.begin(), list.end(), value) == list.end())
        list.push_back(value);
}

} // namespace

QMVUIStockBankCardTrans::QMVUIStockBankCardTrans(QWidget* parent)
    : QMVUIBaseTradeView(parent)
{
}

QMVUIStockBankCardTrans::~QMVUIStockBankCardTrans()
{
    // The requester is null if InitData never ran. The delegate is cleared before the removal, so
    // that nothing is reported to a page already being destroyed.
    if (m_pBankCardTransComm)
    {
        m_pBankCardTransComm->setm_pDelegate(nullptr);
        m_pBankCardTransComm->RemoveComm();
    }
}

void QMVUIStockBankCardTrans::InitData()
{
    QMVUIBaseTradeView::InitData();
    // Taken from the global page id at this moment; a later change of the global does not alter
    // this form. The two derived classes replace the value with a fixed one.
    m_nTransferType = g_nPageType;
    m_ayMoney.clear();
    m_ayBank.clear();
    m_ayAccount.clear();
    m_pToolBar = nullptr;
    m_bNeedBankPWFlag = true;
    m_timeOut = new qmv::Timer(this);
    connect(m_timeOut, &qmv::Timer::timeout, this, [this] { OnRequestTimedOut(); });
    m_queryLater = new qmv::Timer(this);
    connect(m_queryLater, &qmv::Timer::timeout, this, [this] { doQueryBalance(); });
    m_pBankCardTransComm = std::make_unique<QMVBankCardTransComm>();
    m_pBankCardTransComm->setm_pDelegate(this);
    m_pBankCardTransComm->AddComm();
}

void QMVUIStockBankCardTransDealer::InitData()
{
    // The base call sets the type from the global page id, so the fixed type has to be assigned
    // after it. It must also be settled before the first non-empty frame, because the rows are
    // built from it.
    QMVUIStockBankCardTrans::InitData();
    m_nTransferType = 3809;
}

void QMVUIStockBankCardTransBalance::InitData()
{
    // As with the other derived page, the base call comes first or it would overwrite the fixed
    // type.
    QMVUIStockBankCardTrans::InitData();
    m_nTransferType = 3811;
}

void QMVUIStockBankCardTrans::setFrame(const QRect& frame)
{
    QMVUIBaseTradeView::setFrame(frame);
    // An empty frame gives no room to lay rows in, so building waits for the first real size.
    if (frame.isEmpty())
        return;
    if (!m_bBuilt)
    {
        // Set before viewDidLoad because ShowOrHiddenBankPW does nothing until it is true. Set
        // afterwards, the first loading of the lists could not remove the bank password row for a
        // bank that needs none.
        m_bBuilt = true;
        viewDidLoad();
        return;
    }
    OnAddSubViews();
    if (m_pToolBar)
    {
        // On a page 500 wide the bar takes 320, and on 3815 it takes 320 + 70 = 390. CreateToolbar
        // uses the same formula, so change both together.
        const int width = std::min(frame.width(), kFormWidth) + (m_nTransferType == 3815 ? kWideExtra : 0);
        m_pToolBar->setFrame(QRect(0, frame.height() - kToolbarHeight, width, kToolbarHeight));
    }
}

QMVCardBankTransform* QMVUIStockBankCardTrans::CurrentModel() const
{
    if (!g_curJYLoginInfo)
        return nullptr;
    // Margin is tested before multi-bank, so the margin model wins if both hold. Without login
    // information there is no model at all.
    if (IsMargin())
        return g_curJYLoginInfo->m_pBDTranseInfoRZRQ.get();
    return IsMultiBank() ? g_curJYLoginInfo->m_pAccountTranseInfo.get() : g_curJYLoginInfo->m_pBDTranseInfo.get();
}

QMVCardBankTransform* QMVUIStockBankCardTrans::Model() const
{
    // m_pBDTranseInfo is a plain pointer into the login information, which owns the model. The
    // pointer is handed out only while it is still held there, so callers go through this method
    // and must test for null.
    return QMVJYLoginInfo::HoldsTransform(m_pBDTranseInfo) ? m_pBDTranseInfo : nullptr;
}

void QMVUIStockBankCardTrans::viewDidLoad()
{
    // The order matters here: the model is needed to load the lists, the controls must exist
    // before they are laid out, and the lists write their first entries into the fields.
    m_pBDTranseInfo = CurrentModel();
    QMVUIBaseTradeView::viewDidLoad();
    setBackgroundColor(colorByCOLORREF(QMVScreenGround(g_nQMVBlackTitle == 1)));
    BuildControls();
    OnAddSubViews();
    ReloadLists();
    CreateToolbar();
}

std::vector<QMVUIStockBankCardTrans::Row> QMVUIStockBankCardTrans::Rows() const
{
    using R = Row;
    // This list drives both the building and the layout. A row that is not listed leaves its
    // control pointers null, which is why other methods test a field before using it. 3808 takes
    // the default rows.
    switch (m_nTransferType)
    {
    case 3809:
        return {R::Money, R::Bank, R::Amount, R::FundPassword};
    case 3811:
        return {R::Money, R::Bank, R::BankPassword};
    case 3817:
        return {R::Money, R::Bank, R::FundAccount, R::Amount, R::BankPassword};
    case 3818:
        return {R::Money, R::Bank, R::FundAccount, R::Available, R::Amount, R::FundPassword};
    case 3820:
        return {R::Money, R::Bank, R::FundAccount, R::BankPassword};
    case 3815:
        return {R::Money, R::OutAccount, R::InAccount, R::Available, R::Amount};
    case 4580:
        return {R::Money, R::Bank, R::Amount, R::BankPassword, R::FundPassword};
    case 4581:
        return {R::Money, R::Bank, R::Amount, R::FundPassword};
    case 4583:
        return {R::Bank, R::BankPassword};
    default:
        return {R::Money, R::Bank, R::Amount, R::BankPassword};
    }
}

QString QMVUIStockBankCardTrans::SectionTitle() const
{
    switch (m_nTransferType)
    {
    case 3809:
    case 3818:
    case 4581:
        return QStringLiteral("证券转银行");
    case 3811:
    case 3820:
    case 4583:
        return QStringLiteral("查询余额");
    case 3815:
        return QStringLiteral("资金内转");
    default:
        return QStringLiteral("银行转证券");
    }
}

void QMVUIStockBankCardTrans::BuildControls()
{
    // Uses the full list from Rows, so the bank password controls are created even when the bank
    // on show hides them; OnAddSubViews decides later whether they are laid out.
    for (const Row row : Rows())
    {
        switch (row)
        {
        case Row::Money:
            m_lblMoneyType = QMVRowForm::Caption(this, QStringLiteral("转帐币种"));
            T_KindOfMoney = QMVRowForm::Picker(
                this, QStringLiteral("请选择币种"), [this] { doSelectMoney(); }, &B_KindOfMoney);
            break;
        case Row::Bank:
            m_lblBank = QMVRowForm::Caption(this, QStringLiteral("转帐银行"));
            T_Bank = QMVRowForm::Picker(
                this, QStringLiteral("请选择银行"), [this] { doSelectBank(); }, &B_Bank);
            break;
        case Row::FundAccount:
            fechAccountLabel = QMVRowForm::Caption(this, QStringLiteral("资金帐号"));
            m_FechAccount =
                QMVRowForm::Typed(this, QStringLiteral("资金帐号"), kAmountLength, QMVTextType::Decimal, false);
            // Not for typing: SyncFundAccount fills this field, and on a multi-bank login doOk
            // reads the account back from it.
            m_FechAccount->setEnabled(false);
            break;
        case Row::Available:
            AvailableVolumeLabel = QMVRowForm::Caption(this, QStringLiteral("可取金额"));
            m_textAvailableVolume =
                QMVRowForm::Typed(this, QStringLiteral("可取金额"), kAmountLength, QMVTextType::Decimal, false);
            m_textAvailableVolume->setEnabled(false);
            break;
        case Row::Amount:
            m_lblMoneyVolume = QMVRowForm::Caption(this, QStringLiteral("转帐金额"));
            SeliverMoney =
                QMVRowForm::Typed(this, QStringLiteral("转帐金额"), kAmountLength, QMVTextType::Decimal, false);
            break;
        case Row::BankPassword:
            m_lblBankpwd = QMVRowForm::Caption(this, QStringLiteral("银行密码"));
            m_Bankpwd = QMVRowForm::Typed(this, QStringLiteral("银行密码"), kPasswordLength,
                                          QMVTextType::DigitsAndLetters, true);
            break;
        case Row::FundPassword:
            m_lblFechpwd = QMVRowForm::Caption(this, QStringLiteral("资金密码"));
            m_Fechpwd = QMVRowForm::Typed(this, QStringLiteral("资金密码"), kPasswordLength,
                                          QMVTextType::DigitsAndLetters, true);
            break;
        case Row::OutAccount:
            outAccountTextLabel = QMVRowForm::Caption(this, QStringLiteral("转出帐号"));
            // Both account pickers share one handler, and the captured kind tells it which of the
            // two fields to change.
            outAccountTextField = QMVRowForm::Picker(
                this, QStringLiteral("转出帐号"), [this] { doSelectAccount(kOutAccountList); }, &outAccountButton);
            break;
        case Row::InAccount:
            InAccountTextLabel = QMVRowForm::Caption(this, QStringLiteral("转入帐号"));
            InAccountTextField = QMVRowForm::Picker(
                this, QStringLiteral("转入帐号"), [this] { doSelectAccount(kInAccountList); }, &m_btnInAccount);
            break;
        }
    }
}

QMVRowForm::Row QMVUIStockBankCardTrans::ControlsOf(Row row) const
{
    // Picker rows also hand over their button, and the two password rows carry a tag. The pointers
    // are read afresh at each layout, so BuildControls has to run first.
    switch (row)
    {
    case Row::Money:
        return {m_lblMoneyType, T_KindOfMoney, B_KindOfMoney};
    case Row::Bank:
        return {m_lblBank, T_Bank, B_Bank};
    case Row::FundAccount:
        return {fechAccountLabel, m_FechAccount};
    case Row::Available:
        return {AvailableVolumeLabel, m_textAvailableVolume};
    case Row::Amount:
        return {m_lblMoneyVolume, SeliverMoney};
    case Row::BankPassword:
        return {m_lblBankpwd, m_Bankpwd, nullptr, kBankPWRowTag};
    case Row::FundPassword:
        return {m_lblFechpwd, m_Fechpwd, nullptr, kFundPWRowTag};
    case Row::OutAccount:
        return {outAccountTextLabel, outAccountTextField, outAccountButton};
    case Row::InAccount:
        return {InAccountTextLabel, InAccountTextField, m_btnInAccount};
    }
    return {};
}

void QMVUIStockBankCardTrans::OnAddSubViews()
{
    // The rows are laid anew: the bank password's row comes and goes with the
    // bank on show, and the group closes up without it. Its controls, when
    // hidden, wait outside the layers.
    std::vector<Row> rows = Rows();
    if (!m_bNeedBankPWFlag)
    {
        // Removed from the local copy alone; Rows still lists it, so the row returns at the next
        // layout once the flag is true again.
        std::erase(rows, Row::BankPassword);
        for (QWidget* widget : {static_cast<QWidget*>(m_lblBankpwd), static_cast<QWidget*>(m_Bankpwd)})
            if (widget)
            {
                // Making the page itself the parent is also the sign by which ShowOrHiddenBankPW
                // knows that the row is hidden.
                widget->setParent(this);
                widget->hide();
            }
    }
    std::vector<QMVRowForm::Row> controls;
    controls.reserve(rows.size());
    for (const Row row : rows)
        controls.push_back(ControlsOf(row));
    // The rows go into one column, or into two side by side when one would
    // reach under the toolbar.
    const bool wide = m_nTransferType == 3815;
    QMVRowForm::LayRows(this, SectionTitle(), controls, height() - kToolbarHeight, wide,
                        wide ? kWideColumn : QMVRowForm::kSecondColumnX);
}

void QMVUIStockBankCardTrans::CreateToolbar()
{
    // Created once; later size changes go through setFrame, which only moves it.
    if (m_pToolBar)
        return;
    m_pToolBar = qmv::make<qmv::Toolbar>(this);
    m_pToolBar->setItems({{QStringLiteral("确定"), {}, [this] { doOk(); }}});
    const int width = std::min(this->width(), kFormWidth) + (m_nTransferType == 3815 ? kWideExtra : 0);
    m_pToolBar->setFrame(QRect(0, height() - kToolbarHeight, width, kToolbarHeight));
    m_pToolBar->show();
    m_pToolBar->raise();
}

void QMVUIStockBankCardTrans::ReloadLists()
{
    // Each step feeds the next: the currency filters the banks and accounts, the bank and currency
    // give the fund account, and the available amount needs all of these.
    LoadListData(kMoneyList);
    LoadListData(kBankList);
    if (m_nTransferType == 3815)
    {
        LoadListData(kInAccountList);
        LoadListData(kOutAccountList);
    }
    SyncFundAccount();
    updateAvailableVolume();
}

std::vector<QMVUIStockBankCardTrans::Entry> QMVUIStockBankCardTrans::AccountEntries() const
{
    std::vector<Entry> entries;
    QMVCardBankTransform* model = Model();
    if (!model)
        return entries;
    const std::string money = T_KindOfMoney ? Std(T_KindOfMoney->text()) : std::string();
    const auto* banks = model->GetBankListByMoney(money);
    // With no banks for the currency, the entries come from the model's plain account list and
    // carry an empty bank name.
    if (!banks || banks->empty())
    {
        for (const std::string& account : model->m_saAccountList)
            if (!account.empty())
                entries.push_back({Qs(account), std::string(), account});
        return entries;
    }
    // Each bank of the currency once, in the model's order, and each of its
    // accounts in that currency once.
    std::vector<std::string> ordered;
    for (const std::string& bank : model->m_saBankList)
        if (std::find(banks->begin(), banks->end(), bank) != banks->end())
            AppendOnce(ordered, bank);
    // The text shown joins bank and account. Bank "A" with accounts "1", "1" and "2" gives the
    // entries "A1" and "A2".
    for (const std::string& bank : ordered)
    {
        std::vector<std::string> accounts;
        for (const std::string& account : model->GetAccountListByBankMoney(bank, money))
            if (!account.empty())
                AppendOnce(accounts, account);
        for (const std::string& account : accounts)
            entries.push_back({Qs(bank + account), bank, account});
    }
    return entries;
}

void QMVUIStockBankCardTrans::LoadListData(int kind)
{
    QMVCardBankTransform* model = Model();
    // Without bank information the lists, the fields and the password flag all stay as they are.
    if (!model || !model->HaveBankInfo())
        return;
    if (kind == kInAccountList || kind == kOutAccountList)
    {
        // Both account fields draw on the same entries, so loading either kind rebuilds the shared
        // list but resets only that kind's field. Loading both, as on 3815, leaves both on the
        // first entry.
        m_entries = AccountEntries();
        m_ayAccount.clear();
        for (const Entry& entry : m_entries)
            m_ayAccount << entry.text;
        ShowEntry(kind, m_entries.empty() ? nullptr : &m_entries.front());
        return;
    }
    const std::vector<std::string>* source = nullptr;
    if (kind == kMoneyList)
        source = &model->m_saMoneyType;
    else if (kind == kBankList)
    {
        // While no currency is chosen, there is nothing to filter by and all banks are offered.
        const QString money = T_KindOfMoney ? T_KindOfMoney->text() : QString();
        // The margin pages offer every bank of the login, whatever the currency.
        source = money.isEmpty() || IsMargin() ? &model->m_saBankList : model->GetBankListByMoney(Std(money));
    }
    else
        return;
    // A currency without banks leaves the former banks on show.
    if (!source)
        return;
    QStringList& target = kind == kMoneyList ? m_ayMoney : m_ayBank;
    target.clear();
    // Blank and repeated names are skipped: "A", "", "A", "B" becomes "A", "B".
    for (const std::string& entry : *source)
        if (!entry.empty() && !target.contains(Qs(entry)))
            target << Qs(entry);
    qmv::TextField* field = kind == kMoneyList ? T_KindOfMoney : T_Bank;
    // The first entry becomes the selection, and an empty list clears the field. The model is told
    // the same value below, so that form and model agree.
    if (field)
        field->setText(target.isEmpty() ? QString() : target.front());
    if (kind == kBankList && T_Bank)
        model->SetBank(Std(T_Bank->text()));
    if (kind == kMoneyList && T_KindOfMoney)
        model->SetMoneyType(Std(T_KindOfMoney->text()));
    // The bank password's row follows the bank on show; on the margin pages
    // it always shows.
    m_bNeedBankPWFlag = IsMargin() || model->IsShowBankPW(T_Bank ? Std(T_Bank->text()) : std::string());
    ShowOrHiddenBankPW();
}

void QMVUIStockBankCardTrans::ShowEntry(int kind, const Entry* entry)
{
    qmv::TextField* field = kind == kInAccountList ? InAccountTextField : outAccountTextField;
    Entry& shown = kind == kInAccountList ? m_inEntry : m_outEntry;
    // The whole entry is kept beside the field because the joined text cannot be split back into
    // bank and account. A null entry clears the field, the kept entry and the account in the
    // model.
    shown = entry ? *entry : Entry{};
    if (field)
        field->setText(shown.text);
    if (QMVCardBankTransform* model = Model())
    {
        if (kind == kInAccountList)
            model->SetInFundAccount(shown.account);
        else
            model->SetOutFundAccount(shown.account);
    }
}

void QMVUIStockBankCardTrans::SyncFundAccount()
{
    QMVCardBankTransform* model = Model();
    if (!model || !T_Bank || !T_KindOfMoney)
        return;
    // The first account of the bank and currency is taken; with none, both the model's account and
    // the field become empty, so an account of the former bank does not linger.
    const std::vector<std::string> accounts =
        model->GetAccountListByBankMoney(Std(T_Bank->text()), Std(T_KindOfMoney->text()));
    const std::string account = accounts.empty() ? std::string() : accounts.front();
    model->SetFundAccount(account);
    if (m_FechAccount)
        m_FechAccount->setNewString(Qs(account));
}

void QMVUIStockBankCardTrans::ShowOrHiddenBankPW()
{
    // The field is null on pages without this row, and before the build there is no layout to
    // change.
    if (!m_Bankpwd || !m_bBuilt)
        return;
    // A laid-out field sits in a layer and a hidden one directly on the page. Comparing this with
    // the flag avoids a new layout when nothing changes.
    const bool shown = m_Bankpwd->parentWidget() != this;
    if (shown != m_bNeedBankPWFlag)
        OnAddSubViews();
}

void QMVUIStockBankCardTrans::ShowPicker(int kind, const QStringList& rows, const QString& title, QWidget* near)
{
    auto* combo = qmv::make<QMVCMyComboxView>(this);
    combo->setGeometry(rect());
    // The kind doubles as the picker's id and comes back in OnComboxSel, where it selects the
    // case.
    combo->SetCombox(uint32_t(kind), rows, 0);
    // The field's rectangle is converted to page coordinates, since the picker covers the whole
    // page.
    if (near)
        combo->m_rcShowRect = QRect(near->mapTo(this, QPoint(0, 0)), near->size());
    combo->setDelegate(this);
    combo->setTitle(title);
}

void QMVUIStockBankCardTrans::doSelectMoney()
{
    // The list may have been empty when the form was built, for want of bank information, so
    // loading is tried once more before giving up.
    if (m_ayMoney.isEmpty())
        LoadListData(kMoneyList);
    if (m_ayMoney.isEmpty())
        return;
    ShowPicker(kMoneyList, m_ayMoney, QStringLiteral("选择币种"), T_KindOfMoney);
}

void QMVUIStockBankCardTrans::doSelectBank()
{
    if (m_ayBank.isEmpty())
        LoadListData(kBankList);
    if (m_ayBank.isEmpty())
        return;
    ShowPicker(kBankList, m_ayBank, QStringLiteral("选择转帐银行"), T_Bank);
}

void QMVUIStockBankCardTrans::doSelectAccount(int kind)
{
    // A retry here also puts that kind's field on the first entry, as any loading of the list
    // does.
    if (m_ayAccount.isEmpty())
        LoadListData(kind);
    if (m_ayAccount.isEmpty())
        return;
    ShowPicker(kind, m_ayAccount, QStringLiteral("选择帐号"),
               kind == kInAccountList ? InAccountTextField : outAccountTextField);
}

void QMVUIStockBankCardTrans::OnComboxSel(uint32_t comboxId, int /*row*/, const QString& text)
{
    QMVCardBankTransform* model = Model();
    if (!model)
        return;
    switch (comboxId)
    {
    case kBankList:
        // The text must still be in the current list; a choice that is no longer there is ignored
        // and the field keeps its value.
        if (!m_ayBank.contains(text) || !T_Bank)
            return;
        T_Bank->setText(text);
        model->SetBank(Std(text));
        m_bNeedBankPWFlag = IsMargin() || model->IsShowBankPW(Std(text));
        ShowOrHiddenBankPW();
        SyncFundAccount();
        break;
    case kMoneyList:
        if (!m_ayMoney.contains(text) || !T_KindOfMoney)
            return;
        T_KindOfMoney->setText(text);
        model->SetMoneyType(Std(text));
        // Margin pages offer the same banks for every currency, so the list and the chosen bank
        // are left alone.
        if (IsMargin())
            break;
        // The new currency must already be in its field, because the loading reads it from there.
        // The fund account follows last, as it depends on the bank just selected.
        LoadListData(kBankList);
        if (m_nTransferType == 3815)
        {
            LoadListData(kInAccountList);
            LoadListData(kOutAccountList);
        }
        SyncFundAccount();
        break;
    case kInAccountList:
    case kOutAccountList:
    {
        const auto chosen = std::find_if(m_entries.begin(), m_entries.end(),
                                         [&text](const Entry& entry) { return entry.text == text; });
        // An unknown text returns at once, leaving the former account and amount on show.
        if (chosen == m_entries.end())
            return;
        ShowEntry(int(comboxId), &*chosen);
        break;
    }
    default:
        return;
    }
    updateAvailableVolume();
}

void QMVUIStockBankCardTrans::updateAvailableVolume()
{
    // The field exists on 3815 and 3818; the other types have no such row and stop here.
    if (!m_textAvailableVolume)
        return;
    QMVCardBankTransform* model = Model();
    const std::string* amount = nullptr;
    if (model && T_KindOfMoney)
    {
        const std::string money = Std(T_KindOfMoney->text());
        // On 3815 the source account's own bank, on 3818 the bank on show.
        if (m_nTransferType == 3815)
            amount = model->GetAvailableVolume(money, m_outEntry.bank, m_outEntry.account);
        else if (T_Bank)
            amount = model->GetAvailableVolume(money, Std(T_Bank->text()), model->GetFundAccount());
    }
    // A missing amount blanks the field, so that the figure of a former account or currency does
    // not stay on show.
    m_textAvailableVolume->setNewString(amount ? Qs(*amount) : QString());
}

void QMVUIStockBankCardTrans::doQueryBalance()
{
    // This runs from a timer and not from a button, so a lapsed login ends it without a message.
    if (!m_textAvailableVolume || !Model() || !QMVServerListDeal::IsTradeLogin(QMVTradeGateLoginKind(pageType())))
        return;
    m_pBankCardTransComm->RequestQueryBalanceEx(Model());
}

bool QMVUIStockBankCardTrans::TakeBankAndCurrency(QMVCardBankTransform& model, int page) const
{
    // 3815 has no bank row; its banks belong to the two account entries.
    if (page != 3815)
    {
        if (!T_Bank || T_Bank->text().isEmpty())
            return false;
        model.SetBank(Std(T_Bank->text()));
    }
    // These two balance queries pass a single space in place of a currency, whatever the form
    // shows. 3820 also asks for a balance but needs a chosen currency.
    if (page == 3811 || page == 4583)
        model.SetMoneyType(" ");
    else
    {
        if (!T_KindOfMoney || T_KindOfMoney->text().isEmpty())
            return false;
        model.SetMoneyType(Std(T_KindOfMoney->text()));
    }
    return true;
}

bool QMVUIStockBankCardTrans::ReadTypedAmount(qmv::Decimal* amount) const
{
    // A form without an amount row passes, and the caller's value is left untouched.
    if (!SeliverMoney)
        return true;
    const QString text = SeliverMoney->text();
    if (text.isEmpty())
    {
        Message(kNoAmount);
        return false;
    }
    const auto read = ReadAmount(text);
    if (!read)
    {
        Message(kBadAmount);
        return false;
    }
    *amount = *read;
    return true;
}

bool QMVUIStockBankCardTrans::CheckPasswordAndAccounts(int page, const QString& fundPassword) const
{
    // Stops at the first rule broken, so one press brings up one message. On 3815 the kept entries
    // are tested, not the texts of the fields.
    if ((page == 3809 || page == 3818) && fundPassword.isEmpty())
    {
        Message(kNoFundPassword);
        return false;
    }
    if (page == 3815 && m_outEntry.account.empty())
    {
        Message(kNoOutAccount);
        return false;
    }
    if (page == 3815 && m_inEntry.account.empty())
    {
        Message(kNoInAccount);
        return false;
    }
    return true;
}

bool QMVUIStockBankCardTrans::SendFromModel(QMVCardBankTransform& model, int page)
{
    QMVBankCardTransComm& requester = *m_pBankCardTransComm;
    switch (page)
    {
    case 3808:
    case 3817:
    case 4580:
        // The bank now in the model decides: if it needs no password, none goes into the request.
        if (!model.IsShowBankPW(model.GetBank()))
            model.SetBankPassword({});
        return requester.RequestBankToDealer(page, &model);
    case 3809:
    case 3818:
    case 4581:
        return requester.RequestDealerToBank(page, &model);
    case 3811:
    case 3820:
    case 4583:
        return requester.RequestQueryBalance(page, &model);
    case 3815:
        // The form of 3815 has no fund password row, so the model's password is emptied before the
        // request is built.
        model.SetDealerPassword({});
        return requester.RequestZiJinNeiZhuan(&model);
    default:
        // A type without a case here still shows the default rows, but its confirmation sends
        // nothing.
        return false;
    }
}

bool QMVUIStockBankCardTrans::doOk()
{
    if (!IsCanTrade(false, nullptr))
        return false;
    // The model held by the form must also be the one of the present login; after an account
    // change that becomes true again through ClearInterface.
    QMVCardBankTransform* model = Model();
    // The form shows another login's lists until it is cleared.
    if (!model || model != CurrentModel())
        return false;
    const int page = int(m_nTransferType);
    if (!TakeBankAndCurrency(*model, page))
        return false;
    // The fields' own texts are shared, not copied, and stay the fields'.
    const QString fundPassword = m_Fechpwd ? m_Fechpwd->text() : QString();
    // While the row is hidden its text is ignored and an empty password goes to the model.
    const QString bankPassword = m_Bankpwd && m_bNeedBankPWFlag ? m_Bankpwd->text() : QString();
    qmv::Decimal amount;
    // The amount is checked before the passwords and accounts, and nothing typed reaches the model
    // until both checks pass.
    if (!ReadTypedAmount(&amount) || !CheckPasswordAndAccounts(page, fundPassword))
        return false;
    model->SetTransferVolume(amount);
    // These are separate copies, so wiping them below leaves the fields intact. The model's own
    // passwords are emptied after sending.
    std::string bank = qmv::SecretUtf8(bankPassword);
    std::string fund = qmv::SecretUtf8(fundPassword);
    model->SetBankPassword(bank);
    model->SetDealerPassword(fund);
    qmv::Wipe(bank);
    qmv::Wipe(fund);
    // The accounts on show are the ones the request names.
    if (IsMultiBank() && page != 3815)
        model->SetFundAccount(m_FechAccount ? Std(m_FechAccount->text()) : std::string());
    // On types other than 3815 both entries are empty, which clears any accounts an earlier form
    // left in the shared model.
    model->SetOutFundAccount(m_outEntry.account);
    model->SetInFundAccount(m_inEntry.account);
    // Must come after all the setters, because the requests are built from the model, and before
    // its passwords are emptied.
    const bool sent = SendFromModel(*model, page);
    // The request text is built: the passwords typed for it have served.
    model->SetBankPassword({});
    model->SetDealerPassword({});
    return sent;
}

void QMVUIStockBankCardTrans::DealGetTradeDataSucc(const QMVTradeResult& result)
{
    // The result serves only as a signal; the new amounts are read from the model.
    if (result.m_nCode == QMVTradeCode::TransQuery)
        updateAvailableVolume();
}

void QMVUIStockBankCardTrans::ClearInterface()
{
    QMVUIBaseTradeView::ClearInterface();
    // The model is switched first, since everything below reaches it through Model.
    m_pBDTranseInfo = CurrentModel();
    for (QMVUINumTextField* field : {SeliverMoney, m_Bankpwd, m_Fechpwd, m_FechAccount, m_textAvailableVolume})
        if (field)
            field->setNewString(QString());
    for (qmv::TextField* field : {T_KindOfMoney, T_Bank, outAccountTextField, InAccountTextField})
        if (field)
            field->clear();
    m_ayMoney.clear();
    m_ayBank.clear();
    m_ayAccount.clear();
    m_entries.clear();
    m_inEntry = {};
    m_outEntry = {};
    // The row is brought back before the lists reload. Loading then hides it again if the new bank
    // needs no password; without bank information it stays visible.
    m_bNeedBankPWFlag = true;
    ShowOrHiddenBankPW();
    ReloadLists();
    // Only forms with an available amount ask for it, shortly after the lists are in place.
    if (m_textAvailableVolume)
        m_queryLater->start(kQueryDelayMs, false);
}

void QMVUIStockBankCardTrans::viewDidAppear(bool animated)
{
    QMVUIBaseTradeView::viewDidAppear(animated);
    // Shown again, the form has its requester on the link again.
    m_pBankCardTransComm->AddComm();
    if (m_textAvailableVolume)
        m_queryLater->start(kQueryDelayMs, false);
}

void QMVUIStockBankCardTrans::viewDidDisappear(bool animated)
{
    // The passwords typed stay with the form only while it is on show (the
    // form goes when the customer logs out, too).
    for (QMVUINumTextField* field : {m_Bankpwd, m_Fechpwd})
        if (field)
            field->setNewString(QString());
    // A query still waiting for its delay must not go out from a hidden page.
    m_queryLater->stop();
    m_pBankCardTransComm->RemoveComm();
    QMVUIBaseTradeView::viewDidDisappear(animated);
}

void QMVUIStockBankCardTrans::StarProcessBar(int /*kind*/)
{
    // Passing true picks the view's overload that takes a bool, which shows the overlay; the kind
    // is not needed for that.
    QMVUIBaseTradeView::StarProcessBar(true);
    // Each progress report starts the wait of 55 seconds, after which OnRequestTimedOut hands over
    // to the requester.
    m_timeOut->start(kTimeOutMs, false);
}

void QMVUIStockBankCardTrans::StopProcessBar()
{
    // Stopped with the overlay, so that a finished request is not reported as timed out later.
    m_timeOut->stop();
    QMVUIBaseTradeView::StopProcessBar();
}

void QMVUIStockBankCardTrans::OnDealCancel()
{
    // Cancelling ends the wait as well, or the timer would still run out for a request the
    // customer has given up.
    m_timeOut->stop();
    QMVUIBaseTradeView::OnDealCancel();
}

void QMVUIStockBankCardTrans::OnRequestTimedOut()
{
    // The requester ends its wait and says whether a transfer may have gone.
    m_pBankCardTransComm->OnTimeOut();
}
