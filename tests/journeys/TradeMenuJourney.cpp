// Every entry of the stock-trading menu, chosen as a customer would: each
// page with a class of its own shows its form or its rows, the multi-bank
// group opens, and no entry leaves an alert behind.
#include "TradeJourney.h"
#include "screens/trade/QMVTradePageTable.h"
#include "screens/trade/QMVUIBaseSearchView.h"
#include "screens/trade/QMVUIBaseSearchViewBS.h"
#include "screens/trade/QMVUIStockTradeChangePWView.h"
#include "trade/QMVJYSearchComm.h"

#include <QLineEdit>

#include <set>

class TradeMenuJourney : public TradeJourney
{
};

TEST_F(TradeMenuJourney, EveryStockTradingEntryShowsItsFormOrItsRows)
{
    OpenTradingAs(QStringLiteral("10000001"), QStringLiteral("111111"));
    QMVUIBaseJYClientList* workspace = Workspace();
    ASSERT_NE(workspace, nullptr);
    std::set<int> shown;
    QStringList groups;
    for (int i = 0; i < workspace->m_pLeftMenu->GetCount(); ++i)
    {
        const auto* item = workspace->m_pLeftMenu->GetDataAt(i);
        ASSERT_NE(item, nullptr);
        const QString name = item->m_strName;
        const int id = int(item->m_nID);
        if (item->m_nType & QMVMenuType::Group)
        {
            // A group opens its entries under it.
            const int before = workspace->m_pLeftMenu->GetCount();
            ASSERT_TRUE(NotBusy());
            workspace->m_pLeftView->SetSelect(i);
            settle();
            EXPECT_TRUE(waitUntil([&] { return workspace->m_pLeftMenu->GetCount() > before; })) << name.toStdString();
            groups << name;
            continue;
        }
        // Commands log in and out; pages without a class of their own show
        // nothing yet.
        if (QMVTradeRouteMenu(id).action != QMVTradeMenuRoute::Page ||
            QMVTradePageMakerOf(id) == QMVTradePageMakerOf(-1))
            continue;
        ASSERT_TRUE(NotBusy());
        workspace->m_pLeftView->SetSelect(i);
        settle();
        QMVUIBaseTradeView* page = nullptr;
        ASSERT_TRUE(waitUntil(
            [&]
            {
                page = workspace->m_pGridView.get();
                return page && page->pageType() == id;
            }))
            << name.toStdString();
        if (auto* ticket = qobject_cast<QMVUIBaseSearchViewBS*>(page))
        {
            // The order ticket beside the holdings.
            EXPECT_TRUE(ticket->m_pDateView() && ticket->m_pDateView()->codeField()->isVisible()) << id;
        }
        else if (auto* form = qobject_cast<QMVUIStockTradeChangePWView*>(page))
        {
            EXPECT_TRUE(form->tfOldPW->isVisible() && form->tfNewPW->isVisible() && form->tfAgain->isVisible());
        }
        else if (auto* query = qobject_cast<QMVUIBaseSearchView*>(page))
        {
            // The answer's titles over its rows.
            EXPECT_TRUE(waitUntil(
                [&] {
                    return query->Requester() && query->Requester()->m_cWaitRecvData == 0 &&
                           !query->m_ayHeaderData.isEmpty();
                },
                20000))
                << name.toStdString() << " " << id;
            EXPECT_TRUE(query->gridView()->isVisible());
        }
        else
        {
            // Any other form: its input fields on show.
            bool fields = false;
            for (auto* field : page->findChildren<QLineEdit*>())
                fields = fields || field->isVisible();
            EXPECT_TRUE(fields) << "no form or rows on " << name.toStdString();
        }
        EXPECT_EQ(Alert(), nullptr) << name.toStdString() << ": " << (Alert() ? Alert()->message().toStdString() : "");
        if (Alert())
            TakeAlert();
        shown.insert(id);
    }
    // The transfer forms, and the multi-bank group's seven pages under it.
    EXPECT_TRUE(groups.contains(QStringLiteral("多方存管"))) << groups.join('|').toStdString();
    for (int id : {3803, 3804, 3805, 3807, 3808, 3809, 3810, 3811, 3814, 3815, 3816, 3817,
                   3818, 3819, 3820, 3821, 3822, 3823, 3824, 3825, 3826, 3827, 3828, 3829})
        EXPECT_TRUE(shown.contains(id)) << id;
}
