#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <functional>

class QWidget;

// A toolbar item made by tag: tag 0 is the disabled title item with the
// company's name, 310 wide; any other tag carries a button whose place and
// width follow the number of buttons in the bar (bits 4-7 of the tag, 0
// standing for 6), its position counted from 1 (bits 0-3) and its title.
class QMVBarButtonItem : public QObject
{
    Q_OBJECT
public:
    // The target is not owned: the action is sent only while it lives.
    QMVBarButtonItem(const QString& title, int tag, QObject* target, std::function<void()> action,
                     QObject* parent = nullptr);
    ~QMVBarButtonItem() override;

    // The button, or the title label of tag 0; the item owns it until it is
    // put into a toolbar (given a parent).
    QWidget* customView() const { return m_pView; }
    // The place of the custom view in the toolbar, in points.
    const QRectF& frame() const { return m_rcFrame; }
    qreal width() const { return m_fWidth; }
    bool isEnabled() const { return m_bEnabled; }
    bool isFlexibleSpace() const { return m_bFlexible; }

    // YES when the custom view is a button and both target and action are set.
    bool IsHaveActionAndDelegate() const;
    const QString& GetTitleString() const { return m_nsTitle; }
    void setM_nsTitle(const QString& title) { m_nsTitle = title; }

    // The button's x and width for a title in a bar of count buttons.
    static QRectF ButtonFrame(const QString& title, int count, int position);

private:
    void Send();

    QPointer<QObject> m_delegate;
    std::function<void()> m_action;
    QString m_nsTitle;
    QPointer<QWidget> m_pView;
    QRectF m_rcFrame;
    qreal m_fWidth = 0;
    bool m_bEnabled = true;
    bool m_bFlexible = false;
    bool m_bButton = false;
};
