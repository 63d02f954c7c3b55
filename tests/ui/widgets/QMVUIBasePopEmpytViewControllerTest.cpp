/*
 * Checks the popover container through what it hands to a recording view maker and what it leaves
 * in its own fields. The tests go from the view made for a page number, through centring and
 * building web addresses, to the search bar and the loading overlay. The fixture puts a maker and
 * a parsed configuration into globals before each test, and the factory and the address builders
 * read them from there. A container takes its page and flags first; view() then builds from them,
 * so a test sets the fields before that call.
 */
#include "ui/widgets/QMVUIBasePopEmpytViewController.h"

#include "foundation/QMVCSystermConfig.h"
#include "ui/QMVUIBaseView.h"
#include "ui/QMVUIGlobals.h"
#include "ui/widgets/QMVUIBaseTextField.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstring>

namespace
{

// The arguments of one maker call, kept so that a test can check them after the factory has
// returned.
struct Made
{
    int32_t page;
    int bs;
    QRect frame;
    QString code;
};

class Maker : public QMVPopViewMaker
{
public:
    std::vector<Made> made;
    // Hands back a bare base view of the frame asked for; the caller owns it, which is why the
    // tests wrap each result in a unique_ptr.
    QMVUIBaseView* MakeOrderForm(int32_t pageId, int bs, const QRect& frame, const QString& code) override
    {
        made.push_back({pageId, bs, frame, code});
        return QMVMakeView<QMVUIBaseView>(frame);
    }
    QMVUIBaseView* MakeWorkspaceView(int32_t pageId, const QRect& frame) override
    {
        // The -1 tells a workspace call apart from an order form, whose bs is 0 or 1 in these
        // tests.
        made.push_back({pageId, -1, frame, {}});
        return QMVMakeView<QMVUIBaseView>(frame);
    }
};

StockUserInfo Stock(uint16_t type, const char* code)
{
    StockUserInfo stock;
    stock.m_ciStockCode.m_cCodeType = type;
    // Copies six bytes at most and no terminator, so a longer code is cut and a shorter one leaves
    // the rest of the array as it was.
    std::memcpy(stock.m_ciStockCode.m_cCode, code, std::min<size_t>(6, std::strlen(code)));
    return stock;
}

struct PopTest : ::testing::Test
{
    void SetUp() override
    {
        // Only the address of the fixture's member is handed over, so TearDown has to withdraw it
        // before the fixture is destroyed.
        QMVSetPopViewMaker(&maker);
        g_pSystermConfig = std::make_unique<QMVCSystermConfig>();
        // The address holds one %@ for the code and ends in a bare percent sign, which lets a test
        // see that the rest of the address is escaped too.
        g_pSystermConfig->InitContent("[SystemSetting]\nWebCompanyHost=https://f10.test\nWebHKF9Token=T0K3N\n"
                                      "WebF10URL=https://f10.test/%@.html?a=100%\n");
    }
    void TearDown() override
    {
        QMVSetPopViewMaker(nullptr);
        g_pSystermConfig.reset();
    }
    Maker maker;
};

} // namespace

TEST_F(PopTest, TheFactoryMakesTheViewOfThePage)
{
    const StockUserInfo share = Stock(0x1101, "600000");
    std::unique_ptr<QMVUIBaseView> buy(QMVUIBasePopEmpytViewController::CreateShowView(3803, &share));
    ASSERT_TRUE(buy);
    EXPECT_EQ(maker.made.back().frame, QRect(0, 0, 439, 335));
    EXPECT_EQ(maker.made.back().bs, 1);
    EXPECT_EQ(maker.made.back().code, QStringLiteral("600000"));
    EXPECT_EQ(buy->pageType(), 3803);

    // With type 0x1100 the form is made with an empty code, where 0x1101 passed its code on.
    const StockUserInfo index = Stock(0x1100, "000001");
    std::unique_ptr<QMVUIBaseView> sell(QMVUIBasePopEmpytViewController::CreateShowView(4553, &index));
    EXPECT_EQ(maker.made.back().bs, 0);
    EXPECT_TRUE(maker.made.back().code.isEmpty());

    // This page needs no stock, so null is accepted; a page number the factory does not know gives
    // null, which a caller must expect.
    std::unique_ptr<QMVUIBaseView> transfer(QMVUIBasePopEmpytViewController::CreateShowView(3808, nullptr));
    EXPECT_EQ(maker.made.back().frame, QRect(0, 0, 320, 335));
    EXPECT_EQ(QMVUIBasePopEmpytViewController::CreateShowView(1234, nullptr), nullptr);
}

TEST_F(PopTest, ACentredViewSitsInTheMiddleOfThePopover)
{
    auto container = std::make_unique<QMVUIBasePopEmpytViewController>();
    container->m_nPageID = 3808;
    container->showType = 1;
    container->view();
    ASSERT_TRUE(container->showView());
    // The container is 540 wide and the view 320, so 110 is left on each side; the popover still
    // reports the size of the view, not of the container.
    EXPECT_EQ(container->showView()->x(), (540 - 320) / 2);
    EXPECT_EQ(container->popoverContentSize(), QSize(320, 335));
}

TEST_F(PopTest, CodesArePercentEncodedIntoTheOnePlaceholder)
{
    using C = QMVUIBasePopEmpytViewController;
    // The %@ gives way to the code, and the percent sign that starts no escape becomes %25.
    EXPECT_EQ(C::CompanyAddress(QStringLiteral("https://h/%@.html?p=5%"), QStringLiteral("600000")),
              QStringLiteral("https://h/600000.html?p=5%25"));
    // Slash and question mark in a code are escaped, so it stays one path segment and cannot begin
    // a query; dots pass unchanged.
    EXPECT_EQ(C::CompanyAddress(QStringLiteral("https://h/%@.html"), QStringLiteral("6/../x?")),
              QStringLiteral("https://h/6%2F..%2Fx%3F.html"));
    // Only %@ is a placeholder: %d is ordinary text, and its percent sign is escaped.
    EXPECT_EQ(C::CompanyAddress(QStringLiteral("https://h/%d/%@"), QStringLiteral("1")),
              QStringLiteral("https://h/%25d/1"));
    // An address that already holds an escape keeps it.
    EXPECT_EQ(C::CompanyAddress(QStringLiteral("https://h/a%20b/%@"), QStringLiteral("1")),
              QStringLiteral("https://h/a%20b/1"));
    EXPECT_TRUE(C::CompanyAddress(QString(), QStringLiteral("600000")).isEmpty());
    // The host and the token come from the fixture's configuration, and the six-character code
    // loses its first zero: 000700 becomes 00700.
    EXPECT_EQ(
        C::HongKongF9Address(QStringLiteral("000700")),
        QStringLiteral("https://f10.test/vatn/CacheHTML/NorvHKStockF9/00700.html?user=QMVNorv&gudi=T0K3N&type=VIP"));
}

TEST_F(PopTest, TheSearchBarKeepsSixCharactersAndOpensTheStocksPage)
{
    auto container = std::make_unique<QMVUIBasePopEmpytViewController>();
    container->showWebView = true;
    container->showSearchBar = true;
    container->view();
    ASSERT_NE(container->m_searchBar(), nullptr);
    // Seven characters go in and the first six stay.
    container->SetFieldTextValue(QStringLiteral("6000001"));
    EXPECT_EQ(container->m_searchBar()->text(), QStringLiteral("600000"));

    const StockUserInfo share = Stock(0x1101, "600000");
    // One call sets the address and the title and empties the bar, ready for the next code.
    container->SetSearchBarText(&share);
    EXPECT_EQ(container->showURLData, QStringLiteral("https://f10.test/600000.html?a=100%25"));
    EXPECT_EQ(container->title(), QStringLiteral("600000"));
    EXPECT_TRUE(container->m_searchBar()->text().isEmpty());

    // The flag is read at each call, so the same container now builds the other address, and its
    // title takes the five-character code.
    container->showF9WebView = true;
    const StockUserInfo hk = Stock(0x2000, "000700");
    container->SetSearchBarText(&hk);
    EXPECT_EQ(container->title(), QStringLiteral("00700"));
    EXPECT_TRUE(container->showURLData.contains(QStringLiteral("NorvHKStockF9/00700.html")));
}

TEST_F(PopTest, APageLoadLowersItsOverlayOnceHoweverItEnds)
{
    auto container = std::make_unique<QMVUIBasePopEmpytViewController>();
    container->showWebView = true;
    container->view();
    container->didStartLoad(nullptr);
    // A second start while the overlay is up must not count: m_nCount stays 0, so a single end is
    // enough to take it down.
    container->didStartLoad(nullptr);
    ASSERT_TRUE(g_pNewProgress);
    EXPECT_EQ(g_pNewProgress->m_nCount, 0);
    container->didFailLoad(nullptr, QStringLiteral("refused"));
    // The overlay goes by deferred deletion, so the posted events are delivered by hand before the
    // global is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(g_pNewProgress);
    // A finish after the failure finds no overlay and must do nothing.
    container->didFinishLoad(nullptr);
}

#if defined(__SANITIZE_ADDRESS__)
// Pages loaded here start the web engine, whose own code frees some objects
// through a base of another size and keeps allocations until exit, as the
// font library does: neither is this program's fault.
extern "C" const char* __asan_default_options()
{
    // The sanitizer runtime looks this function up by name, hence the C linkage; only the check of
    // sizes at delete is turned off.
    return "new_delete_type_mismatch=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    // One pattern to a line: a leak is dropped when its stack passes through a library that
    // matches.
    return "leak:libQt6WebEngineCore.so\nleak:libfontconfig.so\n";
}
#endif
