#pragma once

#include "platform/TextField.h"
#include "platform/View.h"
#include "ui/QMVUIImageButton.h"
#include "ui/widgets/QMVWeakDelegate.h"

#include <QLabel>
#include <QPointer>

#include <cstdint>

// The owner of a parameter entry hears the confirmed text.
class QMVCMyTextFiledDelegate
{
public:
    virtual ~QMVCMyTextFiledDelegate() = default;
    // The field's text, not a number: the identifier the owner gave.
    virtual void OnFieldChange(uint32_t nTextID, const QString& nValue) = 0;
};

// A panel for one whole number within a range: a prompt of the parameter's
// name and range, the field and "确定" and "取消". Keys that would leave the
// range are turned into its bound; "确定" corrects the text the same way and
// hands it on a tenth of a second later.
class QMVCMyTextFiledView : public qmv::View
{
    Q_OBJECT
public:
    static constexpr int kAnswerDelayMs = 100;
    static constexpr int kSpacing = 10;

    explicit QMVCMyTextFiledView(QWidget* parent = nullptr);
    void setUp() override;
    // Lays out the prompt, the field and the buttons for the current width,
    // making them the first time.
    void InitParam();

    template <class T>
    void setDelegate(T* delegate, uint32_t nTextID, const QString& info)
    {
        m_delegate.Set(delegate);
        SetIdAndInfo(nTextID, info);
    }
    void setDefaultValue(int32_t value, int32_t max, int32_t min);

    // Corrects text outside the range (or not a number) to its bound in the
    // field: false when the text was corrected or cannot be checked.
    bool CheckValueRang(const QString& text);
    bool textFieldShouldChangeCharacters(int location, int rangeLength, const QString& replacement);
    void OnOK();
    void OnCancel();
    void SendMessage();

    QLabel* m_LabelMsg() const { return m_label; }
    qmv::TextField* m_TextField() const { return m_field; }
    QMVUIImageButton* m_btnOk() const { return m_ok; }
    QMVUIImageButton* m_btnCancel() const { return m_cancel; }

    QString m_strShowInfo;
    int32_t m_nValue = 0;
    int32_t m_nValueMax = 250;
    int32_t m_nValueMin = 0;
    uint32_t m_nTextID = 0;

protected:
    void layoutSubviews() override { InitParam(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetIdAndInfo(uint32_t nTextID, const QString& info);
    void ShowPrompt();

    QPointer<QLabel> m_label;
    QPointer<qmv::TextField> m_field;
    QPointer<QMVUIImageButton> m_ok;
    QPointer<QMVUIImageButton> m_cancel;
    QMVWeakDelegate<QMVCMyTextFiledDelegate> m_delegate;
};
