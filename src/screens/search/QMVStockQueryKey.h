#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QString>

// One key of the search keypads: a flat rounded key with a bold title, or
// the bundle picture named as its background. The tag tells doSelect which
// key it is.
class QMVStockQueryKey : public QAbstractButton
{
    Q_OBJECT
public:
    explicit QMVStockQueryKey(QWidget* parent = nullptr);

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    void setTitleColor(const QColor& normal, const QColor& pressed);
    // A picture stretched over the key; empty for the flat key.
    void setBackgroundImage(const QString& name);
    const QString& backgroundImage() const { return m_background; }
    QColor titleColor() const { return m_titleNormal; }
    // The title's font, kept apart from the style sheet's.
    void setTitleFont(const QFont& font);
    const QFont& titleFont() const { return m_font; }

    QSize sizeHint() const override { return {80, 56}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_tag = 0;
    QColor m_titleNormal{69, 69, 69};
    QColor m_titlePressed{170, 170, 170};
    QString m_background;
    QFont m_font;
};
