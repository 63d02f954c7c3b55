/*
 * Turns the sectioned text of g_pDealInitStock into a map from company name to funds, and filters
 * that through two pickers into m_ayTableData, the rows the table shows. InitMapComToCode resets
 * both choices and rebuilds the map; a finished download runs it again through DownLoadFileSucc. A
 * picker reports to OnComboxSel, which stores the index and has ReflushTableData refilter; rows
 * appear only once both choices are made. The views must exist before viewDidLoad styles them and
 * hooks up the buttons. The download callback captures this object, so leaving the screen and
 * destroying it both clear the callback.
 */
#include "screens/search/QMVFundQueryViewController.h"

#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVTextUtil.h"
#include "foundation/QMVVugColor.h"
#include "foundation/QMVVugMsgBox.h"
#include "platform/Navigation.h"
#include "platform/Theme.h"
#include "quote/core/QMVCDealInitStock.h"
#include "ui/QMVUIBaseStyle.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUIImageView.h"
#include "ui/widgets/QMVTableCells.h"
#include "ui/widgets/QMVUIBaseTextField.h"

#include <QLabel>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace
{
constexpr int kTitleWidth = 540;
constexpr int kContainerWidth = 320;
constexpr int kContainerHeight = 372;
constexpr int kToolbarHeight = 44;
// Limits both what ParseEntry stores of a name and what cellForRow decodes, so the two stay in
// step.
constexpr int kNameBytes = 16;
constexpr int kCodeLength = 6;
// Its three channels are equal, so the colour reads the same in RGB and in BGR order.
constexpr uint32_t kCellText = 0xA8A8A8;
constexpr QRect kCodeFrame{15, 8, 80, 24};
// Starts 5 past the code's right edge (15 + 80 = 95) and ends at 305, leaving 15 free in the 320
// of the container.
constexpr QRect kNameFrame{100, 8, 205, 24};

// The market type each kind lists, -1 for any.
constexpr int kKindTypes[] = {-1, 0x4601, 0x4602, 0x4603, 0x4604};

QString FromGbk(QByteArrayView bytes)
{
    QStringDecoder decode("GB18030");
    return decode(bytes);
}

// An entry "code=market type|name": at least two characters before "=",
// one between "=" and "|" and one after "|".
bool ParseEntry(const QByteArray& line, StockInitInfo* out)
{
    const qsizetype equal = line.indexOf('=');
    // The search starts after "=", so a bar earlier in the line does not count. Without "=" the
    // bar becomes -1 and the next check rejects the line.
    const qsizetype bar = equal < 0 ? -1 : line.indexOf('|', equal + 1);
    // "ab=1|x" has "=" at 2, "|" at 4 and size 6, and passes; "ab=|x" has "|" at 3, below 2 + 2,
    // and is rejected.
    if (equal < 2 || bar < equal + 2 || bar + 1 >= line.size())
        return false;
    // Only the code, market type and name come from the line; the other fields keep their initial
    // values. The caller's record is written only once the whole line has been accepted.
    StockInitInfo info{};
    SetCodeText(info.m_ciStockCode, std::string_view(line.constData(), std::size_t(std::min<qsizetype>(equal, 6))));
    info.m_ciStockCode.m_cCodeType =
        uint16_t(qmv::TextToInt(std::string_view(line.constData() + equal + 1, std::size_t(bar - equal - 1))));
    // mid() stops at the end of the line, so the copy below takes the name's real length, at most
    // 16 bytes.
    const QByteArray name = line.mid(bar + 1, kNameBytes);
    std::memcpy(info.m_cStockName, name.constData(), std::size_t(name.size()));
    *out = info;
    return true;
}

bool Dark()
{
    return g_nQMVBlackTitle == 1;
}
} // namespace

// Reads line by line with one piece of state, the open section. A valid header opens one and the
// entries after it are added there; entries with no open section are dropped.
std::vector<QMVFundQueryViewController::Company> QMVFundQueryViewController::ParseFundFile(const QByteArray& text)
{
    std::vector<Company> companies;
    Company* section = nullptr;
    for (QByteArray line : text.split('\n'))
    {
        // Trimming also removes the carriage return left by CRLF line ends.
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith('['))
        {
            // Closed before the header is checked, so the entries under a malformed header are
            // dropped instead of joining the company above.
            section = nullptr;
            const qsizetype close = line.indexOf(']');
            // Catches a missing "]" (-1) and an empty "[]" (1). For "[ab]" the bracket is at 3 and
            // the two bytes after "[" are the name.
            if (close < 2)
                continue;
            const QString name = FromGbk(QByteArrayView(line).sliced(1, close - 1));
            if (name.isEmpty())
                continue;
            companies.push_back({name, {}});
            // The pointer goes into the vector, and push_back may move its elements. It holds
            // because the vector grows only here and the pointer is taken again straight
            // afterwards.
            section = &companies.back();
            continue;
        }
        StockInitInfo fund;
        if (section && !line.startsWith(';') && ParseEntry(line, &fund))
            section->funds.push_back(fund);
    }
    return companies;
}

int QMVFundQueryViewController::KindMarketType(int kind)
{
    if (kind < 0 || kind >= int(std::size(kKindTypes)))
        return 0;
    // The index is the row of the kind picker, so this table and m_ayMarketType must keep the same
    // order: row 2, "债券型基金", gives 0x4602.
    return kKindTypes[kind];
}

QMVFundQueryViewController::QMVFundQueryViewController(QObject* parent)
    : QMVMyTimerViewController(parent)
{
    setTitle(QStringLiteral("开放式基金查询"));
}

// Both the table and the global g_pDealInitStock hold references back to this object, and either
// could call it after it is gone unless they are cleared here.
QMVFundQueryViewController::~QMVFundQueryViewController()
{
    if (m_TableView)
        m_TableView->setSource(nullptr);
    if (g_pDealInitStock)
        g_pDealInitStock->setDownfileDelegate(nullptr, {});
}

void QMVFundQueryViewController::viewDidLoad()
{
    QMVMyTimerViewController::viewDidLoad();
    // Creates the table, fields and buttons that the following lines use without a null check, and
    // the container that LoadToolBar needs.
    OnAddSubViews();
    QMVUIBaseStyle::SetTableViewStyleQuery(m_TableView, -1);
    LoadToolBar();
    m_btnFundGSMC->setAction([this] { OnBtnShowCombox(m_btnFundGSMC); });
    m_btnFundMarket->setAction([this] { OnBtnShowCombox(m_btnFundMarket); });
    m_ayMarketType = {QStringLiteral("所有基金"), QStringLiteral("股票型基金"), QStringLiteral("债券型基金"),
                      QStringLiteral("混合型基金"), QStringLiteral("货币型基金")};
    m_nSelectMarket = -1;
    m_nSelectCompany = -1;
    m_TableIndex = -1;
    // The result is ignored: with no local data the screen opens empty and the company picker
    // points the user to "更新".
    InitMapComToCode(true);
    AutoCenterView();
}

void QMVFundQueryViewController::OnAddSubViews()
{
    view()->setBackgroundColor(colorByCOLORREF(QMVScreenGround(Dark())));
    auto* container = new qmv::View(view());
    container->setBackgroundColor(view()->backgroundColor());
    container->setFrame(QRect(0, 0, kContainerWidth, kContainerHeight + kToolbarHeight));
    container->show();
    m_pContainer = container;

    auto field = [&](const QString& placeholder)
    {
        QMVUIBaseTextField* f = QMVUIBaseStyle::GetTabelCellSubTextField(container, 1);
        // Reparenting a Qt widget hides it, hence the show() at the end of this helper.
        f->setParent(container);
        f->setPlaceholder(placeholder);
        f->setPlaceholderColor(QMVSettingsMuted);
        f->SetBackgroundState(false);
        f->setHaveRight(0);
        // A display only: the button over it opens the picker.
        f->setReadOnly(true);
        f->setFocusPolicy(Qt::NoFocus);
        f->show();
        return f;
    };
    auto caption = [&](const QString& text)
    {
        auto* label = new QLabel(text, container);
        label->setTextFormat(Qt::PlainText);
        label->setFont(qmv::Theme::font(16));
        QMVSetTextColor(label, colorByCOLORREF(QMVLabelText(Dark())));
        label->show();
        return label;
    };
    m_txtFundGSMC = field(QStringLiteral("请选择"));
    // The returned value is the top for the next row, and after the second row it places the
    // table.
    int top =
        QMVUIBaseStyle::SetDialogTableCell(container, 5, 0x1010, caption(QStringLiteral("基金公司")), m_txtFundGSMC);
    m_txtFundMarket = field(QStringLiteral("请选择"));
    top = QMVUIBaseStyle::SetDialogTableCell(container, top, 0x1013, caption(QStringLiteral("基金分类")),
                                             m_txtFundMarket);

    // A button over each field opens its picker; a chevron at its right end shows it.
    auto over = [&](QMVUIBaseTextField* f)
    {
        const QRect frame = f->geometry();
        auto* chevron = new QMVUIImageView(QStringLiteral("QMVBaseTextFieldCmbBG.png"), container);
        // The 16 by 16 chevron is centred in height. For a field at x 100 and 200 wide, right() is
        // 299, so the chevron starts at 275.
        chevron->setFrame(QRect(frame.right() - 24, frame.y() + (frame.height() - 16) / 2, 16, 16));
        chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
        chevron->show();
        auto* button = new QMVUIImageButton(container);
        button->setGeometry(frame);
        button->show();
        return button;
    };
    // Must follow the row layout above, because the button and chevron copy the field's geometry
    // at this moment and do not track it later.
    m_btnFundGSMC = over(m_txtFundGSMC);
    m_btnFundMarket = over(m_txtFundMarket);

    m_TableView = new qmv::TableView(container);
    m_TableView->setSource(this);
    // Whatever top is, the table ends at 372, where the toolbar begins: a top of 100 gives y 106
    // and height 266.
    m_TableView->setGeometry(0, top + 6, kContainerWidth, kContainerHeight - top - 6);
    m_TableView->show();
}

void QMVFundQueryViewController::LoadToolBar()
{
    // A second call does nothing, and without the container there is no parent for the bar.
    if (m_pToolbar || !m_pContainer)
        return;
    m_pToolbar = qmv::make<qmv::Toolbar>(m_pContainer.data());
    m_pToolbar->setItems({{QStringLiteral("更新"), {}, [this] { RequestFileData(); }}});
    m_pToolbar->setFrame(QRect(0, kContainerHeight, kContainerWidth, kToolbarHeight));
    m_pToolbar->show();
}

void QMVFundQueryViewController::AutoCenterView()
{
    m_lNavWidth = kTitleWidth;
    // A view 540 wide puts the container at (540 - 320) / 2 = 110; one narrower than 320 puts it
    // at 0, not at a negative x.
    if (m_pContainer)
        m_pContainer->move(std::max(0, (view()->width() - kContainerWidth) / 2), 0);
}

void QMVFundQueryViewController::viewWillDisappear(bool animated)
{
    QMVMyTimerViewController::viewWillDisappear(animated);
    // A download that ends after the screen is left then no longer rebuilds its data. Pressing
    // "更新" sets the callback again.
    if (g_pDealInitStock)
        g_pDealInitStock->setDownfileDelegate(nullptr, {});
}

// m_ayMapOrder lists the keys of m_mapComToCode, so the two are emptied together.
void QMVFundQueryViewController::ReleaseMap()
{
    m_mapComToCode.clear();
    m_ayMapOrder.clear();
}

// With clear, the choices, fields and rows are dropped first, since their indices belong to the
// old company list. Without it, a map already filled is kept and returns true at once. False means
// there was no text to read, or only white space.
bool QMVFundQueryViewController::InitMapComToCode(bool clear)
{
    if (clear)
    {
        m_ayCompany.clear();
        ReleaseMap();
        m_nSelectCompany = -1;
        m_nSelectMarket = -1;
        if (m_txtFundGSMC)
            m_txtFundGSMC->setText(QString());
        if (m_txtFundMarket)
            m_txtFundMarket->setText(QString());
        m_TableIndex = -1;
        m_ayTableData.clear();
        if (m_TableView)
            m_TableView->reloadData();
    }
    if (!m_mapComToCode.empty())
        return true;
    const std::optional<QByteArray> data = g_pDealInitStock ? g_pDealInitStock->GetFundComClassData() : std::nullopt;
    if (!data || data->isEmpty() || data->trimmed().isEmpty())
        return false;
    // Row 0 stands for all companies, so the n-th section of the file is row n of the picker.
    m_ayCompany = {QStringLiteral("所有公司")};
    for (Company& company : ParseFundFile(*data))
    {
        // Added for each section, so a repeated name has two picker rows, both leading to the same
        // map entry. m_ayMapOrder takes it once, which keeps its funds from being listed twice
        // under "所有公司".
        m_ayCompany << company.name;
        if (!m_ayMapOrder.contains(company.name))
            m_ayMapOrder << company.name;
        // A name given twice keeps its last section's funds.
        m_mapComToCode[company.name] = std::move(company.funds);
    }
    return true;
}

void QMVFundQueryViewController::OnInitMap()
{
    // The server is asked only when there is no local text to build from.
    if (!InitMapComToCode(true))
        RequestFileData();
}

void QMVFundQueryViewController::RequestFileData()
{
    if (!g_pDealInitStock)
        return;
    // The callback is in place before the request goes out, so even an immediate answer finds it.
    g_pDealInitStock->setDownfileDelegate(this, [this] { DownLoadFileSucc(nullptr); });
    g_pDealInitStock->RequestFundComClass(false);
}

void QMVFundQueryViewController::DownLoadFileSucc(QObject*)
{
    // Starts over from the data now held, so any company and kind already chosen must be chosen
    // again.
    InitMapComToCode(true);
}

void QMVFundQueryViewController::OnBtnShowCombox(QObject* button)
{
    ShowComboxView(button == m_btnFundGSMC ? 0 : 1);
}

void QMVFundQueryViewController::ShowComboxView(int which)
{
    QStringList list;
    int current = -1;
    QString title;
    uint32_t id = 0;
    if (which == 0)
    {
        // The list stays empty until InitMapComToCode has found text; after that it holds at least
        // "所有公司".
        if (m_ayCompany.isEmpty())
        {
            VugMsgBox("系统提示", "没有找到匹配的基金公司列表，请尝试点击“更新”来获取列表文件。");
            return;
        }
        list = m_ayCompany, current = m_nSelectCompany, title = QStringLiteral("基金公司选择"), id = kCompanyPicker;
    }
    else if (which == 1)
    {
        if (m_ayMarketType.isEmpty())
            return;
        list = m_ayMarketType, current = m_nSelectMarket, title = QStringLiteral("基金分类选择"), id = kKindPicker;
    }
    else
    {
        return;
    }
    auto* picker = qmv::make<QMVCMyComboxView>();
    picker->setFrame(view()->rect());
    picker->setDelegate(this);
    picker->setTitle(title);
    // The id comes back in OnComboxSel and tells the two pickers apart; current is -1 while
    // nothing is chosen.
    picker->SetCombox(id, list, current);
    view()->addSubview(picker);
    picker->ShowInView();
}

void QMVFundQueryViewController::OnComboxSel(uint32_t nComboxID, int nSel, const QString& nsText)
{
    // A reference to the member itself, so the assignment below is already visible to
    // ReflushTableData.
    int& chosen = nComboxID == kCompanyPicker ? m_nSelectCompany : m_nSelectMarket;
    if (nSel == chosen)
        return;
    chosen = nSel;
    ReflushTableData();
    if (QMVUIBaseTextField* field = nComboxID == kCompanyPicker ? m_txtFundGSMC : m_txtFundMarket)
        field->setText(nsText);
}

// Rebuilds the rows from nothing. Until both indices are valid the table is left empty.
void QMVFundQueryViewController::ReflushTableData()
{
    m_TableIndex = -1;
    m_ayTableData.clear();
    const bool chosen = m_nSelectCompany >= 0 && m_nSelectCompany < m_ayCompany.size() && m_nSelectMarket >= 0 &&
                        m_nSelectMarket < m_ayMarketType.size();
    if (chosen)
    {
        const int type = KindMarketType(m_nSelectMarket);
        // "所有公司" walks m_ayMapOrder rather than the map, whose keys are sorted, so the funds come
        // out in the order of the file.
        const QStringList companies = m_nSelectCompany == 0 ? m_ayMapOrder : QStringList{m_ayCompany[m_nSelectCompany]};
        for (const QString& company : companies)
        {
            const auto found = m_mapComToCode.find(company);
            if (found == m_mapComToCode.end())
                continue;
            for (const StockInitInfo& fund : found->second)
            {
                if (type == -1 || fund.m_ciStockCode.m_cCodeType == type)
                    m_ayTableData.push_back(fund);
                // Counts the rows over all companies: if the first gives 60 and the second has 80
                // that match, only 41 of the second are taken.
                if (int(m_ayTableData.size()) >= kMaxShown)
                    break;
            }
            // The break above leaves only the inner loop, so the limit is tested again to stop the
            // walk over companies.
            if (int(m_ayTableData.size()) >= kMaxShown)
                break;
        }
    }
    if (m_TableView)
        m_TableView->reloadData();
}

int QMVFundQueryViewController::numberOfRows(const qmv::TableView&, int)
{
    return int(m_ayTableData.size());
}

qmv::TableCell* QMVFundQueryViewController::cellForRow(qmv::TableView&, qmv::IndexPath path)
{
    auto* cell = new QMVSearchGridTableCell;
    cell->setObjectName(QStringLiteral("cell"));
    QMVUIBaseStyle::SetTableCellStyleQuery(cell, 0);
    // The code, then the name in the room the row leaves it.
    QLabel* code = QMVCellLabel(cell, QMVSearchGridTableCell::kFirstTag);
    QLabel* name = QMVCellLabel(cell, QMVSearchGridTableCell::kSecondTag);
    code->setGeometry(kCodeFrame);
    name->setGeometry(kNameFrame);
    // A row outside the data still gets a styled cell, without code or name text.
    if (path.row >= 0 && path.row < int(m_ayTableData.size()))
    {
        const StockInitInfo& fund = m_ayTableData[std::size_t(path.row)];
        const auto text = CodeText(fund.m_ciStockCode).substr(0, kCodeLength);
        code->setText(QString::fromLatin1(text.data(), int(text.size())));
        name->setText(ChangeGBKToUTF8Ex(fund.m_cStockName, kNameBytes));
    }
    // The grey of the dark rows; the newer query style's white rows keep
    // their black text.
    if (!(g_pSystermConfig && g_pSystermConfig->m_bUseNewQueryStyle))
        cell->SetContentTextColor(int(kCellText), int(kCellText));
    return cell;
}

void QMVFundQueryViewController::didSelectRow(qmv::TableView&, qmv::IndexPath path)
{
    if (path.row < 0 || path.row >= int(m_ayTableData.size()))
        return;
    const StockInitInfo& fund = m_ayTableData[std::size_t(path.row)];
    // Copies what the chart needs out of the row. ParseEntry fills only the code, type and name,
    // so m_lPrevClose and m_l5DayVol carry their initial values.
    StockUserInfo stock{};
    stock.m_ciStockCode = fund.m_ciStockCode;
    std::memcpy(stock.m_cStockName, fund.m_cStockName, sizeof(fund.m_cStockName));
    stock.m_lPrevClose = fund.m_lPrevClose;
    stock.m_l5DayVol = fund.m_l5DayVol;
    // The stock is set before OnShowTech, which is given no argument of its own.
    SetStock(&stock);
    m_pStock = stock;
    OnShowTech();
}
