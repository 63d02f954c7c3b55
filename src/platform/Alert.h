#pragma once

#include "platform/Overlay.h"

#include <QStringList>

#include <functional>
#include <vector>

class QLabel;

namespace qmv
{

class PanelButton;

// A message in a panel over the window with a row of buttons. It returns at
// once and answers later with the index of the button chosen (the first
// button, "确定" by custom, is 0). Esc answers the cancel button ("取消" when
// there is one) and never the first button where both exist; Return answers
// the first button. A held key that repeats, or the second click of a double
// click, never answers. The texts are shown as plain text.
class Alert : public Overlay
{
    Q_OBJECT
public:
    using Answer = std::function<void(int index)>;

    // Shows the alert over the canvas of host; answer may be empty.
    static Alert* show(QWidget* host, const QString& title, const QString& message, const QStringList& buttons,
                       Answer answer = {});

    const QString& title() const { return m_title; }
    const QString& message() const { return m_message; }
    const QStringList& buttons() const { return m_buttons; }

    // The button Esc answers: "取消" where present, else the only button, else
    // none (-1).
    int cancelIndex() const { return m_cancelIndex; }
    void setCancelIndex(int index);

    // Answers as if the button at index were pressed, then closes. An index
    // outside the buttons does nothing; a second answer is ignored.
    void answer(int index);

protected:
    void layoutPanel(const QRect& area) override;
    QRect panelRect() const override { return m_panel; }
    bool overlayKey(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Alert(QWidget* host, const QString& title, const QString& message, const QStringList& buttons, Answer onAnswer);

    QString m_title;
    QString m_message;
    QStringList m_buttons;
    Answer m_answer;
    int m_cancelIndex = -1;
    bool m_answered = false;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_messageLabel = nullptr;
    std::vector<PanelButton*> m_buttonWidgets;
    QRect m_panel;
};

} // namespace qmv
