#include "screens/fund/QMVUIFundBaseOUTView.h"

#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVDecimal.h"
#include "net/QMVServerListDeal.h"
#include "platform/Clock.h"
#include "ui/QMVUIBaseStyle.h"

namespace
{

using namespace QMVFundForm;

constexpr int kLookupDelayMs = 500;
constexpr int kStepDelayMs = 100;

// Heading, amount caption and usable caption of a kind.
struct Kind
{
    uint32_t id;
    const char* heading;
    const char* amount;
    const char* usable;
    uint32_t sends; // the kind whose requests it sends
};

constexpr Kind kKinds[] = {
    {4001, "基金认购", "认购金额", "可用资金", 4001}, {4002, "基金申购", "申购金额", "可用资金", 4002},
    {4003, "基金赎回", "赎回份额", "可用份额", 4003}, {4051, "产品认购", "认购金额", "可用资金", 4001},
    {4052, "产品申购", "申购金额", "可用资金", 4002}, {4053, "产品赎回", "赎回份额", "可用份额", 4003},
};

const Kind* KindOf(uint32_t id)
{
    for (const Kind& kind : kKinds)
        if (kind.id == id)
            return &kind;
    return nullptr;
}

bool IsProduct(uint32_t id)
{
    return id >= 4051 && id <= 4053;
}

// A positive amount with at most two decimals, as it goes out; none otherwise.
std::optional<std::string> Amount(const QString& text)
{
    const auto value = qmv::Decimal::Parse(Std(text));
    if (!value || value->IsNegative() || value->IsZero() || value->Scale() > 2)
        return std::nullopt;
    return value->ToString();
}

} // namespace

QMVUIFundBaseOUTView::QMVUIFundBaseOUTView(QWidget* parent)
    : QMVUIFundBaseForm(parent)
{
}

QMVUIFundBaseOUTView::~QMVUIFundBaseOUTView()
{
    if (m_pFundTradeComm)
    {
        m_pFundTradeComm->setm_pDelegate(nullptr);
        m_pFundTradeComm->RemoveComm();
    }
}

void QMVUIFundBaseOUTView::setUp()
{
    QMVUIFundBaseForm::setUp();
    viewDidLoad();
}

void QMVUIFundBaseOUTView::InitData()
{
    QMVUIFundBaseForm::InitData();
    m_headString.clear();
    m_nFunctionID = QMVFundPage::OutSubscribe;
    m_nsGSDM.clear();
    m_nsCode.clear();
    m_nsCount.clear();
}

void QMVUIFundBaseOUTShenGouView::InitData()
{
    QMVUIFundBaseOUTView::InitData();
    m_nFunctionID = QMVFundPage::OutPurchase;
}

void QMVUIFundBaseOUTShuHuiView::InitData()
{
    QMVUIFundBaseOUTView::InitData();
    m_nFunctionID = QMVFundPage::OutRedeem;
}

void QMVUIFundBaseOUTView::viewDidLoad()
{
    QMVUIFundBaseForm::viewDidLoad();
    m_lblCode = Caption(this, QStringLiteral("基金代码"));
    m_lblCount = Caption(this, QString());
    m_lblName = Caption(this, QStringLiteral("基金名称"));
    m_lblState = Caption(this, QStringLiteral("基金状态"));
    m_lblCanUse = Caption(this, QString());
    m_lblPrice = Caption(this, QStringLiteral("基金净值"));
    m_ntfCode = TypedField(this, kCodeTag, 6, QMVTextType::DigitsAndLetters);
    m_ntfCount = TypedField(this, 991, 15, QMVTextType::Decimal);
    m_ntfCount->textDecimal = 2;
    m_btfName = ReadOnlyField(this, 992);
    m_btfState = ReadOnlyField(this, 993);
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
        m_nFunctionID = kind->sends;
    }
    else
    {
        m_headString = QStringLiteral("功能号错误－无此页面");
        m_lblCount->clear();
        m_lblCanUse->clear();
    }
    m_ntfCode->setNewString(m_nsCode);
    m_ntfCount->setNewString(m_nFunctionID == QMVFundPage::OutRedeem ? m_nsCount : QString());

    CreateToolBar();
    int top = 0;
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kFirstRow, m_lblCode, m_ntfCode);
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kMiddleRow, m_lblCount, m_ntfCount);
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kMiddleReadOnly, m_lblName, m_btfName);
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kMiddleReadOnly, m_lblState, m_btfState);
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kMiddleReadOnly, m_lblCanUse, m_btfCanUse);
    QMVUIBaseStyle::SetDialogTableCell(this, top, kLastReadOnly, m_lblPrice, m_btfPrice);
    PaintGround(this);

    m_pFundTradeComm = std::make_unique<QMVJYFundTradeComm>();
    m_pFundTradeComm->setm_pDelegate(this);
}

void QMVUIFundBaseOUTView::CreateToolBar()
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

void QMVUIFundBaseOUTView::setFrame(const QRect& frame)
{
    QMVUIFundBaseForm::setFrame(frame);
    PlaceToolbar(m_pToolBar, QRect(QPoint(), frame.size()));
}

void QMVUIFundBaseOUTView::viewDidAppear(bool animated)
{
    m_pFundTradeComm->AddComm();
    m_bShown = true;
    QMVUIFundBaseForm::viewDidAppear(animated);
    qmv::Timer::singleShot(this, kLookupDelayMs, [this] { OnInquireFundCode(); });
}

void QMVUIFundBaseOUTView::viewDidDisappear(bool animated)
{
    m_bShown = false;
    m_pFundTradeComm->RemoveComm();
    QMVUIFundBaseForm::viewDidDisappear(animated);
}

void QMVUIFundBaseOUTView::ClearData()
{
    m_ntfCode->setNewString(QString());
    m_ntfCount->setNewString(QString());
    m_btfName->setText(QString());
    m_btfState->setText(QString());
    m_btfCanUse->setText(QString());
    m_btfPrice->setText(QString());
    m_nsGSDM.clear();
    m_sShownCode.clear();
}

void QMVUIFundBaseOUTView::ClearInterface()
{
    m_confirmed.reset();
    if (m_confirm)
        m_confirm->answer(1);
    ClearData();
}

void QMVUIFundBaseOUTView::OnCodeEdited(const QString& text)
{
    if (Std(text) == m_sShownCode)
        return;
    m_sShownCode.clear();
    m_nsGSDM.clear();
    m_btfName->setText(QString());
    m_btfState->setText(QString());
    m_btfPrice->setText(QString());
    // Shares to redeem are the former fund's.
    if (m_nFunctionID == QMVFundPage::OutRedeem)
        m_btfCanUse->setText(QString());
}

void QMVUIFundBaseOUTView::OnInquireFundCode()
{
    const QString code = m_ntfCode->text();
    if (code.size() != 6)
        return;
    if (IsProduct(m_nQSID) && !(g_pSystermConfig && g_pSystermConfig->IsFundCodeEx(code)))
    {
        VugMsgBox(QMVTradeText::Title, "请输入正确的青穗理财产品代码！");
        return;
    }
    // A lookup is a request of the page: it needs the login, silently here.
    if (!m_bShown || !QMVServerListDeal::IsTradeLogin(QMVTradeGateLoginKind(pageType())))
        return;
    m_sAskedCode = Std(code);
    m_pFundTradeComm->JJInquireFundCode(m_sAskedCode, "", int(m_nFunctionID), false);
}

void QMVUIFundBaseOUTView::OnInquireFundCanUse()
{
    if (!m_pFundTradeComm || !m_bShown || !QMVServerListDeal::IsTradeLogin(QMVTradeGateLoginKind(pageType())))
        return;
    m_pFundTradeComm->JJInquireFundCanUse(Std(m_ntfCode->text()), int(m_nFunctionID));
}

void QMVUIFundBaseOUTView::dealInquireStockData(const QMVTradeResult& result)
{
    // name, net value, state, company, risk name, and the fund's code when
    // the reply names it.
    const auto text = [&result](std::size_t i)
    {
        return i < result.m_ayTexts.size() && result.m_ayTexts[i] ? QString::fromUtf8(result.m_ayTexts[i]->View())
                                                                  : QString();
    };
    if (result.m_ayTexts.size() < 5)
        return;
    // An answer for another code than the one now typed is not this fund's.
    const QString answered = result.m_ayTexts.size() > 5 && !text(5).isEmpty() ? text(5) : Text(m_sAskedCode);
    if (answered != m_ntfCode->text())
        return;
    m_sShownCode = Std(answered);
    m_btfName->setText(text(0));
    m_btfPrice->setText(text(1));
    m_btfState->setText(text(2));
    m_nsGSDM = text(3);
    qmv::Timer::singleShot(this, kStepDelayMs, [this] { OnInquireFundCanUse(); });
}

void QMVUIFundBaseOUTView::dealInquireFundMoney(const QString& text)
{
    m_btfCanUse->setText(text);
}

bool QMVUIFundBaseOUTView::CheckOrder(bool showConfirmation)
{
    const auto refuse = [](const char* message)
    {
        VugMsgBox(QMVTradeText::Title, message);
        return false;
    };
    const QString code = m_ntfCode->text();
    if (code.size() < 6)
        return refuse("输入基金代码不正确！");
    const auto amount = Amount(m_ntfCount->text());
    if (!amount)
        return refuse("输入数据不正确！");
    if (m_nsGSDM.isEmpty())
        return refuse("基金公司代码错误，请重新查询！");
    if (!showConfirmation)
        return true;
    ConfirmedOrder order;
    order.m_nTag = ++m_nConfirmTag;
    order.m_nFunctionID = m_nFunctionID;
    order.m_code = Std(code);
    order.m_company = Std(m_nsGSDM);
    order.m_amount = *amount;
    const QString text = ConfirmText(m_headString, {{m_lblCode->text(), code},
                                                    {m_lblCount->text(), Text(order.m_amount)},
                                                    {m_lblName->text(), m_btfName->text()},
                                                    {m_lblPrice->text(), m_btfPrice->text()}});
    m_confirmed = order;
    m_confirm = VugMsgBox6(QString::fromUtf8(QMVTradeText::Title), text, this, order.m_nTag, QMVTextAlignLeft);
    return true;
}

void QMVUIFundBaseOUTView::Trade()
{
    // One confirmation at a time.
    if (m_confirm && m_confirm->isVisible())
        return;
    if (!IsCanTrade(true, nullptr))
        return;
    if (QMVFundLevelCheck* check = m_levelCheck.Get(); check && !check->SearchViewSendJJLevelCheck())
        return;
    CheckOrder(true);
}

void QMVUIFundBaseOUTView::alertViewClickedButtonAtIndex(int tag, int buttonIndex)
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

void QMVUIFundBaseOUTView::OnTrade()
{
    // One answer per confirmation: the order it showed goes out at most once.
    if (!m_confirmed)
        return;
    const ConfirmedOrder order = *m_confirmed;
    m_confirmed.reset();
    // A login that has lapsed under the confirmation sends nothing.
    if (!IsCanTrade(false, nullptr))
        return;
    m_pFundTradeComm->JJFundOUTTrade(order.m_code, order.m_company, order.m_amount, int(order.m_nFunctionID));
}

void QMVUIFundBaseOUTView::searchJJFXJB()
{
    if (IsCanTrade(false, nullptr))
        m_pFundTradeComm->SearchJJFXJB();
}

void QMVUIFundBaseOUTView::searchJJFXJBSucc()
{
    OnTrade();
}

void QMVUIFundBaseOUTView::OnSearchViewSel(QMVUIBaseView* /*view*/, const QString& code, int /*market*/)
{
    if (!IsCodeText(code) || code == m_ntfCode->text())
        return;
    m_ntfCode->setNewString(code);
    DealInputData(m_ntfCode, -1);
}

void QMVUIFundBaseOUTView::DealInputData(QMVUINumTextField* field, int /*type*/)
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

void QMVUIFundBaseOUTView::DealGetTradeDataSucc(const QMVTradeResult& result)
{
    switch (result.m_nCode)
    {
    case QMVTradeCode::StockInquiry:
        dealInquireStockData(result);
        break;
    case QMVFundTradeCode::FundCash:
    case QMVFundTradeCode::FundShares:
        dealInquireFundMoney(result.m_ayTexts.empty() || !result.m_ayTexts[0]
                                 ? QString()
                                 : QString::fromUtf8(result.m_ayTexts[0]->View()));
        break;
    case QMVFundTradeCode::RiskLevel:
        searchJJFXJBSucc();
        break;
    default:
        break;
    }
}
