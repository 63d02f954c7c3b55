#pragma once

#include "platform/View.h"
#include "ui/widgets/QMVWeakDelegate.h"

#include <QColor>

class QLabel;
class QMVUIBaseSwitch;

class QMVUIBaseSwitchDelegate
{
public:
    virtual ~QMVUIBaseSwitchDelegate() = default;
    // After an animated change of state.
    virtual void UIBaseSwitchChange(QMVUIBaseSwitch* control) = 0;
};

// The on/off switch of the settings and login screens, drawn from a
// background and a slider that covers one half; the free half shows the word
// for the state. A press anywhere toggles it at once, with a short slide.
class QMVUIBaseSwitch : public qmv::View
{
    Q_OBJECT
public:
    static constexpr int kSlideMs = 300;

    explicit QMVUIBaseSwitch(QWidget* parent = nullptr);

    void setFrame(const QRect& frame) override;
    void InitFrame(const QRect& frame);

    void setOn(bool on) { setOn(on, true); }
    void setOn(bool on, bool animated);
    bool on() const { return m_on; }

    void setOnText(const QString& text);
    void setOffText(const QString& text);
    const QString& onText() const { return m_onText; }
    const QString& offText() const { return m_offText; }
    void setTextColor(const QColor& colour);
    void setSliderTextColor(const QColor& colour) { m_sliderTextColor = colour; }
    QColor textColor() const { return m_textColor; }
    QColor sliderTextColor() const { return m_sliderTextColor; }

    template <class T>
    void setDelegate(T* delegate)
    {
        m_delegate.Set(delegate);
    }

    QLabel* imgViewBG() const { return m_imgViewBG; }
    QLabel* imgSlider() const { return m_imgSlider; }
    QLabel* lblOn() const { return m_lblOn; }
    QLabel* lblOff() const { return m_lblOff; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect SliderFrame(bool on) const;
    QLabel* MakeLabel(const QRect& frame, const QString& text);

    bool m_on = true;
    QString m_onText = QStringLiteral("ON");
    QString m_offText = QStringLiteral("OFF");
    QColor m_textColor = Qt::white;
    QColor m_sliderTextColor = Qt::white;
    QLabel* m_imgViewBG = nullptr;
    QLabel* m_imgSlider = nullptr;
    QLabel* m_lblOn = nullptr;
    QLabel* m_lblOff = nullptr;
    QMVWeakDelegate<QMVUIBaseSwitchDelegate> m_delegate;
};
