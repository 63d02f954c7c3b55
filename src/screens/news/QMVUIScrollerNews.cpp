/*
 * Scrolls a line of news leftwards across a bar, with an optional quote ticker at the right end.
 * StarScroll starts two repeating timers: one requests texts, the other moves the draw point by a
 * pixel a step. Replies are joined in m_strShowMsg, pass through TakeShowMsg to nsShowMsg, and the
 * next step hands them to nsNewMsg, which paintEvent cuts into pieces and draws. InitData creates
 * the link, so it has to run before viewDidAppear can register it or a request can be sent.
 * Counters, the one-time ticker refresh and the page maker are shared by all bars.
 */
#include "screens/news/QMVUIScrollerNews.h"

#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVVugColor.h"
#include "net/QMVCCommDataManager.h"
#include "platform/Clock.h"
#include "platform/Images.h"
#include "platform/Overlay.h"
#include "platform/Popover.h"
#include "platform/Screen.h"
#include "platform/Theme.h"
#include "protocol/QMVCJyDataParse.h"
#include "quote/core/QMVCMsgWnd.h"
#include "screens/stock/QMVUIStockDetailView.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <span>

namespace
{

constexpr int kPopWidth = 430;
constexpr int kPopHeight = 300;
constexpr int kPopLeftMax = 935;
constexpr int kPopLeftShift = 210;
constexpr int kTextHeight = 30;
constexpr int kTickerGap = 10; // between the text's end and the ticker
// The bar's ground, artwork, text and the line before the ticker, by theme:
// the white theme's is a pale strip with dark text.
struct BarLook
{
    // The three colours pass through colorByCOLORREF, so they are written with blue in the high
    // byte and red in the low one.
    int32_t ground;
    const char* artwork;
    uint32_t text;
    uint32_t divider;
};
constexpr BarLook kDarkLook{0x40220F, "QMVScrollBG.png", 0xD0D0D0, 0x7A4A28};
constexpr BarLook kWhiteLook{0xF3EEE6, "QMVScrollBGWhite.png", 0x3A3026, 0xC8BBA8};

const BarLook& Look()
{
    return qmv::Theme::kind() == qmv::Theme::Kind::White ? kWhiteLook : kDarkLook;
}
// The run also gives LayOutPieces its preferred places to cut.
constexpr const char* kBlanks = "       "; // after every item
// A piece of the text ends after a run of blanks once it holds this many
// characters, and at the latest after kPieceMostChars.
constexpr qsizetype kPieceChars = 16;
constexpr qsizetype kPieceMostChars = 48;

// A piece of text from outside, not laid out yet: markup in it is text.
QStaticText PlainStaticText(const QString& text)
{
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    return laid;
}

// Whether two texts are one copy: a step hands the bar the text it holds, so
// that the check costs nothing however long the text.
bool SameText(const QString& a, const QString& b)
{
    // Comparing buffers works because assigning a QString shares its data. Equal texts in separate
    // buffers count as different, which costs one more layout and nothing else.
    return a.constData() == b.constData() && a.size() == b.size();
}

// Values kept once for all bars.
struct Shared
{
    // -1 means not measured yet; GetValidCount fills it in.
    int32_t validCount = -1;
    bool refreshHQOnce = true;
    int emptyReplies = 0;
    QMVUIScrollerNews::PromptPageMaker maker;
};

Shared& TheShared()
{
    static Shared shared;
    return shared;
}

// The plain message page: the text, read-only, white on grey.
class PlainPromptPage : public qmv::Screen
{
public:
    explicit PlainPromptPage(QString text)
        : m_text(std::move(text))
    {
    }

protected:
    qmv::View* loadView() override
    {
        auto* view = new qmv::View;
        view->setFrame(QRect(0, 0, kPopWidth, kPopHeight));
        view->setBackgroundColor(QColor(0x80, 0x80, 0x80));
        auto* text = new QPlainTextEdit(view);
        text->setObjectName(QStringLiteral("qmvPromptText"));
        text->setReadOnly(true);
        text->setFrameShape(QFrame::NoFrame);
        text->setFont(qmv::Theme::font(20));
        text->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #808080; color: white; }"));
        text->setGeometry(QRect(0, 10, kPopWidth, kPopHeight - 10));
        text->setPlainText(m_text);
        return view;
    }

private:
    QString m_text;
};

} // namespace

QMVUIScrollerNews::QMVUIScrollerNews(QWidget* parent)
    : QMVUINewsBar(parent)
{
    // The bar fills itself: its steps repaint the bar alone, not what lies
    // below it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QMVUIScrollerNews::~QMVUIScrollerNews()
{
    if (m_pComm)
        m_pComm->RemoveComm();
    EndTimer(kTimerRequest);
    EndTimer(kTimerScroller);
    EndTimer(kTimerScrolHQ);
    // Closed here, while the members used by its dismissed handler still exist.
    if (m_popover)
        m_popover->close();
}

// The maker serves every bar from the next press on. An empty maker, or one that returns no page,
// leads to PlainPromptPage.
void QMVUIScrollerNews::SetPromptPageMaker(PromptPageMaker maker)
{
    TheShared().maker = std::move(maker);
}

void QMVUIScrollerNews::ResetSharedState()
{
    // The page maker is left in place; only the counters and the refresh flag go back to their
    // starting values.
    Shared& shared = TheShared();
    shared.validCount = -1;
    shared.refreshHQOnce = true;
    shared.emptyReplies = 0;
}

QFont QMVUIScrollerNews::NewsFont()
{
    return qmv::Theme::font(14, true);
}

void QMVUIScrollerNews::InitData()
{
    m_bTimerScroller = m_bTimerRequest = false;
    m_nRequestType = 0;
    nsShowMsg.clear();
    nsNewMsg.clear();
    m_nCurrentPos = 0;
    m_nDrawPoint = GetScrolNewWidth();
    m_nMaxCount = GetValidCount(false);
    m_nBackColor = Look().ground;
    clNewsColor = Look().text;
    setBackgroundColor(colorByCOLORREF(uint32_t(m_nBackColor)));
    m_pComm = std::make_unique<QMVBaseJYComm>();
    m_pComm->setm_pDelegate(this);
    m_pComm->m_bCommEx = 0; // the stock trading link
    // The poll repeats every 30 s: a link that is down must not raise a box
    // each time.
    m_pComm->m_bQuiet = true;
}

void QMVUIScrollerNews::setFrame(const QRect& frame)
{
    // Compared before the base class takes the new frame, while the old one can still be read.
    const bool changed = frame != this->frame();
    QMVUINewsBar::setFrame(frame);
    m_strShowMsg.Empty(); // what is shown stays in nsShowMsg
    // Repeated layouts at one size keep the picture they have, and an empty frame does not replace
    // it.
    if (pImgBG.size() != frame.size() && !frame.isEmpty())
        pImgBG = qmv::Images::pixmap(QString::fromLatin1(Look().artwork), frame.size());
    m_nMaxCount = GetValidCount(true);
    // Until a text scrolls it starts at the right edge of the new width.
    if (nsNewMsg.isEmpty())
        m_nDrawPoint = GetScrolNewWidth();
    // Screens lay the bar out again on every appearance: only a new frame
    // restarts it.
    if (changed && m_bTimerScroller)
        StarScroll(true, true);
}

void QMVUIScrollerNews::viewDidAppear(bool animated)
{
    // Registration lasts from appearing to disappearing; the destructor removes the link again in
    // case the bar goes without disappearing first.
    if (m_pComm)
        m_pComm->AddComm();
    QMVUINewsBar::viewDidAppear(animated);
}

void QMVUIScrollerNews::viewDidDisappear(bool animated)
{
    if (m_pComm)
        m_pComm->RemoveComm();
    QMVUINewsBar::viewDidDisappear(animated);
}

// Starting and stopping.

void QMVUIScrollerNews::StarScroll(bool start, bool force)
{
    const bool ticker = g_pSystermConfig && g_pSystermConfig->m_bSupportHQPMD;
    if (!start)
    {
        EndTimer(kTimerScrolHQ);
        EndTimer(kTimerScroller);
        EndTimer(kTimerRequest);
        // The ticker and its window are kept and only parted, so that a later start can reuse
        // both.
        if (ticker && m_pHQScrolView && m_pHQScrolView->GetMsgWnd())
            m_pHQScrolView->GetMsgWnd()->SetView(nullptr);
        return;
    }
    // Ending the timers clears both flags, so the early return below cannot be taken and a new
    // request goes out.
    if (force)
    {
        EndTimer(kTimerScrolHQ);
        EndTimer(kTimerScroller);
        EndTimer(kTimerRequest);
    }
    // Already running: the ticker gets its view back, but no timer is restarted and no request is
    // sent.
    if (m_bTimerScroller && m_bTimerRequest)
    {
        if (ticker && m_pHQScrolView && m_pHQScrolView->GetMsgWnd())
            m_pHQScrolView->GetMsgWnd()->SetView(m_pHQScrolView);
        return;
    }
    BegTimer(kTimerScroller);
    BegTimer(kTimerRequest);
    // The repeating timer first fires after a whole interval, so the first request is sent by
    // hand.
    RequestPMD(m_nRequestType);
    if (ticker)
    {
        PlaceTicker();
        BegTimer(kTimerScrolHQ);
    }
}

void QMVUIScrollerNews::PlaceTicker()
{
    const int width = this->width();
    const int height = this->height();
    // The ticker can be no wider than the bar: a setting of 900 in a bar of 800 gives 800, while
    // 300 gives a frame starting at x = 500. The inner max keeps the upper bound from falling
    // below the lower one, which std::clamp requires.
    const int tickerWidth = std::clamp(g_pSystermConfig ? g_pSystermConfig->m_nHQPMDWidth : 0, 0, std::max(0, width));
    const QRect frame(width - tickerWidth, 0, tickerWidth, height);
    if (!m_pHQScrolView)
    {
        // Built on the first start only; later starts just move it and its window.
        auto* view = qmv::make<QMVUIScrolReportView>();
        m_pHQScrolView = view;
        view->setFrame(frame);
        view->NewDispObject(QMVCVugRectMake(0, 0, tickerWidth, height), false);
        view->setHiddenTimerView(true);
        if (g_pComm && view->GetMsgWnd())
            g_pComm->Add(view->GetMsgWnd());
        addSubview(view);
        view->InitData();
        view->RequestData(nullptr);
        view->SetBackColor(m_nBackColor);
    }
    else
    {
        m_pHQScrolView->setFrame(frame);
        if (QMVCMsgWnd* wnd = m_pHQScrolView->GetMsgWnd())
        {
            wnd->SetRect(QMVCVugRectMake(0, 0, tickerWidth, height));
            // A stop took the ticker off its window: every start puts it back.
            wnd->SetView(m_pHQScrolView);
        }
    }
}

QMVUIBaseHQView* QMVUIScrollerNews::m_pHQScrol() const
{
    return m_pHQScrolView;
}

// Timers.

bool QMVUIScrollerNews::TimerRunning(int code) const
{
    // Asks the timers themselves, not the flags, and so can also answer for the ticker's timer,
    // which has no flag.
    switch (code)
    {
    case kTimerRequest:
        return m_pTimerRequest && m_pTimerRequest->isActive();
    case kTimerScroller:
        return m_pTimerScroller && m_pTimerScroller->isActive();
    case kTimerScrolHQ:
        return m_pTimerScrolHQ && m_pTimerScrolHQ->isActive();
    default:
        return false;
    }
}

void QMVUIScrollerNews::BegTimer(int code)
{
    std::unique_ptr<qmv::Timer>* slot = nullptr;
    int interval = 0;
    bool repeats = true;
    switch (code)
    {
    case kTimerRequest:
        slot = &m_pTimerRequest;
        interval = kRequestMs;
        break;
    case kTimerScroller:
        slot = &m_pTimerScroller;
        interval = kScrollMs;
        break;
    case kTimerScrolHQ:
        slot = &m_pTimerScrolHQ;
        interval = kScrolHQMs;
        // One shot: it only delays a single refresh of the ticker after a start.
        repeats = false;
        break;
    default:
        return;
    }
    // Empties the slot first, so that a restart leaves no second timer running and the assignment
    // below does not destroy a timer that may be in the middle of its signal.
    EndTimer(code);
    auto timer = std::make_unique<qmv::Timer>(this);
    connect(timer.get(), &qmv::Timer::timeout, this, [this, code] { OnTimer(code); });
    timer->start(interval, repeats);
    *slot = std::move(timer);
    // StarScroll takes these two flags as the sign that the bar is running; the ticker's one-shot
    // timer does not count.
    if (code == kTimerRequest)
        m_bTimerRequest = true;
    else if (code == kTimerScroller)
        m_bTimerScroller = true;
}

void QMVUIScrollerNews::EndTimer(int code)
{
    std::unique_ptr<qmv::Timer>* slot = nullptr;
    switch (code)
    {
    case kTimerRequest:
        slot = &m_pTimerRequest;
        m_bTimerRequest = false;
        break;
    case kTimerScroller:
        slot = &m_pTimerScroller;
        m_bTimerScroller = false;
        break;
    case kTimerScrolHQ:
        slot = &m_pTimerScrolHQ;
        break;
    default:
        return;
    }
    if (!*slot)
        return;
    (*slot)->stop();
    // A timer may be ending itself from its own signal: it goes later.
    slot->release()->deleteLater();
}

void QMVUIScrollerNews::OnTimer(int code)
{
    switch (code)
    {
    case kTimerRequest:
        RequestPMD(m_nRequestType);
        break;
    case kTimerScroller:
    {
        GetCurScrollText(1);
        if (pLabel)
        {
            pLabel->setGeometry(50, 0, width() - 50, height());
            pLabel->setText(nsNewMsg);
        }
        // Only a step that moves the text needs the strip drawn again.
        if (m_nDrawPoint != m_nDrawnPoint || !SameText(m_laidOutText, nsNewMsg))
            update(TextStrip());
        break;
    }
    case kTimerScrolHQ:
        EndTimer(kTimerScrolHQ);
        if (m_pHQScrolView && TheShared().refreshHQOnce)
        {
            // The flag is shared, so only the first bar to get here refreshes its ticker; the
            // others skip it until ResetSharedState.
            TheShared().refreshHQOnce = false;
            m_pHQScrolView->RequestData(nullptr);
        }
        break;
    default:
        break;
    }
}

// Requests and replies.

void QMVUIScrollerNews::RequestPMD(int kind)
{
    if (m_pComm)
        m_pComm->RequestPMD(kind, false, false);
}

void QMVUIScrollerNews::DealGetTradeDataSucc(const QMVTradeResult& result)
{
    if (result.m_nCode != QMVTradeCode::InfoList)
        return;
    // A reply without a number counts as failed, since -1 takes the error branch of DealPMDData.
    const int errorNo = result.m_ayNumbers.empty() ? -1 : int(result.m_ayNumbers.front());
    const QMVCHqDataBuffer* errMsg = result.m_ayTexts.empty() ? nullptr : result.m_ayTexts.front();
    DealPMDData(errorNo, errMsg, result.m_pCells);
}

void QMVUIScrollerNews::DealPMDData(int errorNo, const QMVCHqDataBuffer* errMsg, const std::vector<std::string>* items)
{
    // Stays false for an error even when its message is put on the bar: only real items count as a
    // success.
    bool shown = false;
    if (errorNo < 0)
        SetScrollText(errMsg);
    else if (items && !items->empty())
    {
        SetScrollTextArray(*items);
        shown = true;
    }
    // The count is shared while the request kind belongs to each bar, so replies to one bar also
    // move another towards its switch.
    int& empties = TheShared().emptyReplies;
    if (m_nRequestType == 0)
    {
        // Kind 0 counts only replies without items. The first makes 1, the second makes 2 and
        // switches to kind 1; successes in between do not reset the count.
        if (!shown)
            ++empties;
        if (empties > 1)
        {
            empties = 0;
            m_nRequestType = 1;
        }
    }
    else
    {
        // Kind 1 counts every reply. Starting from 0, two successes make 2 and lead back to kind
        // 0, while one failure sets 2 and leads back at once.
        ++empties;
        if (!shown)
            empties = 2;
        if (empties > 1)
        {
            empties = 0;
            m_nRequestType = 0;
        }
    }
}

// Does the same for a parsed reply, taking the first cell of each row that has one. It returns 1
// only when texts were taken, and it leaves the request kind and the shared count alone.
int QMVUIScrollerNews::GetRecPMDMsg(const QMVCJyDataParse& reply, QMVCHqDataBuffer* errMsg)
{
    if (reply.GetErrorNo() < 0)
    {
        SetScrollText(errMsg);
        return 0;
    }
    std::vector<std::string> items;
    for (const auto& row : reply.m_ayRetGrid)
        if (!row.empty())
            items.emplace_back(row.front().View());
    if (items.empty())
        return 0;
    SetScrollTextArray(items);
    return 1;
}

// Text and scrolling.

void QMVUIScrollerNews::SetScrollText(const QMVCHqDataBuffer* text)
{
    // Read before EndTimer clears it, so that a stopped bar is not set scrolling by a new text.
    const bool scrolling = m_bTimerScroller;
    if (scrolling)
        EndTimer(kTimerScroller);
    // Without a message the text already on the bar stays.
    if (text && !text->IsEmpty())
        m_strShowMsg.Copy(text);
    TakeShowMsg();
    if (scrolling)
        BegTimer(kTimerScroller);
}

void QMVUIScrollerNews::SetScrollTextArray(const std::vector<std::string>& items)
{
    const bool scrolling = m_bTimerScroller;
    if (scrolling)
        EndTimer(kTimerScroller);
    if (!items.empty())
    {
        // AddStr appends, so the former items have to go first.
        m_strShowMsg.Empty();
        for (const auto& item : std::span(items).first(std::min(items.size(), kMaxTexts)))
        {
            m_strShowMsg.AddStr(std::string_view(item));
            m_strShowMsg.AddStr(kBlanks);
        }
    }
    TakeShowMsg();
    if (scrolling)
        BegTimer(kTimerScroller);
}

void QMVUIScrollerNews::TakeShowMsg()
{
    // setFrame empties this buffer, and that must not wipe the text being shown.
    if (m_strShowMsg.IsEmpty())
        return;
    QString text = m_strShowMsg.GetNsString();
    // The same texts again keep their layout.
    if (text == nsShowMsg)
        return;
    // The new string brings its own buffer, by which SameText notices the change at the next
    // paint. The draw point stays: at -500 with a new width of 300, the next step finds -200 and
    // starts again from the right.
    nsShowMsg = std::move(text);
    // Measured once per text, in the font it is drawn with; GetCurScrollText needs it to tell when
    // the text has left the bar.
    m_nShowMsgWidth = QFontMetrics(NewsFont()).horizontalAdvance(nsShowMsg);
}

void QMVUIScrollerNews::GetCurScrollText(int)
{
    if (nsShowMsg.isEmpty())
    {
        m_nCurrentPos = 0;
        m_nDrawPoint = GetScrolNewWidth();
        return;
    }
    // A text 200 wide that starts at 514 moves down to -200, where the sum is 0 and the next step
    // returns it to 514. The sum is made in 64 bits so that a very long text cannot overflow it.
    if (int64_t(m_nDrawPoint) + m_nShowMsgWidth <= 0)
        m_nDrawPoint = GetScrolNewWidth();
    else
        --m_nDrawPoint;
    nsNewMsg = nsShowMsg;
}

int32_t QMVUIScrollerNews::GetScrolNewWidth() const
{
    const int ticker = m_pHQScrolView ? m_pHQScrolView->width() : 0;
    // A bar of 800 with a ticker of 300 gives 800 - 300 + 14 = 514, a little beyond the ticker's
    // left edge at 500, so the text comes in from under it.
    return int32_t(width() - ticker + 14);
}

int32_t QMVUIScrollerNews::GetValidCount(bool recount)
{
    // A reference to the shared value, so a recount by one bar is what the others read afterwards.
    int32_t& count = TheShared().validCount;
    if (!recount && count != -1)
        return count;
    int unit = QFontMetrics(NewsFont()).horizontalAdvance(QStringLiteral("国"));
    // Guards the division below against a font that reports no width. With a width of 514, a
    // character of 14 gives a count of 36.
    if (unit <= 0)
        unit = 8;
    count = GetScrolNewWidth() / unit;
    return count;
}

QRect QMVUIScrollerNews::TextStrip() const
{
    // The ticker covers the end of the scroll width: what lies under it is
    // not seen, and repainting it would redraw the ticker too.
    int right = std::min(GetScrolNewWidth(), width());
    // In the bar of 800 with a ticker of 300 this cuts 514 down to 500; with a hidden ticker it
    // stays 514.
    if (m_pHQScrolView && m_pHQScrolView->isVisible())
        right = std::min(right, m_pHQScrolView->x());
    return {0, 0, std::max(0, right), height()};
}

// Drawing.

void QMVUIScrollerNews::paintEvent(QPaintEvent* event)
{
    (void)event; // the painter keeps to the region asked for
    QPainter painter(this);
    // With WA_OpaquePaintEvent set, Qt clears nothing beforehand, so the whole bar has to be
    // covered before anything else is drawn.
    painter.fillRect(rect(), colorByCOLORREF(uint32_t(m_nBackColor)));
    if (!pImgBG.isNull())
        painter.drawPixmap(rect(), pImgBG);
    // Cut only when painting, so texts replaced between two paints cost no layout.
    if (!SameText(m_laidOutText, nsNewMsg))
        LayOutPieces();
    // OnTimer compares this with the next position to decide whether a repaint is needed.
    m_nDrawnPoint = m_nDrawPoint;
    int right = GetScrolNewWidth();
    // The text ends a little before the ticker, at a thin line, so that it
    // does not run into the ticker's first name.
    if (m_pHQScrolView && m_pHQScrolView->isVisible() && m_pHQScrolView->width() > 0)
    {
        const int edge = m_pHQScrolView->x();
        // With the ticker at 500 the text ends at 490 and the line stands at 495.
        right = std::min(right, edge - kTickerGap);
        painter.setPen(colorByCOLORREF(Look().divider));
        painter.drawLine(edge - kTickerGap / 2, 5, edge - kTickerGap / 2, height() - 6);
    }
    const int y = int(std::trunc((height() - 20) / 2.0 + 0.5));
    // Zero or less while the text has not reached the visible part: a start at 514 with the end at
    // 490 gives -24, and no piece is drawn.
    const int width = right - m_nDrawPoint;
    // The pieces that reach into [0, right) of the bar, found by halving.
    const qreal from = std::max(0, -m_nDrawPoint);
    // Both limits are measured from the start of the text: at draw point -100 with the end at 490,
    // the pieces between 100 and 590 are wanted.
    const qreal to = qreal(right) - m_nDrawPoint;
    // Halving needs the pieces in order of x without gaps, which is how LayOutPieces adds them.
    const auto first = std::partition_point(m_pieces.begin(), m_pieces.end(),
                                            [from](const TextPiece& piece) { return piece.x + piece.width <= from; });
    const auto end = std::partition_point(first, m_pieces.end(), [to](const TextPiece& piece) { return piece.x < to; });
    const auto firstIndex = std::size_t(first - m_pieces.begin());
    const auto endIndex = nsNewMsg.isEmpty() || width <= 0 ? firstIndex : std::size_t(end - m_pieces.begin());
    // Pieces that have left the strip forget their layout.
    for (std::size_t i = m_nFirstDrawn; i < m_nEndDrawn && i < m_pieces.size(); ++i)
        if (i < firstIndex || i >= endIndex)
            m_pieces[i].text = PlainStaticText(m_pieces[i].text.text());
    // Kept for the next paint, which clears the layouts of pieces that have left this range. It is
    // set before the early return so that an empty range is remembered too.
    m_nFirstDrawn = firstIndex;
    m_nEndDrawn = endIndex;
    if (firstIndex == endIndex)
        return;
    // Pieces are drawn whole, so the clip is what stops the last one from running past the right
    // limit.
    painter.setClipRect(QRect(m_nDrawPoint, y, width, kTextHeight), Qt::IntersectClip);
    painter.setFont(NewsFont());
    painter.setPen(colorByCOLORREF(clNewsColor));
    for (std::size_t i = firstIndex; i < endIndex; ++i)
        painter.drawStaticText(QPointF(m_nDrawPoint + m_pieces[i].x, y), m_pieces[i].text);
}

void QMVUIScrollerNews::LayOutPieces()
{
    m_pieces.clear();
    // The indices refer to the former pieces and would be wrong for the new ones.
    m_nFirstDrawn = m_nEndDrawn = 0;
    m_laidOutText = nsNewMsg;
    const QString& text = m_laidOutText;
    // Fractional widths keep the positions, which are sums of advances, from drifting over a long
    // text.
    const QFontMetricsF metrics(NewsFont());
    qsizetype start = 0;
    qreal x = 0;
    const auto cut = [&](qsizetype end)
    {
        const QString piece = text.mid(start, end - start);
        const qreal advance = metrics.horizontalAdvance(piece);
        m_pieces.push_back({x, advance, PlainStaticText(piece)});
        x += advance;
        start = end;
    };
    // Pieces end between whole characters, so that no letter is split.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    // The finder returns -1 after the last boundary, and the test against the size keeps text[at]
    // in range; the remainder is cut after the loop.
    for (qsizetype at = graphemes.toNextBoundary(); at > 0 && at < text.size(); at = graphemes.toNextBoundary())
    {
        const qsizetype length = at - start;
        // True at the first character after a run, so the blanks stay with the piece before them.
        // An item of 12 with its 7 blanks makes a piece of 19; two items of 5 are joined into one
        // of 24, since 12 is below kPieceChars.
        const bool afterBlanks = text[at - 1] == u' ' && text[at] != u' ';
        if ((afterBlanks && length >= kPieceChars) || length >= kPieceMostChars)
            cut(at);
    }
    if (start < text.size())
        cut(text.size());
}

// Touch.

void QMVUIScrollerNews::mousePressEvent(QMouseEvent* event)
{
    event->accept(); // the screen under the bar hears nothing of it
    const QPoint at = event->position().toPoint();
    // Shifts the popover to the left of the press and limits how far right it may start: a press
    // at 600 gives 390, one at 1300 gives 935 instead of 1090.
    const int left = std::min(at.x() - kPopLeftShift, kPopLeftMax);
    const QString text = nsShowMsg.isEmpty() ? QString::fromUtf8(kNoNews) : nsShowMsg;
    std::unique_ptr<qmv::Screen> page;
    if (const auto& maker = TheShared().maker)
        page = maker(text);
    if (!page)
        page = std::make_unique<PlainPromptPage>(text);
    PopViewController(std::move(page), QRect(left, at.y(), kPopWidth, kPopHeight), 1);
}

void QMVUIScrollerNews::PopViewController(std::unique_ptr<qmv::Screen> page, const QRect& rect, int)
{
    if (!page)
        return;
    if (m_popover)
        m_popover->close();
    // If closing has not already let the former page go through the handler below, it goes here,
    // later rather than at once.
    if (m_popoverPage)
        m_popoverPage.release()->deleteLater();
    QWidget* canvas = qmv::Overlay::canvasOf(this);
    // The rectangle comes in the bar's coordinates and the popover needs the canvas's; the size is
    // unchanged.
    const QRect anchor(mapTo(canvas, rect.topLeft()), rect.size());
    // The popover is handed only the page's view, so the page is held here until the popover is
    // dismissed or replaced.
    m_popoverPage = std::move(page);
    m_popRect = rect;
    qmv::View* content = m_popoverPage->view();
    auto* popover = new qmv::Popover(this, content, anchor, true, QSize(kPopWidth, kPopHeight));
    m_popover = popover;
    connect(popover, &qmv::Popover::dismissed, this,
            [this, popover]
            {
                // A late signal from a popover already replaced must not take away the page of the
                // new one.
                if (m_popover != popover)
                    return;
                m_popover = nullptr;
                if (m_popoverPage)
                {
                    m_popoverPage->sendDisappear(true);
                    m_popoverPage.release()->deleteLater();
                }
            });
    m_popoverPage->sendAppear(true);
}
