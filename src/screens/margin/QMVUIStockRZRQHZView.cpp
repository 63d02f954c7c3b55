/*
 * Moves collateral between the ordinary and the credit account. A refresh starts a chain in which
 * each answer sends the next request: the credit accounts of the code, then its ordinary accounts,
 * then the quantity available in the chosen direction. Results gather in m_dataArray and reach the
 * screen through loadData when the quantity arrives. Editing the code drops what the chain had
 * found, and the transfer is sent only when both account lists are filled.
 */
#include "screens/margin/QMVUIStockRZRQHZView.h"

#include "foundation/QMVVugMsgBox.h"
#include "screens/fund/QMVUIFundForm.h"
#include "trade/QMVJYLoginInfo.h"

namespace
{
using namespace QMVRZRQForm;

constexpr const char* kBadCode = "请输入正确的证券代码！";
constexpr int kCodeLength = 6;

// Returns nothing, which lets the void methods below report and leave in one statement.
void Say(const char* text)
{
    VugMsgBox(QMVTradeText::Title, text);
}

QString Text(const char* field)
{
    return QString::fromUtf8(field).trimmed();
}
} // namespace

void QMVUIStockRZRQHZView::InitData()
{
    QMVUIRZRQBaseForm::InitData();
    m_ayHZType = {QStringLiteral("普通->信用"), QStringLiteral("信用->普通")};
    // Slots used here: 0 direction, 1 ordinary account, 2 credit account, 4 security name, 5
    // available quantity.
    m_dataArray = {m_ayHZType.front(), {}, {}, {}, {}, {}, {}};
    // -1 means no account chosen yet, while the direction always has a choice and starts at row 0.
    m_nSelectPT = m_nSelectXY = -1;
    m_nSelectType = 0;
}

void QMVUIStockRZRQHZView::viewDidLoad()
{
    QMVUIRZRQBaseForm::viewDidLoad();
    L_KindOfDirection = Caption(this, QStringLiteral("划转方向"));
    L_lblStockCode = Caption(this, QStringLiteral("证券代码"));
    L_lblStockTitle = Caption(this, QStringLiteral("证券名称"));
    L_lblCanUseMoneyTitle = Caption(this, QStringLiteral("可用余额"));
    L_lblNormalAccount = Caption(this, QStringLiteral("普通帐户"));
    L_lblCreditAccount = Caption(this, QStringLiteral("信用帐户"));
    L_lblUsedAmount = Caption(this, QStringLiteral("过户数量"));
    T_KindOfDirection = Picker(
        this, QStringLiteral("请选择划转方向"), [this] { ShowType(); }, &B_KindOfDirection);
    // Needs the list made in InitData, which must have run before the view loads; front() on an
    // empty list is not allowed.
    T_KindOfDirection->setText(m_ayHZType.front());
    T_StockCode = Typed(this, QStringLiteral("证券代码"), kCodeLength, QMVTextType::Digits);
    L_lblStockName = Shown(this, QString());
    L_lblCanUseMoney = Shown(this, QString());
    T_NormalAccount = Picker(
        this, QStringLiteral("普通帐户"), [this] { ShowPT(); }, &B_NormalAccount);
    T_CreditAccount = Picker(
        this, QStringLiteral("信用帐户"), [this] { ShowXY(); }, &B_CreditAccount);
    T_UsedAmount = Typed(this, QStringLiteral("过户数量"), 6, QMVTextType::Decimal);
    // textChanged also fires when code sets the text, so a programmatic change of the code drops
    // the old accounts as typing does.
    connect(T_StockCode, &QLineEdit::textChanged, this, [this](const QString& text) { OnCodeEdited(text); });
    connect(T_StockCode, &qmv::TextField::returnPressedFiltered, this, [this] { OnRefreshXY(); });
    QMVFundForm::PaintGround(this);
    SetToolbarItems(
        {{QStringLiteral("确定"), {}, [this] { doOk(); }}, {QStringLiteral("刷新"), {}, [this] { OnRefreshXY(); }}});
}

void QMVUIStockRZRQHZView::LayoutForm()
{
    if (!T_UsedAmount)
        return;
    LayRows(this, QString(),
            {{L_KindOfDirection, T_KindOfDirection, B_KindOfDirection},
             {L_lblStockCode, T_StockCode},
             {L_lblStockTitle, L_lblStockName},
             {L_lblCanUseMoneyTitle, L_lblCanUseMoney},
             {L_lblNormalAccount, T_NormalAccount, B_NormalAccount},
             {L_lblCreditAccount, T_CreditAccount, B_CreditAccount},
             {L_lblUsedAmount, T_UsedAmount}});
}

// Drops accounts that belong to another code. Going from "123456" to "12345" empties both lists,
// the choices and slots 1, 2, 4 and 5; slot 0 stays, because the direction does not depend on the
// code.
void QMVUIStockRZRQHZView::OnCodeEdited(const QString& text)
{
    if (text == m_nsCurCode && !m_ayXYAccount.isEmpty())
        return;
    m_ayPTAccount.clear();
    m_ayXYAccount.clear();
    m_ayXYType.clear();
    m_nSelectPT = m_nSelectXY = -1;
    for (int value : {1, 2, 4, 5})
        m_dataArray[value].clear();
    loadData();
}

void QMVUIStockRZRQHZView::ShowType()
{
    ShowComboxView(kDirectionPicker, QStringLiteral("选择划转方向"));
}

void QMVUIStockRZRQHZView::ShowPT()
{
    ShowComboxView(kOrdinaryPicker, QStringLiteral("选择普通帐号"));
}

void QMVUIStockRZRQHZView::ShowXY()
{
    ShowComboxView(kCreditPicker, QStringLiteral("选择信用帐号"));
}

// One sheet serves three lists; an id that is neither of the two account pickers means the
// direction.
void QMVUIStockRZRQHZView::ShowComboxView(uint32_t picker, const QString& title)
{
    const QStringList& rows = picker == kOrdinaryPicker ? m_ayPTAccount
                              : picker == kCreditPicker ? m_ayXYAccount
                                                        : m_ayHZType;
    const int chosen = picker == kOrdinaryPicker ? m_nSelectPT : picker == kCreditPicker ? m_nSelectXY : m_nSelectType;
    // An empty list has nothing to choose: no sheet opens.
    if (rows.isEmpty())
        return;
    qmv::TextField* near = picker == kOrdinaryPicker ? T_NormalAccount
                           : picker == kCreditPicker ? T_CreditAccount
                                                     : T_KindOfDirection;
    auto* combo = qmv::make<QMVCMyComboxView>(this);
    combo->setGeometry(rect());
    // With no account chosen the index is -1, and the sheet opens on row 0.
    combo->SetCombox(picker, rows, std::max(chosen, 0));
    combo->m_rcShowRect = QRect(near->mapTo(this, QPoint()), near->size());
    combo->setDelegate(this);
    combo->setTitle(title);
}

// The picker id decides which list the row is checked against, so a row beyond that list is
// ignored. An account choice only updates the form, while a direction choice may also start a new
// inquiry.
void QMVUIStockRZRQHZView::OnComboxSel(uint32_t picker, int row, const QString& text)
{
    if (picker == kCreditPicker && row >= 0 && row < m_ayXYAccount.size())
    {
        m_nSelectXY = row;
        m_dataArray[2] = text;
        T_CreditAccount->setText(text);
    }
    else if (picker == kOrdinaryPicker && row >= 0 && row < m_ayPTAccount.size())
    {
        m_nSelectPT = row;
        m_dataArray[1] = text;
        T_NormalAccount->setText(text);
    }
    else if (picker == kDirectionPicker && row >= 0 && row < m_ayHZType.size())
    {
        m_nSelectType = row;
        m_dataArray[0] = text;
        T_KindOfDirection->setText(text);
        // The quantity query carries the direction, so a change asks again. m_nsCurCode holds the
        // last code inquired about; while it is empty there is nothing to repeat.
        if (m_nsCurCode.size() == kCodeLength)
            OnRefreshXY();
    }
}

bool QMVUIStockRZRQHZView::CodeReady() const
{
    return T_StockCode->text().size() == kCodeLength;
}

// Starts the chain. The code length is checked before the login gate, so an incomplete code gets
// its message without the gate being consulted.
void QMVUIStockRZRQHZView::OnRefreshXY()
{
    if (!CodeReady())
        return Say(kBadCode);
    if (!IsCanTrade(true, nullptr))
        return;
    m_nsCurCode = T_StockCode->text();
    // Cleared before asking, because the answer fills an account slot only when it has accounts;
    // otherwise the former account would stay in it.
    for (int value : {1, 2, 4, 5})
        m_dataArray[value].clear();
    m_pRZRQTradeComm->doInquireStockEx(m_nsCurCode.toStdString());
}

// Second step of the chain, called once the credit answer is in. It takes the code from the field
// again and leaves the slots alone, as slot 2 now holds the credit account.
void QMVUIStockRZRQHZView::OnRefresh()
{
    if (!CodeReady())
        return Say(kBadCode);
    m_nsCurCode = T_StockCode->text();
    m_pRZRQTradeComm->doInquireStock(m_nsCurCode.toStdString());
}

void QMVUIStockRZRQHZView::OnSendCCQuertStock()
{
    // Here the direction goes as the row itself, 0 or 1, unlike in the transfer request.
    if (m_nsCurCode.size() == kCodeLength)
        m_pRZRQTradeComm->doSendCCQueryStock(m_nsCurCode.toStdString(), m_nSelectType);
}

void QMVUIStockRZRQHZView::loadData()
{
    T_NormalAccount->setText(m_dataArray[1]);
    T_CreditAccount->setText(m_dataArray[2]);
    L_lblStockName->setText(m_dataArray[4]);
    L_lblCanUseMoney->setText(m_dataArray[5]);
}

void QMVUIStockRZRQHZView::DealGetTradeDataSucc(const QMVTradeResult& result)
{
    // An answer without a number becomes kind -1 and is handled as the ordinary side, since only 2
    // means credit.
    if (result.m_nCode == QMVTradeCode::StockInquiry)
        doInquireStockDataSuc(result.m_ayNumbers.empty() ? -1 : int(result.m_ayNumbers.front()), result.m_pInquire);
    else if (result.m_nCode == QMVTradeCode::CCSummary)
        dealQueryCCNumSucc(result.m_ayTexts.empty() || !result.m_ayTexts.front()
                               ? QString()
                               : result.m_ayTexts.front()->GetNsString());
}

// Fills one side per answer and sends the next request. The first account of the list becomes the
// choice; an empty list leaves the choice and its slot untouched.
void QMVUIStockRZRQHZView::doInquireStockDataSuc(int kind, const JYInquireStockResult* data)
{
    // An answer for a code no longer typed is not this form's.
    if (!data || QString::fromStdString(data->m_strCode) != T_StockCode->text())
        return;
    const bool credit = kind == 2;
    QStringList& accounts = credit ? m_ayXYAccount : m_ayPTAccount;
    accounts.clear();
    if (credit)
        m_ayXYType.clear();
    for (const JYInquireAccountRow& row : data->m_ayAccounts)
    {
        // The account of an inquiry row and, on the credit side, its type.
        accounts << Text(row.m_szCell0);
        // One type is added for each credit account, so m_nSelectXY indexes both lists.
        if (credit)
            m_ayXYType << Text(row.m_szCell1);
    }
    m_dataArray[4] = QString::fromStdString(data->m_strTitle);
    if (credit)
    {
        if (!accounts.isEmpty())
        {
            m_nSelectXY = 0;
            m_dataArray[2] = accounts.front();
        }
        // The credit side must go on to the ordinary inquiry here. Without this call the ordinary
        // list stays empty and doOk refuses the transfer.
        return OnRefresh();
    }
    if (!accounts.isEmpty())
    {
        m_nSelectPT = 0;
        m_dataArray[1] = accounts.front();
    }
    OnSendCCQuertStock();
}

void QMVUIStockRZRQHZView::dealQueryCCNumSucc(const QString& quantity)
{
    // End of the chain: names and accounts stored by the earlier answers are shown together with
    // the quantity. An answer without text shows an empty quantity.
    m_dataArray[5] = quantity;
    loadData();
}

bool QMVUIStockRZRQHZView::GetCurrentAccountAndPWD()
{
    // The login's account goes with the transfer; its password need only be
    // there, and is neither kept nor sent.
    const bool logged = !QMVJYAccountOperate::GetLoginAccountString().empty() && g_curJYLoginInfo;
    m_strAccount = logged ? QString::fromUtf8(g_curJYLoginInfo->m_ZjAccountInfo.m_szAccount) : QString();
    // The order of the tests matters: without login information the account is empty, so the
    // pointer is not read for the password.
    return !m_strAccount.isEmpty() && !g_curJYLoginInfo->m_nsPassword.empty();
}

void QMVUIStockRZRQHZView::doOk()
{
    if (!IsCanTrade(true, nullptr))
        return;
    if (!CodeReady())
        return Say(kBadCode);
    // Passes only when both inquiries have delivered accounts, so pressing the button in mid-chain
    // ends here.
    if (m_ayXYType.isEmpty() || m_ayXYAccount.isEmpty() || m_ayPTAccount.isEmpty())
        return Say("帐户信息出错，请重试！");
    m_nsCurCode = T_StockCode->text();
    if (!GetCurrentAccountAndPWD())
        return Say("当前登录帐号错误或者密码为空，无法获取用户信息。");
    const QString quantity = T_UsedAmount->text();
    if (quantity.isEmpty())
        return Say("请输入过户数量！");
    // The number is parsed only to check it against the least quantity; the request carries the
    // text as typed.
    const auto value = qmv::Decimal::Parse(quantity.toStdString());
    if (!value || *value < qmv::Decimal::FromUnits(1, 0))
        return Say("过户数量无效");
    // An index outside the list, such as -1, gives an empty string instead of a read past the
    // list.
    const auto at = [](const QStringList& list, int index)
    { return index >= 0 && index < list.size() ? list[index].toStdString() : std::string(); };
    const std::string account = m_strAccount.toStdString();
    // The login account is passed twice, once before the credit data and once before the ordinary
    // account. The direction counts from 1 here: "普通->信用" is row 0 and goes as 1, "信用->普通" is row
    // 1 and goes as 2.
    m_pRZRQTradeComm->doRequestRZRQHZ(m_nsCurCode.toStdString(), account, at(m_ayXYType, m_nSelectXY),
                                      at(m_ayXYAccount, m_nSelectXY), account, at(m_ayPTAccount, m_nSelectPT),
                                      quantity.toStdString(), m_nSelectType + 1);
}

void QMVUIStockRZRQHZView::ClearInterface()
{
    T_StockCode->setNewString(QString());
    T_UsedAmount->setNewString(QString());
    m_nsCurCode.clear();
    // Called directly because a code field that was already empty emits no textChanged, and the
    // lists and slots must be emptied in that case too.
    OnCodeEdited(QString());
}
