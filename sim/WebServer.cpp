/*
 * Answers HTTP GET requests with small generated pages. Accept takes each connection, waits until
 * the whole request head has arrived and passes the path to Page, which asks the functions in
 * kPages in turn. Such a function returns nothing to pass the request on, or a page with its
 * status, and a 404 page follows when none answers. Page is static and needs only the market and
 * the path, so it works without a socket. Each connection carries one answer and is then closed.
 */
#include "sim/WebServer.h"

#include "sim/WebPages.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

namespace sim
{
namespace
{

QString Escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// The title is escaped here, but body is taken as markup: callers escape the names and codes they
// put into it.
QByteArray Html(const QString& title, const QString& body)
{
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title><style>"
                          "body{font-family:sans-serif;margin:24px 32px;color:#1d232b;background:#f6f7f9}"
                          "h1{font-size:26px;margin:0 0 12px}table{border-collapse:collapse;min-width:380px;"
                          "background:#fff}td{padding:7px 14px;border-bottom:1px solid #e1e4e8}"
                          "td+td{text-align:right}small{color:#8a939e}</style></head>"
                          "<body><h1>%1</h1>%2<p><small>模拟数据，仅供演示</small></p></body></html>")
        .arg(Escaped(title), body)
        .toUtf8();
}

QString CompanyBody(const Security& s)
{
    QString body = QStringLiteral("<p>代码 %1</p>").arg(Escaped(QString::fromStdString(s.code)));
    // A security without finance figures still gets a page, with its code alone.
    if (s.hasFinance)
    {
        const Finance& f = s.finance;
        body +=
            QStringLiteral("<table><tr><td>总股本(万股)</td><td>%1</td></tr><tr><td>流通股本(万股)</td><td>%2</td></tr>"
                           "<tr><td>每股收益(元)</td><td>%3</td></tr><tr><td>每股净资产(元)</td><td>%4</td></tr>"
                           "<tr><td>净资产收益率(%)</td><td>%5</td></tr><tr><td>报告期</td><td>%6</td></tr></table>")
                .arg(f.totalShares, 0, 'f', 0)
                .arg(f.floatShares, 0, 'f', 0)
                .arg(f.eps, 0, 'f', 3)
                .arg(f.navps, 0, 'f', 2)
                .arg(f.roe, 0, 'f', 2)
                .arg(f.reportDate);
    }
    return body;
}

// The code of a cached company page: "/prefix/CODE.html".
std::string CachedCode(const QByteArray& bare, const QByteArray& prefix)
{
    // Both a path of another form and an empty code give an empty string, which the callers take
    // as "not my page". With the 24-character fund prefix, a path of 35 characters leaves 35 - 24
    // - 5 = 6 for the code.
    if (!bare.startsWith(prefix) || !bare.endsWith(".html"))
        return {};
    return bare.mid(prefix.size(), bare.size() - prefix.size() - 5).toStdString();
}

// The price-alert form of a phone number and a code.
QByteArray AlertForm(const Market& market, const QString& phone, const QString& code)
{
    // Without a code the page asks for one.
    if (!phone.isEmpty() && code.isEmpty())
        return Html(QStringLiteral("模拟价格预警"),
                    QStringLiteral("<p>手机 %1</p><form method=\"get\" action=\"/EarlyWarning/index.php\">"
                                   "<input type=\"hidden\" name=\"mobile_tel\" value=\"%1\">"
                                   "<label>股票代码 <input name=\"StockCode\"></label> "
                                   "<input type=\"submit\" value=\"下一步\"></form>")
                        .arg(Escaped(phone)));
    const Security* s = market.FindCode(code.toStdString());
    // The empty result makes AlertPage answer 400. It covers a missing phone number as well as a
    // code the market does not find.
    if (phone.isEmpty() || !s)
        return {};
    // The hidden fields carry the phone number and code into the next request, since the server
    // remembers nothing between requests.
    const QString body =
        QStringLiteral("<p>%1 %2</p><p>手机 %3</p><form method=\"get\" action=\"/EarlyWarning/index.php\">"
                       "<input type=\"hidden\" name=\"mobile_tel\" value=\"%3\">"
                       "<input type=\"hidden\" name=\"StockCode\" value=\"%2\">"
                       "<label>价格高于 <input name=\"high\"></label> <label>价格低于 <input name=\"low\"></label> "
                       "<input type=\"submit\" value=\"设置预警\"></form>")
            .arg(Escaped(s->name), Escaped(QString::fromStdString(s->code)), Escaped(phone));
    return Html(QStringLiteral("模拟价格预警"), body);
}

} // namespace

// Only a reference to the market is kept, so the market must outlive the server.
WebServer::WebServer(const Market& market, QObject* parent)
    : QObject(parent)
    , m_market(market)
{
}

// Defined here because the header only declares QTcpServer, and destroying the unique_ptr needs
// the complete type.
WebServer::~WebServer() = default;

bool WebServer::Listen(std::uint16_t port, QString* why)
{
    // A second call replaces the listening server and so closes the earlier port. After a failure
    // the new object stays but does not listen, and Port then gives 0.
    m_server = std::make_unique<QTcpServer>();
    if (!m_server->listen(QHostAddress::LocalHost, port))
    {
        if (why)
            *why = QStringLiteral("the web port %1: %2").arg(port).arg(m_server->errorString());
        return false;
    }
    // Connections are announced from the event loop, so none can be missed between listen and this
    // line.
    connect(m_server.get(), &QTcpServer::newConnection, this, [this] { Accept(); });
    return true;
}

std::uint16_t WebServer::Port() const
{
    return m_server ? m_server->serverPort() : 0;
}

namespace
{
// The stock panel's headlines: keys with characters an address must escape,
// and one headline with markup, which the client shows as text.
constexpr int kWebHeadlines = 8;
// The most a request head may take before the connection is dropped.
constexpr qint64 kMaxHead = qint64{8} * 1024;
QString WebInfoKey(int n)
{
    // For n = 1 the key is "14&1 #", which has to travel in a query as 14%261%20%23. Unescaped,
    // the ampersand would end the value early.
    return QStringLiteral("14&%1 #").arg(n);
}
QString WebHeadline(int n)
{
    static const char* const titles[] = {"两市成交额稳中有升", "<b>新股</b>申购安排公布", "央行公开市场操作保持平稳",
                                         "基金发行明显改善",   "债券收益率小幅回落",      "科技板块创阶段新高",
                                         "港股通资金保持平稳", "上市公司分红略低于预期"};
    // n counts from 1: 1 takes entry 0 and 8 takes entry 7. The divisor must stay equal to the
    // number of titles.
    return QString::fromUtf8(titles[(n - 1) % 8]);
}

using Answer = std::optional<WebPage>;

WebPage Ok(QByteArray body)
{
    return {200, std::move(body)};
}

bool IsRoot(const QByteArray& bare)
{
    // A path that starts with its query, such as "?filter=planList", leaves nothing before the
    // question mark and counts as the root too.
    return bare == "/" || bare.isEmpty();
}

// The two sites of the home page's web shortcuts: trading plans to follow
// and the new shares open for subscription, over the market's own shares.
Answer PlanList(const Market& market, const QByteArray& bare, const QUrlQuery& query)
{
    // The root path is shared with NewsIndex, which takes it whatever the query says. This
    // function must therefore stand before NewsIndex in kPages, or its page would never be
    // reached.
    if (!IsRoot(bare) || query.queryItemValue(QStringLiteral("filter")) != QLatin1String("planList"))
        return std::nullopt;
    QString body = QStringLiteral("<table><tr><th>操盘计划</th><th>股票</th><th>目标收益</th></tr>");
    for (int n = 1; n <= 6; ++n)
    {
        // The codes run from 600007 to 600042 in steps of 7. The market need not hold each of
        // them; a missing share shows a dash for its name.
        const Security* share = market.Find(0x1101, std::to_string(600000 + n * 7));
        body += QStringLiteral("<tr><td>模拟计划 %1</td><td>%2</td><td>%3%</td></tr>")
                    .arg(n)
                    .arg(share ? share->name.toHtmlEscaped() : QStringLiteral("—"))
                    .arg(5 + n * 2);
    }
    return Ok(Html(QStringLiteral("模拟操盘计划"), body + QStringLiteral("</table><p>计划为模拟数据，仅供演示。</p>")));
}

Answer NewShares(const Market& market, const QByteArray& bare, const QUrlQuery&)
{
    if (bare != "/shuju.php")
        return std::nullopt;
    QString body = QStringLiteral("<table><tr><th>股票</th><th>申购代码</th><th>发行价</th></tr>");
    for (int n = 1; n <= 5; ++n)
    {
        // For n = 1 this looks up 601011 and shows subscription code 780011 and price 7.75; n = 5
        // ends at 601055, 780055 and 12.75.
        const Security* share = market.Find(0x1101, std::to_string(601000 + n * 11));
        body += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                    .arg(share ? share->name.toHtmlEscaped() : QStringLiteral("—"))
                    .arg(780000 + n * 11)
                    .arg(QString::number(6.5 + n * 1.25, 'f', 2));
    }
    return Ok(Html(QStringLiteral("模拟新股申购"), body + QStringLiteral("</table><p>新股为模拟数据，仅供演示。</p>")));
}

Answer NewsIndex(const Market&, const QByteArray& bare, const QUrlQuery&)
{
    if (!IsRoot(bare))
        return std::nullopt;
    QString body = QStringLiteral("<ul>");
    // The links go up to 10, the highest number NewsArticle accepts, so the two limits must change
    // together.
    for (int n = 1; n <= 10; ++n)
        body += QStringLiteral("<li><a href=\"/news/%1\">模拟资讯 %1</a></li>").arg(n);
    return Ok(Html(QStringLiteral("模拟资讯中心"), body + QStringLiteral("</ul>")));
}

Answer InfoPage(const Market& market, const QByteArray& bare, const QUrlQuery&)
{
    // Every path under /webinfo/ gets an answer here, a 404 included, so the functions after this
    // one never see such a path.
    return WebInfoPage(market, bare);
}

Answer StockPage(const Market& market, const QByteArray& bare, const QUrlQuery&)
{
    if (!bare.startsWith("/stock/"))
        return std::nullopt;
    if (const Security* s = market.FindCode(bare.mid(7).toStdString()))
        return Ok(Html(s->name, CompanyBody(*s)));
    return std::nullopt;
}

// Fund pages by code; Hong Kong pages by the code less its first digit,
// for the client's access token only.
Answer FundPage(const Market& market, const QByteArray& bare, const QUrlQuery&)
{
    const std::string code = CachedCode(bare, "/vatn/cachehtml/jjstock/");
    if (code.empty())
        return std::nullopt;
    if (const Security* s = market.FindCode(code))
        return Ok(Html(s->name, CompanyBody(*s)));
    return std::nullopt;
}

Answer HongKongPage(const Market& market, const QByteArray& bare, const QUrlQuery& query)
{
    const std::string code = CachedCode(bare, "/vatn/CacheHTML/NorvHKStockF9/");
    if (code.empty())
        return std::nullopt;
    const Security* s = nullptr;
    // The address lacks the leading zero: 0700 in it matches the code 00700. The type is tested as
    // well, so an equal code of another kind does not match. The loop runs to the end, and the
    // last match is kept.
    for (const Security& one : market.Securities())
        if ((one.type & 0xF000) == 0x2000 && one.code == "0" + code)
            s = &one;
    if (!s)
        return std::nullopt;
    // Tested after the search, so an unknown code falls through to the 404 page and only a known
    // one can give 403.
    if (query.queryItemValue(QStringLiteral("gudi")) != QLatin1String(WebServer::kHongKongToken))
        return WebPage{403, Html(QStringLiteral("无权访问"), QString())};
    return Ok(Html(s->name, CompanyBody(*s)));
}

Answer ReservePage(const Market&, const QByteArray& bare, const QUrlQuery&)
{
    if (bare != "/reserve")
        return std::nullopt;
    return Ok(
        Html(QStringLiteral("模拟开户预约"),
             QStringLiteral("<form method=\"get\" action=\"/reserve\"><p><label>姓名 <input name=\"name\"></label></p>"
                            "<p><label>手机 <input name=\"phone\"></label></p>"
                            "<input type=\"submit\" value=\"预约开户\"></form><p>预约为模拟演示，不会办理开户。</p>")));
}

Answer AlertPage(const Market& market, const QByteArray& bare, const QUrlQuery& query)
{
    if (bare != "/EarlyWarning/index.php" && bare != "/warning")
        return std::nullopt;
    // Both addresses show the same form but name their parameters differently: mobile_tel and
    // StockCode for the first, phone and code for /warning.
    const bool early = bare != "/warning";
    const QString phone =
        query.queryItemValue(early ? QStringLiteral("mobile_tel") : QStringLiteral("phone"), QUrl::FullyDecoded);
    const QString code =
        query.queryItemValue(early ? QStringLiteral("StockCode") : QStringLiteral("code"), QUrl::FullyDecoded);
    QByteArray form = AlertForm(market, phone, code);
    if (!form.isEmpty())
        return Ok(std::move(form));
    return WebPage{400, Html(QStringLiteral("模拟价格预警"), QStringLiteral("<p>缺少手机号码或股票代码。</p>"))};
}

// The stock panel's headlines and articles, as plain text: records
// "{$key^!@date&#headline$}" apart at "|", and "{$text$}".
Answer Headlines(const Market& market, const QByteArray& bare, const QUrlQuery&)
{
    if (bare != "/titles.php")
        return std::nullopt;
    const QString date = market.DateOfDay(0) > 0 ? QString::number(market.DateOfDay(0)) : QString();
    QStringList records;
    // In the key a digit follows the ampersand and a space precedes the hash, so the pair "&#"
    // still marks where the headline begins. Without a date the field between the marks is empty.
    for (int n = 1; n <= kWebHeadlines; ++n)
        records << QStringLiteral("{$%1^!@%2&#%3$}").arg(WebInfoKey(n), date, WebHeadline(n));
    return Ok(records.join(QLatin1Char('|')).toUtf8());
}

Answer HeadlineText(const Market&, const QByteArray& bare, const QUrlQuery& query)
{
    if (bare != "/infos.php")
        return std::nullopt;
    // Full decoding is needed to compare with the key: the default form may leave some characters
    // percent-encoded.
    const QString key = query.queryItemValue(QStringLiteral("itemid"), QUrl::FullyDecoded);
    for (int n = 1; n <= kWebHeadlines; ++n)
        if (key == WebInfoKey(n))
            return Ok(QStringLiteral("{$<p>%1</p><p>本文为模拟资讯，仅供演示，不构成投资建议。</p>$}")
                          .arg(WebHeadline(n).toHtmlEscaped())
                          .toUtf8());
    // This is an answer, not a pass to the next function, so an unknown key gets an empty body
    // instead of the general 404 page.
    return WebPage{404, {}};
}

Answer NewsArticle(const Market&, const QByteArray& bare, const QUrlQuery&)
{
    if (!bare.startsWith("/news/"))
        return std::nullopt;
    bool ok = false;
    const int n = bare.mid(6).toInt(&ok);
    if (ok && n >= 1 && n <= 10)
        return Ok(Html(QStringLiteral("模拟资讯 %1").arg(n),
                       QStringLiteral("<p>这是模拟行情服务提供的第 %1 篇演示文章，内容并非真实资讯。</p>").arg(n)));
    return std::nullopt;
}

// The site's pages, asked in turn: the first that knows the path answers.
constexpr Answer (*kPages[])(const Market&, const QByteArray&, const QUrlQuery&) = {
    &PlanList,     &NewShares,   &NewsIndex, &InfoPage,  &StockPage,    &FundPage,
    &HongKongPage, &ReservePage, &AlertPage, &Headlines, &HeadlineText, &NewsArticle,
};
} // namespace

QByteArray WebServer::Page(const Market& market, const QByteArray& path, int* status)
{
    // "/stock/600000?x=1" splits into "/stock/600000" and "x=1"; without a question mark the query
    // is empty. The path itself stays percent-encoded as it came, and the page functions compare
    // it in that form.
    const QByteArray bare = path.left(path.indexOf('?') < 0 ? path.size() : path.indexOf('?'));
    const QUrlQuery query(QString::fromUtf8(path.mid(bare.size() + 1)));
    for (const auto page : kPages)
        if (Answer answer = page(market, bare, query))
        {
            *status = answer->status;
            return std::move(answer->body);
        }
    *status = 404;
    return Html(QStringLiteral("页面不存在"), QString());
}

void WebServer::Accept()
{
    // One signal may stand for several waiting connections, so all of them are taken.
    while (m_server->hasPendingConnections())
    {
        QTcpSocket* socket = m_server->nextPendingConnection();
        // A new socket is a child of the listening QTcpServer. Moving it here keeps it alive when
        // Listen replaces that object.
        socket->setParent(this);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket,
                [this, socket]
                {
                    // Peeking leaves the bytes in the buffer, so a head that arrives in pieces is
                    // seen whole on a later signal.
                    const QByteArray head = socket->peek(kMaxHead);
                    if (!head.contains("\r\n\r\n"))
                    {
                        // A head that fills the limit of 8192 bytes without its blank line is
                        // dropped without an answer; a shorter one waits for more data.
                        if (head.size() >= kMaxHead)
                            socket->disconnectFromHost();
                        return;
                    }
                    // Empties the buffer, so a later signal does not find the same head and answer
                    // it again.
                    socket->readAll();
                    const QList<QByteArray> request = head.left(head.indexOf("\r\n")).split(' ');
                    // The 400 with an empty page stands for anything but a GET line of three
                    // parts, such as "GET /news/3 HTTP/1.1".
                    int status = 400;
                    QByteArray page;
                    if (request.size() == 3 && request[0] == "GET")
                        page = Page(m_market, request[1], &status);
                    // Documents go out as what they are, for the client's viewer.
                    const bool pdf = request.size() == 3 && request[1].split('?').front().endsWith(".pdf");
                    // The status counts for the type too, because a missing document is answered
                    // with an HTML page. The page is already UTF-8, so its size is the byte count
                    // that Content-Length needs.
                    socket->write("HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Not Found") +
                                  "\r\nContent-Type: " +
                                  QByteArray(pdf && status == 200 ? "application/pdf" : "text/html; charset=utf-8") +
                                  "\r\nContent-Length: " + QByteArray::number(page.size()) +
                                  "\r\nConnection: close\r\n\r\n" + page);
                    // Closes only after the written bytes have gone out, so the answer is not cut
                    // short.
                    socket->disconnectFromHost();
                });
    }
}

} // namespace sim
