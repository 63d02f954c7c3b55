#pragma once

#include "foundation/QMVCHqDataBuffer.h"
#include "foundation/QMVCProfileManager.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The product's switches, ports and web addresses, read from
// "QMVSystermSetting.ini" (section [SystemSetting]). Every field keeps its
// default until InitPath reads a file that sets it.
class QMVCSystermConfig
{
public:
    QMVCSystermConfig();

    // Reads the settings file at the path; false when it cannot be read (the
    // fields then keep their defaults).
    bool InitPath(const QString& path);
    bool InitPath(const QMVCHqDataBuffer* path);
    // Reads the settings from the bytes of a file.
    void InitContent(const QByteArray& bytes);

    // The trimmed value of a key, the default text when it is missing;
    // nothing while no file is held.
    std::optional<QMVCHqDataBuffer> GetSysCFGInfo(const char* section, const char* item, const char* def) const;
    // The same lookup stored into *value: "0x" text as hexadecimal, other text
    // by its leading decimal digits; an empty or missing value, or one without
    // digits, leaves *value unchanged.
    std::optional<QMVCHqDataBuffer> GetSysCFGInfo(const char* section, const char* item, const char* def,
                                                  int32_t* value) const;

    // Whether the code begins with one of the configured fund-code prefixes.
    bool IsFundCode(const char* code) const;
    bool IsFundCodeEx(const QString& code) const;

    int32_t m_nApplyCode = 0;
    bool m_bUseNewQueryStyle = true;
    int8_t m_bHiddenBottomBar = 0;
    QMVCHqDataBuffer m_strCompanyName{"QMV"};
    // The multi-group watch list; no key sets it.
    int8_t m_nMuliUserStock = 0;
    QMVCHqDataBuffer m_strFundGSDM;
    QMVCHqDataBuffer m_sYYBCode{"16384"};
    QMVCHqDataBuffer m_strQHYYBCode{"0"};
    QMVCHqDataBuffer m_strRZRQYYBCode{"0"};

    int8_t m_bJHOpen = 0;
    int32_t m_qmvJHPort = 7778;
    QMVCHqDataBuffer m_strDefWAPURL;
    QMVCHqDataBuffer m_strDefURLSTR;
    int32_t m_nJYServerPort = 7778;
    int32_t m_nHQServerPort = 8001;
    // The key both ends of the trading link scramble their payloads with.
    QMVCHqDataBuffer m_strJYScrambleKey{"QMV.trade"};
    int8_t m_bLockScreenTradeOut = 0;

    int8_t m_bReturnQueryStock = 0;
    int8_t m_bSupportHisTrend = 0;
    int8_t m_bSupportHQPMD = 0;
    int32_t m_nHQPMDWidth = 0;
    int8_t m_bSupportMultiAccount = 0;
    int8_t m_bSupportRZRQ = 0;
    int8_t m_bSupportDFCG = 0;
    int8_t m_cJiZhongJY = 0;
    int8_t m_bSupportJJGPTrade = 0;
    int8_t m_bSearchToTrade = 1;
    int32_t m_nWTPWModifyList = 1;

    QMVCHqDataBuffer m_strWebF9URL;
    QMVCHqDataBuffer m_strWebF10URL;
    QMVCHqDataBuffer m_strWebWarningURL;
    int8_t m_bSplitTitleAndBody = 0;
    QMVCHqDataBuffer m_strAboutCopyright;
    int8_t m_bOpenChangeServerAdd = 0;

    // Comma-separated code prefixes that mark a fund.
    QMVCHqDataBuffer m_strFundCodePrefix{"15,16,18,50,51,52"};

private:
    void LoadFields();

    std::unique_ptr<QMVCProfileManager> m_pProfile;
    std::vector<std::string> m_ayFundPrefix;
};

// Created at start-up; null before that.
extern std::unique_ptr<QMVCSystermConfig> g_pSystermConfig;
