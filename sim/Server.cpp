/*
 * Serves simulated quote, trade and directory links on three loopback ports, with faults that a
 * test can switch on for each link. A Connection turns socket bytes into frames, undoes scrambling
 * and compression, and hands each payload to HandleQuote or HandleTrade, which record the request
 * before they choose a scripted or a computed reply. Replies return through SendPacket, which
 * applies the faults on whole packets, and then Queue and Flush, which apply those on timing and
 * byte positions. A timer drives Tick, which moves the market's clock, matches orders and pushes
 * new quotes to subscribed connections. A Connection leaves the server's list through Finish and
 * Forget, after which the event loop deletes it.
 */
#include "sim/Server.h"

#include "protocol/QMVFrame.h"
#include "protocol/QMVInflate.h"
#include "protocol/QMVInitData.h"
#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVReportPackets.h"
#include "protocol/QMVScramble.h"
#include "protocol/QMVUnionPack.h"
#include "protocol/QMVWireReader.h"
#include "sim/ChartReplies.h"
#include "sim/DayData.h"
#include "sim/Lists.h"
#include "sim/StartupData.h"

#include <QDateTime>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <deque>
#include <optional>
#include <set>
#include <utility>

namespace sim
{
namespace
{

// The gap between the two parts of a split write, long enough for the first to go out on its own.
constexpr int kSplitPauseMs = 30;
// Bounds an HTTP head whose closing blank line has not come yet; a body has its own limit in
// TakeHttp.
constexpr qsizetype kMaxHttpHead = qsizetype{8} * 1024;
constexpr std::size_t kMaxSearchResults = 20;
// An oversized reply stays this far under the frame limit.
constexpr std::size_t kOversizeBytes = 15u << 20;

// A trading grid of the rows, its last row repeated up to rows.
std::string OversizedGrid(const std::string& grid, int rows)
{
    // With the grid "h\r\na\r\n" and rows of 4, two lines are there, the last is "a\r\n", and two
    // copies of it are added. The heading line counts as one of the rows.
    std::string body = grid;
    // The last row is copied with its line break, so a grid that ends without one gets it first;
    // otherwise the copies would run together on one line.
    if (!body.empty() && !body.ends_with("\n"))
        body += "\r\n";
    // The search starts before the closing '\n', which would otherwise be found itself and leave
    // an empty last row. A grid of a single line has no earlier break, and then the whole text is
    // the row.
    const std::size_t lastStart = body.rfind('\n', body.size() - 2);
    const std::string last = body.substr(lastStart == std::string::npos ? 0 : lastStart + 1);
    const auto has = std::count(body.begin(), body.end(), '\n');
    // The size is tested with the next row already added, so the body does not grow past
    // kOversizeBytes even when rows asks for more.
    for (auto n = has; n < rows && body.size() + last.size() <= kOversizeBytes; ++n)
        body += last;
    return body;
}

// A code-search reply or a short-row sorted page (i16 rows @16, rows of a
// fixed size from @20) with its last row repeated up to rows; other replies
// give nothing.
std::optional<QByteArray> OversizedQuote(const QByteArray& reply, std::uint16_t type, int rows)
{
    // The size of one row on the wire. 0 marks a type whose layout is not handled here.
    const qsizetype size = type == QMVQuoteType::RT_SEARCHCODE  ? qsizetype(sizeof(StockInitInfo))
                           : type == QMVQuoteType::RT_BLOCKSORT ? qsizetype(sizeof(qmv::BlockSortData))
                                                                : 0;
    std::int16_t count = 0;
    if (size == 0 || reply.size() < 20)
        return std::nullopt;
    // Copied with memcpy because the bytes of a packet need not be aligned for a 16-bit read.
    std::memcpy(&count, reply.constData() + 16, sizeof(count));
    // The length has to match the count exactly. A sorted page with rows of another size fails
    // here and is left as it was.
    if (count <= 0 || reply.size() != 20 + count * size)
        return std::nullopt;
    QByteArray out = reply;
    const QByteArray last = reply.right(size);
    // The count on the wire is a signed 16-bit number, so no more than 32767 rows can be
    // announced, however many are asked for.
    const int target = std::min({rows, int(INT16_MAX), int(kOversizeBytes / std::size_t(size))});
    for (int n = count; n < target; ++n)
        out += last;
    // When fewer rows are asked for than the reply has, the loop adds none and the old count
    // stays.
    const auto total = std::int16_t(std::max<int>(count, target));
    std::memcpy(out.data() + 16, &total, sizeof(total));
    return out;
}

std::string Upper(std::string text)
{
    // The character goes in as unsigned because std::toupper is undefined for the negative values
    // that bytes of UTF-8 text can have in a plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::map<std::string, std::string> ParseLines(const QByteArray& text)
{
    std::map<std::string, std::string> fields;
    for (const QByteArray& line : text.split('\n'))
    {
        // Splitting at '\n' leaves the '\r' of a "\r\n" ending on the line, where it would become
        // part of the value.
        const QByteArray trimmed = line.endsWith('\r') ? line.chopped(1) : line;
        const auto eq = trimmed.indexOf('=');
        // Drops lines without '=' and lines with nothing before it.
        if (eq <= 0)
            continue;
        // Only the first '=' divides, so "Price=1=2" gives PRICE the value "1=2". Keys are stored
        // in upper case, which lets Field find them in whatever case they came; when a key comes
        // twice, emplace keeps the first value.
        fields.emplace(Upper(trimmed.left(eq).toStdString()), trimmed.mid(eq + 1).toStdString());
    }
    return fields;
}

// Lines in a stable order: Action first, then the rest as given.
QByteArray WriteLines(const std::map<std::string, std::string>& fields, const std::vector<std::string>& order,
                      const QByteArray& grid)
{
    QByteArray text;
    // The second loop below runs over every field again, and this set keeps those already written
    // from appearing twice.
    std::set<std::string> done;
    auto line = [&](const std::string& key)
    {
        const auto it = fields.find(key);
        if (it == fields.end() || done.contains(key))
            return;
        done.insert(key);
        text += QByteArray::fromStdString(key) + '=' + QByteArray::fromStdString(it->second) + "\r\n";
    };
    for (const auto& key : order)
        line(key);
    for (const auto& [key, value] : fields)
        line(key);
    // The grid goes last, behind its length in bytes. It has line breaks of its own, so a reader
    // needs that length to know where it ends.
    if (!grid.isEmpty())
        text += "GridData=" + QByteArray::number(grid.size()) + "\r\n" + grid;
    return text;
}

// A reply's text: its lines with the keys spelled as the client's requests
// spell them, the common ones first, then its grid.
QByteArray TradeText(std::map<std::string, std::string> reply)
{
    // The grid is taken out of the fields first, as it would otherwise be written as an ordinary
    // line.
    QByteArray grid;
    if (const auto it = reply.find("GRIDDATA"); it != reply.end())
    {
        grid = QByteArray::fromStdString(it->second);
        reply.erase(it);
    }
    // Keys are written in the case the client's requests use.
    static const std::map<std::string, std::string> spelled = {{"ACTION", "Action"},
                                                               {"ERRORNO", "ErrorNo"},
                                                               {"ERRORMESSAGE", "ErrorMessage"},
                                                               {"IPHONEKEY", "IphoneKey"},
                                                               {"REQNO", "Reqno"},
                                                               {"TOKEN", "Token"},
                                                               {"FUNDACCOUNT", "FundAccount"},
                                                               {"USERNAME", "UserName"},
                                                               {"KHBRANCH", "KHBranch"},
                                                               {"USERCODE", "UserCode"},
                                                               {"ACCOUNTLIST", "AccountList"},
                                                               {"CREDITFUND", "creditfund"},
                                                               {"SERVER", "Server"},
                                                               {"SERVERMR", "ServerMr"},
                                                               {"BEGINDATE", "BeginDate"},
                                                               {"SCORE", "Score"},
                                                               {"USERLEVEL", "UserLevel"},
                                                               {"MAXCOUNT", "MaxCount"},
                                                               {"STOCKCODE", "StockCode"},
                                                               {"TITLE", "Title"},
                                                               {"PRICE", "Price"},
                                                               {"VOLUME", "Volume"},
                                                               {"BUYSELL", "BuySell"},
                                                               {"CONTACTID", "ContactID"},
                                                               {"BANKAMOUNT", "BankAmount"},
                                                               {"STOCKINDEX", "StockIndex"},
                                                               {"CONTACTINDEX", "ContactIndex"},
                                                               {"ACCOUNTINDEX", "AccountIndex"},
                                                               {"DRAWINDEX", "DrawIndex"}};
    std::map<std::string, std::string> written;
    for (const auto& [key, value] : reply)
    {
        const auto it = spelled.find(key);
        // A key that is not in the table keeps its upper-case form.
        written[it == spelled.end() ? key : it->second] = value;
    }
    return WriteLines(written, {"Action", "ErrorNo", "ErrorMessage", "IphoneKey", "Reqno"}, grid);
}

// A file of the server's, unless the client's copy is the same.
QByteArray ServerFileReply(const Market& market, const QByteArray& packet, std::uint16_t type, std::int8_t index,
                           std::uint32_t key)
{
    // The request may be unreadable. The finance type has a fixed file name and does not need it;
    // for the other type the name is then empty.
    const auto wanted = qmv::ReadServerFileRequest(packet);
    const std::string name = type == QMVQuoteType::RT_CURRENTFINANCEDATA ? std::string("curfinance.ini")
                             : wanted                                    ? wanted->name
                                                                         : std::string();
    const auto file = ServerFileOf(market, name);
    if (!file)
        return qmv::MakeServerFileReply(type, index, key, name, {});
    // A checksum of 0 does not count as a copy, so such a client gets the whole file.
    const bool unchanged = wanted && wanted->crc != 0 && wanted->crc == qmv::Crc32(*file);
    // An unchanged file goes out with no content and the flag set, which tells it apart from the
    // reply above for a file that was not found.
    return qmv::MakeServerFileReply(type, index, key, name, unchanged ? QByteArray() : *file, unchanged);
}

QByteArray RealTimeReply(const Market& market, const qmv::AskPacket& ask, std::int8_t index, std::uint32_t key)
{
    std::vector<qmv::RealTimeRow> rows;
    for (const auto& code : ask.codes)
        if (const Security* s = market.Find(code.m_cCodeType, std::string(qmv::FieldText(code.m_cCode))))
            rows.push_back(RealTimeRowOf(market, *s));
    return qmv::MakeRealTimeReply(QMVQuoteType::RT_REALTIME, index, key, rows);
}

// The securities a search finds for its texts, each once, at most
// kMaxSearchResults.
std::vector<const Security*> Found(const Market& market, const qmv::AskPacket& ask)
{
    std::vector<const Security*> found;
    for (const auto& code : ask.codes)
    {
        const std::string text(qmv::FieldText(code.m_cCode));
        // The search is asked for as many hits as there are securities, because the type filter
        // comes after it. A lower limit here could be used up by hits that the filter then drops.
        for (const Security* s : market.Search(text, market.Securities().size()))
        {
            // This leaves only the inner loop. A further text runs its search but stops at its
            // first hit, since the list is still full.
            if (found.size() >= kMaxSearchResults)
                break;
            if (code.m_cCodeType != 0 && !market.MatchesFilter(s->type, code.m_cCodeType))
                continue;
            if (std::find(found.begin(), found.end(), s) == found.end())
                found.push_back(s);
        }
    }
    return found;
}

} // namespace

std::string Received::Field(const std::string& key) const
{
    // The key may be given in any case. A missing field and an empty one both give an empty
    // string.
    const auto it = fields.find(Upper(key));
    return it == fields.end() ? std::string() : it->second;
}

// One accepted socket. It speaks frames, either raw or, when the first bytes
// are an HTTP request, inside HTTP POST bodies (the proxy's second mode).
class Server::Connection : public QObject
{
public:
    Connection(Server& server, Link link, QTcpSocket* socket, int serial)
        : m_server(server)
        , m_link(link)
        , m_serial(serial)
        , m_socket(socket)
    {
        // The socket belonged to the QTcpServer; now it is deleted with this object and outlives
        // its listener.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this] { OnReadyRead(); });
        connect(socket, &QTcpSocket::disconnected, this, [this] { Finish(); });
        // Flush starts it anew for the next waiting write, so it fires once for each start.
        m_flush.setSingleShot(true);
        connect(&m_flush, &QTimer::timeout, this, [this] { Flush(); });
    }

    Link link() const { return m_link; }
    int serial() const { return m_serial; }
    // False until the first bytes have been read and the mode is decided.
    bool tunnelled() const { return m_http; }
    bool open() const { return !m_closing; }

    std::vector<CodeInfo> m_subscription;
    // For each subscribed security, the stamp of the trade last put into a push, so that PushNow
    // leaves out those without a new one.
    std::map<std::pair<std::uint16_t, std::string>, int> m_pushedTicks;
    // The stock whose volume statistics the link has subscribed to (the
    // last such subscription holds), and the trades last pushed for it.
    std::optional<std::pair<std::uint16_t, std::string>> m_volumePush;
    // -1 matches no stamp of a real trade, so it stands for nothing pushed yet.
    int m_volumePushed = -1;
    bool m_loggedIn = false;

    // Sends one packet in its frame, through the link's faults; false when
    // it was held back.
    bool SendPacket(const QByteArray& packet)
    {
        // The faults belong to the link and not to this connection, so whichever connection of the
        // link sends first uses up a fault that works once.
        Faults& faults = m_server.FaultsOf(m_link);
        // Comes before the faults are touched, so a packet that could not go out anyway does not
        // use one up.
        if (m_silent || m_closing || m_stalled)
            return false;
        // From here on this connection stays mute but open, as if the server had hung.
        if (std::exchange(faults.stallReplies, false))
        {
            m_stalled = true;
            return false;
        }
        if (faults.dropReplies > 0)
        {
            --faults.dropReplies;
            return false;
        }
        QByteArray frame = Frame(packet);
        if (faults.garble)
        {
            faults.garble = false;
            // Flips the bits behind the head only. The head still gives the right length, so the
            // receiver finds the end of the frame and fails on its content.
            for (qsizetype i = qsizetype(qmv::kFrameHeadSize); i < frame.size(); ++i)
                frame[i] = char(~frame[i]);
        }
        if (faults.badLength)
        {
            faults.badLength = false;
            // One more than the largest length allowed, written over the first four bytes of the
            // frame, where its length stands.
            const std::uint32_t huge = qmv::kMaxFrameLength + 1;
            std::memcpy(frame.data(), &huge, sizeof(huge));
        }
        // In POST mode the frames wait here until TakeHttp has handled the whole body and knows
        // the Content-Length of its answer.
        if (m_http)
            m_collected += frame;
        else
            Queue(frame);
        return true;
    }

    // Quote replies travel as they are; trading texts are scrambled, after
    // compression when they are compressed. Large replies are compressed.
    QByteArray Frame(const QByteArray& packet) const
    {
        // A packet of exactly 512 bytes still goes uncompressed.
        const bool large = packet.size() > 512;
        if (m_link == Link::Quote)
            return large ? qmv::MakeCompressedFrame(packet) : qmv::MakeFrame(packet);
        const QByteArray packed = large ? qmv::Deflate(packet) : QByteArray();
        // Compression is used only where it saves bytes. A text of 600 bytes that deflates to 200
        // travels as 200, with 600 in the head as its raw length; TakeFrames undoes the same steps
        // in reverse for requests.
        if (!packed.isEmpty() && packed.size() < packet.size())
            return qmv::MakeFrame(qmv::Scramble(packed), std::uint32_t(packet.size()));
        return qmv::MakeFrame(qmv::Scramble(packet));
    }

    void Close()
    {
        if (m_closing)
            return;
        // Set before the disconnect, because the socket may report its end within that call, and a
        // nested Close then returns at once.
        m_closing = true;
        m_socket->disconnectFromHost();
        // A socket that was already disconnected sends no further signal, so Finish has to be
        // called here. If the signal did come, m_finished makes this second call harmless.
        if (m_socket->state() == QAbstractSocket::UnconnectedState)
            Finish();
    }

private:
    void OnReadyRead()
    {
        // Read even while closing, so that the bytes do not pile up in the socket.
        const QByteArray bytes = m_socket->readAll();
        if (m_closing)
            return;
        if (!m_decided)
        {
            m_pending += bytes;
            // "POST " is five characters long. With fewer bytes the two modes cannot be told
            // apart, so they are kept until more come.
            if (m_pending.size() < 5)
                return;
            m_decided = true;
            m_http = m_pending.startsWith("POST ");
            const QByteArray first = std::exchange(m_pending, {});
            Take(first);
            return;
        }
        Take(bytes);
    }

    void Take(const QByteArray& bytes)
    {
        if (m_http)
            TakeHttp(bytes);
        else
            TakeFrames(bytes);
    }

    void TakeFrames(const QByteArray& bytes)
    {
        std::vector<qmv::Frame> frames;
        // The reader is a member because a frame can be spread over several reads. Bytes it cannot
        // take as frames end the connection, since the start of the next frame is then unknown.
        if (m_reader.Feed(bytes, frames) != qmv::FrameReader::Status::Ok)
        {
            Close();
            return;
        }
        for (auto& frame : frames)
        {
            // Handling an earlier frame of the same read may have closed the connection.
            if (m_closing)
                return;
            QByteArray payload = m_link == Link::Quote ? frame.payload : qmv::Descramble(frame.payload);
            if (frame.compressed())
            {
                // A payload that does not inflate ends the connection as well.
                auto inflated = qmv::Inflate(payload, frame.rawLength, qmv::kMaxFrameLength);
                if (!inflated)
                {
                    Close();
                    return;
                }
                payload = *inflated;
            }
            Faults& faults = m_server.FaultsOf(m_link);
            // Taken before the request is handled, so that m_silent can hold back its answer. The
            // request is still recorded and carried out; only the client does not learn of it.
            const bool closeNow = std::exchange(faults.closeAfterRead, false);
            m_silent = closeNow;
            if (m_link == Link::Quote)
                m_server.HandleQuote(*this, payload);
            else
                m_server.HandleTrade(*this, payload);
            if (closeNow)
            {
                // Answers to earlier requests that still wait for their time are dropped too, so
                // nothing goes out between the read and the close.
                m_outbox.clear();
                m_collected.clear();
                Close();
                return;
            }
        }
    }

    // HTTP requests of the POST mode: each body holds frames, and the answer's
    // body holds the frames that answer them.
    void TakeHttp(const QByteArray& bytes)
    {
        // Requests can come in pieces or several at a time. The loop takes whole ones from the
        // front and leaves the rest for the next read.
        m_httpBuffer += bytes;
        for (;;)
        {
            const auto end = m_httpBuffer.indexOf("\r\n\r\n");
            if (end < 0)
            {
                if (m_httpBuffer.size() > kMaxHttpHead)
                    Close();
                return;
            }
            qint64 length = 0;
            for (const QByteArray& line : m_httpBuffer.left(end).split('\n'))
                if (line.trimmed().toLower().startsWith("content-length:"))
                    length = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
            if (length < 0 || length > qint64(qmv::kMaxFrameLength))
            {
                Close();
                return;
            }
            // The head stays in the buffer and is parsed again when the rest of the body comes.
            if (m_httpBuffer.size() < end + 4 + length)
                return;
            const QByteArray body = m_httpBuffer.mid(end + 4, length);
            m_httpBuffer.remove(0, end + 4 + length);
            m_collected.clear();
            // The handlers run inside this call, so when it returns m_collected has the frames
            // they sent.
            TakeFrames(body);
            if (m_closing)
                return;
            // An answer goes out even when no frame was collected, with a length of 0, because a
            // client waits for a response to each POST.
            QByteArray answer = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                                QByteArray::number(m_collected.size()) + "\r\nConnection: keep-alive\r\n\r\n";
            answer += std::exchange(m_collected, {});
            Queue(answer);
        }
    }

    // Writes keep their order; a delay holds every write, a split parts one.
    void Queue(const QByteArray& bytes)
    {
        Faults& faults = m_server.FaultsOf(m_link);
        if (m_stalled)
            return;
        // The clock starts with the first write. Flush can rely on it, as it runs only after a
        // write was queued here.
        const qint64 now = m_clock.isValid() ? m_clock.elapsed() : (m_clock.start(), 0);
        qint64 due = now + std::max(0, faults.delayMs);
        // A write is never due before the one in front of it. If one waits until 200 and the delay
        // is then set to 0, a write queued at 50 is due at 200 too and not at once.
        if (!m_outbox.empty())
            due = std::max(due, m_outbox.back().due);
        // At most one of the three cases applies to a write, and each is used up by it. A position
        // at or past the end of this write leaves the fault set for a longer one. In POST mode
        // positions count from the start of the HTTP head.
        if (faults.cutAt >= 0 && faults.cutAt < bytes.size())
        {
            const qsizetype at = std::exchange(faults.cutAt, -1);
            m_outbox.push_back({due, bytes.left(at), true});
        }
        else if (faults.stallAt >= 0 && faults.stallAt < bytes.size())
        {
            const qsizetype at = std::exchange(faults.stallAt, -1);
            m_outbox.push_back({due, bytes.left(at)});
            // Set after the first part is in the outbox. Flush does not look at this flag, so that
            // part still goes out and only later writes are held back.
            m_stalled = true;
        }
        else if (faults.splitAt >= 0 && faults.splitAt < bytes.size())
        {
            const qsizetype at = faults.splitAt;
            faults.splitAt = -1;
            m_outbox.push_back({due, bytes.left(at)});
            m_outbox.push_back({due + kSplitPauseMs, bytes.mid(at)});
        }
        else
            m_outbox.push_back({due, bytes});
        Flush();
    }

    void Flush()
    {
        const qint64 now = m_clock.elapsed();
        while (!m_outbox.empty() && m_outbox.front().due <= now)
        {
            // Once the connection is closing, entries are taken off without being written.
            if (!m_closing)
            {
                m_socket->write(m_outbox.front().bytes);
                // Hands the bytes to the system at once. Left in Qt's buffer, the first part of a
                // split could join the second and go out as one write.
                m_socket->flush();
            }
            if (m_outbox.front().cut)
            {
                // Nothing may follow a cut, so the writes behind it are dropped before the
                // connection closes.
                m_outbox.clear();
                Close();
                return;
            }
            m_outbox.pop_front();
        }
        // The front entry is not due yet. With 230 due and a clock at 200, the timer wakes Flush
        // after 30 ms.
        if (!m_outbox.empty())
            m_flush.start(int(std::max<qint64>(1, m_outbox.front().due - now)));
    }

    void Finish()
    {
        // Both the socket's signal and Close lead here, and the broker must hear of the end only
        // once.
        if (m_finished)
            return;
        m_finished = true;
        m_closing = true;
        m_flush.stop();
        m_server.Forget(this);
        // The caller may be a signal of the socket or a method of this object still running, so
        // the deletion is left to the event loop.
        deleteLater();
    }

    struct Pending
    {
        // In milliseconds of m_clock, not a time of day.
        qint64 due = 0;
        QByteArray bytes;
        bool cut = false; // the connection closes once these bytes are out
    };

    Server& m_server;
    Link m_link;
    int m_serial;
    QTcpSocket* m_socket;
    qmv::FrameReader m_reader;
    bool m_decided = false;
    bool m_http = false;
    bool m_closing = false;
    bool m_finished = false;
    bool m_silent = false;  // the request being handled gets no answer
    bool m_stalled = false; // nothing more is sent, and the connection stays open
    // Holds the first bytes until the mode is decided and is not used after that.
    QByteArray m_pending;
    QByteArray m_httpBuffer;
    QByteArray m_collected;
    std::deque<Pending> m_outbox;
    QElapsedTimer m_clock;
    QTimer m_flush;
};

// Keeps references to the market and the broker, so both have to outlive the server. Nothing is
// pushed until SetPushInterval starts the timer.
Server::Server(Market& market, Broker& broker, QObject* parent)
    : QObject(parent)
    , m_market(market)
    , m_broker(broker)
{
    connect(&m_pushTimer, &QTimer::timeout, this, [this] { Tick(); });
    m_wall.start();
}

Server::~Server()
{
    for (const auto& c : m_connections)
        if (c)
            c->disconnect();
}

bool Server::Listen(std::uint16_t quotePort, std::uint16_t tradePort, std::uint16_t directoryPort, QString* why)
{
    // The order has to follow the values of Link, because the index is cast to a Link below and
    // ServerOf uses the same number to find the listener.
    const std::uint16_t ports[3] = {quotePort, tradePort, directoryPort};
    static constexpr const char* kNames[3] = {"quote", "trade", "directory"};
    for (int i = 0; i < 3; ++i)
    {
        auto server = std::make_unique<QTcpServer>();
        if (!server->listen(QHostAddress::LocalHost, ports[i]))
        {
            if (why)
                *why = QStringLiteral("the %1 port %2: %3")
                           .arg(QLatin1String(kNames[i]))
                           .arg(ports[i])
                           .arg(server->errorString());
            // Ports opened before the failure stay open, and the ones after it are not tried.
            return false;
        }
        const Link link = static_cast<Link>(i);
        connect(server.get(), &QTcpServer::newConnection, this, [this, link] { Accept(link); });
        // Stored only once it listens, so a link whose port could not be had gets no new listener.
        m_servers[i] = std::move(server);
    }
    return true;
}

QTcpServer* Server::ServerOf(Link link) const
{
    // Null for a link that has had no successful Listen, which the callers test for.
    return m_servers[static_cast<int>(link)].get();
}

std::uint16_t Server::QuotePort() const
{
    return ServerOf(Link::Quote) ? ServerOf(Link::Quote)->serverPort() : 0;
}

std::uint16_t Server::TradePort() const
{
    return ServerOf(Link::Trade) ? ServerOf(Link::Trade)->serverPort() : 0;
}

std::uint16_t Server::DirectoryPort() const
{
    return ServerOf(Link::Directory) ? ServerOf(Link::Directory)->serverPort() : 0;
}

void Server::StopListening(Link link)
{
    if (auto* server = ServerOf(link))
    {
        // Read before the close, since a closed QTcpServer reports port 0. Connections already
        // accepted are not touched.
        m_stoppedPorts[static_cast<int>(link)] = server->serverPort();
        server->close();
    }
}

bool Server::ResumeListening(Link link)
{
    QTcpServer* server = ServerOf(link);
    if (!server)
        return false;
    // Takes the same port again, so that a client that keeps trying its old address gets through.
    // A link that is still listening counts as success.
    return server->isListening() || server->listen(QHostAddress::LocalHost, m_stoppedPorts[static_cast<int>(link)]);
}

void Server::Accept(Link link)
{
    QTcpServer* server = ServerOf(link);
    // One signal can stand for several waiting sockets, so the loop empties the queue.
    while (server && server->hasPendingConnections())
    {
        QTcpSocket* socket = server->nextPendingConnection();
        // The serial numbers run across the three links, so a number names one connection for the
        // whole life of the server. The broker tells its sessions apart by it.
        auto* connection = new Connection(*this, link, socket, m_nextSerial++);
        connection->setParent(this);
        m_connections.emplace_back(connection);
    }
    emit ConnectionCountChanged();
}

void Server::Forget(Connection* connection)
{
    // The client logs out of trading by closing its link.
    if (connection && connection->link() == Link::Trade)
        m_broker.ConnectionClosed(connection->serial());
    // Also clears entries whose object has already been deleted, for which the QPointer is null.
    std::erase_if(m_connections, [connection](const QPointer<Connection>& c) { return !c || c == connection; });
    emit ConnectionCountChanged();
}

int Server::OpenConnections(Link link) const
{
    // Connections that are closing but not yet forgotten are left out.
    return int(std::count_if(m_connections.begin(), m_connections.end(),
                             [link](const QPointer<Connection>& c) { return c && c->open() && c->link() == link; }));
}

void Server::DropConnections(Link link)
{
    // Works on a copy, because Close can lead straight to Finish and Forget, which erase from
    // m_connections while this loop runs.
    const auto connections = m_connections;
    for (const auto& c : connections)
        if (c && c->link() == link)
            c->Close();
}

void Server::Record(Received request)
{
    // Stored before the signal goes out, so a receiver that asks RequestsOf already finds the
    // request there.
    m_requests.push_back(std::move(request));
    emit RequestReceived(m_requests.back());
}

std::vector<Received> Server::RequestsOf(Link link, std::uint16_t type) const
{
    std::vector<Received> out;
    // Type 0 stands for every type. Trade and directory requests are recorded with type 0, so a
    // call for those links has to pass 0.
    for (const auto& r : m_requests)
        if (r.link == link && (type == 0 || r.type == type))
            out.push_back(r);
    return out;
}

void Server::ScriptQuote(std::uint16_t type, const QByteArray& reply, bool once)
{
    m_scriptedQuotes.emplace(type, ScriptedQuote{reply, once});
}

void Server::ScriptTrade(const std::string& action, const std::map<std::string, std::string>& fields, bool once)
{
    std::map<std::string, std::string> upper;
    // HandleTrade looks for keys such as ACTION and ERRORNO in upper case and would miss them as a
    // test may spell them.
    for (const auto& [key, value] : fields)
        upper[Upper(key)] = value;
    m_scriptedTrades.emplace(Upper(action), ScriptedTrade{upper, once});
}

void Server::SetLiveClock(bool on, double speed)
{
    m_live = on;
    m_speed = speed > 0 ? speed : 1.0;
    // The present market time becomes the new base and the wall clock restarts with it, so a
    // change of speed goes on from where the market is, without a jump.
    m_liveBase = m_market.Now();
    m_wall.restart();
}

void Server::SetPushInterval(int ms)
{
    if (ms > 0)
        m_pushTimer.start(ms);
    else
        m_pushTimer.stop();
}

void Server::Tick()
{
    // Counted from the base and not added up from tick to tick, so rounding does not build up. At
    // a speed of 60, 2500 ms of wall time move the market 150 past the base.
    if (m_live)
        m_market.SetNow(m_liveBase + std::int64_t(double(m_wall.elapsed()) / 1000.0 * m_speed));
    // Runs after the clock has moved and before the push, so orders are matched at the new time
    // and the pushed quotes belong to it.
    m_broker.Match(m_market);
    PushNow();
}

void Server::PushNow()
{
    // A copy again: a send can end in a cut, which closes the connection and may take it out of
    // the list.
    const auto connections = m_connections;
    for (const auto& c : connections)
    {
        // In POST mode bytes travel only as the answer to a request, so a push has nothing to
        // travel in.
        if (!c || !c->open() || c->link() != Link::Quote || c->tunnelled())
            continue;
        // Comes before the test for an empty list, because the volume subscription is separate
        // from the one for quotes.
        PushVolumeStatistics(*c);
        if (c->m_subscription.empty())
            continue;
        std::vector<qmv::RealTimeRow> rows;
        for (const auto& code : c->m_subscription)
        {
            const Security* security = m_market.Find(code.m_cCodeType, std::string(qmv::FieldText(code.m_cCode)));
            if (!security)
                continue;
            const Quote quote = m_market.QuoteOf(*security);
            const auto key = std::make_pair(security->type, security->code);
            // Day and tick count in one number: day 12 with 345 ticks gives 1200345. The ticks of
            // a day have to stay under 100000, or two days could share a stamp.
            const int stamp = quote.day * 100000 + quote.ticks;
            if (c->m_pushedTicks[key] == stamp)
                continue;
            // Marked before the send. A push that a fault holds back is not repeated; the security
            // comes again with its next trade.
            c->m_pushedTicks[key] = stamp;
            rows.push_back(RealTimeRowOf(m_market, *security));
            // An index's push carries on the lines of its trend.
            if (m_market.MarketOf(*security).board == Board::Index)
                SetIndexTrends(m_market, *security, rows.back().block.m_indData);
        }
        if (!rows.empty())
            c->SendPacket(qmv::MakeRealTimeReply(QMVQuoteType::RT_AUTOPUSH, 0, 0, rows));
    }
}

// The volume statistics of the subscribed stock, once for each new trade.
void Server::PushVolumeStatistics(Connection& c)
{
    if (!c.m_volumePush)
        return;
    const Security* security = m_market.Find(c.m_volumePush->first, c.m_volumePush->second);
    // A subscribed security that the market does not find gives no push, and the subscription
    // stays.
    if (!security)
        return;
    const Quote quote = m_market.QuoteOf(*security);
    const int stamp = quote.day * 100000 + quote.ticks;
    // The exchange stores the new stamp and compares the old one in a single step, so a trade is
    // pushed once whatever becomes of the send.
    if (stamp == std::exchange(c.m_volumePushed, stamp))
        return;
    c.SendPacket(VolumeStatisticsPush(m_market, *security));
}

void Server::HandleQuote(Connection& c, const QByteArray& packet)
{
    if (qmv::IsUnionPack(packet))
    {
        // The union is recorded as a whole, and then its parts are recorded one by one as they
        // pass through this method again. Each part gets its own answer.
        Record({Link::Quote, c.serial(), QMVQuoteType::RT_UNION, packet, {}, c.tunnelled()});
        const auto parts = qmv::SplitUnionPack(packet);
        if (!parts)
            return;
        for (const auto& part : *parts)
            if (!qmv::IsUnionPack(part)) // a union inside a union is not answered
                HandleQuote(c, part);
        return;
    }
    qmv::WireReader reader(packet);
    const std::uint16_t type = reader.u16();
    // A packet too short for its two-byte type is dropped without a record.
    if (!reader.ok())
        return;
    Record({Link::Quote, c.serial(), type, packet, {}, c.tunnelled()});

    if (const auto it = m_scriptedQuotes.find(type); it != m_scriptedQuotes.end())
    {
        // Copied out first, since erasing the entry would take the reply with it.
        QByteArray reply = it->second.reply;
        if (it->second.once)
            m_scriptedQuotes.erase(it);
        // A client matches an answer to its request by these fields, which a script written in
        // advance cannot know. A reply shorter than a head goes out as it is.
        if (reply.size() >= qsizetype(sizeof(DataHead)) && packet.size() >= 8)
            reply.replace(2, 1, packet.mid(2, 1)).replace(4, 4, packet.mid(4, 4)); // the request's index and key
        c.SendPacket(reply);
        return;
    }
    QByteArray reply = QuoteReply(c, packet, type);
    // Stays set until a reply of a fitting type has really been enlarged, so other answers in
    // between do not use it up.
    if (Faults& faults = FaultsOf(Link::Quote); faults.oversizeRows > 0)
        if (auto oversized = OversizedQuote(reply, type, faults.oversizeRows))
        {
            reply = std::move(*oversized);
            faults.oversizeRows = 0;
        }
    if (const Faults& faults = FaultsOf(Link::Quote);
        !reply.isEmpty() && type == faults.slowType && faults.slowMs > 0 && !c.tunnelled())
    {
        // Tunnelled replies travel in the answer to their own request, so
        // only a raw link is held.
        QTimer::singleShot(faults.slowMs, &c, [&c, reply] { c.SendPacket(reply); });
        return;
    }
    // An empty reply means no answer, or one that went out already.
    const bool sent = !reply.isEmpty() && c.SendPacket(reply);
    // The code tables come with the market and session table, whose names
    // and sessions the client's market menus and charts read; a lost answer
    // loses both.
    if (type == QMVQuoteType::RT_INITIALINFO && sent)
        if (const auto ask = qmv::ReadAskData(packet))
            c.SendPacket(
                qmv::MakeMarketInfoReply(ask->head.m_lKey, std::int8_t(ask->head.m_nIndex), MarketInfoOf(m_market)));
}

// The quote session's login: the market's day and the time of now.
QByteArray Server::LoginReply(Connection& c)
{
    const QDateTime now = QDateTime::currentDateTime();
    const bool refuse = m_faults[int(Link::Quote)].refuseLogin;
    c.m_loggedIn = !refuse;
    // The date comes from the first security, so the market must have at least one. The time is
    // that of the computer and not of the market, packed as a number: 9:05:30 becomes 90530.
    return qmv::MakeQuoteLoginAnswer(refuse ? -1 : 0,
                                     m_market.DateOfDay(m_market.QuoteOf(m_market.Securities().front()).day),
                                     now.time().hour() * 10000 + now.time().minute() * 100 + now.time().second());
}

// A subscription: it replaces the last one, and an empty one ends it.
void Server::Subscribe(Connection& c, const qmv::AskPacket& ask)
{
    c.m_subscription.clear();
    // With the old stamps gone, the next push starts afresh for the new list.
    c.m_pushedTicks.clear();
    for (const auto& code : ask.codes)
        if (m_market.Find(code.m_cCodeType, std::string(qmv::FieldText(code.m_cCode))))
            c.m_subscription.push_back(code);
}

QByteArray Server::QuoteReply(Connection& c, const QByteArray& packet, std::uint16_t type)
{
    const auto ask = qmv::ReadAskData(packet);
    const auto index = ask ? std::int8_t(ask->head.m_nIndex) : std::int8_t(0);
    const auto key = ask ? ask->head.m_lKey : 0u;
    // These types are answered before the test of ask, so they work even where the packet does not
    // read as an ordinary request.
    switch (type)
    {
    case QMVQuoteType::RT_KEEPACTIVE:
        return qmv::MakeHeartbeat();
    case QMVQuoteType::RT_LOGIN:
        return LoginReply(c);
    case QMVQuoteType::RT_TECHDATA_EX:
        return DayDataReply(m_market, packet);
    case QMVQuoteType::RT_FINANCE:
        return FinanceReply(m_market, packet); // its all-figures size 9999 is no code count
    default:
        break;
    }
    // Empty bytes mean no answer: HandleQuote sends nothing for them.
    if (!ask)
        return {};
    // The outer value says whether the request is such a subscription at all, the inner pointer
    // which stock it names. A null pointer therefore ends the subscription.
    if (const auto subscribed = VolumeStatisticsSubscription(m_market, packet))
    {
        c.m_volumePush.reset();
        c.m_volumePushed = -1;
        if (const Security* security = *subscribed)
        {
            c.m_volumePush.emplace(security->type, security->code);
            // What the stock has traded so far comes with the request's answer.
            const Quote quote = m_market.QuoteOf(*security);
            // Marks those trades as pushed, so that PushVolumeStatistics waits for the next one.
            c.m_volumePushed = quote.day * 100000 + quote.ticks;
        }
    }
    if (auto replies = ChartReplies(m_market, packet))
    {
        // The chart types: every reply but the last goes out here.
        for (std::size_t i = 0; i + 1 < replies->size(); ++i)
            c.SendPacket((*replies)[i]);
        // The last reply is returned and not sent here, so that HandleQuote can still enlarge or
        // delay it.
        return replies->empty() ? QByteArray() : replies->back();
    }
    switch (type)
    {
    case QMVQuoteType::RT_INITIALINFO:
        return qmv::MakeInitInfoReply(key, index, InitInfoOf(m_market));
    case QMVQuoteType::RT_MARKETINFO:
        return qmv::MakeMarketInfoReply(key, index, MarketInfoOf(m_market));
    case QMVQuoteType::RT_SERVERFILEINFO:
    case QMVQuoteType::RT_CURRENTFINANCEDATA:
        return ServerFileReply(m_market, packet, type, index, key);
    case QMVQuoteType::RT_REALTIME:
        return RealTimeReply(m_market, *ask, index, key);
    case QMVQuoteType::RT_AUTOPUSH:
        Subscribe(c, *ask);
        // There is no direct answer; the rows come with the next PushNow.
        return {};
    case QMVQuoteType::RT_REPORTSORT:
    case QMVQuoteType::RT_BLOCKSORT:
    {
        const auto request = qmv::ReadSortRequest(packet);
        // A sort request that cannot be read gets no answer.
        return request ? SortReplyOf(m_market, *request) : QByteArray();
    }
    case QMVQuoteType::RT_GENERALSORT_EX:
    {
        const auto request = qmv::ReadGeneralSortRequest(packet);
        return request ? GeneralSortReplyOf(m_market, *request) : QByteArray();
    }
    case QMVQuoteType::RT_SEARCHCODE:
        return SearchReplyOf(m_market, index, key, Found(m_market, *ask));
    default:
        return {}; // a type this simulator does not serve yet is dropped, as a server drops it
    }
}

void Server::HandleTrade(Connection& c, const QByteArray& payload)
{
    const QByteArray& text = payload;
    // Trade and directory payloads are plain text with no type number, so the type is 0.
    Received request{c.link(), c.serial(), 0, text, ParseLines(text), c.tunnelled()};
    Record(request);
    std::map<std::string, std::string> reply;
    const std::string action = Upper(request.Field("Action"));
    // A scripted reply takes the place of the broker, which then does not see the request at all.
    if (const auto it = m_scriptedTrades.find(action); it != m_scriptedTrades.end())
    {
        reply = it->second.fields;
        if (it->second.once)
            m_scriptedTrades.erase(it);
    }
    else
        reply = TradeReply(c, request);
    if (reply.empty())
        return;
    if (!reply.contains("ACTION")) // a reply names its own action only where the service answers as another
        reply["ACTION"] = request.Field("Action");
    // Copied from the request so that the client can match the answer to it. They replace values
    // that a script may have set.
    for (const char* echoed : {"IPHONEKEY", "REQNO"})
        if (const auto value = request.Field(echoed); !value.empty())
            reply[echoed] = value;
    Faults& faults = FaultsOf(c.link());
    // Compared with the action in upper case. By now the broker has carried out the request, so an
    // order can stand although its answer is lost.
    if (!faults.dropReplyTo.empty() && faults.dropReplyTo == action)
    {
        faults.dropReplyTo.clear();
        return;
    }
    // Only the number and the message are replaced; the other fields stay, and what the broker has
    // done is not undone.
    if (faults.errorNo != 0)
    {
        reply["ERRORNO"] = std::to_string(std::exchange(faults.errorNo, 0));
        reply["ERRORMESSAGE"] = "模拟柜台返回的错误";
    }
    // Added last, so that it replaces neither an error of the broker nor one set just above.
    if (!reply.contains("ERRORNO"))
        reply["ERRORNO"] = "0";
    // The fault waits for a reply that has a grid with something in it, and is used up by that
    // one.
    if (const auto grid = reply.find("GRIDDATA");
        faults.oversizeRows > 0 && grid != reply.end() && !grid->second.empty())
        grid->second = OversizedGrid(grid->second, std::exchange(faults.oversizeRows, 0));
    c.SendPacket(TradeText(std::move(reply)));
}

std::map<std::string, std::string> Server::TradeReply(Connection& c, const Received& request)
{
    const std::string action = request.Field("Action");
    // Text that is no number gives 0, which the directory refuses like every action but 2.
    const int number = std::atoi(action.c_str());
    if (c.link() == Link::Directory)
    {
        if (number != 2)
            return {{"ERRORNO", "-1"}, {"ERRORMESSAGE", "目录服务只提供服务器列表"}};
        // BEGINDATE is the date of the market's first day, number 0.
        std::map<std::string, std::string> r{{"SERVER", m_serverList.toStdString()},
                                             {"BEGINDATE", std::to_string(m_market.DateOfDay(0))}};
        // Left out when no list is set, so the client sees no such line rather than an empty one.
        if (!m_directoryList.isEmpty())
            r["SERVERMR"] = m_directoryList.toStdString();
        return r;
    }
    // The serial tells the broker which session asks. Forget passes the same number when the link
    // closes, which ends that session.
    return m_broker.Answer(request.fields, c.serial(), m_market);
}

} // namespace sim
