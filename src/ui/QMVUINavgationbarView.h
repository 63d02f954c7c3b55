#pragma once

#include "ui/QMVUIImageButton.h"

#include <functional>

class QMVUINavigationItem;

// An image button of the navigation bar, made by kind and side in the dark or
// white skin (g_nQMVBlackTitle). Its tag and actionid hold the kind, which the
// title base reads when the left button is pressed. A null title matches
// every title the kinds are chosen by.
class QMVUINavgationbarView : public QMVUIImageButton
{
    Q_OBJECT
public:
    QMVUINavgationbarView(const QString& title, int kind, std::function<void()> action, bool bLeft,
                          QWidget* parent = nullptr);

    int actionid() const { return m_nActionId; }
    void setActionid(int actionid) { m_nActionId = actionid; }
    int tag() const { return m_nTag; }
    // The frame the kind gives the button, in the bar's coordinates.
    QRect frame() const { return geometry(); }

    // Kinds with a look of their own.
    static constexpr int kBack = -100;
    static constexpr int kCompanyInfo = 999;

private:
    void MakeLeft(const QString& title, int kind);
    void MakeRight(const QString& title, int kind);

    int m_nActionId = 0;
    int m_nTag = 0;
};

// Makes "关闭", calling close, the one right button of the item's bar, as a
// sheet's SetRightButtonItem(kind) does; kind -1 leaves the bar without a
// right button.
void QMVSetCloseButton(QMVUINavigationItem* item, long kind, std::function<void()> close);
