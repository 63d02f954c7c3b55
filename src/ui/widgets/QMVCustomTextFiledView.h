#pragma once

#include "platform/TextField.h"
#include "platform/View.h"
#include "ui/QMVUIImageButton.h"
#include "ui/widgets/QMVWeakDelegate.h"

#include <QPointer>

class QMVCustomTextFiledView;

// The owner of a stepper hears each change of its value.
class QMVCustomTextFiledDelegate
{
public:
    virtual ~QMVCustomTextFiledDelegate() = default;
    virtual void QMVCustomTextFiledDidEndEditing(QMVCustomTextFiledView* control) = 0;
};

// A number typed or stepped: a centred field between a minus and a plus
// button on a background picture. Steps and typed values stay within the
// range; the field shows the value with validBit decimals.
class QMVCustomTextFiledView : public qmv::View
{
    Q_OBJECT
public:
    // The largest single-precision float, the maximum until one is set.
    static constexpr double kFloatMax = 3.4028234663852886e38;
    // A typed edit from this position on is refused.
    static constexpr int kMaxTextLength = 20;

    explicit QMVCustomTextFiledView(QWidget* parent = nullptr);
    void setUp() override;

    // A negative bound keeps the old one; the value is clamped to the range
    // and the delegate told when that changed it.
    void setMinValue(double minValue, double maxValue, double currentValue);
    // Shows the value; tells the delegate when notify is set.
    void setValue(bool notify);
    void increaseValue();
    void decreaseValue();
    void setEnable(bool enable);
    void resignKeyBoard();

    double moveStep() const { return m_moveStep; }
    void setMoveStep(double step) { m_moveStep = step; }
    int validBit() const { return m_validBit; }
    void setValidBit(int bits) { m_validBit = bits; }
    template <class T>
    void setDelegate(T* delegate)
    {
        m_delegate.Set(delegate);
    }
    double value() const { return m_value; }
    double maxValue() const { return m_maxValue; }
    double minValue() const { return m_minValue; }
    qmv::TextField* textField() const { return m_textField; }
    QMVUIImageButton* decreaseButton() const { return m_decreaseButton; }
    QMVUIImageButton* increaseButton() const { return m_increaseButton; }

    // The text field's delegate operations.
    void textFieldDidBeginEditing();
    bool textFieldShouldChangeCharacters(int location, const QString& replacement);
    void textFieldDidEndEditing();
    bool textFieldShouldReturn();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString Formatted(double value) const;
    static double ReadNumber(const QString& text);

    double m_maxValue = 0;
    double m_minValue = 0;
    double m_value = 0;
    double m_moveStep = 0;
    bool m_hasDecimal = false;
    int m_validBit = 2;
    QMVWeakDelegate<QMVCustomTextFiledDelegate> m_delegate;
    QPointer<QMVUIImageButton> m_decreaseButton;
    QPointer<QMVUIImageButton> m_increaseButton;
    QPointer<qmv::TextField> m_textField;
};
