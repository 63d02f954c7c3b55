/*
 * Collects a holder account, a code, a price and a volume, and sends them as a vote once the user
 * has confirmed them. Being shown or cleared starts doQueryAccount, whose reply fills three
 * parallel lists; the picker then only moves m_nSelectIndex over them. doOk checks whether trading
 * is allowed and CheckInput the fields, and the values that pass are held in m_confirm together
 * with the text shown. The answer to that box, not the fields, supplies doVoting.
 */
#include "screens/margin/QMVUIStockRZRQVotingView.h"

#include "screens/fund/QMVUIFundForm.h"
#include "screens/trade/QMVUIBaseTradeView.h"

namespace
{
using namespace QMVRZRQForm;

constexpr uint32_t kAccountPicker = 0;

void Say(const char* text)
{
    VugMsgBox(QMVTradeText::Title, text);
}

// Reads the text as a decimal and yields nothing for unreadable or negative input. Zero passes, so
// a price or volume of 0 reaches the confirmation.
std::optional<qmv::Decimal> Number(const QMVUINumTextField* field)
{
    const auto value = qmv::Decimal::Parse(field->text().toStdString());
    if (!value || value->IsNegative())
        return std::nullopt;
    return value;
}
} // namespace

void QMVUIStockRZRQVotingView::viewDidLoad()
{
    QMVUIRZRQBaseForm::viewDidLoad();
    m_lblAccountType = Caption(this, QStringLiteral("股东代码"));
    m_lblStockCode = Caption(this, QStringLiteral("证券代码"));
    m_lblMoneyVolume = Caption(this, QStringLiteral("委托价格"));
    m_lblVolume = Caption(this, QStringLiteral("委托数量"));
    T_KindOfAccount = Picker(
        this, QStringLiteral("请选择股东代码"), [this] { goSelectZH(); }, &B_KindOfAccount);
    T_StockCode = Typed(this, QStringLiteral("证券代码"), 6, QMVTextType::Digits);
    SeliverMoney = Typed(this, QStringLiteral("委托价格"), 9, QMVTextType::Decimal);
    m_Volume = Typed(this, QStringLiteral("委托数量"), 8, QMVTextType::Decimal);
    QMVFundForm::PaintGround(this);
    SetToolbarItems({{QStringLiteral("投票"), {}, [this] { doOk(); }}});
}

void QMVUIStockRZRQVotingView::LayoutForm()
{
    // m_Volume is the last field viewDidLoad makes, so once it is set the others exist too; a
    // layout before that has nothing to place.
    if (!m_Volume)
        return;
    LayRows(this, QStringLiteral("投票"),
            {{m_lblAccountType, T_KindOfAccount, B_KindOfAccount},
             {m_lblStockCode, T_StockCode},
             {m_lblMoneyVolume, SeliverMoney},
             {m_lblVolume, m_Volume}});
}

void QMVUIStockRZRQVotingView::doQueryAccount()
{
    if (m_pRZRQTradeComm && QMVTradeGateInForce(pageType()))
        m_pRZRQTradeComm->doQueryAccount();
}

void QMVUIStockRZRQVotingView::DealGetTradeDataSucc(const QMVTradeResult& result)
{
    if (result.m_nCode == QMVTradeCode::AccountList)
        DealQueryAccountSucc(result.m_pInquire);
}

void QMVUIStockRZRQVotingView::DealQueryAccountSucc(const JYInquireStockResult* accounts)
{
    if (!accounts || accounts->m_ayAccounts.empty())
        return;
    pickerData.clear();
    pickerType.clear();
    pickerStockNum.clear();
    for (const JYInquireAccountRow& row : accounts->m_ayAccounts)
    {
        pickerData << QString::fromUtf8(row.m_szCell0);
        pickerType << QString::fromUtf8(row.m_szCell1);
        pickerStockNum << QString::fromUtf8(row.m_szCell2);
    }
    // An index kept from the old list could name another account, so a new list starts again at
    // its first row.
    m_nSelectIndex = 0;
    T_KindOfAccount->setText(pickerData.front());
}

void QMVUIStockRZRQVotingView::goSelectZH()
{
    if (pickerData.isEmpty())
        return;
    auto* picker = qmv::make<QMVCMyComboxView>(this);
    picker->setGeometry(rect());
    picker->SetCombox(kAccountPicker, pickerData, 0);
    picker->m_rcShowRect = QRect(T_KindOfAccount->mapTo(this, QPoint()), T_KindOfAccount->size());
    picker->setDelegate(this);
    picker->setTitle(QStringLiteral("选择帐户"));
}

void QMVUIStockRZRQVotingView::OnComboxSel(uint32_t picker, int row, const QString& /*text*/)
{
    // The list may have been emptied or replaced while the picker was open, so the row is checked
    // against its present size.
    if (picker != kAccountPicker || row < 0 || row >= pickerData.size())
        return;
    m_nSelectIndex = row;
    T_KindOfAccount->setText(pickerData[row]);
}

void QMVUIStockRZRQVotingView::doOk()
{
    if (IsCanTrade(true, nullptr))
        CheckInput();
}

void QMVUIStockRZRQVotingView::CheckInput()
{
    // While a confirmation is open, another press of the button changes nothing.
    if (m_confirm.IsOpen())
        return;
    // After ClearInterface the index is 0 and the list is empty, so 0 >= 0 stops the vote until
    // accounts arrive.
    if (m_nSelectIndex < 0 || m_nSelectIndex >= pickerData.size() || m_nSelectIndex >= pickerType.size())
        return Say("请选择正确的股东帐户！");
    if (T_StockCode->text().isEmpty())
        return Say("请输入证券代码！");
    const auto price = Number(SeliverMoney);
    if (SeliverMoney->text().isEmpty() || !price)
        return Say("请输入委托价格！");
    const auto volume = Number(m_Volume);
    if (m_Volume->text().isEmpty() || !volume)
        return Say("请输入委托数量！");
    const QString account = pickerData[m_nSelectIndex];
    const QString type = pickerType[m_nSelectIndex];
    if (account.isEmpty() || type.isEmpty())
        return Say("股东账户获取失败，请重试！");
    const QString text =
        QStringLiteral(" 股东代码:%1\r\n 证券代码:%2\r\n 委托价格:%3\r\n 委托数量:%4\r\n 确认投票?\r\n")
            .arg(account, T_StockCode->text(), SeliverMoney->text(), m_Volume->text());
    // The order follows the members of Vote; the first three are all strings, so a swap would
    // compile and send the wrong fields.
    m_confirm.Show({T_StockCode->text().toStdString(), account.toStdString(), type.toStdString(), *price, *volume},
                   text, this);
}

void QMVUIStockRZRQVotingView::alertViewClickedButtonAtIndex(int tag, int buttonIndex)
{
    // One answer per confirmation: the vote it shows goes at most once.
    const std::optional<Vote> vote = m_confirm.Answer(tag, buttonIndex);
    if (!vote)
        return;
    // The login may have ended while the box was open, so the check made in doOk is not enough.
    if (!QMVTradeGateInForce(pageType()))
        return Say(QMVTradeText::LoggedOut);
    m_pRZRQTradeComm->doVoting(vote->m_code, vote->m_account, vote->m_accountType, vote->m_price, vote->m_volume,
                               kVoteKind);
}

void QMVUIStockRZRQVotingView::ClearInterface()
{
    // The former account's holder accounts and a vote confirmed for it go.
    m_confirm.Close();
    pickerData.clear();
    pickerType.clear();
    pickerStockNum.clear();
    m_nSelectIndex = 0;
    T_KindOfAccount->setText(QString());
    doQueryAccount();
}
