/*
 * Requests a stock's finance figures from the quote server, checks the reply and keeps the figures
 * for lookup by position or column id. GetAndSendFinaceData empties the old figures and sends the
 * request; OnUpdateData takes the reply only if its key is the window's and its code is that of
 * m_pStock, so the stock must be set before asking. m_financeData is the working record and
 * m_finance holds the copy handed to readers; EmptyFigures clears both.
 */
#include "quote/panels/QMVFinanceShow.h"

#include "foundation/QMVMarketType.h"
#include "protocol/QMVQuoteRecords.h"
#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVUnionPack.h"
#include "protocol/QMVWireReader.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"

#include <algorithm>

namespace
{
// The finance request: a request head whose size and option fields carry the
// figure asked for, then the stock's code again (28 bytes).
#pragma pack(push, 1)
struct FinanceAsk
{
    AskData head;
    CodeInfo code;
};
#pragma pack(pop)
// The struct is sent as raw bytes, so padding or a resized member would shift the fields after it.
static_assert(sizeof(FinanceAsk) == 28);

constexpr int16_t kAllFigures = 9999;
constexpr std::size_t kCountOffset = 20; // u32 number of figures, then the f32 figures

bool HasStock(const StockUserInfo& stock)
{
    return stock.m_ciStockCode.m_cCodeType != 0 || stock.m_ciStockCode.m_cCode[0] != 0;
}

QByteArray MakeFinanceAsk(const StockUserInfo& stock, uint32_t key, int8_t index, int16_t size, uint16_t option)
{
    FinanceAsk ask{};
    ask.head.m_nType = QMVQuoteType::RT_FINANCE;
    ask.head.m_nIndex = uint8_t(index);
    ask.head.m_lKey = key;
    ask.head.m_nPrivateKey.m_pCode = stock.m_ciStockCode;
    ask.head.m_nSize = size;
    ask.head.m_nOption = option;
    ask.code = stock.m_ciStockCode;
    return QByteArray(reinterpret_cast<const char*>(&ask), sizeof ask);
}
} // namespace

// QMVFinanceData

int QMVFinanceData::GetDataIndex(int32_t nID)
{
    // For example 11153 gives 11153 - 11151 + 2 = 4. Ids 11160 to 11171 fall between the ranges
    // and give -1, which must be tested before indexing.
    if (nID >= 11151 && nID <= 11159)
        return nID - 11151 + 2;
    if (nID >= 11172 && nID <= 11199)
        return nID - 11172 + 11;
    return nID == 11200 ? 0 : -1;
}

int QMVFinanceData::GetDataID(int32_t nPos)
{
    if (nPos >= 2 && nPos <= 10)
        return 11151 + nPos - 2;
    if (nPos >= 11 && nPos <= 38)
        return 11172 + nPos - 11;
    return -1;
}

float QMVFinanceData::GetDataByID(int32_t nID) const
{
    const int pos = GetDataIndex(nID);
    return pos < 0 ? kMissing : data.m_fFinanceData[size_t(pos)];
}

float QMVFinanceData::GetDataByPos(int p) const
{
    // The position is shifted by one here but not in SetDataByPos: p = 4 reads the figure written
    // at position 5.
    return p >= -1 && p < kCount - 1 ? data.m_fFinanceData[size_t(p) + 1] : kMissing;
}

void QMVFinanceData::SetDataByPos(float value, int nPos)
{
    if (nPos >= 0 && nPos < kCount)
        data.m_fFinanceData[size_t(nPos)] = value;
}

float QMVFinanceData::CAPITAL(const CodeInfo* code) const
{
    if (!code)
        return kMissing;
    if (MakeIndexMarket(code->m_cCodeType))
        return 0;
    const float figure = GetDataByID(MakeSubMarket(code->m_cCodeType) == QMVMarket::KindB ? 11155 : 11157);
    // The missing marker goes back unscaled, so that a caller can still compare the result with
    // kMissing.
    return figure == kMissing ? figure : figure * 100;
}

// QMVFinanceShow

QMVFinanceShow::QMVFinanceShow(const QMVCVugRect& rect, QMVCMsgWnd* pMsgWnd)
    : QMVCBase(rect, pMsgWnd, nullptr)
    , m_finance(std::make_unique<QMVFinanceData>())
{
}

void QMVFinanceShow::Install()
{
    QMVCFenShiObj::SetPageFactory(QMVPageRole::Finance, [](const QMVCVugRect& rect, QMVCMsgWnd* wnd, QMVCFenShiObj*)
                                  { return std::make_unique<QMVFinanceShow>(rect, wnd); });
}

const QMVFinanceData* QMVFinanceShow::GetFinanceData(const QMVCFenShiObj* container)
{
    const auto* page = container ? container->PageAs<QMVFinanceShow>(QMVPageRole::Finance) : nullptr;
    return page ? page->m_pFinance() : nullptr;
}

QByteArray QMVFinanceShow::GetFinanceDataAll(const StockUserInfo* stock, uint32_t nKey, int8_t packIndex)
{
    if (!stock)
        return {};
    return MakeFinanceAsk(*stock, nKey, packIndex, kAllFigures, uint16_t(kAllFigures));
}

QByteArray QMVFinanceShow::GetFinanceData(const StockUserInfo* stock, int32_t nID, uint32_t nKey, int8_t packIndex)
{
    // The request carries the position, not the id: 11151 becomes position 2, whose complement -3
    // is sent as 65533.
    const int pos = QMVFinanceData::GetDataIndex(nID);
    if (!stock || pos < 0)
        return {};
    // One figure: its position's complement, -(position + 1) as 16 bits.
    return MakeFinanceAsk(*stock, nKey, packIndex, 1, uint16_t(~pos));
}

void QMVFinanceShow::EmptyFigures()
{
    // The working record goes too, so a short reply never shows positions
    // of the stock before.
    m_financeData = {};
    if (m_finance)
        m_finance->Empty();
}

void QMVFinanceShow::SetStock(const StockUserInfo* stock, int nType)
{
    (void)nType;
    // Setting the stock already held returns early and so keeps its figures.
    if (!stock || QMVComCodeInfo(&stock->m_ciStockCode, &m_pStock.m_ciStockCode) == 0)
        return;
    m_pStock = *stock;
    EmptyFigures();
}

bool QMVFinanceShow::RequestData(const StockUserInfo* stock)
{
    if (stock)
        SetStock(stock, -1);
    return GetAndSendFinaceData(&m_pStock, 999) == 1;
}

int QMVFinanceShow::GetAndSendFinaceData(const StockUserInfo* stock, int type)
{
    (void)type;
    if (!m_pMsgWnd || !stock || !HasStock(*stock))
        return 0;
    const QByteArray ask = GetFinanceDataAll(stock, uint32_t(m_pMsgWnd->CommKey()), QMVPacketIndex(1));
    m_askData = ask;
    // Clearing and marking come before the send, so neither step can undo what a reply has stored.
    EmptyFigures();
    setM_nCommState(QMVCommState::Requested);
    m_pMsgWnd->SendData(ask.constData(), int(ask.size()), false);
    return 1;
}

void QMVFinanceShow::GetRequestData(const StockUserInfo* stock, int8_t nPacketIndex, QMVRequestList& list)
{
    (void)stock, (void)nPacketIndex;
    if (!m_pMsgWnd || !HasStock(m_pStock))
        return;
    // This only adds the request to the caller's list; unlike GetAndSendFinaceData it leaves the
    // figures, the state and m_askData alone.
    list.Add(GetFinanceDataAll(&m_pStock, uint32_t(m_pMsgWnd->CommKey()), QMVPacketIndex(1)));
    if (list.stocks)
        list.stocks->push_back(m_pStock);
}

bool QMVFinanceShow::OnUpdateData(const QByteArray& packet)
{
    if (!m_pMsgWnd)
        return false;
    qmv::WireReader reader(packet);
    const auto head = reader.read<DataHead>();
    // The head's fields count only once it was read in full, so ok() is tested first. A reply for
    // a stock shown earlier fails the code comparison and changes nothing.
    if (!reader.ok() || head.m_nType != QMVQuoteType::RT_FINANCE || head.m_lKey != uint32_t(m_pMsgWnd->CommKey()) ||
        QMVComCodeInfo(&head.m_nPrivateKey.m_pCode, &m_pStock.m_ciStockCode) != 0)
        return false;
    reader.seek(kCountOffset);
    const uint32_t count = reader.u32();
    // A count of 50 reads 39 figures and ignores the rest; a count of 5 replaces positions 0 to 4
    // only.
    const std::size_t taken = std::min<std::size_t>(count, QMVFinanceData::kCount);
    std::array<float, QMVFinanceData::kCount> figures{};
    for (std::size_t i = 0; i < taken; ++i)
        figures[i] = reader.read<float>();
    // A count beyond the bytes that came is a broken reply: nothing changes.
    if (!reader.ok())
        return false;
    // A count of 0 stores nothing, yet the request still ends as answered and the window is told.
    if (taken > 0 && m_finance)
    {
        std::copy_n(figures.begin(), taken, m_financeData.m_fFinanceData.begin());
        m_finance->setData(m_financeData);
    }
    setM_nCommState(QMVCommState::Full);
    m_pMsgWnd->OnBackMsg(3599, 14u, {});
    m_pMsgWnd->RefreshCtrl();
    return true;
}

void QMVFinanceShow::SetSize(const QMVCVugRect& rect)
{
    if (!QMVIsRectEmpty(&rect))
        m_DrawRect = rect;
}

void QMVFinanceShow::Delete()
{
    // From here m_pFinance() returns null, which is why the other methods test m_finance before
    // using it.
    m_finance.reset();
    QMVCBase::Delete();
}
