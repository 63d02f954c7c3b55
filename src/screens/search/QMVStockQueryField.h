#pragma once

#include "platform/View.h"

#include <QColor>
#include <QString>

// The search text as the user reads it: a field that shows the text typed on
// the keypads, or its placeholder while it is empty. It never takes the
// keyboard itself; the pop-over feeds it.
class QMVStockQueryField : public qmv::View
{
    Q_OBJECT
public:
    explicit QMVStockQueryField(QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    const QString& placeholderText() const { return m_placeholder; }
    void setPlaceholderText(const QString& text);
    // The room kept on the right for the clear button.
    void setRightInset(int inset);
    void setColors(const QColor& face, const QColor& edge, const QColor& text, const QColor& placeholder);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QString m_placeholder;
    int m_rightInset = 0;
    QColor m_face{0xF2, 0xF4, 0xF7};
    QColor m_edge{0xD0, 0xD5, 0xDC};
    QColor m_textColor{0x1F, 0x23, 0x29};
    QColor m_placeholderColor{0x9A, 0xA1, 0xAB};
};
