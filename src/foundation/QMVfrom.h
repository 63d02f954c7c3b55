#pragma once

#include "foundation/QMVCHqDataBuffer.h"
#include "foundation/QMVCProfileManager.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

// The channel file "QMVfrom.ini": the channel tag and version texts sent in
// request headers ([system]) and the names and help texts of the technical
// indicators ([techindexmsg]).
class QMVfrom
{
public:
    // Reads the file at the path; false when it cannot be read (the texts then
    // keep their defaults).
    bool InitPath(const QString& path);
    bool InitPath(const QMVCHqDataBuffer* path);
    void InitContent(const QByteArray& bytes);

    // The value of "<id>_NAME", nothing when missing.
    std::optional<QMVCHqDataBuffer> GetQuestionName(int32_t id) const;
    // The value of "<id>", nothing when missing.
    std::optional<QMVCHqDataBuffer> GetQuestionTip(int32_t id) const;
    // True when the indicator has a non-empty name.
    bool IsQuestionIndex(int32_t id) const;

    QMVCHqDataBuffer m_strcfrom{"qmv.iphone"};
    QMVCHqDataBuffer m_strsysver;
    QMVCHqDataBuffer m_strfromver;
    QMVCHqDataBuffer m_strInnerVer;

private:
    std::optional<QMVCHqDataBuffer> TechValue(const std::string& key) const;

    QMVCProfileManager m_profile;
};

// Created at start-up; null before that.
extern std::unique_ptr<QMVfrom> g_pQMVfrom;
