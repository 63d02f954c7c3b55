#pragma once

#include "platform/Screen.h"

#include <QPointer>

namespace qmv
{
class TableView;
}

// The table-screen twin of the title base: a table filling the view, with the
// same title and keyboard operations.
class QMVUIBaseTableTitleVC : public qmv::Screen
{
    Q_OBJECT
public:
    explicit QMVUIBaseTableTitleVC(QObject* parent = nullptr);

    qmv::TableView* tableView();

    void OnRootView();
    void OnReturnBack();
    // Hook: show the screen's title.
    virtual void ViewControlSetTitle() {}
    void OnCloseKeybord();

protected:
    qmv::View* loadView() override;
    void viewDidLoad() override;

private:
    QPointer<qmv::TableView> m_pTableView;
};
