/*
 * Offers a column of buttons on a canvas overlay and hands the chosen index to a callback at most
 * once. Button clicks, Esc and clicks on the ground meet in answer() when there is a cancel
 * button; without one, the last two close the sheet with no reply. Changes to the rows, the
 * content or the anchor end in relayout(). layoutPanel() computes m_panel and places the child
 * widgets by it, and paintEvent() draws the background and dividers from that same geometry.
 */
#include "platform/ActionSheet.h"

#include "platform/PanelButton.h"
#include "platform/TabController.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace qmv
{

namespace
{

constexpr int kWidth = 300;
constexpr int kRow = 44;
constexpr int kTitleHeight = 36;
constexpr int kRadius = PanelColors::kRadius;

// The part of the canvas above a tab bar along its foot: a sheet never
// covers the tabs.
QRect AboveTabBar(const QWidget* canvas, QRect area)
{
    if (!canvas)
        return area;
    for (const TabBar* bar : canvas->findChildren<TabBar*>())
    {
        if (!bar->isVisible())
            continue;
        const QRect place(bar->mapTo(canvas, QPoint(0, 0)), bar->size());
        // A bar counts only if it reaches the foot of the area and starts below its middle, so a
        // tab bar along the top is ignored. With an area 800 high from 0 and a bar 50 high at 750,
        // the bottom moves from 799 to 749.
        if (place.bottom() >= area.bottom() && place.top() > area.center().y())
            area.setBottom(std::min(area.bottom(), place.top() - 1));
    }
    return area;
}

} // namespace

ActionSheet::ActionSheet(QWidget* host, const QString& title, const QStringList& buttons, Answer onAnswer)
    : Overlay(host)
    , m_title(title)
    , m_answer(std::move(onAnswer))
{
    setObjectName(QStringLiteral("qmvActionSheet"));
    setCloseOnGround(true);
    setDim(60);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setText(title.trimmed());
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setForegroundRole(QPalette::PlaceholderText);
    m_titleLabel->setVisible(!title.trimmed().isEmpty());
    // The title label has to exist by now, because addButton() lays the sheet out after each row.
    for (const QString& b : buttons)
        addButton(b);
    relayout();
}

int ActionSheet::addButton(const QString& title)
{
    // The index is the row count before the insertion. Rows are only ever appended, so the value
    // captured by the click handler stays right.
    const int index = static_cast<int>(m_buttonWidgets.size());
    auto* button = new PanelButton(title, PanelButton::Role::Normal, this);
    button->show();
    connect(button, &QAbstractButton::clicked, this, [this, index] { answer(index); });
    m_buttonWidgets.push_back(button);
    // The first button with this title becomes the cancel button by itself; a cancel index already
    // in force is kept.
    if (title == QStringLiteral("取消") && m_cancelIndex < 0)
        setCancelIndex(index);
    relayout();
    return index;
}

void ActionSheet::setCancelIndex(int index)
{
    // The old cancel button returns to the normal look before the new one is marked. An index
    // outside the rows, such as 3 with three buttons, clears the choice to -1, and dismissal then
    // sends no answer.
    if (m_cancelIndex >= 0 && m_cancelIndex < buttonCount())
        m_buttonWidgets[m_cancelIndex]->setRole(PanelButton::Role::Normal);
    m_cancelIndex = index >= 0 && index < buttonCount() ? index : -1;
    if (m_cancelIndex >= 0)
        m_buttonWidgets[m_cancelIndex]->setRole(PanelButton::Role::Cancel);
}

void ActionSheet::setDestructiveIndex(int index)
{
    // This index affects only the look of a button; answer() treats the row like the others.
    if (m_destructiveIndex >= 0 && m_destructiveIndex < buttonCount())
        m_buttonWidgets[m_destructiveIndex]->setRole(PanelButton::Role::Normal);
    m_destructiveIndex = index >= 0 && index < buttonCount() ? index : -1;
    if (m_destructiveIndex >= 0)
        m_buttonWidgets[m_destructiveIndex]->setRole(PanelButton::Role::Destructive);
}

void ActionSheet::setContent(QWidget* content, int height)
{
    // The sheet owns its content, so a pointer taken earlier from content() is dead after this
    // call. The height counts in the layout even with null content, so clearing needs a height of
    // 0 too.
    delete m_content;
    m_content = content;
    m_contentHeight = std::max(0, height);
    if (m_content)
    {
        m_content->setParent(this);
        // setParent() hides a widget, hence the show(); raise() then puts it above the rows it
        // covers.
        m_content->show();
        m_content->raise();
    }
    relayout();
}

void ActionSheet::setAnchor(const QRect& anchor)
{
    m_anchor = anchor;
    relayout();
}

QStringList ActionSheet::buttons() const
{
    QStringList titles;
    for (const auto* b : m_buttonWidgets)
        titles << b->text();
    return titles;
}

void ActionSheet::answer(int index)
{
    if (m_answered || index < 0 || index >= buttonCount() || m_buttonWidgets[index]->text().isEmpty())
        return;
    m_answered = true;
    // The callback moves to a local so that no member of the sheet is needed once close() has run.
    Answer reply = std::move(m_answer);
    close();
    if (reply)
        reply(index);
}

void ActionSheet::dismiss()
{
    if (m_cancelIndex >= 0)
        answer(m_cancelIndex);
    else
        close();
}

void ActionSheet::groundClicked()
{
    dismiss();
}

bool ActionSheet::overlayKey(QKeyEvent* event)
{
    // Repeats of a held Esc are ignored. The result is true for other keys as well, which reports
    // them as handled.
    if (!event->isAutoRepeat() && event->key() == Qt::Key_Escape)
        dismiss();
    return true;
}

void ActionSheet::layoutPanel(const QRect& area)
{
    if (!m_titleLabel)
        return;
    const QRect room = AboveTabBar(parentWidget(), area);
    const int titleHeight = m_titleLabel->isVisible() ? kTitleHeight : 0;
    const int rows = buttonCount();
    // Content lies over the rows instead of pushing them down, so the taller of the two decides.
    // With a title, 5 rows and content 216 high, the sheet is max(36 + 220, 36 + 216) = 256 high.
    const int height = std::max(titleHeight + rows * kRow, titleHeight + m_contentHeight);
    QRect panel(0, 0, kWidth, height);
    if (m_anchor.isNull())
    {
        panel.moveCenter(QPoint(room.center().x(), 0));
        panel.moveBottom(room.bottom() - 12);
    }
    else
    {
        // Beside the anchor, on the side with room, kept inside the canvas.
        const bool right = m_anchor.right() + 8 + kWidth <= room.right();
        panel.moveLeft(right ? m_anchor.right() + 8 : m_anchor.left() - 8 - kWidth);
        panel.moveTop(m_anchor.center().y() - height / 2);
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires. In a room from 0 to 299 the upper bound would be -5; it becomes 4, so the left
        // edge stays in view.
        panel.moveLeft(std::clamp(panel.left(), room.left() + 4, std::max(room.left() + 4, room.right() - kWidth - 4)));
        panel.moveTop(std::clamp(panel.top(), room.top() + 4, std::max(room.top() + 4, room.bottom() - height - 4)));
    }
    m_panel = panel;
    m_titleLabel->setGeometry(panel.left(), panel.top(), kWidth, titleHeight);
    for (int i = 0; i < rows; ++i)
        m_buttonWidgets[i]->setGeometry(panel.left(), panel.top() + titleHeight + i * kRow, kWidth, kRow);
    if (m_content)
        m_content->setGeometry(panel.left(), panel.top() + titleHeight, kWidth, m_contentHeight);
    update();
}

void ActionSheet::paintEvent(QPaintEvent* event)
{
    Overlay::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const PanelColors c = PanelColors::of(this);
    p.setPen(Qt::NoPen);
    p.setBrush(c.panel);
    p.drawRoundedRect(m_panel, kRadius, kRadius);
    p.setPen(c.divider);
    for (int i = 0; i < buttonCount(); ++i)
    {
        const PanelButton* b = m_buttonWidgets[i];
        // A blank row gets no line above it, nor does a first row that touches the panel's top
        // edge; under a title the first row does get one.
        if (b->text().isEmpty() || b->geometry().top() <= m_panel.top())
            continue;
        p.drawLine(m_panel.left() + 12, b->geometry().top(), m_panel.right() - 12, b->geometry().top());
    }
}

} // namespace qmv
