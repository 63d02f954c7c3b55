/*
 * Shows and edits the addresses and ports in g_pServerList and restarts the connections when they
 * are confirmed. viewDidLoad builds the controls, GetInitData copies the list into string members,
 * and SetInterfaceData puts those into the fields, as text or as placeholders depending on DoUsed.
 * Pickers write into the fields, and a port picked goes to the list as well. doOk checks the
 * fields, stores them in the list, saves, reconnects, ends the trade logins and refreshes the
 * members from the list. LayoutPanel places the finished controls again from the view's current
 * size.
 */
#include "screens/settings/QMVServerSettingViewController.h"

#include "foundation/QMVTextUtil.h"
#include "foundation/QMVVugColor.h"
#include "foundation/QMVVugMsgBox.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVServerList.h"
#include "net/QMVServerListDeal.h"
#include "platform/Navigation.h"
#include "platform/Theme.h"
#include "screens/settings/QMVAddAndDelectServerIp.h"
#include "trade/QMVJYLoginInfo.h"
#include "ui/QMVUIBaseStyle.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUIImageView.h"
#include "ui/QMVUIShell.h"
#include "ui/widgets/QMVUIBaseTextField.h"

#include <QLabel>

#include <algorithm>

namespace
{

constexpr int kLoginChange = 3835;
constexpr uint32_t kLoginsEnded = 2;
constexpr int kToolbarHeight = 44;
constexpr QSize kSwitchSize{80, 38};
constexpr int kPickerButtonWidth = 30;
// The rows stand this far in from the pane's sides, as the other settings
// pages' groups do; their artwork keeps its ends up to its separator line.
constexpr int kRowInset = 20;
constexpr int kRowCapWidth = 12;
// Inside a row: the caption at its left, the switch and each field's ground
// at its right.
constexpr int kCaptionLeft = 18;
constexpr int kFieldGroundRight = 24;
constexpr int kFieldInGround = 16; // the field's left edge in its ground
// A form row as built, in the narrowest panel.
constexpr int kFormRowLeft = 8;
// With 8 on either side this makes 320, the width at which the inset in LayoutPanel comes to just
// 8.
constexpr int kFormRowWidth = 304;
constexpr int kButtonsGap = 20;
constexpr QSize kButtonSize{133, 38};
constexpr int kButtonsLeft = 12; // the first button's left edge in the rows' column
// Two buttons 133 wide leave a gap of 14; the second ends 292 into the column, 12 short of a row
// of 304.
constexpr int kButtonsApart = 147;

// Every kind of trading login: stock, futures, the other kind and margin.
constexpr int kAllTradeLogins =
    QMVTradeLoginKind::Stock | QMVTradeLoginKind::Futures | QMVTradeLoginKind::Other | QMVTradeLoginKind::Margin;

// Read as the controls are built, so they take the colours in force at that moment.
bool Dark()
{
    return g_nQMVBlackTitle == 1;
}

QLabel* Caption(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(qmv::Theme::font(16));
    QMVSetTextColor(label, colorByCOLORREF(QMVLabelText(Dark())));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Qt leaves a child added to a parent already on screen hidden until it is shown.
    label->show();
    return label;
}

QMVUIBaseTextField* Field(QWidget* parent)
{
    QMVUIBaseTextField* field = QMVUIBaseStyle::GetTabelCellSubTextField(parent, 1);
    field->setParent(parent);
    field->SetBackgroundState(false);
    field->setHaveRight(0);
    field->setPlaceholderColor(QMVSettingsMuted);
    field->setFont(qmv::Theme::font(16));
    field->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    field->show();
    return field;
}

// The chevron at the right end of a field that opens its list.
void PlacePickerButton(QWidget* button, const QWidget* field)
{
    // QRect::right is one less than the true edge, hence the 1 added: a field at x 100 and 180
    // wide has right 279, and its button runs from 250 up to 280, flush with the field.
    const QRect f = field->geometry();
    button->setGeometry(f.right() + 1 - kPickerButtonWidth, f.y(), kPickerButtonWidth, f.height());
}

QMVUIImageButton* PickerButton(QWidget* parent, const QWidget* field, std::function<void()> action)
{
    auto* button = new QMVUIImageButton(parent);
    const QString image = QStringLiteral("QMVBaseTextFieldCmbBG.png");
    button->setImage(image, image);
    PlacePickerButton(button, field);
    button->setAction(std::move(action));
    button->show();
    return button;
}

// The row ground that a form row of the parent was given at the top.
QMVUIImageView* RowAt(QWidget* parent, int top)
{
    // SetDialogTableCell returns only the next top, so the ground it made is found again by its y.
    // The search stays with direct children because a ground holds images of its own, and it
    // passes over patterns because a background image may start at the same y. Null means the row
    // has no ground, and LayoutPanel then leaves that row alone.
    for (auto* row : parent->findChildren<QMVUIImageView*>(Qt::FindDirectChildrenOnly))
        if (row->y() == top && !row->isPattern())
            return row;
    return nullptr;
}

QMVUIImageButton* PanelButton(QWidget* parent, const QString& title, const QString& image, const QString& pressed,
                              std::function<void()> action)
{
    auto* button = new QMVUIImageButton(parent);
    button->setBackgroundImage(image, pressed);
    button->setTitleColor(colorByCOLORREF(QMVSettingsText(Dark())), colorByCOLORREF(QMVSettingsMuted));
    button->setFontSize(15);
    button->setText(title);
    button->setAction(std::move(action));
    button->show();
    return button;
}

QString Trimmed(const QMVUIBaseTextField* field)
{
    // A missing field counts as an empty one.
    return field ? field->text().trimmed() : QString();
}

void Reconnecting(const QString& text)
{
    AfxVugMsgBoxEx(QStringLiteral("系统提示"), text, QMVTextAlignCenter,
                   QMVServerSettingViewController::kReconnectMessageSeconds);
}

void SaveFailed()
{
    VugMsgBox("系统提示", "服务器设置保存失败，请检查存储空间后重试。");
}

} // namespace

QMVServerSettingViewController::QMVServerSettingViewController(QObject* parent)
    : QMVUIBaseIPadViewController(parent)
{
    setTitle(QStringLiteral("服务器设置"));
}

QMVServerSettingViewController::~QMVServerSettingViewController() = default;

// Turns typed text into a port, with two special results: 0 for blank text, meaning no port was
// given, and no value for text that cannot be a port. So 8080 with spaces around it gives 8080,
// while 80a, 123456 and a typed 0 give no value. Callers have to tell these two apart.
std::optional<int> QMVServerSettingViewController::PortOfText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    // The length is limited before the conversion, so the number always fits an int.
    if (trimmed.size() > 5)
        return std::nullopt;
    // Compared with the Latin digits alone, which refuses signs, inner spaces and full-width
    // digits and makes toLatin1 below lossless.
    for (QChar c : trimmed)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const int port = qmv::TextToInt(trimmed.toLatin1().toStdString());
    if (port < 1 || port > kMaxPort)
        return std::nullopt;
    return port;
}

// Saves the list and tells the user if that fails. Without a list there is nothing to save, which
// counts as success.
bool QMVServerSettingViewController::SaveServerList()
{
    if (!g_pServerList || g_pServerList->SaveAndLoadServerList(true))
        return true;
    SaveFailed();
    return false;
}

void QMVServerSettingViewController::viewDidLoad()
{
    QMVUIBaseIPadViewController::viewDidLoad();
    // GetInitData fills the HQ and JY members again; the ZX ones stay empty until doOk has read
    // them from the list.
    HQIp.clear(), JYIp.clear(), ZXIp.clear();
    HQPort.clear(), JYPort.clear(), ZXPort.clear();
    // Taken from the list before BuildPanel, which sets the switch from it.
    DoUsed = g_pServerList && g_pServerList->m_bForce;
    BuildPanel();
    GetInitData();
    SetInterfaceData();
    createToolbar();
    // Comes last, because it places the toolbar along with the rows, and createToolbar itself
    // needs the panel.
    LayoutPanel();
}

void QMVServerSettingViewController::BuildPanel()
{
    auto* panel = new qmv::View(view());
    panel->setFrame(QRect(QPoint(0, 0), kPanelSize));
    panel->setBackgroundColor(colorByCOLORREF(QMVScreenGround(Dark())));
    panel->show();
    m_pPanel = panel;
    QMVUIBaseStyle::SetDialogBackgroud(panel, QStringLiteral("QMVServerSetting.png"));

    // A running position: each builder takes the top of its row and gives back the top of the
    // next.
    int top = 0;
    m_pSection = QMVUIBaseStyle::initQMVUIBaseCellSection(panel, QStringLiteral("服务器设置"), &top);

    // The switch's row: the row ground only, the switch over it.
    QLabel* fixed = Caption(panel, QStringLiteral("指定服务器"));
    // Kept because top moves on to the next row, while RowAt looks for the ground by the top this
    // row was given.
    const int switchTop = top;
    top = QMVUIBaseStyle::SetDialogTableCell(panel, top, QMVUIBaseStyle::kKindField | QMVUIBaseStyle::kNoBackground,
                                             fixed, nullptr);
    auto* toggle = new QMVUIBaseSwitch(panel);
    m_ayRows.push_back({RowAt(panel, switchTop), fixed, toggle});
    toggle->setOnText(QStringLiteral("ON"));
    toggle->setOffText(QStringLiteral("OFF"));
    // The initial state is set before the delegate, so that it is not reported as a change made by
    // the user.
    toggle->setOn(DoUsed, false);
    toggle->setTextColor(Qt::white);
    toggle->setDelegate(this);
    toggle->show();
    Is_used = toggle;

    // One form row: its caption, the member that receives the new field, and the mode handed to
    // SetDialogTableCell. The order of the table is the order on screen.
    struct Row
    {
        const char* caption;
        QPointer<QMVUIBaseTextField>* field;
        int mode;
    };
    const Row rows[] = {
        {"交易地址", &m_jiaoyiIP, 0x11},
        {"交易端口", &m_jiaoyiDuanKou, 0x11},
        {"行情地址", &m_hangqingIP, 0x11},
        {"行情端口", &m_hangqingDuanKou, 0x13},
    };
    for (const Row& row : rows)
    {
        *row.field = Field(panel);
        QLabel* caption = Caption(panel, QString::fromUtf8(row.caption));
        const int rowTop = top;
        top = QMVUIBaseStyle::SetDialogTableCell(panel, top, row.mode, caption, *row.field);
        // LayoutPanel uses these entries to move ground, caption and control together.
        m_ayRows.push_back({RowAt(panel, rowTop), caption, row.field->data()});
    }
    for (const FormRow& row : m_ayRows)
        if (row.ground)
            row.ground->setCapWidth(kRowCapWidth);
    // The foot of the last visible row; LayoutPanel hangs the two buttons below it. The hidden
    // fields made next do not move it.
    m_nRowsBottom = top;
    // The margin link's row stays hidden; its fields keep their values.
    m_lblZXAddr = Caption(panel, QStringLiteral("资讯地址"));
    m_lblZXPort = Caption(panel, QStringLiteral("资讯端口"));
    m_InfoIP = Field(panel);
    m_InfoDuanKou = Field(panel);
    for (QMVUIBaseTextField* port : {m_jiaoyiDuanKou.data(), m_hangqingDuanKou.data(), m_InfoDuanKou.data()})
        port->setInputMethodHints(Qt::ImhDigitsOnly);

    // A picker button takes its first position from its field, so it can be made only after the
    // field. LayoutPanel puts it there again once the field has moved.
    m_Button_jiaoyi = PickerButton(panel, m_jiaoyiIP, [this] { clickOnjiaoyi(); });
    m_JYduankou = PickerButton(panel, m_jiaoyiDuanKou, [this] { clickOnJYduankou(); });
    m_Button_hangqing = PickerButton(panel, m_hangqingIP, [this] { clickOnhangqing(); });
    m_HQduankou = PickerButton(panel, m_hangqingDuanKou, [this] { clickOnHQduankou(); });
    m_Button_Info = PickerButton(panel, m_InfoIP, [this] { clickOnInfo(); });
    m_ZXduankou = PickerButton(panel, m_InfoDuanKou, [this] { clickOnZXduankou(); });
    // The helpers show what they make, so the hidden row has to be hidden after all its parts
    // exist.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{m_lblZXAddr, m_lblZXPort, m_InfoIP, m_InfoDuanKou, m_Button_Info, m_ZXduankou})
        hidden->hide();

    const QString modify = QStringLiteral("QMVServerSettingModify.png");
    const QString modifyPressed = QStringLiteral("QMVServerSettingModify1.png");
    m_Modify = PanelButton(panel, QStringLiteral("增减服务器"), modify, modifyPressed, [this] { addAndDelectIp(); });
    m_Resume = PanelButton(panel, QStringLiteral("默认服务器"), modify, modifyPressed, [this] { doResume(); });
    m_ok = PanelButton(panel, QStringLiteral("确定"), modify, modifyPressed, [this] { doOk(); });
    m_return = PanelButton(panel, QStringLiteral("返回"), modify, modifyPressed, [this] { doReturn(); });
    // These two stay hidden; confirming is done through the toolbar's item, which calls the same
    // doOk.
    m_ok->hide();
    m_return->hide();
}

void QMVServerSettingViewController::createToolbar()
{
    // Made once, and only when there is a panel to hold it.
    if (m_pToolbar || !m_pPanel)
        return;
    m_pToolbar = qmv::make<qmv::Toolbar>(m_pPanel.data());
    m_pToolbar->setItems({{QStringLiteral("确定"), {}, [this] { doOk(); }}});
    m_pToolbar->show();
}

void QMVServerSettingViewController::LayoutPanel()
{
    if (!m_pPanel)
        return;
    // The panel fills the view, at least the form's own size.
    const QSize size = view()->size().expandedTo(kPanelSize);
    // In a view smaller than the form the panel keeps the form's size and reaches past the view's
    // edge instead of squeezing the rows.
    m_pPanel->setFrame(QRect(QPoint(0, 0), size));
    // Background patterns are stretched with the panel. Row grounds are images among the same
    // children and are placed separately below.
    for (auto* pattern : m_pPanel->findChildren<QMVUIImageView*>(Qt::FindDirectChildrenOnly))
        if (pattern->isPattern())
            pattern->setFrame(m_pPanel->bounds());
    if (m_pSection)
    {
        m_pSection->setFrame(QRect(0, 0, size.width(), m_pSection->height()));
        for (auto* pattern : m_pSection->findChildren<QMVUIImageView*>(Qt::FindDirectChildrenOnly))
            pattern->setFrame(m_pSection->bounds());
    }
    // The rows span the pane: captions at their left, the switch and the
    // fields at their right.
    const int inset = std::clamp((size.width() - kFormRowWidth) / 2, kFormRowLeft, kRowInset);
    // The inset grows with the width until it reaches 20. A panel 320 wide gives 8 and rows of
    // 304, one of 330 gives 13 and again 304, and one of 768 gives 20 and rows of 728.
    const int rowWidth = size.width() - 2 * inset;
    for (const FormRow& row : m_ayRows)
    {
        if (!row.ground)
            continue;
        // Only x and width are new; y and height stay as built, so repeated layouts end in the
        // same place.
        const QRect rowFrame(inset, row.ground->y(), rowWidth, row.ground->height());
        row.ground->setFrame(rowFrame);
        if (row.caption)
            row.caption->move(rowFrame.x() + kCaptionLeft, row.caption->y());
        // The switch has no field ground inside its row, so it is placed directly and the rest of
        // the loop is skipped.
        if (row.control == Is_used.data())
        {
            // Level with the fields' right ends, centred on the row's ground
            // below the first row's top margin.
            const int margin = QMVUIBaseStyle::QMVBaseCellVCenter(0);
            // In a panel 320 wide the row's edge is at 312, and taking off 24 and the switch's 80
            // puts it at x 208.
            Is_used->setFrame(
                QRect(QPoint(rowFrame.right() + 1 - kFieldGroundRight - kSwitchSize.width(),
                             rowFrame.y() + margin + (rowFrame.height() - margin - kSwitchSize.height()) / 2),
                      kSwitchSize));
            continue;
        }
        // The image directly inside the row's ground is the field's own ground; a row without one
        // keeps its control where it is.
        auto* ground = row.ground->findChild<QMVUIImageView*>(QString(), Qt::FindDirectChildrenOnly);
        if (!ground || !row.control)
            continue;
        // This x counts from the row's ground, while the control is a child of the panel, so the
        // row's x is added for the control. With a row 304 wide at x 8 and a field ground of 180,
        // the ground goes to 100 and the field to 8 + 100 + 16 = 124.
        const int groundX = rowWidth - kFieldGroundRight - ground->width();
        ground->move(groundX, ground->y());
        row.control->move(rowFrame.x() + groundX + kFieldInGround, row.control->y());
    }
    const std::pair<QPointer<QMVUIImageButton>, QPointer<QMVUIBaseTextField>> pickers[] = {
        {m_Button_jiaoyi, m_jiaoyiIP},    {m_JYduankou, m_jiaoyiDuanKou}, {m_Button_hangqing, m_hangqingIP},
        {m_HQduankou, m_hangqingDuanKou}, {m_Button_Info, m_InfoIP},      {m_ZXduankou, m_InfoDuanKou},
    };
    // Runs after the rows, since each button copies the geometry its field has just been given.
    for (const auto& [button, field] : pickers)
        if (button && field)
            PlacePickerButton(button, field);
    // With an inset of 8 the buttons start at x 20 and 167, and the second ends at 300.
    const int buttonsTop = m_nRowsBottom + kButtonsGap;
    if (m_Modify)
        m_Modify->setGeometry(QRect(QPoint(inset + kButtonsLeft, buttonsTop), kButtonSize));
    if (m_Resume)
        m_Resume->setGeometry(QRect(QPoint(inset + kButtonsLeft + kButtonsApart, buttonsTop), kButtonSize));
    // The toolbar runs along the foot of the pane.
    if (m_pToolbar)
        m_pToolbar->setFrame(QRect(0, size.height() - kToolbarHeight, size.width(), kToolbarHeight));
}

void QMVServerSettingViewController::SetViewSize(const QRect& rect)
{
    // The x of rect is not used; the view always starts at the left edge of its parent.
    view()->setFrame(QRect(0, rect.y(), rect.width(), rect.height()));
    LayoutPanel();
}

void QMVServerSettingViewController::viewDidAppear(bool animated)
{
    // Reads the list again, as it may have changed while another screen was on top. Text typed but
    // not confirmed gives way to the list's values, while DoUsed keeps the state of the switch.
    GetInitData();
    LayoutPanel();
    QMVUIBaseIPadViewController::viewDidAppear(animated);
}

void QMVServerSettingViewController::GetInitData()
{
    // Without a list the members keep what they had, and the fields are still refreshed from them.
    if (g_pServerList)
    {
        HQIp = g_pServerList->m_strHQAdd;
        JYIp = g_pServerList->m_strJYAdd;
        HQPort = QString::number(g_pServerList->m_nHQPort);
        JYPort = QString::number(g_pServerList->m_nJYPort);
    }
    SetInterfaceData();
}

void QMVServerSettingViewController::SetInterfaceData()
{
    // Pairs each field with the member it shows; the hidden fields are filled too, because doOk
    // reads them.
    const std::pair<QMVUIBaseTextField*, QString> values[] = {
        {m_jiaoyiIP, JYIp},        {m_hangqingIP, HQIp},        {m_InfoIP, ZXIp},
        {m_jiaoyiDuanKou, JYPort}, {m_hangqingDuanKou, HQPort}, {m_InfoDuanKou, ZXPort},
    };
    for (const auto& [field, value] : values)
    {
        if (!field)
            continue;
        // Off: the values show greyed as placeholders, and nothing is typed.
        field->setText(DoUsed ? value : QString());
        // Qt shows a placeholder only while the text is empty, so exactly one of text and
        // placeholder carries the value.
        field->setPlaceholder(DoUsed ? QString() : value);
        field->setEnabled(DoUsed);
    }
}

void QMVServerSettingViewController::UIBaseSwitchChange(QMVUIBaseSwitch* control)
{
    if (!control)
        return;
    // The fields are filled from the members, not from what was typed, so switching off and on
    // again brings back the values last read from the list.
    DoUsed = control->on();
    SetInterfaceData();
}

void QMVServerSettingViewController::OpenPicker(Picker id, const QStringList& list, const QString& current,
                                                const QString& title)
{
    // With the switch off the fields are locked, so the pickers stay shut as well; an empty list
    // would leave nothing to pick.
    if (!DoUsed || list.isEmpty())
        return;
    auto* picker = qmv::make<QMVCMyComboxView>();
    picker->setFrame(view()->rect());
    picker->setDelegate(this);
    picker->setTitle(title);
    // The id comes back in OnComboxSel and tells which field to fill. When the current value is
    // not in the list, indexOf gives -1 and that is passed on.
    picker->SetCombox(id, list, int(list.indexOf(current)));
    view()->addSubview(picker);
    picker->ShowInView();
}

void QMVServerSettingViewController::clickOnjiaoyi()
{
    // The entry marked is the address the list holds, not the text in the field. Trade and quote
    // addresses are picked from the same list.
    if (g_pServerList)
        OpenPicker(TradeAddressPicker, g_pServerList->m_ayAddList, g_pServerList->m_strJYAdd,
                   QStringLiteral("服务器地址选择"));
}

void QMVServerSettingViewController::clickOnhangqing()
{
    if (g_pServerList)
        OpenPicker(QuoteAddressPicker, g_pServerList->m_ayAddList, g_pServerList->m_strHQAdd,
                   QStringLiteral("服务器地址选择"));
}

void QMVServerSettingViewController::clickOnJYduankou()
{
    // The port is turned into text because the entries it is looked up among are texts.
    if (g_pServerList)
        OpenPicker(TradePortPicker, g_pServerList->m_ayPortList, QString::number(g_pServerList->m_nJYPort),
                   QStringLiteral("端口地址选择"));
}

void QMVServerSettingViewController::clickOnHQduankou()
{
    if (g_pServerList)
        OpenPicker(QuotePortPicker, g_pServerList->m_ayPortList, QString::number(g_pServerList->m_nHQPort),
                   QStringLiteral("端口地址选择"));
}

void QMVServerSettingViewController::OnComboxSel(uint32_t nComboxID, int /*nSel*/, const QString& nsText)
{
    switch (nComboxID)
    {
    case TradeAddressPicker:
        // An address picked only fills the field; it reaches the list when doOk runs.
        if (m_jiaoyiIP)
            m_jiaoyiIP->setText(nsText);
        break;
    case QuoteAddressPicker:
        if (m_hangqingIP)
            m_hangqingIP->setText(nsText);
        break;
    case TradePortPicker:
        if (m_jiaoyiDuanKou)
            m_jiaoyiDuanKou->setText(nsText);
        // A port picked takes effect at once, OK or not.
        if (g_pServerList)
            g_pServerList->SetJYPort(PortOfText(nsText).value_or(0));
        break;
    case QuotePortPicker:
        if (m_hangqingDuanKou)
            m_hangqingDuanKou->setText(nsText);
        // Text that PortOfText refuses is stored as 0, the same as blank text.
        if (g_pServerList)
            g_pServerList->SetHQPort(PortOfText(nsText).value_or(0));
        break;
    default:
        break;
    }
}

void QMVServerSettingViewController::addAndDelectIp()
{
    // The new screen belongs to the navigation controller once pushed, and without a controller
    // none is made.
    if (g_navigationController)
        g_navigationController->push(std::unique_ptr<qmv::Screen>(qmv::make<QMVAddAndDelectServerIp>()), false);
}

// Returns false when there is no list or the input is refused, in both cases before anything has
// changed. True means the connections were restarted, even if saving failed.
bool QMVServerSettingViewController::doOk()
{
    if (!g_pServerList)
        return false;
    QMVServerList& list = *g_pServerList;
    // What is typed is checked whole before anything changes.
    std::optional<int> tradePort, quotePort, marginPort;
    // With the switch off the fields are empty and are not checked. The ports then stay without a
    // value, which is allowed because they are read only in the branch for the switch being on.
    if (DoUsed)
    {
        if (Trimmed(m_jiaoyiIP).isEmpty() || Trimmed(m_hangqingIP).isEmpty())
        {
            VugMsgBox("系统提示", "服务器地址不能为空，请填写或选择地址。");
            return false;
        }
        tradePort = PortOfText(Trimmed(m_jiaoyiDuanKou));
        quotePort = PortOfText(Trimmed(m_hangqingDuanKou));
        marginPort = PortOfText(Trimmed(m_InfoDuanKou));
        if (!tradePort || !quotePort || !marginPort)
        {
            VugMsgBox("系统提示", "端口须为1至65535之间的数字。");
            return false;
        }
    }
    list.setM_bForce(DoUsed);
    if (!DoUsed)
    {
        // With the switch off nothing is taken from the fields; whatever addresses the list holds
        // after this call are read back below.
        list.GetNextAddress(2, true);
    }
    else
    {
        list.SetJYAddress(Trimmed(m_jiaoyiIP));
        list.SetHQAddress(Trimmed(m_hangqingIP));
        if (m_InfoIP && !Trimmed(m_InfoIP).isEmpty())
            list.SetRZAddress(Trimmed(m_InfoIP));
        list.SetJYPort(*tradePort);
        list.SetHQPort(*quotePort);
        if (m_InfoDuanKou && !Trimmed(m_InfoDuanKou).isEmpty())
            list.SetRZPort(*marginPort);
    }
    // Read back from the list instead of the fields, so the members, and through SetInterfaceData
    // the screen, show what the list really holds in either branch.
    JYIp = list.m_strJYAdd;
    HQIp = list.m_strHQAdd;
    ZXIp = list.m_strRZAdd;
    JYPort = QString::number(list.m_nJYPort);
    HQPort = QString::number(list.m_nHQPort);
    ZXPort = QString::number(list.m_nRZPort);
    // The result is kept and told at the end, so a failed save does not stop the reconnection.
    const bool saved = list.SaveAndLoadServerList(true);
    QMVCCommDataManager::InitComm(QString(), list.m_nHQPort, true);
    QMVCCommDataManager::InitExchangeComm(QString(), list.m_nJYPort, true);
    if (!ZXIp.isEmpty())
        DelayConnectInfo();
    SetInterfaceData();
    // Logins made over the previous trading link do not carry over to the one just started, so
    // they are ended.
    EndTradeLogins();
    Reconnecting(QStringLiteral("正在重连服务器⋯⋯"));
    // The servers chosen are in use all the same; another "确定" saves them.
    if (!saved)
        SaveFailed();
    return true;
}

void QMVServerSettingViewController::doResume()
{
    if (!g_pServerList)
        return;
    QMVServerList& list = *g_pServerList;
    // The addresses come from the members, as last read from the list; text typed into the fields
    // since then is not used.
    list.SetJYAddress(JYIp);
    list.SetHQAddress(HQIp);
    list.SetRZAddress(ZXIp);
    list.SetJYPort(list.m_nJYPort);
    list.SetHQPort(list.m_nHQPort);
    list.SetRZPort(list.m_nRZPort);
    QMVCCommDataManager::InitComm(QString(), list.m_nHQPort, true);
    // The trading link follows its address back too: the logins end, and
    // the next one goes to the server the list names.
    QMVCCommDataManager::InitExchangeComm(QString(), list.m_nJYPort, true);
    EndTradeLogins();
    Reconnecting(QStringLiteral("正在重连默认服务器⋯⋯"));
}

// Restarts the margin link within this call; no timer is involved. doOk calls it only when the
// list has an address for that link.
void QMVServerSettingViewController::DelayConnectInfo()
{
    if (g_pServerList)
        QMVCCommDataManager::InitExchangeCommRZ(QString(), g_pServerList->m_nRZPort, true);
}

void QMVServerSettingViewController::EndTradeLogins()
{
    // Logins are ended in both places that record them before the message goes out, so whoever
    // handles it finds them already closed.
    QMVJYLoginInfo::SetLoginAllOut();
    // Not the stock kind alone, which would also close the new trading link.
    QMVServerListDeal::SetTradeLogState(0, kAllTradeLogins);
    QMVUIOnMsg(kLoginChange, kLoginsEnded, 0u);
}
