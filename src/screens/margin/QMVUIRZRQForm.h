#pragma once

// What the margin forms share: their base, their captions, fields and picker
// fields, the rows laid in one column or two, the bottom toolbar and the
// confirmation that sends what it showed.
#include "foundation/QMVVugMsgBox.h"
#include "platform/Alert.h"
#include "platform/Navigation.h"
#include "screens/fund/QMVUIFundBaseForm.h"
#include "trade/QMVRZRQTradeComm.h"
#include "ui/QMVUIImageButton.h"
#include "ui/widgets/QMVUIBaseTextField.h"
#include "ui/widgets/QMVUINumTextField.h"
#include "ui/widgets/QMVUIRowField.h"

#include <QLabel>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace QMVRZRQForm
{
inline constexpr int kToolbarHeight = 44;
inline constexpr int kFormWidth = 320;

using QMVRowForm::Caption;
using QMVRowForm::Picker;
using QMVRowForm::Row;
using QMVRowForm::Shown;
using QMVRowForm::Typed;
// Lays the rows under the section title (none for an empty title), in one
// column, or in two side by side when one would reach under the toolbar.
void LayRows(QWidget* form, const QString& title, const std::vector<Row>& rows);
// The bottom toolbar: at y = height - 44, at most 320 wide.
void PlaceToolbar(qmv::Toolbar* toolbar, const QWidget* form);
} // namespace QMVRZRQForm

// The base of the margin forms: one margin requester, on the link while the
// form is on show, the bottom toolbar, and the busy overlay and time-out of
// the fund forms.
class QMVUIRZRQBaseForm : public QMVUIFundBaseForm
{
    Q_OBJECT
public:
    using QMVUIFundBaseForm::QMVUIFundBaseForm;
    ~QMVUIRZRQBaseForm() override;

    // Builds the form (viewDidLoad) once the requester is made.
    void setUp() override;
    // Lays the rows (LayoutForm) and the toolbar for the frame.
    void setFrame(const QRect& frame) override;
    // On show the requester joins the link and the form asks what it shows
    // first (OnShown); hidden, it leaves.
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    QMVRZRQTradeComm* Requester() const { return m_pRZRQTradeComm.get(); }
    qmv::Toolbar* toolbar() const { return m_pToolBar; }

protected:
    virtual void LayoutForm() {}
    virtual void OnShown() {}
    void SetToolbarItems(const std::vector<qmv::BarItem>& items);
    QMVBaseJYComm* WaitingRequester() const override { return m_pRZRQTradeComm.get(); }

    std::unique_ptr<QMVRZRQTradeComm> m_pRZRQTradeComm;
    QPointer<qmv::Toolbar> m_pToolBar;
};

// A confirmation box and the values it shows: its "确定" hands them back
// once, whatever has been typed or has arrived since; any other answer, or a
// box closed by Close, hands back nothing.
template <class T>
class QMVRZRQConfirmation
{
public:
    bool IsOpen() const { return m_box && m_box->isVisible(); }
    qmv::Alert* box() const { return m_box; }
    void Show(T values, const QString& text, QMVAlertViewDelegate* delegate)
    {
        m_values = std::move(values);
        m_box = VugMsgBox6(QString::fromUtf8(QMVTradeText::Title), text, delegate, ++m_nTag, QMVTextAlignLeft);
    }
    std::optional<T> Answer(int tag, int buttonIndex)
    {
        if (!m_values || tag != m_nTag)
            return std::nullopt;
        std::optional<T> values = std::move(m_values);
        m_values.reset();
        return buttonIndex == 0 ? values : std::nullopt;
    }
    void Close()
    {
        m_values.reset();
        if (m_box)
            m_box->answer(1);
    }

private:
    std::optional<T> m_values;
    QPointer<qmv::Alert> m_box;
    int m_nTag = 0;
};
