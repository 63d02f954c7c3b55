#pragma once

#include "platform/Navigation.h"

#include <QPointer>
#include <QRectF>

#include <memory>

// The themed navigation stack that keeps its root screen and hands itself to
// a root of the split layout.
class QMVUIBaseNavController : public qmv::NavigationController
{
    Q_OBJECT
public:
    explicit QMVUIBaseNavController(std::unique_ptr<qmv::Screen> root, QObject* parent = nullptr);
    ~QMVUIBaseNavController() override;

    qmv::Screen* rootVC() const { return m_rootVC; }
    // The bar's tint: black in the dark skin, else 0xD52609.
    QColor BarTint() const;
    // Hands the box and the landscape flag to every information screen on
    // the stack; other screens keep theirs.
    void RestViewControllerBox(const QRectF& rect, bool landScape);

protected:
    void viewDidLoad() override;

private:
    QPointer<qmv::Screen> m_rootVC;
};
