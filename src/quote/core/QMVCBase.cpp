/*
 * Keeps the tree of page objects and sends their requests. A parent owns its children, while each
 * child points back without owning. RequestData lets the overridden GetRequestData fill a list and
 * hands it to the window; after Delete there is no window and it returns false.
 */
#include "quote/core/QMVCBase.h"

#include "foundation/QMVCDisStyleObj.h"
#include "protocol/QMVUnionPack.h"
#include "quote/core/QMVCMsgWnd.h"

QMVCBase::QMVCBase(const QMVCVugRect& rect, QMVCMsgWnd* pMsgWnd, QMVCBase* pParent)
    : m_pMsgWnd(pMsgWnd)
    , m_pParent(pParent)
    , m_DrawRect(rect)
{
}

QMVCBase::~QMVCBase() = default;

QMVCBase* QMVCBase::AddObj(std::unique_ptr<QMVCBase> child)
{
    if (!child)
        return nullptr;
    child->m_pParent = this;
    m_ayChild.push_back(std::move(child));
    // The pointer stays valid as more children are added, because growth moves only the owners;
    // Delete or the parent's destructor ends it.
    return m_ayChild.back().get();
}

QMVCBase* QMVCBase::GetAtObj(int index) const
{
    if (index < 0 || index >= int(m_ayChild.size()))
        return nullptr;
    return m_ayChild[size_t(index)].get();
}

void QMVCBase::Delete()
{
    m_ayChild.clear();
    m_pMsgWnd = nullptr;
    m_pParent = nullptr;
}

void QMVCBase::SetMinWidth(int32_t width, int32_t nRightBelow)
{
    m_nMinWidth = width;
    m_nMinHeight = nRightBelow;
}

int32_t QMVCBase::nLeftMargin(int32_t width, int32_t count) const
{
    if (g_pDefStyle && g_pDefStyle->m_pParam && g_pDefStyle->m_pParam->GetGifLeftPrice() == 0)
        return 1;
    return width * count;
}

int32_t QMVCBase::nBottomMargin(int32_t height, int32_t count) const
{
    if (g_pDefStyle && g_pDefStyle->m_pParam && g_pDefStyle->m_pParam->GetGifClock() == 0)
        return 5;
    return height * count;
}

bool QMVCBase::RequestData(const StockUserInfo* stock)
{
    if (!m_pMsgWnd)
        return false;
    QMVRequestList list;
    GetRequestData(stock, QMVPacketIndex(1), list);
    if (list.empty())
        return false;
    // From here IsCanRecvAutoPush refuses pushes until the state becomes Full or Pushed.
    setM_nCommState(QMVCommState::Requested);
    return m_pMsgWnd->SendRequests(list);
}
