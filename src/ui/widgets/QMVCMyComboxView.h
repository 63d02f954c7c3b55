#pragma once

#include "platform/ActionSheet.h"
#include "platform/Picker.h"
#include "platform/View.h"

#include <QDateTime>
#include <QPointer>
#include <QStringList>

// The owner of a list picker hears the chosen row.
class QMVMyComboxSelect
{
public:
    virtual ~QMVMyComboxSelect() = default;
    virtual void OnComboxSel(uint32_t nComboxID, int nSel, const QString& nsText) = 0;
};

// The owner of a date picker hears the chosen date.
class QMVMyDateSelect
{
public:
    virtual ~QMVMyDateSelect() = default;
    virtual void OnDateSelect(uint32_t nDatePickerID, const QDateTime& date) = 0;
};

// What both pickers share: a transparent view made for one question, whose
// sheet of a wheel and the buttons "确定" and "取消" shows on the next turn
// of the loop (after the caller has set title, rows and place). The answer
// reaches the delegate 0.1 seconds after "确定"; the view then goes.
class QMVPickerSheetView : public qmv::View
{
    Q_OBJECT
public:
    static constexpr int kAnswerDelayMs = 100;
    static constexpr int kOKIndex = 4;
    static constexpr int kCancelIndex = 5;

    explicit QMVPickerSheetView(QWidget* parent = nullptr);
    ~QMVPickerSheetView() override;

    void setTitle(const QString& title);
    void ShowInView();
    // The rectangle of the caller's view the sheet points at; empty shows it
    // at the foot of the window.
    QRect m_rcShowRect;
    qmv::ActionSheet* m_baseSheet() const { return m_sheet; }
    bool IsRemoved() const { return m_removed; }
    // The delegate is not owned.
    void setDelegate(QObject* delegate) { m_delegate = delegate; }
    QObject* delegate() const { return m_delegate; }

protected:
    void QueueShow();
    virtual QWidget* Wheel() const = 0;
    virtual void Clicked(int index) = 0;
    void Later(std::function<void()> step);
    void RemoveFromSuperview();

    QPointer<QObject> m_delegate;

private:
    QPointer<qmv::ActionSheet> m_sheet;
    QString m_title = QStringLiteral("  ");
    bool m_queued = false;
    bool m_removed = false;
    int m_nPending = 0;
};

// A list picker: a wheel of strings.
class QMVCMyComboxView : public QMVPickerSheetView, public QMVMyComboxSelect
{
    Q_OBJECT
public:
    explicit QMVCMyComboxView(QWidget* parent = nullptr);

    void CreateSheetAndPicker(const QRect& frame);
    void SetCombox(uint32_t nComboxID, const QStringList& ayData, int nDefault);
    void OnOK();
    void OnCancel() {}
    void OnComboxSel(uint32_t, int, const QString&) override {}
    void pickerDidSelectRow(int row);

    qmv::PickerWheel* m_PickerView() const { return m_wheel; }
    uint32_t m_nComboxID = 0xFFFFFFFF;
    int m_nSelectIndex = -1;
    QString m_nsSelectText;
    QStringList m_pickerData;

protected:
    QWidget* Wheel() const override;
    void Clicked(int index) override;

private:
    QPointer<qmv::PickerWheel> m_wheel; // the sheet takes it over
};

// A date picker.
class QMVCMyDateView : public QMVPickerSheetView, public QMVMyDateSelect
{
    Q_OBJECT
public:
    // 93 days, in seconds.
    static constexpr qint64 kStartWindowSeconds = 8035200;

    explicit QMVCMyDateView(QWidget* parent = nullptr);

    void CreateSheetAndPicker(const QRect& frame);
    void SetDatePicker(uint32_t nDatePickerID, const QDateTime& date);
    void SetimumDate(int seconds, bool isEnd);
    void SetMiniData(const QDateTime& minimum, const QDateTime& maximum);
    void SetDateTimeType(int) {}
    void OnOK();
    void OnCancel() {}
    void OnDateSelect(uint32_t, const QDateTime&) override {}

    // The range SetimumDate allows at the given local time.
    static std::pair<QDateTime, QDateTime> DateLimits(const QDateTime& now, int seconds, bool isEnd);

    qmv::DatePicker* m_DatePicker() const { return m_wheel; }
    bool WheelShown() const { return m_wheelShown; }
    QDateTime m_dtDate;
    uint32_t m_nDatePickerID = 0xFFFFFFFF;

protected:
    QWidget* Wheel() const override;
    void Clicked(int index) override;

private:
    QPointer<qmv::DatePicker> m_wheel; // the sheet takes it over
    bool m_wheelShown = false;
};
