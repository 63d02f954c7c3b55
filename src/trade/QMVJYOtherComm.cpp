/*
 * Builds short "Action" requests into the shared buffer m_strSending and turns the matching
 * replies into messages or results. Most requests pass through Send, which writes the lines, adds
 * the header with m_nKey and starts the sending; a question to the service desk goes through a
 * fixed-size record and its own builder instead. Replies enter at OnCommNotify, which drops those
 * with another key and picks the handler by action number. Storing the reserved message chains two
 * requests: a successful 515 leads to a delayed 514. Results carry pointers to locals of the
 * handler, so they are valid only until it returns.
 */
#include "trade/QMVJYOtherComm.h"

#include "foundation/QMVTextUtil.h"
#include "platform/Clock.h"
#include "protocol/QMVCJyDataParse.h"
#include "protocol/QMVExchangeDealRequest.h"
#include "protocol/QMVRequestText.h"

#include <cstring>
#include <string>

namespace
{

// Milliseconds between the server's acceptance of a new reserved message and the request that
// reads it back.
constexpr int kReserveAgainMs = 1000;

// The GB18030 form of a text, cut to size - 1 bytes at a whole character.
void CopyGbk(char* field, std::size_t size, std::string_view utf8)
{
    // Zeroing the whole field first gives the text its terminator, since at most size - 1 bytes
    // are copied over it.
    std::memset(field, 0, size);
    QMVCHqDataBuffer gbk;
    ChangeUTF8ToGBK(std::string(utf8).c_str(), &gbk);
    const std::string_view bytes = gbk.View();
    std::size_t take = 0;
    // GB18030 characters are 1, 2 or 4 bytes: a byte of 0x80 or more leads
    // a 2-byte character, or a 4-byte one when its second byte is a digit.
    while (take < bytes.size())
    {
        std::size_t width = 1;
        if (static_cast<unsigned char>(bytes[take]) >= 0x80)
            width = take + 1 < bytes.size() && bytes[take + 1] >= '0' && bytes[take + 1] <= '9' ? 4 : 2;
        // With a size of 6 and three 2-byte characters, take goes 0, 2, 4 and stops there, because
        // 4 + 2 exceeds 5. The third character is dropped whole instead of leaving half of it in
        // the field.
        if (take + width > size - 1)
            break;
        take += width;
    }
    // A lead byte at the very end of the text pushes take past the last byte, so the copy is
    // limited to what is there.
    std::memcpy(field, bytes.data(), std::min(take, bytes.size()));
}

// Reads a reply value as a column number. An absent, empty or non-numeric value gives -1, which
// cannot be mistaken for column 0.
int ColumnOf(const QMVCJyDataParse& reply, const char* key)
{
    const QMVCHqDataBuffer* value = reply.GetByName(key);
    int32_t out = 0;
    if (!value || value->IsEmpty() || !qmv::ParseInt(value->View(), out))
        return -1;
    return out;
}

} // namespace

// Common exit of the text requests. The buffer is emptied before building, as it is shared by all
// requests of this object, and again on failure, so that no partial request stays in it. The
// header comes after the request's own lines.
bool QMVJYOtherComm::Send(const qmv::RequestText& lines)
{
    m_strSending.Empty();
    if (!lines.ok() || lines.AppendTo(&m_strSending) <= 0)
    {
        m_strSending.Empty();
        QMVTradeMessage(QMVTradeText::BadChars);
        return false;
    }
    QMVExchangeDealRequest::AddHeader(m_nKey, &m_strSending);
    OnSendDataStatus(true);
    return true;
}

void QMVJYOtherComm::SearchResverMsg()
{
    qmv::RequestText text;
    text.Line("Action", "514");
    Send(text);
}

void QMVJYOtherComm::SetResverMsg(std::string_view message)
{
    if (message.empty())
        return;
    // The text is converted to GBK before it becomes a line value; the same bytes fill both
    // presetinfo and remark.
    QMVCHqDataBuffer gbk;
    ChangeUTF8ToGBK(std::string(message).c_str(), &gbk);
    qmv::RequestText text;
    text.Line("Action", "515").Line("presetinfo", gbk.View()).Line("remark", gbk.View());
    Send(text);
}

void QMVJYOtherComm::SendQuestion(int kind, std::string_view title, std::string_view content)
{
    if (title.empty() || content.empty())
        return;
    if (!QMVTradeValueSafe(title) || !QMVTradeValueSafe(content))
    {
        QMVTradeMessage(QMVTradeText::BadChars);
        return;
    }
    SendQuestionData data{};
    data.m_nKey = m_nKey;
    // Brings any kind to one digit: 12 gives '2', and -3 gives -3 + 10 = 7, so '7'. Without the +
    // 10 a negative remainder would yield a character below '0'.
    data.m_cType = char('0' + (kind % 10 + 10) % 10);
    CopyGbk(data.m_szTitle, sizeof data.m_szTitle, title);
    CopyGbk(data.m_szContent, sizeof data.m_szContent, content);
    m_strSending.Empty();
    if (QMVExchangeDealRequest::GetSendQuestion(data, &m_strSending) <= 0)
    {
        m_strSending.Empty();
        QMVTradeMessage(QMVTradeText::BadChars);
        return;
    }
    OnSendDataStatus(true);
}

void QMVJYOtherComm::RequestReportMarketMenu(const QMVCHqDataBuffer* volume, const QMVCHqDataBuffer* version)
{
    qmv::RequestText text;
    text.Line("Action", "20190")
        .Line("AccountType", "1")
        .Line("Volume", volume ? volume->View() : std::string_view())
        .Line("Version", version ? version->View() : std::string_view());
    Send(text);
}

void QMVJYOtherComm::GetAD()
{
    qmv::RequestText text;
    text.Line("Action", "10211");
    Send(text);
}

void QMVJYOtherComm::SendADClicked(std::string_view id)
{
    if (id.empty())
        return;
    qmv::RequestText text;
    text.Line("Action", "10212").Line("ContactID", id);
    Send(text);
}

unsigned QMVJYOtherComm::OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* /*event*/)
{
    // The key ties a reply to the object that sent the request; a reply with another key changes
    // no state here.
    if (!reply || !reply->IsIphoneKey(m_nKey))
        return 0;
    OnRecvDataStatus();
    if (reply->IsAction("10211"))
        DealADData(*reply);
    else if (reply->IsAction("20190"))
        DealReportMarket(*reply);
    else if (reply->IsAction("220"))
        DealSendQuestion(*reply);
    else if (reply->IsAction("515"))
        DealSetResverMsg(*reply);
    else if (reply->IsAction("514"))
        DealSearchResverMsg(*reply);
    return 0;
}

void QMVJYOtherComm::DealSearchResverMsg(const QMVCJyDataParse& reply)
{
    const auto& rows = reply.m_ayRetGrid;
    // Row 0 is skipped. The first later row with at least two cells supplies the message from its
    // first cell, and the search ends there; without such a row no result is sent.
    for (std::size_t r = 1; r < rows.size(); ++r)
    {
        if (rows[r].size() < 2)
            continue;
        const QMVCHqDataBuffer message(rows[r][0].View());
        QMVTradeResult result{QMVTradeCode::ReserveMsg};
        result.m_ayTexts.push_back(&message);
        SendResult(std::move(result));
        return;
    }
}

void QMVJYOtherComm::DealSetResverMsg(const QMVCJyDataParse& reply)
{
    if (reply.GetErrorNo() < 0)
    {
        // A refusal says so even without a message of the server's.
        QMVShowRefusal(reply);
        return;
    }
    if (const char* message = reply.GetErrorMessage())
        QMVTradeMessage(message);
    // The timer callback captures this, so its context object is a member that is destroyed
    // together with this object. It is created once and serves later calls too.
    if (!m_pAgain)
        m_pAgain = std::make_unique<QObject>();
    qmv::Timer::singleShot(m_pAgain.get(), kReserveAgainMs, [this] { SearchResverMsg(); });
}

void QMVJYOtherComm::DealSendQuestion(const QMVCJyDataParse& reply)
{
    if (reply.GetErrorNo() < 0)
        QMVShowRefusal(reply);
    else if (const char* message = reply.GetErrorMessage())
        QMVTradeMessage(message);
}

void QMVJYOtherComm::DealReportMarket(const QMVCJyDataParse& reply)
{
    if (reply.m_ayRetGrid.empty())
        return;
    auto valueOf = [&](const char* key)
    {
        const QMVCHqDataBuffer* value = reply.GetByName(key);
        // A blank stands in for a missing value, so the joined text has something on both sides of
        // the bar: a Volume of 3 without a Version gives "3| ".
        return value && !value->IsEmpty() ? std::string(value->View()) : std::string(" ");
    };
    const QMVCHqDataBuffer version(valueOf("Volume") + "|" + valueOf("Version"));
    std::vector<std::vector<std::string>> rows = GridRows(reply);
    QMVTradeResult result{QMVTradeCode::ReportMarket};
    result.m_pRows = &rows;
    result.m_ayTexts = {&reply.m_strGridData, &version};
    // The grid columns of the menu id, the parent id, the name, the market
    // and the menu type, then the error number.
    result.m_ayNumbers = {0, 1, 2, 4, 3, double(reply.GetErrorNo())};
    SendResult(std::move(result));
}

void QMVJYOtherComm::DealADData(const QMVCJyDataParse& reply)
{
    std::vector<std::vector<std::string>> rows = GridRows(reply);
    QMVTradeResult result{QMVTradeCode::Adverts};
    result.m_pRows = &rows;
    // The order is url, address, id. A column the reply does not name arrives as -1, and the
    // result is sent even when the grid has no rows.
    result.m_ayNumbers = {double(ColumnOf(reply, "urlindex")), double(ColumnOf(reply, "addressindex")),
                          double(ColumnOf(reply, "idindex"))};
    SendResult(std::move(result));
}
