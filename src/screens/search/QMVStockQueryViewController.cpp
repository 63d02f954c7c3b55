#include "screens/search/QMVStockQueryViewController.h"

#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVVugColor.h"
#include "platform/Clock.h"
#include "platform/TableView.h"
#include "platform/Theme.h"
#include "quote/core/QMVCDealInitStock.h"
#include "screens/search/QMVStockQueryField.h"
#include "screens/search/QMVStockQueryKey.h"
#include "screens/search/QMVStockQueryResults.h"
#include "ui/QMVUIBaseStyle.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"

#include <QKeyEvent>
#include <QLabel>

namespace
{

// The pop-over's view: it sizes the pop-over, hears the keyboard and keeps
// the parts in a block of the layout's size, centred across a larger view
// (the search pushed as a page).
class QueryView : public qmv::View
{
public:
    QueryView(QMVStockQueryViewController& owner, QSize size)
        : m_owner(owner)
        , m_size(size)
        , m_content(new qmv::View(this))
    {
        setFocusPolicy(Qt::StrongFocus);
        m_content->setObjectName(QStringLiteral("content"));
        m_content->setFrame(QRect(QPoint(0, 0), size));
    }
    QSize sizeHint() const override { return m_size; }
    qmv::View* content() const { return m_content; }
    void layoutSubviews() override
    {
        const int x = std::max(0, (width() - m_size.width()) / 2);
        const int y = height() > m_size.height() + 40 ? 20 : 0;
        m_content->setFrame(QRect(QPoint(x, y), m_size));
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (m_owner.KeyPressed(event))
            event->accept();
        else
            qmv::View::keyPressEvent(event);
    }

private:
    QMVStockQueryViewController& m_owner;
    QSize m_size;
    qmv::View* m_content;
};

// Sizes of the two layouts, and where their parts lie.
constexpr QSize kOldSize(320, 546);
constexpr QSize kNewSize(580, 300);

struct Layout
{
    QRect field;
    QRect clear; // the clear button as laid out, before the 2-point nudge
    QRect table;
    QRect keypad;
};
constexpr int kKeypadInset = 4;
constexpr int kKeyGap = 5;

Layout OldLayout()
{
    return {{10, 8, 300, 40}, {272, 12, 32, 32}, {0, 56, 320, 200}, {0, 256, 320, 290}};
}

Layout NewLayout()
{
    return {{8, 8, 224, 40}, {194, 12, 32, 32}, {0, 56, 240, 244}, {240, 0, 340, 300}};
}

// The keypad's ground, lighter than the keys' edges.
const QColor kKeypadGround(0xD9, 0xDD, 0xE3);

// The cell of a key in a grid of rows x columns inside the keypad.
QRect KeyCell(const QRect& keypad, int rows, int columns, int row, int column, int span = 1)
{
    const QRect inner =
        QRect(QPoint(0, 0), keypad.size()).adjusted(kKeypadInset, kKeypadInset, -kKeypadInset, -kKeypadInset);
    const int w = (inner.width() - (columns - 1) * kKeyGap) / columns;
    const int h = (inner.height() - (rows - 1) * kKeyGap) / rows;
    return {inner.x() + column * (w + kKeyGap), inner.y() + row * (h + kKeyGap), w * span + (span - 1) * kKeyGap, h};
}

// Row and column of each key. The older pad: four rows of four, then "300",
// a wide "确定" and the pad switch (the second key of the last row is not
// used). The newer digit pad: the nib's order puts "000" before "0".
struct KeyPlace
{
    int row = 0;
    int column = 0;
    int span = 1;
};

KeyPlace OldPlace(int tag)
{
    if (tag < 16)
        return {tag / 4, tag % 4};
    if (tag == 16)
        return {4, 0};
    if (tag == 17)
        return {4, 1, 2};
    return {4, 3};
}

KeyPlace NewDigitPlace(int tag)
{
    if (tag == 12)
        return {3, 1};
    if (tag == 13)
        return {3, 0};
    return {tag / 4, tag % 4};
}

} // namespace

QMVStockQueryViewController::QMVStockQueryViewController(const QString& nib, QObject* parent)
    : QMVUIStockQuery(parent)
    , m_nib(nib)
    , m_results(std::make_unique<QMVStockQueryResults>(*this))
{
    setTitle(QStringLiteral("个股查询"));
    if (m_nib == QLatin1String(kNibLetters) && IsNewStyle())
        selectKeyBoardType = 1;
}

QMVStockQueryViewController::~QMVStockQueryViewController()
{
    StopDelay();
    if (m_table)
        m_table->setSource(nullptr);
}

void QMVStockQueryViewController::InstallMaker()
{
    QMVUIStockQuery::SetMaker(
        [](const QString& nib)
        { return std::unique_ptr<QMVUIStockQuery>(qmv::make<QMVStockQueryViewController>(nib)); });
}

bool QMVStockQueryViewController::IsNewStyle() const
{
    return !g_pSystermConfig || g_pSystermConfig->m_bUseNewQueryStyle;
}

qmv::View* QMVStockQueryViewController::Content()
{
    return static_cast<QueryView*>(view())->content();
}

QSize QMVStockQueryViewController::ContentSize() const
{
    return IsNewStyle() ? kNewSize : kOldSize;
}

qmv::View* QMVStockQueryViewController::loadView()
{
    auto* view = new QueryView(*this, ContentSize());
    view->setFrame(QRect(QPoint(0, 0), ContentSize()));
    return view;
}

void QMVStockQueryViewController::viewDidLoad()
{
    QMVUIStockQuery::viewDidLoad();
    view()->setBackgroundColor(colorByCOLORREF(0x808080));
    BuildKeys();
    view()->setBackgroundColor(Qt::black);

    const Layout layout = IsNewStyle() ? NewLayout() : OldLayout();
    if (IsNewStyle())
    {
        // The text and the results stand on white, whatever ground the
        // opener gives the pop-over.
        auto* head = new qmv::View(Content());
        head->setBackgroundColor(Qt::white);
        head->setFrame(QRect(0, 0, layout.table.width(), layout.table.y()));
        head->lower();
    }
    m_table = new qmv::TableView(Content());
    m_table->setObjectName(QStringLiteral("m_table"));
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setGeometry(layout.table);
    QMVUIBaseStyle::SetTableViewStyleQuery(m_table, -1);
    if (IsNewStyle())
    {
        m_table->setAutoFillBackground(true);
        QPalette palette = m_table->palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::Base, Qt::white);
        m_table->setPalette(palette);
        // The table's own ground only: a sheet that reached its rows' labels
        // would paint them white over the chosen row's pale blue.
        m_table->setStyleSheet(QStringLiteral("#m_table { background: #ffffff; }"));
    }
    m_table->setSource(m_results.get());
    m_noMatch = new QMVNoMatchLabel(Content(), IsNewStyle());
    m_noMatch->setObjectName(QStringLiteral("m_noMatch"));
    m_noMatch->setGeometry(layout.table.x(), layout.table.y(), layout.table.width(), QMVNoMatchLabel::kHeight);

    m_text = new QMVStockQueryField(Content());
    m_text->setObjectName(QStringLiteral("m_text"));
    m_text->setFrame(layout.field);
    m_text->setRightInset(layout.field.right() - layout.clear.left() + 4);
    m_text->setPlaceholderText(QStringLiteral("代码或拼音"));
    if (!IsNewStyle() && g_nQMVBlackTitle == 1)
        m_text->setColors(QColor(0x2A, 0x2D, 0x33), QColor(0x3A, 0x3E, 0x46), Qt::white, QColor(0x8A, 0x90, 0x99));

    delButton = new QMVUIImageButton(Content());
    delButton->setObjectName(QStringLiteral("delButton"));
    delButton->setImage(QStringLiteral("QMVdelete.png"), QStringLiteral("QMVdelete_press.png"));
    delButton->setGeometry(layout.clear.translated(2, 2));
    delButton->setAction([this] { doClearText(); });
    delButton->raise();

    m_searchText.clear();
    if (const auto titles = GetKeyNameArray(selectKeyBoardType))
    {
        if (selectKeyBoardType == 0)
            LoadNameOfKey(*titles);
        else
            LoadWordNameOfKey(*titles);
    }
    m_btransform = 1;
    ReSetNavTitleWidth();

    // Code-search replies come here until another pop-over takes them.
    if (g_pDealInitStock)
        g_pDealInitStock->SetSearchDelegate(this, [this](const QByteArray& reply) { NetSearchResult(reply); });
}

void QMVStockQueryViewController::viewDidAppear(bool)
{
    // The keyboard types into the pop-over as its keys do.
    if (isViewLoaded())
        view()->setFocus(Qt::OtherFocusReason);
}

void QMVStockQueryViewController::viewDidDisappear(bool) {}

void QMVStockQueryViewController::InitProgressView(QSize)
{
    QMVUIStockQuery::InitProgressView(QSize(320, 416));
}

void QMVStockQueryViewController::ReSetNavTitleWidth()
{
    m_lNavWidth = 320;
}

void QMVStockQueryViewController::LayoutTitleView() {}

void QMVStockQueryViewController::SetRightButtonItem(long, const QString&, std::function<void()>) {}

void QMVStockQueryViewController::BuildKeys()
{
    const bool newStyle = IsNewStyle();
    const Layout layout = newStyle ? NewLayout() : OldLayout();
    m_keypad = new qmv::View(Content());
    m_keypad->setObjectName(QStringLiteral("keypad"));
    m_keypad->setBackgroundColor(kKeypadGround);
    m_keypad->setFrame(layout.keypad);

    buttonArray.clear();
    wordButtonArray.clear();
    if (!newStyle)
        BuildOldKeys(layout.keypad);
    else
        BuildNewKeys(layout.keypad);
    switchWord = -1;
    strbuf.clear();
}

QMVStockQueryKey* QMVStockQueryViewController::MakeKey(const QRect& frame, int tag)
{
    auto* key = new QMVStockQueryKey(m_keypad);
    key->setGeometry(frame);
    key->setTag(tag);
    QPointer<QMVStockQueryKey> guarded(key);
    connect(key, &QAbstractButton::clicked, this,
            [this, guarded]
            {
                if (guarded)
                    doSelect(guarded->tag());
            });
    return key;
}

// The old keypad: 19 keys in five rows of four, the digits' and the letters'
// titles on the same keys.
void QMVStockQueryViewController::BuildOldKeys(const QRect& keypad)
{
    for (int tag = 0; tag < 19; ++tag)
    {
        const KeyPlace at = OldPlace(tag);
        buttonArray.emplace_back(MakeKey(KeyCell(keypad, 5, 4, at.row, at.column, at.span), tag));
    }
    NumArray = {QStringLiteral("600"), QStringLiteral("7"),    QStringLiteral("8"),   QStringLiteral("9"),
                QStringLiteral("601"), QStringLiteral("4"),    QStringLiteral("5"),   QStringLiteral("6"),
                QStringLiteral("000"), QStringLiteral("1"),    QStringLiteral("2"),   QStringLiteral("3"),
                QStringLiteral("002"), QStringLiteral("00"),   QStringLiteral("0"),   QStringLiteral("⌫"),
                QStringLiteral("300"), QStringLiteral("确定"), QStringLiteral("字母")};
    WordArray = {QStringLiteral("a b"),  QStringLiteral("c d"),  QStringLiteral("e f"), QStringLiteral("g h"),
                 QStringLiteral("i j"),  QStringLiteral("k l"),  QStringLiteral("m n"), QStringLiteral("o p"),
                 QStringLiteral("q r"),  QStringLiteral("s t"),  QStringLiteral("u v"), QStringLiteral("w x"),
                 QStringLiteral("空格"), QStringLiteral("y z"),  QStringLiteral("*"),   QStringLiteral("⌫"),
                 QStringLiteral("大写"), QStringLiteral("确定"), QStringLiteral("数字")};
    B_wordArray = WordArray;
    for (QString& title : B_wordArray)
        title = title == QStringLiteral("大写") ? QStringLiteral("小写") : title.toUpper();
}

// The new keypad: the digits (five rows of four) or the letters (six rows of
// five), whichever the pad on show is.
void QMVStockQueryViewController::BuildNewKeys(const QRect& keypad)
{
    const bool letters = m_nib == QLatin1String(kNibLetters);
    if (!letters)
        for (int tag = 0; tag < 20; ++tag)
        {
            const KeyPlace at = NewDigitPlace(tag);
            buttonArray.emplace_back(MakeKey(KeyCell(keypad, 5, 4, at.row, at.column), tag));
        }
    else
        for (int tag = 0; tag < 30; ++tag)
            wordButtonArray.emplace_back(MakeKey(KeyCell(keypad, 6, 5, tag / 5, tag % 5), tag));
    NumArray = {QStringLiteral("  "),
                QStringLiteral("1"),
                QStringLiteral("2"),
                QStringLiteral("3"),
                QString(),
                QStringLiteral("4"),
                QStringLiteral("5"),
                QStringLiteral("6"),
                QStringLiteral("600"),
                QStringLiteral("7"),
                QStringLiteral("8"),
                QStringLiteral("9"),
                QStringLiteral("000"),
                QStringLiteral("0"),
                QStringLiteral("."),
                QStringLiteral("⌫"),
                QStringLiteral("300"),
                QString(),
                QStringLiteral("ABC"),
                QStringLiteral("确定")};
    WordArray.clear();
    for (char c = 'A'; c <= 'X'; ++c)
        WordArray << QString(QLatin1Char(c));
    WordArray << QStringLiteral("⌫") << QStringLiteral("Y") << QStringLiteral("Z") << QString() << QStringLiteral("123")
              << QStringLiteral("确定");
    BuildCaptions();
}

void QMVStockQueryViewController::BuildCaptions()
{
    auto caption = [](QMVStockQueryKey* key, const QRect& frame, int pixels, const QString& text)
    {
        if (!key)
            return QPointer<QLabel>();
        auto* label = new QLabel(key);
        label->setTextFormat(Qt::PlainText);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setFont(qmv::Theme::font(pixels));
        label->setStyleSheet(QStringLiteral("background: transparent; color: #454545;"));
        // Centred down the key; the nib's frames were made for keys 46 high.
        label->setGeometry(frame.translated(0, std::max(0, (key->height() - frame.height()) / 2)));
        label->setText(text);
        label->show();
        return QPointer<QLabel>(label);
    };
    auto key = [](const std::vector<QPointer<QMVStockQueryKey>>& keys, std::size_t i)
    { return i < keys.size() ? keys[i].data() : nullptr; };
    shangzhengLabel = caption(key(buttonArray, 0), {15, 0, 57, 46}, 12, QStringLiteral("     03\n上证指数"));
    shenzhengLabel = caption(key(buttonArray, 4), {15, 0, 57, 46}, 12, QStringLiteral("     04\n深证指数"));
    hideLabel = caption(key(buttonArray, 17), {15, 0, 57, 46}, 16, QStringLiteral("   ⌨\n     ▿"));
    wordHideLabel = caption(key(wordButtonArray, 27), {7, 0, 57, 37}, 16, QStringLiteral("   ⌨\n     ▿"));
}

QMVStockQueryKey* QMVStockQueryViewController::Key(int tag) const
{
    const auto& keys = selectKeyBoardType == 1 && IsNewStyle() ? wordButtonArray : buttonArray;
    return tag >= 0 && tag < int(keys.size()) ? keys[std::size_t(tag)].data() : nullptr;
}

QMVUIImageButton* QMVStockQueryViewController::RowButton(int row) const
{
    if (!m_table)
        return nullptr;
    qmv::TableCell* cell = m_table->cellAt({0, row});
    return cell ? cell->findChild<QMVUIImageButton*>() : nullptr;
}
