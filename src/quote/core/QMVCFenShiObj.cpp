/*
 * Keeps one slot per page role and sends nearly every call to the page that the current page kind
 * selects. Page kind, stock and rectangle are held here, so a page made later by SetPageType
 * starts with the same stock and layout as the others. Stock changes, sizes and replies go beyond
 * the page on show, while drawing, input and requests go to it alone. Until SetPageType has run,
 * the slots are empty and these calls do nothing or answer false.
 */
#include "quote/core/QMVCFenShiObj.h"

#include "platform/Clock.h"
#include "quote/core/QMVCMsgWnd.h"

namespace
{
// The table is built on the first call, so a factory can be installed even during static
// initialisation, whatever order the units start in.
std::array<QMVCFenShiObj::PageFactory, size_t(QMVPageRole::Count)>& Factories()
{
    static std::array<QMVCFenShiObj::PageFactory, size_t(QMVPageRole::Count)> factories;
    return factories;
}

// The delay between a change of stock and its request, in milliseconds.
constexpr int kRequestDelayMs = 10;
} // namespace

// SetPageType reads the table on each call, so a container that lacks this page picks it up at its
// next SetPageType; pages already made stay as they are.
void QMVCFenShiObj::SetPageFactory(QMVPageRole role, PageFactory factory)
{
    Factories()[size_t(role)] = std::move(factory);
}

// Any kind not listed, including the initial 0, falls to FenShi, so the result is always a valid
// slot index and never Count.
QMVPageRole QMVCFenShiObj::RoleOfPageType(int nPageType)
{
    switch (nPageType)
    {
    case QMVPageType::Tech:
        return QMVPageRole::Tech;
    case QMVPageType::Report:
        return QMVPageRole::Report;
    case QMVPageType::Finance:
        return QMVPageRole::Finance;
    case QMVPageType::ScrolReport:
        return QMVPageRole::ScrolReport;
    case QMVPageType::HqInfoBase:
        return QMVPageRole::HqInfoBase;
    default:
        return QMVPageRole::FenShi;
    }
}

QMVCFenShiObj::QMVCFenShiObj(const QMVCVugRect& rect, QMVCMsgWnd* pMsgWnd)
    : QMVCBase(rect, pMsgWnd, nullptr)
{
}

// Defined here because the header only forward-declares qmv::Timer, and destroying its unique_ptr
// needs the complete type.
QMVCFenShiObj::~QMVCFenShiObj() = default;

// Pages are only added, never dropped: going from kind 3 to kind 1 adds the intraday page and
// keeps the list page, which still gets stocks, sizes and replies.
void QMVCFenShiObj::SetPageType(int nPageType, bool bRefresh)
{
    m_nPageType = nPageType;
    const QMVPageRole shown = RoleOfPageType(nPageType);
    const bool chart = shown == QMVPageRole::FenShi || shown == QMVPageRole::Tech;
    for (size_t i = 0; i < m_ayPage.size(); ++i)
    {
        const auto role = QMVPageRole(i);
        // Kind 7 wants Finance and Tech; kind 2 wants Tech and FenShi, so the two charts can be
        // switched without making a page.
        const bool wanted = role == QMVPageRole::Tech || role == shown || (role == QMVPageRole::FenShi && chart);
        if (!wanted || m_ayPage[i] || !Factories()[i])
            continue;
        m_ayPage[i] = Factories()[i](m_DrawRect, m_pMsgWnd, this);
        // SetStock reaches only the pages that exist when it runs, so a new page is given the
        // current stock here.
        if (m_ayPage[i] && m_stock)
            m_ayPage[i]->SetStock(&*m_stock, -1);
    }
    if (bRefresh)
        SetSize(m_DrawRect);
}

QMVCBase* QMVCFenShiObj::CurrentPage() const
{
    return Page(RoleOfPageType(m_nPageType));
}

void QMVCFenShiObj::SetStock(const StockUserInfo* stock, int nType)
{
    if (!stock)
        return;
    // The pages share the window's records. The stock they all hold, given
    // again, goes only to the page on show: a page behind it would clear
    // those records (the K-line page frees the realtime record and ticks
    // that the panels read) and nothing would ask for them again.
    const bool same = m_stock && QMVComCodeInfo(&m_stock->m_ciStockCode, &stock->m_ciStockCode) == 0;
    // Must follow the comparison above, which needs the previous stock. The pages are then handed
    // the container's own copy, not the caller's record.
    m_stock = *stock;
    const QMVCBase* shown = CurrentPage();
    for (const auto& page : m_ayPage)
        if (page && (!same || page.get() == shown))
            page->SetStock(&*m_stock, nType);
}

bool QMVCFenShiObj::RequestData(const StockUserInfo* stock)
{
    if (stock)
        SetStock(stock, -1);
    QMVCBase* page = CurrentPage();
    // Runs before SettleProcess so that a request sent here can take over the busy start first.
    // Without a page or a stock to ask for, the answer is false, but settling still happens.
    const bool asked = page && HasWhatToAsk() && page->RequestData(GetCurrentStock());
    // A start the window holds for a stock or key left behind ends now,
    // unless this request took it over.
    if (m_pMsgWnd)
        m_pMsgWnd->SettleProcess();
    return asked;
}

bool QMVCFenShiObj::HasWhatToAsk() const
{
    switch (RoleOfPageType(m_nPageType))
    {
    case QMVPageRole::Report:
    case QMVPageRole::ScrolReport:
    case QMVPageRole::HqInfoBase:
        return true; // a list names its rows itself
    default:
        break;
    }
    // The tractor orders of the whole market name no stock either.
    if (m_pMsgWnd && m_pMsgWnd->ShowTljAllStock())
        return true;
    const StockUserInfo* stock = GetCurrentStock();
    // A record whose code is empty counts as no stock.
    return stock && !CodeText(stock->m_ciStockCode).empty();
}

void QMVCFenShiObj::RequestDataLater()
{
    if (!m_requestTimer)
    {
        m_requestTimer = std::make_unique<qmv::Timer>(nullptr);
        // Null makes the request use whatever stock is current when the timer fires. The container
        // owns the timer, so the captured pointer cannot outlive it.
        QObject::connect(m_requestTimer.get(), &qmv::Timer::timeout, [this] { RequestData(nullptr); });
    }
    // Restarting merges bursts: calls at 0 and 6 ms give one request at about 16 ms.
    m_requestTimer->start(kRequestDelayMs, false);
}

bool QMVCFenShiObj::IsRequestDue() const
{
    return m_requestTimer && m_requestTimer->isActive();
}

void QMVCFenShiObj::GetRequestData(const StockUserInfo* stock, int8_t nPacketIndex, QMVRequestList& list)
{
    if (QMVCBase* page = CurrentPage())
        page->GetRequestData(stock ? stock : GetCurrentStock(), nPacketIndex, list);
}

bool QMVCFenShiObj::OnUpdateData(const QByteArray& packet)
{
    QMVCBase* shown = CurrentPage();
    bool taken = shown && shown->OnUpdateData(packet);
    // Does not stop at the first taker, since several pages may use the same reply; the result is
    // true if at least one took it.
    for (const auto& page : m_ayPage)
        if (page && page.get() != shown && page->OnUpdateData(packet))
            taken = true;
    return taken;
}

void QMVCFenShiObj::SetSize(const QMVCVugRect& rect)
{
    // Kept for pages made later, which SetPageType builds with this rectangle.
    m_DrawRect = rect;
    for (const auto& page : m_ayPage)
        if (page)
            page->SetSize(rect);
}

void QMVCFenShiObj::Draw(QMVCVugCDC& dc)
{
    if (QMVCBase* page = CurrentPage(); page && page->IsShow() && page->IsDraw())
        page->Draw(dc);
}

bool QMVCFenShiObj::MouseDown(unsigned nFlags, QMVCVugPoint point)
{
    QMVCBase* page = CurrentPage();
    return page && page->MouseDown(nFlags, point);
}

void QMVCFenShiObj::OnTechMouseDown(QMVCVugPoint point)
{
    if (QMVCBase* page = CurrentPage())
        page->OnTechMouseDown(point);
}

bool QMVCFenShiObj::MouseMove(unsigned nFlags, QMVCVugPoint point, QMVCVugPoint start)
{
    QMVCBase* page = CurrentPage();
    return page && page->MouseMove(nFlags, point, start);
}

bool QMVCFenShiObj::MouseUp(unsigned nFlags, QMVCVugPoint point)
{
    QMVCBase* page = CurrentPage();
    return page && page->MouseUp(nFlags, point);
}

bool QMVCFenShiObj::OnDblClk(unsigned nFlags, QMVCVugPoint point)
{
    QMVCBase* page = CurrentPage();
    return page && page->OnDblClk(nFlags, point);
}

bool QMVCFenShiObj::OnTwoPointMove(QMVCVugPoint first, QMVCVugPoint second)
{
    QMVCBase* page = CurrentPage();
    return page && page->OnTwoPointMove(first, second);
}

bool QMVCFenShiObj::OnKey(int nKey)
{
    QMVCBase* page = CurrentPage();
    return page && page->OnKey(nKey);
}

bool QMVCFenShiObj::OnMenuMsg(unsigned nCmd, const StockUserInfo* stock)
{
    QMVCBase* page = CurrentPage();
    return page && page->OnMenuMsg(nCmd, stock ? stock : GetCurrentStock());
}

void QMVCFenShiObj::GetStockList(std::vector<StockUserInfo>& list) const
{
    if (const QMVCBase* page = CurrentPage())
        page->GetStockList(list);
}

void QMVCFenShiObj::SetAscending(bool bAscending)
{
    // Goes to the list page even when another page is on show.
    if (QMVCBase* page = m_pReport())
        page->SetAscending(bAscending);
}

void QMVCFenShiObj::SetDrawCurLineFlag(bool bDraw)
{
    if (QMVCBase* page = CurrentPage())
        page->SetDrawCurLineFlag(bDraw);
}

bool QMVCFenShiObj::GetDrawCurLineFlag() const
{
    const QMVCBase* page = CurrentPage();
    return page && page->GetDrawCurLineFlag();
}

void QMVCFenShiObj::setOtherState(bool bOther)
{
    m_bIsOtherState = bOther;
    for (QMVCBase* page : {m_pFenSelObj(), m_pTechSelObj()})
        if (page)
            page->setOtherState(bOther);
}

bool QMVCFenShiObj::GetOtherState() const
{
    const QMVCBase* fenshi = m_pFenSelObj();
    const QMVCBase* tech = m_pTechSelObj();
    // Reads the pages' own flags, not the container's, so it is false while either page is
    // missing, as with a container that has only been given kind 3.
    return fenshi && tech && fenshi->m_bIsOtherState && tech->m_bIsOtherState;
}

void QMVCFenShiObj::setMouseDownPageIsLiangbi(bool bFlag)
{
    m_bMouseDownPageIsLiangbi = bFlag;
    for (QMVCBase* page : {m_pFenSelObj(), m_pTechSelObj()})
        if (page)
            page->m_bIsMouseDownLiangBi = bFlag;
}

void QMVCFenShiObj::Delete()
{
    // Cancels a request still due, so IsRequestDue is already false while the pages are destroyed.
    // Stock and page kind remain, and a later SetPageType can build the pages again.
    m_requestTimer.reset();
    for (auto& page : m_ayPage)
        page.reset();
    QMVCBase::Delete();
}
