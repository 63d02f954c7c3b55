#pragma once

// moc cannot read the standard <compare> header that the decimal uses.
#ifndef Q_MOC_RUN
#include "foundation/QMVDecimal.h"
#endif
#include "ui/widgets/QMVUIBaseTextField.h"
#include "ui/widgets/QMVWeakDelegate.h"

#include <optional>

class QMVUINumTextField;

// The owner of a typed field hears when an edit brings the text to its
// maximum length, or is refused because the text has it already.
class QMVUINumTextFieldDelegate
{
public:
    virtual ~QMVUINumTextFieldDelegate() = default;
    virtual void DealInputData(QMVUINumTextField* field, int type) = 0;
};

// Text types of a typed field.
namespace QMVTextType
{
constexpr int Any = 0;
constexpr int DigitsAndLetters = 1;
constexpr int Digits = 2;
constexpr int Whole = 3;
constexpr int Decimal = 4;
constexpr int Money = 5;
constexpr int Upper = 6;
constexpr int Lower = 7;
} // namespace QMVTextType

// A typed input field: it filters what is typed by its text type, rewrites
// numbers as they are typed and keeps the typed value and the previous text.
class QMVUINumTextField : public QMVUIBaseTextField
{
    Q_OBJECT
public:
    explicit QMVUINumTextField(QWidget* parent = nullptr);

    void InitAllData() override;
    void setText(const QString& text) override;

    virtual void didChangeValue() {}
    void adjustStringsFromValue();
    void setNewValue(const std::optional<qmv::Decimal>& value);
    void setNewStringValue(const QString& text) { setNewString(text); }
    void setNewString(const QString& text);
    void setNewIntValue(int value);
    void setNewFloatValue(double value);
    void SentDealResult(int type, float delay);
    void clearShowData();

    static bool IsDigtalChar(const char* text, bool flag);
    static bool IsDigtalCharLow(const char* text, bool flag);
    static bool IsDigtalCharUpp(const char* text, bool flag);
    static bool IsDigtal(const char* text, bool minusPresent);
    static bool IsFloat(const char* text, bool minusPresent, bool pointPresent);
    static int GetDecimalIndex(const QString* text);

    // The input filter: true when the platform is to apply the edit.
    bool textFieldshouldChangeCharactersInRange(qmv::EditRange range, const QString& replacement);

    template <class T>
    void setDelegate(T* delegate)
    {
        m_delegate.Set(delegate);
    }

    int textType = QMVTextType::Any;
    // Most decimals of types 4 and 5; negative means no limit.
    int textDecimal = -1;
    QString preString;
    // The typed value of types 3 to 5, or the value the owner gave.
    std::optional<qmv::Decimal> value;

private:
    bool ApplyLengthRule(qmv::EditRange range, const QString& replacement);
    bool ApplyWhole(const QString& next);
    bool ApplyDecimal(const QString& next);

    QMVWeakDelegate<QMVUINumTextFieldDelegate> m_delegate;
};
