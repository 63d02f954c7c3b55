/*
 * Builds and sends a customer's orders, the stock and fund inquiries behind an order ticket and
 * the holdings query, then turns the answers into results for the screen. A request records its
 * page in m_nPageType, and the answers are read in that light. OnCommNotify accepts only replies
 * with this requester's key and picks the handler by action number. On the plain buy and sell
 * pages a good stock answer sets off the fund inquiry by itself. That inquiry's answer is read
 * with the code last kept in m_nsCode, which decides the currency row shown.
 */
#include "trade/QMVBuyAndSaleComm.h"

#include "foundation/QMVMarketType.h"
#include "foundation/QMVTextUtil.h"
#include "net/QMVCExchangeComm.h"
#include "protocol/QMVCJyDataParse.h"
#include "protocol/QMVExchangeDealRequest.h"
#include "quote/core/QMVCDealInitStock.h"
#include "trade/QMVTradePageKind.h"

#include <QString>

#include <cmath>
#include <cstring>
#include <utility>

namespace
{

// Zeroes the whole field, then copies at most size - 1 bytes, so the text always ends in a NUL:
// ten bytes into a field of eight keep seven. The size must be at least 1, since size - 1 would
// wrap round at zero. The cut is silent, so a caller that can't accept a shortened value has to
// check the length first.
void CopyText(char* field, std::size_t size, std::string_view text)
{
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(size - 1, text.size()));
}

// One range of page numbers, both ends included. An empty buyType or sellType leaves the price
// type blank for that side.
struct OrderKind
{
    int first;
    int last;
    int kind;
    const char* buyType;
    const char* sellType;
};

// Order kind and price type by page.
constexpr OrderKind kOrderKinds[] = {
    {3848, 3848, 6, "", ""},   {3849, 3849, 7, "", ""},   {3901, 3902, 3, "a", "a"},
    {3903, 3904, 3, "c", "c"}, {4552, 4553, 2, "1", "2"}, {4554, 4555, 2, "3", "4"},
    {4556, 4557, 2, "5", "6"}, {4559, 4559, 4, "", ""},   {4579, 4579, 5, "7", "7"},
};

// The first range holding the page wins, so ranges must not overlap. Page 4555 finds 4554 to 4555,
// giving kind 2 with "3" for a buy and "4" for a sale. A page outside the table gives null, which
// callers must test.
const OrderKind* KindOfPage(int page)
{
    for (const OrderKind& entry : kOrderKinds)
        if (page >= entry.first && page <= entry.last)
            return &entry;
    return nullptr;
}

// Short rows and a column of -1 both give an empty string, so the result of Column can be passed
// straight in.
std::string CellAt(const std::vector<QMVCHqDataBuffer>& row, int column)
{
    if (column < 0 || column >= int(row.size()))
        return {};
    return std::string(row[std::size_t(column)].View());
}

// Reads a column number the server names in its reply. An absent, empty or unreadable value gives
// -1, never 0, because 0 is a real column.
int Column(const QMVCJyDataParse& reply, const char* key)
{
    const QMVCHqDataBuffer* value = reply.GetByName(key);
    if (!value || value->IsEmpty())
        return -1;
    int32_t out = -1;
    return qmv::ParseInt(value->View(), out) ? out : -1;
}

} // namespace

QMVBuyAndSaleComm::QMVBuyAndSaleComm() = default;

// Every refusal happens before any member changes, so a refused order leaves the state of the
// previous request as it was. An empty code returns false without a message; the other refusals
// made here tell the customer why.
bool QMVBuyAndSaleComm::OnSendBuySellData(std::string_view code, std::string_view account, std::string_view accountType,
                                          const qmv::Decimal& price, const qmv::Decimal& amount,
                                          std::string_view conferNo, std::string_view opposeatNo, int pageType)
{
    if (code.empty())
        return false;
    for (std::string_view value : {code, account, accountType, conferNo, opposeatNo})
        if (!QMVTradeValueSafe(value))
        {
            QMVTradeMessage(QMVTradeText::BadChars);
            return false;
        }
    // A value cut to fit its field would be another security, account,
    // price, quantity or agreement: such an order is refused instead.
    const std::string priceText = price.ToString();
    const std::string amountText = amount.ToString();
    const JYBuyData& d = m_pBuyData;
    const std::pair<std::size_t, std::size_t> sizes[] = {
        {code.size(), sizeof(d.m_stockcode)},          {account.size(), sizeof(d.m_account)},
        {accountType.size(), sizeof(d.m_accountType)}, {priceText.size(), sizeof(d.m_price)},
        {amountText.size(), sizeof(d.m_amount)},       {conferNo.size(), sizeof(d.m_CONFERNO)},
        {opposeatNo.size(), sizeof(d.m_OPPOSEATNO)}};
    // A length equal to the field size is refused too, because the closing NUL needs a byte: a
    // field of 8 takes at most 7. A field newly filled by CopyText below needs its entry in this
    // list, or it would be cut unnoticed.
    for (const auto& [length, field] : sizes)
        if (length >= field)
        {
            QMVTradeMessage(QMVTradeText::TooLong);
            return false;
        }
    m_nPageType = pageType;
    m_nsCode = std::string(code);
    m_strSending.Empty();
    // The reset keeps a price type or kind of the previous order out of this one when the page has
    // no table entry.
    m_pBuyData = {};
    m_pBuyData.m_nKey = m_nKey;
    CopyText(m_pBuyData.m_stockcode, sizeof(m_pBuyData.m_stockcode), code);
    CopyText(m_pBuyData.m_account, sizeof(m_pBuyData.m_account), account);
    CopyText(m_pBuyData.m_accountType, sizeof(m_pBuyData.m_accountType), accountType);
    CopyText(m_pBuyData.m_price, sizeof(m_pBuyData.m_price), priceText);
    CopyText(m_pBuyData.m_amount, sizeof(m_pBuyData.m_amount), amountText);
    CopyText(m_pBuyData.m_CONFERNO, sizeof(m_pBuyData.m_CONFERNO), conferNo);
    CopyText(m_pBuyData.m_OPPOSEATNO, sizeof(m_pBuyData.m_OPPOSEATNO), opposeatNo);
    if (const OrderKind* kind = KindOfPage(pageType))
    {
        m_pBuyData.m_nKind = kind->kind;
        CopyText(m_pBuyData.m_PRICETYPE, sizeof(m_pBuyData.m_PRICETYPE), IsBuy() ? kind->buyType : kind->sellType);
    }
    const int sent = IsBuy() ? QMVExchangeDealRequest::BuyData(m_pBuyData, &m_strSending)
                             : QMVExchangeDealRequest::SellData(m_pBuyData, &m_strSending);
    // The text stays in m_strSending here, unlike in the inquiries, because the money wait takes
    // its request number from it to recognise the order's own answer.
    return SentAtOnce(sent, true);
}

void QMVBuyAndSaleComm::InquireStockData(std::string_view code, int pageType)
{
    if (code.empty())
        return;
    if (!QMVTradeValueSafe(code))
    {
        QMVTradeMessage(QMVTradeText::BadChars);
        return;
    }
    m_nPageType = pageType;
    m_strSending.Empty();
    // Kept for the fund answer, which looks up the security's market from it to choose the
    // currency.
    m_nsCode = std::string(code);
    m_pJYInquireStockData = {};
    CopyText(m_pJYInquireStockData.m_stockcode, sizeof(m_pJYInquireStockData.m_stockcode), code);
    m_pJYInquireStockData.m_nKey = m_nKey;
    m_pJYInquireStockData.m_nMaxCount = 10;
    if (QMVTradePageKind::IsRZRQMsgType(pageType))
    {
        m_pJYInquireStockData.m_nKind = 2;
        // Only these pages send a price type with the inquiry; the table's other pages go without
        // one.
        if (pageType >= 4552 && pageType <= 4557)
            if (const OrderKind* kind = KindOfPage(pageType))
                CopyText(m_pJYInquireStockData.m_PRICETYPE, sizeof(m_pJYInquireStockData.m_PRICETYPE),
                         IsBuy() ? kind->buyType : kind->sellType);
    }
    const int sent = IsBuy() ? QMVExchangeDealRequest::InquireBuyStock(m_pJYInquireStockData, &m_strSending)
                             : QMVExchangeDealRequest::InquireSellStock(m_pJYInquireStockData, &m_strSending);
    // The ticket's accounts come only with the answer.
    if (sent > 0)
        m_bAnswerDue = true;
    // The builder has already tried to send, so the text must not stay behind for the next ready
    // link.
    m_strSending.Empty();
}

// Starts no wait and sets no m_bAnswerDue. The action depends on the page, and DealInquireFundData
// later picks its column layout by the same test on m_nPageType.
void QMVBuyAndSaleComm::InquireFund(int pageType)
{
    m_nPageType = pageType;
    m_strSending.Empty();
    QMVExchangeDealRequest::GetSimpleQuest(QMVTradePageKind::IsRZRQMsgType(pageType) ? "402" : "116", m_nKey,
                                           &m_strSending);
    m_strSending.Empty();
}

void QMVBuyAndSaleComm::OnSendQueryStock(int pageType)
{
    m_nPageType = pageType;
    m_strSending.Empty();
    m_pQuestInfo = {};
    m_pQuestInfo.m_nKey = m_nKey;
    m_pQuestInfo.m_nMaxCount = 10;
    m_pQuestInfo.m_nVolume = 10;
    const char* action = "117";
    if (QMVTradePageKind::IsRZRQMsgType(pageType))
    {
        m_pQuestInfo.m_nKind = 2;
        action = (pageType == 4554 || pageType == 4555) ? "416" : "403";
    }
    CopyText(m_pQuestInfo.m_action, sizeof(m_pQuestInfo.m_action), action);
    QMVExchangeDealRequest::GetQuestDate(m_pQuestInfo, &m_strSending, 0);
    // This query goes out through the link's ready event, so m_strSending must stay filled, where
    // the inquiries above empty it.
    OnSendDataStatus(true);
}

// Gives the code type of the first record found, or a negative reason: -1 for a code under two
// characters, -4 without the stock table, -2 for no match, -3 for no user info. Callers must test
// the sign before using the value as a market.
int QMVBuyAndSaleComm::OnSearchStockType(std::string_view code)
{
    if (code.size() < 2)
        return -1;
    if (!g_pDealInitStock)
        return -4;
    std::vector<const StockInitInfo*> records;
    if (g_pDealInitStock->Search(nullptr, &records, code, 0) <= 0 || records.empty())
        return -2;
    const CodeInfo& first = records.front()->m_ciStockCode;
    if (g_pDealInitStock->GetStockUserInfoEx(CodeText(first), first.m_cCodeType).empty())
        return -3;
    return first.m_cCodeType;
}

unsigned QMVBuyAndSaleComm::OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* /*event*/)
{
    if (!reply || !reply->IsIphoneKey(m_nKey))
        return 0;
    const int errorNo = reply->GetErrorNo();
    const bool order = reply->IsAction("110") || reply->IsAction("178") || reply->IsAction("400") ||
                       reply->IsAction("422") || reply->IsAction("350") || reply->IsAction("351") ||
                       reply->IsAction("440");
    // While an order waits, only its answer ends the wait: an inquiry's
    // answer must not stop the time-out that reports a lost order answer.
    if (order)
        AnswerMoneyWait(*reply);
    // Must follow AnswerMoneyWait: with the money mark still set, the order's own answer would not
    // count as ending the wait.
    OnRecvDataStatus();
    if (order)
    {
        if (errorNo < 0)
            QMVShowRefusal(*reply);
        else if (const char* message = reply->GetErrorMessage())
            QMVTradeMessage(message);
        // Runs for refused orders as well, so the screen gets the error number in either case.
        DealBuyOrSellStockResult(*reply);
    }
    else if (reply->IsAction("150") || reply->IsAction("151") || reply->IsAction("428") || reply->IsAction("429"))
    {
        m_bAnswerDue = false;
        // A refused or empty stock answer returns false, and no fund inquiry follows.
        if (DealInquireStockData(*reply) && (m_nPageType == QMVTradePage::Buy || m_nPageType == QMVTradePage::Sell))
            InquireFund(m_nPageType);
    }
    else if (reply->IsAction("116") || reply->IsAction("402"))
        DealInquireFundData(*reply);
    else if (reply->IsAction("403"))
        DealInquireCCData(*reply);
    // Comes last, so the handlers have shown their message and delivered their result before the
    // screen may log out.
    LogoutOnExitError(errorNo);
    return 0;
}

void QMVBuyAndSaleComm::DealBuyOrSellStockResult(const QMVCJyDataParse& reply)
{
    QMVTradeResult result{QMVTradeCode::OrderAnswer};
    result.m_ayNumbers.push_back(reply.GetErrorNo());
    SendResult(std::move(result));
}

bool QMVBuyAndSaleComm::DealInquireStockData(const QMVCJyDataParse& reply)
{
    if (reply.m_ayMap.GetCount() == 0)
        return false;
    if (reply.GetErrorNo() < 0)
    {
        QMVShowRefusal(reply);
        return false;
    }
    JYInquireStockResult result;
    if (const QMVCHqDataBuffer* value = reply.GetByName("StockCode"))
        result.m_strCode = std::string(value->View());
    if (const QMVCHqDataBuffer* value = reply.GetByName("Title"))
        result.m_strTitle = std::string(value->View());
    // Row 0 is passed over, and rows with fewer than three cells are dropped because cells 0 to 2
    // are read.
    for (std::size_t r = 1; r < reply.m_ayRetGrid.size(); ++r)
    {
        const auto& row = reply.m_ayRetGrid[r];
        if (row.size() <= 2)
            continue;
        JYInquireAccountRow account{};
        CopyText(account.m_szCell0, sizeof(account.m_szCell0), row[0].View());
        CopyText(account.m_szCell1, sizeof(account.m_szCell1), row[1].View());
        CopyText(account.m_szCell2, sizeof(account.m_szCell2), row[2].View());
        result.m_ayAccounts.push_back(account);
    }
    result.m_nVolume = ReadInt(reply, "Volume", 0);
    if (const QMVCHqDataBuffer* value = reply.GetByName("Price"))
        result.m_strPrice = std::string(value->View());
    if (const QMVCHqDataBuffer* value = reply.GetByName("BuySell"))
    {
        // Ladder items to their slots.
        static constexpr int kSlot[24] = {5,  9,  10, 19, 20, 8,  7,  6,  11, 12, 13, 14,
                                          15, 16, 17, 18, 21, 22, 23, 24, 25, 26, 27, 28};
        const QString text = value->GetNsString();
        const QStringList items = text.split(QLatin1Char('|'));
        // Item i lands in slot kSlot[i]: item 0 in slot 5, item 3 in slot 19. Items past the 24th
        // are ignored, and a shorter list leaves the remaining slots as they were initialised.
        for (int i = 0; i < std::min<int>(24, int(items.size())); ++i)
            result.m_aySlots[std::size_t(kSlot[i])] = items[i].toStdString();
    }
    QMVTradeResult out{QMVTradeCode::StockInquiry};
    // Points at a local, so the screen must copy what it needs during the call.
    out.m_pInquire = &result;
    SendResult(std::move(out));
    return true;
}

void QMVBuyAndSaleComm::DealInquireFundData(const QMVCJyDataParse& reply)
{
    if (reply.m_ayMap.GetCount() == 0)
        return;
    if (reply.GetErrorNo() < 0)
    {
        QMVShowRefusal(reply);
        return;
    }
    const auto& grid = reply.m_ayRetGrid;
    if (grid.size() < 2)
        return;
    double usable = 0;
    QMVCHqDataBuffer usableText, frozen, stockValue, total;
    // Divides the units by the scale's power of ten: 123456 units at scale 2 become 1234.56.
    // Unreadable text counts as 0.
    auto number = [](const std::string& text)
    {
        const auto value = qmv::Decimal::Parse(text);
        return value ? double(value->Units()) / std::pow(10.0, value->Scale()) : 0.0;
    };
    // Margin answers are read from fixed columns 3 to 6 of row 1; the others name their columns in
    // the reply.
    if (QMVTradePageKind::IsRZRQMsgType(m_nPageType))
    {
        const auto& row = grid[1];
        usableText.CopyStr(CellAt(row, 3));
        usable = number(CellAt(row, 3));
        frozen.CopyStr(CellAt(row, 4));
        stockValue.CopyStr(CellAt(row, 5));
        total.CopyStr(CellAt(row, 6));
    }
    else
    {
        const int type = OnSearchStockType(m_nsCode);
        std::string currency = "人民币";
        // The sign test comes first because a failure such as -2 would turn into 65534 in the
        // cast. Failed lookups and other kinds of security keep the yuan.
        if (type >= 0 && MakeSubMarket(uint16_t(type)) == QMVMarket::KindB)
        {
            if (MakeMidMarket(uint16_t(type)) == QMVMarket::Shanghai)
                currency = "美元";
            else if (MakeMidMarket(uint16_t(type)) == QMVMarket::Shenzhen)
                currency = "港币";
        }
        // Row 1 is the fallback when the reply names no currency column or no row matches; the
        // size check above guarantees it exists. With yuan in row 1 and Hong Kong dollars in row
        // 2, a Shenzhen B share chooses 2.
        std::size_t chosen = 1;
        const int currencyColumn = Column(reply, "CurrencyIndex");
        if (currencyColumn >= 0)
            for (std::size_t r = 0; r < grid.size(); ++r)
                if (CellAt(grid[r], currencyColumn) == currency)
                {
                    chosen = r;
                    break;
                }
        const auto& row = grid[chosen];
        usableText.CopyStr(CellAt(row, Column(reply, "UsableIndex")));
        usable = number(usableText.IsEmpty() ? std::string() : std::string(usableText.View()));
        frozen.CopyStr(CellAt(row, Column(reply, "FreezeIndex")));
        stockValue.CopyStr(CellAt(row, Column(reply, "StockValueIndex")));
        total.CopyStr(CellAt(row, Column(reply, "PropertyIndex")));
    }
    QMVTradeResult result{QMVTradeCode::FundInquiry};
    result.m_ayNumbers.push_back(usable);
    // The usable money also as its exact text, for sums in decimals.
    result.m_ayTexts = {&frozen, &stockValue, &total, &usableText};
    SendResult(std::move(result));
}

// Keeps only column numbers and sends no result; -1 marks a column the reply does not name. A
// refusal leaves the earlier numbers in place.
void QMVBuyAndSaleComm::DealInquireCCData(const QMVCJyDataParse& reply)
{
    if (reply.GetErrorNo() < 0)
    {
        QMVShowRefusal(reply);
        return;
    }
    m_nCodeIndex = Column(reply, "StockIndex");
    m_nKYIndex = Column(reply, "KYIndex");
    if (m_nKYIndex < 0)
        m_nKYIndex = Column(reply, "StockNumIndex");
    m_nStockNumIndex = Column(reply, "StoreIndex");
}
