/*
 * Shows one stock list in a home page pane, chosen by m_pageType, with a title, a full-screen
 * button and, for the watch list, an editor. ViewDidLoad makes and places the parts on every frame
 * change, while LoadPageData turns the page type into a report and requests it. The answer comes
 * back through QMVUIBaseHQViewSetData and DealRecivedData, which fill the grid and post a single
 * redraw. m_stocks is kept in step with the grid's rows, so a selected row can be turned into the
 * stock to open.
 */
#include "screens/home/QMVUIHomePageReportGridView.h"

#include "foundation/QMVCVugRect.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/lists/QMVCReportBase.h"
#include "screens/home/QMVHomePane.h"
#include "screens/home/QMVUIHomeTabs.h"
#include "screens/report/QMVUIEditStockView.h"
#include "screens/report/QMVUIReportViewController.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUIImageView.h"

#include <QLabel>

namespace
{

const QString kBackground = QStringLiteral("QMVUIHomePageReport.png");
const QString kFullScreen = QStringLiteral("QMVUIHomePageFullScreen.png");
const QString kButton = QStringLiteral("QMVUIHomePageButton.png");
const QString kButtonHigh = QStringLiteral("QMVNavButtonBGHight.png");

// TitleOf, ReportInfoOf and FullScreenMenuOf each switch on the page type, so a new type needs a
// case in all three. Here an unknown type gives an empty title.
QString TitleOf(int32_t pageType)
{
    switch (pageType)
    {
    case QMVUIHomePageReportGridView::PageUserStock:
        return QStringLiteral("我的自选");
    case QMVUIHomePageReportGridView::PageGuoJiIndex:
        return QStringLiteral("国际指数");
    case QMVUIHomePageReportGridView::PageHuShenAStock:
        return QStringLiteral("沪深A股");
    default:
        return {};
    }
}

} // namespace

QMVUIHomePageReportGridView::QMVUIHomePageReportGridView(QWidget* parent)
    : QMVUIReportListView(parent)
{
    setBackgroundColor(QColor());
    setHiddenTimerView(true);
}

QMVUIHomePageReportGridView::~QMVUIHomePageReportGridView()
{
    // The grid reads the list model, which goes with the window.
    if (m_grid)
        m_grid->setM_pReportBase(nullptr);
}

void QMVUIHomePageReportGridView::setFrame(const QRect& frame)
{
    // The base class goes first because ViewDidLoad measures with width() and height().
    QMVUIReportListView::setFrame(frame);
    ViewDidLoad();
}

// No value for an unknown page type, on which LoadPageData returns without a request.
std::optional<QMVReportInfo> QMVUIHomePageReportGridView::ReportInfoOf(int32_t pageType)
{
    switch (pageType)
    {
    case PageUserStock:
        return QMVUIReportViewController::GetUserStockReportInfo();
    case PageGuoJiIndex:
        return QMVUIReportViewController::GetGUOJIIndexReportInfo();
    case PageHuShenAStock:
        return QMVUIReportViewController::GetPaimingReportInfo("沪深A股", 0x1301, 10058);
    default:
        return std::nullopt;
    }
}

uint32_t QMVUIHomePageReportGridView::FullScreenMenuOf(int32_t pageType)
{
    switch (pageType)
    {
    case PageUserStock:
        return 3404;
    case PageGuoJiIndex:
        return 3425;
    case PageHuShenAStock:
        return 0x1301;
    default:
        return 0;
    }
}

// Called again with each new frame, so every part is made once and afterwards only moved.
void QMVUIHomePageReportGridView::ViewDidLoad()
{
    const int w = width();
    const int h = height();
    if (!m_background)
    {
        m_background = new QMVUIImageView(kBackground, this);
        m_background->lower();
    }
    m_background->setFrame(QRect(0, 0, w, h));
    PlaceTitle();
    const QSize full = QMVHomeButtonSize(kFullScreen);
    if (!m_fullButton)
    {
        m_fullButton = QMVHomePaneButton(this, kFullScreen, kFullScreen, Qt::white, [this] { ChangeFullScreenView(); });
        m_fullButton->setToolTip(QStringLiteral("全屏"));
    }
    // Keeps 5 points to the right edge: in a pane 400 wide, a button of 60 starts at 335.
    m_fullButton->setGeometry(w - 5 - full.width(), 5, full.width(), full.height());
    // Leaves 40 points above for the title and buttons and 2 on the other sides: a pane of 400 by
    // 300 gets a grid of 396 by 258, ending at 298.
    const QRect gridRect(2, 40, w - 4, h - 42);
    if (!m_grid)
    {
        m_grid = qmv::make<QMVUIReportGridView>(this);
        m_grid->setDelegate(this);
        m_grid->m_nDefaultCellWidth = kCellWidth;
        m_grid->setShowColNum(2);
        m_grid->SetOtherBG(true);
        m_grid->setFrame(gridRect);
        m_grid->show();
    }
    else
        m_grid->setFrame(gridRect);
    if (m_pageType == PageUserStock)
        PlaceEditor(gridRect);
    else
    {
        // The editor belongs to the watch list, so a pane that has switched to another list hides
        // what it made earlier.
        if (m_edit)
            m_edit->hide();
        if (m_editButton)
            m_editButton->hide();
    }
    // The grid and editor are made later than this button and would otherwise cover it wherever
    // they overlap.
    m_fullButton->raise();
}

// The page's title, centred; a long one shrinks to fit, down to 14 points.
void QMVUIHomePageReportGridView::PlaceTitle()
{
    if (!m_title)
        m_title = QMVHomePaneTitle(this);
    m_title->setGeometry((width() - 80) / 2, 10, 80, 20);
    m_title->setText(TitleOf(m_pageType));
    QFont font = m_title->font();
    // Starts from 20 on each layout, so a title that was shrunk before can grow back when a
    // shorter one replaces it. At 14 the loop stops even if the text is still too wide.
    int size = 20;
    font.setPixelSize(size);
    while (size > 14 && QFontMetrics(font).horizontalAdvance(m_title->text()) > m_title->width())
        font.setPixelSize(--size);
    m_title->setFont(font);
}

// The watch list's editor over the grid, hidden until its button is pressed.
void QMVUIHomePageReportGridView::PlaceEditor(const QRect& gridRect)
{
    if (!m_edit)
    {
        m_edit = qmv::make<QMVUIEditStockView>(this);
        m_edit->setBackgroundColor(Qt::white);
        m_edit->SetSeparatorColor(kEditSeparator);
        // Hidden only when made, so a frame change in the middle of editing does not close the
        // editor.
        m_edit->hide();
    }
    m_edit->setFrame(gridRect);
    m_edit->LoadUserStock();
    const QSize button = QMVHomeButtonSize(kButton);
    if (!m_editButton)
        m_editButton = QMVHomePaneButton(this, kButton, kButtonHigh, Qt::black, [this] { ShowEditStockView(); });
    m_editButton->setGeometry(5, 5, button.width(), button.height());
    // The caption follows m_isEdit, so a new layout keeps the one that fits the current mode.
    m_editButton->setText(m_isEdit ? QStringLiteral("完成") : QStringLiteral("编辑"));
    m_editButton->show();
    m_editButton->raise();
}

void QMVUIHomePageReportGridView::LoadPageData()
{
    // The pane is its own delegate, which is how the received data reaches QMVUIBaseHQViewSetData
    // below.
    setDelegate(this);
    const auto info = ReportInfoOf(m_pageType);
    if (!info)
        return;
    InitReport(*info, true);
}

// Sets the report before the window is made. Later calls keep that window and change only the
// report; with bRequest false nothing is asked for yet.
void QMVUIHomePageReportGridView::InitReport(const QMVReportInfo& info, bool bRequest)
{
    setReportInfo(&info);
    if (!GetMsgWnd())
    {
        NewDispObject(QMVCVugRectFromCG(QRect(0, 0, width(), height())), false);
        // The window lives on the quote connection for the pane's life.
        AddComm();
    }
    if (bRequest)
        RequestData(nullptr);
}

void QMVUIHomePageReportGridView::QMVUIBaseHQViewSetData(QMVUIBaseHQView* view, QMVReportGridData data)
{
    // A null view means there is no data: stocks and grid rows are cleared together, so no row is
    // left pointing at an old stock.
    if (!view)
    {
        m_stocks.clear();
        if (m_grid)
        {
            m_grid->CleanContent(0);
            m_grid->setNeedsDisplay();
        }
        return;
    }
    DealRecivedData(data);
    // The grid redraws once the main loop takes its next turn.
    if (m_grid && !m_redrawPosted)
    {
        m_redrawPosted = true;
        QMetaObject::invokeMethod(
            this,
            [this]
            {
                // Cleared before the redraw, so data that arrives during it can post another.
                m_redrawPosted = false;
                if (m_grid)
                    m_grid->RedrawChanges();
            },
            Qt::QueuedConnection);
    }
}

void QMVUIHomePageReportGridView::OnBackMsg(int nMsg, const QMVWndArg& wParam, const QMVWndArg& lParam)
{
    // The signal goes out before the base class handles the message, so directly connected
    // listeners run first.
    if (nMsg == QMVReportMsg::NewData)
        emit listRenewed();
    QMVUIReportListView::OnBackMsg(nMsg, wParam, lParam);
}

void QMVUIHomePageReportGridView::DealRecivedData(const QMVReportGridData& data)
{
    auto page = QMVUIReportViewController::MakeReportPage(data);
    // Data that makes no page leaves the previous stocks and rows in place.
    if (!page)
        return;
    // Stored even when there is no grid yet.
    m_stocks = std::move(page->stocks);
    if (!m_grid)
        return;
    m_grid->setM_pReportBase(ReportPage());
    // Row and page positions are shifted by one for the grid, so first row 20 becomes 21 and page
    // 0 becomes 1. The two counts pass unchanged.
    m_grid->startpos = data.nFirstRow + 1;
    m_grid->setNCurPage(data.nActivePage + 1);
    m_grid->setNPageCount(data.nPageCount);
    m_grid->curpos = data.nCurRow + 1;
    m_grid->setNMaxCount(data.nRowCount);
    // Rows and titles are handed over for good, while m_stocks is not moved from because
    // OnSelectLine still needs it.
    m_grid->CreatePageData(std::move(page->rows), std::move(page->titles), 0, m_stocks);
}

void QMVUIHomePageReportGridView::OnSelectLine(QObject*, int, int clicked)
{
    if (!m_grid || clicked != 2)
        return;
    // The grid's selected index is used directly on m_stocks; a negative one, or one past the end
    // after a shorter list came in, is ignored.
    const int row = m_grid->selectTableIndex;
    if (row < 0 || row >= int(m_stocks.size()))
        return;
    QMVHomeTabs::OpenUserStock(m_stocks[std::size_t(row)]);
}

// Only sends the command and reports the turn as handled; it does not wait for the new page's
// rows.
bool QMVUIHomePageReportGridView::OnTurnPageNext()
{
    OnMenuMsgID(QMVReportCmd::NextPage);
    return true;
}

bool QMVUIHomePageReportGridView::OnTurnPageBack()
{
    OnMenuMsgID(QMVReportCmd::PrevPage);
    return true;
}

void QMVUIHomePageReportGridView::ShowEditStockView()
{
    // Checked before the switch, so m_isEdit never flips without both views there to show it.
    if (!m_edit || !m_grid)
        return;
    m_isEdit = !m_isEdit;
    if (m_isEdit)
    {
        m_edit->LoadUserStock();
        m_edit->show();
        m_edit->raise();
        m_grid->hide();
    }
    else
    {
        // Each change in the editor is stored as it is made.
        m_edit->hide();
        m_grid->show();
    }
    if (m_editButton)
        m_editButton->setText(m_isEdit ? QStringLiteral("完成") : QStringLiteral("编辑"));
    // Requested on entering and on leaving; on leaving, it brings the edited list into the grid.
    LoadPageData();
}

void QMVUIHomePageReportGridView::ChangeFullScreenView()
{
    QMVHomeTabs::OpenMarketMenu(FullScreenMenuOf(m_pageType));
}
