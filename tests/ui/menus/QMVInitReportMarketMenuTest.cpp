#include "ui/QMVInitReportMarketMenu.h"

#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVCMenuData.h"
#include "platform/Notifications.h"
#include "support/MenuText.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

QString Text(const QMVCMenuData& menu)
{
    return testsupport::MenuText(menu, false);
}

struct ReportMenu : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(data.isValid());
        QMVCMacFilePath::SetDataFolder(data.path());
    }
    QString CachePath() const { return QMVCMacFilePath::GetFileName(111, QMVFilePathFlag::DataRoot).GetNsString(); }
    void WriteCache(const QByteArray& text)
    {
        QFile file(CachePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Entries of parents, named by letters, as a read cache would hold them.
    void Entries(std::initializer_list<std::pair<const char*, uint32_t>> entries)
    {
        menu.m_pReportMenu.clear();
        for (const auto& [name, parent] : entries)
        {
            QMVTMenuViewData entry(0, 0, QString::fromUtf8(name));
            entry.m_pParent = parent;
            menu.m_pReportMenu.push_back(entry);
        }
    }
    QString Built()
    {
        QMVCMenuData tree;
        menu.LoadReportMarketMenu(&tree);
        return Text(tree);
    }

    QTemporaryDir data;
    QMVInitReportMarketMenu menu;
};

} // namespace

TEST_F(ReportMenu, TheCacheGivesItsEntriesColumnsVolumeAndVersion)
{
    WriteCache("0|1|2|4|3\r\n12|7\r\n1|0|沪深|20197|4352\r\n\r\n2|0|自选|20193|0\r\n9|0|短行|1\r\n");
    menu.ReadReportMenuData();
    ASSERT_EQ(menu.m_pReportMenu.size(), 2u); // the empty line and the short row are skipped
    EXPECT_EQ(menu.m_pReportMenu[0].m_strName, "沪深");
    EXPECT_EQ(menu.m_pReportMenu[0].m_nID, 4352u);
    EXPECT_EQ(menu.m_pReportMenu[1].m_strName, "自选");
    EXPECT_EQ(menu.m_pReportMenu[1].m_nID, 3404u);
    EXPECT_EQ(menu.m_pReportMenu[1].m_pParent, 0u);
    EXPECT_EQ(menu.m_strVolume.View(), "12");
    EXPECT_EQ(menu.m_strVersion.View(), "7");
    EXPECT_EQ(menu.m_nMarketIndex, 4);

    // A second reading of one volume keeps the version it had.
    WriteCache("0|1|2|4|3\r\n13\r\n");
    menu.ReadReportMenuData();
    EXPECT_EQ(menu.m_strVolume.View(), "13");
    EXPECT_EQ(menu.m_strVersion.View(), "7");
    EXPECT_TRUE(menu.m_pReportMenu.empty());

    // Without a file the entries stay.
    menu.m_pReportMenu.emplace_back(0, 1, "kept");
    QFile::remove(CachePath());
    menu.ReadReportMenuData();
    EXPECT_EQ(menu.m_pReportMenu.size(), 1u);
}

TEST_F(ReportMenu, ARowsKindMenuIdAndMarketChooseItsId)
{
    struct Case
    {
        const char* kind;
        const char* menuID;
        const char* market;
        uint32_t id;
    };
    const Case cases[] = {
        {"20193", "1", "", 3404},
        {"20198", "1", "", 3410},
        {"20197", "1", "4609", 4609},
        {"20197", "1", "", 0xFFFFFFFF},
        {"60", "1", "", 3406},
        {"1", "2", "", 3406},
        {"20192", "1", "", 0xFFCFFFFF},
        {"10294", "1", "", 0xFFCFFFFF},
        {"20191", "1", "1100,1200", 0x1300},
        {"20196", "1", ",zz,1201", 0x1201},
        {"20191", "1", "", 0xFFFFFFFF},
        {"5", "1", "1100", 0},
        {"", "1", "1100", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QMVInitReportMarketMenu::EntryID(QMVCHqDataBuffer(c.kind), QMVCHqDataBuffer(c.menuID),
                                                   QMVCHqDataBuffer(c.market)),
                  c.id)
            << c.kind << " " << c.menuID << " " << c.market;
}

TEST_F(ReportMenu, TheTreeOpensASubMenuForEachRunOfLargerParents)
{
    struct Case
    {
        std::initializer_list<std::pair<const char*, uint32_t>> entries;
        const char* tree;
    };
    const Case cases[] = {
        {{}, ""},
        {{{"A", 0}}, "A"}, // a single top-level entry stands as a leaf
        {{{"X", 5}}, ""},
        {{{"A", 0}, {"B", 0}, {"C", 0}}, "A B C"},
        {{{"H", 0}, {"X", 5}, {"Y", 5}, {"Z", 0}}, "H(X Y) Z"},
        {{{"H", 0}, {"X", 5}, {"G", 5}, {"P", 6}, {"Q", 6}, {"Y", 5}, {"Z", 0}, {"W", 0}}, "H(X G(P Q) Y) Z W"},
    };
    for (const Case& c : cases)
    {
        Entries(c.entries);
        EXPECT_EQ(Built(), QString::fromUtf8(c.tree)) << c.tree;
    }
    // Asked from the start, a run with no header before it is named by none.
    Entries({{"X", 5}, {"Y", 5}});
    int32_t consumed = -1;
    auto sub = menu.GetSubMenuByParent(0, 0, &consumed);
    ASSERT_TRUE(sub);
    EXPECT_EQ(consumed, 2);
    EXPECT_EQ(Text(*sub), "(X Y)");
    EXPECT_FALSE(menu.GetSubMenuByParent(0, 2, &consumed));
}

TEST_F(ReportMenu, EverLargerParentsNestNoDeeperThanTheLimit)
{
    // Entries E0, E1, ... whose parents are 0, 1, ...: each opens a level.
    const auto chain = [this](int count)
    {
        menu.m_pReportMenu.clear();
        for (int n = 0; n < count; ++n)
        {
            QMVTMenuViewData entry(0, 0, QStringLiteral("E%1").arg(n));
            entry.m_pParent = uint32_t(n);
            menu.m_pReportMenu.push_back(entry);
        }
    };
    chain(12);
    EXPECT_EQ(Built(), "E0(E1(E2(E3(E4(E5(E6(E7(E8 E9 E10 E11))))))))");
    // A cache this long would otherwise nest past the end of the stack.
    chain(200000);
    EXPECT_EQ(Built().count('('), QMVInitReportMarketMenu::kMaxMenuDepth);
}

TEST_F(ReportMenu, AReplyIsCachedAndReadBackAndEveryResultEndsTheStartUpStep)
{
    int steps = 0;
    QObject watcher;
    qmv::NotificationCenter::instance().addObserver(
        &watcher, "QMV_OnInitFinish", [&](const qmv::Notification& n) { steps += n.object.toString() == "5005"; });
    const QMVCHqDataBuffer grid("1|0|自选|20193|0\r\n2|0|市场|0|0\r\n3|2|上证|20197|4353\r\n");
    const QMVCHqDataBuffer version("1|2");
    const std::vector<std::vector<std::string>> rows(3);
    QMVTradeResult reply{20190};
    reply.m_pRows = &rows;
    reply.m_ayTexts = {&grid, &version};
    reply.m_ayNumbers = {0, 1, 2, 4, 3, 1};
    menu.DealGetTradeDataSucc(reply);
    EXPECT_TRUE(menu.IsNewMenu());
    menu.ReadReportMenuData();
    EXPECT_EQ(Built(), "自选 市场(上证)");
    EXPECT_EQ(menu.m_strVersion.View(), "2");

    // A reply without rows and a result of another kind write nothing.
    const std::vector<std::vector<std::string>> none;
    reply.m_pRows = &none;
    reply.m_ayNumbers.back() = 0;
    menu.DealGetTradeDataSucc(reply);
    menu.DealGetTradeDataSucc(QMVTradeResult{514});
    menu.ReadReportMenuData();
    EXPECT_EQ(menu.m_pReportMenu.size(), 3u);
    EXPECT_FALSE(menu.IsNewMenu());
    EXPECT_EQ(steps, 3);
    qmv::NotificationCenter::instance().removeObserver(&watcher);
}
