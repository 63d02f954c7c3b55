#pragma once
// The ground of the trading journeys: the application started off screen on
// the simulator's bundle, whose profile has the "股票交易" tab, against the
// simulated market and the broker's demonstration accounts, with the
// customer's ways through the login sheets and the trading workspace.
#include "LayoutFaults.h"
#include "SimBundle.h"
#include "app/QMVUIBaseTabBarViewController.h"
#include "app/QMVUITabBar.h"
#include "app/VelmoAppDelegate.h"
#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVCMenuData.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVServerList.h"
#include "net/QMVServerListDeal.h"
#include "platform/Alert.h"
#include "platform/Bundle.h"
#include "platform/Navigation.h"
#include "platform/Overlay.h"
#include "platform/Picker.h"
#include "platform/SegmentedControl.h"
#include "quote/core/QMVCDealInitStock.h"
#include "screens/trade/QMVAddAccountViewController.h"
#include "screens/trade/QMVLoginViewController.h"
#include "screens/trade/QMVTradePageTable.h"
#include "screens/trade/QMVUIBaseBuySaleView.h"
#include "screens/trade/QMVUIBaseJYClientList.h"
#include "screens/trade/QMVUIBaseSearchView.h"
#include "screens/trade/QMVUIBaseSearchViewBS.h"
#include "screens/trade/QMVUIBaseSearchViewEx.h"
#include "screens/trade/QMVUIStockTradeChangePWView.h"
#include "sim/Server.h"
#include "support/Journey.h"
#include "trade/QMVJYLoginInfo.h"
#include "trade/QMVTradePageKind.h"
#include "ui/QMVUIBaseTitleVC.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUINavigationItem.h"
#include "ui/QMVUITags.h"
#include "ui/widgets/QMVCMyComboxView.h"
#include "ui/widgets/QMVUIBaseTextField.h"
#include "ui/widgets/QMVUIProgressView.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <set>

class TradeJourney : public qmv::test::Journey
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Journey::SetUp());
        ASSERT_TRUE(server.Listen());
        server.SetServerListText(QStringLiteral("127.0.0.1:%1").arg(server.QuotePort()));
        QMVCMacFilePath::SetDataFolder(dataFolder());
        ASSERT_TRUE(WriteSimBundle(dataFolder(), server.DirectoryPort(), server.TradePort(), server.QuotePort()));
        ASSERT_TRUE(AdjustBundle(dataFolder() + QStringLiteral("/bundle/config/QMVSystermSetting.ini")));
        delegate = std::make_unique<VelmoAppDelegate>();
        delegate->didFinishLaunchingWithOptions(&window());
        ASSERT_TRUE(waitUntil([] { return g_tbTabBarController && g_tbTabBarController->count() > 0; }, 30000));
        ASSERT_TRUE(waitUntil(
            [] { return g_navigationController && g_pCurrentShowVC && g_pComm && g_pComm->IsReady(); }, 20000));
        // The home page's news has come over the trading link: its session is up.
        ASSERT_TRUE(waitUntil(
            [this]
            {
                const auto asked = server.RequestsOf(sim::Link::Trade);
                return std::any_of(asked.begin(), asked.end(),
                                   [](const sim::Received& r) { return r.Field("ACTION") == "41011"; });
            },
            20000));
        settle();
    }
    void TearDown() override
    {
        delegate.reset();
        settle();
        qmv::Bundle::setOverlay({});
        Journey::TearDown();
    }

    // A journey's own changes to the bundle's settings file before start.
    virtual bool AdjustBundle(const QString& /*settingsFile*/) { return true; }
    // Moves the profile's tab of the page name (as "Margin") from behind
    // "更多" onto the bar, after the stock trading one.
    static bool MoveTabOntoBar(const QString& settingsFile, const QString& page)
    {
        QFile file(settingsFile);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        const QString entry = QLatin1Char('|') + page + QLatin1Char('|');
        if (!text.contains(entry))
            return false;
        text.replace(entry, QStringLiteral("|"));
        text.replace(QStringLiteral("PageIDList=Home|UserStock|Market|Trade|"),
                     QStringLiteral("PageIDList=Home|UserStock|Market|Trade|") + page + QLatin1Char('|'));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) > 0;
    }

    void TouchTab(const QString& name)
    {
        QMVUITabBar* bar = g_tbTabBarController->customTabBar();
        bar->UpdateItemRects();
        for (const auto& item : bar->itemList())
            if (item->title == name)
                return click(bar, item->drawRect.center());
        ADD_FAILURE() << "no tab " << name.toStdString();
    }
    template <class T>
    T* Sheet()
    {
        // Sheets hold their screens in navigation stacks; tabs too.
        for (auto* stack : window().findChildren<qmv::NavigationController*>())
            for (qmv::Screen* screen : stack->screens())
                if (T* found = qobject_cast<T*>(screen); found && found->isVisible())
                    return found;
        return nullptr;
    }
    // The visible button titled so inside the widget.
    static QAbstractButton* ButtonIn(QWidget* within, const QString& title)
    {
        if (!within)
            return nullptr;
        for (auto* button : within->findChildren<QAbstractButton*>())
            if (button->isVisible() && button->text() == title)
                return button;
        return nullptr;
    }
    qmv::Alert* Alert() { return qobject_cast<qmv::Alert*>(qmv::Overlay::topmost(window().canvas())); }
    // Answers the alert on show with the button and gives its text.
    QString TakeAlert(const QString& button = QStringLiteral("确定"))
    {
        if (!waitUntil([this] { return Alert() != nullptr; }))
            return {};
        const QString text = Alert()->message();
        QAbstractButton* own = ButtonIn(Alert(), button);
        EXPECT_NE(own, nullptr) << button.toStdString();
        if (own)
            click(own);
        settle();
        return text;
    }
    // Answers "确定" on every alert on show, the one in front first, as a
    // customer would; gives their texts in that order.
    QStringList AnswerAlerts()
    {
        QStringList answered;
        while (qmv::Alert* alert = Alert())
        {
            answered << alert->message();
            QAbstractButton* own = ButtonIn(alert, QStringLiteral("确定"));
            if (!own)
                break;
            click(own);
            settle();
        }
        return answered;
    }
    // Chooses the row of the list picker on show.
    void Pick(int row)
    {
        ASSERT_TRUE(waitUntil([this] { return !window().findChildren<qmv::PickerWheel*>().isEmpty(); }));
        for (auto* wheel : window().findChildren<qmv::PickerWheel*>())
            if (wheel->isVisible())
                wheel->setSelectedRow(row);
        // The picker's own "确定": an order ticket behind the sheet has one too.
        const auto pickers = window().findChildren<QMVCMyComboxView*>();
        ASSERT_FALSE(pickers.isEmpty());
        click(ButtonIn(pickers.front()->m_baseSheet(), QStringLiteral("确定")));
        // The answer reaches the owner a moment after "确定".
        ASSERT_TRUE(waitUntil([this] { return window().findChildren<QMVCMyComboxView*>().isEmpty(); }));
        settle();
    }
    // The cell under the column title of the page's row.
    static QString Cell(const QMVUIBaseSearchView* page, int row, const QString& title)
    {
        const int column = int(page->m_ayHeaderData.indexOf(title));
        if (column < 0 || row >= int(page->m_ayScrollerData.size()) ||
            column >= page->m_ayScrollerData[std::size_t(row)].size())
            return {};
        return page->m_ayScrollerData[std::size_t(row)][column];
    }
    // The busy overlay holds back every touch until the replies are in.
    bool NotBusy()
    {
        return waitUntil([] { return !(g_pNewProgress && g_pNewProgress->isVisible()); }, 20000);
    }
    void Tap(QWidget* within, const QString& title)
    {
        ASSERT_TRUE(NotBusy());
        QAbstractButton* button = ButtonIn(within, title);
        ASSERT_NE(button, nullptr) << title.toStdString();
        click(button);
        settle();
    }
    QMVUIBaseJYClientList* Workspace()
    {
        auto* front = qobject_cast<QMVUIBaseJYClientList*>(g_pCurrentShowVC.data());
        return front && front->isVisible() ? front : nullptr;
    }
    // The workspace's page, as the page type asked for.
    template <class T>
    T* Page()
    {
        QMVUIBaseJYClientList* workspace = Workspace();
        return workspace ? qobject_cast<T*>(workspace->m_pGridView.get()) : nullptr;
    }
    // The query page of the id, once its answer is in and its grid shows it.
    template <class T>
    T* Loaded(int pageId)
    {
        T* page = nullptr;
        const bool loaded = waitUntil(
            [&]
            {
                page = Page<T>();
                return page && int(page->pageType()) == pageId && page->Requester() &&
                       page->Requester()->m_cWaitRecvData == 0 && !page->m_ayHeaderData.isEmpty();
            },
            20000);
        EXPECT_TRUE(loaded) << (Workspace() && Workspace()->m_pGridView
                                    ? Workspace()->m_pGridView->metaObject()->className()
                                    : "no page")
                            << " " << (page && page->Requester() ? int(page->Requester()->m_cWaitRecvData) : -1) << " "
                            << (page ? page->m_ayHeaderData.size() : -1);
        return loaded ? page : nullptr;
    }
    static bool LoggedIn() { return QMVServerListDeal::IsTradeLogin(QMVTradeLoginKind::Stock); }
    // The first title the workspace shows in its navigation bar.
    QString WorkspaceTitle()
    {
        QMVUIBaseJYClientList* workspace = Workspace();
        QWidget* bar = workspace ? workspace->navigationItem()->titleView() : nullptr;
        const auto* label =
            bar ? qobject_cast<QLabel*>(QMVViewWithTag(bar, QMVUIBaseTitleVC::kTitleLabelTag)) : nullptr;
        return label ? label->text() : QString();
    }
    // The workspace's page of the id is an order form on show, its ticket's
    // code field in sight.
    bool ShowsOrderForm(int pageId)
    {
        auto* page = Page<QMVUIBaseSearchViewBS>();
        return page && int(page->pageType()) == pageId && page->isVisible() && page->m_pDateView() &&
               page->m_pDateView()->codeField()->isVisible();
    }

    // Adds the account of the branch through the login sheet's "添加"; the
    // login comes back after it unless the sheet was opened from a menu.
    void AddAccount(const QString& account, const QString& password,
                    const QString& branchName = QStringLiteral("模拟营业部0001"), bool loginComesBack = true)
    {
        QMVLoginViewController* login = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (login = LoginSheet()) != nullptr; }));
        click(login->btAdd.data());
        QMVAddAccountViewController* add = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (add = Sheet<QMVAddAccountViewController>()) != nullptr; }));
        settle();
        // One firm: it is chosen and its branches asked for at once.
        ASSERT_TRUE(waitUntil([&] { return !add->tfZQGS->text().isEmpty() && !add->pickerDataYYB.isEmpty(); }));
        const int branch = int(add->pickerDataYYB.indexOf(branchName));
        ASSERT_GE(branch, 0);
        click(add->btnSelectYYB.data());
        Pick(branch);
        click(add->btnSelectType.data());
        Pick(0);
        EXPECT_EQ(add->tfType->text(), QStringLiteral("资金账号"));
        typeText(add->tfAccount.data(), account);
        typeText(add->tfPasswd.data(), password);
        EXPECT_EQ(add->tfPasswd->echoMode(), QLineEdit::Password);
        click(find(QStringLiteral("添加")));
        // The broker's word on it, then the sheet closes by itself and the
        // login it was opened from comes back.
        EXPECT_EQ(TakeAlert(), QStringLiteral("账号已添加"));
        ASSERT_TRUE(waitUntil([this] { return Sheet<QMVAddAccountViewController>() == nullptr; }));
        if (loginComesBack)
        {
            ASSERT_TRUE(waitUntil([this] { return LoginSheet() != nullptr; }));
        }
    }
    // Chooses the entry of the workspace's trading menu, scrolled to as a
    // customer would.
    void Choose(const QString& entry)
    {
        QMVUIBaseJYClientList* workspace = Workspace();
        ASSERT_NE(workspace, nullptr);
        const int index = workspace->GetMenuIDIndexByName(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        workspace->m_pLeftView->SetSelect(index);
        settle();
    }
    QMVLoginViewController* LoginSheet() { return Sheet<QMVLoginViewController>(); }
    // Logs in with the account of the list's row.
    void LogIn(const QString& account, const QString& password)
    {
        QMVLoginViewController* login = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (login = LoginSheet()) != nullptr && !login->pickerData.isEmpty(); }));
        const int row = int(login->pickerData.indexOf(account));
        ASSERT_GE(row, 0);
        click(login->btnSelectAccount.data());
        Pick(row);
        EXPECT_EQ(login->defAccount, account);
        typeText(login->tfPasswd.data(), password);
        click(login->btLogin.data());
    }
    // From the login sheet the trading tab opens: the account added, then
    // logged in, and the trading menu on show.
    void OpenTradingAs(const QString& account, const QString& password,
                       const QString& branchName = QStringLiteral("模拟营业部0001"))
    {
        TouchTab(QStringLiteral("股票交易"));
        AddAccount(account, password, branchName);
        TouchTab(QStringLiteral("股票交易"));
        LogIn(account, password);
        ASSERT_TRUE(waitUntil([this] { return LoggedIn() && LoginSheet() == nullptr && Workspace() != nullptr; }));
        ASSERT_TRUE(waitUntil([this] { return Workspace()->m_pLeftMenu && Workspace()->m_pLeftMenu->GetCount() > 0; }));
    }
    // Logged in, with the fund menu on show and its first entry chosen.
    void OpenFunds(const QString& account = QStringLiteral("10000001"),
                   const QString& password = QStringLiteral("111111"))
    {
        OpenTradingAs(account, password);
        QMVUIBaseJYClientList* workspace = Workspace();
        ASSERT_NE(workspace, nullptr);
        ASSERT_TRUE(waitUntil([&] { return workspace->segTradeSwitch && workspace->segTradeSwitch->count() == 2; }));
        ASSERT_TRUE(NotBusy());
        qmv::SegmentedControl* segments = workspace->segTradeSwitch;
        click(segments, segments->segmentRect(1).center());
        settle();
        ASSERT_TRUE(waitUntil([&] { return workspace->m_pFundView && workspace->m_pFundView->isVisible(); }));
    }
    void ChooseFund(const QString& entry)
    {
        ASSERT_TRUE(NotBusy());
        QMVUIBaseJYClientList* workspace = Workspace();
        ASSERT_NE(workspace, nullptr);
        int index = -1;
        for (int i = 0; workspace->m_pFundMenu && i < workspace->m_pFundMenu->GetCount(); ++i)
            if (workspace->m_pFundMenu->GetDataAt(i)->m_strName == entry)
                index = i;
        ASSERT_GE(index, 0) << entry.toStdString();
        workspace->m_pFundView->SetSelect(index);
        settle();
    }
    // The trading requests of the action the simulator has received so far.
    std::vector<sim::Received> Asked(const char* action) const
    {
        std::vector<sim::Received> found;
        for (const sim::Received& r : server.RequestsOf(sim::Link::Trade))
            if (r.Field("Action") == action)
                found.push_back(r);
        return found;
    }
    // "下页" of a dated query page until its records are all seen, each page
    // asked for with the first page's range and taken before the next; then
    // once more, which says it was the last page and asks nothing. Gives the
    // first column of the last page.
    QStringList PageToTheEnd(QMVUIBaseSearchViewEx* page, const char* action, std::size_t records)
    {
        const std::string begin = Asked(action).back().Field("BeginDate");
        std::size_t seen = page->m_ayScrollerData.size();
        QStringList last = page->m_ayFirstColData;
        while (seen < records)
        {
            const std::size_t before = Asked(action).size();
            Tap(page->toolbar(), QStringLiteral("下页"));
            if (!waitUntil([&]
                           { return Asked(action).size() == before + 1 && page->Requester()->m_cWaitRecvData == 0; }))
            {
                ADD_FAILURE() << "no page after " << seen << " records";
                return {};
            }
            seen += page->m_ayScrollerData.size();
            last = page->m_ayFirstColData;
            EXPECT_EQ(Asked(action).back().Field("BeginDate"), begin) << "the same range";
        }
        EXPECT_EQ(seen, records);
        const std::size_t pages = Asked(action).size();
        Tap(page->toolbar(), QStringLiteral("下页"));
        EXPECT_EQ(TakeAlert(), QString::fromUtf8(QMVTradeText::LastPage));
        EXPECT_EQ(Asked(action).size(), pages);
        return last;
    }
    // An end date picked before the begin and confirmed: the message, and
    // nothing is asked.
    void ExpectAReversedRangeRefused(QMVUIBaseSearchViewEx* page, const char* action)
    {
        const std::size_t asked = Asked(action).size();
        const QDate end = QDate::currentDate().addDays(-40);
        click(page->dateView()->btnEndDate.data());
        ASSERT_TRUE(waitUntil([this] { return !window().findChildren<qmv::DatePicker*>().isEmpty(); }));
        ASSERT_TRUE(waitUntil([this] { return find(QStringLiteral("查询截止日期")) != nullptr; }));
        for (auto* picker : window().findChildren<qmv::DatePicker*>())
            picker->setDate(end);
        QMVCMyDateView* sheet = window().findChildren<QMVCMyDateView*>().value(0);
        ASSERT_TRUE(sheet && sheet->m_baseSheet());
        click(ButtonIn(sheet->m_baseSheet(), QStringLiteral("确定")));
        ASSERT_TRUE(waitUntil([this] { return window().findChildren<QMVCMyDateView*>().isEmpty(); }));
        ASSERT_TRUE(waitUntil([&] { return page->dateView()->nEndDateNum == DateNumber(end); }));
        click(page->dateView()->btnOK.data());
        EXPECT_EQ(TakeAlert(), QString::fromUtf8(QMVTradeText::BadDate));
        settle();
        EXPECT_EQ(Asked(action).size(), asked);
    }
    static int DateNumber(QDate date) { return date.year() * 10000 + date.month() * 100 + date.day(); }
    // Chooses every entry of the workspace's menu as a customer would, opening
    // its groups: each page with a class of its own shows its form or its
    // rows, and no entry leaves an alert behind. The page ids shown, and the
    // groups opened.
    void ShowEveryEntry(std::set<int>* shownIds, QStringList* groupsOpened = nullptr)
    {
        QMVUIBaseJYClientList* workspace = Workspace();
        ASSERT_NE(workspace, nullptr);
        std::set<int>& shown = *shownIds;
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
                EXPECT_TRUE(waitUntil([&] { return workspace->m_pLeftMenu->GetCount() > before; }))
                    << name.toStdString();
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
            EXPECT_EQ(layout::DeadControls(*window().canvas()).join(QLatin1Char('\n')).toStdString(), "")
                << name.toStdString();
            EXPECT_EQ(Alert(), nullptr) << name.toStdString() << ": "
                                        << (Alert() ? Alert()->message().toStdString() : "");
            if (Alert())
                TakeAlert();
            shown.insert(id);
        }
        if (groupsOpened)
            *groupsOpened = groups;
    }
    void ExpectNoSecretsOnDisk(const QStringList& secrets)
    {
        QDirIterator files(dataFolder(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
        {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            for (const QString& secret : secrets)
                EXPECT_FALSE(bytes.contains(secret.toUtf8())) << file.fileName().toStdString();
        }
    }

    // The demonstration accounts, and those a journey adds after them.
    static sim::Broker DemoBroker(const QString& more = {})
    {
        sim::Broker demo;
        QFile accounts(QStringLiteral(QMV_SOURCE_DIR "/sim/config/accounts.ini"));
        if (accounts.open(QIODevice::ReadOnly))
            demo.LoadText(QString::fromUtf8(accounts.readAll()) + QLatin1Char('\n') + more);
        return demo;
    }

    sim::Market market{11, QDate::currentDate(), 10000};
    sim::Broker broker = DemoBroker();
    sim::Server server{market, broker};
    std::unique_ptr<VelmoAppDelegate> delegate;
};
