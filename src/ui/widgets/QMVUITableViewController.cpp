/*
 * Shows a list of menu texts in one table that fills the view, and passes a tapped row on to the
 * delegate. Once the view has loaded, the table is made with this controller as its source and
 * asks it for row counts and cells. The destructor takes the source back, since the table can
 * outlive the controller's own part.
 */
#include "ui/widgets/QMVUITableViewController.h"

#include "ui/QMVUIBaseStyle.h"

QMVUITableViewController::QMVUITableViewController() = default;

QMVUITableViewController::~QMVUITableViewController()
{
    // The table goes with the view; it must not ask a source that has gone.
    if (m_table)
        m_table->setSource(nullptr);
}

void QMVUITableViewController::viewDidLoad()
{
    qmv::Screen::viewDidLoad();
    loadTableView();
}

void QMVUITableViewController::loadTableView()
{
    // Also callable from outside, so a second call keeps the table there is. The guarded pointer
    // reads null once a table is destroyed, and a call after that builds a new one.
    if (m_table)
        return;
    auto* table = new qmv::TableView(view());
    table->setGeometry(QRect(QPoint(), view()->size()));
    table->setSource(this);
    table->show();
    m_table = table;
    table->reloadData();
}

int QMVUITableViewController::numberOfRows(const qmv::TableView&, int)
{
    // A list that is set but empty gives 0 rows; the 2 empty rows stand only while no list is set.
    return m_pMenu ? int(m_pMenu->size()) : kEmptyRows;
}

qmv::TableCell* QMVUITableViewController::cellForRow(qmv::TableView&, qmv::IndexPath path)
{
    auto* cell = new qmv::TableCell();
    cell->setObjectName(QStringLiteral("CellIdentifier"));
    if (m_pMenu && path.row >= 0 && path.row < int(m_pMenu->size()))
        cell->textLabel()->setText(m_pMenu->at(path.row));
    else
        QMVUIBaseStyle::SetTableCellStyleMenu(cell, QString());
    return cell;
}

void QMVUITableViewController::didSelectRow(qmv::TableView&, qmv::IndexPath path)
{
    // Stored before the delegate is called, so it can be read from the sender there; a tap without
    // a list is stored too.
    m_nSelectIndex = path.row;
    if (m_pMenu)
        if (auto* delegate = m_delegate.Get())
            delegate->DealQMVTableSelect(this, m_nSelectIndex);
}
