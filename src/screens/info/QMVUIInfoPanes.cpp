/*
 * Draws the three panes of the information screen: a menu on the left, a list in the centre and an
 * article on the right. Each pane makes its child views in the first layoutSubviews and just
 * repositions them afterwards. The left and centre panes point at lists they do not own, which
 * must stay alive while shown. Taps and page buttons go to the delegate, which reacts to them. The
 * left pane also follows the global g_nZixunselect, which overrides its own selection while it is
 * not negative.
 */
#include "screens/info/QMVUIInfoPanes.h"

#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVVugMsgBox.h"
#include "platform/HtmlView.h"
#include "platform/Images.h"
#include "platform/Theme.h"
#include "screens/info/QMVUIZXCenterViewController.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUIImageView.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace
{

constexpr int kBarHeight = 44;
const QColor kRowText(0xFF, 0xFF, 0xFF);
const QColor kBarText(0xE6, 0xE6, 0xE6);
const QColor kPageGround(0xEF, 0xEF, 0xEF);
const QColor kPageText(0x26, 0x26, 0x26); // as the page's style sheet

bool SplitTitleAndBody()
{
    // Without a configuration, heading and body share one page.
    return g_pSystermConfig && g_pSystermConfig->m_bSplitTitleAndBody != 0;
}

// A row drawn on its artwork: the background, or the selected background
// while the row is highlighted, with white text on one line.
class QMVUIInfoCell : public qmv::TableCell
{
public:
    QMVUIInfoCell() { textLabel()->setWordWrap(false); }
    // The row's text, white on the artwork in either theme (after its font).
    void SetText(const QString& text)
    {
        QMVSetTextColor(textLabel(), kRowText);
        textLabel()->setText(text);
    }
    void SetImages(const QString& normal, const QString& selected)
    {
        m_normal = normal;
        m_selectedImage = selected;
        update();
    }
    // A mark on the right edge, shown on the highlighted row.
    void SetMark(const QString& image, QSize size)
    {
        m_mark = image;
        m_markSize = size;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // A row without a selected background keeps its normal one when highlighted, which is how
        // the empty filler rows stay plain.
        const QString& name = isSelected() && !m_selectedImage.isEmpty() ? m_selectedImage : m_normal;
        if (!name.isEmpty())
            p.drawPixmap(rect(), qmv::Images::pixmap(name, size()));
        if (!m_mark.isEmpty())
        {
            // The mark is centred in height, 4 from the right edge: one of 17 by 31 in a row of
            // 300 by 60 lands at (279, 14).
            const QRect mark(width() - m_markSize.width() - 4, (height() - m_markSize.height()) / 2, m_markSize.width(),
                             m_markSize.height());
            p.drawPixmap(mark, qmv::Images::pixmap(m_mark, m_markSize));
        }
    }

private:
    QString m_normal;
    QString m_selectedImage;
    QString m_mark;
    QSize m_markSize;
};

QMVUIImageButton* MakeButton(QWidget* parent, const QString& image, std::function<void()> action)
{
    auto* button = new QMVUIImageButton(parent);
    button->setBackgroundImage(image, QString());
    button->setAction(std::move(action));
    button->show();
    return button;
}

// Scrolls to the given row, wherever it lies. A missing table or a row outside section 0 is
// ignored.
void ScrollToBottom(qmv::TableView* table, int row)
{
    if (table && row >= 0 && row < table->rowCount(0))
        table->scrollToRow({0, row});
}

} // namespace

// ---- left pane

void QMVUIInfoLeftView::InitData()
{
    setBackgroundColor(qmv::Theme::palette().surface);
}

void QMVUIInfoLeftView::layoutSubviews()
{
    if (!leftTableV)
    {
        leftTableV = new qmv::TableView(this);
        leftTableV->setSource(this);
        leftTableV->show();
    }
    // The table keeps the fixed width kWidth; only its height follows the pane.
    leftTableV->setGeometry(0, 0, kWidth, height());
}

// Counts entries and open sub-items together, without the filler rows that numberOfRows adds.
int QMVUIInfoLeftView::ItemCount() const
{
    return int((m_pMyarray ? m_pMyarray->size() : 0) + (m_pSecArray ? m_pSecArray->size() : 0));
}

void QMVUIInfoLeftView::ScrollToSelection()
{
    // A list may be set before the first layout, so the table is made here when it is still
    // missing.
    if (!leftTableV)
        layoutSubviews();
    leftTableV->reloadData();
    const int count = ItemCount();
    if (count == 0)
        return;
    // The selection may lie past a shorter new list, so it is held to the last item: selection 9
    // with 6 items scrolls to row 5. The selection itself is left unchanged.
    ScrollToBottom(leftTableV, std::min(int(m_selectRow), count - 1));
}

void QMVUIInfoLeftView::setMyarray(const QMVImforList* items)
{
    if (!items)
        return;
    m_pMyarray = items;
    // New entries close the open sub-items. Pointing at the empty member list, not at the old one,
    // keeps the rows from mixing two menus.
    m_pSecArray = &m_empty;
    ScrollToSelection();
}

void QMVUIInfoLeftView::setSecondarray(const QMVImforList* items)
{
    if (!items)
        return;
    m_pSecArray = items;
    // The sub-items open under the chosen entry; its row is known before
    // any row is drawn.
    if (g_nZixunselect >= 0)
        m_selectRow = uint32_t(g_nZixunselect);
    m_secRow = m_selectRow;
    ScrollToSelection();
}

int QMVUIInfoLeftView::numberOfRows(const qmv::TableView&, int)
{
    // Short lists are padded with empty rows up to kMinRows, so the artwork continues below the
    // last item.
    return std::max(kMinRows, ItemCount());
}

// Maps a table row to its text, with the sub-items standing right below the selected entry. With 5
// entries, selection 1 and 2 sub-items, rows 0 and 1 are entries 0 and 1, rows 2 and 3 are the
// sub-items, and rows 4 to 6 are entries 2 to 4. It can also change m_selectRow and m_secRow, so
// it is more than a lookup.
QString QMVUIInfoLeftView::RowText(int row)
{
    const int items = m_pMyarray ? int(m_pMyarray->size()) : 0;
    if (row < 0 || row >= ItemCount() || items == 0)
        return {};
    if (g_nZixunselect >= 0)
        m_selectRow = uint32_t(g_nZixunselect);
    const int n = m_pSecArray ? int(m_pSecArray->size()) : 0;
    const int select = int(m_selectRow);
    // The check against items matters when the selection lies past the entries: with 5 entries, 2
    // sub-items and selection 9, rows 5 and 6 come here and stay blank.
    if (row <= select || n == 0)
        return row < items ? (*m_pMyarray)[std::size_t(row)].m_newscontent : QString();
    if (row > select + n)
        return row - n < items ? (*m_pMyarray)[std::size_t(row - n)].m_newscontent : QString();
    m_secRow = m_selectRow;
    // Row select + 1 is sub-item 0, hence the further 1 taken off.
    return QStringLiteral("     -    %1").arg((*m_pSecArray)[std::size_t(row - select - 1)].m_newscontent);
}

qmv::TableCell* QMVUIInfoLeftView::cellForRow(qmv::TableView&, qmv::IndexPath path)
{
    auto* cell = new QMVUIInfoCell;
    cell->textLabel()->setFont(qmv::Theme::font(18));
    if (path.row >= ItemCount())
    {
        cell->SetImages(QStringLiteral("QMVZXnavBarNew.png"), QString());
        return cell;
    }
    const QString text = RowText(path.row);
    // Read after RowText, which may have just moved the selection to g_nZixunselect; an earlier
    // copy would highlight the wrong row.
    const int select = int(m_selectRow);
    const int n = m_pSecArray ? int(m_pSecArray->size()) : 0;
    // Sub-items fill the n rows after the selection and get a smaller font.
    const bool sub = n > 0 && path.row > select && path.row <= select + n;
    if (sub)
        cell->textLabel()->setFont(qmv::Theme::font(15));
    const bool chosen = path.row == select;
    cell->SetImages(chosen ? QStringLiteral("QMVMenuSelectNew.png") : QStringLiteral("QMVZXnavBarNew.png"),
                    QStringLiteral("QMVMenuSelectNew.png"));
    cell->SetText(text);
    return cell;
}

void QMVUIInfoLeftView::didSelectRow(qmv::TableView&, qmv::IndexPath path)
{
    // This lasts only while g_nZixunselect is negative or names the same row, since RowText copies
    // the global over it. Taps on filler rows are not reported to the delegate.
    m_selectRow = uint32_t(std::max(0, path.row));
    if (path.row < ItemCount() && delegate)
        delegate->DealLeftSelectRow(this, path);
}

// ---- centre pane

void QMVUIInfoCenterView::InitData()
{
    setBackgroundColor(qmv::Theme::palette().surface);
}

void QMVUIInfoCenterView::layoutSubviews()
{
    const int w = width();
    const int h = height();
    if (!navBar)
    {
        navBar = new qmv::View(this);
        navBar->show();
        navImage = new QMVUIImageView(QStringLiteral("QMVZXsecendBG.png"), navBar);
        navImage->show();
        navBarLabel = new QLabel(navBar);
        navBarLabel->setTextFormat(Qt::PlainText);
        navBarLabel->setAttribute(Qt::WA_TranslucentBackground);
        navBarLabel->setFont(qmv::Theme::font(18));
        // Light on the bar's dark artwork in either theme.
        QMVSetTextColor(navBarLabel, kBarText);
        navBarLabel->show();
        upButton = MakeButton(navBar, QStringLiteral("QMVZXUpPage.png"), [this] { upPage(); });
        downButton = MakeButton(navBar, QStringLiteral("QMVZXDownPage.png"), [this] { downPage(); });
        centerTableV = new qmv::TableView(this);
        centerTableV->setSource(this);
        centerTableV->show();
    }
    navBar->setFrame({0, 0, w, kBarHeight});
    navImage->setFrame({0, 0, w, kBarHeight});
    navBarLabel->setGeometry(8, 0, w / 2, kBarHeight);
    // The page buttons stand inside the bar, 44 high.
    upButton->setGeometry(w - 150, 0, 60, kBarHeight);
    // In a bar 400 wide the two buttons span 250 to 310 and 330 to 390.
    downButton->setGeometry(w - 70, 0, 60, kBarHeight);
    // A pane lower than its bar gives the table height 0 instead of a negative one.
    centerTableV->setGeometry(0, kBarHeight, w, std::max(0, h - kBarHeight));
}

void QMVUIInfoCenterView::setMyarray(const QMVImforList* items)
{
    if (!items)
        return;
    m_pMyarray = items;
    // Has to precede the reload, because cellForRow picks each row's artwork from it.
    m_selectRow = 0;
    if (!centerTableV)
        layoutSubviews();
    centerTableV->reloadData();
    // The table's own highlight moves to the first row with the chosen one,
    // so a row chosen in the list before stays plain.
    centerTableV->selectRow(items->empty() ? std::nullopt : std::optional{qmv::IndexPath{0, 0}});
    ScrollToBottom(centerTableV, 0);
}

void QMVUIInfoCenterView::upPage()
{
    // BackPage itself moves the client to the previous page, so the delegate hears of the button
    // after the position has changed. Without a client the user gets the same message as on the
    // first page.
    if (!m_pInfoBase || !m_pInfoBase->BackPage())
    {
        VugMsgBox("系统提示", "第一页！");
        return;
    }
    if (delegate)
        delegate->DealCenterViewButton(this, upButton);
}

void QMVUIInfoCenterView::downPage()
{
    // Works as upPage does, towards the end: the delegate is called only once NextPage has moved
    // the client.
    if (!m_pInfoBase || !m_pInfoBase->NextPage())
    {
        VugMsgBox("系统提示", "最后一页！");
        return;
    }
    if (delegate)
        delegate->DealCenterViewButton(this, downButton);
}

int QMVUIInfoCenterView::numberOfRows(const qmv::TableView&, int)
{
    return std::max(kMinRows, m_pMyarray ? int(m_pMyarray->size()) : 0);
}

qmv::TableCell* QMVUIInfoCenterView::cellForRow(qmv::TableView&, qmv::IndexPath path)
{
    auto* cell = new QMVUIInfoCell;
    cell->textLabel()->setFont(qmv::Theme::font(18));
    // Rows past the list, or all rows when there is none yet, are filler with neither text nor a
    // highlight.
    if (!m_pMyarray || path.row < 0 || path.row >= int(m_pMyarray->size()))
    {
        cell->SetImages(QStringLiteral("QMVZXsecendBG.png"), QString());
        return cell;
    }
    // The chosen row is the one whose article was last picked. It has its own artwork and mark,
    // apart from the table's highlight, which uses the selected background.
    const bool chosen = uint32_t(path.row) == m_selectRow;
    cell->SetImages(chosen ? QStringLiteral("QMVMenuSelectNew.png") : QStringLiteral("QMVZXsecendBG.png"),
                    QStringLiteral("QMVZXsecendBGSelect.png"));
    if (chosen)
        cell->SetMark(QStringLiteral("QMVAccessButtonBNew.png"), QSize(17, 31));
    // Room on the right for the mark.
    cell->SetText((*m_pMyarray)[std::size_t(path.row)].m_newscontent);
    cell->textLabel()->setContentsMargins(0, 0, 20, 0);
    return cell;
}

void QMVUIInfoCenterView::didSelectRow(qmv::TableView& table, qmv::IndexPath path)
{
    // Stored before the delegate is called, so the delegate finds the new selection in place. The
    // artwork is fixed when a cell is made, so the old and new rows change only with the reload
    // below.
    m_selectRow = uint32_t(std::max(0, path.row));
    if (m_pMyarray && path.row < int(m_pMyarray->size()) && delegate)
        delegate->DealCenterSelectRow(this, path);
    // The highlight follows the tap.
    table.reloadData();
}

// ---- right pane

void QMVUIInfoRightView::InitData()
{
    setBackgroundColor(kPageGround);
}

// Makes a page with a light ground and dark text, whatever the theme. Qt applies a document's
// default style sheet to HTML set afterwards, so it has to be in place before the first article is
// loaded.
qmv::HtmlView* QMVUIInfoRightView::MakePage()
{
    auto* page = new qmv::HtmlView(this);
    page->setFrameShape(QFrame::NoFrame);
    page->setAttribute(Qt::WA_AcceptTouchEvents);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Base, kPageGround);
    palette.setColor(QPalette::Text, kPageText);
    page->setPalette(palette);
    // Text outside the templates' own font tags, such as later paragraphs,
    // reads dark on the page's light ground too.
    page->document()->setDefaultStyleSheet(QStringLiteral("body { color: #262626; font-size: large; }"));
    page->show();
    return page;
}

void QMVUIInfoRightView::layoutSubviews()
{
    const int w = width();
    const int h = height();
    if (!navBar)
    {
        navBar = new qmv::View(this);
        navBar->show();
        navImage = new QMVUIImageView(QStringLiteral("QMVZXnavBar.png"), navBar);
        navImage->show();
        // This button and backButton get no action here; a click does nothing until one is set
        // from outside. backButton also starts hidden.
        fdButton = MakeButton(navBar, QStringLiteral("QMVUIZXfdButton.png"), {});
        sxButton = false;
        upButton = MakeButton(navBar, QStringLiteral("QMVUIZXupButtonNew.png"), [this] { upPage(); });
        downButton = MakeButton(navBar, QStringLiteral("QMVUIZXdownButtonNew.png"), [this] { downPage(); });
        backButton = MakeButton(navBar, QStringLiteral("QMVUIZXbackButton.png"), {});
        backButton->setText(QStringLiteral("返回"));
        backButton->setTitleColor(QColor(0xFF, 0xFF, 0xFF), QColor(0xC8, 0xD2, 0xE0));
        backButton->setFontSize(15);
        backButton->hide();
    }
    navBar->setFrame({0, 0, w, kBarHeight});
    navImage->setFrame({0, 0, w, kBarHeight});
    // The setting is read again in each layout, so the heading view is made once the setting is
    // on, even if the pane was first laid out without it.
    if (SplitTitleAndBody())
    {
        if (!titleContent)
            titleContent = MakePage();
        titleContent->setGeometry(0, kBarHeight, w, kHeadHeight);
    }
    if (!tvContent)
        tvContent = MakePage();
    // The article starts below the bar, and below the heading too when that has a view of its own.
    const int top = SplitTitleAndBody() ? kBarHeight + kHeadHeight : kBarHeight;
    tvContent->setGeometry(0, top, w, std::max(0, h - top));
    fdButton->setGeometry(w - 50, 5, 50, 40);
    // Placed from the middle of the bar: with a width of 600 the buttons span 330 to 390 and 420
    // to 480, clear of fdButton at 550.
    upButton->setGeometry(w / 2 + 30, 0, 60, kBarHeight);
    downButton->setGeometry(w / 2 + 120, 0, 60, kBarHeight);
    backButton->setGeometry(50, 0, 50, kBarHeight);
}

// Unlike the centre pane, this one does not move a client or check for a first or last article; it
// just reports the button and leaves the step to the delegate.
void QMVUIInfoRightView::upPage()
{
    if (delegate)
        delegate->DealRightViewButton(this, upButton);
}

void QMVUIInfoRightView::downPage()
{
    if (delegate)
        delegate->DealRightViewButton(this, downButton);
}

void QMVUIInfoRightView::setSizeToFont(bool fit)
{
    // A laid-out article always fits the pane's width: the flag is kept for
    // the screen, which resets it with each article.
    m_bSizeToFont = fit;
}
