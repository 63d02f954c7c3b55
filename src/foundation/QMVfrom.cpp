/*
 * Loads the channel file into a profile and answers lookups from it. InitPath reads the bytes and
 * InitContent parses them, copying the version texts into the public fields; the indicator names
 * and tips are looked up in the profile at each call.
 */
#include "foundation/QMVfrom.h"

#include <QFile>

#include <string>

std::unique_ptr<QMVfrom> g_pQMVfrom;

namespace
{

constexpr const char* kSystem = "system";
constexpr const char* kTech = "techindexmsg";

// Ties a key of the file to the member it fills, so a new version text needs one row here.
struct VersionKey
{
    const char* key;
    QMVCHqDataBuffer QMVfrom::*field;
};

const VersionKey kVersionKeys[] = {
    {"cfrom", &QMVfrom::m_strcfrom},
    {"sysver", &QMVfrom::m_strsysver},
    {"fromver", &QMVfrom::m_strfromver},
    {"innver", &QMVfrom::m_strInnerVer},
};

} // namespace

bool QMVfrom::InitPath(const QMVCHqDataBuffer* path)
{
    return path && InitPath(path->GetNsString());
}

bool QMVfrom::InitPath(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    InitContent(file.readAll());
    m_profile.SetFileName(path);
    return true;
}

void QMVfrom::InitContent(const QByteArray& bytes)
{
    // A key missing from the file leaves its field as it was, so m_strcfrom keeps its built-in
    // text.
    m_profile.SetContent(bytes);
    for (const auto& [key, field] : kVersionKeys)
        if (const auto value = m_profile.GetValue(kSystem, key))
            (this->*field).CopyStr(std::string_view(*value));
}

std::optional<QMVCHqDataBuffer> QMVfrom::TechValue(const std::string& key) const
{
    const auto value = m_profile.GetValue(kTech, key);
    if (!value)
        return std::nullopt;
    return QMVCHqDataBuffer(std::string_view(*value));
}

std::optional<QMVCHqDataBuffer> QMVfrom::GetQuestionName(int32_t id) const
{
    // For id 5 the name is under "5_NAME" and the tip under "5".
    return TechValue(std::to_string(id) + "_NAME");
}

std::optional<QMVCHqDataBuffer> QMVfrom::GetQuestionTip(int32_t id) const
{
    return TechValue(std::to_string(id));
}

bool QMVfrom::IsQuestionIndex(int32_t id) const
{
    const auto name = GetQuestionName(id);
    // A missing name and an empty one both mean that there is no such indicator.
    return name && !name->IsEmpty();
}
