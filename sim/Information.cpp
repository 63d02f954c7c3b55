// The information service's tree. Keys name what they open: a menu's key
// its children, an article's key its text. Menu rows are
// "key|title|||open flag|remark|file type|file name"; open flag 1 a menu,
// 0 an article. Lists are paged by StartPos (from 1) and Volume rows, with
// the whole length in MaxCount.
#include "sim/Information.h"

#include "sim/BrokerText.h"
#include "sim/Market.h"

#include <QString>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace sim
{
namespace
{

using namespace brokertext;

struct InfoRow
{
    std::string key;
    std::string title;
    int open = 0;
    std::string remark;
    std::string fileType;
    std::string fileName;
};

struct Menu
{
    const char* key;
    const char* title;
    const char* parent; // "" for the top menu
};

// The menus, in the order shown.
constexpr std::array kMenus = {
    Menu{"1", "要闻", ""},       Menu{"2", "市场动态", ""},   Menu{"3", "研究报告", ""},
    Menu{"21", "沪市", "2"},     Menu{"22", "深市", "2"},     Menu{"23", "港股", "2"},
    Menu{"31", "宏观研究", "3"}, Menu{"32", "行业研究", "3"}, Menu{"000", "热点新闻", "x"},
};

constexpr std::array kSubjects = {"央行公开市场操作", "两市成交额",     "新股申购安排", "基金发行",   "债券收益率",
                                  "外汇储备",         "制造业景气指数", "消费数据",     "出口订单",   "科技板块",
                                  "新能源汽车销量",   "港股通资金",     "银行理财",     "期货保证金", "上市公司分红"};
constexpr std::array kVerbs = {"稳中有升", "小幅回落", "创阶段新高", "保持平稳", "明显改善", "略低于预期"};

constexpr int kArticlesPerList = 45;
// The news items of a stock's day, marked on its intraday chart.
constexpr std::size_t kItemsOfTheDay = 5;

const Menu* FindMenu(std::string_view key)
{
    for (const Menu& m : kMenus)
        if (key == m.key)
            return &m;
    return nullptr;
}

bool HasChildren(std::string_view key)
{
    return std::any_of(kMenus.begin(), kMenus.end(), [&](const Menu& m) { return key == m.parent; });
}

std::string DateText(int yyyymmdd)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
    return text;
}

std::string Headline(std::string_view list, int n)
{
    const std::size_t seed = std::hash<std::string_view>{}(list) + std::size_t(n) * 7919;
    return std::string(kSubjects[seed % kSubjects.size()]) + kVerbs[(seed / 7) % kVerbs.size()];
}

std::string ArticleKey(std::string_view list, int n)
{
    return "A" + std::string(list) + "-" + std::to_string(n);
}

// An article's text: its time in brackets, "标题:" and the title on the
// first line, then the paragraphs, one a line.
// The time of day article n of a list came out, HHMM.
int ArticleHhmm(int n)
{
    return (9 + n % 7) * 100 + n * 7 % 60;
}

// The same as "HH:MM".
std::string ArticleTime(int n)
{
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d", ArticleHhmm(n) / 100, ArticleHhmm(n) % 100);
    return time;
}

std::string ArticleBody(const std::string& title, int date, int n)
{
    return "(" + DateText(date) + " " + ArticleTime(n) + ")标题:" + title + "\r\n" + DateText(date) + "消息，" + title +
           "。以下内容为模拟资讯，仅供演示，不构成投资建议。\r\n" +
           "分析人士认为，市场短期仍以结构性机会为主，投资者宜关注基本面扎实的品种，控制仓位，理性投资。\r\n" +
           "本文由模拟资讯中心生成。";
}

std::string Grid(const std::vector<InfoRow>& rows)
{
    std::string grid;
    for (const InfoRow& r : rows)
        grid += r.key + "|" + r.title + "|||" + std::to_string(r.open) + "|" + r.remark + "|" + r.fileType + "|" +
                r.fileName + "\r\n";
    return grid;
}

// One page of rows, StartPos counted from 1 (0 read as 1).
TradeFields Page(const std::vector<InfoRow>& all, const TradeFields& request)
{
    const int start = std::max(1, IntOf(request, "STARTPOS", 1));
    int count = IntOf(request, "VOLUME", 0);
    if (count <= 0)
        count = std::max(1, IntOf(request, "MAXCOUNT", 19));
    std::vector<InfoRow> page;
    for (int i = start - 1; i < int(all.size()) && int(page.size()) < count; ++i)
        page.push_back(all[std::size_t(i)]);
    return {{"ERRORNO", "0"}, {"MAXCOUNT", std::to_string(all.size())}, {"GRIDDATA", Grid(page)}};
}

std::vector<InfoRow> ArticleRows(std::string_view list, int date)
{
    std::vector<InfoRow> rows;
    for (int n = 1; n <= kArticlesPerList; ++n)
        rows.push_back({ArticleKey(list, n), Headline(list, n), 0, DateText(date), "", ""});
    return rows;
}

// A stock's hot news ("000" asked with its code): headlines under its name,
// articles as the news service writes them, "(time)标题:headline" and then
// the text's lines.
std::vector<InfoRow> StockNewsRows(const Security& s, int date)
{
    const std::string list = "H" + s.code;
    const std::string name = s.name.trimmed().toStdString();
    std::vector<InfoRow> rows;
    for (int n = 1; n <= kArticlesPerList; ++n)
        rows.push_back({ArticleKey(list, n), name + "：" + Headline(list, n), 0, DateText(date), "", ""});
    return rows;
}

std::string StockNewsText(const std::string& title, int date, int n)
{
    char time[8];
    std::snprintf(time, sizeof time, "%02d:%02d", 15 - n / 6 % 7, 59 - n * 7 % 60);
    return "(" + DateText(date) + " " + time + ")标题:" + title + "\r\n" + DateText(date) + "消息，" + title +
           "。以下内容为模拟资讯，仅供演示，不构成投资建议。\r\n"
           "分析人士认为，公司经营保持稳定，短期股价仍受市场整体情绪影响，投资者宜关注基本面变化，理性投资。\r\n"
           "本文由模拟资讯中心生成。";
}

std::optional<TradeFields> Article(std::string_view key, int date, const Market& market)
{
    if (key.size() < 2 || key[0] != 'A' || key.starts_with("AF")) // "AF": a company section
        return std::nullopt;
    const auto dash = key.rfind('-');
    std::int64_t n = 0;
    if (dash == std::string_view::npos || !ParseWhole(key.substr(dash + 1), &n) || n < 1 || n > kArticlesPerList)
        return std::nullopt;
    const std::string_view list = key.substr(1, dash - 1);
    std::string title = Headline(list, int(n));
    if (const Security* s = list.starts_with("H") ? market.FindCode(list.substr(1)) : nullptr)
    {
        title = s->name.trimmed().toStdString() + "：" + title;
        return TradeFields{{"ERRORNO", "0"}, {"TITLE", title}, {"GRIDDATA", StockNewsText(title, date, int(n))}};
    }
    if (const Security* s = list.starts_with("S") ? market.FindCode(list.substr(1)) : nullptr)
        title = s->name.trimmed().toStdString() + "：" + title;
    return TradeFields{{"ERRORNO", "0"}, {"TITLE", title}, {"GRIDDATA", ArticleBody(title, date, int(n))}};
}

// A stock's page: its news and announcements and its company sections, each
// a menu; a section's list is its one article.
constexpr std::array<const char*, 4> kSections = {"公司概况", "财务分析", "股东研究", "分红融资"};

std::vector<InfoRow> StockMenu(const Security& s)
{
    const std::string code = s.code;
    std::vector<InfoRow> rows = {{"S" + code, "公司新闻", 1, "", "", ""}, {"G" + code, "公司公告", 1, "", "", ""}};
    for (std::size_t n = 1; n <= kSections.size(); ++n)
        rows.push_back({"F" + code + "-" + std::to_string(n), kSections[n - 1], 1, "", "", ""});
    return rows;
}

// "F<code>-<n>": the list of section n, its one article "AF<code>-<n>".
std::optional<TradeFields> SectionList(std::string_view key, const TradeFields& request, const Market& market)
{
    const auto dash = key.rfind('-');
    std::int64_t n = 0;
    if (!key.starts_with("F") || dash == std::string_view::npos || !market.FindCode(key.substr(1, dash - 1)) ||
        !ParseWhole(key.substr(dash + 1), &n) || n < 1 || n > std::int64_t(kSections.size()))
        return std::nullopt;
    return Page({{"A" + std::string(key), kSections[std::size_t(n - 1)], 0, "", "", ""}}, request);
}

std::optional<TradeFields> CompanySection(std::string_view key, int date, const Market& market)
{
    // "AF<code>-<n>"
    if (!key.starts_with("AF"))
        return std::nullopt;
    const auto dash = key.rfind('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    const Security* s = market.FindCode(key.substr(2, dash - 2));
    if (!s)
        return std::nullopt;
    std::int64_t n = 0;
    if (!ParseWhole(key.substr(dash + 1), &n) || n < 1 || n > std::int64_t(kSections.size()))
        return std::nullopt;
    const std::string name = s->name.trimmed().toStdString();
    const char* section = kSections[std::size_t(n - 1)];
    const std::string title = name + " " + section;
    // The text opens with the date of its data, as "(yyyymmdd)".
    const std::string body = "(" + std::to_string(date) + ")" + name + "（" + s->code + "）" + section +
                             "\r\n本页内容为模拟资料，仅供演示，不构成投资建议。\r\n"
                             "公司主营业务稳定，近三年营业收入保持增长，经营性现金流充裕。\r\n"
                             "公司治理结构完善，信息披露及时，近年未受到监管处罚。";
    return TradeFields{{"ERRORNO", "0"}, {"TITLE", title}, {"GRIDDATA", body}};
}

TradeFields NotFound()
{
    return {{"ERRORNO", "-1"}, {"ERRORMESSAGE", QStringLiteral("没有找到相关资讯").toStdString()}};
}

} // namespace

namespace
{

// The news list: rows "key|date|time|title", paged from "StartPos".
TradeFields NewsList(const TradeFields& request, int date)
{
    std::vector<InfoRow> rows = ArticleRows("N", date);
    const int start = std::max(1, IntOf(request, "STARTPOS", 1));
    const int count = std::max(1, IntOf(request, "MAXCOUNT", 20));
    std::string grid;
    for (int i = start - 1, shown = 0; i < int(rows.size()) && shown < count; ++i, ++shown)
    {
        char time[8];
        std::snprintf(time, sizeof time, " %02d:%02d", 15 - i / 6 % 7, 59 - i * 7 % 60);
        grid +=
            rows[std::size_t(i)].key + "|" + DateText(date) + "|" + time + "|" + rows[std::size_t(i)].title + "\r\n";
    }
    return TradeFields{{"ERRORNO", "0"}, {"MAXCOUNT", std::to_string(rows.size())}, {"GRIDDATA", grid}};
}

// What a key of the information tree names: an article, a company
// section, a stock's news (82 only), a list, or a menu's entries.
TradeFields InformationOf(int action, const TradeFields& request, const Market& market, int date)
{
    const std::string key = Get(request, "HSSTRING");
    if (auto article = Article(key, date, market))
        return *article;
    if (auto section = CompanySection(key, date, market))
        return *section;
    if (action == 82 && key == "000")
    {
        const Security* s = market.FindCode(Get(request, "STOCKCODE"));
        if (!s)
            return NotFound();
        return Page(StockNewsRows(*s, date), request);
    }
    if (action == 82)
        if (auto list = SectionList(key, request, market))
            return *list;
    if (action == 82 && (key.starts_with("S") || key.starts_with("G")))
    {
        if (!market.FindCode(key.substr(1)))
            return NotFound();
        return Page(ArticleRows(key, date), request);
    }
    if (key.empty() || HasChildren(key))
    {
        std::vector<InfoRow> rows;
        for (const Menu& m : kMenus)
            if (key == m.parent)
                rows.push_back({m.key, m.title, 1, "", "", ""});
        return Page(rows, request);
    }
    if (FindMenu(key))
        return Page(ArticleRows(key, date), request);
    return NotFound();
}

} // namespace

std::optional<TradeFields> InformationAnswer(int action, const TradeFields& request, const Market& market)
{
    const int date = market.DateOfDay(0);
    const std::string code = Get(request, "STOCKCODE");
    switch (action)
    {
    case 41011:
        return NewsList(request, date);
    case 79: // the holdings' information: the news of the stock asked for
    {
        const Security* s = market.FindCode(code);
        if (!s)
            return NotFound();
        // The day's first few items of the stock out by now, each with its
        // article's time, where the intraday chart marks it.
        const int now = market.MarketOf(*s).PointTime(market.PointNow(*s));
        const std::vector<InfoRow> all = ArticleRows("S" + s->code, date);
        std::vector<InfoRow> rows;
        for (std::size_t i = 0; i < all.size() && rows.size() < kItemsOfTheDay; ++i)
        {
            const int n = int(i) + 1;
            if (ArticleHhmm(n) > now)
                continue;
            InfoRow row = all[i];
            row.open = 1;
            row.remark = DateText(date) + " " + ArticleTime(n);
            rows.push_back(row);
        }
        return TradeFields{{"ERRORNO", "0"}, {"GRIDDATA", Grid(rows)}};
    }
    case 80:
    case 82:
        return InformationOf(action, request, market, date);
    case 81:
    {
        const Security* s = market.FindCode(code);
        if (!s)
            return NotFound();
        return Page(StockMenu(*s), request);
    }
    default:
        return std::nullopt;
    }
}

} // namespace sim
