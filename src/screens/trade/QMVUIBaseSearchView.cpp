/*
 * Runs a trading query page from layout to chosen row. setFrame lays out the grid and toolbar and
 * makes the requester once; viewDidAppear then asks for the first page. A page reply goes through
 * TakeSearchData into the header, first-column and scrolling lists, which CreateAllViews filters
 * and hands to the grid. The scrolling and first-column lists run parallel to the requester's
 * m_ayGridData, because the row number the grid reports is used to look up the code for the
 * delegate. InitData must come first, since it makes the timer that the progress methods use.
 */
#include "screens/trade/QMVUIBaseSearchView.h"

#include "foundation/QMVCSystermConfig.h"
#include "platform/Clock.h"
#include "protocol/QMVExchangeDealRequest.h"
#include "screens/trade/QMVUIBaseJYClientList.h"
#include "trade/QMVJYLoginInfo.h"
#include "ui/QMVUIFuncNumbers.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIShell.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr int kTimeOutMs = 55000;
constexpr int kMinGridHeight = 340;
constexpr int kColumnWidth = 84;
constexpr int kSweepTag = 0x45;

// A page listed here asks for more rows than it shows and keeps only those whose code IsFundCode
// accepts.
constexpr int kFundFilterPages[] = {4016, 4052, 4053, 4057, 4058, 4060, 4061, 4063, 4065, 4070};

QStringList ToList(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts)
        list.push_back(QString::fromStdString(text));
    return list;
}

} // namespace

QMVUIBaseSearchView::QMVUIBaseSearchView(QWidget* parent)
    : QMVUIBaseTradeView(parent)
{
}

QMVUIBaseSearchView::~QMVUIBaseSearchView()
{
    if (m_pJYSearchComm)
    {
        // The requester holds this view as its delegate, so the link is cut before RemoveComm;
        // otherwise it could call back into a view that is being destroyed.
        m_pJYSearchComm->setm_pDelegate(nullptr);
        m_pJYSearchComm->RemoveComm();
    }
}

void QMVUIBaseSearchView::InitData()
{
    QMVUIBaseTradeView::InitData();
    m_nExtendViewFlag = 0;
    m_nGridViewYPos = 0;
    m_nGridViewXPos = 0;
    m_nsTopLeftData.clear();
    m_nDrawInFirstCol = 0;
    m_nNotDrawIndex = -1;
    m_nYingKui = -1;
    m_nKYIndex = -1;
    m_StockNumIndex = -1;
    m_nCodeIndex = -1;
    m_nSelectRow = 0;
    m_nGridHeight = -1;
    m_nMaxShowRows = 10;
    m_timeOut = new qmv::Timer(this);
    connect(m_timeOut, &qmv::Timer::timeout, this,
            [this]
            {
                // The requester is looked up when the timer fires, so one put in by a later
                // SetRequester is the one told of the timeout.
                if (m_pJYSearchComm)
                    m_pJYSearchComm->OnTimeOut();
            });
}

void QMVUIBaseSearchView::setFrame(const QRect& frame)
{
    QMVUIBaseTradeView::setFrame(frame);
    LayoutSearchView(true);
    // Frames change many times but the requester is made once. InitComm is virtual and is called
    // from here, not from the constructor, so that the concrete screen's override runs and picks
    // the query.
    if (!m_pJYSearchComm)
        InitComm();
}

void QMVUIBaseSearchView::SetRequester(std::unique_ptr<QMVJYSearchComm> requester)
{
    if (m_pJYSearchComm)
    {
        // The old requester is detached before the assignment below destroys it.
        m_pJYSearchComm->setm_pDelegate(nullptr);
        m_pJYSearchComm->RemoveComm();
    }
    m_pJYSearchComm = std::move(requester);
    m_pJYSearchComm->setm_pDelegate(this);
    m_pJYSearchComm->setM_nPageType(pageType());
    // Filtering happens after the reply has arrived, so a filtered page asks for 200 rows; with
    // the usual 10, few or none might be left to show.
    m_pJYSearchComm->m_nRequestRows = IsNeedFilterQuest() ? 200 : m_nMaxShowRows;
}

void QMVUIBaseSearchView::InitComm()
{
    SetRequester(std::make_unique<QMVJYSearchComm>());
}

void QMVUIBaseSearchView::AttachWorkspace(QMVUIBaseJYClientList* workspace, int /*searchToTrade*/)
{
    setDelegate(workspace);
}

bool QMVUIBaseSearchView::IsNeedFilterQuest() const
{
    return std::find(std::begin(kFundFilterPages), std::end(kFundFilterPages), pageType()) !=
           std::end(kFundFilterPages);
}

bool QMVUIBaseSearchView::IsNeedFilter(const char* code)
{
    // True means the row is to be dropped. Without a configuration no code counts as a fund, so a
    // filtered page drops each row that has a code.
    return !(g_pSystermConfig && g_pSystermConfig->IsFundCode(code));
}

std::vector<qmv::BarItem> QMVUIBaseSearchView::BaseToolbarItems()
{
    std::vector<qmv::BarItem> items;
    // Decided when the toolbar is made. CreateToolbar keeps an existing bar, so a later change of
    // g_nPageType doesn't add or remove the button.
    if (g_pSystermConfig && g_pSystermConfig->m_bSupportDFCG && g_nPageType == 3814)
        items.push_back({QStringLiteral("归集"), {}, [this] { OnGuiJi(); }});
    for (qmv::BarItem& item : PagingToolbarItems())
        items.push_back(std::move(item));
    return items;
}

std::vector<qmv::BarItem> QMVUIBaseSearchView::PagingToolbarItems()
{
    return {
        {QStringLiteral("刷新"), {}, [this] { LoadPage(); }},
        {QStringLiteral("上页"), {}, [this] { BackPage(); }},
        {QStringLiteral("下页"), {}, [this] { NextPage(); }},
    };
}

void QMVUIBaseSearchView::CreateToolbar(bool recreate, const QRect& frame)
{
    if (m_pToolbar && recreate)
    {
        delete m_pToolbar.data();
        m_pToolbar = nullptr;
    }
    // ToolbarItems is asked only here, when a new bar is made. Otherwise just the frame moves, so
    // changed items need a call with recreate set.
    if (!m_pToolbar)
    {
        m_pToolbar = qmv::make<qmv::Toolbar>(this);
        m_pToolbar->setItems(ToolbarItems());
        m_pToolbar->setFrame(frame);
        m_pToolbar->raise();
        return;
    }
    m_pToolbar->setFrame(frame);
}

void QMVUIBaseSearchView::LayoutSearchView(bool redraw)
{
    int x = m_nGridViewXPos;
    int y = m_nGridViewYPos;
    int w = width();
    int h = height();
    // Low nibble: 1 keeps y under the bar, 2 starts the grid at the top, and both give up the
    // bar's height. High nibble: 0x10 keeps x beside the bar, another non-zero value starts at 0,
    // and both give up its width. With flag 0x10, x position 439 and a 1000 by 600 view, the grid
    // is 561 by 556 at (439, 0) and the toolbar sits at y 556.
    if ((m_nExtendViewFlag & 0x0F) == 2)
        y = 0;
    if (m_nExtendViewFlag & 0x0F)
        h -= m_nGridViewYPos;
    if ((m_nExtendViewFlag & 0xF0) != 0x10)
        x = 0;
    if (m_nExtendViewFlag & 0xF0)
        w -= m_nGridViewXPos;
    h -= kToolbarHeight;
    // A view smaller than its bars gives an empty grid, not a negative size.
    const QRect grid(x, y, std::max(0, w), std::max(0, h));
    if (!m_pGridView)
    {
        m_pGridView = qmv::make<QMVUITradeGridView>(this);
        m_pGridView->setFrame(grid);
        m_pGridView->setMaxShowRows(m_nMaxShowRows);
        m_pGridView->setDelegate(this);
    }
    else
    {
        m_pGridView->setFrame(grid);
    }
    m_pGridView->show();
    if (redraw)
        m_pGridView->setNeedsDisplay();
    CreateToolbar(false, QRect(x, y + grid.height(), grid.width(), kToolbarHeight));
    m_pToolbar->show();
}

void QMVUIBaseSearchView::setMaxShowRows(int rows)
{
    if (rows <= 0)
        return;
    m_nMaxShowRows = rows;
    if (m_pJYSearchComm)
        m_pJYSearchComm->m_nRequestRows = rows - 1;
    if (m_pGridView)
        m_pGridView->setMaxShowRows(rows);
    // 12 rows give 408, which CreateAllViews then uses as the content height; 10 rows or fewer
    // give at most 340, where kMinGridHeight takes over.
    m_nGridHeight = kRowHeight * rows;
}

const std::vector<std::vector<std::string>>& QMVUIBaseSearchView::GridRows() const
{
    // Shared empty result, so the returned reference stays valid when there is no requester.
    static const std::vector<std::vector<std::string>> none;
    return m_pJYSearchComm ? m_pJYSearchComm->m_ayGridData : none;
}

void QMVUIBaseSearchView::ClearSubViewArray()
{
    if (m_pGridView)
        m_pGridView->ClearSubViewArray();
}

void QMVUIBaseSearchView::CreateAllViews()
{
    ClearSubViewArray();
    LayoutSearchView(false);
    const int titles = m_pJYSearchComm ? int(m_pJYSearchComm->m_ayTitleData.size()) : 0;
    if (titles > 0 && m_pGridView)
    {
        // Width from the column count, leaving one title out: 15 titles give 84 * 14 = 1176. With
        // 2 to 11 titles the columns fill the view instead, so 5 titles in a view 1000 wide give
        // 910. The grid's own calculated width is passed further down, once the lists are set.
        int w = kColumnWidth * std::max(11, titles - 1);
        if (titles >= 2 && titles <= 11)
            w = std::max(width() - 90, kColumnWidth * (titles - 1));
        m_pGridView->SetCenterViewSize(QSizeF(w + 1, std::max(m_nGridHeight, kMinGridHeight)));
    }
    if (IsNeedFilterQuest() && m_pJYSearchComm && m_nCodeIndex >= 0)
    {
        auto& rows = m_pJYSearchComm->m_ayGridData;
        for (std::size_t i = 0; i < rows.size();)
        {
            const auto& row = rows[i];
            // A row too short to hold a code is kept.
            if (int(row.size()) > m_nCodeIndex && IsNeedFilter(row[std::size_t(m_nCodeIndex)].c_str()))
            {
                // The row leaves all three lists together; if one kept it, a click would pick a
                // different security from the one drawn. The index stays put after an erase
                // because the next row has moved into its place.
                rows.erase(rows.begin() + std::ptrdiff_t(i));
                if (i < m_ayScrollerData.size())
                    m_ayScrollerData.erase(m_ayScrollerData.begin() + std::ptrdiff_t(i));
                if (int(i) < m_ayFirstColData.size())
                    m_ayFirstColData.removeAt(int(i));
                continue;
            }
            ++i;
        }
        // Shows the "no records" text in place of rows. A cleared page doesn't get here, since its
        // code index is -1.
        if (rows.empty())
        {
            m_nsTopLeftData = QStringLiteral("处理成功");
            m_ayFirstColData.push_back(QStringLiteral("查无记录!"));
            m_ayHeaderData.clear();
        }
    }
    if (!m_pGridView)
        return;
    m_pGridView->setTopLeftString(m_nsTopLeftData);
    m_pGridView->setAyGridString(m_ayScrollerData);
    m_pGridView->setAyHeaderString(m_ayHeaderData);
    m_pGridView->setAyTitleString(m_ayFirstColData);
    m_pGridView->SetCenterViewSize(QSizeF(m_pGridView->maxCalcWidth() + 1, std::max(m_nGridHeight, kMinGridHeight)));
    m_pGridView->setYinKuiIndex(m_nYingKui);
    m_pGridView->setNeedsDisplay();
    // A fresh page selects its first row, so the owner hears that row's code at once. With no
    // rows, OnSelectLine returns before telling it.
    OnSelectLine(this, 0);
}

void QMVUIBaseSearchView::ClearInterface()
{
    m_nNotDrawIndex = -1;
    m_nYingKui = -1;
    m_nCodeIndex = -1;
    m_nSelectRow = 0;
    m_nsTopLeftData.clear();
    m_ayHeaderData.clear();
    m_ayFirstColData.clear();
    m_ayScrollerData.clear();
    // The former account's rows go too: nothing may act on them once the
    // account has changed.
    if (m_pJYSearchComm)
    {
        m_pJYSearchComm->m_ayGridData.clear();
        m_pJYSearchComm->m_ayTitleData.clear();
        m_pJYSearchComm->m_nCodeIndex = -1;
    }
    CreateAllViews();
}

void QMVUIBaseSearchView::LoadPage()
{
    // The false argument makes a missing login show a message instead of opening the login screen.
    if (IsCanTrade(false, nullptr) && m_pJYSearchComm)
        m_pJYSearchComm->LoadPage();
}

void QMVUIBaseSearchView::NextPage()
{
    if (IsCanTrade(false, nullptr) && m_pJYSearchComm)
        m_pJYSearchComm->NextPage();
}

void QMVUIBaseSearchView::BackPage()
{
    if (IsCanTrade(false, nullptr) && m_pJYSearchComm)
        m_pJYSearchComm->BackPage();
}

void QMVUIBaseSearchView::ShouldResetAction(bool /*reset*/)
{
    if (!m_pJYSearchComm)
        return;
    // Only a positions query follows the account kind; a funds or orders
    // page keeps its own query.
    const char* action = m_pJYSearchComm->m_QuestInfo.m_action;
    // Both actions are accepted so that the query can switch in either direction: 415 for a credit
    // account, 117 otherwise.
    if (std::strcmp(action, "117") != 0 && std::strcmp(action, "415") != 0)
        return;
    m_pJYSearchComm->SetSearchSimple(QMVJYLoginInfo::getcreditfund() ? "415" : "117");
}

void QMVUIBaseSearchView::OnGuiJi()
{
    const QStringList buttons{QStringLiteral("确认"), QStringLiteral("返回")};
    // The answer returns through alertViewClickedButtonAtIndex to OnAlertAnswer with kSweepTag.
    // Button 0 confirms, and only QMVUISearchFundView acts on it.
    VugMsgBox7(QString(), QStringLiteral("所有辅帐户资金将会归集到主帐户，请确认?"), this, &buttons, 1, kSweepTag);
}

void QMVUIBaseSearchView::OnAlertAnswer(int, int) {}

void QMVUISearchFundView::OnAlertAnswer(int tag, int buttonIndex)
{
    // The sweep passes the login gate like every other request.
    if (tag == kSweepTag && buttonIndex == 0 && m_pJYSearchComm && IsCanTrade(false, nullptr))
        m_pJYSearchComm->MakeStrGuiJiData(m_nSelectRow);
}

void QMVUIBaseSearchView::OnSelectLine(QObject* /*sender*/, int row)
{
    // Stored before the checks, so the selection follows the grid even when there is no owner or
    // no code to report.
    m_nSelectRow = row;
    auto* owner = m_delegate.Get();
    const auto& rows = GridRows();
    if (!owner || row < 0 || row >= int(rows.size()) || m_nCodeIndex < 0 ||
        m_nCodeIndex >= int(rows[std::size_t(row)].size()))
        return;
    owner->OnSearchViewSel(this, QString::fromStdString(rows[std::size_t(row)][std::size_t(m_nCodeIndex)]), -1);
}

void QMVUIBaseSearchView::TakeSearchData(const QMVBaseJYComm& sender)
{
    // The indices are taken before CreateAllViews runs, because its filter reads m_nCodeIndex and
    // the grid is given m_nYingKui.
    m_nSelectRow = 0;
    m_nDrawInFirstCol = sender.m_nDrawInFirstCol;
    m_nNotDrawIndex = sender.m_nNotDrawIndex;
    m_nCodeIndex = sender.m_nCodeIndex;
    m_nYingKui = sender.m_nYingKui;
    if (m_pGridView)
        m_pGridView->setNMaxCount(sender.m_nMaxCount);
    m_ayHeaderData = ToList(sender.m_ayHeaderData);
    m_ayFirstColData = ToList(sender.m_ayFirstColData);
    m_ayScrollerData.clear();
    for (const auto& row : sender.m_ayScrollerData)
        m_ayScrollerData.push_back(ToList(row));
    m_nsTopLeftData = QString::fromStdString(sender.m_nsTopLeftData);
    CreateAllViews();
}

void QMVUIBaseSearchView::DealGetTradeDataSucc(const QMVTradeResult& result)
{
    // Results with another code, or without a sender, leave the grid as it is.
    if (result.m_nCode == QMVTradeCode::QueryPage && result.m_pSender)
        TakeSearchData(*result.m_pSender);
}

unsigned QMVUIBaseSearchView::OnDealError(int errorNo)
{
    if (QMVExchangeDealRequest::IsExitError(errorNo))
        OnNeedLoginout(true);
    return 0;
}

void QMVUIBaseSearchView::StarProcessBar(int /*kind*/)
{
    QMVUIBaseTradeView::StarProcessBar(true);
    // If neither StopProcessBar nor OnDealCancel stops the timer within 55 seconds, the
    // requester's OnTimeOut is called.
    m_timeOut->start(kTimeOutMs, false);
}

void QMVUIBaseSearchView::StopProcessBar()
{
    m_timeOut->stop();
    QMVUIBaseTradeView::StopProcessBar();
}

void QMVUIBaseSearchView::OnDealCancel()
{
    m_timeOut->stop();
    QMVUIBaseTradeView::OnDealCancel();
}

void QMVUIBaseSearchView::viewDidAppear(bool animated)
{
    QMVUIBaseTradeView::viewDidAppear(animated);
    if (!m_pJYSearchComm)
        return;
    m_pJYSearchComm->setM_nPageType(pageType());
    m_pJYSearchComm->AddComm();
    // While a reply is still awaited, coming back to the page doesn't send a second query.
    if (!m_cWaitRecvData)
        LoadPage();
}

void QMVUIBaseSearchView::viewDidDisappear(bool animated)
{
    // The requester is only taken off here, not destroyed: it keeps its query and rows, and
    // viewDidAppear adds it again.
    if (m_pJYSearchComm)
        m_pJYSearchComm->RemoveComm();
    QMVUIBaseTradeView::viewDidDisappear(animated);
}

void QMVUISearchStockView::InitComm()
{
    // The base call makes the requester, so it must come before the choice of query. This runs at
    // the first setFrame, when g_nPageType must already name this page.
    QMVUIBaseSearchView::InitComm();
    if (m_pJYSearchComm)
        m_pJYSearchComm->RequestStock(int(g_nPageType));
}

void QMVUISearchFundView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    if (m_pJYSearchComm)
        m_pJYSearchComm->RequestFund(int(g_nPageType));
}

void QMVUISearchDRCJView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    if (m_pJYSearchComm)
        m_pJYSearchComm->RequestDRCJ(int(g_nPageType));
}

void QMVUISearchGDZLView::InitComm()
{
    QMVUIBaseSearchView::InitComm();
    if (m_pJYSearchComm)
        m_pJYSearchComm->RequestGDZL(int(g_nPageType));
}
