#pragma once

#include "ui/QMVUIBaseView.h"
#include "ui/widgets/QMVCMyComboxView.h"

#include <QDate>
#include <QPointer>

class QMVUIBaseSearchView;
class QMVUIImageButton;
namespace qmv
{
class TextField;
}

// The date-range bar of the history queries: a begin and an end date, each
// shown in a field and chosen in a date picker, and "确定", which asks the
// owner to load its first page again. Dates are calendar days of the local
// time zone; the number form is YYYYMMDD.
class QMVUIBaseDateView : public QMVUIBaseView, public QMVMyDateSelect
{
    Q_OBJECT
public:
    static constexpr int kBarHeight = 44;
    static constexpr uint32_t kBegin = 1;
    static constexpr uint32_t kEnd = 2;

    explicit QMVUIBaseDateView(QWidget* parent = nullptr);

    void setUp() override;
    void setFrame(const QRect& frame) override;

    void goBegDate();
    void goEndDate();
    void ShowDateView(uint32_t kind, const QString& title);
    void OnDateSelect(uint32_t kind, const QDateTime& date) override;
    void SetBegDateText(QDate date);
    void SetEndDateText(QDate date);
    void doOK();
    // Begin yesterday and end today; begin and end yesterday.
    void setTwoDay();
    void setOneDay();
    // The range check: the end not before the begin, and in trading hours at
    // most 30 days, else at most 360. Shows the fault and answers false.
    bool goOk();

    // "2026-06-02" → 20260602; any text of another length, or not a date, 0.
    static int GetDateStringToInt(const QString& text);
    static QString DateText(QDate date);
    // Today in the local calendar, from the client's clock.
    static QDate Today();

    void setDelegate(QMVUIBaseSearchView* owner) { m_pDelegate = owner; }

    QPointer<QMVUIImageButton> btnBegDate;
    QPointer<QMVUIImageButton> btnEndDate;
    QPointer<qmv::TextField> tfBegInput;
    QPointer<qmv::TextField> tfEndInput;
    QPointer<QMVUIImageButton> btnOK;
    int nBegDateNum = 0;
    int nEndDateNum = 0;
    QDate dtBegDate;
    QDate dtEndDate;
    int vcType = 0;

private:
    // The panel of the two dates: each a read-only field that opens its
    // picker, as does the arrow beside it.
    void MakeDatePanel();
    void MakeOKButton();

    QPointer<qmv::View> m_pLeftView;
    QPointer<QMVUIBaseSearchView> m_pDelegate;
};
