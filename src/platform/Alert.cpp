/*
 * Shows a message with buttons in a centred panel of fixed width and reports one chosen index
 * through a callback. show() returns as soon as the alert is built; clicks and keys later meet in
 * answer(), where m_answered lets only the first valid choice through. layoutPanel() measures the
 * wrapped texts, then sets m_panel and the button rectangles, and paintEvent() takes its lines
 * from those rectangles.
 */
#include "platform/Alert.h"

#include "platform/PanelButton.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace qmv
{

namespace
{

constexpr int kPanelWidth = 300;
constexpr int kMargin = 16;
constexpr int kButtonHeight = 44;
constexpr int kRadius = PanelColors::kRadius;
const QString kCancelTitle = QStringLiteral("取消");

QLabel* makeLabel(const QString& text, bool bold, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont f = label->font();
    f.setBold(bold);
    f.setPixelSize(bold ? 16 : 14);
    label->setFont(f);
    label->setForegroundRole(QPalette::Text);
    label->setVisible(!text.isEmpty());
    return label;
}

} // namespace

Alert* Alert::show(QWidget* host, const QString& title, const QString& message, const QStringList& buttons,
                   Answer answer)
{
    return new Alert(host, title, message, buttons, std::move(answer));
}

Alert::Alert(QWidget* host, const QString& title, const QString& message, const QStringList& buttons, Answer onAnswer)
    : Overlay(host, Place::InFront)
    , m_title(title)
    , m_message(message)
    , m_buttons(buttons)
    , m_answer(std::move(onAnswer))
{
    setObjectName(QStringLiteral("qmvAlert"));
    m_titleLabel = makeLabel(title, true, this);
    m_messageLabel = makeLabel(message, false, this);
    for (int i = 0; i < buttons.size(); ++i)
    {
        // The title is tested before the position, so a cancel button placed first looks like a
        // cancel button and not like the default. For "取消", "确定" the roles are Cancel and Normal,
        // with no Default.
        const auto role = buttons[i] == kCancelTitle ? PanelButton::Role::Cancel
                          : i == 0                   ? PanelButton::Role::Default
                                                     : PanelButton::Role::Normal;
        auto* button = new PanelButton(buttons[i], role, this);
        connect(button, &QAbstractButton::clicked, this, [this, i] { answer(i); });
        button->show();
        m_buttonWidgets.push_back(button);
    }
    // indexOf() gives -1 when the title is absent. A lone button then takes the part, so Esc can
    // still close a plain notice; with two other titles the index stays -1 and Esc does nothing.
    m_cancelIndex = static_cast<int>(buttons.indexOf(kCancelTitle));
    if (m_cancelIndex < 0 && buttons.size() == 1)
        m_cancelIndex = 0;
    relayout();
}

void Alert::setCancelIndex(int index)
{
    m_cancelIndex = index >= 0 && index < m_buttons.size() ? index : -1;
}

void Alert::answer(int index)
{
    // The range test also covers a cancel index of -1 and Return on an alert without buttons: both
    // leave the alert open.
    if (m_answered || index < 0 || index >= m_buttons.size())
        return;
    m_answered = true;
    // Taking the callback out before close() means the reply runs without touching the alert's
    // members, after the panel has been closed.
    Answer reply = std::move(m_answer);
    close();
    if (reply)
        reply(index);
}

bool Alert::overlayKey(QKeyEvent* event)
{
    // A key still held down from before the alert appeared would otherwise answer it at once.
    // Repeats are reported as handled but have no effect.
    if (event->isAutoRepeat())
        return true;
    switch (event->key())
    {
    case Qt::Key_Escape:
        answer(m_cancelIndex);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        answer(0);
        return true;
    default:
        return true;
    }
}

void Alert::layoutPanel(const QRect& area)
{
    // A layout pass before the labels exist has nothing to measure, so it leaves the panel
    // unchanged.
    if (!m_titleLabel)
        return;
    const int inner = kPanelWidth - 2 * kMargin;
    int height = kMargin;
    // The labels wrap, so their height depends on the width inside the margins, 300 - 32 = 268. An
    // empty text takes no height.
    const int titleHeight = m_title.isEmpty() ? 0 : m_titleLabel->heightForWidth(inner);
    const int messageHeight = m_message.isEmpty() ? 0 : m_messageLabel->heightForWidth(inner);
    // The gap of 8 is added only between two texts. A title of 20 and a message of 40 give 16 + 20
    // + 8 + 40 + 16 = 100, and one row of buttons brings the panel to 144.
    height += titleHeight + (titleHeight && messageHeight ? 8 : 0) + messageHeight + kMargin;
    // Exactly two buttons share one row, 150 wide each; any other number is stacked at full width,
    // so three take 132 in height.
    const bool sideBySide = m_buttons.size() == 2;
    const int rows = sideBySide ? 1 : static_cast<int>(m_buttons.size());
    const int total = height + rows * kButtonHeight;
    m_panel = QRect(area.center().x() - kPanelWidth / 2, area.center().y() - total / 2, kPanelWidth, total);

    int y = m_panel.top() + kMargin;
    m_titleLabel->setGeometry(m_panel.left() + kMargin, y, inner, titleHeight);
    y += titleHeight + (titleHeight && messageHeight ? 8 : 0);
    m_messageLabel->setGeometry(m_panel.left() + kMargin, y, inner, messageHeight);
    y = m_panel.top() + height;
    for (size_t i = 0; i < m_buttonWidgets.size(); ++i)
    {
        if (sideBySide)
            m_buttonWidgets[i]->setGeometry(m_panel.left() + static_cast<int>(i) * kPanelWidth / 2, y, kPanelWidth / 2,
                                            kButtonHeight);
        else
            m_buttonWidgets[i]->setGeometry(m_panel.left(), y + static_cast<int>(i) * kButtonHeight, kPanelWidth,
                                            kButtonHeight);
    }
    update();
}

void Alert::paintEvent(QPaintEvent* event)
{
    Overlay::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const PanelColors c = PanelColors::of(this);
    p.setPen(Qt::NoPen);
    p.setBrush(c.panel);
    p.drawRoundedRect(m_panel, kRadius, kRadius);
    p.setPen(c.divider);
    const int buttonsTop = m_buttonWidgets.empty() ? m_panel.bottom() : m_buttonWidgets.front()->y();
    if (!m_buttonWidgets.empty())
        p.drawLine(m_panel.left(), buttonsTop, m_panel.right(), buttonsTop);
    // The loop starts at 1 because the line above the first button is already drawn. Two buttons
    // are parted by a vertical line, stacked ones by horizontal lines.
    for (size_t i = 1; i < m_buttonWidgets.size(); ++i)
    {
        const QRect r = m_buttonWidgets[i]->geometry();
        if (m_buttons.size() == 2)
            p.drawLine(r.left(), r.top(), r.left(), r.bottom());
        else
            p.drawLine(r.left(), r.top(), r.right(), r.top());
    }
}

} // namespace qmv
