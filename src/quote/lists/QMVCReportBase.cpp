#include "quote/lists/QMVCReportBase.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVUserDefineBlock.h"
#include "quote/core/QMVCDealInitStock.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/lists/QMVPaimingItem.h"

#include <algorithm>

std::optional<float> QMVReportWindow::GetCurrentFinance(const CodeInfo& code, int nColumnID)
{
    float value = 0;
    if (!g_pDealInitStock || !g_pDealInitStock->GetCurrentFinance(code, nColumnID, &value))
        return std::nullopt;
    return value;
}

QMVCReportBase::QMVCReportBase(QMVReportWindow* pMsgWnd)
    : m_pMsgWnd(pMsgWnd)
{
    if (g_pDefStyle && g_pDefStyle->m_pParam)
        m_bAscending = int8_t(g_pDefStyle->m_pParam->GetReportAscending() != 0);
}

void QMVCReportBase::LoadReportInfo(const QMVReportInfo& info, int nMode)
{
    (void)nMode;
    m_nReportType = info.m_nReportType;
    m_strPageName = info.m_strPageName;
    m_nSortColumn = info.m_nSortColumn;
    m_nCurReportType = info.m_nCurReportType;
    ChangeType();
}

void QMVCReportBase::Load(uint16_t nMarketType, const QString& strName, int nSortColumn)
{
    m_nReportType = nMarketType;
    m_strPageName = strName;
    m_nSortColumn = nSortColumn;
    ChangeType();
}

int QMVCReportBase::CountMembers()
{
    if (IsUserStock())
    {
        QMVCMsgWnd::GetUserStock(0, false);
        m_ayBlockList = g_ayUserStock;
    }
    else if (IsRecentBrowse())
    {
        QMVCMsgWnd::GetRecentBrowseCount(false);
        m_ayBlockList = g_ayRecentBrowse;
    }
    else if (IsLocBlock())
    {
        m_ayBlockList.clear();
        QMVUserDefineBlock::GetBlockStockUserInfo(m_strPageName.toUtf8().constData(), m_ayBlockList);
    }
    return int(m_ayBlockList.size());
}

void QMVCReportBase::MakeRows(bool bFromMembers)
{
    m_pData.assign(size_t(m_nMaxRow), QMVUserNewReportData{});
    for (int i = 0; i < m_nMaxRow; ++i)
    {
        m_pData[size_t(i)].Data();
        if (bFromMembers && i < int(m_ayBlockList.size()))
            m_pData[size_t(i)].SetStockInfo(m_ayBlockList[size_t(i)]);
    }
}

void QMVCReportBase::ChangeType()
{
    if (!m_pMsgWnd)
        return;
    m_cReceiveData = 0;
    m_pMsgWnd->SetAutoPushData(1);
    m_pMsgWnd->RefreshCtrl();
    ResetReportHeader(0);
    m_nCurRow = 0;
    m_nPageCount = 0;
    m_nActivePage = 0;
    if (IsLocStock())
    {
        m_pData.clear();
        const int count = CountMembers();
        m_nRowCount = 0;
        if (count >= 1)
        {
            m_nRowCount = count;
            MakeRows(true);
        }
    }
    else if (IsServerList())
    {
        m_nRowCount = m_nMaxRow; // until the first reply gives the total
        MakeRows(false);
    }
    CutPageT(0);
}

int QMVCReportBase::CalPageCount(int n)
{
    m_nMaxRow = 20;
    const int rows = std::max(0, n < 1 ? m_nRowCount : n);
    return (rows + m_nMaxRow - 1) / m_nMaxRow;
}

void QMVCReportBase::BuildPageTable()
{
    m_PageInfo.clear();
    for (int i = 0; i < m_nPageCount; ++i)
    {
        const int first = i * m_nMaxRow;
        m_PageInfo.push_back({first, std::min(first + m_nMaxRow - 1, m_nRowCount - 1)});
    }
}

void QMVCReportBase::CutPageT(int n)
{
    const int oldMaxRow = m_nMaxRow;
    if (IsLocBlock())
        m_nRowCount = QMVUserDefineBlock::GetBlockStockCount(m_strPageName.toUtf8().constData());
    else if (IsUserStock())
        m_nRowCount = QMVCMsgWnd::GetUserStock(0, false);
    else if (IsRecentBrowse())
        m_nRowCount = QMVCMsgWnd::GetRecentBrowseCount(false);
    else if (n > 0)
        m_nRowCount = n;
    m_nRowCount = std::max(0, m_nRowCount);
    m_nPageCount = CalPageCount(0);
    if (oldMaxRow != m_nMaxRow && !m_pData.empty())
        MakeRows(false);
    ClearGridData();
    BuildPageTable();
    CalCurrent();
}

void QMVCReportBase::CalCurrent()
{
    for (int i = 0; i < int(m_PageInfo.size()); ++i)
        if (m_PageInfo[size_t(i)].nFirst <= m_nCurRow && m_nCurRow <= m_PageInfo[size_t(i)].nLast)
            m_nActivePage = i;
    if (m_nActivePage >= m_nPageCount || m_nActivePage < 0)
    {
        m_nActivePage = 0;
        m_nCurRow = m_PageInfo.empty() ? 0 : m_PageInfo.front().nFirst;
    }
}

std::optional<QMVPageInfo> QMVCReportBase::ActivePage() const
{
    if (m_nActivePage < 0 || m_nActivePage >= m_nPageCount || m_nActivePage >= int(m_PageInfo.size()))
        return std::nullopt;
    return m_PageInfo[size_t(m_nActivePage)];
}

void QMVCReportBase::FillPageFromMembers()
{
    const auto page = ActivePage();
    if (!page || m_pData.size() < size_t(m_nMaxRow))
        return;
    for (int i = 0; i < m_nMaxRow && page->nFirst + i < m_nRowCount; ++i)
    {
        auto& row = m_pData[size_t(i)];
        row.Data();
        const size_t member = size_t(page->nFirst) + size_t(i);
        row.SetStockInfo(member < m_ayBlockList.size() ? m_ayBlockList[member] : StockUserInfo{});
    }
}

void QMVCReportBase::PageUpAndDown(int bUp)
{
    if (m_nPageCount < 1)
        return;
    int page = m_nActivePage;
    if (bUp)
        page = page <= 0 ? m_nPageCount - 1 : page - 1;
    else
        page = page >= m_nPageCount - 1 ? 0 : page + 1;
    SetReportPage(page);
}

void QMVCReportBase::SetReportPage(int nPage)
{
    if (m_nPageCount < 1 || m_PageInfo.empty())
        return;
    const int page = std::clamp(nPage, 0, std::min(m_nPageCount, int(m_PageInfo.size())) - 1);
    const bool changed = page != m_nActivePage;
    m_nActivePage = page;
    m_nCurRow = m_PageInfo[size_t(page)].nFirst;
    if (IsLocStock() && changed)
        FillPageFromMembers();
    if (m_pMsgWnd)
        m_pMsgWnd->RefreshCtrl();
    RequestData();
}

void QMVCReportBase::SetCurRow(int nRow)
{
    const auto page = ActivePage();
    if (!page || nRow < 0 || nRow >= m_nMaxRow || nRow >= page->nLast - page->nFirst + 1)
        return;
    m_nCurRow = page->nFirst + nRow;
}

const StockUserInfo* QMVCReportBase::GetCurCode() const
{
    const auto page = ActivePage();
    if (!page || m_nRowCount < 1 || m_nCurRow < page->nFirst || m_nCurRow > page->nLast)
        return nullptr;
    const size_t i = size_t(m_nCurRow - page->nFirst);
    return i < m_pData.size() ? &m_pData[i].Stock : nullptr;
}

namespace
{
// Rows of the active page that the row array holds.
int PageRows(const std::optional<QMVPageInfo>& page, size_t rows)
{
    return page ? std::min(page->nLast - page->nFirst + 1, int(rows)) : 0;
}
} // namespace

const StockUserInfo* QMVCReportBase::GetNextStock(const StockUserInfo& stock) const
{
    const int n = PageRows(ActivePage(), m_pData.size());
    for (int i = 0; i < n; ++i)
        if (QMVComCodeInfo(&m_pData[size_t(i)].Stock.m_ciStockCode, &stock.m_ciStockCode) == 0)
            return &m_pData[size_t((i + 1) % n)].Stock;
    return nullptr;
}

const StockUserInfo* QMVCReportBase::GetPreviousStock(const StockUserInfo& stock) const
{
    const int n = PageRows(ActivePage(), m_pData.size());
    for (int i = 0; i < n; ++i)
        if (QMVComCodeInfo(&m_pData[size_t(i)].Stock.m_ciStockCode, &stock.m_ciStockCode) == 0)
            return &m_pData[size_t((i + n - 1) % n)].Stock;
    return nullptr;
}

void QMVCReportBase::Set(const StockUserInfo& stock)
{
    const int n = PageRows(ActivePage(), m_pData.size());
    for (int i = 0; i < n; ++i)
        if (QMVComCodeInfo(&m_pData[size_t(i)].Stock.m_ciStockCode, &stock.m_ciStockCode) == 0)
        {
            m_pData[size_t(i)].SetStockInfo(stock);
            return;
        }
}

void QMVCReportBase::GetStockList(std::vector<CodeInfo>& list) const
{
    const int n = PageRows(ActivePage(), m_pData.size());
    for (int i = 0; i < n; ++i)
        list.push_back(m_pData[size_t(i)].Stock.m_ciStockCode);
}

bool QMVCReportBase::OnMenuMsg(int nCmd)
{
    switch (nCmd)
    {
    case QMVReportCmd::Reverse:
        m_bAscending = int8_t(!m_bAscending);
        ChangeType();
        RequestData();
        return true;
    case QMVReportCmd::PrevPage:
        PageUpAndDown(1);
        return true;
    case QMVReportCmd::NextPage:
        PageUpAndDown(0);
        return true;
    default:
        break;
    }
    const int item = QMVPaimingItem::CommandToItem(nCmd, m_nReportType);
    if (item < 0)
        return false;
    // The ranking on show chosen again leaves the list where it is.
    const int column = QMVPaimingItem::GetPaimingCol(item, m_nReportType);
    if (column == QMVPaimingItem::GetPaimingCol(m_nSortColumn, m_nReportType))
        return true;
    m_nSortColumn = column;
    if (m_pMsgWnd && m_pMsgWnd->ReportInfo())
        m_pMsgWnd->ReportInfo()->m_nSortColumn = m_nSortColumn;
    ChangeType();
    RequestData();
    return true;
}

int QMVCReportBase::SortColumnCode() const
{
    // Only a ranking names its order by a ranking item; elsewhere the order
    // is a column code, or 0 for none.
    return IsPaiming() ? QMVPaimingItem::GetPaimingCol(m_nSortColumn, m_nReportType) : m_nSortColumn;
}

void QMVCReportBase::OnClickHeadCol(const QMVColumnConfig& column)
{
    if (!column.m_bCanSort)
        return;
    // The column the header marks: a ranking item counts as its column.
    if (column.m_nColCode == SortColumnCode())
        m_bAscending = int8_t(!m_bAscending);
    m_nSortColumn = column.m_nColCode;
    if (m_pMsgWnd && m_pMsgWnd->ReportInfo())
        m_pMsgWnd->ReportInfo()->m_nSortColumn = m_nSortColumn;
    ChangeType();
    RequestData();
}

void QMVCReportBase::ClearGridData()
{
    // The figures a push left to format go with the cells, even when the
    // page has none; so do the texts, so that no stock that left is shown.
    m_pending.clear();
    if (m_nMaxRow < 1 || m_nDataCol < 1)
    {
        for (QMVGridData& cell : m_GridData)
            cell.ClearData();
        return;
    }
    // Every cell of the page's rows and columns is there afterwards, cleared.
    // Their keys are looked up only when the page outgrows the cells known to
    // be there; cells beyond the page, which nothing reads, are cleared too.
    const bool covered = m_nMaxRow <= m_nGridRows && m_nDataCol <= m_nGridCols &&
                         m_GridData.size() >= qsizetype(m_nGridRows) * m_nGridCols;
    if (!covered)
    {
        for (int r = 0; r < m_nMaxRow; ++r)
            for (int c = 0; c < m_nDataCol; ++c)
                CellAt(r, c);
        m_nGridRows = m_nMaxRow;
        m_nGridCols = m_nDataCol;
    }
    for (QMVGridData& cell : m_GridData)
        cell.ClearData();
}

QMVGridData& QMVCReportBase::CellAt(int nRow, int nCol)
{
    return m_GridData[QMVGridData::GetGridKey(nRow, nCol)];
}

const QMVGridData* QMVCReportBase::Cell(int nRow, int nCol) const
{
    const auto it = m_GridData.constFind(QMVGridData::GetGridKey(nRow, nCol));
    return it == m_GridData.constEnd() ? nullptr : &*it;
}

void QMVCReportBase::ResetReportHeader(int8_t flag)
{
    (void)flag;
    m_strHeadName.clear();
    const QMVSysColumn reader;
    const std::string key = IsPaiming() ? QMVSysColumn::SectionKey(reader.GetSection(m_nReportType)) : "default";
    m_nDataCol = reader.GetColAy(key.c_str(), m_strHeadName);
}
