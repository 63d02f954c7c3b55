/*
 * Maps screen page numbers to server query actions and keeps the column positions that the replies
 * name, so that later steps can find cells in m_ayGridData. Queries go out through the base
 * class's Simple and Dated; orders and withdrawals are built here into m_strSending, checked first
 * and then followed by OnSendDataStatus and MarkMoneyWait. The withdrawal classes build on the
 * search class: a search reply sets the columns, a row or explicit values fill a record, and the
 * request is made from that record. A batch withdrawal therefore needs its record set before
 * RequestWithDraw is called.
 */
#include "trade/QMVJYSearchComm.h"

#include "foundation/QMVTextUtil.h"
#include "protocol/QMVCJyDataParse.h"
#include "protocol/QMVExchangeDealRequest.h"
#include "trade/QMVTradePageKind.h"

#include <cstring>
#include <string>

namespace
{

// Fills a fixed field with zeroes and copies at most size - 1 bytes, so the text stays terminated:
// 10 bytes into a field of 8 keep the first 7. The cut counts bytes, not characters.
void CopyText(char* field, std::size_t size, std::string_view text)
{
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(size - 1, text.size()));
}

// The value of a key as a column number; fallback when absent or not a number.
int Column(const QMVCJyDataParse& reply, const char* key, int fallback)
{
    const QMVCHqDataBuffer* value = reply.GetByName(key);
    if (!value || value->IsEmpty())
        return fallback;
    int32_t out = 0;
    return qmv::ParseInt(value->View(), out) ? out : fallback;
}

// Checks the values in order and stops at the first one that may not stand in a request line, so
// the user sees one message even if several are bad.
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

// A bond-repo line, at most 63 characters with its line end; false when the
// value does not fit.
bool RepoLine(QMVCHqDataBuffer& out, std::string_view key, std::string_view value)
{
    // The limit covers key, equals sign, value and the two line-end characters. For WTACCOUNTTYPE
    // that is 13 + 1 + 2 = 16, which leaves 47 characters for the value.
    const std::string line = std::string(key) + "=" + std::string(value) + "\r\n";
    if (line.size() > 63)
        return false;
    out.AddStr(line);
    return true;
}

} // namespace

QMVJYSearchComm::QMVJYSearchComm() = default;

void QMVJYSearchComm::RequestStock(int page)
{
    // The page class is tested first, then the single pages within it: a margin page not listed
    // here falls to 415, while an ordinary page falls to 117.
    if (QMVTradePageKind::IsRZRQMsgType(page))
    {
        if (page == QMVTradePage::CreditBuy || page == QMVTradePage::CreditSell || page == 4563)
            Simple("403");
        else if (page == 4556 || page == 4557 || page == 4559)
            Simple("408");
        else
            Simple("415");
        return;
    }
    Simple(page == 4606 ? "387" : "117");
}

void QMVJYSearchComm::RequestFund(int page)
{
    switch (page)
    {
    case 3814:
        Simple("194");
        break;
    case 3816:
        Simple("197");
        break;
    case 4562:
        Simple("402");
        break;
    case 4566:
        Simple("406");
        break;
    case 4567:
        Simple("407");
        break;
    case 4568:
        Simple("408");
        break;
    case 4588:
        Simple("411");
        break;
    default:
        // Pages without a case of their own use the general query, so a new page needs a case only
        // when its action differs.
        Simple("116");
        break;
    }
}

void QMVJYSearchComm::RequestDRWT(int page)
{
    // The conditions are tried from left to right and the last value is the default: page 4007
    // sends 134, an unlisted page 113.
    Simple(page == 3908 ? "179" : page == 4007 ? "134" : page == 4564 ? "404" : "113");
}

void QMVJYSearchComm::RequestDRCJ(int page)
{
    Simple(page == 4565 ? "405" : "114");
}

void QMVJYSearchComm::RequestWithDraw(int page)
{
    // Some actions are shared with RequestDRWT: 179 serves page 3907 here and 3908 there, and 404
    // is the margin query in both.
    Simple(page == 3907                           ? "179"
           : page == 4008                         ? "157"
           : page == QMVTradePage::CreditWithDraw ? "404"
           : page == 4605                         ? "393"
                                                  : "152");
}

void QMVJYSearchComm::RequestLSWT(int page)
{
    // The fund order history is page 4020; 4010 is kept for the screens that
    // still open it.
    if (page == 4010 || page == 4020)
        Dated("135");
    else if (page == 4607)
        Dated("389");
}

void QMVJYSearchComm::RequestLSCJ(int page)
{
    // Unlike RequestLSWT, which sends nothing for a page it does not know, this has a default: any
    // other page asks for 115.
    Dated(page == 4010 ? "136" : page == 4586 ? "433" : page == 4587 ? "412" : "115");
}

void QMVJYSearchComm::RequestFundLS(int page)
{
    // Other pages send nothing and the caller is not told, as the method returns no value. The
    // same holds for RequestPH and RequestJG.
    if (page == 3828)
        Dated("125");
}

void QMVJYSearchComm::RequestPH(int page)
{
    if (page == 3827)
        Dated("123");
}

void QMVJYSearchComm::RequestJG(int page)
{
    if (page == 3829)
        Dated("121");
}

void QMVJYSearchComm::RequestGDZL(int page)
{
    Simple(page == 4601 ? "441" : "122");
}

void QMVJYSearchComm::RequestBankHis(int page)
{
    // Page 3819 also gets a FUNDACCOUNT line from AddQueryLines when an account has been chosen.
    Dated(page == 3819 ? "341" : page == 4582 ? "426" : "127");
}

void QMVJYSearchComm::RequestQuestion(int /*page*/)
{
    Dated("221");
}

void QMVJYSearchComm::RequestRZRQFinanceBDQ(int /*page*/)
{
    Simple("415");
}
void QMVJYSearchComm::RequestRZRQCreditStock(int /*page*/)
{
    Simple("438");
}
void QMVJYSearchComm::RequestRZRQCreditContact(int /*page*/)
{
    Simple("439");
}
void QMVJYSearchComm::RequestRZRQCreditAsset(int /*page*/)
{
    Simple("437");
}
void QMVJYSearchComm::RequestRZRQDBP(int /*page*/)
{
    Simple("414");
}
void QMVJYSearchComm::RequestBJHGXZZZ(int page)
{
    // These repo queries each answer to a single page and ignore the others, so calling one with a
    // wrong page has no effect.
    if (page == 4608)
        Simple("390");
}
void QMVJYSearchComm::RequestBJHGDEYY(int page)
{
    if (page == 4609)
        Simple("391");
}
void QMVJYSearchComm::RequestBJHGYYZZ(int page)
{
    if (page == 4610)
        Simple("392");
}
void QMVJYSearchComm::RequestBJHGZQHY(int page)
{
    // No action is known for this query: an empty action is never sent.
    if (page == 4611)
        Simple("");
}
void QMVJYSearchComm::RequestBJHGWDQ(int page)
{
    if (page == 4612)
        Simple("388");
}
void QMVJYSearchComm::RequestBJHGTQZZ(int page)
{
    // The same action as for page 4612. The two pages part later, in doRequestBJHGWithDraw, where
    // 4613 selects another action and adds the begin date.
    if (page == 4613)
        Simple("388");
}

std::vector<int> QMVJYSearchComm::ColumnState() const
{
    // The base class's values come first and these nine follow. SetColumnState reads them back by
    // position from 12 to 20, so both lists must keep the same order, and the base part must stay
    // 12 values long.
    std::vector<int> state = QMVBaseJYComm::ColumnState();
    state.insert(state.end(), {m_nJJGSMC, m_nJJGSDM, m_nJJDMIndex, m_nJJMCIndex, m_nFHTypeIndex, m_nJJNumIndex,
                               m_nJJKYIndex, m_nJJGSDMIndex, m_nJJGSMCIndex});
    return state;
}

void QMVJYSearchComm::SetColumnState(const std::vector<int>& s)
{
    QMVBaseJYComm::SetColumnState(s);
    // 12 base values and 9 of this class make 21. A shorter list still restores the base part but
    // leaves the fields below as they are.
    if (s.size() < 21)
        return;
    m_nJJGSMC = s[12];
    m_nJJGSDM = s[13];
    m_nJJDMIndex = s[14];
    m_nJJMCIndex = s[15];
    m_nFHTypeIndex = s[16];
    m_nJJNumIndex = s[17];
    m_nJJKYIndex = s[18];
    m_nJJGSDMIndex = s[19];
    m_nJJGSMCIndex = s[20];
}

void QMVJYSearchComm::AddQueryLines(QMVCHqDataBuffer& text) const
{
    // The line narrows the query to one account. It is added only on this page, and only for an
    // account that is given and may stand in a request line.
    if (m_nPageType == 3819 && !m_strFundAccount.empty() && QMVTradeValueSafe(m_strFundAccount))
        text.AddStr("FUNDACCOUNT=" + m_strFundAccount + "\r\n");
}

void QMVJYSearchComm::DealOtherSearchData(const QMVCJyDataParse& reply)
{
    QMVBaseJYComm::DealOtherSearchData(reply);
    // Column positions are taken from the reply that starts at position 0; replies for later
    // positions keep those already found.
    if (m_nStartPos != 0)
        return;
    m_nJJDMIndex = Column(reply, "StockIndex", -1);
    m_nJJNumIndex = Column(reply, "StockNumIndex", -1);
    // m_nCodeIndex passes through two keys, and m_nJJGSDMIndex keeps the value between them. With
    // JJDMIndex 3 and FundCodeIndex 5, m_nJJGSDMIndex becomes 3 and m_nCodeIndex 5; with neither
    // key both hold what m_nCodeIndex had after the base call. Reordering these three lines
    // changes the outcome.
    m_nCodeIndex = Column(reply, "JJDMIndex", m_nCodeIndex);
    m_nJJGSDMIndex = m_nCodeIndex;
    m_nCodeIndex = Column(reply, "FundCodeIndex", m_nCodeIndex);
    m_nJJKYIndex = Column(reply, "JJKYIndex", -1);
    m_nJJGSDM = Column(reply, "JJGSDM", -1);
    m_nFHTypeIndex = Column(reply, "CurrentSet", -1);
    m_nJJGSMC = Column(reply, "JJGSMC", -1);
    m_nJJMCIndex = Column(reply, "JJMCIndex", -1);
    m_nJJGSMCIndex = m_nJJMCIndex;
    m_nDrawIndex = Column(reply, "DrawIndex", -1);
}

// Builds a transfer request from two grid rows: the account paid from is the first cell of the
// first row, the amount check is the third cell of the chosen row. A row outside the grid sends
// nothing.
void QMVJYSearchComm::MakeStrGuiJiData(int row)
{
    if (row < 0 || row >= int(m_ayGridData.size()))
        return;
    const auto& first = m_ayGridData.front();
    const auto& chosen = m_ayGridData[std::size_t(row)];
    const std::string outAccount = first.empty() ? std::string() : first[0];
    // A single blank is how an empty cell can appear in the grid; it is sent as an empty value, as
    // is a cell the row does not have.
    const std::string cash = chosen.size() > 2 && chosen[2] != " " ? chosen[2] : std::string();
    if (!AllSafe({outAccount, cash}))
        return;
    m_strSending.Empty();
    m_strSending.AddStr("ACTION=343\r\n");
    QMVExchangeDealRequest::AddHeader(m_nKey, &m_strSending);
    m_strSending.AddStr("ACCOUNTTYPE=ZJACCOUNT\r\n");
    m_strSending.AddStr("OUTFUNDACCOUNT=" + outAccount + "\r\n");
    m_strSending.AddStr("MONEYTYPE=0\r\n");
    m_strSending.AddStr("CASHCHECK=" + cash + "\r\n");
    OnSendDataStatus(true);
    MarkMoneyWait();
}

void QMVJYSearchDRWTComm::setM_pBatchWithDraw(const BatchWithdraw& record)
{
    m_pBatchWithDraw = record;
    // The record takes this object's key whatever key the caller put in, so that the request goes
    // out under the key of its sender.
    m_pBatchWithDraw.m_nKey = m_nKey;
}

// Prepares the record for RequestWithDraw from a grid row and sends nothing itself. On false the
// record set before stays in place, so the caller must not go on to send.
bool QMVJYSearchDRWTComm::SetWithDrawRow(int row, int kind)
{
    if (row < 0 || row >= int(m_ayGridData.size()))
        return false;
    const auto& cells = m_ayGridData[std::size_t(row)];
    // The order number is required, so its column must be known and lie within this row. The
    // account is optional: without its column the field stays empty from the initialisation above.
    if (m_nContactIndex < 0 || m_nContactIndex >= int(cells.size()))
        return false;
    BatchWithdraw record{};
    if (m_nAccountIndex >= 0 && m_nAccountIndex < int(cells.size()))
        CopyText(record.m_account, sizeof(record.m_account), cells[std::size_t(m_nAccountIndex)]);
    CopyText(record.m_contact, sizeof(record.m_contact), cells[std::size_t(m_nContactIndex)]);
    record.m_nKind = kind;
    setM_pBatchWithDraw(record);
    return true;
}

bool QMVJYSearchDRWTComm::RequestWithDraw()
{
    // The account and the order number travel inside one list value.
    for (std::string_view value :
         {std::string_view(m_pBatchWithDraw.m_account), std::string_view(m_pBatchWithDraw.m_contact)})
        if (!QMVTradeValueSafe(value) || value.find_first_of(",;") != std::string_view::npos)
        {
            QMVTradeMessage(QMVTradeText::BadChars);
            return false;
        }
    m_strSending.Empty();
    if (QMVExchangeDealRequest::GetBatchWithdraw(&m_pBatchWithDraw, 1, &m_strSending) <= 0)
    {
        m_strSending.Empty();
        QMVTradeMessage(QMVTradeText::BadChars);
        return false;
    }
    OnSendDataStatus(true);
    MarkMoneyWait();
    return true;
}

// Withdraws a repo order. The order number and the begin date must both be given, although the
// date is sent only for page 4613; the account and its type are left out when empty.
void QMVJYSearchDRWTComm::doRequestBJHGWithDraw(std::string_view accountType, std::string_view account,
                                                std::string_view contact, std::string_view beginDate, int page)
{
    if (contact.empty() || beginDate.empty())
        return;
    if (!AllSafe({accountType, account, contact, beginDate}))
        return;
    QMVCHqDataBuffer text;
    // Page 4613 sends 384, every other page 383. The lines gather in a local buffer, so
    // m_strSending is not touched until all of them fit.
    bool fits = RepoLine(text, "Action", page == 4613 ? "384" : "383");
    if (!accountType.empty())
        fits = fits && RepoLine(text, "WTACCOUNTTYPE", accountType);
    if (!account.empty())
        fits = fits && RepoLine(text, "WTACCOUNT", account);
    // Once a line has failed to fit, the && skips the remaining ones and fits stays false, so one
    // overlong value stops the whole request.
    fits = fits && RepoLine(text, "ContactID", contact);
    if (page == 4613)
        fits = fits && RepoLine(text, "BEGINDATE", beginDate);
    if (!fits)
    {
        QMVTradeMessage(QMVTradeText::TooLong);
        return;
    }
    m_strSending.Empty();
    m_strSending.AddStr(text.View());
    QMVExchangeDealRequest::AddHeader(m_nKey, &m_strSending);
    OnSendDataStatus(true);
    MarkMoneyWait();
}

void QMVJYSearchDRWTComm::doRequestBJHGEntrust(std::string_view accountType, std::string_view account,
                                               std::string_view contact, std::string_view direction,
                                               std::string_view beginDate)
{
    // Direction and begin date are required because their lines are always part of this request;
    // only the two account lines can be left out.
    if (direction.empty() || beginDate.empty())
        return;
    if (!AllSafe({accountType, account, contact, direction, beginDate}))
        return;
    QMVCHqDataBuffer text;
    bool fits = RepoLine(text, "Action", "385");
    if (!accountType.empty())
        fits = fits && RepoLine(text, "WTACCOUNTTYPE", accountType);
    if (!account.empty())
        fits = fits && RepoLine(text, "WTACCOUNT", account);
    fits = fits && RepoLine(text, "ContactID", contact) && RepoLine(text, "Direction", direction) &&
           RepoLine(text, "BEGINDATE", beginDate);
    if (!fits)
    {
        QMVTradeMessage(QMVTradeText::TooLong);
        return;
    }
    m_strSending.Empty();
    m_strSending.AddStr(text.View());
    QMVExchangeDealRequest::AddHeader(m_nKey, &m_strSending);
    OnSendDataStatus(true);
    MarkMoneyWait();
}

void QMVJYSearchDRWTComm::DealOtherSearchData(const QMVCJyDataParse& reply)
{
    // The parent runs first because it also sets m_nDrawIndex. The columns below are read from
    // every reply, not just the first: without ContactIndex the column becomes -1, and
    // SetWithDrawRow then refuses every row.
    QMVJYSearchComm::DealOtherSearchData(reply);
    m_nAccountIndex = Column(reply, "AccountIndex", -1);
    m_nContactIndex = Column(reply, "ContactIndex", -1);
    m_nDealNoIndex = Column(reply, "DealNoIndex", -1);
    m_nDealDateIndex = Column(reply, "DateIndex", -1);
    m_nDrawIndex = Column(reply, "DrawIndex", -1);
}

void QMVJYSearchDRWTComm::DealOtherData(const QMVCJyDataParse& reply)
{
    if (const char* message = reply.GetErrorMessage())
        QMVTradeMessage(message);
    // The result follows with or without a message, so the receiver learns that the request has
    // been answered; the error number is not passed on.
    SendResult({QMVTradeCode::Withdrawn});
}

QMVJYFundSearchDRWTComm::QMVJYFundSearchDRWTComm()
{
    // -1 marks a column as unknown. DealOtherSearchData uses the present values as fallbacks, so
    // they need a defined start.
    m_nContactIndex = -1;
    m_nJJDMIndex = -1;
    m_nJJMCIndex = -1;
    m_nJJGSDMIndex = -1;
}

bool QMVJYFundSearchDRWTComm::RequestJJWithDraw(std::string_view value, std::string_view contact,
                                                std::string_view entrustDate, std::string_view company)
{
    // Only these two are required; the entrust date and the company may be empty and then leave
    // their fields blank.
    if (value.empty() || contact.empty())
        return false;
    if (!AllSafe({value, contact, entrustDate, company}))
        return false;
    // Clears what an earlier withdrawal left in the record. The key must be set after this, or it
    // would be wiped as well.
    m_withDraw = {};
    m_withDraw.m_nKey = m_nKey;
    CopyText(m_withDraw.m_szText1, sizeof(m_withDraw.m_szText1), value);
    CopyText(m_withDraw.m_szContact, sizeof(m_withDraw.m_szContact), contact);
    CopyText(m_withDraw.m_szEntrustDate, sizeof(m_withDraw.m_szEntrustDate), entrustDate);
    CopyText(m_withDraw.m_szCompany, sizeof(m_withDraw.m_szCompany), company);
    m_strSending.Empty();
    if (QMVExchangeDealRequest::JJWithdraw(m_withDraw, &m_strSending) <= 0)
        return false;
    OnSendDataStatus(true);
    MarkMoneyWait();
    return true;
}

void QMVJYFundSearchDRWTComm::DealOtherSearchData(const QMVCJyDataParse& reply)
{
    QMVJYSearchComm::DealOtherSearchData(reply);
    // Here the fallback is the present value, so a reply that leaves out a key keeps the column
    // already known.
    m_nContactIndex = Column(reply, "ContactIndex", m_nContactIndex);
    m_nDrawIndex = Column(reply, "DrawIndex", m_nDrawIndex);
    m_nJJAccountIndex = Column(reply, "JJAccountIndex", m_nJJAccountIndex);
    m_nAmountIndex = Column(reply, "AmountIndex", m_nAmountIndex);
    m_nFEAmountIndex = Column(reply, "FEAmountIndex", m_nFEAmountIndex);
    m_nDateIndex = Column(reply, "DateIndex", m_nDateIndex);
    m_nIsJERG = Column(reply, "IsJERG", m_nIsJERG);
    m_nJJDMIndex = Column(reply, "JJDMIndex", m_nJJDMIndex);
    m_nJJMCIndex = Column(reply, "JJMCIndex", m_nJJMCIndex);
    // Two keys can name this column and the second wins: JJGSDM 4 with JJGSDMIndex 6 gives 6,
    // JJGSDM 4 alone gives 4.
    m_nJJGSDMIndex = Column(reply, "JJGSDM", m_nJJGSDMIndex);
    m_nJJGSDMIndex = Column(reply, "JJGSDMIndex", m_nJJGSDMIndex);
    // Replaces the parent's choice, including one made from FundCodeIndex. The fallback is -1
    // here, so without JJDMIndex the code column becomes unknown.
    m_nCodeIndex = Column(reply, "JJDMIndex", -1);
}

void QMVJYFundSearchDRWTComm::DealOtherData(const QMVCJyDataParse& reply)
{
    if (const char* message = reply.GetErrorMessage())
        QMVTradeMessage(message);
    SendResult({QMVTradeCode::Withdrawn});
}
