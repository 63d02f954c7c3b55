/*
 * Shows the chart, report and colour settings as table pages, with g_nCurrentID choosing the page,
 * and writes each edit into the member its row points at. Static tables pair labels with pointers
 * to members; CreateTableViewdata turns them into rows with ready-made controls, which cellForRow
 * hands to the cells. Edits return through the delegate callbacks, which find the row by its
 * control or by its flag word, set the member and call LoadAndSaveFile(false).
 * LoadAndSaveFile(true) has to come before the rows are built, since the controls copy the
 * members' values at that moment.
 */
#include "screens/settings/QMVSystermSettingViewController.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVTextUtil.h"
#include "foundation/QMVVugColor.h"
#include "foundation/QMVVugMsgBox.h"
#include "platform/TextField.h"
#include "screens/settings/QMVColorSetSheet.h"
#include "ui/QMVUIBaseStyle.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUISettingPages.h"
#include "ui/widgets/QMVTableCells.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace
{

using C = QMVSystermSettingViewController;
using Row = QMVMyTableData;

// Tells CreateTableViewdata which list a picker or number row receives. Only SelectMode is tested
// for there; any other value yields the font sizes. Number rows carry that list too, but
// OnOpenTextField does not use it.
enum class Choices
{
    None,
    FontSize,
    SelectMode,
};

// One row of a page: its kind, label and value.
struct RowEntry
{
    uint32_t kind;
    const char* label;
    // A pointer to member rather than an address, so the tables can be static and still serve
    // whichever controller instance reads them.
    Row::Location field;
    Choices choices = Choices::None;
};

// The kind has to agree with the member's type: the change handlers test both the flag and the
// variant, and on a mismatch they leave the member alone without a message. A row's index also
// becomes part of its id, so inserting a row shifts the ids of those below it.
const RowEntry kChartRows[] = {
    {Row::kSwitchByte, "显示左边价", &C::m_nLeftPrice},
    {Row::kSwitchByte, "显示时钟", &C::m_nClock},
    {Row::kSwitchByte, "显示技术指标", &C::m_nWantana},
    {Row::kPickerInt, "标题字体大小", &C::m_nFontSize, Choices::FontSize},
    {Row::kPickerInt, "通用字体大小", &C::m_nCommFontSize, Choices::FontSize},
    {Row::kSwitchByte, "左边刻度:外部/内部", &C::m_nDrawVerScale},
    {Row::kSwitchByte, "K线复权", &C::m_nKLineChuQuan},
    {Row::kNumberRow, "自定义均线1", &C::m_nKLineAvg1, Choices::FontSize},
    {Row::kNumberRow, "自定义均线2", &C::m_nKLineAvg2, Choices::FontSize},
    {Row::kNumberRow, "自定义均线3", &C::m_nKLineAvg3, Choices::FontSize},
    {Row::kSwitchInt, "开启主推", &C::m_nAutoPush},
};

// "成交额颜色" edits REPORTVOLUM and "成交量颜色" REPORTMONEY.
const RowEntry kReportRows[] = {
    {Row::kSwitchByte, "升序", &C::m_nReportAscending},
    {Row::kColourRow, "代码颜色", &C::m_nReportCode},
    {Row::kColourRow, "名称颜色", &C::m_nReportName},
    {Row::kColourRow, "平盘颜色", &C::m_nReportEqual},
    {Row::kColourRow, "上涨颜色", &C::m_nReportRaise},
    {Row::kColourRow, "下跌颜色", &C::m_nReportDown},
    {Row::kColourRow, "成交额颜色", &C::m_nReportVolum},
    {Row::kColourRow, "成交量颜色", &C::m_nReportMoney},
    {Row::kPickerInt, "绘制字体大小", &C::m_nReportFontSize, Choices::FontSize},
    {Row::kColourRow, "实时数据背景色", &C::m_nReportRealBack},
    {Row::kPickerText, "选中模式", &C::m_strSelType, Choices::SelectMode},
    {Row::kColourRow, "选中行背景", &C::m_nReportSelected},
};

// The 27 rows take positions 0 to 26, the highest of the three pages; kPositionMask has to be wide
// enough for the longest table, or two rows would share an id.
const RowEntry kColourRows[] = {
    {Row::kColourRow, "日线坐标", &C::m_nCoordinateColor},
    {Row::kColourRow, "日线图内文本", &C::m_nTechText},
    {Row::kColourRow, "固定文本", &C::m_nFixTextColor},
    {Row::kColourRow, "上涨", &C::m_nUpColor},
    {Row::kColourRow, "下跌", &C::m_nDownColor},
    {Row::kColourRow, "标题", &C::m_nTitleColor},
    {Row::kColourRow, "表格线", &C::m_nGridColor},
    {Row::kColourRow, "背景", &C::m_nBackColor},
    {Row::kColourRow, "平盘", &C::m_nclWhite},
    {Row::kColourRow, "买卖力道 买", &C::m_nclBuy},
    {Row::kColourRow, "买卖力道 卖", &C::m_nclSell},
    {Row::kColourRow, "分时价格线", &C::m_nclFenshiPrice},
    {Row::kColourRow, "走势图均线", &C::m_nclAvgPrice},
    {Row::kColourRow, "分时中间，如:昨收盘", &C::m_nclFenshiMid},
    {Row::kColourRow, "分时底部，如:9:30", &C::m_nclFenshiBottomHor},
    {Row::kColourRow, "成交量坐标", &C::m_nVolumeAxis},
    {Row::kColourRow, "指标均线1", &C::m_nclAvg1},
    {Row::kColourRow, "指标均线2", &C::m_nclAvg2},
    {Row::kColourRow, "指标均线3", &C::m_nclAvg3},
    {Row::kColourRow, "指标均线4", &C::m_nclAvg4},
    {Row::kColourRow, "指标均线5", &C::m_nclAvg5},
    {Row::kColourRow, "内部背景", &C::m_nInSideBack},
    {Row::kColourRow, "内部边框", &C::m_nInSideGrid},
    {Row::kColourRow, "k线填充色", &C::m_nSolidPKline},
    {Row::kColourRow, "金额", &C::m_nJinE},
    {Row::kColourRow, "现手", &C::m_nXianShou},
    {Row::kColourRow, "总手", &C::m_nTotalHand},
};

// The container of a row's control and where the control sits in it.
const QRect kContainer(0, 0, C::kRowWidth, C::kRowHeight);
const QRect kSwitchFrame(0, 2, 120, 38);
const QRect kColourFrame(0, 9, 116, 24);
const QRect kValueFrame(0, 9, 120, 24);
constexpr int kContainerTag = 101;
constexpr int kRestoreLeft = 100;

// Compares pointers to members, so the answer does not depend on a row's label or place. Byte and
// text fields give a null get_if and therefore false.
bool IsKLineAverage(const Row::Location& type)
{
    const auto* field = std::get_if<Row::IntField>(&type);
    return field && (*field == &C::m_nKLineAvg1 || *field == &C::m_nKLineAvg2 || *field == &C::m_nKLineAvg3);
}

// A colour row's field shows the colour as its ground.
QString SwatchStyle(uint32_t colour)
{
    return QStringLiteral("QLineEdit { background: %1; border: 1px solid #5c6470; border-radius: 2px; }")
        .arg(colorByCOLORREF(colour).name());
}

// The rectangle starts at 0,0 even when the screen does not, because callers use it as a frame
// inside a view. Without a primary screen it falls back to 1024 × 768.
QRect MainScreenBounds()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? QRect(QPoint(), screen->size()) : QRect(0, 0, 1024, 768);
}

} // namespace

// The font list runs from "10" to "30", 21 entries. The selection modes have to be filled in
// before the lookup below, which uses m_nReportSelType as an index; value() returns an empty
// string for an index outside the list.
QMVSystermSettingViewController::QMVSystermSettingViewController(QObject* parent)
    : QMVUIBaseTitleVC(parent)
{
    for (int size = 10; size <= 30; ++size)
        m_ayFontSize << QString::number(size);
    m_ayReportSelect << QStringLiteral("0 空") << QStringLiteral("1 选择框") << QStringLiteral("2 选择背景")
                     << QStringLiteral("3 选择框加背景");
    m_strSelType = m_ayReportSelect.value(m_nReportSelType);
}

QMVSystermSettingViewController::~QMVSystermSettingViewController()
{
    // Detaching the source keeps a table that outlives this destructor body from asking a
    // half-destroyed controller for rows.
    if (m_table)
        m_table->setSource(nullptr);
    // An open colour sheet gives the panel back while the view is whole.
    delete m_colorSheet.data();
}

// The order matters: the settings are loaded first, the rows then copy them into controls, and
// only after that is the table created with this object as its source.
void QMVSystermSettingViewController::viewDidLoad()
{
    QMVUIBaseTitleVC::viewDidLoad();
    m_subView = qmv::make<QMVColorSetSubView>(view());
    m_subView->hide();
    // The id stays 0xFFFFFFFF until OnOpenColorSet puts a row's flag word in its place.
    m_subView->setDelegate(this, 0xFFFFFFFF);
    // 0xFFFFFF becomes "FFFFFF" in hexadecimal and is padded to eight digits, so the text ends in
    // 0x00FFFFFF.
    m_subView->setShowInfo(QStringLiteral("随机颜色值：0x") +
                           QString::number(0xFFFFFF, 16).toUpper().rightJustified(8, u'0'));
    m_subView->setRGBValue(0xFFFFFF, true);
    m_bTechAvg = false;
    m_bShowStyle = false;
    m_textSetView = qmv::make<QMVCMyTextFiledView>(view());
    m_textSetView->setFrame(MainScreenBounds());
    m_textSetView->hide();
    m_ayFenshiKLine.clear();
    m_ayReportSetting.clear();
    m_ayColorSetting.clear();
    LoadAndSaveFile(true);
    CreateTableViewdata();
    CreateTableAndToolbar(view()->frame());
}

// The change handlers save as they go; this is one more save when the page is left, made before
// the base class does its part.
void QMVSystermSettingViewController::viewDidDisappear(bool animated)
{
    LoadAndSaveFile(false);
    QMVUIBaseTitleVC::viewDidDisappear(animated);
}

// Resets the store, copies it into the members, writes them back and rebuilds the rows so the
// controls show the restored values. Without a store it does nothing and shows no message.
void QMVSystermSettingViewController::LoadDefaultParam()
{
    QMVCHqDataBufferArray_Mek* store = m_pParam();
    if (!store)
        return;
    bool written = store->ResetToDefault();
    LoadParams();
    // SaveParams stands on the left of && so that it runs even when the reset has already failed;
    // the other way round, the short circuit would skip the save.
    written = SaveParams() && written;
    RebuildRows();
    // A restore that did not reach the file is not reported as done.
    if (written)
        VugMsgBox("系统提示", "已经还原到默认设置！！");
    else
        VugMsgBox("系统提示", "保存设置失败!");
}

// Loads the settings, saves them straight back and rebuilds the rows. SetViewSize calls this on
// the chart page, so a resize there replaces the row controls.
void QMVSystermSettingViewController::ReloadParam()
{
    if (!m_pParam())
        return;
    LoadAndSaveFile(true);
    LoadAndSaveFile(false);
    RebuildRows();
}

// Row pointers obtained from FindRow or RowOfField dangle after this call. The flag words do not
// change, because the same tables are walked in the same order, so a picker opened before the
// rebuild still reports to the right row.
void QMVSystermSettingViewController::RebuildRows()
{
    // The old rows' controls go, shown or not, once the table has let go of them.
    for (auto* rows : {&m_ayFenshiKLine, &m_ayReportSetting, &m_ayColorSetting})
        for (const Row& row : *rows)
            if (row.m_pView)
                row.m_pView->deleteLater();
    m_ayFenshiKLine.clear();
    m_ayReportSetting.clear();
    m_ayColorSetting.clear();
    CreateTableViewdata();
    if (m_table)
        m_table->reloadData();
}

// Each row's flag word joins three parts: its kind, its page number shifted by kListShift, and the
// position that AddRow puts in the low bits. Together they tell equal positions on different pages
// apart.
void QMVSystermSettingViewController::CreateTableViewdata()
{
    struct Page
    {
        std::vector<Row>* rows;
        uint32_t list;
        const RowEntry* begin;
        const RowEntry* end;
    };
    const Page pages[] = {
        {&m_ayFenshiKLine, 0, std::begin(kChartRows), std::end(kChartRows)},
        {&m_ayReportSetting, 1, std::begin(kReportRows), std::end(kReportRows)},
        {&m_ayColorSetting, 2, std::begin(kColourRows), std::end(kColourRows)},
    };
    for (const Page& page : pages)
    {
        page.rows->clear();
        for (const RowEntry* entry = page.begin; entry != page.end; ++entry)
        {
            const uint32_t flags = entry->kind | (page.list << Row::kListShift);
            const QString name = QString::fromUtf8(entry->label);
            // Picker and number kinds are tested before colour, and a switch is what remains.
            // AddRow and textFieldShouldBeginEditing test in a matching order, so a new kind has
            // to be added in all three.
            if (entry->kind & Row::kOpensPicker || entry->kind & Row::kOpensNumber)
                AddCombox(flags, entry->field, name, *page.rows,
                          entry->choices == Choices::SelectMode ? m_ayReportSelect : m_ayFontSize);
            else if (entry->kind & Row::kColour)
                AddColorset(flags, entry->field, name, *page.rows);
            else
                AddSwitch(flags, entry->field, name, *page.rows);
        }
    }
}

// The three Add methods differ only in name and arguments; AddRow chooses the control from the
// flags, not from the method that was called.
void QMVSystermSettingViewController::AddSwitch(uint32_t nFlag, Row::Location type, const QString& name,
                                                std::vector<Row>& array)
{
    AddRow(nFlag, type, name, array, {});
}

void QMVSystermSettingViewController::AddColorset(uint32_t nFlag, Row::Location type, const QString& name,
                                                  std::vector<Row>& array)
{
    AddRow(nFlag, type, name, array, {});
}

void QMVSystermSettingViewController::AddCombox(uint32_t nFlag, Row::Location type, const QString& name,
                                                std::vector<Row>& array, const QStringList& arrayCom)
{
    AddRow(nFlag, type, name, array, arrayCom);
}

// Builds the row's control from the member's present value, then records the pointers through
// which the callbacks later find the row again. The flags must already hold the kind and page.
void QMVSystermSettingViewController::AddRow(uint32_t nFlag, Row::Location type, const QString& name,
                                             std::vector<Row>& array, const QStringList& choices)
{
    Row row;
    // The array's size before the push is the new row's position. For "上涨" on the colour page that
    // is 3, with page number 2 in the list bits.
    row.m_nFlag = nFlag | (uint32_t(array.size()) & Row::kPositionMask);
    row.m_nType = type;
    row.m_ayCombox = choices;
    QWidget* container = nullptr;
    if (row.m_nFlag & (Row::kOpensPicker | Row::kOpensNumber))
        container = getViewTextField(row, ValueText(row.m_nType), choices);
    else if (row.m_nFlag & Row::kColour)
    {
        const auto* field = std::get_if<Row::IntField>(&row.m_nType);
        // this->**field dereferences the variant's pointer first and then applies the pointer to
        // member to this object. A row without an integer field gets colour 0.
        container = getViewTextField(row, field ? this->**field : 0);
    }
    else
    {
        uint8_t value = 0;
        if (const auto* byte = std::get_if<Row::ByteField>(&row.m_nType))
            value = this->**byte;
        else if (const auto* number = std::get_if<Row::IntField>(&row.m_nType))
            value = uint8_t(this->**number != 0);
        container = getViewSwitch(row, value);
    }
    container->setObjectName(QStringLiteral("qmvSettingRow"));
    // The screen's view keeps the control until a cell shows it.
    if (isViewLoaded())
    {
        // The container was made without a parent, so this also gives it an owner.
        container->setParent(view());
        container->hide();
    }
    row.setName(name, container);
    // RowOfField compares against these two pointers. A switch row leaves m_pField null, and a
    // field row leaves m_pSwitch null.
    if (auto* switchControl = container->findChild<QMVUIBaseSwitch*>())
        row.m_pSwitch = switchControl;
    if (auto* field = container->findChild<qmv::TextField*>())
        row.m_pField = field;
    array.push_back(std::move(row));
}

// Gives the member's value as text whatever its type. A byte is promoted to int, so 1 reads "1"
// and not a control character; a variant that holds none of the three types gives an empty string.
QString QMVSystermSettingViewController::ValueText(const Row::Location& type) const
{
    if (const auto* text = std::get_if<Row::TextField>(&type))
        return this->**text;
    if (const auto* number = std::get_if<Row::IntField>(&type))
        return QString::number(this->**number);
    if (const auto* byte = std::get_if<Row::ByteField>(&type))
        return QString::number(this->**byte);
    return {};
}

QWidget* QMVSystermSettingViewController::getViewSwitch(const Row&, uint8_t value)
{
    auto* container = new qmv::View;
    container->setFrame(kContainer);
    container->setTag(kContainerTag);
    auto* control = qmv::make<QMVUIBaseSwitch>(container);
    control->setFrame(kSwitchFrame);
    control->setOnText(QStringLiteral("ON"));
    control->setOffText(QStringLiteral("OFF"));
    control->setTextColor(Qt::white);
    control->setSliderTextColor(Qt::transparent);
    // Set without animation, so nothing is reported.
    control->setOn(value != 0, false);
    // Attached after the starting state is set, so building a row cannot come back through
    // UIBaseSwitchChange and trigger a save.
    control->setDelegate(this);
    return container;
}

// This overload is picked when the second argument is an integer, the one below when it is a
// QString. The field takes neither typing nor focus; the event filter turns a click on it into
// opening the colour sheet.
QWidget* QMVSystermSettingViewController::getViewTextField(const Row&, int32_t colour)
{
    auto* container = new qmv::View;
    container->setFrame(kContainer);
    container->setTag(kContainerTag);
    auto* field = new qmv::TextField(container);
    field->setGeometry(kColourFrame);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setCursor(Qt::PointingHandCursor);
    field->setStyleSheet(SwatchStyle(uint32_t(colour)));
    field->installEventFilter(this);
    return container;
}

// The choices are not needed for the control itself: AddRow keeps them in the row, and
// OnOpenCombox reads them from there.
QWidget* QMVSystermSettingViewController::getViewTextField(const Row&, const QString& value, const QStringList&)
{
    auto* container = new qmv::View;
    container->setFrame(kContainer);
    auto* field = new qmv::TextField(container);
    field->setGeometry(kValueFrame);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setFrame(false);
    field->setCursor(Qt::PointingHandCursor);
    // A box, so that the value reads as something to tap.
    field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: 1px solid %1; border-radius: 4px;"
                                        " padding: 0 8px; }")
                             .arg(g_nQMVBlackTitle == 1 ? QStringLiteral("#3a414c") : QStringLiteral("#c9ced5")));
    QMVUIBaseStyle::SetTableCellSubTxt(field, 1);
    field->setText(value);
    field->installEventFilter(this);
    return container;
}

// Expects the rows to exist already, since the table takes them from this object once the source
// is set.
void QMVSystermSettingViewController::CreateTableAndToolbar(const QRect& rect)
{
    view()->setBackgroundColor(colorByCOLORREF(QMVScreenGround(g_nQMVBlackTitle == 1)));
    // The header with "还原设置" stands above the rows.
    m_header = new qmv::View(view());
    m_header->setFrame(QRect(rect.x(), rect.y(), rect.width(), kHeaderHeight));
    m_section = QMVUIBaseStyle::initQMVUIBaseCellSection(m_header, QString());
    m_restore = new QMVUIImageButton(m_header);
    m_restore->setGeometry(kRestoreLeft, 3, 133, 38);
    m_restore->setText(QStringLiteral("还原设置"));
    m_restore->setTitleColor(Qt::black, Qt::black);
    m_restore->setBackgroundImage(QStringLiteral("QMVSysSettingButton.png"), QStringLiteral("QMVSysSettingButton.png"));
    m_restore->setAction([this] { LoadDefaultParam(); });
    m_header->show();

    m_table = new qmv::TableView(view());
    // This first layout leaves 64 pixels free below the table; SetViewSize later gives it the full
    // height under the header. The max keeps a very low pane from producing a negative height.
    m_table->setGeometry(rect.x(), rect.y() + kHeaderHeight, rect.width(),
                         std::max(0, rect.height() - 64 - kHeaderHeight));
    QMVUIBaseStyle::SetTableViewStyle(m_table, -1);
    m_table->setSource(this);
    m_table->show();
    // The number box was created before the table, and Qt stacks later siblings on top, so it has
    // to be raised to appear above the rows.
    if (m_textSetView)
        m_textSetView->raise();
}

// The view moves to the left edge of its host but keeps the given y. Its children are placed in
// the view's own coordinates, which is why they start at 0,0.
void QMVSystermSettingViewController::SetViewSize(const QRect& rect)
{
    const int width = rect.width();
    const int height = rect.height();
    view()->setFrame(QRect(0, rect.y(), width, height));
    if (m_textSetView)
    {
        m_textSetView->setFrame(QRect(0, 0, width, height));
        m_textSetView->InitParam();
    }
    if (m_header)
        m_header->setFrame(QRect(0, 0, width, kHeaderHeight));
    // The section's ground spans the pane.
    if (m_section)
    {
        m_section->setFrame(QRect(0, 0, width, kHeaderHeight));
        for (auto* ground : m_section->findChildren<QMVUIImageView*>(Qt::FindDirectChildrenOnly))
            ground->setFrame(m_section->bounds());
    }
    if (m_table)
        m_table->setGeometry(0, kHeaderHeight, width, std::max(0, height - kHeaderHeight));
    // ReloadParam replaces the row controls, so PlaceRowViews has to follow it; placed earlier,
    // the positions would go to controls about to be deleted.
    if (g_nCurrentID == QMVSettingPage::Chart)
        ReloadParam();
    m_nWidth = width;
    PlaceRowViews(width);
}

// Only the page in view is laid out. The const_cast is legitimate because CurrentRows points at
// this object's own vectors, and the object is not const here.
void QMVSystermSettingViewController::PlaceRowViews(int width)
{
    auto* rows = const_cast<std::vector<Row>*>(CurrentRows());
    if (!rows)
        return;
    // The controls are 120 wide: a pane of 600 puts them at 420 and leaves 60 on the right, while
    // one of 500 puts them at 340 and leaves 40. A width of exactly 500 takes the narrow case.
    const int x = width > 500 ? width - 180 : width - 160;
    for (Row& row : *rows)
        if (row.m_pView)
            row.m_pView->setGeometry(x, 3, 120, 38);
}

// Returns null for any other page, which callers treat as having no rows. The page is read afresh
// on each call, so cells already built do not follow a change of g_nCurrentID until the table is
// reloaded.
const std::vector<Row>* QMVSystermSettingViewController::CurrentRows() const
{
    switch (g_nCurrentID)
    {
    case QMVSettingPage::Chart:
        return &m_ayFenshiKLine;
    case QMVSettingPage::Report:
        return &m_ayReportSetting;
    case QMVSettingPage::Colour:
        return &m_ayColorSetting;
    default:
        return nullptr;
    }
}

// Searches all three pages, not just the one in view, so a picker or sheet can still report after
// the page has changed. The pointer holds only until the rows are next rebuilt.
Row* QMVSystermSettingViewController::FindRow(uint32_t nId)
{
    for (auto* rows : {&m_ayFenshiKLine, &m_ayReportSetting, &m_ayColorSetting})
        for (Row& row : *rows)
            if (row.m_nFlag == nId)
                return &row;
    return nullptr;
}

Row* QMVSystermSettingViewController::RowOfField(const QObject* field)
{
    // Needed for a correct match, not only as a guard: switch rows have a null m_pField, so a null
    // argument would match the first of them.
    if (!field)
        return nullptr;
    for (auto* rows : {&m_ayFenshiKLine, &m_ayReportSetting, &m_ayColorSetting})
        for (Row& row : *rows)
            if (row.m_pField == field || row.m_pSwitch == field)
                return &row;
    return nullptr;
}

int QMVSystermSettingViewController::numberOfRows(const qmv::TableView&, int section)
{
    const auto* rows = CurrentRows();
    return section == 0 && rows ? int(rows->size()) : 0;
}

// The style takes 0 for the first row, 1 for the middle ones and 2 for the last. With the 11 chart
// rows, row 0 gives 0, rows 1 to 9 give 1 and row 10 gives 2. A lone row counts as the first.
int QMVSystermSettingViewController::heightForRow(const qmv::TableView&, qmv::IndexPath path)
{
    const auto* rows = CurrentRows();
    const int count = rows ? int(rows->size()) : 0;
    if (path.row == 0)
        return QMVUIBaseStyle::QMVBaseCellHeight(0);
    return QMVUIBaseStyle::QMVBaseCellHeight(path.row == count - 1 ? 2 : 1);
}

// A fresh cell is made for each request, but the control inside is the row's own, so its state
// lives on outside the cell. A path beyond the page gets an empty cell rather than null.
qmv::TableCell* QMVSystermSettingViewController::cellForRow(qmv::TableView& table, qmv::IndexPath path)
{
    auto* cell = new QMVMyTableViewCellEx;
    auto* rows = const_cast<std::vector<Row>*>(CurrentRows());
    if (!rows || path.row < 0 || path.row >= int(rows->size()))
        return cell;
    Row& row = (*rows)[std::size_t(path.row)];
    cell->resize(table.width(), heightForRow(table, path));
    cell->ResetFrame(table.geometry());
    if (row.m_pView)
    {
        row.m_pView->setGeometry(table.geometry());
        cell->SetContentText(row.m_strName, row.m_pView, path.row == 0 ? 5 : 0);
    }
    const int last = int(rows->size()) - 1;
    // The last row passes -1 in place of its index, so on the chart page row 10 gives -1 and row 9
    // gives 9.
    QMVUIBaseStyle::SetTableCellStyle(cell, path.row == last ? -1 : path.row);
    return cell;
}

// Acts on release, not on press: Qt sends the release to the widget that was pressed, so the
// bounds test lets the user slide off a field to call the click off. Handled releases are
// consumed, and everything else goes to the base class.
bool QMVSystermSettingViewController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        if (auto* field = qobject_cast<qmv::TextField*>(watched);
            field && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
            field->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
        {
            textFieldShouldBeginEditing(field);
            return true;
        }
    return QMVUIBaseTitleVC::eventFilter(watched, event);
}

// Returns false on every path, so the field never starts inline editing; its only effect is to
// open the editor that fits the row's kind.
bool QMVSystermSettingViewController::textFieldShouldBeginEditing(qmv::TextField* field)
{
    const Row* row = RowOfField(field);
    if (!row)
        return false;
    if (row->m_nFlag & Row::kOpensPicker)
        OnOpenCombox(field);
    else if (row->m_nFlag & Row::kOpensNumber)
        OnOpenTextField(field);
    else
        OnOpenColorSet(field);
    return false;
}

// The row's flag word travels as the id and comes back in OnFieldChange. The starting number is
// read from the member, not from the text on display.
void QMVSystermSettingViewController::OnOpenTextField(qmv::TextField* field)
{
    const Row* row = RowOfField(field);
    if (!row || !m_textSetView)
        return;
    m_textSetView->setDelegate(this, row->m_nFlag, row->m_strName);
    m_textSetView->setDefaultValue(qmv::TextToInt(ValueText(row->m_nType).toStdString()), kNumberMax, kNumberMin);
    m_textSetView->show();
    m_textSetView->raise();
    // Focus comes after show, because a hidden widget cannot take the keyboard at once.
    m_textSetView->m_TextField()->setFocus(Qt::OtherFocusReason);
}

void QMVSystermSettingViewController::OnOpenCombox(qmv::TextField* field)
{
    const Row* row = RowOfField(field);
    if (!row || row->m_ayCombox.isEmpty() || !row->m_pView || !row->m_pView->isAncestorOf(field))
        return;
    const QString current = field->text();
    auto* picker = new QMVCMyComboxView(view());
    picker->setFrame(MainScreenBounds());
    // "12" among the sizes from 10 to 30 preselects index 2; a stored size outside the list gives
    // -1, so no entry matches.
    picker->SetCombox(row->m_nFlag, row->m_ayCombox, FindDefaultCombox(&row->m_ayCombox, &current));
    picker->setDelegate(this);
    picker->setTitle(row->m_strName);
    // mapTo requires view() to be an ancestor of the field, which holds while the row's control
    // sits in a cell of this table. The result is in the view's coordinates, like the picker's own
    // frame.
    picker->m_rcShowRect = QRect(field->mapTo(view(), QPoint()), field->size());
    picker->show();
    m_picker = picker;
}

void QMVSystermSettingViewController::OnOpenColorSet(qmv::TextField* field)
{
    const Row* row = RowOfField(field);
    if (!row)
        return;
    if (!m_subView)
    {
        // The panel went with a sheet whose opener closed: a new one serves.
        m_subView = qmv::make<QMVColorSetSubView>(view());
        m_subView->hide();
    }
    const auto* colour = std::get_if<Row::IntField>(&row->m_nType);
    m_subView->setShowInfo(row->m_strName);
    m_subView->setRGBValue(colour ? this->**colour : 0, true);
    // Ties the shared panel to this row: one panel serves all colour rows, and the id set here
    // decides which member OnColorChange writes.
    m_subView->setDelegate(this, row->m_nFlag);
    auto* sheet = new QMVColorSetSheet(MainScreenBounds(), m_subView, view());
    sheet->setDelegate(this);
    sheet->setTitle(row->m_strName);
    sheet->m_rcShowRect = QRect(field->mapTo(view(), QPoint()), field->size());
    sheet->show();
    // Remembered so that the destructor can delete a sheet that is still open.
    m_colorSheet = sheet;
}

// Matches the whole text and returns a zero-based index, so "2 选择背景" gives 2. Either pointer being
// null gives -1, the same as no match.
int QMVSystermSettingViewController::FindDefaultCombox(const QStringList* choices, const QString* text)
{
    if (!choices || !text)
        return -1;
    return int(choices->indexOf(*text));
}

// The row is found by the control itself, not by an id. A byte or integer member is set to 1 or 0
// only when both the flag and the variant agree.
void QMVSystermSettingViewController::UIBaseSwitchChange(QMVUIBaseSwitch* control)
{
    if (!control)
        return;
    if (Row* row = RowOfField(control))
    {
        const int on = control->on() ? 1 : 0;
        if (row->m_nFlag & Row::kByte)
        {
            if (const auto* byte = std::get_if<Row::ByteField>(&row->m_nType))
                this->** byte = uint8_t(on);
        }
        else if (row->m_nFlag & (Row::kIntDirect | Row::kIntFromText))
        {
            if (const auto* number = std::get_if<Row::IntField>(&row->m_nType))
                this->** number = on;
        }
    }
    LoadAndSaveFile(false);
}

// A text row keeps the value as it stands, an integer row parses it first. An id that matches no
// row returns before anything is saved.
void QMVSystermSettingViewController::OnFieldChange(uint32_t nTextID, const QString& nValue)
{
    Row* row = FindRow(nTextID);
    if (!row)
        return;
    if (row->m_nFlag & Row::kText)
    {
        if (const auto* text = std::get_if<Row::TextField>(&row->m_nType))
            this->** text = nValue;
    }
    else if (row->m_nFlag & Row::kIntFromText)
    {
        if (const auto* number = std::get_if<Row::IntField>(&row->m_nType))
            this->** number = qmv::TextToInt(nValue.toStdString());
    }
    if (row->m_pField)
        row->m_pField->setText(nValue);
    // Any of the three custom averages raises this flag, and it is raised before the save so that
    // it is already set when LoadAndSaveFile runs. viewDidLoad starts it at false.
    if (IsKLineAverage(row->m_nType))
        m_bTechAvg = true;
    LoadAndSaveFile(false);
}

void QMVSystermSettingViewController::OnComboxSel(uint32_t nComboxID, int nSel, const QString& nsText)
{
    Row* row = FindRow(nComboxID);
    if (!row)
        return;
    if (row->m_nFlag & Row::kText)
    {
        if (const auto* text = std::get_if<Row::TextField>(&row->m_nType))
        {
            this->** text = nsText;
            // The selection mode is kept twice, as text for display and as an index: picking "3
            // 选择框加背景" stores that text and 3. Both must change together, since the constructor
            // derives the text from the index.
            if (*text == &C::m_strSelType)
                m_nReportSelType = nSel;
        }
    }
    else if (row->m_nFlag & Row::kIntFromText)
    {
        // Takes the number from the text, not from the index: choosing "12" stores 12, although
        // nSel is 2.
        if (const auto* number = std::get_if<Row::IntField>(&row->m_nType))
            this->** number = qmv::TextToInt(nsText.toStdString());
    }
    if (row->m_pField)
        row->m_pField->setText(nsText);
    LoadAndSaveFile(false);
}

void QMVSystermSettingViewController::OnColorChange(QObject*, uint32_t nColorID, uint32_t nColor)
{
    Row* row = FindRow(nColorID);
    if (!row)
        return;
    if (row->m_nFlag & (Row::kIntDirect | Row::kIntFromText))
        if (const auto* field = std::get_if<Row::IntField>(&row->m_nType))
        {
            // Keeps the low 24 bits, so 0xFF123456 is stored as 0x123456 and the top byte never
            // reaches the setting.
            this->** field = int32_t(nColor & 0xFFFFFF);
            if (row->m_pField)
                row->m_pField->setStyleSheet(SwatchStyle(nColor));
        }
    LoadAndSaveFile(false);
}
