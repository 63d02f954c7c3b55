/*
 * Checks the reading of user-defined stock blocks, text files with one stock per line, and the
 * search for codes in a list of records. The fixture points the data folder at a temporary
 * directory, and WriteBlock puts a file where the reader looks for it. Each line holds market
 * type, code, name and a number, separated by commas.
 */
#include "foundation/QMVUserDefineBlock.h"

#include "foundation/QMVCMacFilePath.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
class QMVUserDefineBlockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The data folder is a static setting, so it must be set before a test writes or reads a
        // block.
        ASSERT_TRUE(QMVCMacFilePath::SetDataFolder(m_dir.path()));
    }

    void WriteBlock(const char* name, std::string_view text)
    {
        // Builds the path from the data root, the Block folder and the block name with its ending.
        const QString path =
            QMVCMacFilePath::DataRoot() + QStringLiteral("Block/") + QString::fromUtf8(name) + QStringLiteral(".blk");
        ASSERT_EQ(QMVCMacFilePath::OpenWriteFileData(text.data(), int(text.size()), path.toUtf8().constData()), 1);
    }

    QTemporaryDir m_dir;
};

StockInitInfo Record(const char* code)
{
    StockInitInfo info;
    SetCodeText(info.m_ciStockCode, code);
    return info;
}
} // namespace

TEST_F(QMVUserDefineBlockTest, ReadsOneStockALineAndSkipsShortLines)
{
    QMVCHqDataBuffer gbkName;
    ChangeUTF8ToGBK("万科A", &gbkName);
    // The lines cover a UTF-8 name, a GBK name, a line with two fields, an empty line, and a last
    // line without a line end whose code and name are too long.
    const std::string text = "4353,600000,浦发银行,1\r\n"
                             "4609,000002," +
                             std::string(gbkName.View()) +
                             ",0\r\n"
                             "4353,600036\r\n"
                             "\r\n"
                             "4353,6000001234,一二三四五六七八九十,7";
    WriteBlock("自选股", text);
    // The count skips the empty line but includes the one with two fields; loading the records
    // below skips both and gives 3.
    EXPECT_EQ(QMVUserDefineBlock::GetBlockStockCount("自选股"), 4);

    // Starts with one record to show that loading appends: the three new ones are at 1 to 3.
    std::vector<StockUserInfo> ay(1);
    EXPECT_EQ(QMVUserDefineBlock::GetBlockStockUserInfo("自选股", ay), 3);
    ASSERT_EQ(ay.size(), 4u);
    EXPECT_EQ(ay[1].m_ciStockCode.m_cCodeType, 4353);
    EXPECT_EQ(CodeText(ay[1].m_ciStockCode), "600000");
    EXPECT_EQ(GetStockInfoName(&ay[1]).View(), "浦发银行");
    EXPECT_EQ(ay[1].m_lPrevClose, 1);
    EXPECT_EQ(GetStockInfoName(&ay[2]).View(), "万科A");
    // Ten digits are cut to six and ten characters to eight.
    EXPECT_EQ(CodeText(ay[3].m_ciStockCode), "600000"); // cut to the field sizes
    EXPECT_EQ(GetStockInfoName(&ay[3]).View(), "一二三四五六七八");
    EXPECT_EQ(ay[3].m_lPrevClose, 7);

    EXPECT_EQ(QMVUserDefineBlock::FreeStockUserInfo(&ay), 1);
    EXPECT_TRUE(ay.empty());
    // The type must be spelled out because it cannot be deduced from a null pointer.
    EXPECT_EQ(QMVUserDefineBlock::FreeStockUserInfo<StockUserInfo>(nullptr), 1);
}

TEST_F(QMVUserDefineBlockTest, MissingNamesAndFilesGiveNothing)
{
    std::vector<StockUserInfo> ay;
    // The cast gives the list one common element type; a bare nullptr beside string literals would
    // not compile here.
    for (const char* name : {static_cast<const char*>(nullptr), "", "none"})
    {
        EXPECT_EQ(QMVUserDefineBlock::GetBlockStockCount(name), 0);
        EXPECT_EQ(QMVUserDefineBlock::GetBlockStockUserInfo(name, ay), 0);
    }
    EXPECT_TRUE(ay.empty());
}

TEST_F(QMVUserDefineBlockTest, KeyboardShortcutsAndCodeSearch)
{
    std::vector<StockInitInfo> keyboard;
    QMVUserDefineBlock::WriteDefaultKeyboard(keyboard, 0);
    ASSERT_EQ(keyboard.size(), 13u);
    EXPECT_EQ(CodeText(keyboard.front().m_ciStockCode), "60");
    EXPECT_EQ(CodeText(keyboard.back().m_ciStockCode), "04");

    // Without a result list the search just counts the matches.
    EXPECT_EQ(QMVUserDefineBlock::SearchInitStock("6", keyboard, nullptr), 10);
    std::vector<StockInitInfo> found;
    EXPECT_EQ(QMVUserDefineBlock::SearchInitStock("60", keyboard, &found), 1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(CodeText(found[0].m_ciStockCode), "60");
    // A query longer than the stored codes finds nothing, although "60" is one of them.
    EXPECT_EQ(QMVUserDefineBlock::SearchInitStock("600", keyboard, nullptr), 0);

    const std::vector<StockInitInfo> stocks{Record("600000"), Record("600036"), Record("000002")};
    // 600000 and 600036 match, 000002 does not.
    EXPECT_EQ(QMVUserDefineBlock::SearchInitStock("600", stocks, nullptr), 2);
    // An empty query finds nothing instead of everything.
    EXPECT_EQ(QMVUserDefineBlock::SearchInitStock("", stocks, nullptr), 0);
    EXPECT_EQ(QMVUserDefineBlock::SearchInitStock(nullptr, stocks, nullptr), 0);
    EXPECT_EQ(QMVUserDefineBlock::SearchInitStock("6", {}, nullptr), 0);
}
