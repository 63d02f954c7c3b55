#pragma once

#include "platform/TableView.h"
#include "screens/report/QMVUIReportViewController.h"
#include "ui/QMVUIGlobals.h"
#include "ui/widgets/QMVMyMenuView.h"
#include "ui/widgets/QMVUIProgressView.h"

#include <QString>

// A journey that reads and touches the left menu of the quote list screen
// in front (with or without a stock beside the list).
template <class Base>
class WithLeftMenu : public Base
{
protected:
    static QMVMyMenuView* LeftMenu()
    {
        auto* list = qobject_cast<QMVUIReportViewController*>(g_pCurrentShowVC.data());
        return list ? list->m_pLeftView.data() : nullptr;
    }
    // The first row from the given one whose text ends with the text, -1
    // when none does.
    static int MenuRow(const QString& text, int from = 0)
    {
        QMVMyMenuView* menu = LeftMenu();
        if (!menu)
            return -1;
        for (int row = from; row < menu->m_tvMenu()->rowCount(0); ++row)
            if (menu->RowText(row).trimmed().endsWith(text))
                return row;
        return -1;
    }
    // Touches the first row from the given one that reads the text; false
    // when there is none.
    bool ChooseMenu(const QString& text, int from = 0)
    {
        const int row = MenuRow(text, from);
        if (row < 0)
            return false;
        qmv::TableView* table = LeftMenu()->m_tvMenu();
        table->scrollToRow({0, row});
        this->settle();
        QWidget* cell = table->cellAt({0, row});
        if (!cell)
            return false;
        // A request's busy overlay would take the touch.
        this->waitUntil([] { return !(g_pNewProgress && g_pNewProgress->isVisible()); }, 20000);
        this->click(cell);
        return true;
    }
};
