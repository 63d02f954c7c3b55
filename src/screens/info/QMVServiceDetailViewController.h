#pragma once

#include "platform/HtmlView.h"
#include "ui/QMVUIBaseTitleVC.h"

#include <QPointer>
#include <QString>

// One HTML text, given before the screen loads, on a dark ground. Whoever
// wants it makes it, sets listInfo and presents it; a text set after the
// view has loaded is not shown.
class QMVServiceDetailViewController : public QMVUIBaseTitleVC
{
    Q_OBJECT
public:
    static constexpr uint32_t kBackground = 0x1D1D1D;
    static constexpr uint32_t kText = 0xE6E6E6;
    static constexpr QRect kPageFrame{0, 20, 320, 396};

    using QMVUIBaseTitleVC::QMVUIBaseTitleVC;

    QString listInfo;
    QPointer<qmv::HtmlView> m_webView;

protected:
    void viewDidLoad() override;
};
