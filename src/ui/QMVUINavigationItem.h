#pragma once

#include "platform/Navigation.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QWidget>

// What a screen shows in the navigation bar while it is on top: a custom
// title view laid over the bar and custom left and right buttons at its ends.
// The item owns its views; it lends them to the bar while installed.
class QMVUINavigationItem : public QObject
{
    Q_OBJECT
public:
    explicit QMVUINavigationItem(QObject* parent = nullptr);
    ~QMVUINavigationItem() override;

    // Each setter takes the view over and deletes the one it replaces; null
    // removes it.
    void setTitleView(QWidget* view);
    QWidget* titleView() const { return m_pTitleView; }
    void setLeftBarButton(QWidget* view);
    QWidget* leftBarButton() const { return m_pLeft; }
    void setRightBarButton(QWidget* view);
    QWidget* rightBarButton() const { return m_pRight; }

    // Installs as title view a label of (60, 0, 200, 44) with the text, font
    // and colour: centred without a left button, left-aligned with one.
    void setTitle(const QString& title, const QFont& font, const QColor& textColor);

    // Lays the views over the bar (or takes them off it, for null).
    void Install(qmv::NavigationBar* bar);
    void Uninstall() { Install(nullptr); }
    qmv::NavigationBar* bar() const { return m_pBar; }
    // Places the buttons at the bar's ends again.
    void Layout();

private:
    void Replace(QPointer<QWidget>& slot, QWidget* view);
    void Adopt(QWidget* view);

    QPointer<QWidget> m_pTitleView;
    QPointer<QWidget> m_pLeft;
    QPointer<QWidget> m_pRight;
    QPointer<qmv::NavigationBar> m_pBar;
    // Keeps the views alive while they are off the bar.
    QWidget m_shelf;
};
