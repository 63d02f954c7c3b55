#include "screens/fund/QMVUIFundBaseINView.h"

#include "foundation/QMVDecimal.h"
#include "net/QMVServerListDeal.h"
#include "platform/Clock.h"
#include "ui/QMVUIBaseStyle.h"

namespace
{

using namespace QMVFundForm;

constexpr int kStepDelayMs = 100;

struct Kind
{
    uint32_t id;
    const char* heading;
    const char* amount;
    const char* usable;
};

constexpr Kind kKinds[] = {
    {4004, "场内基金认购", "认购金额", "可用资金"},
    {4005, "场内基金申购", "申购金额", "可用资金"},
    {4006, "场内基金赎回", "赎回份额", "可用份额"},
};

const Kind* KindOf(uint32_t id)
{
    for (const Kind& kind : kKinds)
        if (kind.id == id)
            return &kind;
    return nullptr;
}

std::optional<std::string> Amount(const QString& text)
{
    const auto value = qmv::Decimal::Parse(Std(text));
    if (!value || value->IsNegative() || value->IsZero() || value->Scale() > 2)
        return std::nullopt;
    return value->ToString();
}

} // namespace

QMVUIFundBaseINView::QMVUIFundBaseINView(QWidget* parent)
    : QMVUIFundBaseForm(parent)
{
}

QMVUIFundBaseINView::~QMVUIFundBaseINView()
{
    if (m_pJYFundTradeComm)
    {
        m_pJYFundTradeComm->setm_pDelegate(nullptr);
        m_pJYFundTradeComm->RemoveComm();
    }
}

void QMVUIFundBaseINView::setUp()
{
    QMVUIFundBaseForm::setUp();
    viewDidLoad();
}

void QMVUIFundBaseINView::InitData()
{
    QMVUIFundBaseForm::InitData();
    m_headString.clear();
    m_nSelectAccount = 0;
    m_AccountName.clear();
    m_AccountCode.clear();
    m_CanUseCount.clear();
    m_nFunctionID = QMVFundPage::InSubscribe;
    m_nsCode.clear();
}

void QMVUIFundBaseINShenGouView::InitData()
{
    QMVUIFundBaseINView::InitData();
    m_nFunctionID = QMVFundPage::InPurchase;
}

void QMVUIFundBaseINShuHuiView::InitData()
{
    QMVUIFundBaseINView::InitData();
    m_nFunctionID = QMVFundPage::InRedeem;
}

void QMVUIFundBaseINView::viewDidLoad()
{
    QMVUIFundBaseForm::viewDidLoad();
    m_lblCode = Caption(this, QStringLiteral("基金代码"));
    m_lblAccount = Caption(this, QStringLiteral("股东帐户"));
    m_lblCount = Caption(this, QString());
    m_lblName = Caption(this, QStringLiteral("基金名称"));
    m_lblCanUse = Caption(this, QString());
    m_lblPrice = Caption(this, QStringLiteral("基金价格"));
    m_ntfCode = TypedField(this, kCodeTag, 6, QMVTextType::Digits);
    m_btfAccount = ReadOnlyField(this, 991);
    m_btfAccount->setPlaceholder(QStringLiteral("点击选择帐户"));
    m_ntfCount = TypedField(this, 992, 15, QMVTextType::Decimal);
    m_ntfCount->textDecimal = 2;
    m_btfName = ReadOnlyField(this, 993);
    m_btfCanUse = ReadOnlyField(this, 994);
    m_btfPrice = ReadOnlyField(this, 995);
    for (QMVUINumTextField* field : {m_ntfCode, m_ntfCount})
    {
        field->setDelegate(this);
        connect(field, &qmv::TextField::returnPressedFiltered, this, [this, field] { DealInputData(field, 1); });
    }
    connect(m_ntfCode, &QLineEdit::textChanged, this, [this](const QString& text) { OnCodeEdited(text); });

    if (const Kind* kind = KindOf(m_nFunctionID))
    {
        m_headString = QString::fromUtf8(kind->heading);
        m_lblCount->setText(QString::fromUtf8(kind->amount));
        m_lblCanUse->setText(QString::fromUtf8(kind->usable));
    }
    else
    {
        m_headString = QStringLiteral("功能号错误－无此页面");
        m_lblCount->clear();
        m_lblCanUse->clear();
    }
    const bool priced = m_nFunctionID == QMVFundPage::InSubscribe;
    if (!priced)
    {
        m_lblPrice->clear();
        m_lblPrice->hide();
        m_btfPrice->hide();
    }
    m_ntfCode->setNewString(m_nsCode);

    CreateToolBar();
    int top = 0;
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kFirstRow, m_lblCode, m_ntfCode);
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kMiddleRow, m_lblAccount, m_btfAccount);
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kMiddleRow, m_lblCount, m_ntfCount);
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kMiddleReadOnly, m_lblName, m_btfName);
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, priced ? kMiddleReadOnly : kLastReadOnly, m_lblCanUse,
                                             m_btfCanUse);
    if (priced)
        QMVUIBaseStyle::SetDialogTableCell(this, top, kLastReadOnly, m_lblPrice, m_btfPrice);
    m_btnAccout = QMVUIBaseStyle::CreateButtonWithFrame(m_btfAccount->geometry(), [this] { OnSelectAccount(); });
    m_btnAccout->setParent(this);
    m_btnAccout->setObjectName(QStringLiteral("accountButton"));
    m_btnAccout->show();
    m_btnAccout->raise();
    PaintGround(this);

    m_pJYFundTradeComm = std::make_unique<QMVJYFundTradeComm>();
    m_pJYFundTradeComm->setm_pDelegate(this);
}

void QMVUIFundBaseINView::CreateToolBar()
{
    if (!m_pToolBar)
    {
        m_pToolBar = qmv::make<qmv::Toolbar>(this);
        m_pToolBar->setItems({
            {QStringLiteral("确定"), {}, [this] { Trade(); }},
            {QStringLiteral("查询"), {}, [this] { OnInquireFundCode(); }},
        });
        m_pToolBar->show();
    }
    PlaceToolbar(m_pToolBar, rect());
}

void QMVUIFundBaseINView::setFrame(const QRect& frame)
{
    QMVUIFundBaseForm::setFrame(frame);
    PlaceToolbar(m_pToolBar, QRect(QPoint(), frame.size()));
}

void QMVUIFundBaseINView::viewDidAppear(bool animated)
{
    m_pJYFundTradeComm->AddComm();
    m_bShown = true;
    QMVUIFundBaseForm::viewDidAppear(animated);
}

void QMVUIFundBaseINView::viewDidDisappear(bool animated)
{
    m_bShown = false;
    m_pJYFundTradeComm->RemoveComm();
    QMVUIFundBaseForm::viewDidDisappear(animated);
}

void QMVUIFundBaseINView::ClearData()
{
    m_ntfCount->setNewString(QString());
    m_btfAccount->setText(QString());
    m_btfName->setText(QString());
    m_btfCanUse->setText(QString());
    m_btfPrice->setText(QString());
    m_nSelectAccount = 0;
    m_AccountName.clear();
    m_AccountCode.clear();
    m_CanUseCount.clear();
    m_sShownCode.clear();
}

void QMVUIFundBaseINView::ClearInterface()
{
    m_confirmed.reset();
    if (m_confirm)
        m_confirm->answer(1);
    ClearData();
}

void QMVUIFundBaseINView::OnCodeEdited(const QString& text)
{
    if (Std(text) == m_sShownCode)
        return;
    // The holder accounts and name are the former fund's.
    const QString amount = m_ntfCount->text();
    ClearData();
    m_ntfCount->setNewString(amount);
}

void QMVUIFundBaseINView::OnInquireFundCode()
{
    const QString code = m_ntfCode->text();
    if (code.size() != 6 || !m_bShown || !QMVServerListDeal::IsTradeLogin(QMVTradeGateLoginKind(pageType())))
        return;
    ClearData();
    m_sAskedCode = Std(code);
    m_pJYFundTradeComm->JJInquireFundCode(m_sAskedCode, "", int(m_nFunctionID), true);
}

void QMVUIFundBaseINView::OnInquireFundCanUse()
{
    if (!m_pJYFundTradeComm || !m_bShown || !QMVServerListDeal::IsTradeLogin(QMVTradeGateLoginKind(pageType())))
        return;
    m_pJYFundTradeComm->JJInquireFundCanUse(Std(m_ntfCode->text()), int(m_nFunctionID));
}

void QMVUIFundBaseINView::dealInquireStockData(const QMVTradeResult& result)
{
    if (!result.m_pRows || result.m_ayTexts.size() < 2)
        return;
    const auto text = [&result](std::size_t i)
    {
        return i < result.m_ayTexts.size() && result.m_ayTexts[i] ? QString::fromUtf8(result.m_ayTexts[i]->View())
                                                                  : QString();
    };
    const QString answered = !text(5).isEmpty() ? text(5) : Text(m_sAskedCode);
    if (answered != m_ntfCode->text())
        return;
    m_AccountName.clear();
    m_AccountCode.clear();
    m_CanUseCount.clear();
    m_sShownCode = Std(answered);
    m_btfPrice->setText(text(1));
    m_btfName->setText(text(0));
    for (const auto& row : *result.m_pRows)
    {
        m_AccountName.push_back(row.empty() ? QString() : Text(row[0]));
        m_AccountCode.push_back(row.size() > 1 ? Text(row[1]) : QString());
        m_CanUseCount.push_back(row.size() > 2 ? Text(row[2]) : QString());
    }
    if (!m_AccountName.isEmpty())
    {
        m_nSelectAccount = 0;
        m_btfAccount->setText(m_AccountName.front());
        OnSelectAccountChange(0);
    }
    qmv::Timer::singleShot(this, kStepDelayMs, [this] { OnInquireFundCanUse(); });
}

void QMVUIFundBaseINView::dealInquireFundMoney(const QString& text)
{
    m_btfCanUse->setText(text);
}

void QMVUIFundBaseINView::Trade()
{
    if (m_confirm && m_confirm->isVisible())
        return;
    if (!IsCanTrade(true, nullptr))
        return;
    const auto refuse = [](const char* message) { VugMsgBox(QMVTradeText::Title, message); };
    const QString code = m_ntfCode->text();
    if (code.size() < 6)
        return refuse("输入基金代码不正确！");
    const auto amount = Amount(m_ntfCount->text());
    if (!amount)
        return refuse("输入数据不正确！");
    if (m_nSelectAccount < 0 || m_nSelectAccount >= m_AccountCode.size() || m_nSelectAccount >= m_AccountName.size())
        return refuse("没有可用资金帐号进行交易！");
    ConfirmedOrder order;
    order.m_nTag = ++m_nConfirmTag;
    order.m_nFunctionID = m_nFunctionID;
    order.m_code = Std(code);
    order.m_price = Std(m_btfPrice->text());
    order.m_amount = *amount;
    order.m_account = Std(m_AccountName[m_nSelectAccount]);
    order.m_accountType = Std(m_AccountCode[m_nSelectAccount]);
    const QString text = ConfirmText(m_headString, {{m_lblCode->text(), code},
                                                    {m_lblAccount->text(), Text(order.m_account)},
                                                    {m_lblCount->text(), Text(order.m_amount)},
                                                    {m_lblName->text(), m_btfName->text()}});
    m_confirmed = order;
    m_confirm = VugMsgBox6(QString::fromUtf8(QMVTradeText::Title), text, this, order.m_nTag, QMVTextAlignLeft);
}

void QMVUIFundBaseINView::alertViewClickedButtonAtIndex(int tag, int buttonIndex)
{
    if (!m_confirmed || tag != m_confirmed->m_nTag)
        return;
    if (buttonIndex != 0)
    {
        m_confirmed.reset();
        return;
    }
    qmv::Timer::singleShot(this, kStepDelayMs, [this] { OnTrade(); });
}

void QMVUIFundBaseINView::OnTrade()
{
    if (!m_confirmed)
        return;
    const ConfirmedOrder order = *m_confirmed;
    m_confirmed.reset();
    if (!IsCanTrade(false, nullptr))
        return;
    m_pJYFundTradeComm->JJFundINTrade(order.m_code, order.m_price, order.m_amount, order.m_account, order.m_accountType,
                                      int(order.m_nFunctionID));
}

void QMVUIFundBaseINView::OnSelectAccount()
{
    ShowComboxView(kAccountPicker, QStringLiteral("选择帐户"));
}

void QMVUIFundBaseINView::ShowComboxView(uint32_t type, const QString& title)
{
    if (type != kAccountPicker)
        return;
    if (m_AccountName.isEmpty())
    {
        VugMsgBox(QMVTradeText::Title, "当前帐户列表为空！");
        return;
    }
    auto* combo = qmv::make<QMVCMyComboxView>(this);
    combo->setGeometry(rect());
    combo->SetCombox(type, m_AccountName, m_nSelectAccount);
    combo->m_rcShowRect = m_btfAccount->geometry();
    combo->setDelegate(this);
    combo->setTitle(title);
}

void QMVUIFundBaseINView::OnComboxSel(uint32_t comboxId, int row, const QString& text)
{
    if (comboxId != kAccountPicker || row < 0 || row >= m_AccountName.size())
        return;
    m_nSelectAccount = row;
    m_btfAccount->setText(text.isEmpty() ? m_AccountName[row] : text);
    OnSelectAccountChange(0);
}

void QMVUIFundBaseINView::OnSearchViewSel(QMVUIBaseView* /*view*/, const QString& code, int /*market*/)
{
    if (!IsCodeText(code) || code == m_ntfCode->text())
        return;
    m_ntfCode->setNewString(code);
    DealInputData(m_ntfCode, -1);
}

void QMVUIFundBaseINView::DealInputData(QMVUINumTextField* field, int /*type*/)
{
    if (!field)
        return;
    const QString text = field->text();
    if (field == m_ntfCode && text.size() == 6 && text != field->preString)
    {
        OnInquireFundCode();
        if (QMVSearchViewSelDelegate* owner = m_delegate.Get())
            owner->OnSearchViewSel(this, text, -1);
    }
    field->clearFocus();
}

void QMVUIFundBaseINView::DealGetTradeDataSucc(const QMVTradeResult& result)
{
    switch (result.m_nCode)
    {
    case QMVTradeCode::StockInquiry:
        dealInquireStockData(result);
        break;
    case QMVFundTradeCode::FundCash:
    case QMVFundTradeCode::HoldingUsable:
        dealInquireFundMoney(result.m_ayTexts.empty() || !result.m_ayTexts[0]
                                 ? QString()
                                 : QString::fromUtf8(result.m_ayTexts[0]->View()));
        break;
    default:
        break;
    }
}
