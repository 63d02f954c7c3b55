/*
 * Lays out a grid with a frozen corner, head row and first column, and turns pages when the body
 * is pulled past its top or bottom. Each scroll or pull of the body enters scrollViewDidScroll,
 * which copies the offset to the two follower panes, shifts the page labels and arrows, and sets
 * the pull state. The release is judged separately by PageTurnTest, which starts a delayed
 * OnPageBack or OnPageNext. Panes, labels and arrows are made by the first InitFrame and only
 * re-placed by later ones, so setState must not run before it.
 */
#include "ui/grids/QMVUIBaseGridView.h"

#include "foundation/QMVCDisStyleObj.h"
#include "platform/Clock.h"
#include "platform/Images.h"
#include "platform/Theme.h"

#include <QLabel>
#include <QScrollBar>
#include <QTransform>

#include <algorithm>

namespace
{

const char* const kBackText = "下拉向前翻页";
const char* const kNextText = "上拉向后翻页";
const char* const kReleaseFormat = "释放立即翻页 %1/%2  共%3条";
const char* const kBackFormat = "下拉向前翻页 %1/%2  共%3条";
const char* const kNextFormat = "上拉向后翻页 %1/%2  共%3条";

// The label has no parent yet; the caller hands it to the body with addOverhang.
QLabel* PageLabel(const char* text)
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(qmv::Theme::font(14));
    label->setText(QString::fromUtf8(text));
    label->setStyleSheet(QStringLiteral("background:transparent;color:#ffffff;"));
    return label;
}

// Setting a style sheet styles the widget and all it holds again, even when
// the sheet is the same: each layout sets only the ones that change.
void SetSheet(QWidget* widget, const QString& sheet)
{
    if (widget && widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

void SetTextColour(QLabel* label, const QString& colour)
{
    SetSheet(label, QStringLiteral("background:transparent;color:%1;").arg(colour));
}

} // namespace

QMVUIBaseGridView::QMVUIBaseGridView(QWidget* parent)
    : qmv::View(parent)
{
}

void QMVUIBaseGridView::setUp()
{
    InitSizeAndStyle();
    m_bTopDraging = false;
    m_bLeftDraging = false;
    m_bCenterpDraging = false;
    nCurPage = 1;
    nPageCount = 1;
}

// Writes fields only: panes that already exist are not resized here, and the body's content size
// catches up at its next scroll.
void QMVUIBaseGridView::InitSizeAndStyle()
{
    m_nScrollStyle = 0;
    m_nTopViewHeight = 43;
    m_nLeftViewWidth = 100;
    m_nDefaultCellHeight = 43;
    m_nDefaultCellWidth = 80;
    nCurPage = 1;
    nPageCount = 1;
    m_nMaxCount = 0;
    m_szCenterViewSize = QSizeF(480, 0);
}

void QMVUIBaseGridView::setFrame(const QRect& frame)
{
    qmv::View::setFrame(frame);
    if (m_bIsOtherBG)
    {
        setBackgroundColor(Qt::white);
        SetSheet(m_topLeft, QStringLiteral("background:#ffffff;"));
        for (QMVUIScrollView* pane : {m_top, m_left, m_center})
            if (pane)
                SetSheet(pane->viewport(), QStringLiteral("background:#ffffff;"));
        SetTextColour(m_backPage, QStringLiteral("#000000"));
        SetTextColour(m_nextPage, QStringLiteral("#000000"));
        if (m_arrowUp)
        {
            m_arrowImage = QStringLiteral("blackArrow.png");
            // Passing the current angle back keeps the turn and only redraws the arrow with the
            // new image.
            TurnArrow(m_arrowUp, m_upTurn, m_upTurn);
            TurnArrow(m_arrowDown, m_downTurn, m_downTurn);
        }
    }
    // Runs after the recolouring above, so a non-zero m_nBackStyle has the last word on the label
    // colours.
    InitFrame(frame);
}

// Only the body accepts the user's scrolling and is connected to handlers. A follower gets its
// offset from SetScrollViewContent, so nothing feeds back from it to the body.
QMVUIScrollView* QMVUIBaseGridView::MakePane(bool body)
{
    auto* pane = new QMVUIScrollView(this);
    pane->setSupportSingleScroll(body);
    pane->setScrollEnabled(body);
    pane->setPullEnabled(body);
    // The body's bar tells where the grid stands; a follower's would stand
    // inside the grid, between the first column and the cells.
    pane->setShowsIndicator(body);
    pane->show();
    if (body)
    {
        connect(pane, &qmv::ScrollView::scrolled, this, [this, pane] { scrollViewDidScroll(pane); });
        // Pulls share the scroll handler, which reads pulledOffset, so the labels and state keep
        // up past the ends as well.
        connect(pane, &qmv::ScrollView::pulling, this, [this, pane] { scrollViewDidScroll(pane); });
        connect(pane, &QMVUIScrollView::willBeginDragging, this, [this, pane] { scrollViewWillBeginDragging(pane); });
        // The end of a drag is also treated as the end of deceleration, so both handlers run one
        // after the other.
        connect(pane, &QMVUIScrollView::didEndDragging, this,
                [this, pane]
                {
                    scrollViewDidEndDragging(pane, true);
                    scrollViewDidEndDecelerating(pane);
                });
        // The release (or a wheel at an end) is where the pane starts to
        // spring back: the pull it had decides the page.
        connect(pane, &qmv::ScrollView::pulled, this,
                [this, pane](qmv::ScrollView::Edge edge, int distance)
                {
                    pane->CatchStarPoint();
                    Follow(false);
                    // Adds the pull to the offset to get the signed value PageTurnTest expects. At
                    // the top, offset 0 with distance 70 becomes -70 and turns back; at the
                    // bottom, offset 343 with distance 70 becomes 413, which is 70 past a
                    // PullHeight of 343 and turns on.
                    QPoint offset = pane->contentOffset();
                    if (edge == qmv::ScrollView::Edge::Top)
                        offset.ry() -= distance;
                    else if (edge == qmv::ScrollView::Edge::Bottom)
                        offset.ry() += distance;
                    PageTurnTest(offset);
                    // Without a drag, as with a wheel, no end-of-drag call follows to release the
                    // point caught above. During a drag, scrollViewDidEndDragging does it.
                    if (!pane->dragging())
                        pane->ReleaseStarPoint();
                });
    }
    return pane;
}

void QMVUIBaseGridView::InitFrame(const QRect& frame)
{
    PlacePanes(frame);
    // Must follow PlacePanes, because it reads the widths of the corner and the body and adds its
    // labels to the panes.
    PlacePageLabels();
    if (g_pDefStyle && g_pDefStyle->m_nBackStyle != 0)
    {
        SetTextColour(m_backPage, QStringLiteral("#161616"));
        SetTextColour(m_nextPage, QStringLiteral("#161616"));
    }
}

// The fixed corner, the head row, the first column and the body, which
// scrolls both ways.
void QMVUIBaseGridView::PlacePanes(const QRect& frame)
{
    const int W = frame.width();
    const int H = frame.height();
    if (!m_topLeft)
    {
        m_topLeft = new QWidget(this);
        m_topLeft->show();
    }
    // The corner fixes the split for the other panes. With the default sizes, a 400 by 600 frame
    // gives a 100 by 43 corner, a 300 by 43 head row, a 100 by 557 first column and a 300 by 557
    // body.
    m_topLeft->setGeometry(0, 0, m_nLeftViewWidth, m_nTopViewHeight);
    const int cw = m_topLeft->width();
    const int ch = m_topLeft->height();
    if (!m_top)
    {
        m_top = MakePane(false);
        // The content size is given once, at creation; later changes come through
        // SetCenterViewSize, not through a new layout.
        m_top->setContentSize(QSize(int(m_szCenterViewSize.width()), ch));
    }
    // A frame narrower than the first column gives a pane of width 0 instead of a negative one.
    m_top->setGeometry(cw, 0, std::max(0, W - cw), ch);
    if (!m_left)
    {
        m_left = MakePane(false);
        m_left->setContentSize(QSize(cw, int(m_szCenterViewSize.height())));
    }
    m_left->setGeometry(0, ch, cw, std::max(0, H - ch));
    if (!m_center)
    {
        m_center = MakePane(true);
        m_center->setContentSize(m_szCenterViewSize.toSize());
    }
    m_center->setGeometry(cw, ch, std::max(0, W - cw), std::max(0, H - ch));
    m_center->raise();
}

// The labels over and under the body that a pull turns the page with, each
// with its arrow.
void QMVUIBaseGridView::PlacePageLabels()
{
    const int cw = m_topLeft->width();
    const int bodyWidth = m_center->width();
    // Centres the label over the body. A body 480 wide gives x0 = 90 and the full 300; one 250
    // wide gives -25, so the label starts at 0 and shrinks to 250.
    double x0 = (bodyWidth - double(kLabelWidth)) / 2.0;
    int labelWidth = kLabelWidth;
    if (x0 < 0)
    {
        x0 = 0;
        labelWidth = bodyWidth;
    }
    // Ends 10 above the first row, so it comes into view only when the body is pulled down.
    const QRect backFrame(int(x0), -50, labelWidth, 40);
    if (!m_backPage)
    {
        m_backPage = PageLabel(kBackText);
        m_center->addOverhang(m_backPage, backFrame);
    }
    else
        m_center->setOverhangFrame(m_backPage, backFrame);
    // Arrows that find no room left of the label go to the first column's edge.
    const bool inColumn = x0 - kArrowWidth < 0;
    QMVUIScrollView* host = inColumn ? m_left : m_center;
    // A body 320 wide leaves x0 = 10, less than the arrow's 23, so with a first column of 100 the
    // arrow goes into that column at 77.
    const int arrowX = inColumn ? cw - kArrowWidth : int(x0) - kArrowWidth;
    const int contentHeight = m_center->contentSize().height();
    PlaceArrow(host, m_arrowUp, QRect(arrowX, -60, kArrowWidth, kArrowHeight), m_upTurn);
    const QRect nextFrame(int(x0), contentHeight + 10, labelWidth, 40);
    if (!m_nextPage)
    {
        m_nextPage = PageLabel(kNextText);
        m_center->addOverhang(m_nextPage, nextFrame);
    }
    else
        m_center->setOverhangFrame(m_nextPage, nextFrame);
    PlaceArrow(host, m_arrowDown,
               QRect((inColumn ? cw : nextFrame.x()) - kArrowWidth, contentHeight, kArrowWidth, kArrowHeight),
               m_downTurn);
    // Recorded only after both arrows are placed: PlaceArrow compares the new host with this old
    // one, and setting it earlier would leave an arrow in its former pane.
    m_arrowHost = host;
}

// An arrow overhanging the host pane, made on first use; it moves to a new
// host when the arrows change pane.
void QMVUIBaseGridView::PlaceArrow(QMVUIScrollView* host, QLabel*& arrow, const QRect& arrowFrame, int& turn)
{
    if (!arrow)
    {
        arrow = new QLabel;
        arrow->setAlignment(Qt::AlignCenter);
        arrow->setStyleSheet(QStringLiteral("background:transparent;"));
        // The turn already holds the starting angle, 0 for the up arrow and 180 for the down
        // arrow, so this only draws the image.
        TurnArrow(arrow, turn, turn);
    }
    if (m_arrowHost != host || !host->overhangFrame(arrow).isValid())
        host->addOverhang(arrow, arrowFrame);
    else
        host->setOverhangFrame(arrow, arrowFrame);
}

// The label under the body is not moved here; it takes the new content height at the next scroll
// or layout.
bool QMVUIBaseGridView::SetCenterViewSize(QSizeF size)
{
    if (size == m_szCenterViewSize)
        return false;
    m_szCenterViewSize = size;
    if (m_center)
        m_center->setContentSize(size.toSize());
    // The head row takes only the new width and the first column only the new height, so neither
    // gains room to scroll along its fixed axis.
    if (m_top)
        m_top->setContentSize(QSize(int(size.width()), m_top->contentSize().height()));
    if (m_left)
        m_left->setContentSize(QSize(m_left->contentSize().width(), int(size.height())));
    return true;
}

// Scales the body's offset by the ratio of pane sizes, on the one axis the follower shares. A head
// row as wide as the body takes an offset of 120 unchanged; one half as wide would take 60.
void QMVUIBaseGridView::SetScrollViewContent(QMVUIScrollView* follower, const QRectF& rect, bool flash)
{
    // A rectangle without width or height would make the scaling below divide by zero.
    if (!follower || rect.width() <= 0 || rect.height() <= 0)
    {
        if (follower && (follower == m_top || follower == m_left))
        {
            // A pane of no size: copy the offset one to one.
            QPoint offset = follower->contentOffset();
            if (follower == m_top)
                offset.setX(int(rect.x()));
            else
                offset.setY(int(rect.y()));
            follower->setContentOffset(offset);
        }
        return;
    }
    QPoint offset = follower->contentOffset();
    if (follower == m_top)
        offset.setX(int(follower->width() * rect.x() / rect.width()));
    else if (follower == m_left)
        offset.setY(int(follower->height() * rect.y() / rect.height()));
    else
        return;
    follower->setContentOffset(offset);
    (void)flash;
}

void QMVUIBaseGridView::Follow(bool flash)
{
    if (!m_center)
        return;
    const QPoint offset = m_center->contentOffset();
    const QRectF rect(offset.x(), offset.y(), m_center->width(), m_center->height());
    SetScrollViewContent(m_top, rect, flash);
    SetScrollViewContent(m_left, rect, flash);
}

// Content 900 high in a pane 557 high gives 343, the offset at which the last row is fully in
// view; a pull from there is measured as y minus this value.
int QMVUIBaseGridView::PullHeight() const
{
    // The content shorter than the pane counts as exactly filling it, so a
    // sideways fling of a short page turns nothing.
    return std::max(0, m_center->contentSize().height() - m_center->height());
}

void QMVUIBaseGridView::scrollViewDidScroll(QMVUIScrollView* scrollView)
{
    if (!m_center || scrollView != m_center)
        return;
    Follow(false);
    const QPoint offset = m_center->pulledOffset();
    const int w = m_center->width();
    const int contentHeight = m_center->contentSize().height();

    QRect back = m_center->overhangFrame(m_backPage);
    // Overhang frames are in content coordinates, so the sideways offset is added to keep the
    // label centred in view. With width 480 and offset 40, half is 90 and x is 130; a body
    // narrower than the label puts it at the visible left edge.
    const int half = (w - kLabelWidth) / 2;
    const int x = half < 0 ? offset.x() : offset.x() + half;
    back.moveLeft(x);
    m_center->setOverhangFrame(m_backPage, back);
    // Arrows move only when they sit on the body with 23 free beside the label. In the first
    // column they stay put, as that pane does not scroll sideways.
    const bool arrowsFollow = x - kArrowWidth >= offset.x();
    if (arrowsFollow && m_arrowHost == m_center)
        m_center->setOverhangFrame(m_arrowUp, QRect(x - kArrowWidth, -60, kArrowWidth, kArrowHeight));
    QRect next = m_center->overhangFrame(m_nextPage);
    next.moveTo(x, contentHeight + 10);
    m_center->setOverhangFrame(m_nextPage, next);
    if (arrowsFollow && m_arrowHost == m_center)
        m_center->setOverhangFrame(m_arrowDown, QRect(x - kArrowWidth, contentHeight + 10, kArrowWidth, kArrowHeight));

    // The size field is public and can be written without SetCenterViewSize, as InitSizeAndStyle
    // does; this brings the body's content back in line with it.
    if (m_center->contentSize() != m_szCenterViewSize.toSize())
        m_center->setContentSize(m_szCenterViewSize.toSize());

    const int y = offset.y();
    const int h = PullHeight();
    // The tests run from the top pull downwards. With a PullHeight of 343, y = -60 is kPulledBack,
    // -1 is kPullingBack, 0 to 402 is kIdle, and 403 or more is kPulledNext.
    if (y <= -kPullToTurn)
        setState(kPulledBack);
    else if (y < 0)
        setState(kPullingBack);
    else if (y - h >= kPullToTurn)
        setState(kPulledNext);
    else
        setState(kIdle);
}

QString QMVUIBaseGridView::PageText(const char* format) const
{
    // Each arg fills the lowest place marker left, so the order must stay current page, page
    // count, row total.
    return QString::fromUtf8(format).arg(nCurPage).arg(nPageCount).arg(m_nMaxCount);
}

void QMVUIBaseGridView::TurnArrow(QLabel* arrow, int& turn, int degrees)
{
    // Stored before the null check, so an arrow made later by PlaceArrow is drawn at this angle.
    turn = degrees;
    if (!arrow)
        return;
    const QPixmap image = qmv::Images::pixmap(m_arrowImage, QSize(kArrowWidth, kArrowHeight));
    // Rotates a fresh image each time, so the angle is absolute and repeated calls do not add up.
    arrow->setPixmap(degrees == 0 ? image : image.transformed(QTransform().rotate(degrees)));
}

// Runs on every scroll step, even when the state is unchanged, which keeps the page numbers in the
// text current. Each state updates one end only and leaves the other end's label as it was.
void QMVUIBaseGridView::setState(int state)
{
    switch (state)
    {
    case kPulledBack:
        m_backPage->setText(PageText(kReleaseFormat));
        TurnArrow(m_arrowUp, m_upTurn, 180);
        break;
    case kPullingBack:
        m_backPage->setText(PageText(kBackFormat));
        TurnArrow(m_arrowUp, m_upTurn, 0);
        m_arrowUp->show();
        break;
    // Covers normal scrolling and a bottom pull of less than 60, so it readies the lower label and
    // arrow.
    case kIdle:
        m_nextPage->setText(PageText(kNextFormat));
        TurnArrow(m_arrowDown, m_downTurn, 180);
        m_arrowDown->show();
        break;
    case kPulledNext:
        m_nextPage->setText(PageText(kReleaseFormat));
        TurnArrow(m_arrowDown, m_downTurn, 0);
        break;
    default:
        break;
    }
    m_nState = state;
}

// Uses the same limits as scrollViewDidScroll, so a release does what the label announced. Nothing
// merges repeated calls: each one past a limit starts its own 300 ms timer and its own page turn.
void QMVUIBaseGridView::PageTurnTest(QPoint offset)
{
    const int y = offset.y();
    const int h = PullHeight();
    if (y <= -kPullToTurn)
        qmv::Timer::singleShot(this, kTurnDelayMs, [this] { OnPageBack(); });
    else if (y - h >= kPullToTurn)
        qmv::Timer::singleShot(this, kTurnDelayMs, [this] { OnPageNext(); });
}

// Rounds up to whole pages: 93 rows at 20 a page give 4 + 1 = 5, 80 rows give 4, and 0 rows give
// 0. Set maxShowRows first, since the base setter does not recount; while it is 0, the page count
// stays as it was.
void QMVUIBaseGridView::setNMaxCount(int count)
{
    m_nMaxCount = count;
    if (maxShowRows != 0)
        nPageCount = count / maxShowRows + (count % maxShowRows > 0 ? 1 : 0);
}

// Changes only the page number and stops at 1; no rows are loaded or moved here.
void QMVUIBaseGridView::OnPageBack()
{
    if (nCurPage > 1)
        --nCurPage;
}

// Stops at the last page, so with a page count of 0 or 1 the number stays at 1.
void QMVUIBaseGridView::OnPageNext()
{
    if (nCurPage < nPageCount)
        ++nCurPage;
}

void QMVUIBaseGridView::scrollViewWillBeginDragging(QMVUIScrollView* scrollView)
{
    if (scrollView != m_center)
        return;
    // The flag and the caught point are paired with the clearing and release in
    // scrollViewDidEndDragging.
    m_bCenterpDraging = true;
    m_center->CatchStarPoint();
    Follow(false);
}

void QMVUIBaseGridView::scrollViewDidEndDragging(QMVUIScrollView* scrollView, bool /*willDecelerate*/)
{
    if (scrollView != m_center)
        return;
    m_bCenterpDraging = false;
    m_center->ReleaseStarPoint();
    Follow(true);
}

void QMVUIBaseGridView::scrollViewWillBeginDecelerating(QMVUIScrollView* scrollView)
{
    if (scrollView != m_center)
        return;
    m_center->CatchStarPoint();
    Follow(false);
    // Reads the pull from pulledOffset, where the pulled handler in MakePane rebuilds it from the
    // edge and distance.
    PageTurnTest(m_center->pulledOffset());
}

void QMVUIBaseGridView::scrollViewDidEndDecelerating(QMVUIScrollView* scrollView)
{
    if (scrollView != m_center)
        return;
    m_center->ReleaseStarPoint();
    Follow(true);
}

void QMVUIBaseGridView::AddDragView(int /*x*/, int /*type*/)
{
    if (!m_center || !m_top)
        return;
    // The comparison keeps the grid from deleting itself should it carry this tag, and deleteLater
    // puts the deletion off until control returns to the event loop.
    if (auto* indicator = viewWithTag(17); indicator && indicator != this)
        indicator->deleteLater();
}
