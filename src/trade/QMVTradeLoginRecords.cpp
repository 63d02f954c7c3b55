/*
 * Converts reply rows and delimited text into the fixed-size account, code-name and login records
 * used at trade login. Rows too short for their record are refused or skipped, and fields not
 * supplied stay zero. An account record, read from a row or built locally, feeds QMVMakeLoginData,
 * and QMVClearLoginData wipes the login record afterwards.
 */
#include "trade/QMVTradeLoginRecords.h"

#include "platform/Secret.h"
#include "protocol/QMVWireReader.h"

#include <cstring>

namespace
{
// A missing cell reads as empty. The view points into the row and is valid only as long as the row
// is.
std::string_view Cell(const std::vector<QMVCHqDataBuffer>& row, std::size_t i)
{
    return i < row.size() ? row[i].View() : std::string_view();
}

template <std::size_t N>
std::string_view Field(const char (&field)[N])
{
    // The length is bounded by the array, so a field filled to its last byte without a terminator
    // is still read correctly.
    return {field, ::strnlen(field, N)};
}
} // namespace

// Needs the first four cells; cells 4 and 6 are optional and cell 5 is not read. The record is
// built aside and assigned last, so a false return leaves *out unchanged.
bool QMVZJAccountFromRow(const std::vector<QMVCHqDataBuffer>& row, ZJAccountInfo* out)
{
    if (!out || row.size() < 4)
        return false;
    ZJAccountInfo account{};
    qmv::SetFieldText(account.m_szAccount, Cell(row, 0));
    qmv::SetFieldText(account.m_szAccountType, Cell(row, 1));
    qmv::SetFieldText(account.m_szCellIndex, Cell(row, 2));
    qmv::SetFieldText(account.m_szRemark, Cell(row, 3));
    if (const auto mark = Cell(row, 4); !mark.empty())
        account.m_cComPwd = mark.front();
    if (row.size() > 6 && !Cell(row, 6).empty())
        qmv::SetFieldText(account.m_szExtra, Cell(row, 6));
    *out = account;
    return true;
}

ZJAccountInfo QMVLocalZJAccount(std::string_view account, std::string_view cellIndex)
{
    ZJAccountInfo out{};
    qmv::SetFieldText(out.m_szAccount, account);
    qmv::SetFieldText(out.m_szAccountType, kZJAccountType);
    qmv::SetFieldText(out.m_szCellIndex, cellIndex);
    return out;
}

// Account and cell index alone identify an account. Type and remark are ignored, so a record from
// QMVLocalZJAccount can match one read from a row.
bool QMVSameZJAccount(const ZJAccountInfo& a, const ZJAccountInfo& b)
{
    return Field(a.m_szAccount) == Field(b.m_szAccount) && Field(a.m_szCellIndex) == Field(b.m_szCellIndex);
}

// Reads from row 0, so a heading row in the grid would become an entry.
std::vector<CodeNameInfo> QMVCodeNameList(const std::vector<std::vector<QMVCHqDataBuffer>>& grid)
{
    std::vector<CodeNameInfo> out;
    for (const auto& row : grid)
    {
        if (row.size() < 2)
            continue;
        CodeNameInfo entry{};
        qmv::SetFieldText(entry.m_szCode, Cell(row, 0));
        qmv::SetFieldText(entry.m_szName, Cell(row, 1));
        out.push_back(entry);
    }
    return out;
}

// Reads alternating codes and names: 1|A|2|B gives the pairs 1 with A and 2 with B. A pair with an
// empty code is skipped.
std::vector<CodeNameInfo> QMVAccountTypeList(std::string_view text)
{
    std::vector<std::string_view> parts;
    while (!text.empty())
    {
        const std::size_t bar = text.find('|');
        parts.push_back(text.substr(0, bar));
        if (bar == std::string_view::npos)
            break;
        text.remove_prefix(bar + 1);
    }
    std::vector<CodeNameInfo> out;
    // The bound drops an unpaired last part, so 1|A|2 yields only the first pair.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
    {
        if (parts[i].empty())
            continue;
        CodeNameInfo entry{};
        qmv::SetFieldText(entry.m_szCode, parts[i]);
        qmv::SetFieldText(entry.m_szName, parts[i + 1]);
        out.push_back(entry);
    }
    return out;
}

// The returned record holds both passwords, so the caller should pass it to QMVClearLoginData once
// it has been used.
JYLoginData QMVMakeLoginData(int32_t nKey, const ZJAccountInfo& account, std::string_view password,
                             std::string_view commPassword, int32_t nLoginType)
{
    JYLoginData data{};
    data.m_nKey = nKey;
    qmv::SetFieldText(data.m_accountType, Field(account.m_szAccountType));
    qmv::SetFieldText(data.m_account, Field(account.m_szAccount));
    qmv::SetFieldText(data.m_cellIndex, Field(account.m_szCellIndex));
    qmv::SetFieldText(data.m_strPwd, password);
    qmv::SetFieldText(data.m_strCommPwd, commPassword);
    data.m_nLoginType = nLoginType;
    return data;
}

// Leaves the communication password and login type at zero. The cell index comes before the
// account here, and since both are string views the compiler will not notice a swap.
JYLoginData QMVMakeAddAccountLogin(int32_t nKey, std::string_view accountType, std::string_view cellIndex,
                                   std::string_view account, std::string_view password)
{
    JYLoginData data{};
    data.m_nKey = nKey;
    qmv::SetFieldText(data.m_accountType, accountType);
    qmv::SetFieldText(data.m_cellIndex, cellIndex);
    qmv::SetFieldText(data.m_account, account);
    qmv::SetFieldText(data.m_strPwd, password);
    return data;
}

void QMVClearLoginData(JYLoginData* data)
{
    if (!data)
        return;
    qmv::WipeRecord(*data);
}
