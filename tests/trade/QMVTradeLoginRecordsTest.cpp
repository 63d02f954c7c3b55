/*
 * Checks the helpers that turn reply rows and typed texts into login records, and the login
 * request written from such a record. Rows that are too short are refused or left out, a password
 * too long for its field is cut, and clearing a record leaves zero bytes. The tests build their
 * records from local values and share no state, so their order does not matter.
 */
#include "trade/QMVTradeLoginRecords.h"

#include "protocol/QMVExchangeDealRequest.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::vector<QMVCHqDataBuffer> Row(std::initializer_list<const char*> cells)
{
    std::vector<QMVCHqDataBuffer> row;
    for (const char* cell : cells)
        row.emplace_back(cell);
    return row;
}
} // namespace

TEST(QMVTradeLoginRecords, AccountRows)
{
    ZJAccountInfo account{};
    account.m_szAccount[0] = 'x';
    // Three cells are too few. The x set beforehand shows that the refusal comes before anything
    // is written to the record.
    EXPECT_FALSE(QMVZJAccountFromRow(Row({"1001", "ZJACCOUNT", "0101"}), &account));
    EXPECT_STREQ(account.m_szAccount, "x"); // untouched

    ASSERT_TRUE(QMVZJAccountFromRow(Row({"1001", "ZJACCOUNT", "0101", "主账户"}), &account));
    EXPECT_STREQ(account.m_szAccount, "1001");
    EXPECT_STREQ(account.m_szCellIndex, "0101");
    EXPECT_STREQ(account.m_szRemark, "主账户");
    EXPECT_EQ(account.m_cComPwd, 0);

    ASSERT_TRUE(QMVZJAccountFromRow(Row({"1002", "ZJACCOUNT", "0102", "", "1x", "", "extra"}), &account));
    // The first character of the fifth cell is kept, so 1x gives 1; the row of four cells above
    // left 0.
    EXPECT_EQ(account.m_cComPwd, '1');
    EXPECT_STREQ(account.m_szExtra, "extra");
    ASSERT_TRUE(QMVZJAccountFromRow(Row({"1002", "ZJACCOUNT", "0102", "", "0", "", ""}), &account));
    EXPECT_STREQ(account.m_szExtra, "");
    // The account text sits at offset 0, so the record's address is also the address of its
    // account.
    EXPECT_EQ(static_cast<const void*>(&account), static_cast<const void*>(account.m_szAccount));

    const auto local = QMVLocalZJAccount("1002", "0102");
    EXPECT_STREQ(local.m_szAccountType, "ZJACCOUNT");
    EXPECT_TRUE(QMVSameZJAccount(local, account));
    EXPECT_FALSE(QMVSameZJAccount(local, QMVLocalZJAccount("1002", "0103")));
}

TEST(QMVTradeLoginRecords, ListsOfCodesAndNames)
{
    const auto brokers = QMVCodeNameList({Row({"01", "一号证券"}), Row({"02"}), Row({"03", "三号证券", "x"})});
    // The row with a single cell is left out and a third cell is ignored, so 03 moves up to index
    // 1.
    ASSERT_EQ(brokers.size(), 2u);
    EXPECT_STREQ(brokers[1].m_szCode, "03");
    EXPECT_STREQ(brokers[1].m_szName, "三号证券");

    const auto types = QMVAccountTypeList("ZJACCOUNT|资金账号|SHACCOUNT|上海股东|ODD");
    // Codes and names come in pairs; ODD has no name after it and is dropped.
    ASSERT_EQ(types.size(), 2u);
    EXPECT_STREQ(types[1].m_szCode, "SHACCOUNT");
    EXPECT_STREQ(types[1].m_szName, "上海股东");
    EXPECT_TRUE(QMVAccountTypeList("").empty());
}

TEST(QMVTradeLoginRecords, LoginRecordCutsLongTextsAndLeavesTheRestZero)
{
    const auto account = QMVLocalZJAccount("1001", "0101");
    const std::string longPassword(70, 'p');
    JYLoginData data = QMVMakeLoginData(7, account, longPassword, "", 16);
    EXPECT_EQ(data.m_nKey, 7);
    // Of 70 characters 63 are kept, followed by the ending zero.
    EXPECT_EQ(std::string(data.m_strPwd), std::string(63, 'p'));
    EXPECT_STREQ(data.m_accountType, "ZJACCOUNT");
    EXPECT_EQ(data.m_nLoginType, 16);
    EXPECT_EQ(data.m_strDtPwd[0], 0);
    EXPECT_EQ(data.m_nChange, 0);
    EXPECT_EQ(data.m_nPassType, 0);

    QMVClearLoginData(&data);
    const JYLoginData zero{};
    // Compares bytes, not strings, so the tail of a password behind an early zero would be noticed
    // too.
    EXPECT_EQ(std::memcmp(&data, &zero, sizeof(data)), 0);
}

TEST(QMVTradeLoginRecords, AddAccountLoginIsAStockLogin)
{
    const JYLoginData data = QMVMakeAddAccountLogin(9, "ZJACCOUNT", "0101", "1001", "secret");
    EXPECT_EQ(data.m_nLoginType, 0);
    QMVCHqDataBuffer text;
    QMVExchangeDealRequest::JYLogin(data, &text);
    EXPECT_NE(text.Find("Action=100\r\n"), -1);
    EXPECT_NE(text.Find("account=1001\r\n"), -1);
}
