/*
 * Reads a list of headlines as delimited text into a table and, when a row is tapped, reads its
 * article and passes it on as an HTML page, or shows it in a message box if there is no delegate.
 * RequestData starts a short timer whose timeout runs LoadURLRequest, while a tap runs
 * RequestContentText. Both use RequestURLData, which matches each start of the sending state with
 * one end through m_nPending. Lists and articles have separate read counters, so an answer
 * overtaken by a newer read of its kind is dropped. InitData must run before RequestData, because
 * it creates the timer.
 */
#include "screens/info/QMVUIWebInfoView.h"

#include "foundation/QMVVugColor.h"
#include "foundation/QMVVugMsgBox.h"
#include "platform/Clock.h"
#include "platform/Http.h"
#include "ui/QMVStockWebAddress.h"
#include "ui/QMVUIBaseStyle.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIImageView.h"
#include "ui/QMVUITags.h"

#include <QLabel>
#include <QUrl>

namespace
{

constexpr int kRequestDelayMs = 10;
const QString kTitleImage = QStringLiteral("QMVReportHQTitle.png");

// The page an article is laid out in; each placeholder is filled once.
constexpr const char* kArticleTemplate =
    "<html><head><meta name=viewport/></head><body style=\"background-color:#1D1D1D\"><h1 align=center><font "
    "color=#C7C7C7 size=6>[-headInfo-]</font></h1><p><h2 align=right><font color=#696969>[-timeInfo-]</font></h2><h2>"
    "<font color=#C7C7C7 size=5>[-bodyInfo-]</font></h2></body></html>";

QLabel* MakeCellLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    // The text comes from the server; as plain text, tags in it show as characters and are not
    // rendered.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont font = label->font();
    font.setPixelSize(16);
    label->setFont(font);
    QMVSetTextColor(label, Qt::white);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::black);
    label->setPalette(palette);
    return label;
}

} // namespace

// ---- the cell

QMVUIWebInfoViewCell::QMVUIWebInfoViewCell(QWidget* parent)
    : qmv::TableCell(Style::Default, parent)
{
    // The cell's own label is hidden because the two labels below take its place.
    textLabel()->hide();
    lblDate = MakeCellLabel(this);
    lblTitle = MakeCellLabel(this);
}

void QMVUIWebInfoViewCell::layoutContent(const QRect& area)
{
    if (area.width() <= 0 || area.height() <= 0)
        return;
    // The integer division gives the date 55 / 3 = 18 and leaves 37 for the headline, so together
    // they fill the row exactly. The area passed in serves only to skip a cell that has no size
    // yet.
    const int dateHeight = kRowHeight / 3;
    lblDate->setGeometry(0, 0, width(), dateHeight);
    lblTitle->setGeometry(0, dateHeight, width(), kRowHeight - dateHeight);
}

void QMVUIWebInfoViewCell::ClearCell()
{
    lblTitle->clear();
    lblDate->clear();
}

void QMVUIWebInfoViewCell::SetTableCellData(const QMVWebInfoData* data)
{
    // cellForRow passes null for a row outside the list, which must come out blank.
    if (!data)
    {
        ClearCell();
        return;
    }
    lblTitle->setText(data->infoTitle);
    lblDate->setText(data->infoDate);
}

// ---- the panel

QMVUIWebInfoView::~QMVUIWebInfoView()
{
    // The table is a child widget and is destroyed after this class's members, so it is detached
    // first and cannot ask a half-destroyed panel for rows.
    if (tvWebInfoView)
        tvWebInfoView->setSource(nullptr);
    // A read still out ends in the sending state's end.
    for (; m_nPending > 0; --m_nPending)
        OnRecvDataState();
}

QString QMVUIWebInfoView::DefaultListAddress()
{
    // Without the host setting the address is empty, and RequestURLData then refuses it, so the
    // panel shows an empty list and sends nothing.
    const QString host = qmv::StockWebSetting("WebInfoHost");
    return host.isEmpty() ? QString() : host + QStringLiteral("/titles.php?catid=14");
}

QString QMVUIWebInfoView::DefaultArticleAddress()
{
    const QString host = qmv::StockWebSetting("WebInfoHost");
    return host.isEmpty() ? QString() : host + QStringLiteral("/infos.php?itemid=");
}

// Resets the title, both addresses and the delegate, so an owner must set its own values after
// this call.
void QMVUIWebInfoView::InitData()
{
    QMVUIBaseHQView::InitData();
    m_webTitle.clear();
    webURLString = DefaultListAddress();
    webTextURLString = DefaultArticleAddress();
    m_pDelegate = nullptr;
    m_timer = new qmv::Timer(this);
    connect(m_timer, &qmv::Timer::timeout, this, [this] { LoadURLRequest(); });
}

void QMVUIWebInfoView::setFrame(const QRect& frame)
{
    QMVUIBaseHQView::setFrame(frame);
    LoadTableView(frame);
}

void QMVUIWebInfoView::LoadTableView(const QRect& frame)
{
    const int width = frame.width();
    const int height = frame.height();
    const QRect title(0, 0, width, kTitleHeight);
    // Views are built on the first call and only placed on later ones, so setFrame can call this
    // for each change of size.
    if (!webTitleView)
    {
        auto* image = qmv::make<QMVUIImageView>(this);
        QMVSetTag(image, kTitleImageTag);
        image->setImage(kTitleImage);
        image->show();
        // Puts the picture at the bottom of the panel's stack, under the title label that is drawn
        // over it.
        image->lower();
        webTitleView = new QLabel(this);
        webTitleView->setTextFormat(Qt::PlainText);
        webTitleView->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QFont font = webTitleView->font();
        font.setPixelSize(20);
        webTitleView->setFont(font);
        QMVSetTextColor(webTitleView, colorByCOLORREF(0xCDCDCD));
        webTitleView->setAttribute(Qt::WA_TranslucentBackground);
        webTitleView->show();
    }
    // No member holds the picture, so it is found again by its tag.
    if (QWidget* image = QMVViewWithTag(this, kTitleImageTag))
        image->setGeometry(title);
    webTitleView->setGeometry(title.adjusted(8, 0, 0, 0));
    webTitleView->setText(m_webTitle);
    if (!tvWebInfoView)
    {
        tvWebInfoView = new qmv::TableView(this);
        QMVUIBaseStyle::SetTableViewStyle(tvWebInfoView, 0); // 0x1D1D1D, white indicators, no separators
        tvWebInfoView->setSource(this);
        tvWebInfoView->show();
    }
    // A panel lower than the title bar, say 30 high, would give the table a height of -6; it is
    // held at 0.
    tvWebInfoView->setGeometry(0, kTitleHeight, width, std::max(0, height - kTitleHeight));
}

void QMVUIWebInfoView::setWebTitle(const QString& title)
{
    // The title is stored as well as shown, since it may be set before the label exists;
    // LoadTableView then applies it.
    m_webTitle = title;
    if (webTitleView)
        webTitleView->setText(m_webTitle);
}

void QMVUIWebInfoView::RequestData(const StockUserInfo* stock)
{
    // The stock is only recorded; the list address used by LoadURLRequest does not depend on it.
    SetStock(stock);
    m_timer->start(kRequestDelayMs, false);
}

bool QMVUIWebInfoView::RequestURLData(const QString& address, std::function<void(std::optional<QString>)> done)
{
    const QUrl url(address, QUrl::StrictMode);
    // Refused addresses return before the sending state is raised, and done is not called. The
    // scheme test also turns away relative addresses such as "titles.php", which are valid to QUrl
    // but name no server.
    if (address.isEmpty() || !url.isValid() || url.scheme().isEmpty())
        return false;
    // The state and the count go up together before the request is made, so an answer finds both
    // in place. The destructor relies on the count to end whatever is still open.
    OnSendDataState();
    ++m_nPending;
    QPointer<QMVUIWebInfoView> self(this);
    qmv::Http::get(url, this,
                   [self, done = std::move(done)](const qmv::HttpReply& reply)
                   {
                       // If the panel is gone, its destructor has already ended the sending state,
                       // and the this captured inside done no longer points to a panel, so nothing
                       // more may run.
                       if (!self)
                           return;
                       if (self->m_nPending > 0)
                       {
                           --self->m_nPending;
                           self->OnRecvDataState();
                       }
                       // Runs last, after the sending state has ended. An overtaken answer
                       // therefore still lowers its own state, although its text is then dropped
                       // by done.
                       done(reply.ok ? std::optional<QString>(QString::fromUtf8(reply.body)) : std::nullopt);
                   });
    return true;
}

void QMVUIWebInfoView::LoadURLRequest()
{
    if (!tvWebInfoView)
        return;
    // The old headlines go at once, and the reload at the end shows the empty table while the read
    // is out. If the address is refused, the table stays empty.
    ayWebInfoData.clear();
    // If reads 1 and 2 are both out, the counter stands at 2 and the answer to read 1 is dropped,
    // whichever arrives first.
    const unsigned read = ++m_nListRead;
    const bool started = RequestURLData(webURLString,
                                        [this, read](std::optional<QString> text)
                                        {
                                            // Only the latest read of the list counts.
                                            if (read != m_nListRead || !tvWebInfoView)
                                                return;
                                            // A failed read gives an empty list.
                                            ayWebInfoData = text ? ParseList(*text) : std::vector<QMVWebInfoData>{};
                                            tvWebInfoView->reloadData();
                                        });
    tvWebInfoView->reloadData();
    (void)started;
}

// The record "{$12^!@May&#Rates$}" has the inner text "12^!@May&#Rates", with the date mark at 2
// and the title mark at 8. That gives the id "12", the date "May" (3 characters from 5) and the
// title "Rates" (from 10).
std::optional<QMVWebInfoData> QMVUIWebInfoView::CreateWebInfoData(const QString& record)
{
    static const QString kOpen = QStringLiteral("{$");
    static const QString kClose = QStringLiteral("$}");
    static const QString kDate = QStringLiteral("^!@");
    static const QString kTitle = QStringLiteral("&#");
    // The length is tested too because "{$}" passes both mark tests while sharing its "$"; the
    // inner length would then be -1.
    if (!record.startsWith(kOpen) || !record.endsWith(kClose) || record.size() < kOpen.size() + kClose.size())
        return std::nullopt;
    const QString inner = record.mid(kOpen.size(), record.size() - kOpen.size() - kClose.size());
    const qsizetype date = inner.indexOf(kDate);
    if (date < 0)
        return std::nullopt;
    // The search starts behind the date mark, so a "&#" inside the id is not taken for the start
    // of the title.
    const qsizetype title = inner.indexOf(kTitle, date + kDate.size());
    if (title < 0)
        return std::nullopt;
    QMVWebInfoData data;
    data.infoItemID = inner.left(date);
    data.infoDate = inner.mid(date + kDate.size(), title - date - kDate.size());
    data.infoTitle = inner.mid(title + kTitle.size());
    return data;
}

std::vector<QMVWebInfoData> QMVUIWebInfoView::ParseList(const QString& text)
{
    std::vector<QMVWebInfoData> list;
    if (text.isEmpty())
        return list;
    // Pieces that are not complete records are skipped one by one, so the empty piece after a
    // closing "|" adds no row and the good records around a bad one are kept.
    for (const QString& piece : text.split(QLatin1Char('|')))
        if (auto data = CreateWebInfoData(piece))
            list.push_back(std::move(*data));
    return list;
}

std::optional<QString> QMVUIWebInfoView::ParseArticle(const QString& text)
{
    // Four is the length of the two marks. "{$$}" is thus a valid article with empty text, which
    // differs from the nullopt given for a malformed answer.
    if (!text.startsWith(QLatin1String("{$")) || !text.endsWith(QLatin1String("$}")) || text.size() < 4)
        return std::nullopt;
    return text.mid(2, text.size() - 4);
}

QString QMVUIWebInfoView::ArticleAddress(const QString& prefix, const QString& key)
{
    // Encoding keeps the key a single value: "a&b" becomes "a%26b" and cannot begin another query
    // parameter.
    return prefix + QString::fromLatin1(QUrl::toPercentEncoding(key));
}

QString QMVUIWebInfoView::CreateHTMLData(const QMVWebInfoData* data)
{
    if (!data)
        return {};
    // One pass over the template: text put in is never searched again, and
    // the headline and date show as text whatever they hold.
    const QString page = QString::fromLatin1(kArticleTemplate);
    const std::pair<QString, QString> places[] = {
        {QStringLiteral("[-headInfo-]"), data->infoTitle.toHtmlEscaped()},
        {QStringLiteral("[-timeInfo-]"), data->infoDate.toHtmlEscaped()},
        {QStringLiteral("[-bodyInfo-]"), data->infoContent},
    };
    QString html;
    qsizetype at = 0;
    while (at < page.size())
    {
        // Everything before the next "[" is copied as it stands, and when no "[" is left the rest
        // of the template is copied and the loop ends.
        const qsizetype open = page.indexOf(QLatin1Char('['), at);
        if (open < 0)
        {
            html += page.mid(at);
            break;
        }
        html += page.mid(at, open - at);
        bool filled = false;
        for (const auto& [place, value] : places)
            if (page.mid(open, place.size()) == place)
            {
                html += value;
                // Continues behind the placeholder in the template: "[-headInfo-]" is 12
                // characters long, so the scan resumes at open + 12.
                at = open + place.size();
                filled = true;
                break;
            }
        // A "[" that begins no known placeholder is ordinary text. It is copied, and the position
        // moves on by one so that the loop cannot stand still.
        if (!filled)
        {
            html += QLatin1Char('[');
            at = open + 1;
        }
    }
    return html;
}

void QMVUIWebInfoView::RequestContentText(const QMVWebInfoData* data)
{
    if (!data || webTextURLString.isEmpty())
        return;
    // A copy, because the pointer may lead into ayWebInfoData, which a new list read clears while
    // the article is still on its way.
    const QMVWebInfoData headline = *data;
    const unsigned read = ++m_nArticleRead;
    RequestURLData(ArticleAddress(webTextURLString, headline.infoItemID),
                   [this, read, headline](std::optional<QString> text)
                   {
                       // Only the article asked for last is shown: tapping a second row before the
                       // first has answered discards the first. A failed or malformed answer shows
                       // nothing.
                       if (read != m_nArticleRead || !text)
                           return;
                       const std::optional<QString> article = ParseArticle(*text);
                       if (!article)
                           return;
                       // The delegate is looked up when the answer arrives, through a plain
                       // pointer, so an owner that goes away before the panel must first call
                       // setDelegate with null.
                       if (m_pDelegate)
                       {
                           QMVWebInfoData page = headline;
                           page.infoContent = *article;
                           m_pDelegate->QMVUIWebInfoViewShowContent(this, CreateHTMLData(&page));
                           return;
                       }
                       AfxVugMsgBoxEx(QStringLiteral("系统提示"), *article, 1, 0);
                   });
}

qmv::TableCell* QMVUIWebInfoView::cellForRow(qmv::TableView&, qmv::IndexPath path)
{
    auto* cell = new QMVUIWebInfoViewCell;
    // The table may ask for a row the list no longer has; such a row gets a blank cell.
    const bool have = path.row >= 0 && path.row < int(ayWebInfoData.size());
    cell->SetTableCellData(have ? &ayWebInfoData[std::size_t(path.row)] : nullptr);
    return cell;
}

void QMVUIWebInfoView::didSelectRow(qmv::TableView&, qmv::IndexPath path)
{
    // A row outside the list leaves m_nSelectIndex unchanged and starts no read.
    if (ayWebInfoData.empty() || path.row < 0 || path.row >= int(ayWebInfoData.size()))
        return;
    m_nSelectIndex = path.row;
    RequestContentText(&ayWebInfoData[std::size_t(path.row)]);
}
