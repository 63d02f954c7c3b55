// The broker's requests beside trading: the watch lists it keeps for the
// client, the reserved message, questions to the service desk, statements
// and credit figures, and the services this counter does not offer.
#include "sim/Broker.h"
#include "sim/BrokerText.h"
#include "sim/Market.h"

#include <algorithm>

namespace sim
{
namespace
{

using namespace brokertext;

// Actions the simulated counter answers with a refusal, and why.
struct Refusal
{
    int first;
    int last;
    const char* reason;
};

constexpr Refusal kRefusals[] = {
    {343, 343, "模拟柜台不办理资金归集"},     {383, 385, "模拟柜台不办理报价回购"},
    {388, 388, "模拟柜台不办理报价回购"},     {390, 392, "模拟柜台不办理报价回购"},
    {395, 397, "模拟柜台不使用动态令牌"},     {681, 683, "模拟柜台不使用动态令牌"},
    {10113, 10113, "模拟柜台不提供消息订阅"}, {20107, 20107, "模拟柜台不提供消息订阅"},
};

// Queries whose tables are empty here: allotment numbers.
struct EmptyQuery
{
    int action;
    std::vector<std::string> titles;
};

const std::vector<EmptyQuery>& EmptyQueries()
{
    static const std::vector<EmptyQuery> queries = {
        {123, {"配号日期", "证券代码", "证券名称", "起始配号", "配号数量", "股东账号"}},
    };
    return queries;
}

TradeFields ReservedMessage(const Account& account, const TradeFields& request)
{
    Table table;
    table.titles = {"预留信息"};
    if (!account.reservedMessage.empty())
        table.rows.push_back({account.reservedMessage});
    return Page(table, request);
}

TradeFields SetReservedMessage(Account& account, const TradeFields& request)
{
    const std::string text = Get(request, "PRESETINFO");
    if (text.empty() || text.size() > 60 || text.find('|') != std::string::npos)
        return Fail(Broker::kRefused, QStringLiteral("预留信息须为一至二十个字，且不含“|”"));
    account.reservedMessage = text;
    return Done(QStringLiteral("预留信息已设置"));
}

// A question to the service desk, asked today.
TradeFields AskQuestion(Account& account, const TradeFields& request, const Market& market)
{
    Question question{MarketStamp(market).first, Get(request, "QT_TYPE"), Get(request, "QT_TITLE"),
                      Get(request, "QUESTION")};
    if (question.title.empty() || question.text.empty())
        return Fail(Broker::kRefused, QStringLiteral("请填写问题的标题和内容"));
    for (std::string* text : {&question.title, &question.text})
        std::replace(text->begin(), text->end(), '|', '/');
    account.questions.push_back(std::move(question));
    return Done(QStringLiteral("问题已提交，客服人员将尽快答复"));
}

// The questions asked from "BeginDate" to "EndDate", the latest first.
TradeFields Questions(const Account& account, const TradeFields& request)
{
    const int begin = IntOf(request, "BEGINDATE", 0);
    const int end = IntOf(request, "ENDDATE", 0);
    Table table;
    table.titles = {"提问日期", "类别", "标题", "内容", "答复"};
    for (auto it = account.questions.rbegin(); it != account.questions.rend(); ++it)
        if ((begin <= 0 || it->date >= begin) && (end <= 0 || it->date <= end))
            table.rows.push_back(
                {std::to_string(it->date), it->kind.empty() ? " " : it->kind, it->title, it->text, "待答复"});
    return Page(table, request);
}

// The customer's account manager: branch, manager, office hours,
// telephone, account, without titles.
TradeFields AccountManager(const Account& account)
{
    const std::string row = "模拟营业部" + account.branch + "|客户经理 " + Text(account.name) +
                            "专属服务|0000-00000000|" + account.account + "|工作日 9:00-17:00\r\n";
    return {{"ERRORNO", "0"}, {"GRIDDATA", row}};
}

} // namespace

TradeFields Broker::Services(Account& account, int action, const TradeFields& request, const Market& market)
{
    for (const Refusal& r : kRefusals)
        if (action >= r.first && action <= r.last)
            return Fail(kRefused, QString::fromUtf8(r.reason));
    for (const EmptyQuery& q : EmptyQueries())
        if (q.action == action)
        {
            Table table;
            table.titles = q.titles;
            return Page(table, request);
        }
    switch (action)
    {
    case 45:
    case 47:
    case 59:
        return WatchList(account, action, request, market);
    case 514:
        return ReservedMessage(account, request);
    case 515:
        return SetReservedMessage(account, request);
    case 220:
        return AskQuestion(account, request, market);
    case 221:
        return Questions(account, request);
    case 121:
        return Statement(account, request, true);
    case 125:
        return Statement(account, request, false);
    case 10211: // adverts: none
        return {{"ERRORNO", "0"}, {"GRIDDATA", "标题|地址|编号\r\n"}, {"URLINDEX", "1"}, {"IDINDEX", "2"}};
    case 10212:
        return Done();
    case 63:
        return AccountManager(account);
    default:
        return Fail(kRefused, QStringLiteral("模拟柜台暂不提供此功能"));
    }
}

// The quote menu of the server: one row a line (menu id, parent id, name,
// menu kind, market; never empty, as the last cell), parents before their
// children. A client that holds
// this version gets "ErrorNo" 0 and no rows; any other gets 1 and the rows.
TradeFields Broker::QuoteMenu(const TradeFields& request)
{
    static constexpr char kVersion[] = "2";
    if (Get(request, "VERSION") == kVersion)
        return {{"ERRORNO", "0"}, {"VOLUME", "1"}, {"VERSION", kVersion}};
    const std::string grid = "1|0|我的自选|20193|0\r\n"
                             "2|0|最近浏览|60|0\r\n"
                             "3|0|大盘指数|20198|0\r\n"
                             "4|0|沪深市场|0|0\r\n"
                             "5|4|上证A股|20197|4353\r\n"
                             "6|4|深证A股|20197|4609\r\n"
                             "7|4|沪深A股|20191|1101,1201\r\n"
                             "8|0|综合排名|20192|0\r\n";
    return {{"ERRORNO", "1"}, {"VOLUME", "1"}, {"VERSION", kVersion}, {"GRIDDATA", grid}};
}

TradeFields Broker::WatchList(Account& account, int action, const TradeFields& request, const Market& market)
{
    // Group: the "errorno" line of the multi-group requests, else 0.
    const bool multi = action == 47 || (action == 59 && Get(request, "STOCKINDEX") == "1");
    const int group = multi ? std::clamp(IntOf(request, "ERRORNO", 0), 0, 99) : 0;
    auto& list = account.watchLists[group];
    // The check text names the account: another account's copy never
    // passes for this one's.
    const std::string version = "v" + account.account + "." + std::to_string(account.watchVersion);
    if (action == 59)
    {
        // Nothing changed since the client's copy: "MaxCount" 0.
        if (Get(request, "VOLUME") == version)
            return {{"ERRORNO", "0"}, {"MAXCOUNT", "0"}, {"VOLUME", version}};
        // Name, code, market type; the client takes the rows last to first.
        std::string grid;
        for (auto it = list.rbegin(); it != list.rend(); ++it)
        {
            const Security* s = market.Find(it->first, it->second);
            grid += (s ? Text(s->name) : it->second) + "|" + it->second + "|" + std::to_string(it->first) + "\r\n";
        }
        return {{"ERRORNO", "0"}, {"MAXCOUNT", std::to_string(list.size())}, {"VOLUME", version}, {"GRIDDATA", grid}};
    }
    // Direction 0 adds the code at the position, 1 deletes it.
    const std::string code = Get(request, "STOCKCODE");
    const Security* security = market.FindCode(code);
    if (!security)
        return Fail(kRefused, QStringLiteral("证券代码不存在"));
    const std::pair<std::uint16_t, std::string> entry{security->type, security->code};
    std::erase(list, entry);
    if (Get(request, "DIRECTION") != "1")
    {
        const auto at = std::size_t(std::clamp(IntOf(request, "VOLUME", 0), 0, int(list.size())));
        list.insert(list.begin() + long(at), entry);
    }
    ++account.watchVersion;
    return Done();
}

// Money movements from the deals and the bank transfers, newest first; the
// delivery lists only the deals, with the amounts settled.
TradeFields Broker::Statement(const Account& account, const TradeFields& request, bool delivery)
{
    const int begin = IntOf(request, "BEGINDATE", 0);
    const int end = IntOf(request, "ENDDATE", 0);
    auto within = [&](int date) { return (begin <= 0 || date >= begin) && (end <= 0 || date <= end); };
    struct Line
    {
        int date;
        int time;
        std::vector<std::string> cells;
    };
    std::vector<Line> lines;
    const std::size_t index = IndexOf(account);
    for (const Deal& d : m_deals)
        if (d.account == index && within(d.date))
            lines.push_back({d.date,
                             d.time,
                             {std::to_string(d.date), d.buy ? "证券买入" : "证券卖出", d.code, Text(d.name),
                              std::to_string(d.quantity), MilliText(d.priceMilli, 3),
                              CentsText(d.buy ? -d.cents : d.cents), d.contact}});
    if (!delivery)
        for (const Transfer& t : account.transfers)
            if (t.done && !t.credit && within(t.date))
                lines.push_back({t.date,
                                 t.time,
                                 {std::to_string(t.date), t.toSecurities ? "银行转证券" : "证券转银行", " ", " ", " ",
                                  " ", CentsText(t.toSecurities ? t.cents : -t.cents), t.number}});
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return a.date != b.date ? a.date > b.date : a.time > b.time; });
    Table table;
    table.titles = {
        delivery ? "交割日期" : "发生日期", "业务", "证券代码", "证券名称", "成交数量", "成交价格", "发生金额",
        delivery ? "合同号" : "流水号"};
    table.columns = {{"STOCKINDEX", "2"}, {"DATEINDEX", "0"}};
    for (auto& line : lines)
        table.rows.push_back(std::move(line.cells));
    return Page(table, request);
}

} // namespace sim
