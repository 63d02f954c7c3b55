/*
 * Turns margin-trading requests into wire text in the shared buffer m_strSending and turns their
 * answers into QMVTradeResult records. A request checks its values, fills the buffer and sends.
 * The answer comes back through OnCommNotify, which picks a handler by action number. Inquire
 * stores the code in m_strCurCode, and both the stock inquiry and the holding answers are matched
 * against it, so an inquiry for a code must come before doSendCCQueryStock for the same code.
 * Repayment, transfer and vote also hold a wait that their answer ends, while queries leave that
 * wait alone.
 */
#include "trade/QMVRZRQTradeComm.h"

#include "foundation/QMVTextUtil.h"
#include "protocol/QMVCJyDataParse.h"
#include "protocol/QMVExchangeDealRequest.h"

#include <charconv>
#include <cstring>

namespace
{

constexpr const char* kNoCode = "请输入正确的证券代码！";
constexpr const char* kUnknownCode = "该股票代码不存在。";
// The repayment's lines, with their line end, are at most 63 characters;
// the collateral transfer's at most 255.
constexpr std::size_t kRepayLine = 63;
constexpr std::size_t kTransferLine = 255;
// The unit 亿, one hundred million, at which FormatQuantity changes its form.
constexpr int64_t kYi = 100000000;

// Fills a fixed char field, cutting text that does not fit: an 8-byte field keeps at most 7
// characters. The size must be at least 1, since size - 1 is computed unsigned.
void CopyText(char* field, std::size_t size, std::string_view text)
{
    // Zeroing first supplies the terminator, because the copy below never writes the last byte.
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(size - 1, text.size()));
}

std::string CellText(const QMVCHqDataBuffer& cell)
{
    return std::string(cell.View());
}

// The value of a key as a column number, nothing when absent or not a number.
std::optional<int> ColumnOf(const QMVCJyDataParse& reply, const char* key)
{
    const QMVCHqDataBuffer* value = reply.GetByName(key);
    int32_t out = 0;
    if (!value || value->IsEmpty() || !qmv::ParseInt(value->View(), out))
        return std::nullopt;
    return out;
}

// Also rejects -1, the value of a column that no reply has named yet, so callers can index the row
// after this check.
bool InRow(const std::vector<QMVCHqDataBuffer>& row, int column)
{
    return column >= 0 && column < int(row.size());
}

} // namespace

QMVRZRQTradeComm::QMVRZRQTradeComm() = default;

// The limit itself stays a whole number: 100000000 is shown as it is, while 250000000 is taken as
// units of eight decimals and becomes 2.5000亿.
std::string QMVRZRQTradeComm::FormatQuantity(int64_t quantity)
{
    if (quantity <= kYi)
        return std::to_string(quantity);
    return qmv::Decimal::FromUnits(quantity, 8).ToString(4) + "亿";
}

// Builds the body as key=value lines and sends it with the margin header. All lines are checked
// before m_strSending is touched, so a refused value leaves the buffer as it was and nothing goes
// out.
bool QMVRZRQTradeComm::SendLines(const std::vector<std::pair<std::string, std::string>>& lines, std::size_t longest)
{
    std::string text;
    for (const auto& [key, value] : lines)
    {
        if (!QMVTradeValueSafe(value))
        {
            QMVTradeMessage(QMVTradeText::BadChars);
            return false;
        }
        std::string line = key;
        line.append("=").append(value).append("\r\n");
        // The limit counts the key, the equals sign and the two line-end characters. With 63, a
        // MoneyType line spends 12 of them and leaves 51 for the value.
        if (line.size() > longest)
        {
            QMVTradeMessage(QMVTradeText::TooLong);
            return false;
        }
        text += line;
    }
    m_strSending.Empty();
    m_strSending.AddStr(text);
    // The header goes on after the body, since it is given the buffer that already holds the
    // lines.
    QMVExchangeDealRequest::AddRZRQHeader(m_nKey, &m_strSending);
    OnSendDataStatus(true);
    // Starts the wait that OnCommNotify ends through AnswerMoneyWait when a non-query reply
    // arrives.
    MarkMoneyWait();
    return true;
}

bool QMVRZRQTradeComm::doVoting(std::string_view code, std::string_view account, std::string_view accountType,
                                const qmv::Decimal& price, const qmv::Decimal& amount, int kind)
{
    if (code.empty() || account.empty() || accountType.empty())
        return false;
    for (std::string_view value : {code, account, accountType})
        if (!QMVTradeValueSafe(value))
        {
            QMVTradeMessage(QMVTradeText::BadChars);
            return false;
        }
    JYBuyData data{};
    data.m_nKey = m_nKey;
    data.m_nKind = kind;
    CopyText(data.m_stockcode, sizeof(data.m_stockcode), code);
    CopyText(data.m_account, sizeof(data.m_account), account);
    CopyText(data.m_accountType, sizeof(data.m_accountType), accountType);
    const std::string priceText = price.ToString(2);
    const std::string amountText = amount.ToString(6);
    // CopyText would cut a long number silently and so change the price or amount sent; text that
    // leaves no room for the terminator is refused instead.
    if (priceText.size() >= sizeof(data.m_price) || amountText.size() >= sizeof(data.m_amount))
    {
        QMVTradeMessage(QMVTradeText::TooLong);
        return false;
    }
    CopyText(data.m_price, sizeof(data.m_price), priceText);
    CopyText(data.m_amount, sizeof(data.m_amount), amountText);
    m_strSending.Empty();
    return SentAtOnce(QMVExchangeDealRequest::BuyData(data, &m_strSending), true);
}

bool QMVRZRQTradeComm::doFundReturn(std::string_view account, const qmv::Decimal& volume, std::string_view moneyType)
{
    if (account.empty() || moneyType.empty())
        return false;
    return SendLines({{"Action", "421"},
                      {"Account", std::string(account)},
                      {"VOLUME", volume.ToString()},
                      {"MoneyType", std::string(moneyType)}},
                     kRepayLine);
}

bool QMVRZRQTradeComm::doRequestRZRQHZ(std::string_view code, std::string_view account, std::string_view accountType,
                                       std::string_view wtAccount, std::string_view pFundAccount,
                                       std::string_view pwtAccount, std::string_view volume, int direction)
{
    std::vector<std::pair<std::string, std::string>> lines{
        {"Action", "430"}, {"Account", std::string(account)}, {"StockCode", std::string(code)}};
    const std::pair<const char*, std::string_view> optional[] = {{"WTACCOUNTTYPE", accountType},
                                                                 {"WTACCOUNT", wtAccount},
                                                                 {"PFUNDACCOUNT", pFundAccount},
                                                                 {"PWTACCOUNT", pwtAccount}};
    // An empty value drops its whole line, so the request never carries a key with nothing after
    // it.
    for (const auto& [key, value] : optional)
        if (!value.empty())
            lines.emplace_back(key, std::string(value));
    lines.emplace_back("Direction", std::to_string(direction));
    lines.emplace_back("Volume", std::string(volume));
    return SendLines(lines, kTransferLine);
}

// Sends the first page of at most 10 rows. The action must be set before SearchInfo sends it, and
// dealQueryAccount receives the answer.
void QMVRZRQTradeComm::doQueryAccount()
{
    SetSearchSimple("441");
    m_nStartPos = 0;
    m_nRequestRows = 10;
    SearchInfo(0);
}

// The page argument is ignored: the query starts at row 0 each time.
void QMVRZRQTradeComm::doQueryFundInfo(int /*page*/)
{
    SetSearchSimple("406");
    m_nStartPos = 0;
    m_nRequestRows = 10;
    SearchInfo(0);
}

void QMVRZRQTradeComm::doInquireStock(std::string_view code)
{
    Inquire(code, false);
}

void QMVRZRQTradeComm::doInquireStockEx(std::string_view code)
{
    Inquire(code, true);
}

void QMVRZRQTradeComm::Inquire(std::string_view code, bool credit)
{
    if (code.empty())
    {
        QMVTradeMessage(kNoCode);
        return;
    }
    if (!QMVTradeValueSafe(code))
    {
        QMVTradeMessage(QMVTradeText::BadChars);
        return;
    }
    // Stored before sending, so that dealInquireStockData can drop an answer to a code the
    // customer has since replaced.
    m_strCurCode = std::string(code);
    JYInquireStockData data{};
    data.m_nKey = m_nKey;
    CopyText(data.m_stockcode, sizeof(data.m_stockcode), code);
    data.m_nMaxCount = 10;
    // The credit inquiry differs only in these two fields; its answer is recognised by action 429
    // and reported as kind 2.
    if (credit)
    {
        data.m_nKind = 2;
        CopyText(data.m_PRICETYPE, sizeof(data.m_PRICETYPE), "2");
    }
    m_strSending.Empty();
    SentAtOnce(QMVExchangeDealRequest::InquireSellStock(data, &m_strSending), false);
}

// Leaves m_strCurCode alone, so the answer is searched for the code of the last inquiry, not for
// the code passed here.
void QMVRZRQTradeComm::doSendCCQueryStock(std::string_view code, int type)
{
    if (code.empty())
        return;
    const std::string line = "StockCode=" + std::string(code) + "\r\n";
    // The limit of 35 includes the 10 characters of the key with its equals sign and the 2 of the
    // line end, which leaves 23 for the code.
    if (!QMVTradeValueSafe(code) || line.size() > 35)
    {
        QMVTradeMessage(QMVTradeText::BadChars);
        return;
    }
    GetQuestInfo info{};
    info.m_nKey = m_nKey;
    CopyText(info.m_action, sizeof(info.m_action), type == 1 ? "403" : "117");
    info.m_nMaxCount = 100;
    info.m_nVolume = 100;
    info.m_nKind = type == 1 ? 1 : 0;
    m_strSending.Empty();
    m_strSending.AddStr(line);
    if (QMVExchangeDealRequest::GetQuestDate(info, &m_strSending, 0) <= 0)
    {
        // A failed build may leave the body in the buffer, so it is emptied before returning.
        m_strSending.Empty();
        QMVTradeMessage(QMVTradeText::BadChars);
        return;
    }
    OnSendDataStatus(true);
}

// Returns 1 when a reply was handled, and 0 for a missing reply, one with another requester's key
// or a refusal.
unsigned QMVRZRQTradeComm::OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* /*event*/)
{
    if (!reply || !reply->IsIphoneKey(m_nKey))
        return 0;
    // Query answers can arrive while a repayment, transfer or vote is still pending, so they are
    // listed here to keep them from ending its wait. A new query action must be added to this list
    // as well as to the dispatch below.
    const bool query = reply->IsAction("117") || reply->IsAction("403") || reply->IsAction("151") ||
                       reply->IsAction("429") || reply->IsAction("406") || reply->IsAction("441");
    // Only the answer to the repayment, transfer or vote ends its wait.
    if (!query)
        AnswerMoneyWait(*reply);
    OnRecvDataStatus();
    const int errorNo = reply->GetErrorNo();
    // Tested after the wait has been answered, so a refused repayment or transfer ends its wait
    // too.
    if (errorNo < 0)
    {
        Refused(*reply);
        return 0;
    }
    if (reply->IsAction("117") || reply->IsAction("403"))
        dealQueryCCNum(*reply);
    else if (reply->IsAction("151") || reply->IsAction("429"))
        dealInquireStockData(*reply);
    else if (reply->IsAction("406"))
        dealQueryFundInfo(*reply);
    else if (reply->IsAction("441"))
        dealQueryAccount(*reply);
    else if (const char* message = reply->GetErrorMessage())
        QMVTradeMessage(message);
    else
        QMVTradeMessage("委托已提交。");
    return 1;
}

void QMVRZRQTradeComm::dealQueryAccount(const QMVCJyDataParse& reply)
{
    JYInquireStockResult accounts;
    // Row 0 is skipped here and in the other grid handlers of this class; data starts at row 1.
    for (std::size_t r = 1; r < reply.m_ayRetGrid.size(); ++r)
    {
        const auto& row = reply.m_ayRetGrid[r];
        if (row.size() <= 2)
            continue;
        JYInquireAccountRow account{};
        // The first two columns are swapped, because this reply puts the type before the account
        // while the result wants the account in cell 0. The stock inquiry reply needs no swap.
        CopyText(account.m_szCell0, sizeof(account.m_szCell0), row[1].View());
        CopyText(account.m_szCell1, sizeof(account.m_szCell1), row[0].View());
        CopyText(account.m_szCell2, sizeof(account.m_szCell2), row[2].View());
        accounts.m_ayAccounts.push_back(account);
    }
    QMVTradeResult result{QMVTradeCode::AccountList};
    // The result points at a local list, so the receiver must copy what it wants to keep before
    // SendResult returns.
    result.m_pInquire = &accounts;
    SendResult(std::move(result));
}

void QMVRZRQTradeComm::dealQueryFundInfo(const QMVCJyDataParse& reply)
{
    const std::pair<const char*, int*> columns[] = {
        {"MoneyUsable", &m_nMoneyUsableIndex}, {"ZJAccountIndex", &m_nZJAccountIndex},
        {"CurrencyIndex", &m_nCurrencyIndex},  {"ZFZIndex", &m_nZFZIndex},
        {"MoneyTypeCode", &m_nMoneyType},      {"KYIndex", &m_nKYIndex}};
    // A key that is absent or not a number leaves its column at the value it already had.
    for (const auto& [key, field] : columns)
        if (const auto column = ColumnOf(reply, key))
            *field = *column;
    // A row without a currency cell is left out of both lists, so that the
    // names stay beside their rows.
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> currencies;
    for (std::size_t r = 1; r < reply.m_ayRetGrid.size(); ++r)
    {
        const auto& row = reply.m_ayRetGrid[r];
        if (!InRow(row, m_nCurrencyIndex))
            continue;
        std::vector<std::string> cells;
        cells.reserve(row.size());
        for (const auto& cell : row)
            cells.push_back(CellText(cell));
        // Copied before the row is moved away on the next line. Both lists grow together, so
        // currencies[i] belongs to rows[i].
        currencies.push_back(cells[std::size_t(m_nCurrencyIndex)]);
        rows.push_back(std::move(cells));
    }
    QMVTradeResult result{QMVTradeCode::FundInquiry};
    result.m_pRows = &rows;
    result.m_pCells = &currencies;
    SendResult(std::move(result));
}

void QMVRZRQTradeComm::dealInquireStockData(const QMVCJyDataParse& reply)
{
    if (reply.m_ayMap.GetCount() == 0)
        return;
    const int kind = reply.IsAction("429") ? 2 : 0;
    const QMVCHqDataBuffer* code = reply.GetByName("StockCode");
    // A late answer is dropped without a message: if A was asked and then B, the reply for A ends
    // here. A reply with no StockCode key passes this test and is reported as an unknown code
    // below.
    if (code && code->View() != m_strCurCode)
        return;
    const QMVCHqDataBuffer* title = reply.GetByName("Title");
    if (!code || code->IsEmpty() || !title || title->IsEmpty())
    {
        QMVTradeMessage(kUnknownCode);
        return;
    }
    JYInquireStockResult result;
    result.m_strCode = CellText(*code);
    result.m_strTitle = CellText(*title);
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
    QMVTradeResult out{QMVTradeCode::StockInquiry};
    out.m_ayNumbers.push_back(kind);
    out.m_pInquire = &result;
    SendResult(std::move(out));
}

void QMVRZRQTradeComm::dealQueryCCNum(const QMVCJyDataParse& reply)
{
    if (reply.m_ayMap.GetCount() == 0 || reply.GetErrorNo() < 0)
        return;
    const auto codeColumn = ColumnOf(reply, "StockIndex");
    if (!codeColumn)
        return;
    // KYIndex wins and StockNumIndex is the fallback. With neither, the column is -1, InRow fails
    // for every row and the result carries an empty text.
    const int usableColumn = ColumnOf(reply, "KYIndex").value_or(ColumnOf(reply, "StockNumIndex").value_or(-1));
    QMVCHqDataBuffer usable;
    for (std::size_t r = 1; r < reply.m_ayRetGrid.size(); ++r)
    {
        const auto& row = reply.m_ayRetGrid[r];
        if (!InRow(row, *codeColumn) || !InRow(row, usableColumn))
            continue;
        const QMVCHqDataBuffer& code = row[std::size_t(*codeColumn)];
        if (code.IsEmpty() || code.View() != m_strCurCode)
            continue;
        const std::string_view text = row[std::size_t(usableColumn)].View();
        int64_t quantity = 0;
        // Parsing stops at the first character that is not a digit, so 1200.00 gives 1200. Text
        // with no leading number, or one too large for 64 bits, is shown as 0.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), quantity);
        (void)end;
        usable.CopyStr(FormatQuantity(error == std::errc() ? quantity : 0));
        // The first row with the code decides; further rows of the same code are not added up.
        break;
    }
    QMVTradeResult result{QMVTradeCode::CCSummary};
    result.m_ayTexts.push_back(&usable);
    SendResult(std::move(result));
}
