#pragma once

#include "ui/QMVUIBaseIPadViewController.h"

#include <QPointer>
#include <QSize>

class QLabel;
class QMVAddAndDelectServerIp;
class QMVUIBaseTextField;

// The sheet that asks for one server address (tag 0) or port (tag 1) and
// hands it to the list editor. A blank value is dropped; a port that is not
// a number from 1 to 65535 is refused and the sheet stays for a correction.
class QMVSubAddServerIP : public QMVUIBaseIPadViewController
{
    Q_OBJECT
public:
    static constexpr QSize kSheetSize{400, 220};

    explicit QMVSubAddServerIP(QObject* parent = nullptr);
    ~QMVSubAddServerIP() override;

    void SetRightButtonItem(long kind, const QString& title, std::function<void()> action) override;
    // The value is confirmed.
    void GetText(QObject* sender);
    void OnCancel();
    void setNavControl(QMVAddAndDelectServerIp* receiver);
    bool ConfigTheText(const QString&, int) { return true; }

    QPointer<QMVUIBaseTextField> iptext;
    int IPtag = 0;
    QPointer<QLabel> ipLable;
    QPointer<QMVAddAndDelectServerIp> navcontrol;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
};
