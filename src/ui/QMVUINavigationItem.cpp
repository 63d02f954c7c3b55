#include "ui/QMVUINavigationItem.h"

#include "platform/Navigation.h"
#include "ui/QMVUIColors.h"

#include <QLabel>

namespace
{
constexpr int kButtonInset = 5; // from the bar's ends, in points
}

QMVUINavigationItem::QMVUINavigationItem(QObject* parent)
    : QObject(parent)
{
    m_shelf.hide();
}

QMVUINavigationItem::~QMVUINavigationItem()
{
    delete m_pTitleView.data();
    delete m_pLeft.data();
    delete m_pRight.data();
}

void QMVUINavigationItem::Replace(QPointer<QWidget>& slot, QWidget* view)
{
    if (slot == view)
        return;
    delete slot.data();
    slot = view;
    if (view)
        Adopt(view);
}

void QMVUINavigationItem::Adopt(QWidget* view)
{
    const QRect frame = view->geometry();
    view->setParent(m_pBar ? static_cast<QWidget*>(m_pBar.data()) : &m_shelf);
    view->setGeometry(frame);
    view->show();
    Layout();
}

void QMVUINavigationItem::setTitleView(QWidget* view)
{
    Replace(m_pTitleView, view);
}

void QMVUINavigationItem::setLeftBarButton(QWidget* view)
{
    Replace(m_pLeft, view);
}

void QMVUINavigationItem::setRightBarButton(QWidget* view)
{
    Replace(m_pRight, view);
}

void QMVUINavigationItem::setTitle(const QString& title, const QFont& font, const QColor& textColor)
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(60, 0, 200, 44);
    label->setText(title);
    label->setFont(font);
    QMVSetTextColor(label, textColor);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAlignment((m_pLeft ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
    setTitleView(label);
}

void QMVUINavigationItem::Install(qmv::NavigationBar* bar)
{
    m_pBar = bar;
    for (QWidget* view : {m_pTitleView.data(), m_pLeft.data(), m_pRight.data()})
        if (view)
            Adopt(view);
}

void QMVUINavigationItem::Layout()
{
    const int barWidth = m_pBar ? m_pBar->width() : 1024;
    if (m_pTitleView)
        m_pTitleView->raise();
    if (m_pLeft)
    {
        m_pLeft->move(kButtonInset, m_pLeft->y());
        m_pLeft->raise();
    }
    if (m_pRight)
    {
        m_pRight->move(barWidth - kButtonInset - m_pRight->width(), m_pRight->y());
        m_pRight->raise();
    }
}
