/*
 * Makes one toolbar item, a title label or a button, from a packed tag. For a button the tag gives
 * the bar's button count and the position, and ButtonFrame turns these and the title into a
 * rectangle. A press goes through Send, which drops it unless both target and action are present.
 */
#include "ui/QMVBarButtonItem.h"

#include "foundation/QMVCSystermConfig.h"
#include "platform/Theme.h"
#include "ui/QMVUIImageButton.h"

#include <QLabel>

#include <algorithm>

QMVBarButtonItem::QMVBarButtonItem(const QString& title, int tag, QObject* target, std::function<void()> action,
                                   QObject* parent)
    : QObject(parent)
{
    if (tag == 0)
    {
        QString name = QStringLiteral("沐 禾 交 易 行 情");
        if (!(g_pSystermConfig && g_pSystermConfig->m_nApplyCode == 1))
            name = g_pSystermConfig ? g_pSystermConfig->m_strCompanyName.GetNsString() : QStringLiteral("QMV");
        auto* label = new QLabel;
        label->setTextFormat(Qt::PlainText);
        label->setText(name);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(qmv::Theme::font(16));
        label->setEnabled(false);
        m_fWidth = 310;
        m_rcFrame = QRectF(0, 0, 310, 44);
        label->setGeometry(m_rcFrame.toRect());
        m_bEnabled = false;
        m_pView = label;
        return;
    }
    // Tag 0x53 means the third of 5 buttons; tag 0x03 has no count and is taken as the third of 6.
    const int count = (tag >> 4) & 0xF ? (tag >> 4) & 0xF : 6;
    const int position = tag & 0xF;
    m_rcFrame = ButtonFrame(title, count, position);
    m_fWidth = m_rcFrame.width();
    m_bFlexible = true;
    m_bButton = true;
    m_nsTitle = title;
    m_delegate = target;
    m_action = std::move(action);

    auto* button = new QMVUIImageButton;
    button->setBackgroundImage(QString(), QStringLiteral("QMVtoolbarBG.png"));
    button->setText(title);
    button->setGeometry(m_rcFrame.toRect());
    button->setAction([this] { Send(); });
    m_pView = button;
}

QMVBarButtonItem::~QMVBarButtonItem()
{
    // A view with a parent is left to that parent. The guarded pointer is null if the view has
    // already been deleted.
    if (m_pView && !m_pView->parent())
        delete m_pView.data();
}

QRectF QMVBarButtonItem::ButtonFrame(const QString& title, int count, int position)
{
    if (count <= 0)
        count = 6;
    qreal w = count < 5 ? 80 : 66;
    const int chars = title.isNull() ? 2 : int(title.size());
    // Longer titles get 35 points a character, but "F10" keeps the standard width.
    if (chars > 2 && title != QStringLiteral("F10"))
        w = std::max<qreal>(w, 35.0 * chars);
    qreal x = (position - 1) * 320.0 / count - 5;
    // The last button is shifted left to end at 340. With 5 buttons and a three-character title, w
    // is 105 and x is 251, which would end at 356, so x becomes 235.
    if (position == count && x + w > 340)
        x = 340 - w;
    return {x, 0, w, 44};
}

bool QMVBarButtonItem::IsHaveActionAndDelegate() const
{
    return m_bButton && m_delegate && m_action;
}

void QMVBarButtonItem::Send()
{
    if (IsHaveActionAndDelegate())
        m_action();
}
