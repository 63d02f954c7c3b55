/*
 * Carries a fund order from the typed code to the one request that leaves the form. setUp builds
 * the common rows, lets the derived form lay out its own and creates the requester, which is
 * registered while the form is on show. A full code starts the derived lookup, whose answer
 * returns through DealGetTradeDataSucc. Trade hands over to the derived checks, which end in
 * Confirm; the order then waits in m_confirmed until the alert's answer and a short timer bring it
 * to OnTrade. Resetting m_confirmed at any point before that cancels the order.
 */
#include "screens/fund/QMVUIFundBaseOrderForm.h"

#include "foundation/QMVDecimal.h"
#include "net/QMVServerListDeal.h"
#include "platform/Clock.h"

using namespace QMVFundForm;

QMVUIFundBaseOrderForm::~QMVUIFundBaseOrderForm()
{
    // The requester is null when viewDidLoad has not run. Its delegate is cut before it is
    // removed, so that no report reaches a form that is being destroyed.
    if (m_pFundTradeComm)
    {
        m_pFundTradeComm->setm_pDelegate(nullptr);
        m_pFundTradeComm->RemoveComm();
    }
}

void QMVUIFundBaseOrderForm::setUp()
{
    QMVUIFundBaseForm::setUp();
    viewDidLoad();
}

void QMVUIFundBaseOrderForm::InitData()
{
    QMVUIFundBaseForm::InitData();
    m_headString.clear();
    m_nsCode.clear();
}

void QMVUIFundBaseOrderForm::viewDidLoad()
{
    QMVUIFundBaseForm::viewDidLoad();
    m_lblCode = Caption(this, QStringLiteral("基金代码"));
    m_lblCount = Caption(this, QString());
    m_lblName = Caption(this, QStringLiteral("基金名称"));
    m_lblCanUse = Caption(this, QString());
    m_lblPrice = Caption(this, QString());
    m_ntfCode = TypedField(this, kCodeTag, 6, CodeTextType());
    m_ntfCount = TypedField(this, 991, 15, QMVTextType::Decimal);
    m_ntfCount->textDecimal = 2;
    m_btfName = ReadOnlyField(this, 992);
    m_btfCanUse = ReadOnlyField(this, 994);
    m_btfPrice = ReadOnlyField(this, 995);
    for (QMVUINumTextField* field : {m_ntfCode, m_ntfCount})
    {
        field->setDelegate(this);
        connect(field, &qmv::TextField::returnPressedFiltered, this, [this, field] { DealInputData(field, 1); });
    }
    // Runs on each change of the text: with the answers of 000001 on show, deleting one character
    // already drops them, while text equal to m_sShownCode leaves them standing.
    connect(m_ntfCode, &QLineEdit::textChanged, this,
            [this](const QString& text)
            {
                if (Std(text) != m_sShownCode)
                    DropShownFund();
            });

    const Kind* kind = nullptr;
    for (const Kind& k : Kinds())
        if (k.id == m_nFunctionID)
            kind = &k;
    // The id the form was opened with picks the captions and then gives way to the id its requests
    // carry, so the usable-amount inquiry and the confirmed order both use kind->sends. Without a
    // match the captions stay empty and the id is unchanged.
    if (kind)
    {
        m_headString = QString::fromUtf8(kind->heading);
        m_lblCount->setText(QString::fromUtf8(kind->amount));
        m_lblCanUse->setText(QString::fromUtf8(kind->usable));
        m_nFunctionID = kind->sends;
    }
    else
        m_headString = QStringLiteral("功能号错误－无此页面");

    m_pFundTradeComm = std::make_unique<QMVJYFundTradeComm>();
    m_pFundTradeComm->setm_pDelegate(this);
    CreateToolBar();
    LayoutRows();
    // Once every row stands: a code set here drops the answers of all of them.
    m_ntfCode->setNewString(m_nsCode);
    PaintGround(this);
}

void QMVUIFundBaseOrderForm::CreateToolBar()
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

void QMVUIFundBaseOrderForm::setFrame(const QRect& frame)
{
    QMVUIFundBaseForm::setFrame(frame);
    PlaceToolbar(m_pToolBar, QRect(QPoint(), frame.size()));
}

void QMVUIFundBaseOrderForm::viewDidAppear(bool animated)
{
    // Registration and the flag come before the base call, so an inquiry started from there
    // already passes MayAsk.
    m_pFundTradeComm->AddComm();
    m_bShown = true;
    QMVUIFundBaseForm::viewDidAppear(animated);
}

void QMVUIFundBaseOrderForm::viewDidDisappear(bool animated)
{
    // The flag falls before the requester is removed, so MayAsk refuses from here on.
    m_bShown = false;
    m_pFundTradeComm->RemoveComm();
    QMVUIFundBaseForm::viewDidDisappear(animated);
}

void QMVUIFundBaseOrderForm::ClearInterface()
{
    // The order is dropped before the alert is answered: should the answer come back to
    // alertViewClickedButtonAtIndex, it finds nothing to send.
    m_confirmed.reset();
    if (m_confirm)
        m_confirm->answer(1);
    ClearData();
}

bool QMVUIFundBaseOrderForm::MayAsk() const
{
    return m_pFundTradeComm && m_bShown && QMVServerListDeal::IsTradeLogin(QMVTradeGateLoginKind(pageType()));
}

void QMVUIFundBaseOrderForm::OnInquireFundCanUse()
{
    if (MayAsk())
        m_pFundTradeComm->JJInquireFundCanUse(Std(m_ntfCode->text()), int(m_nFunctionID));
}

void QMVUIFundBaseOrderForm::dealInquireFundMoney(const QString& text)
{
    m_btfCanUse->setText(text);
}

QString QMVUIFundBaseOrderForm::ResultText(const QMVTradeResult& result, std::size_t i)
{
    return i < result.m_ayTexts.size() && result.m_ayTexts[i] ? QString::fromUtf8(result.m_ayTexts[i]->View())
                                                              : QString();
}

std::optional<std::string> QMVUIFundBaseOrderForm::CheckCodeAndAmount() const
{
    if (m_ntfCode->text().size() < 6)
    {
        VugMsgBox(QMVTradeText::Title, "输入基金代码不正确！");
        return std::nullopt;
    }
    const auto value = qmv::Decimal::Parse(Std(m_ntfCount->text()));
    // The amount must parse, be above zero and have at most two decimals: 0 and 12.345 are
    // refused, 12.34 passes.
    if (!value || value->IsNegative() || value->IsZero() || value->Scale() > 2)
    {
        VugMsgBox(QMVTradeText::Title, "输入数据不正确！");
        return std::nullopt;
    }
    return value->ToString();
}

void QMVUIFundBaseOrderForm::Trade()
{
    // A second press while the alert is up is ignored; otherwise it could replace m_confirmed
    // under the order being shown.
    if (m_confirm && m_confirm->isVisible())
        return;
    if (!IsCanTrade(true, nullptr))
        return;
    CheckAndConfirm();
}

void QMVUIFundBaseOrderForm::Confirm(ConfirmedOrder order, const std::vector<std::pair<QString, QString>>& lines)
{
    // Each confirmation gets a new tag. If the first had 1 and the second has 2, a late answer
    // tagged 1 no longer matches and is ignored.
    order.m_nTag = ++m_nConfirmTag;
    order.m_nFunctionID = m_nFunctionID;
    m_confirmed = order;
    m_confirm = VugMsgBox6(QString::fromUtf8(QMVTradeText::Title), ConfirmText(m_headString, lines), this, order.m_nTag,
                           QMVTextAlignLeft);
}

void QMVUIFundBaseOrderForm::alertViewClickedButtonAtIndex(int tag, int buttonIndex)
{
    if (!m_confirmed || tag != m_confirmed->m_nTag)
        return;
    if (buttonIndex != 0)
    {
        m_confirmed.reset();
        return;
    }
    // The order stays in m_confirmed during the delay, so an account change in that gap still
    // cancels it.
    qmv::Timer::singleShot(this, kStepDelayMs, [this] { OnTrade(); });
}

void QMVUIFundBaseOrderForm::OnTrade()
{
    // One answer per confirmation: the order it showed goes out at most once.
    if (!m_confirmed)
        return;
    // Copied and reset before the login check, so a refusal uses up the confirmation too and the
    // user has to confirm again.
    const ConfirmedOrder order = *m_confirmed;
    m_confirmed.reset();
    // A login that has lapsed under the confirmation sends nothing.
    if (!IsCanTrade(false, nullptr))
        return;
    SendOrder(order);
}

void QMVUIFundBaseOrderForm::OnSearchViewSel(QMVUIBaseView* /*view*/, const QString& code, int /*market*/)
{
    // A code equal to the one in the field is ignored, so an owner passing the same code back does
    // not start another round.
    if (!IsCodeText(code) || code == m_ntfCode->text())
        return;
    m_ntfCode->setNewString(code);
    DealInputData(m_ntfCode, -1);
}

void QMVUIFundBaseOrderForm::DealInputData(QMVUINumTextField* field, int /*type*/)
{
    if (!field)
        return;
    const QString text = field->text();
    // A code equal to preString neither asks again nor tells the owner, and a shorter one only
    // loses the focus.
    if (field == m_ntfCode && text.size() == 6 && text != field->preString)
    {
        OnInquireFundCode();
        if (QMVSearchViewSelDelegate* owner = m_delegate.Get())
            owner->OnSearchViewSel(this, text, -1);
    }
    field->clearFocus();
}

void QMVUIFundBaseOrderForm::DealGetTradeDataSucc(const QMVTradeResult& result)
{
    switch (result.m_nCode)
    {
    case QMVTradeCode::StockInquiry:
        dealInquireStockData(result);
        break;
    case QMVFundTradeCode::FundCash:
        dealInquireFundMoney(ResultText(result, 0));
        break;
    default:
        break;
    }
}
