/*
 * Shows the latest news on the home page as tiles, two to a row, in a scrolling panel that turns
 * pages when pulled past an end. A request goes through the panel's requester; its answer arrives
 * in GetInfoDataSucc, which copies the rows, matches the number of tiles to them and fills the
 * tiles. Pulling drives the hints and arrows through one signed distance, negative at the top and
 * positive at the bottom, and a release far enough turns the page and asks again. A pressed tile
 * opens its article in a pop-over of the top screen.
 */
#include "screens/home/QMVUIHomePageInfoView.h"

#include "foundation/QMVVugColor.h"
#include "platform/Images.h"
#include "platform/Navigation.h"
#include "platform/Popover.h"
#include "platform/ScrollView.h"
#include "screens/info/QMVUIInfoContentViewController.h"
#include "ui/QMVUIBaseIPadViewController.h"
#include "ui/QMVUIBaseNavController.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUIImageView.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace
{

const QString kBackground = QStringLiteral("QMVUIHomePageZiXun.png");
const QString kArrow = QStringLiteral("blackArrow.png");
constexpr int kHintWidth = 300;
constexpr int kHintHeight = 40;
constexpr int kArrowWidth = 23;
constexpr int kArrowHeight = 60;
// Where the article shows: a pop-over without arrow hanging from this strip
// of the top screen, so that it stands centred over the lists and the news;
// its layout box, and the article screen's own size.
const QRect kArticleAnchor(514, 60, 200, 1);
const QRectF kArticleBox(0, 0, 534, 160);
const QSize kArticleSize(540, 580);

// The hint is born hidden; scrollViewDidPull shows the pull hints, CreateInfoView uses a label of
// its own.
QLabel* MakeHint(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPixelSize(15);
    label->setFont(font);
    QMVSetTextColor(label, Qt::black);
    label->setText(text);
    label->hide();
    return label;
}

} // namespace

// The arrow.

QMVUIHomePullArrow::QMVUIHomePullArrow(QWidget* parent)
    : qmv::View(parent)
{
    // The arrow lies over the scrolling list, so mouse events have to pass through it to what is
    // below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void QMVUIHomePullArrow::setTurned(bool turned)
{
    if (turned == m_turned)
        return;
    m_turned = turned;
    update();
}

void QMVUIHomePullArrow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The picture scaled to fit, keeping its aspect ratio; turned by a half
    // turn about its centre.
    QSize picture = qmv::Images::naturalSize(kArrow);
    // Without a natural size the widget's own size stands in, so the scaling below has a
    // proportion to work with.
    if (picture.isEmpty())
        picture = size();
    // A 46 x 60 picture in a 23 x 60 arrow shrinks to 23 x 30 and is drawn from y 15, centred.
    const QSize fitted = picture.scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    // The centre of a QRect is a whole pixel, 11 for a width of 23; the added half gives the real
    // middle, 11.5, so the turned picture covers the same columns.
    painter.translate(rect().center() + QPointF(0.5, 0.5));
    if (m_turned)
        painter.rotate(180);
    painter.translate(-(rect().center() + QPointF(0.5, 0.5)));
    painter.drawPixmap(target, qmv::Images::pixmap(kArrow, fitted));
}

// One tile.

QMVUIInfoView::QMVUIInfoView(QWidget* parent)
    : qmv::View(parent)
{
}

QMVUIInfoView::~QMVUIInfoView() = default;

// The children are made on the first pass and afterwards just placed again, so this may be called
// at any time; SetInformation does so to be sure that they exist.
void QMVUIInfoView::layoutSubviews()
{
    const int w = width();
    const int h = height();
    if (!m_title)
    {
        m_title = new QLabel(this);
        m_title->setTextFormat(Qt::PlainText);
        QFont font(QStringLiteral("Trebuchet MS"));
        font.setPixelSize(19);
        font.setBold(true);
        m_title->setFont(font);
        QMVSetTextColor(m_title, colorByCOLORREF(kHeadingColour));
        m_title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_title->setGeometry(40, 0, w - 40, 40);
    if (!m_content)
    {
        m_content = new QLabel(this);
        m_content->setTextFormat(Qt::PlainText);
        m_content->setWordWrap(true);
        m_content->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QFont font = m_content->font();
        font.setPixelSize(17);
        m_content->setFont(font);
        QMVSetTextColor(m_content, QColor(0x20, 0x20, 0x20));
    }
    // At most three lines.
    const int lines = std::max(1, QFontMetrics(m_content->font()).lineSpacing());
    // Here lines is the height of one line, not a count: at 20 pixels the label is 62 high, and at
    // 27 the limit of 80 applies instead of 83.
    m_content->setGeometry(40, 40, w - 60, std::min(80, 3 * lines + 2));
    if (!m_button)
    {
        m_button = new QMVUIImageButton(this);
        m_button->setAction([this] { OnRequestInfoDetail(); });
    }
    m_button->setGeometry(0, 0, std::max(0, w - 40), h);
    // The button has to lie above both labels to get the presses made on the text; the 40 pixels
    // at the right edge stay outside it.
    m_button->raise();
}

void QMVUIInfoView::SetInformation(const QMVImforItem* item)
{
    if (!item)
        return;
    // The tile keeps its own copy, so a later press doesn't depend on the panel's list, which the
    // next answer replaces. A null item leaves the tile as it was.
    m_item = *item;
    layoutSubviews();
    m_title->setText(m_item.m_newsSubCount);
    // A long headline ends with an ellipsis on its third line.
    const QFontMetrics metrics(m_content->font());
    const int width = std::max(1, m_content->width());
    QString shown = m_item.m_newscontent;
    // The headline is measured as one long line. With a label 240 wide and an ellipsis of 34, a
    // text of 700 stays whole, being within 720, while one of 800 is cut to 686.
    const int room = 3 * width - metrics.horizontalAdvance(QStringLiteral("……"));
    if (metrics.horizontalAdvance(shown) > 3 * width)
        shown = metrics.elidedText(shown, Qt::ElideRight, std::max(1, room));
    m_content->setText(shown);
}

void QMVUIInfoView::OnRequestInfoDetail()
{
    // A refusal row or one without a key has no article behind it, so the press does nothing.
    if (m_item.m_nIsIndex == -1 || m_item.m_nIndex.IsEmpty())
        return;
    auto* top = g_navigationController ? qobject_cast<QMVUIBaseIPadViewController*>(g_navigationController->topScreen())
                                       : nullptr;
    if (!top)
        return;
    // The article's text form, with its own bar; it asks for the article
    // when it comes on show and its close button shuts the pop-over.
    auto* article = qmv::make<QMVUIInfoContentViewController>();
    // Ownership is taken at once, so the article is freed if a later step throws; the plain
    // pointer serves to set it up before it moves into the navigation controller.
    std::unique_ptr<QMVUIInfoContentViewController> owned(article);
    article->m_nType = 0;
    article->m_bHaveReturn = true;
    // The key has to be in place before the pop-over opens, because the article asks for its text
    // on appearing.
    article->m_pInfoBase->m_sMenuID = m_item.m_nIndex;
    article->m_rcFixedBox = kArticleBox;
    article->m_bShowInViewNoNav = false;
    article->ResetViewBox(kArticleBox);
    auto navigation = std::make_unique<QMVUIBaseNavController>(std::move(owned));
    top->PopViewControllerWithoutArrow(std::move(navigation), kArticleAnchor, 1);
    if (top->popoverVC)
        top->popoverVC->setContentSize(kArticleSize);
}

// The panel.

QMVUIHomePageInfoView::QMVUIHomePageInfoView(QWidget* parent)
    : qmv::View(parent)
    , m_info(std::make_unique<QMVCInfoBase>())
{
    m_info->setM_pDelegate(this);
}

QMVUIHomePageInfoView::~QMVUIHomePageInfoView()
{
    if (m_info)
        m_info->setM_pDelegate(nullptr);
}

void QMVUIHomePageInfoView::layoutSubviews()
{
    LayoutView();
}

void QMVUIHomePageInfoView::LayoutView()
{
    QSize picture = qmv::Images::naturalSize(kBackground);
    // Without its picture the panel takes its measures from its own frame.
    if (picture.isEmpty())
        picture = size();
    const int pw = picture.width();
    const int ph = picture.height();
    LayoutHeading(picture);

    // A picture of 680 x 385 gives tiles of 340 x 160. The scrolling area is then 325 high, which
    // is the 5 pixels above the first row plus two whole rows.
    m_fContentWidth = float(pw);
    m_fCellWidth = float(pw) / 2;
    m_fCellHeigth = float(ph - 65) / 2;
    m_fContentHeight = kRows * m_fCellHeigth;

    const int scrollHeight = std::max(0, ph - 60);
    LayoutScroll(pw, scrollHeight);
    LayoutPullHints(pw, scrollHeight);
    LayoutEmptyHint(pw, scrollHeight);
}

void QMVUIHomePageInfoView::LayoutHeading(QSize picture)
{
    if (!m_background)
    {
        m_background = new QMVUIImageView(kBackground, this);
        m_background->lower();
    }
    m_background->setFrame(QRect(QPoint(0, 0), picture));
    if (!m_title)
    {
        m_title = new QLabel(this);
        m_title->setTextFormat(Qt::PlainText);
        m_title->setAlignment(Qt::AlignCenter);
        QFont font = m_title->font();
        font.setPixelSize(19);
        m_title->setFont(font);
        QMVSetTextColor(m_title, Qt::white);
        m_title->setText(QStringLiteral("最新要闻"));
    }
    m_title->setGeometry(0, 5, 100, 40);
}

void QMVUIHomePageInfoView::LayoutScroll(int pw, int scrollHeight)
{
    if (!m_scroll)
    {
        m_scroll = new qmv::ScrollView(this);
        m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scroll->setStyleSheet(QStringLiteral("background: transparent;"));
        m_scroll->viewport()->setAutoFillBackground(false);
        m_contentView = new qmv::View;
        m_scroll->setWidget(m_contentView);
        // The edge is folded into the sign: 30 pixels at the top become -30, at the bottom 30. The
        // methods below rely on this.
        connect(m_scroll, &qmv::ScrollView::pulling, this,
                [this](qmv::ScrollView::Edge edge, int distance)
                { scrollViewDidPull(edge == qmv::ScrollView::Edge::Top ? -distance : distance); });
        connect(m_scroll, &qmv::ScrollView::pulled, this,
                [this](qmv::ScrollView::Edge edge, int distance)
                {
                    scrollViewWillBeginDecelerating(edge == qmv::ScrollView::Edge::Top ? -distance : distance);
                    // A pull of 0 hides the hints and arrows again, whether or not a page is about
                    // to turn.
                    scrollViewDidPull(0);
                });
    }
    m_scroll->setGeometry(0, 55, pw, scrollHeight);
    // The extra 5 pixels match the gap CreateInfoView leaves above the first row; without them the
    // last row would be cut.
    m_contentView->resize(pw, int(m_fContentHeight) + 5);
}

// The hints and arrows stand over the scrolling area's edges, on show only
// while the list is pulled past an end.
void QMVUIHomePageInfoView::LayoutPullHints(int pw, int scrollHeight)
{
    // The hints are centred: a panel 680 wide puts them at x 190. One 200 wide would give -50, so
    // the hint starts at 0 and takes the panel's width.
    int hx = (pw - kHintWidth) / 2;
    int hw = kHintWidth;
    if (hx < 0)
        hx = 0, hw = pw;
    if (!m_backPage)
        m_backPage = MakeHint(this, QStringLiteral("下拉向前翻页"));
    m_backPage->setGeometry(hx, 55, hw, kHintHeight);
    if (!m_nextPage)
        m_nextPage = MakeHint(this, QStringLiteral("上拉向后翻页"));
    m_nextPage->setGeometry(hx, 55 + scrollHeight - kHintHeight, hw, kHintHeight);
    if (!m_arrowUp)
    {
        m_arrowUp = new QMVUIHomePullArrow(this);
        m_arrowUp->hide();
    }
    m_arrowUp->setGeometry(std::max(0, hx - kArrowWidth), 55, kArrowWidth, std::min(kArrowHeight, scrollHeight));
    if (!m_arrowDown)
    {
        m_arrowDown = new QMVUIHomePullArrow(this);
        // The bottom arrow rests turned, the opposite of the top one, so that one picture serves
        // both directions.
        m_arrowDown->setTurned(true);
        m_arrowDown->hide();
    }
    m_arrowDown->setGeometry(std::max(0, hx - kArrowWidth), 55 + std::max(0, scrollHeight - kArrowHeight), kArrowWidth,
                             std::min(kArrowHeight, scrollHeight));
    // Raised on each layout, since these lie over the scrolling area and would be hidden beneath
    // it.
    for (QWidget* w : {static_cast<QWidget*>(m_backPage.data()), static_cast<QWidget*>(m_nextPage.data()),
                       static_cast<QWidget*>(m_arrowUp.data()), static_cast<QWidget*>(m_arrowDown.data())})
        w->raise();
}

void QMVUIHomePageInfoView::LayoutEmptyHint(int pw, int scrollHeight)
{
    if (!m_empty)
    {
        m_empty = new QLabel(this);
        m_empty->setTextFormat(Qt::PlainText);
        m_empty->setAlignment(Qt::AlignCenter);
        QMVSetTextColor(m_empty, QColor(0x80, 0x80, 0x80));
        m_empty->setText(QStringLiteral("暂无要闻"));
        m_empty->hide();
    }
    m_empty->setGeometry(0, 55, pw, std::min(scrollHeight, 60));
}

void QMVUIHomePageInfoView::OnReflush()
{
    OnRequestData();
}

void QMVUIHomePageInfoView::OnRequestData()
{
    if (!m_info)
        return;
    // The page size has to be set before the request is built.
    m_info->m_nMaxCount = kPageCount;
    QMVCHqDataBuffer text;
    m_info->GetInfo(nullptr, &text, 0, false);
}

void QMVUIHomePageInfoView::GetInfoDataSucc()
{
    if (!m_info)
        return;
    m_items = m_info->m_ayData;
    CreateInfoView();
}

void QMVUIHomePageInfoView::CreateInfoView()
{
    // An answer can come before the first layout, when there is neither a parent for the tiles nor
    // a cell size to place them by.
    if (!m_contentView)
        LayoutView();
    const std::size_t n = m_items.size();
    // Tiles are reused between pages; the two loops make or drop just the difference.
    while (m_tiles.size() < n)
    {
        auto* tile = new QMVUIInfoView(m_contentView);
        // Qt doesn't show a child added to a parent already on show, so the tile is shown by hand.
        tile->show();
        m_tiles.emplace_back(tile);
    }
    while (m_tiles.size() > n)
    {
        // Deletion waits for the event loop, so a tile whose own handler is still running isn't
        // destroyed under it.
        if (QMVUIInfoView* tile = m_tiles.back())
            tile->deleteLater();
        m_tiles.pop_back();
    }
    // Two tiles a row.
    for (std::size_t i = 0; i < m_tiles.size(); ++i)
    {
        // Tile 3 falls in row 1, column 1; with cells of 340 x 160 it stands at (340, 165).
        const std::size_t row = i / 2;
        const std::size_t column = i % 2;
        if (QMVUIInfoView* tile = m_tiles[i])
            tile->setFrame(
                QRect(int(column * m_fCellWidth), int(5 + row * m_fCellHeigth), int(m_fCellWidth), int(m_fCellHeigth)));
    }
    SetInfoViewValue();
    // A refusal row counts as an item, so the hint stays hidden and the row's tile shows what it
    // says.
    if (m_empty)
        m_empty->setVisible(n == 0);
}

void QMVUIHomePageInfoView::SetInfoViewValue()
{
    for (std::size_t i = 0; i < m_items.size() && i < m_tiles.size(); ++i)
        if (QMVUIInfoView* tile = m_tiles[i])
            tile->SetInformation(&m_items[i]);
}

void QMVUIHomePageInfoView::OnPageNext()
{
    // When there is no page to turn to, the list stays where it was and nothing is asked.
    if (!m_info || !m_info->NextPage())
        return;
    // The next page is read from its top, the previous one from its end.
    if (m_scroll)
        m_scroll->setContentOffset({0, 0});
    OnReflush();
}

void QMVUIHomePageInfoView::OnPageBack()
{
    if (!m_info || !m_info->BackPage())
        return;
    if (m_scroll && m_contentView)
        m_scroll->setContentOffset({0, m_contentView->height()});
    OnReflush();
}

void QMVUIHomePageInfoView::scrollViewDidPull(int pull)
{
    // The full distance itself already counts as far enough, as it does on release, so the hint
    // promises a turn exactly when one follows. A pull of 0 ends in state 3, which gives the
    // bottom hint its resting text.
    if (pull <= -kPullThreshold)
        setState(1);
    else if (pull < 0)
        setState(2);
    else if (pull >= kPullThreshold)
        setState(4);
    else
        setState(3);
    // Only the hint of the end being pulled is on show.
    if (m_backPage)
        m_backPage->setVisible(pull < 0);
    if (m_arrowUp)
        m_arrowUp->setVisible(pull < 0);
    if (m_nextPage)
        m_nextPage->setVisible(pull > 0);
    if (m_arrowDown)
        m_arrowDown->setVisible(pull > 0);
}

// States 1 and 2 belong to the top hint, 3 and 4 to the bottom one; 1 and 4 mean that letting go
// turns the page. The hints and arrows must exist by now: LayoutView makes them in the same pass
// that connects the pull signals.
void QMVUIHomePageInfoView::setState(int state)
{
    switch (state)
    {
    case 1:
        m_backPage->setText(QStringLiteral("释放立即翻页..."));
        m_arrowUp->setTurned(true);
        break;
    case 2:
        m_backPage->setText(QStringLiteral("下拉向前翻页..."));
        m_arrowUp->setTurned(false);
        break;
    case 3:
        m_nextPage->setText(QStringLiteral("上拉向后翻页..."));
        m_arrowDown->setTurned(true);
        break;
    case 4:
        m_nextPage->setText(QStringLiteral("释放立即翻页..."));
        m_arrowDown->setTurned(false);
        break;
    default:
        break;
    }
    m_state = state;
}

// The sign picks the direction: past the top goes back, past the bottom goes on. A shorter pull
// starts no timer, and the delay runs before the list changes.
void QMVUIHomePageInfoView::scrollViewWillBeginDecelerating(int pull)
{
    if (pull <= -kPullThreshold)
        qmv::Timer::singleShot(this, kPageDelayMs, [this] { OnPageBack(); });
    else if (pull >= kPullThreshold)
        qmv::Timer::singleShot(this, kPageDelayMs, [this] { OnPageNext(); });
}
