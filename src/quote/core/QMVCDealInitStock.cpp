/*
 * Holds the reference data of the quote client (code tables, system blocks, finance figures) in
 * memory with copies on disk, and answers look-ups, searches, price steps and menus from it.
 * Requests for the larger data set a pending flag; OnCommNotify hands the answer to OnRecvData,
 * which sends it to a Take method that parses and stores it. LoadInitData feeds the stored copies
 * through the same parsers. m_mapCode holds positions in m_ayMarket, so the two are replaced
 * together, and pointers or spans handed out from the tables last only until the next replacement.
 */
#include "quote/core/QMVCDealInitStock.h"

#include "foundation/QMVCProfileManager.h"
#include "foundation/QMVMarketType.h"
#include "foundation/QMVTextUtil.h"
#include "net/QMVServerListDeal.h"
#include "platform/Clock.h"
#include "platform/Notifications.h"
#include "protocol/QMVInitData.h"
#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVUnionPack.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/core/QMVQuoteHost.h"
#include "quote/core/QMVQuoteRequest.h"
#include "quote/core/QMVStockTypeEx.h"
#include "quote/core/QMVStoredData.h"

#include <QDate>

#include <algorithm>
#include <charconv>
#include <cstring>

std::unique_ptr<QMVCDealInitStock> g_pDealInitStock;

namespace
{
// Delay of the download notice, so that the receiver runs after the reply.
constexpr int kDownloadNoticeMs = 50;

// Packs the day into one integer whose decimal digits read year, month, day, so 7 March ends in
// 0307. The download note stores this number and compares it for equality.
int32_t Today()
{
    const QDate d = qmv::Clock::now().date();
    return d.year() * 10000 + d.month() * 100 + d.day();
}

// The refresh of the code tables as the start-up sequence reads it
// (QMVServerListDeal::GetCount): "RefashDay" the day, "RefashDate" the count.
void NoteRefresh(bool refreshed)
{
    QMVCProfileManager ini(QMVServerListDeal::SettingsPath());
    ini.ReadIniFile();
    const std::string today = qmv::Clock::now().toString("yyyy-MM-dd").toStdString();
    // The count goes on only for a refresh on the day already noted. A first refresh of the day
    // writes 1, and a call with refreshed false writes 0 under today's date, so the next refresh
    // that day counts as 1 again.
    int count = 0;
    if (refreshed && ini.GetValue("Systerm", "RefashDay", "") == today)
        count = std::atoi(ini.GetValue("Systerm", "RefashDate", "0").c_str());
    ini.SetValues("Systerm", {{"RefashDay", today}, {"RefashDate", std::to_string(refreshed ? count + 1 : 0)}});
}

// The text before the first separator, which is taken off the text with it;
// the whole text when there is none.
std::string_view TakeUntil(std::string_view& text, char separator)
{
    // With "a,b" the head is "a" and "b" is left. With "a," the rest becomes empty, so the loops
    // that run until the text is empty never see a blank field after a last separator. Without a
    // separator at is npos, which makes substr return everything.
    const std::size_t at = text.find(separator);
    const std::string_view head = text.substr(0, at);
    text = at == std::string_view::npos ? std::string_view() : text.substr(at + 1);
    return head;
}

// Calls take with each line of a text file, trimmed, empty ones left out.
// The files hold thousands of lines: they are read in place, not copied.
template <class Take>
void ForEachLine(const QByteArray& bytes, Take take)
{
    // The views passed to take point into bytes, so whatever take keeps beyond the call has to be
    // copied. The loop ends because each TakeUntil removes at least one character or empties the
    // text.
    std::string_view rest(bytes.constData(), std::size_t(bytes.size()));
    while (!rest.empty())
        if (const std::string_view line = QMVTrim(TakeUntil(rest, '\n')); !line.empty())
            take(line);
}

QString Text(std::string_view bytes)
{
    return QMVCHqDataBuffer(bytes).GetNsString();
}

// "4353|600000": a market type in decimal and a code.
std::optional<CodeInfo> ParseCode(std::string_view text)
{
    // For "4353|600000" the bar is at 4, the type becomes 4353 (0x1101) and the code "600000".
    const std::size_t bar = text.find('|');
    if (bar == 0 || bar == std::string_view::npos)
        return std::nullopt;
    int32_t type = 0;
    const std::string_view code = QMVTrim(text.substr(bar + 1));
    // The range is checked before the cast to 16 bits below. Otherwise 69889 would wrap to 4353
    // and the code would land in a different market. Codes longer than six characters are refused,
    // not cut.
    if (!qmv::ParseInt(text.substr(0, bar), type) || type <= 0 || type > 0xFFFF || code.empty() || code.size() > 6)
        return std::nullopt;
    CodeInfo out{};
    out.m_cCodeType = uint16_t(type);
    SetCodeText(out, code);
    return out;
}

// A figure of the finance file: decimal, with an optional sign and exponent.
std::optional<double> ParseFigure(std::string_view text)
{
    text = QMVTrim(text);
    // from_chars takes a minus sign but no plus, so one plus is removed. "+-5" keeps its plus and
    // is therefore refused, as is a plus standing alone.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping before the end counts as failure too, so "12abc" gives no figure instead of 12.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}
} // namespace

// A function set in m_send takes the place of the connection's own SendData. The result matters to
// the callers, which set their pending flags only after a successful send.
bool QMVCDealInitStock::Send(const QByteArray& packet)
{
    if (packet.isEmpty())
        return false;
    if (m_send)
        return m_send(packet);
    return SendData(packet.constData(), int(packet.size()));
}

// Returns 1 only when OnRecvData recognised the packet as belonging here, and 0 for any other
// event.
unsigned QMVCDealInitStock::OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* event)
{
    (void)reply;
    if (!event)
        return 0;
    switch (event->m_nEvent)
    {
    case QMVCommEvent::DataReceived:
        // The cast relies on an event of this kind being a CNI_ReceiveData.
        return OnRecvData(static_cast<const CNI_ReceiveData*>(event)->m_data) ? 1 : 0;
    case QMVCommEvent::Disconnected:
    case QMVCommEvent::ConnectFailed:
        // Requests under way get no answer once the connection is gone. If the flags stayed set,
        // the request methods would go on refusing to send after a reconnect.
        m_bInitPending = m_bBlockPending = m_bFinancePending = m_bFundPending = false;
        // From here a reply that still carries the index of the old search is not handed to the
        // receiver.
        m_bSearchSent = false;
        return 0;
    default:
        return 0;
    }
}

void QMVCDealInitStock::Post(const char* code)
{
    qmv::NotificationCenter::instance().post(QStringLiteral("QMV_OnInitFinish"), QString::fromLatin1(code));
}

// Stored data.

bool QMVCDealInitStock::LoadInitData()
{
    // Passing false for store keeps data read from disk from being written back; for the code
    // tables it also keeps the load from counting as a download. A file that is missing or cannot
    // be parsed is removed.
    if (const auto market = QMVStoredData::Read(kMarketInfoFile); !market || !TakeMarketInfo(*market, false))
        QMVStoredData::Remove(kMarketInfoFile);
    // The result speaks of the code tables alone. Missing blocks, finance figures or market types
    // do not make the load fail.
    bool codes = false;
    if (const auto init = QMVStoredData::Read(kInitInfoFile); init && TakeInitInfo(*init, false))
        codes = true;
    else
    {
        // The download note goes together with the tables it describes, and the refresh count in
        // the settings returns to 0, so that neither claims a refresh for data that is no longer
        // there.
        QMVStoredData::Remove(kInitInfoFile);
        QMVStoredData::Remove(kNetInitInfoFile);
        NoteRefresh(false);
    }
    // The cached menu is built from m_aySysBlock and has to go before that list is replaced.
    m_pSysBlockMenu.reset();
    if (const auto blocks = QMVStoredData::Read(kSysBlockFile))
        m_aySysBlock = ParseSysBlocks(*blocks);
    else
        QMVStoredData::Remove(kSysBlockFile);
    if (const auto finance = QMVStoredData::Read(kFinanceFile))
        m_mapFinance = ParseFinance(*finance);
    else
        QMVStoredData::Remove(kFinanceFile);
    // The fund file is not parsed here, only checked for being readable; GetFundComClassData reads
    // it again on demand.
    if (!QMVStoredData::Read(kFundComClassFile))
        QMVStoredData::Remove(kFundComClassFile);
    return codes;
}

bool QMVCDealInitStock::IsInitRefreshedToday() const
{
    // A note of today's download is not enough: without tables in memory the answer is still no.
    if (m_ayMarket.empty())
        return false;
    const auto note = QMVStoredData::Read(kNetInitInfoFile);
    if (!note)
        return false;
    // The note reads "day count". Text that is not a number turns into 0, which never equals a
    // real day.
    const QList<QByteArray> fields = note->split(' ');
    return !fields.isEmpty() && fields.front().toInt() == Today();
}

void QMVCDealInitStock::NoteDownload()
{
    int count = 0;
    if (const auto note = QMVStoredData::Read(kNetInitInfoFile))
    {
        // Only a note with exactly two fields and today's day is continued. "day 2" becomes "day
        // 3" on the same day, while a download on the next day starts again at 1.
        const QList<QByteArray> fields = note->split(' ');
        if (fields.size() == 2 && fields[0].toInt() == Today())
            count = fields[1].toInt();
    }
    QMVStoredData::Write(kNetInitInfoFile, QByteArray::number(Today()) + ' ' + QByteArray::number(count + 1));
    NoteRefresh(true);
}

// The checksum goes out with a file request so that the server can answer with an empty file when
// the local copy is current. 0 stands for having no local copy.
uint32_t QMVCDealInitStock::LocalCrc(const char* name) const
{
    const auto local = QMVStoredData::Read(name);
    return local ? QMVStoredData::Crc32(*local) : 0;
}

// Requests.

bool QMVCDealInitStock::ReQuestInitData(int nServerType)
{
    // Only one request for the code tables is under way at a time. The flag falls with the reply
    // or with the loss of the connection.
    if (m_bInitPending)
        return false;
    const QByteArray packet =
        qmv::MakeAskData(QMVQuoteType::RT_INITIALINFO, QMVPacketIndex(1), Key(), {}, uint16_t(nServerType));
    if (!Send(packet))
        return false;
    // Set only after the packet went out, so a failed send leaves the way free for another try.
    m_bInitPending = true;
    // The progress text is shown once for each time m_bShowProcess is set. TellDownload uses the
    // same flag, so whichever of the two comes first takes it.
    if (m_bShowProcess)
    {
        if (auto* host = QMVGetQuoteHost())
            host->Progress(QStringLiteral("正在初始化行情数据..."));
        m_bShowProcess = false;
    }
    return true;
}

bool QMVCDealInitStock::ReQuestAllMarketInfoData()
{
    // This request has no pending flag: each call sends a packet.
    return Send(qmv::MakeAskData(QMVQuoteType::RT_MARKETINFO, QMVPacketIndex(1), Key(), {}));
}

bool QMVCDealInitStock::RequestSysBlockFile()
{
    if (m_bBlockPending)
        return false;
    // The flag takes the result of the send, so after a failure the method can be called again at
    // once.
    m_bBlockPending = Send(qmv::MakeServerFileRequest(QMVQuoteType::RT_SERVERFILEINFO, QMVPacketIndex(1), Key(),
                                                      kSysBlockFile, LocalCrc(kSysBlockFile)));
    return m_bBlockPending;
}

bool QMVCDealInitStock::RequestCurrentFinance(int nMode)
{
    (void)nMode;
    if (m_bFinancePending)
        return false;
    // Finance data has a request type of its own, by which TakeServerFile knows the reply even
    // when the file inside cannot be read.
    m_bFinancePending = Send(qmv::MakeServerFileRequest(QMVQuoteType::RT_CURRENTFINANCEDATA, QMVPacketIndex(1), Key(),
                                                        kFinanceFile, LocalCrc(kFinanceFile)));
    return m_bFinancePending;
}

bool QMVCDealInitStock::RequestFundComClass(bool bForce)
{
    if (m_bFundPending)
        return false;
    // A forced request reports checksum 0, just as if there were no local file, so that the
    // current copy is not taken as a reason to answer with nothing.
    const uint32_t crc = bForce ? 0 : LocalCrc(kFundComClassFile);
    m_bFundPending = Send(
        qmv::MakeServerFileRequest(QMVQuoteType::RT_SERVERFILEINFO, QMVPacketIndex(1), Key(), kFundComClassFile, crc));
    return m_bFundPending;
}

bool QMVCDealInitStock::OnReqUserStockListInfo(int nMax)
{
    if (QMVCMsgWnd::GetUserStock(0, false) <= 0 || nMax <= 0)
        return false;
    std::vector<CodeInfo> codes;
    for (const auto& stock : g_ayUserStock)
    {
        // The codes are taken in list order up to the limit: with 35 stocks and nMax 20 the first
        // 20 are asked for.
        if (int(codes.size()) >= nMax)
            break;
        codes.push_back(stock.m_ciStockCode);
    }
    return Send(QMVQuoteRequest::RealTime(Key(), codes));
}

bool QMVCDealInitStock::NetSearchCode(const char* utf8, int nSupportQueryLen)
{
    if (!utf8 || !*utf8 || m_ayNetSearchMarket.empty())
        return false;
    QMVCHqDataBuffer gbk;
    // The view below points into gbk, which therefore has to live until the packet is built.
    ChangeUTF8ToGBK(utf8, &gbk);
    const std::string_view text = gbk.View();
    const bool digit = text[0] >= '0' && text[0] <= '9';
    // A short query of digits is not sent. With nSupportQueryLen 3, "60" is refused and "6000"
    // goes out. A length outside 1 to 6 switches this test off, and text that does not start with
    // a digit is not held back by it.
    if (digit && nSupportQueryLen >= 1 && nSupportQueryLen <= 6 && int(text.size()) <= nSupportQueryLen)
        return false;
    std::vector<CodeInfo> codes;
    // The same text goes out once per market, cut to the six bytes used for a code.
    for (const uint16_t market : m_ayNetSearchMarket)
    {
        CodeInfo code{};
        code.m_cCodeType = market;
        SetCodeText(code, text.substr(0, 6));
        codes.push_back(code);
    }
    // The index is kept in a local until the send succeeds. If it fails, m_nSearchIndex still
    // names the earlier search, whose reply can then be delivered as before.
    const int8_t index = QMVPacketIndex(1);
    const uint16_t option = digit ? QMVSearchOption::ByCode : QMVSearchOption::ByPinyin;
    if (!Send(qmv::MakeAskData(QMVQuoteType::RT_SEARCHCODE, index, Key(), codes, option)))
        return false;
    // Only the reply to this, the newest search, is handed on.
    m_nSearchIndex = index;
    m_bSearchSent = true;
    return true;
}

// Replaces the former receiver. A null context drops the function as well, which ends delivery.
void QMVCDealInitStock::SetSearchDelegate(QObject* context, std::function<void(const QByteArray&)> receiver)
{
    m_searchContext = context;
    m_searchReceiver = context ? std::move(receiver) : nullptr;
}

void QMVCDealInitStock::setDownfileDelegate(QObject* context, std::function<void()> action)
{
    m_downContext = context;
    m_downAction = context ? std::move(action) : nullptr;
    // Letting go of the old token expires the weak pointers held by notices that still wait in
    // TellDownload, so a notice meant for the former receiver does not run after the change.
    m_pDownToken = std::make_shared<const bool>(true);
}

// Replies.

bool QMVCDealInitStock::OnRecvData(const QByteArray& packet)
{
    const auto head = qmv::ReadDataHead(packet);
    // A packet with another key belongs to another requester; false leaves it unhandled here.
    if (!head || head->m_lKey != Key())
        return false;
    switch (head->m_nType)
    {
    case QMVQuoteType::RT_INITIALINFO:
        // Cleared before parsing, so an unreadable reply does not block the next request. The
        // notice is posted only when the tables were really taken over, yet the packet counts as
        // handled either way.
        m_bInitPending = false;
        if (TakeInitInfo(packet, true))
            Post(kInitFinishCodes);
        return true;
    case QMVQuoteType::RT_MARKETINFO:
        if (TakeMarketInfo(packet, true))
            Post(kInitFinishMarket);
        return true;
    case QMVQuoteType::RT_SERVERFILEINFO:
    case QMVQuoteType::RT_CURRENTFINANCEDATA:
        TakeServerFile(packet);
        return true;
    case QMVQuoteType::RT_SEARCHCODE:
        // m_bSearchSent stays set after a reply, so several packets with the index of the newest
        // search are all delivered. The receiver gets a deep copy and may keep it longer than the
        // packet lives.
        if (m_bSearchSent && int8_t(head->m_nIndex) == m_nSearchIndex && m_searchContext && m_searchReceiver)
            m_searchReceiver(QByteArray(packet.constData(), packet.size()));
        return true;
    default:
        return false;
    }
}

bool QMVCDealInitStock::TakeInitInfo(const QByteArray& packet, bool store)
{
    const auto info = qmv::ReadInitInfo(packet);
    if (!info)
        return false;
    // Everything is built in locals and moved in at the end, so a packet that cannot be read
    // leaves the present tables untouched.
    std::vector<Market> markets;
    QHash<uint64_t, std::pair<int, int>> index;
    for (const auto& market : info->markets)
    {
        Market m;
        m.type = market.marketType;
        m.codes.reserve(market.codes.size());
        for (StockInitInfo code : market.codes)
        {
            // Forces an end onto the name, because the packet need not hold a terminator.
            code.m_cStockName[sizeof(code.m_cStockName) - 1] = '\0';
            const uint64_t key = CodeId(code.m_ciStockCode);
            // Entries without a type or a code are left out. Of entries with the same type and
            // code the first one wins.
            if (code.m_ciStockCode.m_cCodeType == 0 || CodeText(code.m_ciStockCode).empty() || index.contains(key))
                continue;
            // The pair holds the position the market will have once it is appended, and that of
            // the code within it: the first code of the second market is {1, 0}. Markets without
            // codes are appended as well, so the positions stay right.
            index.insert(key, {int(markets.size()), int(m.codes.size())});
            m.codes.push_back(code);
        }
        markets.push_back(std::move(m));
    }
    m_ayMarket = std::move(markets);
    m_mapCode = std::move(index);
    m_lBourseDate = info->date;
    // The download is counted only after the packet was written, so the note does not vouch for a
    // file that failed to be stored.
    if (store && QMVStoredData::Write(kInitInfoFile, packet))
        NoteDownload();
    return true;
}

bool QMVCDealInitStock::TakeMarketInfo(const QByteArray& packet, bool store)
{
    const auto types = qmv::ReadMarketInfo(packet);
    if (!types)
        return false;
    // The market types go into the table behind QMVStockTypes, which LoadMenu reads for its
    // titles; no copy is kept here.
    QMVStockTypes().SetMarkets(*types);
    if (store)
        QMVStoredData::Write(kMarketInfoFile, packet);
    return true;
}

void QMVCDealInitStock::TakeServerFile(const QByteArray& packet)
{
    const auto head = qmv::ReadDataHead(packet);
    const auto file = qmv::ReadServerFile(packet);
    // A finance reply is recognised by its type alone. Even without a readable file the pending
    // flag is cleared and the notice posted, so those who wait for it can go on with the figures
    // at hand. In the other branches the name has matched, which implies that file is set.
    const bool finance = head && head->m_nType == QMVQuoteType::RT_CURRENTFINANCEDATA;
    const std::string name = file ? file->name : std::string();
    if (finance || name == kFinanceFile)
    {
        m_bFinancePending = false;
        if (file)
            TakeFile(kFinanceFile, file->bytes);
        Post(kInitFinishFinance);
    }
    else if (name == kSysBlockFile)
    {
        m_bBlockPending = false;
        TakeFile(kSysBlockFile, file->bytes);
        Post(kInitFinishBlock);
    }
    else if (name == kFundComClassFile)
    {
        m_bFundPending = false;
        TakeFile(kFundComClassFile, file->bytes);
        // The fund file is announced through the delegate set in setDownfileDelegate, not by a
        // posted notification as the others are.
        TellDownload();
    }
}

void QMVCDealInitStock::TakeFile(const QString& name, const QByteArray& bytes)
{
    // An empty answer means the local copy is current.
    if (!bytes.isEmpty())
        QMVStoredData::Write(name, bytes);
    // Fresh bytes are used directly, so memory is up to date even if writing them failed. An empty
    // answer leads to the stored copy being read and parsed again.
    const auto stored = bytes.isEmpty() ? QMVStoredData::Read(name) : std::optional<QByteArray>(bytes);
    if (!stored)
        return;
    // Only these two files have a parsed form in memory. The fund file ends with being stored.
    if (name == QLatin1String(kSysBlockFile))
    {
        m_aySysBlock = ParseSysBlocks(*stored);
        // The menu's leaves carry positions in m_aySysBlock, which point to other blocks once the
        // list has changed.
        m_pSysBlockMenu.reset();
    }
    else if (name == QLatin1String(kFinanceFile))
        m_mapFinance = ParseFinance(*stored);
}

void QMVCDealInitStock::TellDownload()
{
    if (m_bShowProcess)
    {
        if (auto* host = QMVGetQuoteHost())
            host->Progress(QStringLiteral("下载文件完成⋯⋯"));
        m_bShowProcess = false;
    }
    if (!m_downContext || !m_downAction)
        return;
    // The notice is dropped when the receiver changes or this object goes.
    std::weak_ptr<const bool> token = m_pDownToken;
    // The lambda holds its own copy of the action and does not touch this object. It keeps only a
    // weak hold on the token, since a strong one would keep the token alive and the check would
    // always pass.
    qmv::Timer::singleShot(m_downContext.data(), kDownloadNoticeMs,
                           [token, action = m_downAction]
                           {
                               if (token.lock())
                                   action();
                           });
}

// The code tables.

const StockInitInfo* QMVCDealInitStock::GetStockInitInfo(const CodeInfo& code) const
{
    // CodeId normalises the code, so the key matches the one TakeInitInfo stored, whatever bytes
    // follow the code text.
    const auto found = m_mapCode.constFind(CodeId(code));
    if (found == m_mapCode.constEnd())
        return nullptr;
    return &m_ayMarket[std::size_t(found->first)].codes[std::size_t(found->second)];
}

// Two passes are needed: in a single one a related table early in the list would win over the
// exact type further down.
std::span<const StockInitInfo> QMVCDealInitStock::GetStockArray(uint16_t market) const
{
    // A table of that very type, else the first of its main market.
    for (const auto& m : m_ayMarket)
    {
        if (m.type == market)
            return m.codes;
    }
    for (const auto& m : m_ayMarket)
    {
        if (MakeMainMarket(m.type) == MakeMainMarket(market))
            return m.codes;
    }
    return {};
}

// The same code can exist in several markets, hence a list. Market 0 accepts all of them;
// otherwise the type has to be equal or share the main market. Longer codes are compared by their
// first six characters.
std::vector<StockUserInfo> QMVCDealInitStock::GetStockUserInfoEx(std::string_view code, uint16_t market) const
{
    std::vector<StockUserInfo> out;
    for (const auto& m : m_ayMarket)
    {
        for (const auto& entry : m.codes)
        {
            if (CodeText(entry.m_ciStockCode) != code.substr(0, 6))
                continue;
            if (market != 0 && entry.m_ciStockCode.m_cCodeType != market &&
                MakeMainMarket(entry.m_ciStockCode.m_cCodeType) != MakeMainMarket(market))
                continue;
            StockUserInfo stock{};
            stock.m_ciStockCode = entry.m_ciStockCode;
            std::memcpy(stock.m_cStockName, entry.m_cStockName, sizeof(stock.m_cStockName));
            const std::string initials = Initials(entry);
            // One byte less than the field is copied, and the zeroed structure supplies the
            // terminator.
            std::memcpy(stock.m_cShortPyjc, initials.data(), std::min(initials.size(), sizeof(stock.m_cShortPyjc) - 1));
            stock.m_lPrevClose = entry.m_lPrevClose;
            stock.m_l5DayVol = entry.m_l5DayVol;
            out.push_back(stock);
        }
    }
    return out;
}

std::string QMVCDealInitStock::Initials(const StockInitInfo& info)
{
    return QMVPinyinInitials(
        std::string_view(info.m_cStockName, ::strnlen(info.m_cStockName, sizeof(info.m_cStockName))));
}

// Finds entries whose code or pinyin initials begin with the text; the first character decides
// which of the two. "60" finds 600000. Both output lists are optional and get the hits in the same
// order.
int QMVCDealInitStock::Search(std::vector<std::pair<QString, QString>>* pairs,
                              std::vector<const StockInitInfo*>* records, std::string_view text, int nMask) const
{
    (void)nMask;
    if (text.empty())
        return 0;
    std::string needle(text.substr(0, 15));
    const bool byCode = needle[0] >= '0' && needle[0] <= '9';
    // The initials are compared in upper case, so typed letters are raised first.
    if (!byCode)
        std::transform(needle.begin(), needle.end(), needle.begin(), [](char c) { return char(std::toupper(c)); });
    int count = 0;
    for (const auto& m : m_ayMarket)
    {
        for (const auto& entry : m.codes)
        {
            // Tested before each entry, so the result never exceeds kMaxSearch. Hits come in table
            // order, without ranking.
            if (count >= kMaxSearch)
                return count;
            const std::string_view code = CodeText(entry.m_ciStockCode);
            const bool match =
                byCode ? code.substr(0, needle.size()) == needle : Initials(entry).substr(0, needle.size()) == needle;
            if (!match)
                continue;
            ++count;
            if (pairs)
            {
                const std::string_view name(entry.m_cStockName, ::strnlen(entry.m_cStockName, 16));
                pairs->emplace_back(QString::fromLatin1(code.data(), qsizetype(code.size())), Text(name));
            }
            // These point into m_ayMarket and become invalid when TakeInitInfo replaces the
            // tables.
            if (records)
                records->push_back(&entry);
        }
    }
    return count;
}

// Finance figures.

uint64_t QMVCDealInitStock::CodeId(const CodeInfo& code)
{
    // Builds the key from a zeroed structure, so that stray bytes after the code text cannot give
    // one stock two keys. Both the code tables and the finance figures use it. CodeInfo has to fit
    // into the eight bytes of id.
    CodeInfo clean{};
    clean.m_cCodeType = code.m_cCodeType;
    SetCodeText(clean, CodeText(code));
    uint64_t id = 0;
    std::memcpy(&id, &clean, sizeof(clean));
    return id;
}

std::optional<double> QMVCDealInitStock::GetCurrentFinance(const CodeInfo& code, int nColumnID) const
{
    // Figures are given for single stocks only: indices and types without exchange bits are turned
    // away before the look-up.
    if (MakeMarket(code.m_cCodeType) != QMVMarket::Stock || MakeIndexMarket(code.m_cCodeType) ||
        MakeMidMarket(code.m_cCodeType) == 0)
        return std::nullopt;
    const auto stock = m_mapFinance.constFind(CodeId(code));
    if (stock == m_mapFinance.constEnd())
        return std::nullopt;
    for (const auto& [id, value] : *stock)
        if (id == nColumnID)
            return value;
    return std::nullopt;
}

bool QMVCDealInitStock::GetCurrentFinance(const CodeInfo& code, int nColumnID, float* value) const
{
    // When there is no figure the target is left as it was. On success the value is narrowed to
    // float.
    const auto figure = GetCurrentFinance(code, nColumnID);
    if (!figure || !value)
        return false;
    *value = float(*figure);
    return true;
}

namespace
{
// The price bands of the Hong Kong grid, in thousandths of the currency unit:
// a band reaches from the bound before it (exclusive) to its own bound
// (inclusive). Each bound is a whole number of steps of both bands beside
// it, so stepping across one stays on the grid.
struct PriceBand
{
    int64_t upTo;
    int64_t step;
};
// The bounds must ascend, because the searches take the first band that fits.
constexpr PriceBand kPriceBands[] = {
    {250, 1},     {500, 5},      {2000, 10},    {5000, 25},      {30000, 50},
    {50000, 100}, {100000, 250}, {200000, 500}, {1000000, 1000}, {9995000, 2500},
};
constexpr int64_t kStepBeyondBands = 1; // 0.001 above the last bound
constexpr int64_t kStepOfKind3 = 50;    // 0.05 at any price
constexpr int64_t kMilli = 1000;

// A step in thousandths, in stored price units; never below one unit.
int64_t InUnits(int64_t milli, int32_t unit)
{
    // With 1000 units to the currency unit, 5 thousandths are 5 units. With 100 units the division
    // gives 0, which is raised to 1, since GetBSPriceLevel divides by the step.
    return std::max<int64_t>(1, milli * unit / kMilli);
}

// The step from a price (stored units) to the next grid price below it
// (bBelow) or above it.
int64_t StepFrom(int64_t price, bool bBelow, int32_t unit, uint16_t market)
{
    if (MakeSubMarket(market) == 3)
        return InUnits(kStepOfKind3, unit);
    for (const PriceBand& band : kPriceBands)
    {
        const int64_t upTo = band.upTo * unit / kMilli;
        // On a bound the direction decides the band. At 0.500 with unit 1000 the way down uses
        // step 5 and the way up step 10.
        if (bBelow ? price <= upTo : price < upTo)
            return InUnits(band.step, unit);
    }
    return InUnits(kStepBeyondBands, unit);
}
} // namespace

float QMVCDealInitStock::GetBSPriceDifference(float price, uint16_t market)
{
    if (MakeSubMarket(market) == 3)
        return float(double(kStepOfKind3) / kMilli);
    for (const PriceBand& band : kPriceBands)
    {
        // A bound belongs to the band below it: 0.5 gives 0.005, and 0.51 gives 0.01.
        if (float(double(band.upTo) / kMilli) >= price)
            return float(double(band.step) / kMilli);
    }
    return float(double(kStepBeyondBands) / kMilli);
}

int32_t QMVCDealInitStock::GetBSPriceLevel(int32_t best, int nLevel, bool bBid, int32_t nUnit, uint16_t market)
{
    // Without a best price or a unit there is no grid, and 0 stands for no price. Level 1 is the
    // best price itself, since the loop does not run.
    if (best <= 0 || nUnit <= 0)
        return 0;
    int64_t price = best;
    for (int k = 1; k < nLevel; ++k)
    {
        // The step is worked out anew for every level, as the walk may cross into another band.
        // With unit 1000 and a best price of 500, level 2 is 499 / 5 * 5 = 495 for a bid and (500
        // / 10 + 1) * 10 = 510 for an ask. An off-grid 503 goes to 500 or 510.
        const int64_t step = StepFrom(price, bBid, nUnit, market);
        // The next grid price: the largest multiple of the step below the
        // price, or the smallest above it.
        price = bBid ? (price - 1) / step * step : (price / step + 1) * step;
        // The sum is kept in 64 bits so that an overflow shows here. A bid that reaches 0, such as
        // level 2 from a best price of 1 at unit 1000, has no further level.
        if (price <= 0 || price > INT32_MAX)
            return 0;
    }
    return int32_t(price);
}

std::optional<QByteArray> QMVCDealInitStock::GetFundComClassData() const
{
    auto data = QMVStoredData::Read(kFundComClassFile);
    // An empty file counts as no data, so a caller that gets a value has at least one byte.
    if (!data || data->isEmpty())
        return std::nullopt;
    return data;
}

// Menus.

uint32_t QMVCDealInitStock::SysBlockMenuID(std::size_t index)
{
    // The id is the first block id plus the index, negated and held as unsigned. Indices past the
    // range are clamped, so they all share the last id instead of running into foreign ones.
    return uint32_t(-int32_t(kSysBlockFirstID + std::min<std::size_t>(index, kSysBlockLastID - kSysBlockFirstID)));
}

// Builds the block menu on first use or on bFlush and keeps it. Without a name the whole menu is
// returned, with the name of a group only its submenu, and with an unknown name null.
std::shared_ptr<QMVCMenuData> QMVCDealInitStock::LaodSysBlockName(const QMVCHqDataBuffer* name, bool bFlush)
{
    if (bFlush || !m_pSysBlockMenu)
    {
        // Dropped before the test for an empty list, so a flush without blocks does not leave the
        // old menu behind.
        m_pSysBlockMenu.reset();
        if (m_aySysBlock.empty())
            return nullptr;
        auto root = std::make_shared<QMVCMenuData>();
        root->m_strName = QStringLiteral("系统板块");
        std::vector<std::pair<QString, std::shared_ptr<QMVCMenuData>>> groups;
        for (std::size_t i = 0; i < m_aySysBlock.size(); ++i)
        {
            const SysBlock& block = m_aySysBlock[i];
            // Groups appear in the order of their first block. Two sections of the same name in
            // the file end up in one submenu.
            auto group =
                std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == block.group; });
            if (group == groups.end())
            {
                auto sub = std::make_shared<QMVCMenuData>();
                sub->m_strName = block.group;
                root->AppendMenu(QMVMenuType::Group, sub, block.group);
                groups.emplace_back(block.group, sub);
                // emplace_back may move the elements, so the iterator is taken again from the end.
                group = groups.end() - 1;
            }
            // Block entries carry the negated ids of server blocks, which the
            // menus report apart from market entries.
            group->second->AppendMenu(QMVMenuType::Leaf, SysBlockMenuID(i), block.name);
        }
        m_pSysBlockMenu = root;
    }
    if (!name || name->IsEmpty())
        return m_pSysBlockMenu;
    const QString wanted = name->GetNsString();
    if (wanted == m_pSysBlockMenu->m_strName)
        return m_pSysBlockMenu;
    for (const auto& item : m_pSysBlockMenu->m_ayMenuInfo)
    {
        // Only entries with a submenu are compared, so a block that happens to bear the wanted
        // name is passed over.
        if (item->m_pSubMenu && item->m_strName == wanted)
            return item->m_pSubMenu;
    }
    return nullptr;
}

std::shared_ptr<QMVCMenuData> QMVCDealInitStock::LoadMenu(uint16_t market, int nMode, QMVCHqDataBuffer* name) const
{
    (void)nMode;
    struct Family
    {
        uint16_t type;
        const char* name;
    };
    static constexpr Family kFamilies[] = {
        {QMVMarket::Stock, "沪深市场"},    {QMVMarket::HongKong, "港股市场"}, {QMVMarket::Futures, "期货市场"},
        {QMVMarket::Overseas, "外盘市场"}, {QMVMarket::Forex, "外汇市场"},
    };
    const uint16_t family = uint16_t(MakeMarket(market));
    const auto* known =
        std::find_if(std::begin(kFamilies), std::end(kFamilies), [&](const Family& f) { return f.type == family; });
    // A market outside the listed families has no menu.
    if (known == std::end(kFamilies))
        return nullptr;
    // A code with kind bits names one market, one with exchange bits only
    // the markets of that exchange (0x4200: 0x4201, 0x4202, ...).
    const bool exact = (market & 0x00FF) != 0;
    const bool exchange = !exact && MakeMidMarket(market) != 0;
    auto menu = std::make_shared<QMVCMenuData>();
    for (const auto& m : m_ayMarket)
    {
        if (MakeMarket(m.type) != family || (exact && m.type != market) || (exchange && (m.type & 0xFF00) != market) ||
            m.codes.empty())
            continue;
        const StockType* type = QMVStockTypes().Get(m.type);
        QString title;
        // The record is used only if it is for this very type; otherwise the menu would show the
        // title of a different market.
        if (type && type->m_nStockType == m.type)
            title =
                QMVCHqDataBuffer(std::string_view(type->m_szName, ::strnlen(type->m_szName, sizeof(type->m_szName))))
                    .GetNsString();
        if (title.isEmpty())
            title = QStringLiteral("%1").arg(m.type, 4, 16, QLatin1Char('0')).toUpper();
        menu->AppendMenu(QMVMenuType::Leaf, m.type, title);
    }
    // Null is returned instead of an empty menu, and in that case the caller's name buffer stays
    // unchanged.
    if (menu->GetCount() == 0)
        return nullptr;
    menu->m_strName = QString::fromUtf8(known->name);
    if (name)
        name->CopyStr(known->name);
    return menu;
}

// The text files.

std::vector<QMVCDealInitStock::SysBlock> QMVCDealInitStock::ParseSysBlocks(const QByteArray& bytes)
{
    // Reads sections such as "[group]" followed by lines "name=4353|600000,4353|600001". Lines
    // starting with a semicolon are skipped.
    std::vector<SysBlock> out;
    QString group;
    ForEachLine(bytes,
                [&](std::string_view line)
                {
                    if (line.front() == ';')
                        return;
                    if (line.front() == '[')
                    {
                        const std::size_t end = line.find(']');
                        // An empty or unclosed heading clears the group. The lines after it are
                        // then dropped up to the next good heading, instead of being added to the
                        // previous group.
                        group = end > 1 && end != std::string_view::npos ? Text(QMVTrim(line.substr(1, end - 1)))
                                                                         : QString();
                        return;
                    }
                    const std::size_t eq = line.find('=');
                    if (group.isEmpty() || eq < 1 || eq == std::string_view::npos)
                        return;
                    SysBlock block;
                    block.group = group;
                    block.name = Text(QMVTrim(line.substr(0, eq)));
                    std::string_view members = line.substr(eq + 1);
                    // A member that cannot be read is skipped by itself. The block is kept even if
                    // no member remains, and so still gets its menu entry.
                    while (!members.empty())
                        if (const auto code = ParseCode(QMVTrim(TakeUntil(members, ','))))
                            block.members.push_back(*code);
                    out.push_back(std::move(block));
                });
    return out;
}

QMVCDealInitStock::FinanceTable QMVCDealInitStock::ParseFinance(const QByteArray& bytes)
{
    FinanceTable out;
    ForEachLine(bytes,
                [&](std::string_view line)
                {
                    // Section headings have no meaning in this file and are passed over like
                    // comments. A data line looks like "4353|600000=1:2.5,2:3", with column
                    // numbers before the colons.
                    if (line.front() == ';' || line.front() == '[')
                        return;
                    const std::size_t eq = line.find('=');
                    if (eq < 1 || eq == std::string_view::npos)
                        return;
                    const auto code = ParseCode(line.substr(0, eq)); // other keys ("date") are no code
                    if (!code)
                        return;
                    FinanceFigures figures;
                    std::string_view pairs = line.substr(eq + 1);
                    while (!pairs.empty())
                    {
                        std::string_view pair = TakeUntil(pairs, ',');
                        const std::size_t colon = pair.find(':');
                        if (colon == 0 || colon == std::string_view::npos)
                            continue;
                        int32_t id = 0;
                        const auto value = ParseFigure(pair.substr(colon + 1));
                        // A faulty pair costs only that figure; the rest of the line is still
                        // read.
                        if (!qmv::ParseInt(pair.substr(0, colon), id) || !value)
                            continue;
                        // A column named twice keeps its last figure, as a table would.
                        const auto same = std::find_if(figures.begin(), figures.end(),
                                                       [id](const auto& figure) { return figure.first == id; });
                        if (same != figures.end())
                            same->second = *value;
                        else
                            figures.emplace_back(id, *value);
                    }
                    // A second line for the same code replaces the whole list of the first; the
                    // two are not merged.
                    out[CodeId(*code)] = std::move(figures);
                });
    return out;
}
