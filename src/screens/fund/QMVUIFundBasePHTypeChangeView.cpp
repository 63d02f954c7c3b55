/*
 * Shows one holding's fund and sends a new dividend mode for it. The code, current setting and
 * name are pushed in through the setters; setM_nsCode also starts a lookup, whose answer supplies
 * the name and the company code. OnChangeType needs that company code, so a change can go only
 * once m_nsGSDM has been filled. The mode is picked from a list opened by a button lying over its
 * row, and is kept as a row number in m_nSelFHType.
 */
#include "screens/fund/QMVUIFundBasePHTypeChangeView.h"

#include "foundation/QMVVugMsgBox.h"
#include "net/QMVServerListDeal.h"
#include "ui/QMVUIBaseStyle.h"
#include "ui/QMVUIImageButton.h"

namespace
{
using namespace QMVFundForm;
constexpr int kLookupPage = 4001;
} // namespace

QMVUIFundBasePHTypeChangeView::QMVUIFundBasePHTypeChangeView(QWidget* parent)
    : QMVUIFundBaseForm(parent)
{
}

QMVUIFundBasePHTypeChangeView::~QMVUIFundBasePHTypeChangeView()
{
    // The requester exists only after viewDidLoad. Cutting the delegate first keeps a late answer
    // from calling into a form that is being destroyed.
    if (m_pJYFundTradeComm)
    {
        m_pJYFundTradeComm->setm_pDelegate(nullptr);
        m_pJYFundTradeComm->RemoveComm();
    }
}

void QMVUIFundBasePHTypeChangeView::setUp()
{
    QMVUIFundBaseForm::setUp();
    viewDidLoad();
}

void QMVUIFundBasePHTypeChangeView::InitData()
{
    QMVUIFundBaseForm::InitData();
    m_headString = QStringLiteral("分红方式设置");
    m_FHType.clear();
    m_ChargeType.clear();
    // No mode is chosen until viewDidLoad selects row 0, which is why ShowComboxView guards
    // against a negative row.
    m_nSelFHType = -1;
    m_nFunctionID = 4015;
    m_nsCode.clear();
    InitIndex();
}

void QMVUIFundBasePHTypeChangeView::InitIndex()
{
    // Forgets what belongs to the holding but not its code, so ClearInterface, which shares this
    // method, clears the code itself.
    m_nJJMCIndex = m_nCodeIndex = m_nGSDM = m_nFHType = -1;
    m_nsCurFHType.clear();
    m_nsName.clear();
    m_nsGSDM.clear();
    m_nsGSMC.clear();
}

void QMVUIFundBasePHTypeChangeView::viewDidLoad()
{
    QMVUIFundBaseForm::viewDidLoad();
    m_lblJJDM = Caption(this, QStringLiteral("基金代码"));
    m_lblFHType = Caption(this, QStringLiteral("分红方式"));
    m_lblCurFHType = Caption(this, QStringLiteral("当前设置"));
    m_lblJJMC = Caption(this, QStringLiteral("基金名称"));
    m_btfJJDM = ReadOnlyField(this, kCodeTag);
    m_btfFHType = ReadOnlyField(this, 991);
    m_btfFHType->setPlaceholder(QStringLiteral("点击选择分红方式"));
    m_btfCurFHType = ReadOnlyField(this, 992);
    m_btfJJMC = ReadOnlyField(this, 993);
    // The order of this list matters: the row number is what OnChangeType sends, 0 for "份额" and 1
    // for "现金". Reordering the texts would change the meaning of the request.
    m_FHType = {QStringLiteral("份额"), QStringLiteral("现金")};
    m_ChargeType = {QStringLiteral("默认"), QStringLiteral("前台"), QStringLiteral("后台")};
    // Values already stored in the members are put into the fields just made; the setters write to
    // both from then on.
    m_btfJJDM->setText(m_nsCode);
    m_btfCurFHType->setText(m_nsCurFHType);
    m_btfJJMC->setText(m_nsName);
    m_nSelFHType = 0;
    m_btfFHType->setText(m_FHType[0]);
    m_nSelChargeType = 0;
    CreateToolBar();
    int top = 0;
    // Each call returns the top of the next row, so the rows stack in the order of these calls.
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kFirstRow, m_lblJJDM, m_btfJJDM);
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kMiddleRow, m_lblFHType, m_btfFHType);
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kMiddleReadOnly, m_lblCurFHType, m_btfCurFHType);
    QMVUIBaseStyle::SetDialogTableCell(this, top, kLastReadOnly, m_lblJJMC, m_btfJJMC);
    // The button takes its place from the mode field, so it has to be made after the rows are laid
    // out; made earlier, it would not cover the row. It is raised so that a click reaches it and
    // not the read-only field beneath.
    m_btnFHType = QMVUIBaseStyle::CreateButtonWithFrame(m_btfFHType->geometry(), [this] { OnSelectFHType(); });
    m_btnFHType->setParent(this);
    m_btnFHType->setObjectName(QStringLiteral("modeButton"));
    m_btnFHType->show();
    m_btnFHType->raise();
    // The mode row is a picker, marked as the account-opening form's kind is.
    AddDropMarker(m_btnFHType, [this] { OnSelectFHType(); });
    PaintGround(this);
    m_pJYFundTradeComm = std::make_unique<QMVJYFundTradeComm>();
    m_pJYFundTradeComm->setm_pDelegate(this);
}

void QMVUIFundBasePHTypeChangeView::CreateToolBar()
{
    // The toolbar is made once; a further call only places it again.
    if (!m_pToolbar)
    {
        m_pToolbar = qmv::make<qmv::Toolbar>(this);
        m_pToolbar->setItems({{QStringLiteral("更改"), {}, [this] { OnChangeType(); }}});
        m_pToolbar->show();
    }
    PlaceToolbar(m_pToolbar, rect());
}

void QMVUIFundBasePHTypeChangeView::setFrame(const QRect& frame)
{
    QMVUIFundBaseForm::setFrame(frame);
    // Placed by the size of the new frame with its origin at zero, because the toolbar is a child
    // and uses the form's own coordinates.
    PlaceToolbar(m_pToolbar, QRect(QPoint(), frame.size()));
}

void QMVUIFundBasePHTypeChangeView::viewDidAppear(bool animated)
{
    QMVUIFundBaseForm::viewDidAppear(animated);
    m_pJYFundTradeComm->AddComm();
}

void QMVUIFundBasePHTypeChangeView::viewDidDisappear(bool animated)
{
    m_pJYFundTradeComm->RemoveComm();
    QMVUIFundBaseForm::viewDidDisappear(animated);
}

void QMVUIFundBasePHTypeChangeView::ClearInterface()
{
    // Clearing the company code makes OnChangeType refuse until another lookup has answered. The
    // chosen mode is left as it is, since it does not belong to the holding.
    InitIndex();
    m_nsCode.clear();
    m_sAskedCode.clear();
    m_btfJJDM->setText(QString());
    m_btfCurFHType->setText(QString());
    m_btfJJMC->setText(QString());
}

void QMVUIFundBasePHTypeChangeView::setM_nsCode(const QString& code)
{
    m_nsCode = code;
    // Only a code of exactly 6 characters is shown. The field is filled before the inquiry because
    // OnInquireFundCode reads the code from there, not from m_nsCode.
    if (code.size() != 6)
    {
        m_btfJJDM->setText(QString());
        return;
    }
    m_btfJJDM->setText(code);
    OnInquireFundCode();
}

void QMVUIFundBasePHTypeChangeView::setM_nsCurFHType(const QString& text)
{
    m_nsCurFHType = text;
    m_btfCurFHType->setText(text);
}

void QMVUIFundBasePHTypeChangeView::setM_nsName(const QString& name)
{
    m_nsName = name;
    m_btfJJMC->setText(name);
}

void QMVUIFundBasePHTypeChangeView::OnInquireFundCode()
{
    const QString code = m_btfJJDM->text();
    if (code.size() != 6 || !QMVServerListDeal::IsTradeLogin(QMVTradeGateLoginKind(pageType())))
        return;
    // Remembered for an answer that does not carry its own code; see dealInquireStockData.
    m_sAskedCode = Std(code);
    m_pJYFundTradeComm->JJInquireFundCode(m_sAskedCode, "", kLookupPage, false);
}

void QMVUIFundBasePHTypeChangeView::dealInquireStockData(const QMVTradeResult& result)
{
    // Five texts are enough, as the name is text 0 and the company code text 3. The fund code,
    // text 5, may be absent.
    if (result.m_ayTexts.size() < 5)
        return;
    const auto text = [&result](std::size_t i)
    {
        return i < result.m_ayTexts.size() && result.m_ayTexts[i] ? QString::fromUtf8(result.m_ayTexts[i]->View())
                                                                  : QString();
    };
    // Only the answer for the fund on show names its company.
    const QString answered = !text(5).isEmpty() ? text(5) : Text(m_sAskedCode);
    // With 000002 on show, a late answer that carries 000001 is dropped, so it cannot put its name
    // and company beside the wrong fund.
    if (answered != m_btfJJDM->text())
        return;
    setM_nsName(text(0));
    setM_nsGSDM(text(3));
}

void QMVUIFundBasePHTypeChangeView::OnSelectFHType()
{
    ShowComboxView(kModePicker, QStringLiteral("选择分红方式"));
}

void QMVUIFundBasePHTypeChangeView::ShowComboxView(uint32_t type, const QString& title)
{
    if (type != kModePicker)
        return;
    auto* combo = qmv::make<QMVCMyComboxView>(this);
    combo->setGeometry(rect());
    combo->SetCombox(type, m_FHType, std::max(0, m_nSelFHType));
    combo->m_rcShowRect = m_btfFHType->geometry();
    combo->setDelegate(this);
    combo->setTitle(title);
}

void QMVUIFundBasePHTypeChangeView::OnComboxSel(uint32_t comboxId, int row, const QString& /*text*/)
{
    // The row is checked against the list, as it indexes m_FHType below and is later sent as the
    // mode. A refused row leaves the former choice standing.
    if (comboxId != kModePicker || row < 0 || row >= m_FHType.size())
        return;
    m_nSelFHType = row;
    m_btfFHType->setText(m_FHType[row]);
}

void QMVUIFundBasePHTypeChangeView::OnChangeType()
{
    // The checks run in order and the first fault ends the attempt, so at most one of the messages
    // below is shown. Nothing is asked in between: once they pass, the request goes out on this
    // press.
    if (!IsCanTrade(true, nullptr))
        return;
    const QString code = m_btfJJDM->text();
    if (code.size() < 6)
    {
        VugMsgBox(QMVTradeText::Title, "输入基金代码不正确！");
        return;
    }
    if (m_nsGSDM.isEmpty())
    {
        VugMsgBox(QMVTradeText::Title, "基金公司代码错误，请重新查询！");
        return;
    }
    m_pJYFundTradeComm->JJFHTypeChange(Std(code), Std(m_nsGSDM), m_nSelFHType, -1);
}

void QMVUIFundBasePHTypeChangeView::DealInputData(QMVUINumTextField* field, int /*type*/)
{
    if (!field)
        return;
    if (field->property("tag").toInt() == kCodeTag && field->text().size() == 6 && field->text() != field->preString)
        OnInquireFundCode();
    field->clearFocus();
}

void QMVUIFundBasePHTypeChangeView::DealGetTradeDataSucc(const QMVTradeResult& result)
{
    // Only the lookup's answer changes the form; a result with another code, such as that of the
    // change itself, is ignored here.
    if (result.m_nCode == QMVTradeCode::StockInquiry)
        dealInquireStockData(result);
}
