/*
 * Edits three chart periods, which travel from the settings into m_nKLineAvg1 to 3 and from there
 * into text fields. OnOk checks the typed text and copies it back, while OnDefault puts fixed
 * values in the members. Both then save through LoadAndSaveFile(false) and finish in
 * CloseAndRefresh, which dismisses the form and tells the delegate to redraw.
 */
#include "screens/stock/QMVKLineAvgViewController.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVTextUtil.h"
#include "foundation/QMVVugMsgBox.h"
#include "platform/Images.h"
#include "platform/Notifications.h"
#include "platform/TextField.h"
#include "platform/Theme.h"
#include "platform/View.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUIShell.h"

#include <QFont>
#include <QLabel>

#include <algorithm>

namespace
{
constexpr int kDefaults[] = {5, 10, 15};
const QString kBackground = QStringLiteral("QMVJXSetBG.png");
const QString kButton = QStringLiteral("QMVNavButtonBG.png");
constexpr int kArtBand = 51; // the artwork's title band with its hairline

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& frame, const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(frame);
    // The size of -1 leaves the point size to Qt's default; the pixel size set next replaces it,
    // so the text is 20 pixels high whatever the screen's resolution.
    label->setFont(QFont(QStringLiteral("Arial"), -1));
    QFont font = label->font();
    font.setPixelSize(20);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(colour.name()));
    return label;
}
} // namespace

QMVKLineAvgViewController::QMVKLineAvgViewController(QObject* parent)
    : QMVUIBaseIPadViewController(parent)
{
}

QMVKLineAvgViewController::~QMVKLineAvgViewController() = default;

std::array<qmv::TextField*, 3> QMVKLineAvgViewController::Fields() const
{
    // The order matches m_nKLineAvg1 to 3, and OnOk relies on it when it pairs fields and periods
    // by index. An entry is null when its field does not exist.
    return {m_tfKLineAvg1.data(), m_tfKLineAvg2.data(), m_tfKLineAvg3.data()};
}

void QMVKLineAvgViewController::viewDidLoad()
{
    QMVUIBaseIPadViewController::viewDidLoad();
    // Must come before the fields are filled, or they would show the initial 0.
    LoadAndSaveFile(true);
    QWidget* root = view();
    // The sheet is wider and taller than the artwork: its ground continues
    // the artwork's light body and, beside the stretched title band, its
    // dark band.
    if (auto* ground = qobject_cast<qmv::View*>(root))
        ground->setBackgroundColor(QColor(0xe9, 0xec, 0xf0));
    const QPixmap art = qmv::Images::pixmap(kBackground);
    // A missing picture has height 0, and the band's height below is divided by this value.
    const int artHeight = std::max(1, art.height());
    auto* band = new QLabel(root);
    // The title band grows with the picture, which is stretched by 40 pixels, and the division
    // rounds up so that no gap is left at its lower edge. For a picture 300 high: (51 * 340 + 299)
    // / 300 = 58, where the exact value is 57.8.
    band->setGeometry(0, 0, kSheetSize.width(), (kArtBand * (artHeight + 40) + artHeight - 1) / artHeight);
    band->setStyleSheet(QStringLiteral("background: #161a21;"));
    // Created after the band and therefore drawn over it; the band shows only in the 20 pixels
    // from x 380 to the sheet's edge at 400. The buttons and labels follow later for the same
    // reason.
    auto* background = new QLabel(root);
    background->setPixmap(art);
    background->setScaledContents(true);
    background->setGeometry(0, 0, 380, artHeight + 40);

    auto makeButton = [&](const QString& title, const QRect& frame, void (QMVKLineAvgViewController::*action)())
    {
        auto* button = new QMVUIImageButton(root);
        button->setGeometry(frame);
        button->setBackgroundImage(kButton, kButton);
        button->setText(title);
        button->setTitleColor(Qt::white, Qt::black);
        // action is captured by value because the parameter is gone by the time the button is
        // pressed.
        button->setAction([this, action] { (this->*action)(); });
        return button;
    };
    m_btnDef = makeButton(QStringLiteral("默认"), {10, 5, 70, 40}, &QMVKLineAvgViewController::OnDefault);
    m_btnChange = makeButton(QStringLiteral("完成"), {300, 5, 70, 40}, &QMVKLineAvgViewController::OnOk);
    m_lblTitle = MakeLabel(root, QStringLiteral("K线均线"), {120, 0, 150, 50}, Qt::white);

    const int32_t periods[] = {m_nKLineAvg1, m_nKLineAvg2, m_nKLineAvg3};
    QPointer<QLabel>* labels[] = {&m_lblKLineAvg1, &m_lblKLineAvg2, &m_lblKLineAvg3};
    QPointer<qmv::TextField>* fields[] = {&m_tfKLineAvg1, &m_tfKLineAvg2, &m_tfKLineAvg3};
    // The three arrays tie index i to the numbered members, so their order must agree. Rows are 50
    // pixels apart: for i = 2 the field starts at y 185 and ends at 220, inside the sheet's 300.
    for (int i = 0; i < 3; ++i)
    {
        *labels[i] = MakeLabel(root, QStringLiteral("日均线"), {90, 75 + 50 * i, 150, 50}, Qt::black);
        auto* field = new qmv::TextField(root);
        field->setGeometry(70, 85 + 50 * i, 50, 35);
        field->setAlignment(Qt::AlignCenter);
        field->setInputMethodHints(Qt::ImhDigitsOnly);
        field->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black; border: 1px solid #8a8f96;"
                                            " border-radius: %1px; }")
                                 .arg(qmv::Theme::kRadius));
        // The filter sees only the inserted text, not the resulting number, so 0 or 999 can still
        // be typed; the range is left to OnOk.
        field->setEditFilter([](qmv::EditRange, const QString& replacement)
                             { return textFieldShouldChangeCharacters(replacement); });
        field->setText(QString::number(periods[i]));
        *fields[i] = field;
    }
}

void QMVKLineAvgViewController::LoadAndSaveFile(bool bLoad)
{
    // Without settings nothing is loaded, saved or announced, and the members keep their values.
    if (!g_pDefStyle || !g_pDefStyle->m_pParam)
        return;
    auto& settings = *g_pDefStyle->m_pParam;
    if (bLoad)
    {
        m_nKLineAvg1 = settings.GetKLineAvg1();
        m_nKLineAvg2 = settings.GetKLineAvg2();
        m_nKLineAvg3 = settings.GetKLineAvg3();
        return;
    }
    settings.SetKLineAvg1(m_nKLineAvg1);
    settings.SetKLineAvg2(m_nKLineAvg2);
    settings.SetKLineAvg3(m_nKLineAvg3);
    // Posted after the setters, so that a receiver reading the settings finds the new periods. It
    // comes before the file is written, so it goes out even when the write fails and the message
    // below appears.
    qmv::NotificationCenter::instance().post(QStringLiteral("QMV_OnTechMsg"), QStringLiteral("6003"));
    if (!g_pDefStyle->WriteToFile())
        VugMsgBox("系统提示", "保存设置失败!");
}

bool QMVKLineAvgViewController::textFieldShouldChangeCharacters(const QString& replacement)
{
    // Every byte of a non-ASCII character in UTF-8 lies outside '0' to '9', so full-width digits
    // are refused as well.
    const QByteArray bytes = replacement.toUtf8();
    for (char c : bytes)
        if (c < '0' || c > '9')
            return false;
    return true;
}

void QMVKLineAvgViewController::EndEditing()
{
    for (qmv::TextField* field : Fields())
        if (field)
            field->clearFocus();
}

void QMVKLineAvgViewController::CloseAndRefresh()
{
    // The delegate is read after the dismissal, so DismissModal must not destroy this object at
    // once. Without a shell the delegate is still told.
    if (QMVUIShell* shell = QMVGetUIShell())
        shell->DismissModal(this, false);
    if (QMVKLineAvgDelegate* owner = delegate())
        owner->OnRefreshView();
}

void QMVKLineAvgViewController::OnOk()
{
    // All fields pass both checks before any member changes. With 5, 10 and 300 typed, the third
    // is over 250, and the first two are not taken over either.
    const auto fields = Fields();
    for (qmv::TextField* field : fields)
    {
        if (!field || field->text().isEmpty())
        {
            VugMsgBox("系统提示", "请输入相应的参数!");
            return;
        }
    }
    // A period outside 1 to 250 would leave its average without bars.
    for (qmv::TextField* field : fields)
    {
        const int32_t period = qmv::TextToInt(field->text().toStdString());
        // The limits are members but the message below spells out 1 and 250, so a change to one
        // needs the other.
        if (period < m_nValueMin || period > m_nValueMax)
        {
            VugMsgBox("系统提示", "均线周期应在1到250之间!");
            return;
        }
    }
    // Focus is released only after the checks, so a refused entry leaves the user in the field.
    EndEditing();
    int32_t* periods[] = {&m_nKLineAvg1, &m_nKLineAvg2, &m_nKLineAvg3};
    for (int i = 0; i < 3; ++i)
        *periods[i] = qmv::TextToInt(fields[size_t(i)]->text().toStdString());
    LoadAndSaveFile(false);
    CloseAndRefresh();
}

void QMVKLineAvgViewController::OnDefault()
{
    // The text fields are not rewritten, since the form closes at the end anyway; the members
    // alone carry the defaults into LoadAndSaveFile.
    m_nKLineAvg1 = kDefaults[0];
    m_nKLineAvg2 = kDefaults[1];
    m_nKLineAvg3 = kDefaults[2];
    EndEditing();
    LoadAndSaveFile(false);
    VugMsgBox("系统提示", "已经还原到默认设置！！");
    CloseAndRefresh();
}
