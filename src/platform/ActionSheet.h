#pragma once

#include "platform/Overlay.h"

#include <QStringList>

#include <functional>
#include <vector>

class QLabel;

namespace qmv
{

class PanelButton;

// A column of choices under an optional title, shown beside a rectangle of
// the canvas (or at the foot of the canvas when the rectangle is null). It
// returns at once and answers later with the index of the button chosen.
// A click outside the sheet and Esc answer the cancel button; a sheet
// without one just closes, answering nothing. A button with an empty title
// keeps its row but is blank and inert (room for content laid over it).
class ActionSheet : public Overlay
{
    Q_OBJECT
public:
    using Answer = std::function<void(int index)>;

    ActionSheet(QWidget* host, const QString& title, const QStringList& buttons, Answer onAnswer = {});

    // Adds a button at the end; its index.
    int addButton(const QString& title);
    // The button Esc and a click outside answer; -1 for none.
    int cancelIndex() const { return m_cancelIndex; }
    void setCancelIndex(int index);
    void setDestructiveIndex(int index);

    // A widget shown at the top of the sheet, over the first rows; the sheet
    // takes it over. The wheel of a picker is such content.
    void setContent(QWidget* content, int height);
    QWidget* content() const { return m_content; }
    // Where the sheet points, in the coordinates of the canvas.
    void setAnchor(const QRect& anchor);

    const QString& title() const { return m_title; }
    QStringList buttons() const;
    int buttonCount() const { return static_cast<int>(m_buttonWidgets.size()); }

    // Answers as if the button at index were pressed, then closes.
    void answer(int index);

protected:
    void layoutPanel(const QRect& area) override;
    QRect panelRect() const override { return m_panel; }
    void groundClicked() override;
    bool overlayKey(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void dismiss();

    QString m_title;
    Answer m_answer;
    QLabel* m_titleLabel = nullptr;
    std::vector<PanelButton*> m_buttonWidgets;
    QWidget* m_content = nullptr;
    int m_contentHeight = 0;
    int m_cancelIndex = -1;
    int m_destructiveIndex = -1;
    bool m_answered = false;
    QRect m_anchor;
    QRect m_panel;
};

} // namespace qmv
