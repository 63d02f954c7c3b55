#pragma once

#include "foundation/QMVCProfileManager.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One quote-list column of a layout.
struct QMVColumnConfig
{
    int16_t m_nColCode = 0;
    QString m_nsName;
    uint32_t m_ulColor = 0xFFFFFF;
    int32_t m_nFontSize = 16;
    int32_t m_nWidth = 80;
    int8_t m_cShow = 1;
    bool m_bCanSort = false;
};

// The quote-list column layouts by list kind, from "QmvSysColParam.ini" with
// the user's own layouts (the user-defaults key "qmvcolumn", same dialect)
// taking the place of the bundle's sections of the same name.
//
// A section is named by a market type in hexadecimal ("0x1100") or is
// "default". Each entry, in file order, is one column:
//   name = code, width, font size, colour, shown, sortable
// with the colour as 0x00RRGGBB and the flags 0 or 1.
class QMVSysColumn
{
public:
    // Loads the layouts of the bundle file and of the user's defaults.
    QMVSysColumn();
    QMVSysColumn(const QByteArray& bundleText, const QByteArray& userText);

    // Where the default constructor reads from; set at start-up. By default
    // the bundle's file (the --bundle overlay's when it has one) and no user
    // layouts.
    static void SetSources(const QString& bundleFile, const QByteArray& userText);
    static constexpr const char* kUserDefaultsKey = "qmvcolumn";

    // The section for a market type: the type itself when a section is named
    // by it, else type & 0xFFF0, else type & 0xF000, else the type unchanged.
    int32_t GetSection(int32_t marketType) const;
    static std::string SectionKey(int32_t marketType);
    // Appends the shown columns of the section named by key (of "default" when
    // there is none); the codes 10058 and 10152 are taken even when hidden.
    // The number of columns in the list.
    int GetColAy(const char* key, std::vector<QMVColumnConfig>& columns) const;
    int GetColAy(int32_t marketType, std::vector<QMVColumnConfig>& columns) const;

private:
    void Load(const QByteArray& text);

    std::map<std::string, std::vector<QMVColumnConfig>> m_layouts; // by upper-cased section
};
