/*
 * Runs the order ticket: it builds the form in one of four variants, inquires the entered
 * security, shows its quotes and accounts, and sends a confirmed order. A six-character code goes
 * through OnRefresh to the requester, whose answers return through DealGetTradeDataSucc and fill
 * the form. Taps on the quotes fill the price field. CheckInPut freezes the form into an order,
 * and only the matching answer of the confirmation box sends it. InitData has to run first, since
 * it creates the controls and the requester; several controls exist only in some variants, hence
 * the null tests.
 */
#include "screens/trade/QMVUIBaseBuySaleView.h"

#include "foundation/QMVTextUtil.h"
#include "net/QMVServerListDeal.h"
#include "platform/Alert.h"
#include "platform/Clock.h"
#include "platform/Navigation.h"
#include "platform/Theme.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIFuncNumbers.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUIImageView.h"
#include "ui/QMVUIShell.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <cstdio>

namespace
{

// The tags name the number fields made by MakeNumberField; the code field's tag also decides which
// field reserves room for an accessory at its right.
constexpr int kCodeTag = 990;
constexpr int kPriceTag = 991;
constexpr int kCountTag = 992;
constexpr int kOrderTag = 993;
constexpr int kSeatTag = 994;
constexpr int kLadderPriceX = 308;
constexpr int kLadderCountX = 373;
constexpr int kLadderButtonWidth = 65;
constexpr int kLadderButtonHeight = 27;
// A button height of 27 plus a gap of 2, so neighbouring rows do not touch.
constexpr int kLadderRowStep = 29;
constexpr uint32_t kHundredMillion = 100000000;
// How long a request may run before OnRequestTimedOut ends the wait, in milliseconds.
constexpr int kTimeOutMs = 55000;

// The ticket takes the skin in force when it is made: the theme is read once
// a start.
bool Dark()
{
    return g_nQMVBlackTitle == 1;
}

QColor Colour(int32_t rgb)
{
    return colorByCOLORREF(uint32_t(rgb));
}

// A title's pressed form: brighter on the dark panel, deeper on the light one.
QColor Pressed(const QColor& colour)
{
    return Dark() ? colour.lighter(130) : colour.darker(130);
}

// The input boxes of the panel: the artwork behind them is only a background.
QString FieldStyle()
{
    const bool dark = Dark();
    return QStringLiteral("QLineEdit{border:1px solid %1;border-radius:4px;background:%2;color:%3;padding-left:4px;}")
        .arg(Colour(QMVFieldBorder(dark)).name(), Colour(QMVFieldGround(dark)).name(),
             Colour(QMVFieldText(dark)).name());
}

// Ladder rows from the top: ask 5 … ask 1, bid 1 … bid 5.
const char* const kLadderCaptions[10] = {"卖五", "卖四", "卖三", "卖二", "卖一",
                                         "买一", "买二", "买三", "买四", "买五"};

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string Std(const QString& text)
{
    return text.toStdString();
}

// Text that does not parse gives 0, so callers treat 0 as "no usable number". A parsed value of
// 1234 units with scale 2 gives 1234 / 100 = 12.34.
double ToDouble(const QString& text)
{
    const auto value = qmv::Decimal::Parse(Std(text));
    return value ? double(value->Units()) / std::pow(10.0, value->Scale()) : 0.0;
}

double ToDouble(const std::optional<std::string>& text)
{
    return text ? ToDouble(Text(*text)) : 0.0;
}

// Accepts only non-empty ASCII letters and digits. The range test comes with isLetterOrNumber
// because that call alone also accepts letters and digits of other scripts.
bool IsCodeText(const QString& code)
{
    if (code.isEmpty())
        return false;
    for (const QChar c : code)
        if (c.unicode() > 0x7F || !c.isLetterOrNumber())
            return false;
    return true;
}

// A control laid at its place, when it exists.
void Place(QWidget* widget, int x, int y, int w, int h)
{
    if (widget)
        widget->setGeometry(x, y, w, h);
}

} // namespace

// The variant decides which fields are created, where they stand and which artwork lies behind
// them. Ids not listed here get the standard form.
QMVUIBaseBuySaleView::Variant QMVUIBaseBuySaleView::VariantOfPage(uint32_t pageId)
{
    switch (pageId)
    {
    case 3849:
        return Variant::NoPrice;
    case 3903:
    case 3904:
        return Variant::Agreed;
    case 4559:
        return Variant::StockReturn;
    default:
        return Variant::Standard;
    }
}

QMVUIBaseBuySaleView::QMVUIBaseBuySaleView(QWidget* parent)
    : QMVUIBaseTradeView(parent)
{
}

QMVUIBaseBuySaleView::~QMVUIBaseBuySaleView()
{
    // The requester is null when InitData never ran. The delegate is cleared before RemoveComm so
    // that nothing the requester does from then on calls back into a view being destroyed.
    if (m_pBuyAndSaleComm)
    {
        m_pBuyAndSaleComm->setm_pDelegate(nullptr);
        m_pBuyAndSaleComm->RemoveComm();
    }
}

void QMVUIBaseBuySaleView::InitData()
{
    QMVUIBaseTradeView::InitData();
    // QMVTradeMakePage sets pageType only after the first frame, so the variant is read from
    // g_nPageType, which is written earlier. It has to be known before the artwork is chosen and
    // the controls are created.
    m_variant = VariantOfPage(g_nPageType);
    m_nsCurCode.clear();
    m_dPrice = 0;
    m_dCount = 100;
    m_dFund = 0;
    m_dcanCount = 0;
    m_bNewCode = 1;
    m_DatePickertype = 0;
    // The step is ten to the power of the decimals, so 100 belongs with the 2 below;
    // dealInquireStockData changes both together.
    m_fMoveStep = 100;
    m_nDotValid = 2;
    const QColor ground = Colour(QMVTicketGround(Dark()));
    setBackgroundColor(ground);

    m_pLeftView = new qmv::View(this);
    m_pLeftView->setBackgroundColor(ground);
    m_pLeftView->setGeometry(0, 0, kPanelWidth, kPanelHeight);
    m_pBackground = new QMVUIImageView(m_pLeftView);
    m_pBackground->setTag(1);
    m_pBackground->setGeometry(0, 0, kPanelWidth, kPanelHeight);
    m_pBackground->setImage(BackgroundImage());

    m_timeOut = new qmv::Timer(this);
    connect(m_timeOut, &qmv::Timer::timeout, this, [this] { OnRequestTimedOut(); });

    // Needs m_pLeftView as the parent of the controls, and m_variant and m_nDotValid for the
    // choice and setup of the fields.
    InitAllControls();

    m_pBuyAndSaleComm = std::make_unique<QMVBuyAndSaleComm>();
    m_pBuyAndSaleComm->setm_pDelegate(this);
    m_pBuyAndSaleComm->AddComm();
}

// The direction of an agreed order comes from the page id, that of a standard one from m_nBS,
// where a nonzero value means buying.
QString QMVUIBaseBuySaleView::BackgroundImage() const
{
    const char* name = nullptr;
    switch (m_variant)
    {
    case Variant::NoPrice:
        name = "QMVTradeBuySale_ok";
        break;
    case Variant::Agreed:
        name = g_nPageType == 3904 ? "QMVTradeSBSale" : "QMVTradeSBBuy";
        break;
    case Variant::StockReturn:
        name = "QMVTradeRZRQHQ";
        break;
    case Variant::Standard:
        name = m_nBS ? "QMVTradeBuy" : "QMVTradeSale";
        break;
    }
    // The light skin's artwork is the twin whose name ends in "White".
    return QString::fromLatin1(name) + (Dark() ? QString() : QStringLiteral("White")) + QStringLiteral(".png");
}

// The form panel keeps its fixed size whatever the frame is; only the toolbar follows the frame's
// width and bottom edge. The null tests let a frame arrive before InitData has made the children.
void QMVUIBaseBuySaleView::setFrame(const QRect& frame)
{
    QMVUIBaseTradeView::setFrame(frame);
    if (m_pBackground && (m_variant != Variant::Standard || m_pBackground->tag() == 1))
        m_pBackground->setImage(BackgroundImage());
    if (m_pLeftView)
        m_pLeftView->setGeometry(0, 0, kPanelWidth, kPanelHeight);
    if (m_pToolbar)
        m_pToolbar->setFrame(QRect(0, frame.height() - kToolbarHeight, frame.width(), kToolbarHeight));
}

void QMVUIBaseBuySaleView::setM_nBS(int bs)
{
    if (bs == m_nBS)
        return;
    m_nBS = bs;
    // Setting the same frame again is what reloads the artwork for the new direction.
    setFrame(frame());
}

// The button is made without a title, which arrives later with the quotes. Callers here pass an
// empty rectangle and leave the geometry to the layout methods.
QMVUIImageButton* QMVUIBaseBuySaleView::CreateButtonSelf(const QRect& frame)
{
    auto* button = new QMVUIImageButton(m_pLeftView);
    button->setGeometry(frame);
    button->setFontSize(16, true);
    const QColor figure = Colour(QMVFigureText(Dark()));
    button->setTitleColor(figure, Pressed(figure));
    return button;
}

QLabel* QMVUIBaseBuySaleView::Caption(const QString& text, const QRect& frame)
{
    auto* label = new QLabel(text, m_pLeftView);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(frame);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = label->font();
    font.setPixelSize(14);
    label->setFont(font);
    QMVSetTextColor(label, Colour(QMVLabelText(Dark())));
    m_captions.push_back(label);
    return label;
}

// Creates the controls first and places them last, in LayoutControls, which needs all of them to
// exist. The signal connections and m_ayButtonArray likewise come after the buttons they refer to.
void QMVUIBaseBuySaleView::InitAllControls()
{
    tfAccout = new QLineEdit(m_pLeftView);
    tfAccout->setPlaceholderText(QStringLiteral("选择帐号"));
    // The account cannot be typed: it is filled from the inquiry's answer or picked from the list,
    // so the text stays in step with m_nSelectIndex.
    tfAccout->setReadOnly(true);
    tfAccout->setFocusPolicy(Qt::NoFocus);
    tfAccout->setStyleSheet(FieldStyle());
    btnAccout = new QMVUIImageButton(m_pLeftView);
    btnAccout->setImage(QStringLiteral("QMVTradeValueDown.png"), QStringLiteral("QMVTradeValueDown.png"));
    btnAccout->setText(QStringLiteral("▾"));
    const QColor figure = Colour(QMVFigureText(Dark()));
    btnAccout->setTitleColor(figure, figure);
    btnAccout->setAction([this] { goSelectZH(); });

    lblNameText = new QLabel(m_pLeftView);
    lblNameText->setTextFormat(Qt::PlainText);
    lblNameText->setAlignment(Qt::AlignCenter);
    {
        QFont font = lblNameText->font();
        font.setPixelSize(m_variant == Variant::Agreed ? 16 : 18);
        font.setBold(true);
        lblNameText->setFont(font);
        QMVSetTextColor(lblNameText, figure);
    }

    // The agreed form has no available-quantity button, so btnCanCount is left unset there and its
    // users have to test it.
    if (m_variant != Variant::Agreed)
        btnCanCount = CreateButtonSelf(QRect());
    btnNewPrice = CreateButtonSelf(QRect());
    btnTotalVol = CreateButtonSelf(QRect());
    btnMaxPrice = CreateButtonSelf(QRect());
    btnMinPrice = CreateButtonSelf(QRect());
    for (int i = 4; i >= 0; --i)
    {
        btnSalePrice[std::size_t(i)] = CreateButtonSelf(QRect());
        btnSaleCount[std::size_t(i)] = CreateButtonSelf(QRect());
    }
    for (int i = 0; i < 5; ++i)
    {
        btnBuyPrice[std::size_t(i)] = CreateButtonSelf(QRect());
        btnBuyCount[std::size_t(i)] = CreateButtonSelf(QRect());
    }
    CreateNumberTextField();
    SetPriceVolumnButtonEvent();

    // The order fixes the indexes quoteButton takes: 0 to 2 latest, high and low; 3 to 7 bid
    // prices; 8 to 12 ask prices; 13 to 17 bid counts; 18 to 22 ask counts; 23 the available
    // quantity; 24 the volume.
    m_ayButtonArray = {btnNewPrice, btnMaxPrice, btnMinPrice};
    for (auto* b : btnBuyPrice)
        m_ayButtonArray.push_back(b);
    for (auto* b : btnSalePrice)
        m_ayButtonArray.push_back(b);
    for (auto* b : btnBuyCount)
        m_ayButtonArray.push_back(b);
    for (auto* b : btnSaleCount)
        m_ayButtonArray.push_back(b);
    // Stored even when null, so that the volume keeps index 24 in every variant; OnClearBuySell
    // skips the empty entry.
    m_ayButtonArray.push_back(btnCanCount);
    m_ayButtonArray.push_back(btnTotalVol);

    CreateSealToolBar();
    LayoutControls();
}

// A length of 0 leaves the field's own limit unchanged, as for the two agreed-order fields. The
// return key hands the field to DealInputData, which inquires for a code and merely drops the
// focus of other fields.
QMVUINumTextField* QMVUIBaseBuySaleView::MakeNumberField(int tag, int length, int type, const QString& placeholder)
{
    auto* field = new QMVUINumTextField(m_pLeftView);
    field->setObjectName(QStringLiteral("field%1").arg(tag));
    if (length > 0)
        field->numOfLength = length;
    field->textType = type;
    field->setPlaceholder(placeholder);
    field->setPlaceholderAlignment(0);
    field->setPlaceholderColor(QMVFormPlaceholder);
    field->setHaveRight(tag == kCodeTag ? QMVUIBaseTextField::kAccessoryWidth : 0);
    field->SetBackgroundState(false);
    field->setStyleSheet(FieldStyle());
    field->setDelegate(this);
    connect(field, &qmv::TextField::returnPressedFiltered, this, [this, field] { DealInputData(field, 1); });
    return field;
}

// The text sign is set in addition to the two images. The action is moved into the button, which
// runs it for as long as it exists.
QMVUIImageButton* QMVUIBaseBuySaleView::MakeStepper(bool up, std::function<void()> action)
{
    auto* button = new QMVUIImageButton(m_pLeftView);
    if (up)
        button->setImage(QStringLiteral("QMVTradeValueUp.png"), QStringLiteral("QMVTradeValueUp1.png"));
    else
        button->setImage(QStringLiteral("QMVTradeValueDown.png"), QStringLiteral("QMVTradeValueDown1.png"));
    button->setText(up ? QStringLiteral("＋") : QStringLiteral("－"));
    button->setFontSize(16, true);
    const QColor figure = Colour(QMVFigureText(Dark()));
    button->setTitleColor(figure, Pressed(figure));
    button->setAction(std::move(action));
    return button;
}

// Without a price there is no tfPrice and no price stepper pair, and the available money takes
// their place. Methods shared by the variants therefore test tfPrice before using it.
void QMVUIBaseBuySaleView::CreateNumberTextField()
{
    if (m_variant == Variant::NoPrice)
    {
        lblMoneyAvailable = new QLabel(m_pLeftView);
        lblMoneyAvailable->setTextFormat(Qt::PlainText);
        QMVSetTextColor(lblMoneyAvailable, Colour(QMVFigureText(Dark())));
    }
    else
    {
        tfPrice = MakeNumberField(kPriceTag, 8, QMVTextType::Decimal, QStringLiteral("委托价格"));
        tfPrice->textDecimal = m_nDotValid;
        // QLineEdit emits textChanged for text set by the program as well as for typing, so the
        // available quantity is also worked out again when a price is put in by setText.
        connect(tfPrice, &QLineEdit::textChanged, this, [this](const QString& text) { OnPriceEdited(text); });
        m_steppers[0] = MakeStepper(false, [this] { doDownPrice(); });
        m_steppers[1] = MakeStepper(true, [this] { doUpPrice(); });
        if (m_variant == Variant::StockReturn)
        {
            // The price of a stock return cannot be edited, so its steppers and the
            // available-quantity button are hidden; they still exist and are laid out like the
            // others.
            tfPrice->setReadOnly(true);
            m_steppers[0]->hide();
            m_steppers[1]->hide();
            if (btnCanCount)
                btnCanCount->hide();
        }
    }
    tfCode = MakeNumberField(kCodeTag, 6, QMVTextType::Digits, QStringLiteral("股票代码"));
    // A code set by OnSearchViewSel through setText also passes through OnCodeEdited, so the
    // previous security's accounts go in that case too.
    connect(tfCode, &QLineEdit::textChanged, this, [this](const QString& text) { OnCodeEdited(text); });
    tfCount = MakeNumberField(kCountTag, 10, QMVTextType::Whole, QStringLiteral("委托数量"));
    // m_steppers holds pairs, down before up: 0 and 1 for the price, 2 and 3 for the quantity.
    // LayoutSteppedRow relies on this order.
    m_steppers[2] = MakeStepper(false, [this] { doDownCount(); });
    m_steppers[3] = MakeStepper(true, [this] { doUpCount(); });
    if (m_variant == Variant::Agreed)
    {
        OrderField = MakeNumberField(kOrderTag, 0, QMVTextType::Digits, QString());
        XwhField = MakeNumberField(kSeatTag, 0, QMVTextType::Digits, QString());
    }
}

void QMVUIBaseBuySaleView::LayoutControls()
{
    // Captions stand left of their controls; the artwork behind is only a
    // background.
    switch (m_variant)
    {
    case Variant::NoPrice:
        LayoutNoPrice();
        break;
    case Variant::Agreed:
        LayoutAgreed();
        break;
    case Variant::Standard:
    case Variant::StockReturn:
        LayoutStandard();
        break;
    }
    // The quotes stand at the same places in every variant, so they are laid out once after the
    // variant's own part.
    LayoutFigures();
    LayoutLadder();
}

void QMVUIBaseBuySaleView::LayoutNoPrice()
{
    Place(tfAccout, 85, 7, 108, 28);
    Place(btnAccout, 195, 5, 28, 28);
    Place(tfCode, 80, 43, 95, 28);
    Place(lblNameText, 178, 43, 82, 28);
    Place(lblMoneyAvailable, 80, 80, 120, 29);
    Place(tfCount, 90, 120, 120, 29);
    Place(m_steppers[2], 55, 120, 30, 22);
    Place(m_steppers[3], 215, 120, 30, 22);
    Caption(QStringLiteral("股东帐号"), QRect(5, 7, 75, 28));
    Caption(QStringLiteral("股票代码"), QRect(5, 43, 70, 28));
    Caption(QStringLiteral("可用资金"), QRect(5, 80, 70, 29));
    Caption(QStringLiteral("数量"), QRect(5, 120, 45, 29));
    Place(btnCanCount, 60, 194, 150, 30);
    Caption(QStringLiteral("可用"), QRect(5, 194, 50, 30));
}

void QMVUIBaseBuySaleView::LayoutAgreed()
{
    // The name stands right of a narrower code field: the ladder's
    // captions begin at x 262.
    Place(tfCode, 95, 15, 90, 23);
    Place(lblNameText, 187, 10, 75, 30);
    Caption(QStringLiteral("股票代码"), QRect(5, 15, 85, 23));
    LayoutAccountRow(55);
    LayoutSteppedRow(tfPrice, 0, QStringLiteral("价格"), 90);
    LayoutSteppedRow(tfCount, 2, QStringLiteral("数量"), 125);
    Place(OrderField, 115, 163, 120, 29);
    Place(XwhField, 115, 199, 120, 29);
    Caption(QStringLiteral("约定序号"), QRect(5, 163, 105, 29));
    Caption(QStringLiteral("对方席位号"), QRect(5, 199, 105, 29));
}

void QMVUIBaseBuySaleView::LayoutStandard()
{
    Place(tfCode, 95, 15, 150, 23);
    Place(lblNameText, 90, 45, 160, 30);
    Caption(QStringLiteral("股票代码"), QRect(5, 15, 85, 23));
    LayoutAccountRow(85);
    LayoutSteppedRow(tfPrice, 0, QStringLiteral("价格"), 120);
    LayoutSteppedRow(tfCount, 2, QStringLiteral("数量"), 155);
    Place(btnCanCount, 60, 194, 150, 30);
    // The available quantity is hidden for a stock return, so its caption is left out as well.
    if (m_variant == Variant::Standard)
        Caption(QStringLiteral("可用"), QRect(5, 194, 50, 30));
}

// The shareholder account's field, the button of its list beside it, and
// its caption.
void QMVUIBaseBuySaleView::LayoutAccountRow(int y)
{
    Place(tfAccout, 95, y, 120, 28);
    Place(btnAccout, 215, y - 5, 28, 28);
    Caption(QStringLiteral("股东帐号"), QRect(5, y, 85, 28));
}

// A field between its down and up steppers (m_steppers[firstStepper] and
// the one after), with its caption.
void QMVUIBaseBuySaleView::LayoutSteppedRow(QWidget* field, std::size_t firstStepper, const QString& caption, int y)
{
    Place(field, 115, y, 100, 29);
    Place(m_steppers[firstStepper], 85, y + 4, 30, 22);
    Place(m_steppers[firstStepper + 1], 220, y + 4, 30, 22);
    Caption(caption, QRect(5, y, 75, 29));
}

// The day's figures under the form: the latest price, the volume, the
// high and the low.
void QMVUIBaseBuySaleView::LayoutFigures()
{
    Place(btnNewPrice, 51, 235, 65, 26);
    Place(btnTotalVol, 183, 235, 65, 26);
    Place(btnMaxPrice, 51, 263, 65, 26);
    Place(btnMinPrice, 180, 263, 65, 26);
    Caption(QStringLiteral("最新"), QRect(5, 235, 42, 26));
    Caption(QStringLiteral("总量"), QRect(130, 235, 48, 26));
    Caption(QStringLiteral("最高"), QRect(5, 263, 42, 26));
    Caption(QStringLiteral("最低"), QRect(130, 263, 45, 26));
}

// The ladder at the right: the five asks above the five bids.
void QMVUIBaseBuySaleView::LayoutLadder()
{
    for (int row = 0; row < 10; ++row)
    {
        const int y = 2 + row * kLadderRowStep;
        const bool ask = row < 5;
        // The arrays count levels outward from the best price, the rows from the top. Row 0 is ask
        // level 4 (ask 5) at y 2, row 4 is ask level 0, and row 5 is bid level 0 at y 2 + 5 * 29 =
        // 147.
        const std::size_t level = std::size_t(ask ? 4 - row : row - 5);
        Place(ask ? btnSalePrice[level] : btnBuyPrice[level], kLadderPriceX, y, kLadderButtonWidth,
              kLadderButtonHeight);
        Place(ask ? btnSaleCount[level] : btnBuyCount[level], kLadderCountX, y, kLadderButtonWidth,
              kLadderButtonHeight);
        // Caption aligns to the right by default, which suits the form; the ladder's captions are
        // centred instead.
        QLabel* caption = Caption(QString::fromUtf8(kLadderCaptions[row]), QRect(262, y, 42, kLadderButtonHeight));
        caption->setAlignment(Qt::AlignCenter);
    }
}

void QMVUIBaseBuySaleView::CreateSealToolBar()
{
    m_pToolbar = qmv::make<qmv::Toolbar>(this);
    m_pToolbar->setItems({
        {QStringLiteral("确定"), {}, [this] { goBuySeal(); }},
        {QStringLiteral("刷新"), {}, [this] { goFresh(); }},
        {QStringLiteral("清空"), {}, [this] { goClear(); }},
    });
    m_pToolbar->setFrame(QRect(0, height() - kToolbarHeight, width(), kToolbarHeight));
}

// Connects the price buttons and the available quantity only: the ladder's counts and the volume
// do not fill a field when pressed.
void QMVUIBaseBuySaleView::SetPriceVolumnButtonEvent()
{
    std::vector<QMVUIImageButton*> prices = {btnNewPrice, btnMaxPrice, btnMinPrice};
    prices.insert(prices.end(), btnBuyPrice.begin(), btnBuyPrice.end());
    prices.insert(prices.end(), btnSalePrice.begin(), btnSalePrice.end());
    for (QMVUIImageButton* button : prices)
    {
        // Touch-down, as on the ladder of the quote panels.
        connect(button, &QAbstractButton::pressed, this, [this, button] { PriceButtonDbClick(button); });
    }
    if (btnCanCount)
        connect(btnCanCount, &QAbstractButton::pressed, this, [this] { CountButtonDbClick(btnCanCount); });
}

// Gives null for an index out of range, and also for index 23 in the agreed form, where that
// button does not exist.
QMVUIImageButton* QMVUIBaseBuySaleView::quoteButton(int index) const
{
    return index >= 0 && index < int(m_ayButtonArray.size()) ? m_ayButtonArray[std::size_t(index)] : nullptr;
}

// Keeps only the width and height of the rectangle it is given: the bar is 10 high and begins 54
// above the bottom.
void QMVUIBaseBuySaleView::InitBarRect(const QRect& rect)
{
    QMVUIBaseTradeView::InitBarRect(QRect(0, rect.height() - 54, rect.width(), 10));
}

void QMVUIBaseBuySaleView::goBuySeal()
{
    // The order waits for the open confirmation's answer.
    if (m_confirm && m_confirm->isVisible())
        return;
    if (!IsCanTrade(true, nullptr))
        return;
    CheckInPut();
}

void QMVUIBaseBuySaleView::goFresh()
{
    if (IsCanTrade(true, nullptr))
        OnRefresh();
}

void QMVUIBaseBuySaleView::goClear()
{
    if (IsCanTrade(true, nullptr))
        OnClear();
}

void QMVUIBaseBuySaleView::goSelectZH()
{
    m_DatePickertype = 0;
    ShowComboxView(0, QStringLiteral("选择帐户"));
}

void QMVUIBaseBuySaleView::goSelectStock()
{
    m_DatePickertype = 1;
    OnSendQueryStock();
}

void QMVUIBaseBuySaleView::OnSendQueryStock()
{
    // The account chosen before no longer counts once a stock query is sent.
    m_nSelectIndex = -1;
    m_pBuyAndSaleComm->OnSendQueryStock(pageType());
}

void QMVUIBaseBuySaleView::ShowComboxView(int type, const QString& title)
{
    // Type 0 lists the accounts of the inquired security and other types the stock codes. With
    // nothing to list, no box is opened.
    const QStringList& rows = type == 0 ? pickerData : pickerStockCode;
    if (rows.isEmpty())
        return;
    auto* combo = qmv::make<QMVCMyComboxView>(this);
    combo->setGeometry(rect());
    combo->SetCombox(uint32_t(type), rows, 0);
    combo->m_rcShowRect = type == 0 ? tfAccout->geometry() : QRect(0, 0, tfCode->width(), 0);
    combo->setDelegate(this);
    combo->setTitle(title);
}

void QMVUIBaseBuySaleView::OnComboxSel(uint32_t comboxId, int row, const QString& /*text*/)
{
    if (comboxId == 0)
    {
        // The list may have been emptied or replaced while the box was open, so the row is checked
        // against the rows held now.
        if (row < 0 || row >= pickerData.size())
            return;
        m_nSelectIndex = row;
        tfAccout->setText(pickerData[row]);
        // The available quantity is the chosen account's.
        if (row < pickerStockNum.size())
        {
            m_dcanCount = uint32_t(qmv::TextToInt(Std(pickerStockNum[row])));
            ShowCanCount();
        }
        return;
    }
    m_nSelectIndex = row;
    if (row >= 0 && row < pickerStockCode.size())
    {
        // The chosen code goes through DealInputData, the same way as a typed one, so the login
        // gate applies to it as well.
        tfCode->setNewString(pickerStockCode[row]);
        DealInputData(tfCode, -1);
    }
}

void QMVUIBaseBuySaleView::OnSearchViewSel(QMVUIBaseView* /*view*/, const QString& code, int /*market*/)
{
    // A code equal to the one on show is ignored. This also ends an exchange between two views
    // that report codes to each other, since DealInputData passes each accepted code on to this
    // view's delegate.
    if (!IsCodeText(code) || code == tfCode->text())
        return;
    tfCode->setText(code);
    DealInputData(tfCode, -1);
}

// Acts on a code only when it has six characters and differs from preString, so leaving an
// unchanged field sends nothing. When the gate refuses, the field keeps its focus and its text is
// not used.
void QMVUIBaseBuySaleView::DealInputData(QMVUINumTextField* field, int /*type*/)
{
    if (!field || !IsCanTrade(true, nullptr))
        return;
    if (field == tfCode)
    {
        const QString text = field->text();
        if (text.size() == 6 && text != field->preString)
        {
            OnRefresh();
            if (m_pDelegateObject && m_pDelegate)
                m_pDelegate->OnSearchViewSel(this, text, -1);
        }
    }
    field->clearFocus();
}

void QMVUIBaseBuySaleView::OnCodeEdited(const QString& text)
{
    // The accounts and name of another security must not go out with this
    // code: they go until its own inquiry answers.
    if (Std(text) == m_sSecurityCode)
        return;
    DropSecurity();
}

// Everything that belongs to one security goes together, the selected index included; an index
// left behind could point at an account of the next one. The code, price and quantity fields are
// left alone.
void QMVUIBaseBuySaleView::DropSecurity()
{
    m_sSecurityCode.clear();
    pickerData.clear();
    pickerType.clear();
    pickerStockNum.clear();
    m_nSelectIndex = -1;
    tfAccout->clear();
    lblNameText->clear();
}

void QMVUIBaseBuySaleView::OnRefresh()
{
    const QString code = tfCode->text();
    if (code.size() != 6)
    {
        VugMsgBox(QMVTradeText::Title, "请输入正确的股票代码！");
        return;
    }
    const std::string text = Std(code);
    // A repeated inquiry for a new code stays new until its result is taken.
    const bool stillNew = m_bInquiryPending && m_bNewCode && text == m_nsCurCode;
    // Has to be worked out before m_nsCurCode is overwritten below. A first inquiry sets 1, and a
    // second press before the answer keeps it through stillNew. Once the answer is in, a refresh
    // of the same code gives 0, and a typed price survives.
    m_bNewCode = (m_nsCurCode.size() != 6 || text != m_nsCurCode || stillNew) ? 1 : 0;
    m_nsCurCode = text;
    m_bInquiryPending = true;
    // The direction goes to the requester before the inquiry that is made for it.
    m_pBuyAndSaleComm->setM_BuyOrSell(m_nBS != 0);
    m_pBuyAndSaleComm->InquireStockData(m_nsCurCode, pageType());
    m_DatePickertype = 0;
}

void QMVUIBaseBuySaleView::OnClearBuySell()
{
    for (QMVUIImageButton* button : m_ayButtonArray)
        if (button)
            button->setText(QString());
}

// Returns the form to its state before any security was entered, without sending a request. The
// pending flag is dropped too, so the next inquiry counts as one for a new code.
void QMVUIBaseBuySaleView::OnClear()
{
    m_nSelectIndex = -1;
    m_dFund = 0;
    tfAccout->clear();
    lblNameText->clear();
    m_nsCurCode.clear();
    m_bNewCode = 1;
    m_bInquiryPending = false;
    OnClearBuySell();
    if (btnCanCount)
        btnCanCount->setText(QString());
    if (tfPrice)
        tfPrice->clearShowData();
    tfCount->setNewString(QString());
    tfCode->setNewString(QString());
    if (tfPrice)
        tfPrice->clearFocus();
    tfCount->clearFocus();
    // The focus goes to the code field so that the next security can be typed at once.
    tfCode->setFocus();
    // The agreed-order fields are created together, so one test covers both.
    if (OrderField)
    {
        OrderField->setNewString(QString());
        XwhField->setNewString(QString());
        OrderField->clearFocus();
        XwhField->clearFocus();
    }
    if (lblMoneyAvailable)
        lblMoneyAvailable->clear();
}

void QMVUIBaseBuySaleView::ClearInterface()
{
    // The order is dropped before the box is answered, so the answer finds nothing to match and no
    // order can go out from it.
    m_confirmed.reset();
    if (m_confirm)
        m_confirm->answer(1);
    OnClear();
}

// Counts up to and including 100000000 are shown in full; a larger one is shown in units of that
// size with four decimals, so 250000000 reads "2.5000亿". The text is not meant to be read back as
// a count.
QString QMVUIBaseBuySaleView::FormatCanCount(uint32_t count)
{
    if (count <= kHundredMillion)
        return QString::number(count);
    return QString::fromStdString(qmv::FormatFixed(double(float(count) / float(kHundredMillion)), 4)) +
           QStringLiteral("亿");
}

void QMVUIBaseBuySaleView::ShowCanCount()
{
    if (btnCanCount)
        btnCanCount->setText(FormatCanCount(m_dcanCount));
}

// Text, parsed value and decimals are set together so that the field agrees with itself. A price
// of 10.5 with two decimals reads "10.50".
void QMVUIBaseBuySaleView::ShowPrice(double price)
{
    if (!tfPrice)
        return;
    const QString text = QString::fromStdString(qmv::FormatFixed(price, m_nDotValid));
    tfPrice->textDecimal = m_nDotValid;
    tfPrice->setNewString(text);
    tfPrice->value = qmv::Decimal::Parse(Std(text));
}

// A missing, zero or unparsable value is grey, as is every value while the reference is 0. With a
// reference of 10.00, 10.05 takes the rise colour and 9.95 the fall colour.
QColor QMVUIBaseBuySaleView::GetColor(float reference, const std::optional<std::string>& value)
{
    // The platform's red and green and a neutral grey, each in the form
    // that reads on the panel of the skin.
    const bool dark = Dark();
    const QColor grey = Colour(QMVLabelText(dark));
    if (!value)
        return grey;
    const float number = float(ToDouble(value));
    if (reference == 0 || number == 0 || number == reference)
        return grey;
    const qmv::Palette& palette = qmv::Theme::palette(dark ? qmv::Theme::Kind::Dark : qmv::Theme::Kind::White);
    return number > reference ? palette.rise : palette.fall;
}

void QMVUIBaseBuySaleView::SetButtonTitle(QMVUIImageButton* button, const std::optional<std::string>& text,
                                          bool coloured, float reference)
{
    // Null for the available quantity in the agreed form. A missing value empties the title, so no
    // figure of the previous security stays; without coloured the title keeps the colour it has.
    if (!button)
        return;
    button->setText(text ? Text(*text) : QString());
    if (coloured)
    {
        const QColor colour = GetColor(reference, text);
        button->setTitleColor(colour, Pressed(colour));
    }
}

void QMVUIBaseBuySaleView::dealInquireStockData(const JYInquireStockResult& record)
{
    // An answer for a code that is no longer in the field is dropped, so a late one cannot fill
    // the form with another security's data. The pending flag then stays set for the inquiry still
    // awaited.
    if (Text(record.m_strCode) != tfCode->text())
        return;
    m_bInquiryPending = false;
    // An empty title means that no such security was found. The form loses its accounts, quotes,
    // price and quantity, while the typed code stays for correction.
    if (record.m_strTitle.empty())
    {
        VugMsgBox(QMVTradeText::Title, "该股票代码不存在。");
        DropSecurity();
        OnClearBuySell();
        if (tfPrice)
            tfPrice->clearShowData();
        tfCount->setNewString(QString());
        return;
    }
    // From here on OnCodeEdited takes this code as the one the form's accounts belong to.
    m_sSecurityCode = record.m_strCode;
    lblNameText->setText(Text(record.m_strTitle));
    pickerData.clear();
    pickerType.clear();
    pickerStockNum.clear();
    // The former balance no longer applies; until a fund answer brings a new one, OnPriceEdited
    // leaves the available quantity alone.
    m_dFund = 0;
    for (const JYInquireAccountRow& row : record.m_ayAccounts)
    {
        // The cells are fixed-size arrays that may be full without a terminating zero, so the
        // length is bounded by the array's size.
        pickerData.push_back(QString::fromUtf8(row.m_szCell0, int(qstrnlen(row.m_szCell0, sizeof row.m_szCell0))));
        pickerType.push_back(QString::fromUtf8(row.m_szCell1, int(qstrnlen(row.m_szCell1, sizeof row.m_szCell1))));
        pickerStockNum.push_back(QString::fromUtf8(row.m_szCell2, int(qstrnlen(row.m_szCell2, sizeof row.m_szCell2))));
    }
    if (!pickerData.isEmpty())
    {
        // The first account is selected without asking, and its own quantity becomes the available
        // one. The three lists are filled row by row, so one index serves them all.
        m_nSelectIndex = 0;
        tfAccout->setText(pickerData[0]);
        m_dcanCount = uint32_t(qmv::TextToInt(Std(pickerStockNum[0])));
        ShowCanCount();
    }

    // Price decimals, the ladder and the default price.
    const int selector = record.m_nVolume;
    m_nDotValid = selector >= 1 && selector <= 4 ? selector : 2;
    m_fMoveStep = float(std::pow(10.0, m_nDotValid));
    if (tfPrice)
        tfPrice->textDecimal = m_nDotValid;
    const auto& item = record.m_aySlots;
    // Slot 8 is the reference the coloured prices are compared with.
    const float reference = float(ToDouble(item[8]));
    SetButtonTitle(btnTotalVol, item[5], false, reference);
    SetButtonTitle(btnBuyPrice[0], item[9], true, reference);
    SetButtonTitle(btnBuyCount[0], item[10], false, reference);
    SetButtonTitle(btnSalePrice[0], item[19], true, reference);
    SetButtonTitle(btnSaleCount[0], item[20], false, reference);
    SetButtonTitle(btnMaxPrice, item[7], true, reference);
    SetButtonTitle(btnMinPrice, item[6], true, reference);
    // Price and count alternate from slot 9 for bids and slot 19 for asks. At level 4 the bid is
    // in slots 17 and 18 and the ask in 27 and 28, so the record needs at least 29 slots.
    for (std::size_t level = 1; level < 5; ++level)
    {
        SetButtonTitle(btnBuyPrice[level], item[9 + 2 * level], true, reference);
        SetButtonTitle(btnBuyCount[level], item[10 + 2 * level], false, reference);
    }
    for (std::size_t level = 1; level < 5; ++level)
    {
        SetButtonTitle(btnSalePrice[level], item[19 + 2 * level], true, reference);
        SetButtonTitle(btnSaleCount[level], item[20 + 2 * level], false, reference);
    }
    SetButtonTitle(btnNewPrice, std::optional<std::string>(record.m_strPrice), true, reference);

    // A stock return leaves its read-only price as it is, and the form without a price has no
    // field to fill.
    if (pageType() == 4559 || !tfPrice)
        return;
    const double typed = ToDouble(tfPrice->text());
    // A price typed for the same security is kept and only brought to the current decimals. A new
    // code gets the best price of the other side: bid 1 when selling, ask 1 when buying.
    if (typed > 0 && !m_bNewCode)
        ShowPrice(typed);
    else
        ShowPrice(ToDouble(m_nBS == 0 ? item[9] : item[19]));
}

void QMVUIBaseBuySaleView::dealInquireFundDataResult(double fund)
{
    m_dFund = fund;
    // The balance is kept in every variant, since OnPriceEdited uses it; only the form without a
    // price shows it. Up to 100000000 it has six decimals, above that four in units of that size.
    if (g_nPageType == 3849 && lblMoneyAvailable)
    {
        lblMoneyAvailable->setText(fund <= kHundredMillion
                                       ? QString::fromStdString(qmv::FormatFixed(fund, 6))
                                       : QString::fromStdString(qmv::FormatFixed(fund / kHundredMillion, 4)) +
                                             QStringLiteral("亿"));
    }
}

// A refused order empties the form just as an accepted one does.
void QMVUIBaseBuySaleView::dealBuyOrSellStockResult(bool /*accepted*/)
{
    OnClear();
}

void QMVUIBaseBuySaleView::OnPriceEdited(const QString& text)
{
    // The capacity follows the price as it stands after the edit.
    if (!m_nBS || m_dFund <= 0)
        return;
    const double price = ToDouble(text);
    if (price <= 0)
        return;
    const float hundred = float(price) * 100.0f;
    // Whole lots of 100 that the balance covers. With 10000 and a price of 10, one lot counts as
    // 1000 * 1.003 = 1003, 10000 / 1003 is 9.97, and the result is 9 lots, or 900.
    const double lots = std::floor(m_dFund / (double(hundred) * 1.003));
    // Converting a double that does not fit into uint32_t is undefined, so a result beyond the
    // type's range is shown as 0.
    m_dcanCount = lots >= 0 && lots * 100 < 4294967295.0 ? uint32_t(lots) * 100 : 0;
    ShowCanCount();
}

void QMVUIBaseBuySaleView::PriceButtonDbClick(QMVUIImageButton* button)
{
    if (!button)
        return;
    // An empty button parses as 0, which SetPriceVolumn takes as "leave the price alone", so
    // pressing an empty ladder row changes no price.
    SetPriceVolumn(m_nsCurCode, ToDouble(button->text()), 0);
}

void QMVUIBaseBuySaleView::CountButtonDbClick(QMVUIImageButton* button)
{
    if (!button)
        return;
    // The stored count: the button's title may read "2.5000亿".
    double count = button == btnCanCount ? double(m_dcanCount) : std::floor(ToDouble(button->text()));
    // Buying rounds down to whole hundreds, so 1250 becomes 1200 and 80 becomes 0, which leaves
    // the quantity field unchanged. A sale takes the full count, odd shares included.
    if (m_nBS)
        count = std::floor(count / 100) * 100;
    SetPriceVolumn(m_nsCurCode, 0, count);
}

void QMVUIBaseBuySaleView::SetPriceVolumn(const std::string& code, double price, double count)
{
    // A chosen price must outlive a refresh of the same code; with the flag at 0 the answer keeps
    // the price in the field instead of putting in the default. A price or count of 0 leaves its
    // field as it is.
    m_bNewCode = 0;
    if (!code.empty())
        m_nsCurCode = code;
    if (price > 0)
    {
        m_dPrice = price;
        ShowPrice(price);
    }
    if (count > 0)
    {
        m_dCount = count;
        tfCount->setNewString(QString::number(qint64(count)));
    }
}

void QMVUIBaseBuySaleView::doUpPrice()
{
    if (!tfPrice)
        return;
    const double p = ToDouble(tfPrice->text());
    // The small addition keeps a price stored just below its decimal value from being cut one step
    // too low. With two decimals, 10.25 gives 1025, then 1026, and is shown as 10.26.
    const int64_t n = int64_t((p + 0.000001) * m_fMoveStep);
    ShowPrice(double(n + 1) / m_fMoveStep);
}

void QMVUIBaseBuySaleView::doDownPrice()
{
    if (!tfPrice)
        return;
    const double p = ToDouble(tfPrice->text());
    // The price stops at 0 and does not turn negative: 0.01 gives 0, and 0 stays 0.
    const int64_t n = std::max<int64_t>(0, int64_t((p + 0.000001) * m_fMoveStep) - 1);
    ShowPrice(double(n) / m_fMoveStep);
}

// Adds 100 without rounding to whole hundreds, so 150 becomes 250.
void QMVUIBaseBuySaleView::doUpCount()
{
    const int64_t q = qmv::TextToInt(Std(tfCount->text()));
    tfCount->setNewString(QString::number(q + 100));
}

void QMVUIBaseBuySaleView::doDownCount()
{
    const int64_t q = qmv::TextToInt(Std(tfCount->text())) - 100;
    // The quantity does not fall below 100 by this button: 300 becomes 200, while 150 would become
    // 50 and is set to 100.
    tfCount->setNewString(QString::number(q < 100 ? 100 : q));
}

// Checks the fields in turn, stopping at the first message, then copies them into an order and
// opens the confirmation. True means that the question was put, not that an order was sent.
bool QMVUIBaseBuySaleView::CheckInPut()
{
    const auto refuse = [](const char* message)
    {
        VugMsgBox(QMVTradeText::Title, message);
        return false;
    };
    const QString code = tfCode->text();
    if (code.isEmpty())
        return refuse("请输入股票代码！");
    if (tfAccout->text().isEmpty())
        return refuse("请选择帐号！");
    // A stock return's price cannot be typed and page 3849 has no price field, so neither is
    // refused for a missing price.
    const bool priceRequired = g_nPageType != 4559 && g_nPageType != 3849;
    const auto price = tfPrice ? qmv::Decimal::Parse(Std(tfPrice->text())) : std::nullopt;
    if (priceRequired && (!price || price->IsNegative() || price->IsZero()))
        return refuse("请输入委托价格！");
    const auto amount = qmv::Decimal::Parse(Std(tfCount->text()));
    // A quantity has to be a positive whole number; one such as 100.5 is refused for its decimals.
    if (!amount || amount->IsNegative() || amount->IsZero() || amount->Scale() != 0)
        return refuse("请输入委托数量！");
    const bool agreed = g_nPageType == 3903 || g_nPageType == 3904;
    if (agreed && (!OrderField || OrderField->text().isEmpty()))
        return refuse("请输入约定序号！");
    if (agreed && (!XwhField || XwhField->text().isEmpty()))
        return refuse("请输入对方席位号！");

    // A copy, so that edits, a new quote or a change of direction while the box is open cannot
    // alter what the user was shown. The growing tag tells this confirmation's answer from an
    // earlier one's.
    ConfirmedOrder order;
    order.m_nTag = ++m_nConfirmTag;
    order.m_nBS = m_nBS;
    order.m_nPageType = pageType();
    order.m_code = Std(code);
    // Account and type come from two lists under one index, so the index must fit both. A failure
    // is recorded here and refused in OnSendBuySell, after the confirmation.
    order.m_bAccountValid =
        m_nSelectIndex >= 0 && m_nSelectIndex < pickerData.size() && m_nSelectIndex < pickerType.size();
    if (order.m_bAccountValid)
    {
        order.m_account = Std(pickerData[m_nSelectIndex]);
        order.m_accountType = Std(pickerType[m_nSelectIndex]);
    }
    // The price goes out with the form's decimals, exactly as it is shown here.
    order.m_price = (price ? price->Rounded(m_nDotValid) : qmv::Decimal::FromUnits(0, m_nDotValid))
                        .value_or(qmv::Decimal::FromUnits(0, m_nDotValid));
    order.m_amount = *amount;
    if (pageType() == 3903 || pageType() == 3904)
    {
        order.m_conferNo = OrderField ? Std(OrderField->text()) : std::string();
        order.m_opposeatNo = XwhField ? Std(XwhField->text()) : std::string();
    }

    const QString direction = m_nBS ? QStringLiteral("买入") : QStringLiteral("卖出");
    QString text = QStringLiteral(" 委托帐号:%1\r\n 股票代码:%2\r\n 股票名称:%3\r\n")
                       .arg(tfAccout->text(), code, lblNameText->text());
    if (g_nPageType != 3849)
        text += QStringLiteral(" 委托价格:%1\r\n").arg(Text(order.m_price.ToString(m_nDotValid)));
    text += QStringLiteral(" 委托数量:%1\r\n").arg(Text(order.m_amount.ToString()));
    if (agreed)
    {
        text += QStringLiteral(" 约定序号:%1\r\n 对方席位号:%2\r\n").arg(OrderField->text(), XwhField->text());
    }
    text += QStringLiteral(" \r\n 确认%1股票?\r\n").arg(direction);

    // Stored before the box is opened, because its answer is matched against this order by tag.
    m_confirmed = order;
    m_confirm = VugMsgBox7(QString::fromUtf8(QMVTradeText::Title), text, this, nullptr, QMVTextAlignLeft, order.m_nTag);
    return true;
}

void QMVUIBaseBuySaleView::alertViewClickedButtonAtIndex(int tag, int buttonIndex)
{
    // An answer that carries an older tag, or comes after ClearInterface has dropped the order, is
    // ignored.
    if (!m_confirmed || tag != m_confirmed->m_nTag)
        return;
    // One answer per confirmation: the order it shows goes out at most once.
    const ConfirmedOrder order = *m_confirmed;
    m_confirmed.reset();
    if (buttonIndex == 0)
        OnSendBuySell(order);
}

bool QMVUIBaseBuySaleView::OnSendBuySell(const ConfirmedOrder& order)
{
    // Tested again because the login may have ended while the confirmation was open. The order's
    // own page id is used, not the view's current one.
    if (!QMVTradeGateInForce(order.m_nPageType))
    {
        VugMsgBox(QMVTradeText::Title, QMVTradeText::LoggedOut);
        return false;
    }
    if (!order.m_bAccountValid)
    {
        VugMsgBox(QMVTradeText::Title, "请选择正确的股东帐户！");
        return false;
    }
    // The direction is the confirmed one: an inquiry made in the meantime may have set the
    // requester to the other.
    m_pBuyAndSaleComm->setM_BuyOrSell(order.m_nBS != 0);
    return m_pBuyAndSaleComm->OnSendBuySellData(order.m_code, order.m_account, order.m_accountType, order.m_price,
                                                order.m_amount, order.m_conferNo, order.m_opposeatNo,
                                                order.m_nPageType);
}

// The one entry for the requester's answers, sorted by code; other codes are ignored. A fund
// answer without numbers counts as a balance of 0.
void QMVUIBaseBuySaleView::DealGetTradeDataSucc(const QMVTradeResult& result)
{
    switch (result.m_nCode)
    {
    case QMVTradeCode::StockInquiry:
        if (result.m_pInquire)
            dealInquireStockData(*result.m_pInquire);
        break;
    case QMVTradeCode::FundInquiry:
        dealInquireFundDataResult(result.m_ayNumbers.empty() ? 0 : result.m_ayNumbers[0]);
        break;
    case QMVTradeCode::OrderAnswer:
        dealBuyOrSellStockResult(!result.m_ayNumbers.empty() && result.m_ayNumbers[0] >= 0);
        break;
    default:
        break;
    }
}

// Each start of the progress display also starts the time limit; StopProcessBar and OnDealCancel
// both stop the timer, so a finished or cancelled request does not time out later.
void QMVUIBaseBuySaleView::StarProcessBar(int /*kind*/)
{
    QMVUIBaseTradeView::StarProcessBar(true);
    m_timeOut->start(kTimeOutMs, false);
}

void QMVUIBaseBuySaleView::StopProcessBar()
{
    m_timeOut->stop();
    QMVUIBaseTradeView::StopProcessBar();
}

void QMVUIBaseBuySaleView::OnDealCancel()
{
    m_timeOut->stop();
    QMVUIBaseTradeView::OnDealCancel();
}

void QMVUIBaseBuySaleView::OnRequestTimedOut()
{
    // The requester ends its wait and says whether an order may have gone.
    m_pBuyAndSaleComm->OnTimeOut();
}

void QMVUIBaseBuySaleView::viewDidAppear(bool animated)
{
    QMVUIBaseTradeView::viewDidAppear(animated);
    // Pairs with the RemoveComm in viewDidDisappear, so a form shown again has its requester added
    // again.
    m_pBuyAndSaleComm->AddComm();
    // A typed price or quantity stays as typed.
    if (tfPrice && m_dPrice != 0 && tfPrice->text().isEmpty())
        ShowPrice(m_dPrice);
    // A code given from outside, as by MakeOrderForm, is put in and inquired here. "000000" is
    // shown but not inquired.
    if (!m_nsCurCode.empty())
    {
        tfCode->setNewStringValue(Text(m_nsCurCode));
        const QString code = tfCode->text();
        if (code.size() == 6 && code != QStringLiteral("000000"))
            OnRefresh();
    }
    if (tfCode->text().isEmpty())
    {
        // The view may be destroyed within the 100 milliseconds, so the field is held through a
        // QPointer and tested before it gets the focus.
        QPointer<QMVUINumTextField> field = tfCode;
        qmv::Timer::singleShot(this, 100,
                               [field]
                               {
                                   if (field)
                                       field->setFocus();
                               });
    }
}

void QMVUIBaseBuySaleView::viewDidDisappear(bool animated)
{
    // With the code forgotten, showing the form again starts no inquiry unless a new code is set
    // in between; the text in the field itself is not touched.
    m_nsCurCode.clear();
    m_pBuyAndSaleComm->RemoveComm();
    QMVUIBaseTradeView::viewDidDisappear(animated);
}
