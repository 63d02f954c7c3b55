// The three-pane container: layout, the tab row, stocks and the panes'
// reports. Touch tracking of the tabs is in QMVUIMutilHQViewsTouch.cpp.

#include "screens/stock/QMVUIMutilHQViews.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVVugColor.h"
#include "platform/Images.h"
#include "screens/stock/QMVUIHQTitlebarItem.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUIImageView.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{

// Lays a stock out over up to three side-by-side quote panes under a title row of code, name and
// page tabs. A new frame runs LoadPageInfo, which makes whatever is still lacking, places
// everything and then pages the tabs with ResetButtonList. SetStock passes a stock to the title
// labels and to the panes that do not hold a fixed index. A swipe reported by a pane, or a tab
// dropped on one, goes through ReplacePane, which swaps in a new view from the factory. The touch
// code shares the tab list, the tabs' home rectangles and the panes, so tabs must be created and
// placed before a touch can find one.
constexpr uint32_t kTabSelectedColour = 0xFFFF00;
constexpr uint32_t kTabColour = 0xFFFFFF;
constexpr uint32_t kNameColour = 0xFFFF00;
constexpr int kLabelPixels = 20;
constexpr int kLabelMinPixels = 10;
constexpr int kCodeWidth = 100;
constexpr int kNameWidth = 150;
constexpr QSize kMoreSize(20, 30); // without its artwork

// The pages of the tab row, in order. A tab's page type is its tag − 4096.
struct TabRow
{
    const char* title;
    int tag;
    int style; // 1 the chart images, 0 the others
};

// The order here is the order in the row, and it need not follow the page types: tag 4103 stands
// fourth and gives page type 4103 − 4096 = 7, ahead of 4100, which gives 4. Each page type needs a
// row in the factory's table, or a drop of the tab leaves the old pane in place.
constexpr TabRow kTabs[] = {
    {"K线", 4097, 1},  {"分时", 4098, 1}, {"报价", 4099, 1}, {"明细", 4103, 0}, {"F10", 4100, 0},
    {"财务", 4101, 0}, {"资讯", 4102, 0}, {"上指", 4104, 1}, {"深指", 4105, 1},
};

constexpr int kFirstPanes[] = {1, 2, 3}; // K-line, intraday, quote panel

// The factory gives page types 8 and 9 their own instrument, so SetStock must pass over them or
// the user's stock would replace the index.
bool IsIndexPane(int pageType)
{
    return pageType == 8 || pageType == 9;
}

int TruncWidth(qreal w)
{
    return int(std::trunc(w));
}

// The label's colour and its text's size in one style, which the theme's
// own style would otherwise override.
void StyleLabel(QLabel* label, uint32_t colour, int pixels)
{
    // The colour is kept as a property because each restyle rewrites the whole style sheet;
    // FitText reads it back when only the size changes.
    label->setProperty("qmvColour", colour);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent; font-size: %2px;")
                             .arg(colorByCOLORREF(colour).name())
                             .arg(pixels));
}

// Draws the label's text smaller, down to a floor, until it fits its width.
void FitText(QLabel* label)
{
    QFont font = label->font();
    int size = kLabelPixels;
    // Sizes 20 down to 11 are measured and the first that fits is taken. If none fits, the loop
    // ends at 10, which is used unmeasured, so a very long name can still be cut off.
    for (; size > kLabelMinPixels; --size)
    {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(label->text()) <= label->width())
            break;
    }
    StyleLabel(label, label->property("qmvColour").toUInt(), size);
}

QLabel* TitleLabel(QWidget* parent, const QRect& frame, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setGeometry(frame);
    label->show();
    return label;
}

void SetTextColour(QLabel* label, uint32_t colour)
{
    if (label)
        StyleLabel(label, colour, kLabelPixels);
}

// Without a style object this is false, so the darker row image and the light title colours are
// used.
bool WhiteTheme()
{
    return g_pDefStyle && g_pDefStyle->m_nBackStyle != 0;
}

} // namespace

QMVUIMutilHQViews::QMVUIMutilHQViews(QWidget* parent)
    : QMVUIBaseHQView(parent)
{
}

QMVUIMutilHQViews::~QMVUIMutilHQViews()
{
    // The owner is dropped first, so a report from a pane during the teardown finds no delegate.
    // The panes are child widgets that QWidget's destructor deletes later, so they are still alive
    // here to leave the quote connection.
    m_delegate.Clear();
    for (auto& pane : m_panes)
        if (pane)
            if (auto* quote = qobject_cast<QMVUIBaseHQView*>(pane.data()))
                quote->RemoveComm();
}

void QMVUIMutilHQViews::setFrame(const QRect& frame)
{
    // The layout works from the rectangle passed in, since frame() still gives the old one until
    // the base call below.
    LoadPageInfo(frame);
    QMVUIBaseHQView::setFrame(frame);
}

// Can run again for each new frame: panes, title row, labels, button and tabs are made only where
// missing, then placed anew.
void QMVUIMutilHQViews::LoadPageInfo(const QRect& rect)
{
    const int w = TruncWidth(rect.width());
    const int fit = w / kPaneMinWidth;
    // The panes that fit share the full width: 700 gives fit 2 and panes of 350. Below 300 nothing
    // fits, so one pane takes the whole width and the next begins past the right edge. The test
    // also keeps the division from dividing by zero.
    const int paneWidth = fit >= 1 ? w / fit : w;
    // Taken before the loop fills the slots, so the extra repaint is asked for only on a later
    // layout.
    const bool made = !m_panes[0];
    for (int i = 0; i < 3; ++i)
    {
        const QRect place(i * paneWidth, kTitleHeight, paneWidth, kPaneHeight);
        if (!m_panes[size_t(i)])
        {
            auto pane = GetBaseView(kFirstPanes[i], place, this);
            if (!pane)
                continue;
            pane->setParent(this);
            m_panes[size_t(i)] = pane.release();
        }
        // Each pane is placed on its first layout too, so none waits blank
        // for a second one.
        m_panes[size_t(i)]->setFrame(place);
        if (!made)
            m_panes[size_t(i)]->update();
    }
    for (auto& pane : m_panes)
        if (pane)
            pane->show();
    // Must follow the loop that shows every pane, which would otherwise bring the third one back.
    // At width 700 it is hidden but keeps its view and its stock.
    if (m_panes[2])
        m_panes[2]->setHidden(fit != 3);

    const QRect row(0, 0, w, kTitleHeight);
    if (!m_titleView)
    {
        auto* title = new qmv::View(this);
        // Qt then passes over the title view and its children for mouse input, so touches on the
        // row reach the container, which tracks the tabs.
        title->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_titleView = title;
        // The white theme's row is light, under its dark titles.
        m_titleImage = new QMVUIImageView(
            WhiteTheme() ? QStringLiteral("QMVReportHQTitleWhite.png") : QStringLiteral("QMVReportHQTitle.png"), title);
        m_titleImage->setTag(kTagTitleImage);
        m_titleImage->lower();
        title->show();
    }
    m_titleView->setGeometry(row);
    m_titleImage->setFrame(QRect(QPoint(0, 0), row.size()));

    if (!m_lblCode)
    {
        m_lblCode = TitleLabel(m_titleView, QRect(0, 0, kCodeWidth, kTitleHeight), Qt::AlignHCenter);
        m_lblName = TitleLabel(m_titleView, QRect(kCodeWidth, 0, kNameWidth, kTitleHeight), Qt::AlignLeft);
        ApplyTitleColours();
    }

    if (!m_btnMore)
    {
        auto* more = new QMVUIImageButton(this);
        const QString image = QStringLiteral("QMVTabBarBtnMore.png");
        more->setImage(image, image);
        const QSize natural = qmv::Images::naturalSize(image);
        const QSize size = natural.isEmpty() ? kMoreSize : natural;
        more->resize(size);
        more->hide();
        // A touch down pages the row at once.
        connect(more, &QAbstractButton::pressed, this, &QMVUIMutilHQViews::ChangeShowButton);
        m_btnMore = more;
    }
    m_btnMore->move(w - m_btnMore->width(), (kTitleHeight - m_btnMore->height()) / 2);

    CreateButtonList();
    ResetButtonList(rect);
    // Each new tab raises itself, so the button has to be raised after CreateButtonList or the
    // tabs could cover it.
    m_btnMore->raise();
}

void QMVUIMutilHQViews::ApplyTitleColours()
{
    const bool white = WhiteTheme();
    SetTextColour(m_lblCode, white ? QMVWhiteInk : QMVColour::White);
    SetTextColour(m_lblName, white ? QMVWhiteInk : kNameColour);
}

void QMVUIMutilHQViews::CreateButtonList()
{
    if (m_bInitButton)
        return;
    // The flag makes this a one-time step; a second run would append another 27 tabs and upset the
    // page count taken from the list's size.
    m_bInitButton = true;
    for (const TabRow& tab : kTabs)
        for (int copy = 0; copy < kCopiesPerPage; ++copy)
        {
            QMVUIHQTitlebarItem* item = GetTitleBarItem(tab.style, QString::fromUtf8(tab.title), tab.tag);
            // Copy 0 gets canMove 0, which the touch code never picks up, so it stays in the row
            // while copies 1 and 2 are dragged. The three copies lie next to each other, so a
            // tab's index is page × 3 + copy.
            item->canMove = copy;
            m_ayButtonList.push_back(item);
        }
}

QMVUIHQTitlebarItem* QMVUIMutilHQViews::GetTitleBarItem(int style, const QString& title, int tag)
{
    // The tabs are the container's own children, over the title row, so a
    // dragged one shows over the panes.
    auto* item = qmv::make<QMVUIHQTitlebarItem>(this);
    item->setTag(tag);
    item->title = title;
    item->setPageType(tag - kTabTagBase);
    item->selectedColor = colorByCOLORREF(kTabSelectedColour);
    item->unselectedColor = colorByCOLORREF(kTabColour);
    item->setBackgroundColor(QColor());
    const bool chart = style == 1;
    item->selectedImage = qmv::Images::pixmap(chart ? QStringLiteral("QMVReportHQBtnHight.png")
                                                    : QStringLiteral("QMVReportHQBtnExHight.png"));
    item->unselectedImage =
        qmv::Images::pixmap(chart ? QStringLiteral("QMVReportHQBtn.png") : QStringLiteral("QMVReportHQBtnEx.png"));
    item->show();
    item->raise();
    return item;
}

void QMVUIMutilHQViews::CalMaxShowButton()
{
    m_nMaxShowCount = (TruncWidth(width()) - kLabelsWidth) / kTabStep;
}

// Places the tabs from page m_nShowButton on. At width 700, (700 − 250) / 76 gives 5 of the 9
// pages, so the "more" button shows; at 1024 there is room for 10 and it hides.
void QMVUIMutilHQViews::ResetButtonList(const QRect& rect)
{
    if (m_ayButtonList.empty())
        return;
    const int wi = TruncWidth(rect.width());
    const int pages = int(m_ayButtonList.size()) / kCopiesPerPage;
    m_nMaxShowCount = (wi - kLabelsWidth) / kTabStep;
    if (m_btnMore)
        m_btnMore->setVisible(m_nMaxShowCount < pages);
    if (m_nMaxShowCount >= pages)
        m_nShowButton = 0;
    if (m_nShowButton < pages)
    {
        // The last group is pulled back so that the row stays full. With 5 of 9 shown, the first
        // press moves the start from 0 to 5, which becomes 9 − 5 = 4; the next press makes it 9,
        // past the end, and the row starts again at 0.
        if (m_nShowButton + m_nMaxShowCount >= pages)
            m_nShowButton = pages - m_nMaxShowCount;
    }
    else
    {
        m_nShowButton = 0;
    }
    if (m_nShowButton < 0)
        m_nShowButton = 0;

    auto place = [](QMVUIHQTitlebarItem* item, const QRect& at, bool shown)
    {
        // The home rectangle is set even for a tab under a finger, because hit tests and drops
        // compare against it. Only its visibility is left alone, so a dragged tab does not vanish.
        item->setDrawRect(at);
        if (!item->selected() && !item->moving())
            item->setVisible(shown);
    };
    for (int page = 0; page < m_nShowButton && page < pages; ++page)
        for (int copy = 0; copy < kCopiesPerPage; ++copy)
        {
            QMVUIHQTitlebarItem* item = m_ayButtonList[size_t(page) * kCopiesPerPage + size_t(copy)];
            QRect at = item->drawRect();
            at.moveLeft(kPassedX);
            place(item, at, false);
        }
    QRect running(kLabelsWidth, 1, kTabWidth, kTabHeight);
    bool overflow = false;
    for (int page = m_nShowButton; page < pages; ++page)
    {
        // This agrees with the count above: at width 700 the fifth tab starts at 554 and ends with
        // its gap at 630, while the sixth would end at 706. Once one tab overflows, all later ones
        // are parked.
        if (!overflow && running.x() + kTabWidth + kTabGap > wi)
            overflow = true;
        QRect at = running;
        if (overflow)
            at.moveLeft(kParkedX);
        for (int copy = 0; copy < kCopiesPerPage; ++copy)
            place(m_ayButtonList[size_t(page) * kCopiesPerPage + size_t(copy)], at, !overflow);
        running.translate(kTabStep, 0);
    }
}

void QMVUIMutilHQViews::ChangeShowButton()
{
    m_nShowButton += m_nMaxShowCount;
    ResetButtonList(frame());
}

void QMVUIMutilHQViews::DrawButtonList()
{
    for (auto it = m_ayButtonList.rbegin(); it != m_ayButtonList.rend(); ++it)
        (*it)->Draw();
}

void QMVUIMutilHQViews::SetStock(const StockUserInfo* stock, bool bRequest)
{
    if (!stock)
        return;
    QMVUIBaseHQView::SetStock(stock);
    // Hidden panes are served too, so the third one already has the stock when a wider frame shows
    // it.
    for (auto& pane : m_panes)
    {
        if (!pane || IsIndexPane(pane->pageType()))
            continue;
        pane->SetStock(stock);
        // A code type of 0 still sets the stock but sends no request.
        if (bRequest && stock->m_ciStockCode.m_cCodeType != 0)
            pane->RequestData(stock);
    }
    if (m_lblCode)
    {
        m_lblCode->setText(QString::fromLatin1(CodeText(stock->m_ciStockCode)));
        FitText(m_lblCode);
    }
    if (m_lblName)
    {
        m_lblName->setText(GetStockInfoName(stock).GetNsString());
        FitText(m_lblName);
    }
}

// Appends without clearing the list or removing duplicates: with the first three panes, the
// stock's code goes in twice, from the intraday pane and the quote panel.
void QMVUIMutilHQViews::GetStockList(std::vector<CodeInfo>& list) const
{
    for (const auto& pane : m_panes)
    {
        if (!pane)
            continue;
        const int type = pane->pageType();
        if (type != 3 && type != 2 && !IsIndexPane(type))
            continue;
        if (const StockUserInfo* stock = pane->GetStock())
            list.push_back(stock->m_ciStockCode);
    }
}

int QMVUIMutilHQViews::PaneIndex(const QObject* view) const
{
    // An empty pane slot compares equal to null, so a null view would otherwise match it.
    if (!view)
        return -1;
    for (size_t i = 0; i < m_panes.size(); ++i)
        if (m_panes[i] == view)
            return int(i);
    return -1;
}

// On a failed cast the view is still owned by the unique pointer and is destroyed on return. The
// parent must not be null, since it becomes the only owner.
QMVUIBaseHQView* QMVUIMutilHQViews::AdoptQuoteView(std::unique_ptr<QMVUIBaseView> made, QWidget* parent,
                                                   const QRect& frame)
{
    auto* pane = qobject_cast<QMVUIBaseHQView*>(made.get());
    if (!pane)
        return nullptr;
    pane->setParent(parent);
    static_cast<void>(made.release()); // its parent owns it from here
    pane->setFrame(frame);
    return pane;
}

QMVUIBaseHQView* QMVUIMutilHQViews::ReplacePane(int index, int pageType)
{
    QMVUIBaseView* old = Pane(index);
    if (!old)
        return nullptr;
    // The new view is made and checked before the old one is touched, so a failure leaves the pane
    // as it was.
    QMVUIBaseHQView* pane = AdoptQuoteView(GetBaseView(pageType, old->frame(), this), this, old->frame());
    if (!pane)
        return nullptr;
    pane->setHidden(old->isHidden());
    // A new child widget starts on top of its siblings and would cover the title row and the tabs.
    pane->lower();
    m_panes[size_t(index)] = pane;
    // The old pane may be the one whose handler is running: it leaves the
    // connection and the screen now, and goes once that handler is done.
    if (auto* quote = qobject_cast<QMVUIBaseHQView*>(old))
        quote->RemoveComm();
    old->hide();
    old->deleteLater();
    return pane;
}

bool QMVUIMutilHQViews::QMVUIBaseHQViewMoving(QMVUIBaseHQView* view, unsigned dir)
{
    constexpr unsigned kLeft = 37;
    constexpr unsigned kRight = 39;
    if (dir != kLeft && dir != kRight)
        return false;
    const int index = PaneIndex(view);
    if (index < 0)
        return false;
    // Left counts up and right counts down through 1, 2, 3: left from 3 wraps to 1, right from 1
    // wraps to 3. An index pane of type 8 gives 9 or 7, and both lead to 1.
    int next = view->pageType() + (dir == kLeft ? 1 : -1);
    if (next >= 4)
        next = 1;
    if (next < 1)
        next = 3;
    // A copy of the pane's own stock, independent of the view about to be replaced; an index pane
    // therefore steps on with its index, not with the container's stock.
    const StockUserInfo stock = *view->GetStock();
    QMVUIBaseHQView* pane = ReplacePane(index, next);
    if (!pane)
        return false;
    pane->SetStock(&stock);
    pane->RequestData(&stock);
    update();
    return true;
}

void QMVUIMutilHQViews::QMVUIBaseHQViewClick(QMVUIBaseHQView* view, bool doubleClicked)
{
    // The owner's answer is not used. A null view is reported as page type 0 with no stock.
    if (auto* owner = m_pDelegate())
        owner->QMVUIMutilHQViewsClick(this, view ? view->pageType() : 0, view ? view->GetStock() : nullptr,
                                      doubleClicked);
}

void QMVUIMutilHQViews::viewDidAppear(bool animated)
{
    for (auto& pane : m_panes)
        if (pane)
            pane->viewDidAppear(animated);
}

void QMVUIMutilHQViews::viewDidDisappear(bool animated)
{
    for (auto& pane : m_panes)
        if (pane)
            pane->viewDidDisappear(animated);
}
