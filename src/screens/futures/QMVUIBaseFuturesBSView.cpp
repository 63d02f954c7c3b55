/*
 * Runs the futures order form, from typing a contract to sending the order. A contract of six
 * characters is checked first; the answer sets m_sCheckedCode, the account and the price decimals,
 * and only then can the tradable quantity be asked. Pressing "下单" freezes the input in m_confirmed
 * and opens a confirmation, and the order is sent from that copy, not from the fields. Requests go
 * through m_pComm, whose answers arrive in DealGetTradeDataSucc(). Contract, fund and quantity are
 * asked only while the form is shown and logged in.
 */
#include "screens/futures/QMVUIBaseFuturesBSView.h"

#include "foundation/QMVDecimal.h"
#include "foundation/QMVTextUtil.h"
#include "foundation/QMVVugMsgBox.h"
#include "net/QMVServerListDeal.h"
#include "platform/Clock.h"
#include "ui/QMVUIBaseStyle.h"
#include "ui/QMVUIImageButton.h"

#include <algorithm>

namespace
{
using namespace QMVFundForm;

constexpr int kConfirmDelayMs = 100;
// The tradable quantity is asked once the price has rested this long, not
// with every key.
constexpr int kCountDelayMs = 400;
constexpr int kFirstTop = 10;

QString ResultText(const QMVTradeResult& result, std::size_t i)
{
    // A missing entry and a null one both read as empty text, so callers need a single test.
    return i < result.m_ayTexts.size() && result.m_ayTexts[i] ? QString::fromUtf8(result.m_ayTexts[i]->View())
                                                              : QString();
}

// The value a number field keeps, zero when it keeps none.
qmv::Decimal FieldValue(const QMVUINumTextField* field)
{
    const auto value = qmv::Decimal::Parse(Std(field->text()));
    return value ? *value : qmv::Decimal();
}
} // namespace

QMVUIBaseFuturesBSView::~QMVUIBaseFuturesBSView()
{
    if (m_pComm)
    {
        // The delegate is cleared first, so that nothing m_pComm still reports can reach a form
        // being destroyed.
        m_pComm->setm_pDelegate(nullptr);
        m_pComm->RemoveComm();
    }
}

void QMVUIBaseFuturesBSView::setUp()
{
    QMVUIFundBaseForm::setUp();
    viewShow();
}

void QMVUIBaseFuturesBSView::InitData()
{
    QMVUIFundBaseForm::InitData();
    setPageType(QMVFuturesOrderPage);
    m_nsCurCode.clear();
    m_bNewCode = true;
    m_nDotValid = 2;
    m_fMoveStep = 100.0;
    getAccount.clear();
    m_dcanCount = 0;
    // Index 0 stands for "买入" and "开仓" in the pickers, although their fields stay empty until a
    // choice is made.
    pickerBSIndex = 0;
    pickerKPIndex = 0;
    m_countDelay = new qmv::Timer(this);
    connect(m_countDelay, &qmv::Timer::timeout, this, [this] { SearchCanCount(); });
}

void QMVUIBaseFuturesBSView::viewShow()
{
    lbHeYue = Caption(this, QStringLiteral("合约"));
    lbBuySale = Caption(this, QStringLiteral("买卖"));
    lbKaiPing = Caption(this, QStringLiteral("开平"));
    lbPrice = Caption(this, QStringLiteral("价格"));
    lbCount = Caption(this, QStringLiteral("手数"));
    lbCanUse = Caption(this, QStringLiteral("可交易数量"));
    tfHeYue = TypedField(this, kCodeTag, 6, QMVTextType::Upper);
    tfHeYue->setPlaceholder(QStringLiteral("期货合约代码"));
    // The contract field alone has a clear button, and is where typing starts.
    tfHeYue->setHaveRight(QMVUIBaseTextField::kAccessoryWidth);
    tfHeYue->setFocus();
    tfBuySale = ReadOnlyField(this, 1910);
    tfBuySale->setPlaceholder(QStringLiteral("买卖类型"));
    tfKaiPing = ReadOnlyField(this, 1911);
    tfKaiPing->setPlaceholder(QStringLiteral("开平类型"));
    tfPrice = TypedField(this, kPriceTag, 8, QMVTextType::Decimal);
    tfPrice->setPlaceholder(QStringLiteral("委托价格"));
    tfPrice->textDecimal = m_nDotValid;
    tfCount = TypedField(this, kCountTag, 10, QMVTextType::Whole);
    tfCount->setPlaceholder(QStringLiteral("委托手数"));
    tfCanUse = ReadOnlyField(this, 1912);
    for (QMVUINumTextField* field : {tfHeYue, tfPrice, tfCount})
    {
        field->setDelegate(this);
        connect(field, &qmv::TextField::returnPressedFiltered, this, [this, field] { DealInputData(field, 1); });
    }
    // An edit away from the checked contract drops its account and quantity at once, so neither
    // can be used for another contract.
    connect(tfHeYue, &QLineEdit::textChanged, this,
            [this](const QString& text)
            {
                if (Std(text) != m_sCheckedCode)
                    DropCheckedContract();
            });
    connect(tfPrice, &QLineEdit::textChanged, this,
            [this](const QString&)
            {
                // The quantity follows the price only for "开仓" (index 0) and a price above zero.
                // Each change starts the delay anew: keys at 0, 200 and 300 ms lead to one
                // question at about 700 ms.
                if (pickerKPIndex == 0 && FieldValue(tfPrice) > qmv::Decimal())
                    m_countDelay->start(kCountDelayMs, false);
            });

    m_pComm = std::make_unique<QMVJYFuturesTradeComm>();
    m_pComm->setm_pDelegate(this);
    m_pComm->setM_nPageType(QMVFuturesOrderPage);
    CreateToolBar();
    int top = kFirstTop;
    // Each call returns the top of the next row, so the order of these calls is the order on
    // screen.
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kFirstRow, lbHeYue, tfHeYue);
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kMiddleRow, lbBuySale, tfBuySale);
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kMiddleRow, lbKaiPing, tfKaiPing);
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kMiddleRow, lbPrice, tfPrice);
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kMiddleRow, lbCount, tfCount);
    QMVUIBaseStyle::SetDialogTableCell(this, top, kLastReadOnly, lbCanUse, tfCanUse);
    // The two picker rows open their pickers wherever they are touched.
    const auto picker = [this](QMVUIBaseTextField* field, const char* name, std::function<void()> action)
    {
        // The action is copied here and moved only into the marker below, as both the button and
        // its marker need it.
        QMVUIImageButton* button = QMVUIBaseStyle::CreateButtonWithFrame(field->geometry(), action);
        button->setParent(this);
        button->setObjectName(QString::fromUtf8(name));
        button->show();
        button->raise();
        AddDropMarker(button, std::move(action));
        return button;
    };
    // Made after the rows are laid out, because each button takes its field's geometry as it is at
    // that moment.
    btBuySale = picker(tfBuySale, "buySaleButton", [this] { ChooseBuySale(); });
    btKaiping = picker(tfKaiPing, "kaiPingButton", [this] { ChooseKaiPing(); });
    PaintGround(this);
}

void QMVUIBaseFuturesBSView::CreateToolBar()
{
    if (!m_pToolBar)
    {
        m_pToolBar = qmv::make<qmv::Toolbar>(this);
        m_pToolBar->setItems({
            {QStringLiteral("下单"), {}, [this] { xiaDan(); }},
            {QStringLiteral("刷新"), {}, [this] { reFlush(); }},
        });
        m_pToolBar->show();
    }
    PlaceToolbar(m_pToolBar, rect());
}

void QMVUIBaseFuturesBSView::setFrame(const QRect& frame)
{
    QMVUIFundBaseForm::setFrame(frame);
    // A frame may be set before viewShow() has made the toolbar; PlaceToolbar() then returns at
    // once. The new size is passed with its origin at zero, in the form's own coordinates.
    PlaceToolbar(m_pToolBar, QRect(QPoint(), frame.size()));
}

void QMVUIBaseFuturesBSView::viewDidAppear(bool animated)
{
    // Used without a test, so viewShow() must have made m_pComm before the form appears.
    m_pComm->AddComm();
    m_bShown = true;
    QMVUIFundBaseForm::viewDidAppear(animated);
}

void QMVUIBaseFuturesBSView::viewDidDisappear(bool animated)
{
    m_bShown = false;
    // A quantity question still waiting for its delay is dropped with the page.
    m_countDelay->stop();
    m_pComm->RemoveComm();
    QMVUIFundBaseForm::viewDidDisappear(animated);
}

void QMVUIBaseFuturesBSView::ClearInterface()
{
    // Emptied before the alert is answered: alertViewClickedButtonAtIndex() then finds no order,
    // and neither does an OnXiaDan() already on its timer.
    m_confirmed.reset();
    if (m_confirm)
        m_confirm->answer(1);
    OnClear();
    // Called directly, since a contract field that was already empty does not fire textChanged.
    DropCheckedContract();
}

bool QMVUIBaseFuturesBSView::MayAsk() const
{
    // Gate for the contract, fund and quantity questions. Orders do not pass through it but
    // through IsCanTrade().
    return m_pComm && m_bShown && QMVServerListDeal::IsTradeLogin(QMVTradeGateLoginKind(pageType()));
}

void QMVUIBaseFuturesBSView::DropCheckedContract()
{
    m_sCheckedCode.clear();
    getAccount.clear();
    m_dcanCount = 0;
    tfCanUse->setText(QString());
    m_countDelay->stop();
}

void QMVUIBaseFuturesBSView::xiaDan()
{
    // A second press under an open confirmation is ignored, so m_confirmed keeps matching the
    // alert on screen.
    if (m_confirm && m_confirm->isVisible())
        return;
    if (IsCanTrade(true, nullptr))
        CheckFuturesInPut();
}

void QMVUIBaseFuturesBSView::reFlush()
{
    if (IsCanTrade(true, nullptr))
        OnRefresh();
}

void QMVUIBaseFuturesBSView::ChooseBuySale()
{
    // Set before the picker opens, because OnComboxSel() checks the chosen row against this list.
    pickerBSArray = {QStringLiteral("买入"), QStringLiteral("卖出")};
    auto* combo = qmv::make<QMVCMyComboxView>(this);
    combo->setGeometry(rect());
    combo->SetCombox(kBuySalePicker, pickerBSArray, pickerBSIndex);
    combo->m_rcShowRect = tfBuySale->geometry();
    combo->setDelegate(this);
    combo->setTitle(QStringLiteral("买卖类型"));
}

void QMVUIBaseFuturesBSView::ChooseKaiPing()
{
    pickerKPArray = {QStringLiteral("开仓"), QStringLiteral("平仓"), QStringLiteral("平今仓")};
    auto* combo = qmv::make<QMVCMyComboxView>(this);
    combo->setGeometry(rect());
    combo->SetCombox(kKaiPingPicker, pickerKPArray, pickerKPIndex);
    combo->m_rcShowRect = tfKaiPing->geometry();
    combo->setDelegate(this);
    combo->setTitle(QStringLiteral("开平类型"));
}

void QMVUIBaseFuturesBSView::OnComboxSel(uint32_t comboxId, int row, const QString& text)
{
    // Any id other than the open/close picker's counts as the buy/sell one. A row outside the
    // list, such as -1, changes nothing.
    const QStringList& list = comboxId == kKaiPingPicker ? pickerKPArray : pickerBSArray;
    if (row < 0 || row >= list.size())
        return;
    if (comboxId == kKaiPingPicker)
    {
        // Text and index change together: the input check and the confirmation read the text, the
        // order is built from the index.
        tfKaiPing->setText(text);
        pickerKPIndex = row;
    }
    else
    {
        tfBuySale->setText(text);
        pickerBSIndex = row;
    }
}

bool QMVUIBaseFuturesBSView::CheckFuturesInPut()
{
    // The picker fields' texts are tested, not their indices: an index of 0 would pass for "买入" or
    // "开仓" before anything was chosen. The first empty field in this order gives the message.
    const std::pair<QString, const char*> required[] = {
        {tfHeYue->text(), "请输入合约号！"},     {tfBuySale->text(), "请选择买卖类型！"},
        {tfKaiPing->text(), "请选择开平类型！"}, {tfPrice->text(), "请输入价格！"},
        {tfCount->text(), "请输入手数！"},
    };
    for (const auto& [text, message] : required)
        if (text.isEmpty())
        {
            VugMsgBox(QMVTradeText::Title, message);
            return false;
        }
    ConfirmedOrder order;
    // A new tag for each confirmation lets a late answer to an earlier one be told apart.
    order.m_nTag = ++m_nConfirmTag;
    order.m_code = Std(tfHeYue->text());
    // The price is written with the contract's decimals and the lots with none.
    order.m_price = FieldValue(tfPrice).ToString(m_nDotValid);
    order.m_count = FieldValue(tfCount).ToString(0);
    // Picker row 0 (买入) is sent as 1 and row 1 (卖出) as 0. The direction keeps its row number: 0
    // for "开仓", 1 for "平仓", 2 for "平今仓".
    order.m_nBS = pickerBSIndex == 0 ? 1 : 0;
    order.m_nDirection = std::clamp(pickerKPIndex, 0, 2);
    // Price and lots are shown as the strings stored in the order, so the customer confirms
    // exactly what is sent.
    const QString text =
        QStringLiteral(" 合约号:%1\r\n 买卖:%2\r\n 开平:%3\r\n 价格:%4\r\n 手数:%5\r\n \r\n 确认下单?\r\n")
            .arg(tfHeYue->text(), tfBuySale->text(), tfKaiPing->text(), Text(order.m_price), Text(order.m_count));
    // Stored before the alert opens, so that its answer finds the order and the matching tag.
    m_confirmed = order;
    m_confirm = VugMsgBox6(QString::fromUtf8(QMVTradeText::Title), text, this, order.m_nTag, QMVTextAlignLeft);
    return true;
}

void QMVUIBaseFuturesBSView::alertViewClickedButtonAtIndex(int tag, int buttonIndex)
{
    // An answer after the order was dropped, or one carrying an older tag, is ignored.
    if (!m_confirmed || tag != m_confirmed->m_nTag)
        return;
    if (buttonIndex != 0)
    {
        m_confirmed.reset();
        return;
    }
    qmv::Timer::singleShot(this, kConfirmDelayMs, [this] { OnXiaDan(); });
}

void QMVUIBaseFuturesBSView::OnXiaDan()
{
    // One answer per confirmation: the order it showed goes out at most once.
    if (!m_confirmed)
        return;
    const ConfirmedOrder order = *m_confirmed;
    // Emptied before the login check, so an order stopped there is not kept for a later call.
    m_confirmed.reset();
    // A login that has lapsed under the confirmation sends nothing.
    if (!IsCanTrade(false, nullptr))
        return;
    m_pComm->Entrust(order.m_code, order.m_price, order.m_count, order.m_nBS, order.m_nDirection);
}

void QMVUIBaseFuturesBSView::OnRefresh()
{
    const QString code = tfHeYue->text();
    if (code.size() != 6)
    {
        VugMsgBox(QMVTradeText::Title, "请输入正确的期货合约代码！");
        return;
    }
    // False only when the same contract of six characters is asked again: "IF2401" after "IF2401"
    // gives false, after another code or none it gives true.
    m_bNewCode = m_nsCurCode.size() != 6 || Std(code) != m_nsCurCode;
    m_nsCurCode = Std(code);
    if (MayAsk())
        m_pComm->CheckCode(m_nsCurCode);
}

void QMVUIBaseFuturesBSView::SearchCanCount()
{
    // Also cancels a waiting delay when dealSeachFutures() calls directly, so that the same
    // question does not follow a moment later.
    m_countDelay->stop();
    // Only for the contract on show, once its check has named its account.
    if (!MayAsk() || m_sCheckedCode.empty() || Std(tfHeYue->text()) != m_sCheckedCode)
        return;
    // Side and direction are coded as in CheckFuturesInPut(). A call straight after the contract
    // check may find no price yet, which then goes out as zero.
    m_pComm->SearchCanCount(getAccount, m_sCheckedCode, FieldValue(tfPrice).ToString(m_nDotValid),
                            pickerBSIndex == 0 ? 1 : 0, std::clamp(pickerKPIndex, 0, 2));
}

void QMVUIBaseFuturesBSView::SearchFuturesFund()
{
    if (MayAsk())
        m_pComm->SearchFund();
}

void QMVUIBaseFuturesBSView::OnClear()
{
    // Forgetting the last contract makes the next one count as new. The two picker choices are
    // left as they are.
    m_nsCurCode.clear();
    m_bNewCode = true;
    tfPrice->setNewString(QString());
    tfCount->setNewString(QString());
    tfHeYue->setNewString(QString());
    tfPrice->clearFocus();
    tfCount->clearFocus();
    tfHeYue->setFocus();
}

void QMVUIBaseFuturesBSView::DealInputData(QMVUINumTextField* field, int /*type*/)
{
    if (!field || !IsCanTrade(true, nullptr))
        return;
    const QString text = field->text();
    // Only a complete contract that differs from the field's preString is checked and reported to
    // the owner; other input just ends the editing.
    if (field == tfHeYue && text.size() == 6 && text != field->preString)
    {
        OnRefresh();
        // The owner is told with -1 in place of a market.
        if (QMVSearchViewSelDelegate* owner = m_pDelegate.Get())
            owner->OnSearchViewSel(this, text, -1);
    }
    field->clearFocus();
}

void QMVUIBaseFuturesBSView::OnSearchViewSel(QMVUIBaseView* /*view*/, const QString& code, int /*market*/)
{
    // The test for an equal code also ends an echo: a contract reported by this form and handed
    // back to it goes no further.
    if (!IsCodeText(code) || code == tfHeYue->text())
        return;
    tfHeYue->setNewString(code);
    // From here the code takes the same path as a typed one, including the length test and the
    // report to the owner.
    DealInputData(tfHeYue, -1);
}

void QMVUIBaseFuturesBSView::DealGetTradeDataSucc(const QMVTradeResult& result)
{
    switch (result.m_nCode)
    {
    case QMVFuturesTradeCode::CodeCheck:
        dealSeachFutures(result);
        break;
    case QMVFuturesTradeCode::CanCount:
        dealFuturesCanCount(result);
        break;
    case QMVFuturesTradeCode::OrderAnswer:
        // A first number of zero or more means the order was accepted. A negative or missing one
        // leaves the callback uncalled.
        if (!result.m_ayNumbers.empty() && result.m_ayNumbers[0] >= 0 && m_onOrderAccepted)
            m_onOrderAccepted();
        break;
    default:
        break;
    }
}

void QMVUIBaseFuturesBSView::dealSeachFutures(const QMVTradeResult& result)
{
    const QString code = ResultText(result, 0);
    if (code.isEmpty())
    {
        VugMsgBox(QMVTradeText::Title, "该股票代码不存在。");
        return;
    }
    // An answer for a contract no longer on show changes nothing.
    if (code != tfHeYue->text())
        return;
    // Must be set before SearchCanCount() below, which asks nothing unless the field matches the
    // checked contract.
    m_sCheckedCode = Std(code);
    // An answer without an account keeps the one this contract's check named.
    if (const std::string account = Std(ResultText(result, 1)); !account.empty())
        getAccount = account;
    int32_t decimals = 0;
    // Text 2 of the answer holds the price decimals. A value of 2 sets two decimals and a step of
    // kSteps[1] = 100; anything unreadable or outside 1 to 4 keeps the former pair.
    if (qmv::ParseInt(Std(ResultText(result, 2)), decimals) && decimals >= 1 && decimals <= 4)
    {
        static constexpr double kSteps[] = {10.0, 100.0, 1000.0, 10000.0};
        m_nDotValid = decimals;
        m_fMoveStep = kSteps[decimals - 1];
    }
    tfPrice->textDecimal = m_nDotValid;
    // A new contract has its own quantity, so it is asked without waiting for the price to change.
    SearchCanCount();
}

void QMVUIBaseFuturesBSView::dealFuturesCanCount(const QMVTradeResult& result)
{
    m_dcanCount = 0;
    // A missing number is treated like a negative one: the field shows 0.
    const double count = result.m_ayNumbers.empty() ? -1 : result.m_ayNumbers[0];
    if (count < 0)
    {
        tfCanUse->setText(QStringLiteral("0"));
        return;
    }
    // Negative values have to be gone by here, as the target type is unsigned. A fraction is cut
    // off, so 12.7 becomes 12.
    m_dcanCount = static_cast<unsigned long>(count);
    tfCanUse->setText(QString::number(m_dcanCount));
}
