#pragma once

#include "platform/Theme.h"

#include <QAbstractButton>

namespace qmv
{

// Colours of the panels that overlays and controls draw, from the theme on
// show.
struct PanelColors
{
    QColor panel;
    QColor text;
    QColor dimText;
    QColor accent;
    QColor accentText;
    QColor divider;
    QColor danger;

    static PanelColors of(const QWidget* widget);
    static constexpr int kRadius = Theme::kRadius;
};

// The flat button of alerts, sheets and pickers. The second click of a
// double click is not a click, so a double click on what opened a panel
// cannot also press a button of it. A button without a title is an empty
// row: it takes its height and is never pressed.
class PanelButton : public QAbstractButton
{
    Q_OBJECT
public:
    enum class Role
    {
        Normal,
        Default,
        Cancel,
        Destructive,
    };

    PanelButton(const QString& title, Role role, QWidget* parent);

    Role role() const { return m_role; }
    void setRole(Role role)
    {
        m_role = role;
        update();
    }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Role m_role;
};

} // namespace qmv
