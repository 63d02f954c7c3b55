/*
 * Builds the pages and the one PDF document served under /webinfo/ from texts compiled in here;
 * the market supplies only the date printed on them. WebInfoPage picks a builder by the name after
 * the prefix. The HTML builders hand their fragment to Page for the shared head, style and footer,
 * except the advertisement, which is a complete document of its own. For the PDF, ReportContent
 * writes the drawing operators and PdfDocument wraps them in numbered objects with a table of byte
 * offsets. Nothing is kept between calls.
 */
#include "sim/WebPages.h"

#include "sim/Market.h"

#include <QString>
#include <QStringList>

namespace sim
{
namespace
{

struct Article
{
    const char* title;
    const char* lead;
    const char* body;
};

// Invented articles: the news page lists 1 to 6, the lessons page 7 to 9.
constexpr Article kArticles[] = {
    {"两市成交温和放大 蓝筹板块走势稳健", "模拟市场今日震荡走高，成交较前一日小幅放大。",
     "金融与消费板块领涨，科技板块午后有所回落。市场人士认为，短期资金面保持平稳，结构性行情仍将延续。"},
    {"新股申购安排公布 本周三只新股发行", "按模拟日程，本周共有三只新股开放申购。",
     "投资者可在交易时段内通过委托界面申购，申购额度以持有市值为准。中签结果将于两个交易日后公布。"},
    {"央行开展公开市场操作 资金面维持宽松", "模拟央行今日开展逆回购操作，资金利率小幅下行。",
     "货币市场利率整体平稳，债券收益率窄幅波动。分析认为流动性合理充裕的格局不会改变。"},
    {"基金发行回暖 权益类产品占比提升", "本月以来模拟新基金发行规模环比明显增加。",
     "其中权益类基金占比过半，混合型产品最受青睐。业内预计后续发行节奏将保持稳定。"},
    {"港股通资金持续流入 科技股表现活跃", "模拟港股市场今日小幅收涨，南向资金保持净流入。",
     "互联网与新能源相关个股成交活跃，地产板块延续调整。市场整体估值仍处于历史较低区间。"},
    {"上市公司分红方案陆续披露", "多家模拟上市公司公布年度分红预案。",
     "从已披露的方案看，现金分红比例较上年有所提高，银行、公用事业等行业派息较为稳定。"},
    {"投资课堂：如何看懂分时走势", "分时图反映个股在一个交易日内的价格变化。",
     "白线为即时成交价，黄线为均价。成交量柱体显示每分钟的成交情况，可结合量价关系观察资金动向。"},
    {"投资课堂：K线与均线的基本用法", "K线记录一段时间内的开盘、收盘、最高和最低价。",
     "均线是一段时间收盘价的平均值，常用于判断趋势方向。短期均线上穿长期均线常被视为走强信号。"},
    {"投资课堂：认识风险与分散投资", "任何投资都伴随风险，了解自己的承受能力是第一步。",
     "通过在不同行业、不同品种之间分散配置，可以降低单一资产波动带来的影响。"},
};
constexpr int kArticleCount = int(sizeof kArticles / sizeof kArticles[0]);
// Articles are numbered from 1 by their place in the array, and the number is part of the address.
// News must stay in front of the lessons, and an insertion moves the address of every article
// after it.
constexpr int kNewsArticles = 6;

QString U(const char* text)
{
    return QString::fromUtf8(text);
}

// Splits the number by division: 20240305 gives 2024, then 202403 % 100 = 3 padded to "03", then
// "05", so "2024-03-05". Zero or less gives an empty text.
QString DateText(int date)
{
    if (date <= 0)
        return {};
    return QStringLiteral("%1-%2-%3")
        .arg(date / 10000)
        .arg(date / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(date % 100, 2, 10, QLatin1Char('0'));
}

// The pages' look: the client's dark ground, its text and accent colours.
QString Page(const QString& title, const QString& body)
{
    // Only the title is escaped here; body goes in as markup, so its builder must have escaped any
    // plain text in it. A style rule added here must not contain a percent sign followed by a
    // digit, since arg would take it for a place marker.
    return QStringLiteral(
               "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>%1</title><style>"
               "body{margin:0;padding:18px 24px;background:#1d1d1d;color:#d9dee5;"
               "font-family:'Noto Sans CJK SC','WenQuanYi Micro Hei',sans-serif;font-size:15px;line-height:1.6}"
               "h1{font-size:22px;color:#ffffff;margin:0 0 4px}"
               ".sub{color:#8b93a1;font-size:13px;margin-bottom:14px}"
               "a{color:#2f81f7;text-decoration:none}"
               "ul.list{list-style:none;padding:0;margin:0}"
               "ul.list li{padding:10px 12px;border-bottom:1px solid #2c3138}"
               "ul.list li .lead{display:block;color:#8b93a1;font-size:13px}"
               ".box{margin-top:18px;padding:12px 14px;border:1px solid #2c3138;border-radius:6px;background:#24282e}"
               ".box h2{font-size:16px;margin:0 0 6px;color:#ffffff}"
               ".foot{margin-top:22px;color:#6b7280;font-size:12px}"
               "::-webkit-scrollbar{width:8px}::-webkit-scrollbar-track{background:#1d1d1d}"
               "::-webkit-scrollbar-thumb{background:#3a3f47;border-radius:4px}"
               "</style></head><body><h1>%1</h1>%2"
               "<p class=\"foot\">模拟数据，仅供演示，不构成投资建议。</p></body></html>")
        .arg(title.toHtmlEscaped(), body);
}

// n counts from 1 and is not checked; 0 or a number above kArticleCount would read outside the
// array.
QString ArticleItem(int n)
{
    const Article& a = kArticles[n - 1];
    return QStringLiteral("<li><a id=\"article-%1\" href=\"/webinfo/article/%1.html\">%2</a>"
                          "<span class=\"lead\">%3</span></li>")
        .arg(n)
        .arg(U(a.title).toHtmlEscaped(), U(a.lead).toHtmlEscaped());
}

QString ReportBox()
{
    return QStringLiteral("<div class=\"box\"><h2>研究报告</h2>"
                          "<a id=\"weekly-pdf\" href=\"/webinfo/docs/weekly.pdf\">模拟研究周报（PDF 文档）</a>"
                          "<div class=\"sub\">本周市场回顾、板块表现与下周展望。</div></div>");
}

QString NewsPage(int date)
{
    QString items;
    for (int n = 1; n <= kNewsArticles; ++n)
        items += ArticleItem(n);
    return Page(QStringLiteral("模拟要闻"),
                QStringLiteral("<div class=\"sub\">%1 更新</div><ul class=\"list\">%2</ul>%3")
                    .arg(DateText(date), items, ReportBox()));
}

QString NoticePage(int date)
{
    const char* const notices[] = {
        "关于调整模拟交易时段的提示",
        "关于新股申购额度计算方式的说明",
        "模拟系统将于周末进行例行维护",
        "关于防范冒用证券公司名义诈骗的风险提示",
    };
    QString items;
    for (const char* notice : notices)
        items +=
            QStringLiteral("<li>%1<span class=\"lead\">%2</span></li>").arg(U(notice).toHtmlEscaped(), DateText(date));
    return Page(QStringLiteral("公告提示"), QStringLiteral("<ul class=\"list\">%1</ul>%2").arg(items, ReportBox()));
}

QString SchoolPage()
{
    QString items;
    for (int n = kNewsArticles + 1; n <= kArticleCount; ++n)
        items += ArticleItem(n);
    return Page(
        QStringLiteral("投资课堂"),
        QStringLiteral("<div class=\"sub\">从入门到进阶的投资知识。</div><ul class=\"list\">%1</ul>").arg(items));
}

QString ArticlePage(int n, int date)
{
    const Article& a = kArticles[n - 1];
    const bool lesson = n > kNewsArticles;
    const QString back = lesson ? QStringLiteral("<a href=\"/webinfo/school.html\">返回投资课堂</a>")
                                : QStringLiteral("<a id=\"back-news\" href=\"/webinfo/news.html\">返回模拟要闻</a>");
    // The links form a ring over news and lessons together: 6 leads to 6 % 9 + 1 = 7, and 9 leads
    // to 9 % 9 + 1 = 1.
    const int next = n % kArticleCount + 1;
    // The later arg calls also search what the first one put in, so an article's lead or body must
    // not hold a percent sign with a digit after it.
    return Page(U(a.title),
                QStringLiteral("<div class=\"sub\">%1</div><p>%2</p><p>%3</p>"
                               "<p>%4 · <a id=\"next\" href=\"/webinfo/article/%5.html\">下一篇：%6</a></p>")
                    .arg(DateText(date), U(a.lead).toHtmlEscaped(), U(a.body).toHtmlEscaped(), back)
                    .arg(next)
                    .arg(U(kArticles[next - 1].title).toHtmlEscaped()));
}

QString AdPage()
{
    return QStringLiteral(
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>"
        "body{margin:0;height:100%;background:linear-gradient(90deg,#17325e,#2f81f7);color:#fff;"
        "font-family:'Noto Sans CJK SC','WenQuanYi Micro Hei',sans-serif;display:flex;align-items:center;"
        "justify-content:center;flex-direction:column;height:100vh}"
        "b{font-size:26px}span{font-size:14px;opacity:.85}</style></head>"
        "<body><b>模拟证券 · 手机开户</b><span>演示广告，不提供任何真实服务</span></body></html>");
}

// PDF text in the predefined Chinese font: UCS-2, big-endian, as hex.
QByteArray PdfText(const QString& text)
{
    QByteArray hex = "<";
    // Each UTF-16 unit becomes four hex digits: the character 一 is 4E00, and the digit 1 is padded
    // to 0031, because the font's encoding reads two bytes for each character. The texts must keep
    // to the basic plane, as UCS-2 has no surrogate pairs.
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + ">";
}

// The report page's drawing: its heading band, paragraphs and a bar for
// each sector.
QByteArray ReportContent(int date)
{
    QByteArray content;
    auto line = [&content](double x, double y, int size, const char* colour, const QString& text)
    {
        // Each text sets its own colour, font and position, so it does not depend on what was
        // drawn before. QByteArray::number writes a decimal point in every locale, as PDF syntax
        // needs.
        content += "BT " + QByteArray(colour) + " rg /F1 " + QByteArray::number(size) + " Tf " + QByteArray::number(x) +
                   " " + QByteArray::number(y) + " Td " + PdfText(text) + " Tj ET\n";
    };
    // The band reaches from 762 to 842, the top of the page. It must come before the white titles,
    // because later drawing covers earlier drawing.
    content += "0.184 0.506 0.969 rg 0 762 595 80 re f\n";
    line(48, 800, 26, "1 1 1", QStringLiteral("模拟研究周报"));
    line(48, 775, 12, "1 1 1", QStringLiteral("模拟证券研究所  ") + DateText(date));
    const std::pair<bool, const char*> paragraphs[] = {
        {true, "一、市场回顾"},
        {false, "本周模拟市场震荡上行，主要指数均有所上涨，两市日均成交额较上周小幅放大。"},
        {false, "金融、消费板块表现居前，科技板块高位震荡，周期板块整体平稳。"},
        {true, "二、板块表现（周涨跌幅，模拟）"},
    };
    // y is the baseline of the next line and shrinks down the page. Nothing wraps: from x 48 to
    // the page edge at 595 about 45 full-width characters fit at size 12. The four entries take 26
    // + 20 + 20 + 26 points and leave y at 628.
    double y = 720;
    for (const auto& [heading, text] : paragraphs)
    {
        line(48, y, heading ? 15 : 12, heading ? "0.1 0.1 0.1" : "0.25 0.25 0.25", U(text));
        y -= heading ? 26 : 20;
    }
    // A bar for each sector: red up, green down, as the client colours them.
    const std::pair<const char*, double> sectors[] = {
        {"金融", 3.2}, {"消费", 2.6}, {"医药", 1.1}, {"科技", -0.8}, {"能源", -1.5},
    };
    y -= 6;
    for (const auto& [name, change] : sectors)
    {
        line(48, y, 12, "0.25 0.25 0.25", U(name));
        // A bar is 60 points long for each percent, whatever the sign: 3.2 gives 192, so it runs
        // from 100 to 292 and its label starts at 300. Colour and label tell the direction.
        const double width = change > 0 ? change * 60 : -change * 60;
        content += QByteArray(change > 0 ? "0.86 0.2 0.2" : "0.13 0.6 0.33") + " rg 100 " + QByteArray::number(y - 2) +
                   " " + QByteArray::number(width) + " 14 re f\n";
        line(108 + width, y, 11, "0.25 0.25 0.25", QString::number(change, 'f', 1) + QLatin1Char('%'));
        y -= 24;
    }
    y -= 10;
    line(48, y, 15, "0.1 0.1 0.1", QStringLiteral("三、下周展望"));
    y -= 24;
    line(48, y, 12, "0.25 0.25 0.25", QStringLiteral("预计市场维持结构性行情，建议关注业绩稳定、估值合理的品种。"));
    line(48, 60, 10, "0.5 0.5 0.5", QStringLiteral("本报告为模拟数据，仅供演示，不构成投资建议。"));
    return content;
}

// A PDF document of one page drawn by the content given, in the Chinese
// font every reader has.
QByteArray PdfDocument(const QByteArray& content)
{
    // An object's number is its place in this array, from 1, and references such as "4 0 R" are
    // written by hand to match, so moving or inserting an object means renumbering them.
    const QByteArray objects[] = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one object split over two lines
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 5 0 R >> >> "
        "/Contents 4 0 R >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "endstream",
        "<< /Type /Font /Subtype /Type0 /BaseFont /STSong-Light /Encoding /UniGB-UCS2-H /DescendantFonts [6 0 R] >>",
        "<< /Type /Font /Subtype /CIDFontType0 /BaseFont /STSong-Light "
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (GB1) /Supplement 2 >> /FontDescriptor 7 0 R "
        "/DW 1000 /W [1 95 500] >>",
        "<< /Type /FontDescriptor /FontName /STSong-Light /Flags 6 /FontBBox [-25 -254 1000 880] /ItalicAngle 0 "
        "/Ascent 880 /Descent -120 /CapHeight 880 /StemV 93 >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    int number = 0;
    for (const QByteArray& object : objects)
    {
        // Taken before the object is appended, so it points at the object's first byte. The first
        // offset is 9, the length of the header line.
        offsets << pdf.size();
        pdf += QByteArray::number(++number) + " 0 obj\n" + object + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(number + 1) + "\n0000000000 65535 f \n";
    // Each entry must be exactly 20 bytes, as readers find an entry by multiplication; the space
    // before the newline belongs to that count.
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(number + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace

QByteArray ResearchReportPdf(int date)
{
    return PdfDocument(ReportContent(date));
}

std::optional<WebPage> WebInfoPage(const Market& market, const QByteArray& path)
{
    // An empty result lets the web server go on to its other pages, while an unknown name under
    // the prefix is answered below with a 404.
    if (!path.startsWith("/webinfo/"))
        return std::nullopt;
    const int date = market.DateOfDay(0);
    const QByteArray name = path.mid(9);
    WebPage page;
    QString html;
    if (name == "news.html")
        html = NewsPage(date);
    else if (name == "notice.html")
        html = NoticePage(date);
    else if (name == "school.html")
        html = SchoolPage();
    else if (name == "ad.html")
        html = AdPage();
    else if (name == "docs/weekly.pdf")
    {
        // Returns at once because html stays empty on this branch, which the check below would
        // turn into a 404.
        page.body = ResearchReportPdf(date);
        return page;
    }
    else if (name.startsWith("article/") && name.endsWith(".html"))
    {
        bool ok = false;
        // Cuts off the 8 characters of "article/" and the 5 of ".html": "article/3.html" has 14,
        // which leaves 1, the "3". An empty or non-numeric rest makes ok false, and html stays
        // empty.
        const int n = name.mid(8, name.size() - 8 - 5).toInt(&ok);
        if (ok && n >= 1 && n <= kArticleCount)
            html = ArticlePage(n, date);
    }
    if (html.isEmpty())
    {
        page.status = 404;
        html = Page(QStringLiteral("页面不存在"), QString());
    }
    page.body = html.toUtf8();
    return page;
}

} // namespace sim
