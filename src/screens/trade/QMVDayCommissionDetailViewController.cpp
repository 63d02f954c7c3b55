/*
 * Shows one row of a query as titles and values, and can send that row's operation over the
 * trading link. The query view in m_Delegate holds the rows and the selected index; stepping
 * changes that index, and ShowSelectedRow copies the row and reloads the table. An operation runs
 * from Operator through the alert into m_strSending, leaves in OnRequestData and is answered in
 * OnCommNotify. m_bAwaiting is set from the confirmation until an answer, a cancel or a time-out,
 * and blocks stepping and a second operation meanwhile.
 */
#include "screens/trade/QMVDayCommissionDetailViewController.h"

#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVVugColor.h"
#include "foundation/QMVVugMsgBox.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVCExchangeComm.h"
#include "platform/Navigation.h"
#include "protocol/QMVCJyDataParse.h"
#include "protocol/QMVExchangeDealRequest.h"
#include "trade/QMVBaseJYComm.h"
#include "ui/QMVUIGlobals.h"
#include "ui/widgets/QMVTableCells.h"

#include <QLabel>
#include <QToolButton>

namespace
{

constexpr QRect kViewFrame(0, 0, 768, 611);
constexpr QRect kListFrame(0, 0, 320, 372);
constexpr QRect kBarFrame(0, 372, 320, 44);

struct Scheme
{
    QColor background;
    QColor separator;
    int first = 0;  // the text of the cell's first label
    int second = 0; // and of its second
};

// Format 0 gives the dark scheme, and every other value the light one.
Scheme SchemeOf(int format)
{
    if (format == 0)
        return {.background = QColor(0x232323),
                .separator = QColor(0x3B3B3B),
                .first = QMVColour::Yellow,
                .second = QMVColour::DarkLabel};
    return {.background = QColor(0xF3F3F3),
            .separator = QColor(0xD6D6D6),
            .first = QMVColour::WhiteLabel,
            .second = 0x919191};
}

} // namespace

QMVDayCommissionDetailViewController::QMVDayCommissionDetailViewController(QObject* parent)
    : QMVMyTimerViewController(parent)
    , m_nKey(QMVNewCommKey())
{
}

// Covers a screen destroyed while still registered; after viewDidDisappear the flag is down and
// nothing is removed twice.
QMVDayCommissionDetailViewController::~QMVDayCommissionDetailViewController()
{
    if (m_bRegistered && g_pExchangeComm)
        g_pExchangeComm->Remove(this);
}

void QMVDayCommissionDetailViewController::viewDidLoad()
{
    QMVMyTimerViewController::viewDidLoad();
    CreateTableView();
    CreateToolbar();
    LockInterface(true);
    ReuseOfDetailData(DetailOfStock);
    setHidesBackButton(false);
    view()->setFrame(kViewFrame);
}

void QMVDayCommissionDetailViewController::CreateTableView()
{
    // A second call replaces the table, so a changed m_nDrawFormat takes effect by calling this
    // again.
    if (m_tableView)
        delete m_tableView.data();
    const Scheme scheme = SchemeOf(m_nDrawFormat);
    view()->setBackgroundColor(scheme.background);
    m_tableView = new qmv::TableView(view());
    m_tableView->setGeometry(kListFrame);
    for (QWidget* ground : {static_cast<QWidget*>(m_tableView.data()), m_tableView->viewport()})
    {
        QPalette palette = ground->palette();
        palette.setColor(QPalette::Window, scheme.background);
        palette.setColor(QPalette::Base, scheme.background);
        ground->setPalette(palette);
        ground->setAutoFillBackground(true);
    }
    m_tableView->setSource(this);
    m_tableView->show();
    m_tableView->reloadData();
}

void QMVDayCommissionDetailViewController::CreateToolbar()
{
    if (m_toolBar)
        return;
    m_toolBar = qmv::make<qmv::Toolbar>(view());
    m_toolBar->setItems({
        {QStringLiteral("上一条"), {}, [this] { BackPage(); }},
        {QStringLiteral("下一条"), {}, [this] { NextPage(); }},
    });
    m_toolBar->setFrame(kBarFrame);
    m_toolBar->show();
}

int QMVDayCommissionDetailViewController::numberOfRows(const qmv::TableView&, int /*section*/)
{
    return int(titileOfStock.size());
}

qmv::TableCell* QMVDayCommissionDetailViewController::cellForRow(qmv::TableView& /*table*/, qmv::IndexPath path)
{
    auto* cell = new QMVSearchGridTableCell;
    // The title on the left and its value beside it, wide enough for an
    // account or an order number, whichever label the query style gives
    // each.
    const bool newStyle = g_pSystermConfig && g_pSystermConfig->m_bUseNewQueryStyle;
    const int titleTag = newStyle ? QMVSearchGridTableCell::kSecondTag : QMVSearchGridTableCell::kFirstTag;
    // The two styles swap the labels' tags, so the frames are set by role: the title stays on the
    // left in both.
    const int valueTag = newStyle ? QMVSearchGridTableCell::kFirstTag : QMVSearchGridTableCell::kSecondTag;
    if (QLabel* title = QMVCellLabel(cell, titleTag))
        title->setGeometry(15, 9, 105, 24);
    if (QLabel* value = QMVCellLabel(cell, valueTag))
        value->setGeometry(125, 9, 180, 24);
    const int row = path.row;
    // Rows are counted by titles, and values may be fewer: with 5 titles and 3 values, rows 3 and
    // 4 return a cell without text.
    if (row < titileOfStock.size() && row < subArray.size())
    {
        const Scheme scheme = SchemeOf(m_nDrawFormat);
        cell->SetContentText(QStringLiteral("%1").arg(titileOfStock[row]), subArray[row]);
        cell->SetContentTextColor(scheme.first, scheme.second);
    }
    return cell;
}

void QMVDayCommissionDetailViewController::ReuseOfDetailData(const QStringList& values)
{
    // Values beyond the last title are cut off, so 12 values under 10 titles leave 10.
    subArray = values.mid(0, std::min(titileOfStock.size(), values.size()));
}

// Needs m_Delegate set, which both callers check first. An index outside the rows empties the
// values but keeps the titles.
void QMVDayCommissionDetailViewController::ShowSelectedRow()
{
    const auto& rows = m_Delegate->GridRows();
    const int row = m_Delegate->m_nSelectRow;
    DetailOfStock.clear();
    if (row >= 0 && row < int(rows.size()))
        for (const std::string& cell : rows[std::size_t(row)])
            DetailOfStock << QString::fromStdString(cell);
    ReuseOfDetailData(DetailOfStock);
    if (m_tableView)
        m_tableView->reloadData();
    LockInterface(true);
}

void QMVDayCommissionDetailViewController::NextPage()
{
    // While an answer is awaited the row on show must stay the one the request was written for.
    if (!m_Delegate || m_bAwaiting)
        return;
    if (m_Delegate->m_nSelectRow + 1 >= int(m_Delegate->GridRows().size()))
        return;
    ++m_Delegate->m_nSelectRow;
    ShowSelectedRow();
}

void QMVDayCommissionDetailViewController::BackPage()
{
    if (!m_Delegate || m_bAwaiting || m_Delegate->m_nSelectRow <= 0)
        return;
    --m_Delegate->m_nSelectRow;
    ShowSelectedRow();
}

// The limits match those in BackPage and NextPage: on row 0 of 3 only the second button is
// enabled, on row 2 only the first. It must run after each change of row.
void QMVDayCommissionDetailViewController::LockInterface(bool enabled)
{
    if (!m_Delegate || !m_toolBar || m_toolBar->buttons()->count() < 2)
        return;
    const int row = m_Delegate->m_nSelectRow;
    const int rows = int(m_Delegate->GridRows().size());
    m_toolBar->buttons()->button(0)->setEnabled(enabled && row - 1 >= 0);
    m_toolBar->buttons()->button(1)->setEnabled(enabled && row + 1 < rows);
}

void QMVDayCommissionDetailViewController::Operator()
{
    if (!m_Delegate || m_bAwaiting)
        return;
    QMVCHqDataBuffer text;
    // Called with 0 the query view only supplies the question; the confirmed alert calls it again
    // with 1 to write the request under m_nKey.
    if (!m_Delegate->GetOperatorAndShowMessage(0, &text))
        return;
    VugMsgBox6(QStringLiteral("系统提示"), text.GetNsString(), this, kConfirmTag, 1);
}

void QMVDayCommissionDetailViewController::alertViewClickedButtonAtIndex(int tag, int buttonIndex)
{
    if (tag != kConfirmTag || buttonIndex != 0 || !m_Delegate || m_bAwaiting)
        return;
    if (!m_Delegate->GetOperatorAndShowMessage(1, &m_strSending, m_nKey))
        return;
    // Raised before the sending starts, because GiveUpWait does nothing unless a wait is open.
    m_bAwaiting = true;
    OnSendDataState();
}

unsigned QMVDayCommissionDetailViewController::OnRequestData(int /*wParam*/, const CNI_General* /*event*/)
{
    if (g_pExchangeComm && m_cBeSending && m_strSending.GetLength() > 0)
        g_pExchangeComm->SendData(m_strSending.m_lpszBuffer(), m_strSending.GetLength());
    // Sent once: a later ready link finds nothing to send again.
    m_strSending.Empty();
    m_cBeSending = 0;
    return 0;
}

unsigned QMVDayCommissionDetailViewController::OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* /*event*/)
{
    // Answers under another key, and late ones after the wait was given up, are ignored.
    if (!reply || !reply->IsIphoneKey(m_nKey) || !m_bAwaiting)
        return 0;
    // Must be cleared before OnRecvDataState, which ends in GiveUpWait: with the flag still up, an
    // answer that did arrive would be treated as a time-out.
    m_bAwaiting = false;
    OnRecvDataState();
    const int errorNo = reply->GetErrorNo();
    // The server's own message is shown whatever the error number; the number appears only when it
    // is negative and no message came, as in "操作失败，错误号：-5".
    if (const char* message = reply->GetErrorMessage())
        VugMsgBox("系统提示", message);
    else if (errorNo < 0)
        VugMsgBox("系统提示", ("操作失败，错误号：" + std::to_string(errorNo)).c_str());
    if (QMVExchangeDealRequest::IsExitError(errorNo))
        OnNeedLoginout(1);
    else
        OnCancel();
    return 0;
}

void QMVDayCommissionDetailViewController::OnDealCancel()
{
    QMVMyTimerViewController::OnDealCancel();
    GiveUpWait();
}

void QMVDayCommissionDetailViewController::OnRecvDataState()
{
    QMVMyTimerViewController::OnRecvDataState();
    // Still waiting here means the time-out ran out.
    GiveUpWait();
}

void QMVDayCommissionDetailViewController::GiveUpWait()
{
    if (!m_bAwaiting)
        return;
    m_bAwaiting = false;
    // Read before the buffer is emptied below. OnRequestData empties it on sending, so an empty
    // buffer here means the request may be out; a full one is dropped without a message.
    const bool left = m_strSending.IsEmpty();
    m_strSending.Empty();
    m_cBeSending = 0;
    if (left)
        VugMsgBox("系统提示", QMVTradeText::MayHaveGone);
}

void QMVDayCommissionDetailViewController::viewDidAppear(bool animated)
{
    // The screen can appear more than once, and the flag keeps it from being added to the link
    // twice.
    if (g_pExchangeComm && !m_bRegistered)
    {
        g_pExchangeComm->Add(this);
        m_bRegistered = true;
    }
    QMVMyTimerViewController::viewDidAppear(animated);
}

void QMVDayCommissionDetailViewController::viewDidDisappear(bool animated)
{
    if (m_bRegistered && g_pExchangeComm)
        g_pExchangeComm->Remove(this);
    m_bRegistered = false;
    QMVMyTimerViewController::viewDidDisappear(animated);
}

void QMVDayCommissionDetailViewController::OnNeedLoginout(int /*backs*/)
{
    // The argument is dropped: the base class gets 2 even when OnCommNotify passes 1.
    QMVMyTimerViewController::OnNeedLoginout(2);
}

void QMVDayCommissionDetailViewController::OnCancel()
{
    if (g_navigationController)
        g_navigationController->pop(false);
}
