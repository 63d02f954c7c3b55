/*
 * Checks how the column layout for a market type is found and turned into a list of columns. A
 * type looks for its own section, then for a wider one of its family, and an unknown name uses the
 * default section. User layouts take precedence over the bundled text.
 */
#include "foundation/QMVSysColumn.h"

#include <gtest/gtest.h>

namespace
{

// After the name come the column code and width; the fourth value is the colour, then flags for
// shown and sortable.
const QByteArray kBundle = "[default]\n名称=10047,96,16,0xFFFFFF,1,0\n代码=10058,72,16,0,0,0\nHidden=10049,1,1,0,0,0\n"
                           "[0x1100]\nLast=10049,70,14,0x00FF00,1,1\nbad=x\n=10050\n[0x2000]\nA=10051\n";

} // namespace

TEST(QMVSysColumn, SectionFallsBackThroughTheMarketFamily)
{
    const QMVSysColumn columns(kBundle, {});
    struct Case
    {
        int32_t type;
        int32_t section;
    };
    // 0x3001 has no section in its family, so it comes back unchanged.
    for (const auto& c : {Case{0x1100, 0x1100}, Case{0x1101, 0x1100}, Case{0x2345, 0x2000}, Case{0x3001, 0x3001}})
        EXPECT_EQ(columns.GetSection(c.type), c.section) << std::hex << c.type;
}

TEST(QMVSysColumn, ListsShownColumnsAndAlwaysTheCode)
{
    const QMVSysColumn columns(kBundle, {});
    std::vector<QMVColumnConfig> list;
    // The code column 10058 is listed although its shown flag is 0; the other column with that
    // flag at 0 is left out.
    EXPECT_EQ(columns.GetColAy("unknown", list), 2);
    EXPECT_EQ(list[0].m_nsName, QStringLiteral("名称"));
    EXPECT_EQ(list[1].m_nColCode, 10058);

    list.clear();
    // The line without a number and the one without a name are skipped.
    EXPECT_EQ(columns.GetColAy(0x1101, list), 1);
    EXPECT_EQ(list[0].m_nsName, QStringLiteral("Last"));
    EXPECT_EQ(list[0].m_nWidth, 70);
    EXPECT_EQ(list[0].m_ulColor, 0x00FF00U);
    EXPECT_TRUE(list[0].m_bCanSort);

    list.clear();
    EXPECT_EQ(columns.GetColAy(0x2000, list), 1);
    EXPECT_EQ(list[0].m_nWidth, 80); // the fields a line leaves out take their defaults
}

TEST(QMVSysColumn, UserLayoutsReplaceTheBundleSections)
{
    // The section name matches despite the capital X, and the user's section replaces the bundled
    // one as a whole.
    const QMVSysColumn columns(kBundle, "[0X1100]\nMine=10057,50,12,0,1,1\n");
    std::vector<QMVColumnConfig> list;
    columns.GetColAy(0x1100, list);
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(list[0].m_nColCode, 10057);

    std::vector<QMVColumnConfig> bundled;
    EXPECT_GT(QMVSysColumn().GetColAy(0x1101, bundled), 5);
}
