#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>

#include <functional>

// A flat button drawn from the bundle's artwork: a background picture
// stretched over it and a picture centred on it, each with a pressed twin,
// and a title over both. A state without its own picture shows the normal one.
class QMVUIImageButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit QMVUIImageButton(QWidget* parent = nullptr);

    void setBackgroundImage(const QString& normal, const QString& pressed);
    void setImage(const QString& normal, const QString& pressed);
    const QString& backgroundImage(bool pressed = false) const { return pressed ? m_bgPressed : m_bgNormal; }
    const QString& image(bool pressed = false) const { return pressed ? m_imgPressed : m_imgNormal; }

    void setTitleColor(const QColor& normal, const QColor& pressed);
    void setFontSize(int pixelSize, bool bold = false);

    // What a click (a touch up inside) does.
    void setAction(std::function<void()> action);

    QSize sizeHint() const override;
    // The font the title is drawn in: the button's own, or a smaller one
    // that fits the title in its width.
    QFont titleFont() const;
    static constexpr int kLeastTitlePixels = 10;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_bgNormal, m_bgPressed, m_imgNormal, m_imgPressed;
    QColor m_titleNormal, m_titlePressed;
    std::function<void()> m_action;
};
