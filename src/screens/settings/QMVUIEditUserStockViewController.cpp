/*
 * Keeps an editable table over m_rows, a working copy of stored watch list 0 that is read when the
 * view loads. Additions and deletions go to the copy and to the stored list in the same step,
 * while a move changes only the copy until SaveUserStock writes the whole copy back. An addition
 * spans several events: the button opens the search, AddStock checks the choice and asks, and the
 * alert callback adds the stock held in m_pStock.
 */
#include "screens/settings/QMVUIEditUserStockViewController.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVVugColor.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/core/QMVQuoteHost.h"
#include "screens/report/QMVUIEditStockTableCell.h"
#include "screens/report/QMVUIEditStockView.h"
#include "ui/QMVUIBaseStyle.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUINavgationbarView.h"
#include "ui/QMVUIStockQuery.h"

#include <algorithm>

namespace
{
constexpr int kCodeLength = 6;
constexpr uint32_t kWhiteThemeText = 0x222222;
constexpr uint32_t kWhiteThemeLine = 0xE3E6EA;

// Without a display style the answer is false, so the table stays transparent and the cells keep
// their own colours.
bool WhiteTheme()
{
    return g_pDefStyle && g_pDefStyle->m_nBackStyle != 0;
}
// Both frames are in header coordinates: 153 + 133 = 286 leaves 20 pixels before the next button
// at 306, and 3 + 38 = 41 stays inside the header's 45.
constexpr QRect kSaveFrame{153, 3, 133, 38};
constexpr QRect kAddFrame{306, 3, 133, 38};

// The header is the button's Qt parent and deletes it, which is why the controller holds the
// result only in a QPointer. The explicit show() matters when the header is already visible, since
// Qt leaves a child added then hidden.
QMVUIImageButton* HeaderButton(QWidget* header, const QString& title, const QRect& frame, std::function<void()> action)
{
    auto* button = new QMVUIImageButton(header);
    const QString image = QStringLiteral("QMVSysSettingButton.png");
    button->setBackgroundImage(image, image);
    button->setTitleColor(Qt::black, Qt::gray);
    button->setFontSize(16);
    button->setText(title);
    button->setGeometry(frame);
    button->setAction(std::move(action));
    button->show();
    return button;
}

// Only the code counts; two records that differ in anything else are still the same stock.
bool SameStock(const StockUserInfo& a, const StockUserInfo& b)
{
    return QMVComCodeInfo(&a.m_ciStockCode, &b.m_ciStockCode) == 0;
}

// Takes the stock out of the stored watch list and the shared one; false
// when the list file could not be written.
bool RemoveStored(const StockUserInfo& stock)
{
    // The list is read afresh instead of being taken from the editor's rows, so a deletion does
    // not also store row moves that the user has not saved yet.
    std::vector<StockUserInfo> stored;
    QMVCMsgWnd::GetUserStock(0, &stored);
    std::erase_if(stored, [&](const StockUserInfo& s) { return SameStock(s, stock); });
    std::erase_if(g_ayUserStock, [&](const StockUserInfo& s) { return SameStock(s, stock); });
    g_bIsUserStockChanged = true;
    return QMVCMsgWnd::SetUserStock(0, stored) == 0;
}

// Reads the stored list back, because the alert callback needs to know whether an addition really
// arrived there and not only whether it was accepted.
bool IsStored(const StockUserInfo& stock)
{
    std::vector<StockUserInfo> stored;
    QMVCMsgWnd::GetUserStock(0, &stored);
    return std::any_of(stored.begin(), stored.end(), [&](const StockUserInfo& s) { return SameStock(s, stock); });
}

// A change that reached the server but not the list file: the rows keep it
// for "修改完成".
void StoreFailed()
{
    VugMsgBox("系统提示", "自选股文件写入失败，请稍后点击“修改完成”重新保存。");
}
} // namespace

QMVUIEditUserStockViewController::QMVUIEditUserStockViewController(QObject* parent)
    : QMVUIBaseIPadViewController(parent)
{
    // viewDidLoad passes this value on to LoadLayoutMutilViews, so it has to be set before the
    // view loads.
    m_nPageInfo = 0x4;
    setTitle(QStringLiteral("自选股编辑"));
}

QMVUIEditUserStockViewController::~QMVUIEditUserStockViewController()
{
    // The table belongs to the view and may outlive this object; detaching the source keeps it
    // from asking a destroyed controller for rows. The QPointer is null if the table went first.
    if (m_table)
        m_table->setSource(nullptr);
}

void QMVUIEditUserStockViewController::viewDidLoad()
{
    // The order matters: header and table must exist before LoadLayoutMutilViews, which skips
    // whichever is missing, and the rows must be read before Reload shows them.
    QMVUIBaseIPadViewController::viewDidLoad();
    m_header = QMVUIBaseStyle::initQMVUIBaseCellSection(view(), QStringLiteral("自选股编辑"));
    m_header->raise();
    m_save = HeaderButton(m_header, QStringLiteral("修改完成"), kSaveFrame, [this] { SaveUserStock(); });
    // The lambda captures this and reads m_add when the button is pressed, by which time the
    // assignment on this line is done.
    m_add = HeaderButton(m_header, QStringLiteral("添加自选"), kAddFrame, [this] { OnAddStock(m_add); });

    m_table = new qmv::TableView(view());
    m_table->setSource(this);
    // The white theme's rows are light, as the quote lists' are.
    m_table->setStyleSheet(WhiteTheme() ? QStringLiteral("background:#ffffff;")
                                        : QStringLiteral("background:transparent;"));
    m_table->setEditing(true);
    m_table->show();
    LoadUserStock();
    LoadLayoutMutilViews(m_nPageInfo, 0);
    Reload();
}

void QMVUIEditUserStockViewController::LoadLayoutMutilViews(uint32_t pageInfo, uint32_t mode)
{
    QMVUIBaseIPadViewController::LoadLayoutMutilViews(pageInfo, mode);
    // The header takes the top 45 pixels of the centre area and the table the rest: a centre of
    // 800 x 600 at 0,0 gives a table at y 45 with height 555. Without a centre view the whole root
    // view is divided the same way.
    const QRect centre = m_pCenterView ? m_pCenterView->geometry() : view()->rect();
    if (m_header)
        m_header->setGeometry(centre.x(), centre.y(), centre.width(), kHeaderHeight);
    if (m_table)
    {
        m_table->setGeometry(centre.adjusted(0, kHeaderHeight, 0, 0));
        m_table->raise();
    }
}

void QMVUIEditUserStockViewController::SetRightButtonItem(long kind, const QString&, std::function<void()>)
{
    // The caller's title and action are ignored; the button runs OnReturnBack and does not pass
    // through SaveUserStock.
    QMVSetCloseButton(navigationItem(), kind, [this] { OnReturnBack(); });
}

void QMVUIEditUserStockViewController::LoadUserStock()
{
    std::vector<StockUserInfo> rows;
    // A negative result means the read failed, and whatever it left in the vector is dropped. The
    // rows are replaced as a whole, so moves not yet saved are lost on a second call.
    if (QMVCMsgWnd::GetUserStock(0, &rows) < 0)
        rows.clear();
    m_rows = std::move(rows);
}

void QMVUIEditUserStockViewController::Reload()
{
    if (!m_table)
        return;
    m_table->reloadData();
    // Laying out at once lets the alert callback scroll to a row it has just added.
    m_table->layoutIfNeeded();
}

bool QMVUIEditUserStockViewController::SaveUserStock()
{
    // Zero is success here. On failure the method returns before closing, so the rows survive for
    // another try.
    if (QMVCMsgWnd::SetUserStock(0, m_rows) != 0)
    {
        VugMsgBox("系统提示", QMVCMsgWnd::kUserStockSaveFailed);
        return false;
    }
    g_bIsUserStockChanged = true;
    QMVCMsgWnd::GetUserStock(0, true);
    // Nothing after this call touches a member, so the message does not depend on the editor still
    // being open.
    OnReturnBack();
    VugMsgBox("系统提示", "保存自选股成功！");
    return true;
}

void QMVUIEditUserStockViewController::OnAddStock(QWidget* sender)
{
    if (!sender)
        return;
    // Without a system configuration the kNibQuery layout is used.
    const bool newStyle = g_pSystermConfig && g_pSystermConfig->m_bUseNewQueryStyle;
    auto query =
        QMVUIStockQuery::Make(QString::fromLatin1(newStyle ? QMVUIStockQuery::kNibDigits : QMVUIStockQuery::kNibQuery));
    if (!query)
        return;
    query->needCancelButton = false;
    query->searchOrAddSotck = false;
    // mapTo requires view() to be an ancestor of the sender. Only the left edge is then limited: x
    // 1000 becomes 935, x 400 stays, and the size is unchanged. The query must be fully set up
    // before it is moved into PopViewController.
    QRect rect(sender->mapTo(view(), QPoint(0, 0)), sender->size());
    rect.moveLeft(std::min(rect.x(), kMaxPopoverX));
    query->m_rcFrom = rect;
    PopViewController(std::move(query), rect, 1);
}

void QMVUIEditUserStockViewController::AddStock(const StockUserInfo* stock)
{
    // Done before the null test, so it also happens when no stock was chosen.
    PushViewController(nullptr, 0);
    if (!stock)
        return;
    SetStock(stock);
    // A copy is kept because the question is answered later, when the caller's pointer may no
    // longer be valid.
    m_pStock = *stock;
    // Both lists are searched, since the rows can differ from the stored list, for instance after
    // a failed write. FindUserStock reports a hit as an index of 0 or more.
    if (QMVCMsgWnd::FindUserStock(0, &m_pStock, 0) >= 0 ||
        std::any_of(m_rows.begin(), m_rows.end(), [&](const StockUserInfo& s) { return SameStock(s, m_pStock); }))
    {
        VugMsgBox("系统提示", "该股票已经添加到我的自选中。");
        return;
    }
    const QString name = GetStockInfoName(&m_pStock).GetNsString();
    VugMsgBox6(QStringLiteral("系统提示"), QStringLiteral("您确定添加自选股：") + name + QStringLiteral("吗？"), this,
               kAddConfirmTag, QMVTextAlignCenter);
}

void QMVUIEditUserStockViewController::alertViewClickedButtonAtIndex(int tag, int buttonIndex)
{
    // Button 0 is the confirmation; any other button, or an alert with another tag, changes
    // nothing.
    if (tag != kAddConfirmTag || buttonIndex != 0)
        return;
    const StockUserInfo stock = m_pStock;
    // Checked again because the rows may have changed while the question was open.
    if (std::any_of(m_rows.begin(), m_rows.end(), [&](const StockUserInfo& s) { return SameStock(s, stock); }))
        return;
    g_bIsUserStockChanged = true;
    // The shared list stores the stock and hands the addition on, once, to
    // the server; the rows keep what is being edited, the stock after them.
    if (QMVCMsgWnd::AddDelUserStock(1, &stock, 0, QMVCMsgWnd::kPromptNoneCallerTellsFailure) == 0)
        return;
    // The row is added even when the file lacks the stock, so that "修改完成" can still write it.
    if (!IsStored(stock))
        StoreFailed();
    m_rows.push_back(stock);
    Reload();
    // The new row is the last one: with five rows after the addition its index is 4.
    if (m_table)
        m_table->scrollToRow({0, int(m_rows.size()) - 1});
}

int QMVUIEditUserStockViewController::numberOfRows(const qmv::TableView&, int)
{
    return int(m_rows.size());
}

qmv::TableCell* QMVUIEditUserStockViewController::cellForRow(qmv::TableView&, qmv::IndexPath path)
{
    auto* cell = new QMVUIEditStockTableCell;
    cell->setObjectName(QStringLiteral("cell"));
    QString name, code;
    // A row outside the list still gets a cell, with empty name and code, so the table never
    // receives null.
    if (InList(path.row))
    {
        const StockUserInfo& stock = m_rows[std::size_t(path.row)];
        name = QString::fromUtf8(GetStockInfoName(&stock).View());
        // At most six characters are shown; substr returns a shorter code whole.
        const auto text = CodeText(stock.m_ciStockCode).substr(0, kCodeLength);
        code = QString::fromLatin1(text.data(), int(text.size()));
    }
    cell->SetContentText(name, code);
    if (WhiteTheme())
    {
        cell->SetContentTextColor(kWhiteThemeText, kWhiteThemeText);
        cell->SetSeparatorColor(kWhiteThemeLine);
    }
    return cell;
}

void QMVUIEditUserStockViewController::commitDelete(qmv::TableView& table, qmv::IndexPath path)
{
    if (!InList(path.row))
        return;
    // This must be a copy: after the erase below, a reference would name the next stock or nothing
    // at all, and RemoveStored still needs this one.
    const StockUserInfo stock = m_rows[std::size_t(path.row)];
    if (auto* host = QMVGetQuoteHost())
        host->AddDelStock(stock, 1, path.row, 0);
    // The rows shrink before the table is told, so that numberOfRows already gives the new count
    // if deleteRow asks for it. The host was given path.row while it still matched the list.
    m_rows.erase(m_rows.begin() + path.row);
    table.deleteRow(path);
    // The stored list loses the stock now, as the server's has: closing
    // without saving keeps the two lists alike.
    if (!RemoveStored(stock))
        StoreFailed();
}

void QMVUIEditUserStockViewController::moveRow(qmv::TableView&, qmv::IndexPath from, qmv::IndexPath to)
{
    // The flag is raised only when MoveStock reports a change. The stored list is left alone until
    // SaveUserStock.
    if (QMVUIEditStockView::MoveStock(m_rows, from.row, to.row))
        g_bIsUserStockChanged = true;
}
