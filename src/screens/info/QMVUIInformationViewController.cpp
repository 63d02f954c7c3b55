/*
 * Requests news rows through an information client, shows them in a table and opens the tapped
 * row's article in a screen of its own. Control runs in a loop: a request leaves through
 * OnRequestData, the client answers through GetInfoDataSucc, and that either finishes the list or
 * issues a second request through LoadPageData. The flag m_bReQuestData links these steps: while
 * it is false a reply replaces m_myarray, while it is true the reply is appended. The table reads
 * m_myarray directly, so a change to the rows has to be followed by reloadData. Page turns repeat
 * the first request after moving the client's page.
 */
#include "screens/info/QMVUIInformationViewController.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVMarketType.h"
#include "foundation/QMVVugColor.h"
#include "foundation/QMVVugMsgBox.h"
#include "platform/Images.h"
#include "platform/Popover.h"
#include "platform/Theme.h"
#include "screens/info/QMVUIInfoContentViewController.h"
#include "screens/info/QMVUIInfoContentWebViewController.h"
#include "ui/QMVUIBaseNavController.h"
#include "ui/QMVUIBaseStyle.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIExtensions.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUIShell.h"
#include "ui/QMVUITags.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include <cstring>

namespace
{
// Added to the row to form the accessory button's tag, so row 3 gets tag 10003.
constexpr int kAccessoryTagBase = 10000;
constexpr int kPopupWidth = 540;
constexpr int kPopupHeight = 580;

// With no style object loaded the answer is false, so the dark colours are the fallback.
bool IsWhiteTheme()
{
    return g_pDefStyle && g_pDefStyle->m_nBackStyle != 0;
}

// A row of the list over its background picture. Its headline takes one
// line of the row: two lines of the font do not fit in 36 points, and a long
// headline ends in "…" (the article names it whole).
class InfoCell : public qmv::TableCell
{
public:
    explicit InfoCell(const QString& background)
        : m_background(background)
    {
    }
    void setTitle(const QString& title)
    {
        // The full text is kept apart from the label, because the label may hold a shortened copy
        // that could not be widened again after a resize.
        m_title = title;
        FitTitle();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The fill comes first, so a row with no picture name still gets a ground in the theme's
        // colour.
        painter.fillRect(rect(), colorByCOLORREF(IsWhiteTheme() ? QMVColour::White : QMVColour::DarkGround));
        if (!m_background.isEmpty())
            painter.drawPixmap(rect(), qmv::Images::pixmap(m_background, size()));
    }
    void layoutContent(const QRect& area) override
    {
        qmv::TableCell::layoutContent(area);
        // The base layout may have changed the label's width, so the headline is cut again from
        // the full text.
        FitTitle();
    }

private:
    void FitTitle()
    {
        QLabel* label = textLabel();
        const int width = label->width();
        // Before the first layout the width can be 0, and eliding to that would lose the headline;
        // the full text is set until a real width is known.
        label->setText(width > 0 ? QFontMetrics(label->font()).elidedText(m_title, Qt::ElideRight, width) : m_title);
    }

    QString m_background;
    QString m_title;
};
} // namespace

QMVUIInformationViewController::QMVUIInformationViewController()
    : m_pInfoBase(std::make_unique<QMVCInfoBase>())
{
    m_pInfoBase->setM_pDelegate(this);
    m_bShowInViewNoNav = true;
}

// The table is a child of the view and the client is a member, so both can outlive this body.
// Detaching them first keeps either from calling back into a controller that is being torn down.
QMVUIInformationViewController::~QMVUIInformationViewController()
{
    if (m_tableView)
        m_tableView->setSource(nullptr);
    m_pInfoBase->setM_pDelegate(nullptr);
}

QMVImforItem QMVUIInformationViewController::Placeholder()
{
    QMVImforItem item;
    item.m_newscontent = QStringLiteral("正在请求数据，请稍候...");
    // The value -1 makes cellForRow leave out the accessory and DealSelectRow ignore the tap.
    item.m_nIsIndex = -1;
    return item;
}

const char* QMVUIInformationViewController::MarketNewsKey(uint16_t marketType)
{
    switch (MakeMarket(marketType))
    {
    case QMVMarket::Futures:
        return "28";
    case QMVMarket::HongKong:
    case QMVMarket::Forex:
    case QMVMarket::Overseas:
        return "27";
    default:
        return "1";
    }
}

const char* QMVUIInformationViewController::NoticeText()
{
    return "财经短信快讯每个交易日为您发送市场要闻与盘中提示。如需订阅，请联系您的客户经理或拨打客服热线办理。";
}

void QMVUIInformationViewController::viewDidLoad()
{
    QMVUIBaseInformationViewController::viewDidLoad();
    if (IsWhiteTheme())
        view()->setBackgroundColor(Qt::white);
    if (!m_bFullScreen)
        view()->setFrame(m_rcFixedBox.toRect());
    m_bIsInfoComm = 1;
    // The list starts with the waiting row, so the table has something to show before the first
    // reply.
    m_myarray.push_back(Placeholder());
    CreateTableView();
    QMVUIBaseStyle::SetTableViewStyleReport(m_tableView, 0);
}

void QMVUIInformationViewController::CreateTableView()
{
    // Deleting the old table also clears the QPointer, so a repeated call leaves one table in the
    // view. The new one is owned by its parent view.
    delete m_tableView.data();
    auto* table = new qmv::TableView(view());
    table->setGeometry(QRect(QPoint(0, 0), m_rcFixedBox.size().toSize()));
    QMVUIBaseStyle::SetTableViewStyle(table, IsWhiteTheme() ? 1 : 0);
    table->setSource(this);
    table->setPullEnabled(true);
    // Passing this as the context object ends the connection when the controller is destroyed. A
    // pull of 59 is ignored, one of 60 turns the page.
    connect(table, &qmv::ScrollView::pulled, this,
            [this](qmv::ScrollView::Edge edge, int distance)
            {
                if (distance < kPullToTurn)
                    return;
                if (edge == qmv::ScrollView::Edge::Bottom)
                    OnTurnPageNext();
                else if (edge == qmv::ScrollView::Edge::Top)
                    OnTurnPageBack();
            });
    table->show();
    m_tableView = table;
}

void QMVUIInformationViewController::viewDidAppear(bool animated)
{
    // Each appearance sends a new request, whose reply replaces the rows. The base class step runs
    // just for a full-screen list.
    OnReflush();
    if (m_bFullScreen)
        QMVUIBaseInformationViewController::viewDidAppear(animated);
}

void QMVUIInformationViewController::viewDidDisappear(bool animated)
{
    m_pInfoBase->RemoveComm();
    if (m_bFullScreen)
        QMVUIBaseInformationViewController::viewDidDisappear(animated);
}

void QMVUIInformationViewController::ResetViewBox(const QRectF& rect)
{
    QMVUIBaseInformationViewController::ResetViewBox(rect);
    // The table is placed relative to the view, so the box's size is used and its position
    // dropped.
    if (m_tableView)
        m_tableView->setGeometry(QRect(QPoint(0, 0), rect.size().toSize()));
}

void QMVUIInformationViewController::OnReflush()
{
    OnRequestData();
}

void QMVUIInformationViewController::OnRequestData()
{
    if (!m_pInfoBase)
        return;
    // The market request of an earlier hot-news sequence emptied the code:
    // hot news always ask for the stock the list shows, and their reply
    // replaces the rows.
    if (m_bHotNews)
    {
        const StockUserInfo& stock = m_pStock;
        m_pInfoBase->m_sStockCode.Empty();
        m_pInfoBase->m_sStockName.Empty();
        m_pInfoBase->m_sStockCode.CopyStr(CodeText(stock.m_ciStockCode));
        // strnlen bounds the read to the array, so a name that fills it without a terminating zero
        // is still copied correctly.
        m_pInfoBase->m_sStockName.CopyStr(
            std::string_view(stock.m_cStockName, strnlen(stock.m_cStockName, sizeof stock.m_cStockName)));
    }
    // Cleared before the request, so the coming reply starts a new list even if a market request
    // was still pending.
    m_bReQuestData = false;
    QMVCHqDataBuffer request;
    if (m_bHotNews)
    {
        const QMVCHqDataBuffer key("000");
        m_pInfoBase->GetMenu(&key, &request, 0, false);
    }
    else
        m_pInfoBase->GetMenu(nullptr, &request, 0, false);
}

void QMVUIInformationViewController::LoadPageData()
{
    const QMVCHqDataBuffer key(MarketNewsKey(m_pStock.m_ciStockCode.m_cCodeType));
    // An empty code and name make this a request for the market family rather than for the stock.
    // The code stays empty until the next hot-news request, which OpenArticle has to allow for.
    m_pInfoBase->m_sStockCode.Empty();
    m_pInfoBase->m_sStockName.Empty();
    m_pInfoBase->m_nMaxCount = 4;
    QMVCHqDataBuffer request;
    m_pInfoBase->GetMenu(&key, &request, 0, false);
    // Tells GetInfoDataSucc to keep the hot news already listed and add the next reply below it.
    m_bReQuestData = true;
}

// Runs once per reply, so twice for a short hot-news list. For example, a first reply with 3 rows
// and m_nHaveMax 3 clears the list, calls LoadPageData and adds its 3 rows; a second reply of 4
// rows that no longer meets the hot-news test is appended, giving 7, and resets the flag.
void QMVUIInformationViewController::GetInfoDataSucc()
{
    StopProcessBar();
    if (!m_pInfoBase)
        return;
    // This test must come before LoadPageData, which sets the same flag for the next reply.
    if (!m_bReQuestData)
        m_myarray.clear();
    if (m_bHotNews && m_pInfoBase->m_bHotNews && m_pInfoBase->m_nHaveMax <= 5)
        LoadPageData();
    else
        m_bReQuestData = false;
    // When the client has m_bXXDL set, just the rows with open flag 0 are taken over; otherwise
    // the whole reply is.
    for (const QMVImforItem& item : m_pInfoBase->m_ayData)
        if (!m_pInfoBase->m_bXXDL || item.m_nIsIndex == 0)
            m_myarray.push_back(item);
    if (m_tableView)
    {
        m_tableView->show();
        m_tableView->reloadData();
        m_tableView->setContentOffset(QPoint(0, 0));
    }
    LockInterface(true);
}

void QMVUIInformationViewController::OnTurnPageNext()
{
    // The client moves its own position first; if it reports no move, no request is sent and the
    // rows stay as they are.
    if (m_pInfoBase && m_pInfoBase->NextPage())
        OnReflush();
}

void QMVUIInformationViewController::OnTurnPageBack()
{
    if (m_pInfoBase && m_pInfoBase->BackPage())
        OnReflush();
}

void QMVUIInformationViewController::ClearTableView()
{
    if (!m_tableView)
        return;
    m_myarray.assign(1, Placeholder());
    m_tableView->show();
    m_tableView->reloadData();
}

int QMVUIInformationViewController::numberOfRows(const qmv::TableView&, int)
{
    // Short lists are padded: 3 items still give 7 rows, and rows 3 to 6 are drawn blank by
    // cellForRow.
    return std::max<int>(kLeastRows, int(m_myarray.size()));
}

qmv::TableCell* QMVUIInformationViewController::cellForRow(qmv::TableView&, qmv::IndexPath path)
{
    const int row = path.row;
    // Padding rows have no item behind them, so they must be caught before m_myarray is indexed.
    if (row < 0 || row >= int(m_myarray.size()))
        return new InfoCell(QStringLiteral("QMVGrayCellBack.png"));
    const QMVImforItem& item = m_myarray[std::size_t(row)];
    // m_selectRow starts at 999, so in a list of ordinary length no row is highlighted until one
    // is tapped.
    const bool selected = row == m_selectRow;
    auto* cell =
        new InfoCell(selected ? QStringLiteral("QMVReportContentSelect.png") : QStringLiteral("QMVGrayCellBack.png"));
    QLabel* text = cell->textLabel();
    text->setFont(qmv::Theme::font(18));
    text->setAttribute(Qt::WA_TranslucentBackground);
    // Headlines come from the server; as plain text, any markup in them is shown literally instead
    // of being interpreted.
    text->setTextFormat(Qt::PlainText);
    const uint32_t colour = IsWhiteTheme() ? QMVWhiteInk : (selected ? QMVColour::White : 0xC8C8C8);
    QMVSetTextColor(text, colorByCOLORREF(colour));
    // Set after the font, because the shortening measures the text with the label's current font.
    cell->setTitle(item.m_newscontent);
    if (item.m_nIsIndex != -1)
    {
        auto* accessory = new QMVUIImageButton;
        accessory->setEnabled(false);
        accessory->setFixedSize(40, 40);
        const QString image =
            selected ? QStringLiteral("QMVAccessButtonF.png") : QStringLiteral("QMVAccessButtonB.png");
        accessory->setImage(image, image);
        QMVSetTag(accessory, row + kAccessoryTagBase);
        cell->setAccessory(accessory);
    }
    return cell;
}

void QMVUIInformationViewController::didSelectRow(qmv::TableView& table, qmv::IndexPath path)
{
    m_selectRow = path.row;
    DealSelectRow(&path);
    // The cells choose their picture and colour when built, so the highlight moves only once the
    // table is reloaded.
    table.reloadData();
}

void QMVUIInformationViewController::OnClickTableCellButton(qmv::TableCell* cell)
{
    if (!m_tableView || !cell)
        return;
    const qmv::IndexPath path = cell->indexPath();
    // A cell that the table no longer holds at that path is ignored, since its row may now stand
    // for another item. Unlike a row tap, this path leaves the highlight where it is.
    if (m_tableView->cellAt(path) == cell)
        DealSelectRow(&path);
}

void QMVUIInformationViewController::DealSelectRow(const qmv::IndexPath* path)
{
    // Also stops taps on padding rows: with 3 items, row 5 exists in the table but not in the
    // list.
    if (!path || m_myarray.empty() || path->row < 0 || path->row >= int(m_myarray.size()))
        return;
    // A copy, so the item stays valid even if the list is rebuilt while the notice or article is
    // opening.
    const QMVImforItem item = m_myarray[std::size_t(path->row)];
    switch (item.m_nIsIndex)
    {
    case -1:
    case 1:
        return;
    case 2:
    {
        const QStringList buttons{QStringLiteral("返回")};
        VugMsgBox3("系统提示", NoticeText(), nullptr, &buttons);
        return;
    }
    default:
        OpenArticle(item, path->row);
    }
}

void QMVUIInformationViewController::OpenArticle(const QMVImforItem& item, int row)
{
    std::unique_ptr<QMVUIBaseInformationViewController> article;
    // Borrowed from the article, which owns it; the pointer is good for as long as the article
    // lives.
    QMVCInfoBase* client = nullptr;
    if (m_nType == 0)
    {
        auto* text = qmv::make<QMVUIInfoContentViewController>();
        text->m_nType = m_nType;
        client = text->m_pInfoBase.get();
        article.reset(text);
    }
    else
    {
        auto* web = qmv::make<QMVUIInfoContentWebViewController>();
        web->m_nType = m_nType;
        // The web article receives its own copy of the rows and the tapped index, so later changes
        // to this list do not reach that copy.
        web->m_cellArray = m_myarray;
        web->m_cellIndex = row;
        client = web->m_pInfoBase.get();
        article.reset(web);
    }
    article->m_bHaveReturn = true;
    article->m_pNavController = m_pNavController;
    article->m_rcFixedBox = m_rcFixedBox;
    article->m_bShowInViewNoNav = false;
    article->setTitle(title());
    article->SetStock(&m_pStock);

    client->SetInfoTitleList(&m_myarray);
    client->m_nHaveCur = row;
    client->m_nStartPos = 1;
    client->m_sMenuID = item.m_nIndex;
    client->m_sStockCode = m_pInfoBase->m_sStockCode;
    // After a market request the client's code is empty. A text article whose item is marked
    // m_bF10News then gets the code of the list's stock back; other items keep the empty code.
    if (m_nType == 0 && m_pInfoBase->m_sStockCode.IsEmpty() && item.m_bF10News)
        client->m_sStockCode.CopyStr(CodeText(m_pStock.m_ciStockCode));
    article->ResetViewBox(m_rcFixedBox);

    // Ownership of the article passes to the navigation controller here, so article is null from
    // this point on.
    auto navigation = std::make_unique<QMVUIBaseNavController>(std::move(article));
    const int showStyle = g_pDefStyle ? g_pDefStyle->m_nShowStyle : 0;
    if (showStyle != 0)
    {
        auto* top = g_navigationController
                        ? qobject_cast<QMVUIBaseIPadViewController*>(g_navigationController->topScreen())
                        : nullptr;
        // With no navigation controller, or a top screen of another class, nothing opens and the
        // article is destroyed together with navigation.
        if (!top)
            return;
        const QRect frame = top->view()->frame();
        const QRect rect((frame.width() - 555) / 2, (frame.height() - 595) / 2, kPopupWidth, kPopupHeight);
        top->PopViewControllerWithoutArrow(std::move(navigation), rect, 1);
        if (top->popoverVC)
            top->popoverVC->setContentSize(QSize(kPopupWidth, kPopupHeight));
    }
    else if (m_nType != 0)
    {
        if (auto* shell = QMVGetUIShell())
            shell->PresentSheet(g_pCurrentShowVC, std::move(navigation), 1);
    }
}
