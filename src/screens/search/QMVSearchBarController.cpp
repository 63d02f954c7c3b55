/*
 * Runs a search on each edit of the text and lists what m_manager finds. An edit goes to
 * searchBarTextDidChange, which passes the text to the manager and then calls ReloadResults; the
 * table in turn asks this controller for its row count and cells, both read from the manager's
 * result array. Each cell keeps its own copy of its item and fits the texts into three labels.
 * viewDidLoad creates the manager last, so the methods that read it check for null.
 */
#include "screens/search/QMVSearchBarController.h"

#include "platform/Theme.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace
{
// One label of a cell. The constructor and Highlight both walk the table of these, so a label's
// tag, place and normal colour are set in one spot.
struct LabelRow
{
    int tag = 0;
    QRect frame;
    const char* colour = nullptr;
};
// A left margin of 7, gaps of 30 and widths of 73 and 75.
constexpr LabelRow kLabels[] = {
    {QMVStockDataViewCell::kNameTag, {7, 10, 73, 20}, "#ffff00"},
    {QMVStockDataViewCell::kCodeTag, {110, 10, 75, 20}, "#ffffff"},
    {QMVStockDataViewCell::kPlaceTag, {215, 10, 75, 20}, "#ffffff"},
};
constexpr int kFontSize = 18;
constexpr int kMinFontSize = 10;

// The largest font up to 18 in which the text fits the label's width.
void FitText(QLabel* label, const QString& text)
{
    // The label must already have its width. If a text needs 80 at size 18, 76 at 17 and 72 at 16,
    // a label 73 wide gets size 16. The loop ends at 10 even if the text is still too wide.
    int size = kFontSize;
    QFont font = qmv::Theme::font(size, true);
    while (size > kMinFontSize && QFontMetrics(font).horizontalAdvance(text) > label->width())
        font = qmv::Theme::font(--size, true);
    label->setFont(font);
    label->setText(text);
}
} // namespace

QMVStockDataViewCell::QMVStockDataViewCell(QWidget* parent)
    : qmv::TableCell(Style::Default, parent)
{
    for (const LabelRow& row : kLabels)
    {
        auto* label = new QLabel(this);
        // label() looks the widget up by this name, so both must build it in the same way, such as
        // "tag999".
        label->setObjectName(QStringLiteral("tag%1").arg(row.tag));
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(row.frame);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setFont(qmv::Theme::font(kFontSize, true));
        label->setProperty("normalColour", QString::fromLatin1(row.colour));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->show();
    }
    Highlight(false);
}

QLabel* QMVStockDataViewCell::label(int tag) const
{
    return findChild<QLabel*>(QStringLiteral("tag%1").arg(tag), Qt::FindDirectChildrenOnly);
}

void QMVStockDataViewCell::setInfoFromStockDataManage(const QMVStockDataContain& item)
{
    m_item = item;
    // FitText uses the label without a null check and relies on the constructor having made all
    // three tags.
    FitText(label(kNameTag), item.StockName());
    FitText(label(kCodeTag), item.StockCode());
    FitText(label(kPlaceTag), item.StockPlace());
}

void QMVStockDataViewCell::Highlight(bool on)
{
    for (const LabelRow& row : kLabels)
        if (QLabel* l = label(row.tag))
            l->setStyleSheet(QStringLiteral("background:transparent;color:%1;")
                                 .arg(on ? qmv::Theme::palette().accentText.name() : QString::fromLatin1(row.colour)));
}

void QMVStockDataViewCell::paintEvent(QPaintEvent* event)
{
    // The labels are highlighted exactly while the row is selected.
    if (m_highlighted != isSelected())
    {
        // Restyling happens only when the selection changes, since setting a style sheet causes
        // another repaint.
        m_highlighted = isSelected();
        Highlight(m_highlighted);
    }
    qmv::TableCell::paintEvent(event);
}

QMVSearchBarController::QMVSearchBarController(QObject* parent)
    : QMVUIBaseTableTitleVC(parent)
{
    setTitle(QString());
}

QMVSearchBarController::~QMVSearchBarController()
{
    // The table may outlive this controller and must not keep asking it for rows.
    if (m_results)
        m_results->setSource(nullptr);
}

void QMVSearchBarController::viewDidLoad()
{
    QMVUIBaseTableTitleVC::viewDidLoad();
    setTitle(QStringLiteral("股票查询"));
    m_results = tableView();
    auto* bar = new QLineEdit(view());
    bar->setPlaceholderText(QStringLiteral("搜索股票..."));
    bar->setClearButtonEnabled(true);
    bar->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    bar->setGeometry(0, 0, 320, kBarHeight);
    bar->show();
    // textEdited reports the user's edits but not text set by the program, so code that changes
    // the text must refresh the list itself.
    connect(bar, &QLineEdit::textEdited, this, [this](const QString& text) { searchBarTextDidChange(text); });
    connect(bar, &QLineEdit::returnPressed, this, [this] { searchBarSearchButtonClicked(); });
    m_searchBar = bar;
    // The bar heads the list: the results stand under it, in a table of
    // their own in place of the base's, which fills the view.
    if (qmv::TableView* full = tableView())
        full->hide();
    m_results = new qmv::TableView(view());
    m_results->setSource(this);
    m_results->show();
    m_noMatch = new QMVNoMatchLabel(view(), qmv::Theme::kind() == qmv::Theme::Kind::White);
    // Resizes of the view reach LayoutBar through this filter.
    view()->installEventFilter(this);
    LayoutBar();
    m_manager = std::make_unique<QMVStockDataManager>();
    m_manager->initFromDisk();
}

bool QMVSearchBarController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view() && event->type() == QEvent::Resize)
        LayoutBar();
    // LayoutBar only watches the event; the base still decides whether it is consumed.
    return QMVUIBaseTableTitleVC::eventFilter(watched, event);
}

void QMVSearchBarController::LayoutBar()
{
    // In a view 320 by 480 the bar takes the top 44, the results the 436 below, and the message
    // line covers the first 40 of the results.
    const QRect area = view()->rect();
    if (m_searchBar)
        m_searchBar->setGeometry(0, 0, area.width(), kBarHeight);
    if (m_results)
        m_results->setGeometry(area.adjusted(0, kBarHeight, 0, 0));
    if (m_noMatch)
        m_noMatch->setGeometry(0, kBarHeight, area.width(), QMVNoMatchLabel::kHeight);
}

void QMVSearchBarController::ReloadResults(const QString& text)
{
    // A cleared text keeps the results it had, and says nothing; so does a
    // text typed before the code tables are loaded, which found nothing only
    // because nothing was looked in.
    const bool none = m_manager && m_manager->searchRan() && m_manager->searchResultsArray().empty();
    if (m_noMatch)
        m_noMatch->Show(none && !text.isEmpty());
    if (m_results)
        m_results->reloadData();
}

void QMVSearchBarController::CloseKeyboard()
{
    if (m_searchBar)
        m_searchBar->clearFocus();
}

void QMVSearchBarController::searchBarTextDidChange(const QString& text)
{
    // The search has to finish before ReloadResults, which reads its outcome. An empty text is not
    // passed on to the manager.
    if (!text.isEmpty() && m_manager)
        m_manager->setSearchString(text);
    else
        CloseKeyboard();
    ReloadResults(text);
}

void QMVSearchBarController::searchBarSearchButtonClicked()
{
    // Starts no new search, because the results already follow each edit.
    CloseKeyboard();
    ReloadResults(m_searchBar ? m_searchBar->text() : QString());
}

void QMVSearchBarController::searchBarCancelButtonClicked()
{
    // clear() does not emit textEdited, so the keyboard and the list are handled here directly.
    if (m_searchBar)
        m_searchBar->clear();
    CloseKeyboard();
    ReloadResults(QString());
}

int QMVSearchBarController::numberOfRows(const qmv::TableView&, int)
{
    return m_manager ? int(m_manager->searchResultsArray().size()) : 0;
}

const QMVStockDataContain* QMVSearchBarController::StockInfoFromIndexPath(qmv::IndexPath path) const
{
    if (!m_manager || path.row < 0 || path.row >= int(m_manager->searchResultsArray().size()))
        return nullptr;
    // Points into the manager's array, so it is valid only until the next search rebuilds that
    // array. The cell copies the item for this reason.
    return &m_manager->searchResultsArray()[std::size_t(path.row)];
}

qmv::TableCell* QMVSearchBarController::cellForRow(qmv::TableView&, qmv::IndexPath path)
{
    auto* cell = new QMVStockDataViewCell;
    cell->setObjectName(QStringLiteral("StocktInformation"));
    if (const QMVStockDataContain* item = StockInfoFromIndexPath(path))
        cell->setInfoFromStockDataManage(*item);
    return cell;
}
