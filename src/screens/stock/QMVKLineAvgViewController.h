#pragma once

#include "ui/QMVUIBaseIPadViewController.h"

#include <QPointer>

#include <array>
#include <cstdint>
#include <memory>

class QLabel;
class QMVUIImageButton;

namespace qmv
{
class TextField;
}

// What the editor tells the K-line view that opened it.
class QMVKLineAvgDelegate
{
public:
    QMVKLineAvgDelegate() = default;
    QMVKLineAvgDelegate(const QMVKLineAvgDelegate&) = delete;
    QMVKLineAvgDelegate& operator=(const QMVKLineAvgDelegate&) = delete;
    virtual ~QMVKLineAvgDelegate() = default;
    // The periods changed: request and draw again.
    virtual void OnRefreshView() {}
    // Empty once the delegate is gone.
    std::weak_ptr<QMVKLineAvgDelegate*> Handle() const { return m_handle; }

private:
    std::shared_ptr<QMVKLineAvgDelegate*> m_handle = std::make_shared<QMVKLineAvgDelegate*>(this);
};

// The small form in which the periods of the K-line chart's three moving
// averages are set: typed (digits only) or restored to 5, 10 and 15, saved in
// the display settings and announced with "QMV_OnTechMsg" "6003".
class QMVKLineAvgViewController : public QMVUIBaseIPadViewController
{
    Q_OBJECT
public:
    explicit QMVKLineAvgViewController(QObject* parent = nullptr);
    ~QMVKLineAvgViewController() override;

    // The size of its form sheet.
    static constexpr QSize kSheetSize{400, 300};

    void viewDidLoad() override;
    // YES loads the three periods from the settings; NO saves and announces.
    void LoadAndSaveFile(bool bLoad);
    // Accepts a replacement of digits only (an empty one deletes).
    static bool textFieldShouldChangeCharacters(const QString& replacement);
    void OnDefault();
    void OnOk();

    // Held weakly: the editor never calls a delegate that has gone.
    void setDelegate(QMVKLineAvgDelegate* delegate)
    {
        m_delegate = delegate ? delegate->Handle() : std::weak_ptr<QMVKLineAvgDelegate*>();
    }
    QMVKLineAvgDelegate* delegate() const
    {
        const auto held = m_delegate.lock();
        return held ? *held : nullptr;
    }

    int32_t m_nValueMax = 250;
    int32_t m_nValueMin = 1;
    int32_t m_nKLineAvg1 = 0;
    int32_t m_nKLineAvg2 = 0;
    int32_t m_nKLineAvg3 = 0;

    QPointer<QMVUIImageButton> m_btnDef;
    QPointer<QMVUIImageButton> m_btnChange;
    QPointer<qmv::TextField> m_tfKLineAvg1;
    QPointer<qmv::TextField> m_tfKLineAvg2;
    QPointer<qmv::TextField> m_tfKLineAvg3;
    QPointer<QLabel> m_lblTitle;
    QPointer<QLabel> m_lblKLineAvg1;
    QPointer<QLabel> m_lblKLineAvg2;
    QPointer<QLabel> m_lblKLineAvg3;

private:
    std::array<qmv::TextField*, 3> Fields() const;
    void EndEditing();
    void CloseAndRefresh();

    std::weak_ptr<QMVKLineAvgDelegate*> m_delegate; // the K-line view
};
