/*
 * Fills the settings object from INI text by means of a table that pairs each key with a pointer
 * to the member it sets. The constructor runs LoadFields without a profile, which leaves the
 * member defaults and only derives the fund prefix list. InitPath reads the bytes and passes them
 * to InitContent, which builds a new profile and runs LoadFields again. GetSysCFGInfo bypasses the
 * table and asks the held profile directly, so it reaches any section.
 */
#include "foundation/QMVCSystermConfig.h"

#include <QFile>

#include <variant>

std::unique_ptr<QMVCSystermConfig> g_pSystermConfig;

namespace
{

constexpr const char* kSection = "SystemSetting";

using Field = std::variant<int32_t QMVCSystermConfig::*, int8_t QMVCSystermConfig::*, bool QMVCSystermConfig::*,
                           QMVCHqDataBuffer QMVCSystermConfig::*>;

// A new setting needs a member with its default and one row in the table. The member's type
// selects how LoadFields converts the text.
struct Setting
{
    const char* key;
    Field field;
};

// One row for each key of [SystemSetting]; the defaults are the members' own.
const Setting kSettings[] = {
    {"ApplyCode", &QMVCSystermConfig::m_nApplyCode},
    {"UseNewQueryStyle", &QMVCSystermConfig::m_bUseNewQueryStyle},
    {"HiddenBottomBar", &QMVCSystermConfig::m_bHiddenBottomBar},
    {"CompanyName", &QMVCSystermConfig::m_strCompanyName},
    {"FundGSDM", &QMVCSystermConfig::m_strFundGSDM},
    {"YYBCode", &QMVCSystermConfig::m_sYYBCode},
    {"QHYYBCode", &QMVCSystermConfig::m_strQHYYBCode},
    {"RZRQYYBCode", &QMVCSystermConfig::m_strRZRQYYBCode},
    {"qmvJHOpen", &QMVCSystermConfig::m_bJHOpen},
    {"qmvJHPort", &QMVCSystermConfig::m_qmvJHPort},
    {"DefWAPURL", &QMVCSystermConfig::m_strDefWAPURL},
    {"DefURLSTR", &QMVCSystermConfig::m_strDefURLSTR},
    {"JYServerPort", &QMVCSystermConfig::m_nJYServerPort},
    {"HQServerPort", &QMVCSystermConfig::m_nHQServerPort},
    {"JYScrambleKey", &QMVCSystermConfig::m_strJYScrambleKey},
    {"LockScreenTradeOut", &QMVCSystermConfig::m_bLockScreenTradeOut},
    {"ReturnQueryStock", &QMVCSystermConfig::m_bReturnQueryStock},
    {"SupportHisTrend", &QMVCSystermConfig::m_bSupportHisTrend},
    {"SupportHQPMD", &QMVCSystermConfig::m_bSupportHQPMD},
    {"HQPMDWidth", &QMVCSystermConfig::m_nHQPMDWidth},
    {"SupportMultiAccount", &QMVCSystermConfig::m_bSupportMultiAccount},
    {"SupportRZRQ", &QMVCSystermConfig::m_bSupportRZRQ},
    {"SupportDFCG", &QMVCSystermConfig::m_bSupportDFCG},
    {"JiZhongJY", &QMVCSystermConfig::m_cJiZhongJY},
    {"SupportJJGPTrade", &QMVCSystermConfig::m_bSupportJJGPTrade},
    {"SearchToTrade", &QMVCSystermConfig::m_bSearchToTrade},
    {"WTPWModifyList", &QMVCSystermConfig::m_nWTPWModifyList},
    {"WebF9URL", &QMVCSystermConfig::m_strWebF9URL},
    {"WebF10URL", &QMVCSystermConfig::m_strWebF10URL},
    {"WebWarningURL", &QMVCSystermConfig::m_strWebWarningURL},
    {"SplitTitleAndBody", &QMVCSystermConfig::m_bSplitTitleAndBody},
    {"AboutCopyright", &QMVCSystermConfig::m_strAboutCopyright},
    {"OpenChangeServerAdd", &QMVCSystermConfig::m_bOpenChangeServerAdd},
    {"FundCodePrefix", &QMVCSystermConfig::m_strFundCodePrefix},
};

} // namespace

QMVCSystermConfig::QMVCSystermConfig()
{
    LoadFields();
}

bool QMVCSystermConfig::InitPath(const QMVCHqDataBuffer* path)
{
    return path && InitPath(path->GetNsString());
}

bool QMVCSystermConfig::InitPath(const QString& path)
{
    // The file is opened before anything is changed, so a failed read leaves the earlier profile
    // and fields as they were.
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    InitContent(file.readAll());
    // This must follow InitContent, which replaces the profile object and with it any file name
    // set before.
    m_pProfile->SetFileName(path);
    return true;
}

void QMVCSystermConfig::InitContent(const QByteArray& bytes)
{
    m_pProfile = std::make_unique<QMVCProfileManager>();
    m_pProfile->SetContent(bytes);
    LoadFields();
}

// Fields whose key is absent are not reset, so after a second load they keep what the first one
// gave them.
void QMVCSystermConfig::LoadFields()
{
    if (m_pProfile)
    {
        for (const auto& setting : kSettings)
        {
            const auto value = m_pProfile->GetValue(kSection, setting.key);
            // An empty value counts as not set: "CompanyName=" leaves the present name, so a file
            // cannot blank a text field.
            if (!value || value->empty())
                continue;
            std::visit(
                [&](auto member)
                {
                    using T = std::remove_reference_t<decltype(this->*member)>;
                    // Text members take the value as it is, the others take its number. Text
                    // without digits leaves the member unchanged.
                    if constexpr (std::is_same_v<T, QMVCHqDataBuffer>)
                    {
                        (this->*member).CopyStr(*value);
                    }
                    else if (const auto number = QMVParseIniInt(*value))
                    {
                        // The number is narrowed to the member's type: 2 makes a bool true, and an
                        // int8_t keeps the low 8 bits.
                        this->*member = static_cast<T>(*number);
                    }
                },
                setting.field);
        }
    }
    m_nMuliUserStock = 0;
    // The prefix list is rebuilt after the table has run, because the FundCodePrefix row may just
    // have changed its source text. Without the clear, a reload would add to the old prefixes.
    m_ayFundPrefix.clear();
    for (auto rest = m_strFundCodePrefix.View(); !rest.empty();)
    {
        const auto comma = rest.find(',');
        const auto piece = QMVTrim(rest.substr(0, comma));
        // Empty pieces must be dropped, since every code starts with an empty prefix and
        // IsFundCode would accept them all. "15, 16,,18" gives "15", "16" and "18".
        if (!piece.empty())
            m_ayFundPrefix.emplace_back(piece);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
}

std::optional<QMVCHqDataBuffer> QMVCSystermConfig::GetSysCFGInfo(const char* section, const char* item,
                                                                 const char* def) const
{
    if (!m_pProfile || !section || !item)
        return std::nullopt;
    const auto value = m_pProfile->GetValue(section, item);
    // Only a missing key yields the default. A key that is present with an empty value yields
    // empty text.
    if (!value)
        return QMVCHqDataBuffer(def);
    return QMVCHqDataBuffer(std::string_view(*value));
}

std::optional<QMVCHqDataBuffer> QMVCSystermConfig::GetSysCFGInfo(const char* section, const char* item, const char* def,
                                                                 int32_t* value) const
{
    auto text = GetSysCFGInfo(section, item, def);
    // The number is taken from the text being returned, so for a missing key a default of "5"
    // stores 5.
    if (text && value)
        if (const auto number = QMVParseIniInt(text->View()))
            *value = *number;
    return text;
}

bool QMVCSystermConfig::IsFundCode(const char* code) const
{
    if (!code || !*code)
        return false;
    const std::string_view text(code);
    // With the default prefixes "510300" matches through "51", while "600000" matches none.
    for (const auto& prefix : m_ayFundPrefix)
        if (text.starts_with(prefix))
            return true;
    return false;
}

bool QMVCSystermConfig::IsFundCodeEx(const QString& code) const
{
    // The temporary UTF-8 bytes live until the full expression ends, so the pointer stays valid
    // throughout the call.
    return !code.isNull() && IsFundCode(code.toUtf8().constData());
}
