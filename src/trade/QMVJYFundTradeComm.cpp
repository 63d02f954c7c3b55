/*
 * Sends a customer's fund orders and lookups and turns the answers into results for the screen. A
 * request method checks its texts, has a builder write into m_strSending and ends in Send, which
 * starts the transmission and, for orders, marks a wait. OnCommNotify takes the answers that carry
 * this object's key and routes them by action number to a handler, which mostly finds its cells
 * through column numbers given in the reply itself. m_strFundCode ties a query for the usable
 * amount to the row wanted from its answer.
 */
#include "trade/QMVJYFundTradeComm.h"

#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVTextUtil.h"
#include "protocol/QMVCJyDataParse.h"
#include "protocol/QMVExchangeDealRequest.h"
#include "protocol/QMVRequestText.h"
#include "trade/QMVJYLoginInfo.h"

#include <cstring>
#include <initializer_list>

namespace
{

constexpr const char* kWrongPage = "页面功能号错误，无法发送请求！";
constexpr const char* kNoGrid = "后台没有返回Grid0数据，无法交易！";
constexpr const char* kPlaceholderAccount = "可以不填";

template <std::size_t N>
void CopyText(char (&field)[N], std::string_view text)
{
    // A text longer than N - 1 bytes is cut and the last byte stays zero. The orders therefore
    // call Fits before they copy.
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(N - 1, text.size()));
}

// Whether a text fits its field whole: a cut amount, price or account would
// be another order.
template <std::size_t N>
bool Fits(const char (&)[N], std::string_view text)
{
    // Strictly less, because the closing zero needs a byte: a field of 16 takes at most 15.
    return text.size() < N;
}

// Stops at the first bad value, so the customer sees one message however many values are bad.
bool AllSafe(std::initializer_list<std::string_view> values)
{
    for (std::string_view value : values)
        if (!QMVTradeValueSafe(value))
        {
            QMVTradeMessage(QMVTradeText::BadChars);
            return false;
        }
    return true;
}

// The column a key names; -1 when the key is absent, empty or not a number.
int Column(const QMVCJyDataParse& reply, const char* key)
{
    // The reply gives the column as text, so "3" yields 3. Callers may hand a failed lookup
    // straight to Cell, which answers null for -1.
    const QMVCHqDataBuffer* value = reply.GetByName(key);
    if (!value || value->IsEmpty())
        return -1;
    int32_t out = -1;
    return qmv::ParseInt(value->View(), out) ? out : -1;
}

// The bound is the row's own size, since a row can be shorter than the column number: with 5
// cells, column 4 gives a pointer, while 5 and -1 give null. The pointer refers into the row and
// must not outlive it.
const QMVCHqDataBuffer* Cell(const std::vector<QMVCHqDataBuffer>& row, int column)
{
    return column >= 0 && column < int(row.size()) ? &row[std::size_t(column)] : nullptr;
}

// OnCommNotify passes only these answers to AnswerMoneyWait, so a new order action has to be added
// here for its answer to end the wait.
bool IsOrderAction(const QMVCJyDataParse& reply)
{
    for (const char* action : {"146", "147", "148", "144", "139", "140"})
        if (reply.IsAction(action))
            return true;
    return false;
}

} // namespace

QMVJYFundTradeComm::QMVJYFundTradeComm() = default;

// Common end of the request methods. A builder result of zero or less means there is no request:
// the text is emptied so that nothing half written stays behind, and the customer is told. True
// means the request was handed on for sending, not that the server accepted it.
bool QMVJYFundTradeComm::Send(int built, bool money)
{
    if (built <= 0)
    {
        m_strSending.Empty();
        QMVTradeMessage(QMVTradeText::BadChars);
        return false;
    }
    OnSendDataStatus(true);
    // Only the subscribe, purchase and redeem orders pass true here; lookups and account changes
    // leave no order wait.
    if (money)
        MarkMoneyWait();
    return true;
}

// The page number picks the builder, with two pages sharing each of subscribe, purchase and
// redeem. An empty code ends silently, while bad characters, a text too long and an unknown page
// each show a message.
bool QMVJYFundTradeComm::JJFundOUTTrade(std::string_view code, std::string_view company, std::string_view volume,
                                        int msgType)
{
    if (code.empty() || !AllSafe({code, company, volume}))
        return false;
    JJTradeOutData data{};
    if (!Fits(data.m_szFundCode, code) || !Fits(data.m_szCompany, company) || !Fits(data.m_szAmount, volume))
    {
        QMVTradeMessage(QMVTradeText::TooLong);
        return false;
    }
    // Emptied before the page is known, so an unknown page leaves no earlier request in the buffer
    // either.
    m_strSending.Empty();
    data.m_nKey = m_nKey;
    CopyText(data.m_szFundCode, code);
    CopyText(data.m_szCompany, company);
    CopyText(data.m_szAmount, volume);
    int built = 0;
    switch (msgType)
    {
    case QMVFundPage::OutSubscribe:
    case QMVFundPage::ProductSubscribe:
        built = QMVExchangeDealRequest::JJRG(data, &m_strSending);
        break;
    case QMVFundPage::OutPurchase:
    case QMVFundPage::ProductPurchase:
        built = QMVExchangeDealRequest::JJApply(data, &m_strSending);
        break;
    case QMVFundPage::OutRedeem:
    case QMVFundPage::ProductRedeem:
        built = QMVExchangeDealRequest::JJRedeem(data, &m_strSending);
        break;
    default:
        QMVTradeMessage(kWrongPage);
        return false;
    }
    return Send(built, true);
}

// Follows the same path as JJFundOUTTrade, but the order carries price, volume and account instead
// of a company, and each builder serves one page. Only the code must be filled; the other texts
// may be empty and then leave their fields zeroed.
bool QMVJYFundTradeComm::JJFundINTrade(std::string_view code, std::string_view price, std::string_view volume,
                                       std::string_view account, std::string_view accountType, int msgType)
{
    if (code.empty() || !AllSafe({code, price, volume, account, accountType}))
        return false;
    JJTradeInData data{};
    if (!Fits(data.m_szFundCode, code) || !Fits(data.m_szPrice, price) || !Fits(data.m_szVolume, volume) ||
        !Fits(data.m_szAccount, account) || !Fits(data.m_szAccountType, accountType))
    {
        QMVTradeMessage(QMVTradeText::TooLong);
        return false;
    }
    m_strSending.Empty();
    data.m_nKey = m_nKey;
    CopyText(data.m_szFundCode, code);
    CopyText(data.m_szPrice, price);
    CopyText(data.m_szVolume, volume);
    CopyText(data.m_szAccount, account);
    CopyText(data.m_szAccountType, accountType);
    int built = 0;
    switch (msgType)
    {
    case QMVFundPage::InSubscribe:
        built = QMVExchangeDealRequest::JJRGEx(data, &m_strSending);
        break;
    case QMVFundPage::InPurchase:
        built = QMVExchangeDealRequest::JJApplyEx(data, &m_strSending);
        break;
    case QMVFundPage::InRedeem:
        built = QMVExchangeDealRequest::JJRedeemEx(data, &m_strSending);
        break;
    default:
        QMVTradeMessage(kWrongPage);
        return false;
    }
    return Send(built, true);
}

bool QMVJYFundTradeComm::JJOpenAccount(std::string_view company, std::string_view account, int actionIn)
{
    if (company.empty() || !AllSafe({company, account}))
        return false;
    m_strSending.Empty();
    JJOpenAccountData data{};
    data.m_nKey = m_nKey;
    CopyText(data.m_szCompany, company);
    // Any value other than 1 is sent as 0.
    data.m_cActionIn = actionIn == 1 ? 1 : 0;
    // The placeholder says that the field may be left blank. It is no account number, so it leaves
    // the field zeroed just as an empty text does.
    if (!account.empty() && account != kPlaceholderAccount)
        CopyText(data.m_szTAAccount, account);
    return Send(QMVExchangeDealRequest::JJInZhuCeAccount(data, &m_strSending), false);
}

bool QMVJYFundTradeComm::JJFHTypeChange(std::string_view code, std::string_view company, int mode, int changeType)
{
    if (code.empty() || company.empty() || !AllSafe({code, company}))
        return false;
    m_strSending.Empty();
    JJFHTypeData data{};
    data.m_nKey = m_nKey;
    CopyText(data.m_szCompany, company);
    CopyText(data.m_szFundCode, code);
    // Only the low eight bits survive the casts: 1 stays 1 and -1 becomes 255.
    data.m_cFHType = uint8_t(int8_t(mode));
    data.m_cChangeType = uint8_t(int8_t(changeType));
    return Send(QMVExchangeDealRequest::JJFHTypeChange(data, &m_strSending), false);
}

void QMVJYFundTradeComm::JJInquireFundCode(std::string_view code, std::string_view company, int msgType, bool fundIn)
{
    std::string companies(company);
    // The firm's own fund companies are asked with every product lookup.
    if (!fundIn && (msgType < QMVFundPage::OutSubscribe || msgType > QMVFundPage::OutRedeem) && g_pSystermConfig)
        companies += std::string(g_pSystermConfig->m_strFundGSDM.View());
    // Checked after the append, so the configured company codes go through the same test as the
    // texts passed in. An empty code is let through here, unlike in the orders.
    if (!AllSafe({code, companies}))
        return;
    m_strSending.Empty();
    JJInquireFundCodeData data{};
    data.m_nKey = m_nKey;
    CopyText(data.m_szFundCode, code);
    CopyText(data.m_szCompany, companies);
    int built = 0;
    if (fundIn)
        built = msgType == QMVFundPage::InRedeem ? QMVExchangeDealRequest::JJInquireFundSale(data, &m_strSending)
                                                 : QMVExchangeDealRequest::JJInquireFundBuy(data, &m_strSending);
    else
        built = QMVExchangeDealRequest::JJInquireFundEx(data, &m_strSending);
    Send(built, false);
}

// Asks what the page can use: holdings or fund balances for the redeem pages, money for the
// others. None of these requests carries the fund code, so it is kept in m_strFundCode and the
// handler picks the row out of the whole answer. A second call replaces the code, and a late
// answer to the first is then matched against the new one.
void QMVJYFundTradeComm::JJInquireFundCanUse(std::string_view code, int msgType)
{
    if (!AllSafe({code}))
        return;
    m_strFundCode = std::string(code);
    m_strSending.Empty();
    int built = 0;
    if (msgType == QMVFundPage::InRedeem)
    {
        GetQuestInfo info{};
        info.m_nKey = m_nKey;
        CopyText(info.m_action, "117");
        info.m_nMaxCount = 100;
        info.m_nVolume = 100;
        built = QMVExchangeDealRequest::GetQuestDate(info, &m_strSending, 0);
    }
    else if (msgType == QMVFundPage::OutRedeem || msgType == QMVFundPage::ProductRedeem)
        built = QMVExchangeDealRequest::JJInquireFundYuE(&m_strSending, m_nKey);
    else
        built = QMVExchangeDealRequest::JJInquireMoney(&m_strSending, m_nKey);
    Send(built, false);
}

// Asks for the customer's risk level with the data of the current login and does nothing without
// one. The answer comes back as action 189 and is stored by DealWithJJFXJB.
void QMVJYFundTradeComm::SearchJJFXJB()
{
    const QMVJYLoginInfo* login = g_curJYLoginInfo;
    if (!login)
        return;
    // The account type sits in a fixed array, so the length search is bounded by the array's size
    // and does not rely on a closing zero.
    const std::string_view type(
        login->m_ZjAccountInfo.m_szAccountType,
        qstrnlen(login->m_ZjAccountInfo.m_szAccountType, sizeof login->m_ZjAccountInfo.m_szAccountType));
    if (!AllSafe({login->m_nsAccount, type, login->m_nsPassword}))
        return;
    qmv::RequestText text;
    text.Line("Action", "189")
        .Line("Account", login->m_nsAccount)
        .Line("Accounttype", type)
        .Line("Password", login->m_nsPassword);
    QMVExchangeDealRequest::WriteHeader(text, m_nKey, true);
    m_strSending.Empty();
    Send(text.AppendTo(&m_strSending), false);
}

// Takes no text from the caller, hence no AllSafe here. DealWithJJUserInfo handles the answer.
void QMVJYFundTradeComm::GetUserInfo()
{
    qmv::RequestText text;
    text.Line("Action", "156");
    QMVExchangeDealRequest::WriteHeader(text, m_nKey, true);
    m_strSending.Empty();
    Send(text.AppendTo(&m_strSending), false);
}

// Returns 0 for a missing reply or another object's key, and 1 for a reply it has dealt with,
// refusals included.
unsigned QMVJYFundTradeComm::OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* /*event*/)
{
    if (!reply || !reply->IsIphoneKey(m_nKey))
        return 0;
    const bool order = IsOrderAction(*reply);
    // While an order waits, only its own answer ends the wait.
    if (order)
        AnswerMoneyWait(*reply);
    OnRecvDataStatus();
    const int errorNo = reply->GetErrorNo();
    // Refusals end here, so the handlers below see only replies numbered zero or above and do not
    // test the number again.
    if (errorNo < 0)
    {
        Refused(*reply);
        return 1;
    }
    if (reply->IsAction("150") || reply->IsAction("151"))
        DealWithJJInquireFund(*reply);
    else if (reply->IsAction("132"))
        DealWithJJInquireMoney(*reply);
    else if (reply->IsAction("117"))
        DealWithJJInquireChiCang(*reply);
    else if (reply->IsAction("145"))
        DealWithJJInquireFundEx(*reply);
    else if (reply->IsAction("137"))
        DealWithJJInquireFundYuE(*reply);
    else if (reply->IsAction("189"))
        DealWithJJFXJB(*reply);
    else if (reply->IsAction("156"))
        DealWithJJUserInfo(*reply);
    else if (const char* message = reply->GetErrorMessage())
        QMVTradeMessage(message); // the orders and every other answer
    return 1;
}

void QMVJYFundTradeComm::DealWithJJInquireFundEx(const QMVCJyDataParse& reply)
{
    // The columns are stored before the grid is checked, so these members change even when the
    // reply has no data row.
    m_nJJGSDM = Column(reply, "JJGSDM");
    m_nJJGSMC = Column(reply, "JJGSMC");
    m_nJJDMIndex = Column(reply, "JJDMIndex");
    m_nJJMCIndex = Column(reply, "JJMCIndex");
    m_nJJStateIndex = Column(reply, "JJStateIndex");
    m_nPriceIndex = Column(reply, "PriceIndex");
    m_nJJSFFSIndex = Column(reply, "JJSFFSIndex");
    const auto& grid = reply.m_ayRetGrid;
    // Row 0 is the heading, so a usable grid has at least two rows.
    if (grid.size() < 2)
    {
        QMVTradeMessage(kNoGrid);
        return;
    }
    const int riskColumn = Column(reply, "JJFXJBIndex");
    const int riskNameColumn = Column(reply, "FXJBNameIndex");
    // name, price, state, company, risk name, code; later rows overwrite
    // earlier ones.
    QMVCHqDataBuffer texts[6];
    // Stays 0 when no row reaches the risk column. An empty cell sets -1, and the last row that
    // has the cell decides: "3" followed by an empty one ends as -1.
    int risk = 0;
    for (std::size_t r = 1; r < grid.size(); ++r)
    {
        const auto& row = grid[r];
        // The order must match texts above, because the receiver gets the values by position. A
        // row too short for one of the columns leaves the text of an earlier row in place.
        const int columns[6] = {m_nJJMCIndex, m_nPriceIndex, m_nJJStateIndex, m_nJJGSDM, riskNameColumn, m_nJJDMIndex};
        for (int i = 0; i < 6; ++i)
            if (const QMVCHqDataBuffer* cell = Cell(row, columns[i]))
                texts[i].CopyStr(cell->View());
        if (const QMVCHqDataBuffer* cell = Cell(row, riskColumn))
            risk = cell->IsEmpty() ? -1 : qmv::TextToInt(cell->View());
    }
    // The result holds the addresses of the local texts, which are valid only until this method
    // returns.
    QMVTradeResult result{QMVTradeCode::StockInquiry};
    for (const auto& text : texts)
        result.m_ayTexts.push_back(&text);
    result.m_ayNumbers.push_back(risk);
    SendResult(std::move(result));
}

// Gives the same result code and layout as DealWithJJInquireFundEx, but takes the fund's code,
// name and price from named values of the reply and uses the grid for a list of accounts. A value
// that is absent leaves its text empty.
void QMVJYFundTradeComm::DealWithJJInquireFund(const QMVCJyDataParse& reply)
{
    QMVCHqDataBuffer name, price, code, empty;
    if (const QMVCHqDataBuffer* value = reply.GetByName("StockCode"))
        code.CopyStr(value->View());
    if (const QMVCHqDataBuffer* value = reply.GetByName("Title"))
        name.CopyStr(value->View());
    if (const QMVCHqDataBuffer* value = reply.GetByName("price"))
        price.CopyStr(value->View());
    std::vector<std::vector<std::string>> accounts;
    for (std::size_t r = 1; r < reply.m_ayRetGrid.size(); ++r)
    {
        const auto& row = reply.m_ayRetGrid[r];
        // Three cells are read below, so a shorter row is passed over.
        if (row.size() <= 2)
            continue;
        // Cut to the record's fields: 63, 63 and 31 bytes.
        accounts.push_back({std::string(row[0].View().substr(0, 63)), std::string(row[1].View().substr(0, 63)),
                            std::string(row[2].View().substr(0, 31))});
    }
    QMVTradeResult result{QMVTradeCode::StockInquiry};
    // The three empty texts stand for state, company and risk name, which keeps the code at
    // position 5 as in the other inquiry.
    result.m_ayTexts = {&name, &price, &empty, &empty, &empty, &code};
    result.m_ayNumbers.push_back(0);
    result.m_pRows = &accounts;
    SendResult(std::move(result));
}

void QMVJYFundTradeComm::DealWithJJInquireMoney(const QMVCJyDataParse& reply)
{
    // Only the first row below the heading counts. A missing column, row or cell ends without a
    // result or a message.
    const int column = Column(reply, "UsableIndex");
    if (column < 0 || reply.m_ayRetGrid.size() < 2)
        return;
    const QMVCHqDataBuffer* cell = Cell(reply.m_ayRetGrid[1], column);
    if (!cell)
        return;
    QMVTradeResult result{QMVFundTradeCode::FundCash};
    result.m_ayTexts.push_back(cell);
    SendResult(std::move(result));
}

void QMVJYFundTradeComm::DealWithJJInquireFundYuE(const QMVCJyDataParse& reply)
{
    int codeColumn = Column(reply, "JJDMIndex");
    // FundCodeIndex wins when both keys are present: with JJDMIndex 1 and FundCodeIndex 0 the code
    // is read from column 0.
    if (const int other = Column(reply, "FundCodeIndex"); other >= 0)
        codeColumn = other;
    const int usableColumn = Column(reply, "JJKYIndex");
    if (codeColumn < 0 || usableColumn < 0)
        return;
    for (std::size_t r = 1; r < reply.m_ayRetGrid.size(); ++r)
    {
        const auto& row = reply.m_ayRetGrid[r];
        const QMVCHqDataBuffer* code = Cell(row, codeColumn);
        const QMVCHqDataBuffer* usable = Cell(row, usableColumn);
        // A row too short for its code is taken as the fund's own.
        if ((code && code->View() != m_strFundCode) || !usable)
            continue;
        // The first matching row answers and later ones are not added to it. When none matches, no
        // result is sent.
        QMVTradeResult result{QMVFundTradeCode::FundShares};
        result.m_ayTexts.push_back(usable);
        SendResult(std::move(result));
        return;
    }
}

void QMVJYFundTradeComm::DealWithJJInquireChiCang(const QMVCJyDataParse& reply)
{
    const int codeColumn = Column(reply, "StockIndex");
    const int usableColumn = Column(reply, "KYIndex");
    // Without a remembered code there is nothing to match, so the answer is dropped silently.
    if (m_strFundCode.empty() || reply.m_ayMap.GetCount() == 0 || codeColumn < 0 || usableColumn < 0)
        return;
    // Starts at row 0, so a heading is passed over by the code comparison like the row of any
    // other holding.
    for (const auto& row : reply.m_ayRetGrid)
    {
        if (row.empty())
            continue;
        const QMVCHqDataBuffer* code = Cell(row, codeColumn);
        const QMVCHqDataBuffer* usable = Cell(row, usableColumn);
        // A row that lacks either column ends the search, whereas DealWithJJInquireFundYuE goes on
        // to the next row.
        if (!code || !usable)
            return;
        // An empty usable cell does not answer, so a later row with the same code still can.
        if (code->View() != m_strFundCode || usable->IsEmpty())
            continue;
        QMVTradeResult result{QMVFundTradeCode::HoldingUsable};
        result.m_ayTexts.push_back(usable);
        SendResult(std::move(result));
        return;
    }
}

void QMVJYFundTradeComm::DealWithJJFXJB(const QMVCJyDataParse& reply)
{
    // Read again here, as the login may have changed since the request was sent.
    QMVJYLoginInfo* login = g_curJYLoginInfo;
    const int levelColumn = Column(reply, "KHFXJBIndex");
    const int nameColumn = Column(reply, "KHFXJBNameIndex");
    if (!login || levelColumn < 0 || nameColumn < 0)
        return;
    const auto& grid = reply.m_ayRetGrid;
    if (grid.size() < 2)
    {
        QMVTradeMessage(kNoGrid);
        return;
    }
    // Later rows overwrite earlier ones, so of two data rows the second one's level and name
    // remain. A missing cell keeps the value the login already had.
    for (std::size_t r = 1; r < grid.size(); ++r)
    {
        if (const QMVCHqDataBuffer* level = Cell(grid[r], levelColumn))
            login->m_FundTradefxjb = qmv::TextToInt(level->View());
        if (const QMVCHqDataBuffer* name = Cell(grid[r], nameColumn))
            login->m_FundTradefxmc = std::string(name->View());
    }
    // The result carries its code alone; the level and name are to be read from the login.
    SendResult({QMVFundTradeCode::RiskLevel});
}

// The columns are fixed numbers here, not taken from the reply. Only the first row below the
// heading is read, and a result goes out even without that row.
void QMVJYFundTradeComm::DealWithJJUserInfo(const QMVCJyDataParse& reply)
{
    const std::vector<QMVCHqDataBuffer>* row = reply.m_ayRetGrid.size() > 1 ? &reply.m_ayRetGrid[1] : nullptr;
    // A missing row or cell yields the given notice instead, while a cell that exists is taken as
    // it is, even when empty.
    auto take = [row](int column, const char* missing)
    {
        const QMVCHqDataBuffer* cell = row ? Cell(*row, column) : nullptr;
        return cell ? QMVCHqDataBuffer(cell->View()) : QMVCHqDataBuffer(missing);
    };
    const QMVCHqDataBuffer postcode = take(5, "邮编为空");
    const QMVCHqDataBuffer address = take(4, "地址为空");
    // Fills the third place, so that phone and email stay at positions 3 and 4.
    const QMVCHqDataBuffer empty;
    const QMVCHqDataBuffer phone = take(7, "电话为空");
    const QMVCHqDataBuffer email = take(8, "邮箱为空");
    QMVTradeResult result{QMVFundTradeCode::UserInfo};
    result.m_ayTexts = {&postcode, &address, &empty, &phone, &email};
    SendResult(std::move(result));
}
