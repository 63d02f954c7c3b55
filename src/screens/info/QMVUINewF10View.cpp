/*
 * Fetches a stock's information menu, article lists and article texts through a client object and
 * shows them in one view. SetStock empties the view, replaces the client and sends the first
 * request; GetInfoDataSucc reads each reply as text or as rows, depending on isContent. A menu
 * reply builds the title buttons and opens the first entry, and a list reply opens its first
 * article, so one SetStock can lead through three requests. Title taps and page turns join the
 * same path through OnReflush. After a menu change the grid must be laid out before
 * createContentView, which places the bar by m_nPreLine.
 */
#include "screens/info/QMVUINewF10View.h"

#include "foundation/QMVVugColor.h"
#include "foundation/QMVVugMsgBox.h"
#include "platform/Images.h"
#include "platform/Screen.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUITags.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cstring>

namespace
{

const QString kBtnNormal = QStringLiteral("QMVF10TitleBtnNormal.png");
const QString kBtnChosen = QStringLiteral("QMVF10TitleBtnHighlighted.png");
const QString kUpImage = QStringLiteral("KWSCF10UpBtn.png");
const QString kDownImage = QStringLiteral("KWSCF10DownBtn.png");

QLabel* MakeBarLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(parent);
    // Titles come from server rows, so plain text format keeps any markup in them from being
    // interpreted by the label.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPixelSize(14);
    label->setFont(font);
    QMVSetTextColor(label, Qt::black);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setText(text);
    label->show();
    return label;
}

// The page a plain screen shows: the viewer, made when the screen's view is
// first asked for.
class QMVF10PageScreen : public qmv::Screen
{
public:
    explicit QMVF10PageScreen(const StockUserInfo& stock)
        : m_stock(stock)
    {
    }

protected:
    qmv::View* loadView() override
    {
        auto* viewer = qmv::make<QMVUINewF10View>();
        viewer->setFrame(QRect(QPoint(0, 0), QMVUINewF10View::kPopoverSize));
        viewer->SetStock(&m_stock);
        viewer->setM_bLandMine(true);
        return viewer;
    }

private:
    // Held by value because loadView runs later than the constructor and hands SetStock a pointer
    // to it.
    StockUserInfo m_stock;
};

} // namespace

QMVUINewF10View::~QMVUINewF10View()
{
    // A late reply must never reach a viewer that has gone; the client's
    // start on the viewer is given back from the event loop with the
    // viewer's other starts, not while the viewer is torn down.
    if (m_client)
    {
        m_client->setM_pDelegate(nullptr);
        m_client->RemoveComm();
    }
    for (auto& client : m_retired)
        client->setM_pDelegate(nullptr);
}

void QMVUINewF10View::InitData()
{
    QMVUIBaseTradeView::InitData();
    setBackgroundColor(colorByCOLORREF(0xFBFBD9));
    isContent = false;
    m_nPreLine = 0;
    m_nMenuNum = 0;
    // InitData clears the mark, so setM_bLandMine has to be called after it, not before.
    m_landMine = false;
    m_myarray.clear();
    m_firstarray.clear();
    NewClient();
}

void QMVUINewF10View::NewClient()
{
    // The old client is detached first, so at no time do two clients have this viewer as their
    // delegate.
    RetireClient();
    m_client = std::make_shared<QMVCInfoBase>();
    m_client->setM_pDelegate(this);
}

void QMVUINewF10View::RetireClient()
{
    if (!m_client)
        return;
    // The delegate is still set at this point, the reverse of the destructor's order, so a busy
    // indicator the client raised on this viewer can still be ended through it.
    m_client->RemoveComm();
    m_client->setM_pDelegate(nullptr);
    // The client may be the one whose reply is being handled: it goes once
    // that handler has returned.
    m_retired.push_back(std::move(m_client));
    m_client.reset();
    QPointer<QMVUINewF10View> self(this);
    QMetaObject::invokeMethod(
        this,
        [self]
        {
            if (self)
                self->m_retired.clear();
        },
        Qt::QueuedConnection);
}

std::unique_ptr<qmv::Screen> QMVUINewF10View::MakeInfoMinePage(const StockUserInfo& stock)
{
    return std::make_unique<QMVF10PageScreen>(stock);
}

void QMVUINewF10View::setFrame(const QRect& frame)
{
    QMVUIBaseTradeView::setFrame(frame);
    // The title buttons of the menu, then the bar and text under them.
    ReSetTitleData();
    createContentView();
}

// Passes request as false, so a resize moves the buttons without touching the highlighted one or
// sending anything. Without a menu, or before its first button exists, it does nothing.
void QMVUINewF10View::ReSetTitleData()
{
    const int count = int(m_firstarray.size());
    if (count == 0 || !ButtonWithTag(kTitleBtnTag))
        return;
    for (int i = 0; i < count; ++i)
        LoadTitleData(count, i, m_firstarray[std::size_t(i)].m_newscontent, false);
}

// Looks at direct children only. The previous and next buttons are the same type but belong to
// m_ContentTitle, so they are not found here. Returns null when no button has the tag.
QMVUIImageButton* QMVUINewF10View::ButtonWithTag(int tag) const
{
    for (QObject* child : children())
        if (auto* button = qobject_cast<QMVUIImageButton*>(child); button && QMVGetTag(button) == tag)
            return button;
    return nullptr;
}

void QMVUINewF10View::ClearTitleBtn()
{
    for (QObject* child : children())
        if (auto* button = qobject_cast<QMVUIImageButton*>(child))
        {
            const int tag = QMVGetTag(button);
            // The range spans 100 title tags, 0x2000200 to 0x2000263, and ends with the filler at
            // 0x2000264.
            if (tag >= kTitleBtnTag && tag <= kFillerTag)
            {
                button->hide();
                button->deleteLater();
                // deleteLater leaves the button a child until the event loop runs. Without the
                // zero tag, ButtonWithTag would find it again and LoadTitleData would reuse a
                // button about to be deleted.
                QMVSetTag(button, 0);
            }
        }
    m_nPreLine = 0;
}

void QMVUINewF10View::SetStock(const StockUserInfo* stock)
{
    // A null stock leaves the present contents and client as they are.
    if (!stock)
        return;
    // Reset before the request goes out, so that the first reply for the new stock is read as rows
    // and not as article text.
    isContent = false;
    m_myarray.clear();
    m_firstarray.clear();
    ClearTitleBtn();
    m_nMenuNum = 0;
    if (lbTitle)
        lbTitle->setText(QString());
    if (lbUpdateTime)
        lbUpdateTime->setText(QString());
    if (m_content)
    {
        m_content->setGeometry(QRect(QPoint(0, 0), size()));
        m_content->clear();
    }
    // A fresh client per stock means a late reply for the previous stock no longer has this viewer
    // as its delegate.
    NewClient();
    // strnlen stops after 6 bytes for the code and 16 for the name, so a field without a
    // terminating zero is not read past that length.
    m_client->m_sStockCode.CopyStr(
        std::string_view(stock->m_ciStockCode.m_cCode, strnlen(stock->m_ciStockCode.m_cCode, 6)));
    m_client->m_sStockName.CopyStr(std::string_view(stock->m_cStockName, strnlen(stock->m_cStockName, 16)));
    createContentView();
    OnReflush();
}

void QMVUINewF10View::OnReflush()
{
    // The busy indicator is the client's own start, raised on this viewer for
    // a request that went out: its answer, its wait running out, a lost link
    // and the client's retirement each end it. A request refused or left
    // waiting for the link raises none, and none is raised here besides.
    OnRequestData();
}

bool QMVUINewF10View::OnRequestData()
{
    if (!m_client)
        return false;
    QMVCHqDataBuffer request;
    return m_client->GetMenu(nullptr, &request, 0, false) > 0;
}

void QMVUINewF10View::GetInfoDataSucc()
{
    // The shared copy keeps the client and its rows alive until the handler returns, even if
    // m_client is replaced by a call made from here.
    const std::shared_ptr<QMVCInfoBase> client = m_client;
    if (!client)
        return;
    if (isContent)
    {
        const QString text = ArticleText(client->m_strContent);
        if (m_content)
            m_content->setPlainText(text);
        // Works on the cleaned text. An article without a readable date leaves m_strDateTime
        // empty, which blanks the label instead of keeping the previous article's date.
        GetCurrentNewDateTime(text);
        if (lbUpdateTime)
            lbUpdateTime->setText(m_strDateTime);
        return;
    }
    m_myarray.clear();
    bool menus = false;
    // Only the stock's own menu replaces the menu entries and their title
    // buttons; the menu or error rows of a list reply leave them as they are.
    const bool menuReply = client->m_bXXDL;
    std::vector<QMVImforItem> entries;
    for (const QMVImforItem& item : client->m_ayData)
    {
        // Rows of kind 0 are articles and go to m_myarray. Other kinds, such as 1 for an entry
        // that has a list or -1 for a message, are collected separately.
        if (item.m_nIsIndex == 0)
            m_myarray.push_back(item);
        else
        {
            menus = true;
            entries.push_back(item);
        }
    }
    if (menuReply)
    {
        m_firstarray = std::move(entries);
        ClearTitleBtn();
        const int count = int(m_firstarray.size());
        // Laying out the last button may open the first entry, which asks
        // for its list.
        const std::vector<QMVImforItem> shown = m_firstarray;
        for (int i = 0; i < count; ++i)
            LoadTitleData(count, i, shown[std::size_t(i)].m_newscontent, true);
        // The number of button rows may have changed, so the bar and text are moved to fit below
        // them.
        createContentView();
    }
    else if (!entries.empty() && m_myarray.empty() && entries.front().m_nIsIndex == -1)
    {
        // A refused list: its message takes the text's place.
        if (m_content)
            m_content->setPlainText(entries.front().m_newscontent);
    }
    // Only a reply made up of article rows opens an article at once. After a menu reply with
    // entries this is skipped, because the list just requested will arrive in a later call. For an
    // empty reply DealSelectRow returns without doing anything.
    if (!menus)
    {
        m_selectRow = 0;
        DealSelectRow(0);
    }
}

// Creates or reuses the button for one index. Callers go from 0 to count - 1 in order: the last
// index leaves its row in m_nPreLine, adds the filler and, with request set, opens entry 0.
void QMVUINewF10View::LoadTitleData(int count, int index, const QString& title, bool request)
{
    const int width = this->width();
    m_nMenuNum = count;
    const int buttonWidth = width / kPerRow;
    QSize picture = qmv::Images::naturalSize(kBtnNormal);
    const int buttonHeight = picture.isValid() ? picture.height() : kBarHeight;
    // At a width of 520 each button is 520 / 6 = 86 pixels wide; index 7 gives row 1, column 1, so
    // its x is 86.
    const int row = index / kPerRow;
    const int column = index % kPerRow;
    QMVUIImageButton* button = ButtonWithTag(kTitleBtnTag + index);
    if (!button)
    {
        button = new QMVUIImageButton(this);
        QMVSetTag(button, kTitleBtnTag + index);
        button->setBackgroundImage(kBtnNormal, kBtnChosen);
        QPointer<QMVUIImageButton> guard(button);
        button->setAction(
            [this, guard]
            {
                if (guard)
                    titleBtnClicked(guard);
            });
        button->show();
    }
    button->setGeometry(column * buttonWidth, row * buttonHeight, buttonWidth, buttonHeight);
    button->setFontSize(14);
    button->setTitleColor(Qt::black, Qt::black);
    button->setText(title);
    // Only a new menu resets the highlight to the first entry; a mere relayout keeps the user's
    // choice.
    if (request)
        button->setBackgroundImage(index == 0 ? kBtnChosen : kBtnNormal, kBtnChosen);
    m_nPreLine = row;
    if (index == count - 1)
    {
        // A last row with fewer than six buttons gets a filler for its empty part.
        if (count % kPerRow != 0)
            LoadTitleBtnEx(button);
        if (request)
            DealSelectBtnData(0);
    }
}

void QMVUINewF10View::LoadTitleBtnEx(QWidget* last)
{
    if (!last)
        return;
    QMVUIImageButton* filler = ButtonWithTag(kFillerTag);
    if (!filler)
    {
        filler = new QMVUIImageButton(this);
        QMVSetTag(filler, kFillerTag);
        filler->setBackgroundImage(kBtnNormal, kBtnNormal);
        filler->show();
    }
    const QRect frame = last->geometry();
    // QRect::right() is the last pixel inside the rectangle, hence the + 1. With 8 entries at
    // width 520 the last button covers 86 to 171, so the filler starts at 172 and is 520 - 171 - 1
    // = 348 wide.
    filler->setGeometry(frame.right() + 1, frame.top(), std::max(0, width() - frame.right() - 1), frame.height());
}

// Can be called repeatedly: pieces that do not exist yet are created, then the geometry is set
// again for the present size and number of button rows.
void QMVUINewF10View::createContentView()
{
    const int width = this->width();
    // m_nPreLine is the zero-based last row. With 8 entries it is 1, so the bar starts at 72 and
    // the text at 108; without a menu the bar sits at the top.
    const int top = m_firstarray.empty() ? 0 : (m_nPreLine + 1) * kBarHeight;
    if (!m_ContentTitle)
    {
        m_ContentTitle = qmv::make<qmv::View>(this);
        m_ContentTitle->show();
    }
    m_ContentTitle->setFrame(QRect(0, top, width, kBarHeight));
    if (!lbTitle)
    {
        lbTitle = MakeBarLabel(m_ContentTitle, QStringLiteral("标题"));
        lbTitle->setGeometry(0, 0, 200, kBarHeight);
    }
    if (!lbUpdateTime)
    {
        lbUpdateTime = MakeBarLabel(m_ContentTitle, QStringLiteral("更新时间"));
        lbUpdateTime->setGeometry(150, 0, 200, kBarHeight);
    }
    lbTitle->raise();
    lbUpdateTime->raise();
    const QSize upSize =
        qmv::Images::naturalSize(kUpImage).isValid() ? qmv::Images::naturalSize(kUpImage) : QSize(32, 32);
    const QSize downSize =
        qmv::Images::naturalSize(kDownImage).isValid() ? qmv::Images::naturalSize(kDownImage) : QSize(32, 32);
    if (!upBtn)
    {
        upBtn = new QMVUIImageButton(m_ContentTitle);
        upBtn->setBackgroundImage(kUpImage, kUpImage);
        upBtn->setAction([this] { OnTurnPageBack(); });
    }
    if (!downBtn)
    {
        downBtn = new QMVUIImageButton(m_ContentTitle);
        downBtn->setBackgroundImage(kDownImage, kDownImage);
        downBtn->setAction([this] { OnTurnPageNext(); });
    }
    // Placed from the right edge: at width 520 with 32-pixel pictures the buttons start at 440 and
    // 480, 8 pixels apart and 8 from the edge.
    upBtn->setGeometry(width - 2 * upSize.width() - 16, 2, upSize.width(), upSize.height());
    downBtn->setGeometry(width - downSize.width() - 8, 2, downSize.width(), downSize.height());
    upBtn->show();
    downBtn->show();
    if (!m_content)
    {
        m_content = new QPlainTextEdit(this);
        m_content->setReadOnly(true);
        m_content->setFrameShape(QFrame::NoFrame);
        m_content->viewport()->setAutoFillBackground(false);
        m_content->setAutoFillBackground(false);
        m_content->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; color: #0E0E0E; }"));
        QFont font = m_content->font();
        font.setPixelSize(14);
        m_content->setFont(font);
        m_content->show();
    }
    const int textTop = top + kBarHeight;
    m_content->setGeometry(0, textTop, width, std::max(0, height() - textTop));
}

void QMVUINewF10View::titleBtnClicked(QWidget* button)
{
    // The tag carries the entry's position: 0x2000203 stands for index 3 of m_firstarray.
    const int tapped = QMVGetTag(button);
    for (int i = 0; i < int(m_firstarray.size()); ++i)
    {
        QMVUIImageButton* one = ButtonWithTag(kTitleBtnTag + i);
        if (!one)
            continue;
        if (kTitleBtnTag + i == tapped)
        {
            one->setBackgroundImage(kBtnChosen, kBtnChosen);
            DealSelectBtnData(i);
            return;
        }
        one->setBackgroundImage(kBtnNormal, kBtnChosen);
    }
}

void QMVUINewF10View::DealSelectBtnData(int index)
{
    if (m_firstarray.empty() || index < 0 || index >= int(m_firstarray.size()) || !m_client)
        return;
    const QMVImforItem item = m_firstarray[std::size_t(index)];
    // The bar takes the title before the kind is checked, so an entry without a list still shows
    // its name though no request follows.
    if (lbTitle)
        lbTitle->setText(QStringLiteral("标题： %1").arg(item.m_newscontent));
    if (item.m_nIsIndex != 1)
        return;
    // isContent decides how this viewer reads the reply and m_bContent tells the client what is
    // wanted. They must change together, or a list would be read as an article.
    isContent = false;
    m_client->m_bContent = false;
    m_client->m_sMenuID = item.m_nIndex;
    OnReflush();
}

void QMVUINewF10View::DealSelectRow(int index)
{
    if (m_myarray.empty() || index < 0 || index >= int(m_myarray.size()) || !m_client)
        return;
    const QMVImforItem item = m_myarray[std::size_t(index)];
    if (item.m_nIsIndex == -1)
        return;
    if (item.m_nIsIndex == 1)
    {
        DealSelectBtnData(index);
        return;
    }
    // Position, mode and menu id are all put on the client before OnReflush, since the request
    // takes no such arguments.
    isContent = true;
    m_client->SetInfoTitleList(&m_myarray);
    m_client->m_nHaveCur = index;
    m_client->m_bContent = true;
    m_client->m_nStartPos = 1;
    m_client->m_sMenuID = item.m_nIndex;
    OnReflush();
}

void QMVUINewF10View::OnTurnPageBack()
{
    // The client decides whether there is an earlier article. The row and the request follow only
    // when it accepts the step; otherwise, or without a client, the first-page message appears.
    if (m_client && m_client->BackContent())
    {
        --m_selectRow;
        OnReflush();
        return;
    }
    VugMsgBox("系统提示", "第一页！");
}

void QMVUINewF10View::OnTurnPageNext()
{
    if (m_client && m_client->NextContent())
    {
        ++m_selectRow;
        OnReflush();
        return;
    }
    VugMsgBox("系统提示", "最后一页！");
}

void QMVUINewF10View::GetCurrentNewDateTime(const QString& text)
{
    // Cleared first, so each early return below means that no date was found.
    m_strDateTime.clear();
    if (text.size() <= 8)
        return;
    const qsizetype open = text.indexOf(QLatin1Char('('));
    if (open < 0 || text.size() - open - 1 < 8)
        return;
    // Takes the eight characters after the first opening bracket: "(12345678)" gives 1234-56-78.
    // Only digits are checked, not whether month and day exist.
    const QString digits = text.mid(open + 1, 8);
    // Only a date of eight digits is read as one.
    if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return;
    m_strDateTime = QStringLiteral("更新时间:%1-%2-%3").arg(digits.left(4), digits.mid(4, 2), digits.mid(6, 2));
}

QString QMVUINewF10View::ArticleText(const QString& text)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Text without a "<" is returned here with just its line ends changed; entities are not
    // decoded and the ends are not trimmed.
    if (!plain.contains(QLatin1Char('<')))
        return plain;
    // Paragraph and line breaks become lines; every other tag goes, and
    // nothing the markup names is ever loaded.
    static const QRegularExpression breaks(QStringLiteral("<\\s*(br|/p|/div|/li|/h[1-6])\\s*/?>"),
                                           QRegularExpression::CaseInsensitiveOption);
    // The back-reference makes the closing tag match the opening name, and the dot option lets the
    // body span several lines.
    static const QRegularExpression scripts(QStringLiteral("<\\s*(script|style)[^>]*>.*?<\\s*/\\s*\\1\\s*>"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    // Scripts and styles go first, with their bodies; removing only their tags would leave the
    // code as visible text. Breaks come before the general tag pattern, which would otherwise
    // swallow them and run paragraphs together.
    plain.replace(scripts, QString());
    plain.replace(breaks, QStringLiteral("\n"));
    plain.replace(tags, QString());
    // Entities are decoded after the tags are gone, so an escaped "&lt;b&gt;" stays in the text as
    // "<b>".
    plain.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    plain.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    plain.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    plain.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    // The ampersand comes last: "&amp;lt;" ends as "&lt;", while decoding it earlier would turn it
    // into "<".
    plain.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return plain.trimmed();
}
