#pragma once

#include "platform/Screen.h"
#include "platform/TableView.h"
#include "ui/widgets/QMVWeakDelegate.h"

#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <optional>

class QMVUITableViewController;

// Hears which row of a menu list was tapped.
class QMVUITableViewControllerDelegate
{
public:
    virtual ~QMVUITableViewControllerDelegate() = default;
    virtual void DealQMVTableSelect(QMVUITableViewController* sender, int32_t index) = 0;
};

// A plain one-section list of menu texts filling its view; a tap on a row
// tells the delegate the row. Without texts it shows two empty rows in the
// menu-cell style, whose taps tell nobody.
class QMVUITableViewController : public qmv::Screen, public qmv::TableSource
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 43;
    static constexpr int kEmptyRows = 2;

    QMVUITableViewController();
    ~QMVUITableViewController() override;

    void loadTableView();
    void setMenuData(const std::optional<QStringList>& menu) { m_pMenu = menu; }
    template <class T>
    void setM_delegate(T* delegate)
    {
        m_delegate.Set(delegate);
    }
    bool shouldAutorotateToInterfaceOrientation(int) const { return true; }

    // qmv::TableSource
    int numberOfSections(const qmv::TableView&) override { return 1; }
    int numberOfRows(const qmv::TableView&, int section) override;
    int heightForRow(const qmv::TableView&, qmv::IndexPath) override { return kRowHeight; }
    qmv::TableCell* cellForRow(qmv::TableView& table, qmv::IndexPath path) override;
    bool canEditRow(const qmv::TableView&, qmv::IndexPath) override { return false; }
    void didSelectRow(qmv::TableView& table, qmv::IndexPath path) override;

    QPointer<qmv::TableView> m_table;
    // One text a row; none while no list is set.
    std::optional<QStringList> m_pMenu;
    int32_t m_nSelectIndex = 0;
    // Tells several lists of one creator apart.
    int32_t ID = -1;
    QMVWeakDelegate<QMVUITableViewControllerDelegate> m_delegate;

protected:
    void viewDidLoad() override;
};
