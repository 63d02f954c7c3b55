#pragma once

#include "platform/View.h"
#include "ui/widgets/QMVWeakDelegate.h"

#include <QPointer>

#include <cstdint>

class QMVCChooseColorMsg;
class QMVColorSetSubView;

namespace qmv
{
class ActionSheet;
}

// Presents the colour editor's panel in a sheet with "确定" and "取消" over a
// transparent layer; "确定" reports the panel's colour a tenth of a second
// later. The panel is lent: once the sheet is answered it goes back, hidden,
// to the view it came from.
class QMVColorSetSheet : public qmv::View
{
    Q_OBJECT
public:
    static constexpr int kAnswerDelayMs = 100;
    // Four blank rows make the room of the panel above the two buttons.
    static constexpr int kOKIndex = 4;
    static constexpr int kCancelIndex = 5;

    QMVColorSetSheet(const QRect& frame, QMVColorSetSubView* subView, QWidget* parent = nullptr);
    ~QMVColorSetSheet() override;

    void CreateSheetAndPicker(const QRect& frame);
    void ShowInView();
    void setTitle(const QString& title);
    void actionSheetClickedButtonAtIndex(int index);
    void OnOK();
    void OnCancel() {}

    template <class T>
    void setDelegate(T* delegate)
    {
        m_delegate.Set(delegate);
    }
    QMVCChooseColorMsg* delegate() const { return m_delegate.Get(); }
    qmv::ActionSheet* m_baseSheet() const { return m_sheet; }
    QMVColorSetSubView* m_pSubView() const { return m_subView; }

    uint32_t m_nID = 0xFFFFFFFF;
    // The rectangle of the parent the sheet points at; empty shows it at the
    // foot of the window.
    QRect m_rcShowRect;

private:
    void ReturnPanel();

    QPointer<QMVColorSetSubView> m_subView;
    QPointer<QWidget> m_panelHome; // where the panel goes back to
    QPointer<qmv::ActionSheet> m_sheet;
    QString m_title = QStringLiteral("  ");
    bool m_queued = false;
    bool m_answered = false;
    QMVWeakDelegate<QMVCChooseColorMsg> m_delegate;
};
