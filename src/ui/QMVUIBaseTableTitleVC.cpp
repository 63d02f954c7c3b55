#include "ui/QMVUIBaseTableTitleVC.h"

#include "platform/TableView.h"
#include "ui/QMVUIExtensions.h"
#include "ui/QMVUIFuncNumbers.h"
#include "ui/QMVUIShell.h"

namespace
{
// A view whose table follows its size.
class TableHost : public qmv::View
{
public:
    QPointer<qmv::TableView> table;
    void layoutSubviews() override
    {
        if (table)
            table->setGeometry(rect());
    }
};
} // namespace

QMVUIBaseTableTitleVC::QMVUIBaseTableTitleVC(QObject* parent)
    : qmv::Screen(parent)
{
    setTitle(QString());
}

qmv::View* QMVUIBaseTableTitleVC::loadView()
{
    auto* host = qmv::make<TableHost>();
    host->table = new qmv::TableView(host);
    m_pTableView = host->table;
    return host;
}

qmv::TableView* QMVUIBaseTableTitleVC::tableView()
{
    view();
    return m_pTableView;
}

void QMVUIBaseTableTitleVC::viewDidLoad()
{
    qmv::Screen::viewDidLoad();
    setHidesBackButton(true);
    ViewControlSetTitle();
}

void QMVUIBaseTableTitleVC::OnRootView()
{
    QMVUIOnMsg(QMVFunc::Home);
}

void QMVUIBaseTableTitleVC::OnReturnBack()
{
    QMVUIOnMsg(QMVFunc::Back);
}

void QMVUIBaseTableTitleVC::OnCloseKeybord()
{
    QMVResignDirectResponders(view());
}
