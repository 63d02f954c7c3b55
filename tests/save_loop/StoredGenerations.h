#pragma once
// Generations of the client's stored files: one generation writes every kind
// of file the client keeps, each through its own writer, with contents that
// name the generation and whose length changes from one generation to the
// next, so that a file holding part of one and part of another, or cut short,
// never reads as a generation. Shared by the program that saves in a loop and
// the tests that kill it or fill the disk under it.
#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVCProfileManager.h"
#include "foundation/QMVTextUtil.h"
#include "platform/UserDefaults.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/core/QMVStoredData.h"
#include "trade/QMVAccountData.h"

#include <QSettings>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace saveloop
{
// The stored files, in the order a generation writes them.
enum class Kind
{
    PropertyList, // the format of the server list and the recent logins
    Ini,          // the format of the display settings and the grid dates
    StoredData,   // the code tables and the market table
    WatchList,
    WatchListCheck,
    Defaults,
    Count
};
constexpr int kKinds = int(Kind::Count);
inline const char* const kNames[kKinds] = {"property list", "INI file",    "stored data",
                                           "watch list",    "watch check", "user defaults"};

inline const QString kPropertyListName = QStringLiteral("SaveLoop.plist");
inline const QString kStoredName = QStringLiteral("SaveLoop.dat");
inline const char* const kSection = "SaveLoop";

// "g<N>;" repeated to a length that depends on N: up to about 110 KB.
inline std::string Body(int generation, std::size_t limit = 0)
{
    const std::string unit = "g" + std::to_string(generation) + ";";
    std::size_t length = 4096 + std::size_t(generation % 13) * 8192;
    if (limit != 0 && length > limit)
        length = limit;
    std::string body;
    body.reserve(length + unit.size());
    while (body.size() < length)
        body += unit;
    body.resize(length);
    return body;
}

// The watch-list check texts are read back only up to 64 KiB.
constexpr std::size_t kCheckLimit = 30000;

inline std::vector<StockUserInfo> WatchList(int generation)
{
    std::vector<StockUserInfo> list(std::size_t(50 + generation % 400));
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        list[i].m_ciStockCode.m_cCodeType = 0x1101;
        char code[24];
        std::snprintf(code, sizeof(code), "6%05zu", i % 100000);
        SetCodeText(list[i].m_ciStockCode, code);
        list[i].m_lPrevClose = generation;
        list[i].m_l5DayVol = uint32_t(i);
    }
    return list;
}

inline QString IniPath()
{
    return QMVCMacFilePath::DataRoot() + QStringLiteral("Setting/SaveLoop.ini");
}

// Writes one generation of every file; whether each write succeeded.
inline std::vector<bool> Save(int generation)
{
    const std::string body = Body(generation);
    const std::string number = std::to_string(generation);
    std::vector<bool> saved(kKinds, false);

    QVariantMap map;
    map.insert(QStringLiteral("Generation"), generation);
    map.insert(QStringLiteral("Body"), QString::fromStdString(body));
    saved[int(Kind::PropertyList)] = QMVCMacFilePath::writeApplicationData(map, kPropertyListName);

    QMVCProfileManager ini(IniPath());
    saved[int(Kind::Ini)] = ini.SetValues(kSection, {{"Generation", number}, {"Body", body}});

    saved[int(Kind::StoredData)] = QMVStoredData::Write(kStoredName, QByteArray::fromStdString(number + "\n" + body));
    saved[int(Kind::WatchList)] = QMVCMsgWnd::SetUserStock(0, WatchList(generation)) == 0;
    saved[int(Kind::WatchListCheck)] =
        QMVAccountData::SaveUserStockCRC(0, QMVCHqDataBuffer(number + ":" + Body(generation, kCheckLimit)));
    saved[int(Kind::Defaults)] =
        qmv::UserDefaults::setValue(QLatin1String(kSection), QString::fromStdString(number + ":" + body));
    return saved;
}

// The generation a file holds, read by the client's own reader; nothing when
// the file is missing, unreadable, or not wholly one generation.
inline std::optional<int> Read(Kind kind, const QString& defaultsPath)
{
    const auto whole = [](const std::string& text, std::size_t limit = 0) -> std::optional<int>
    {
        const auto colon = text.find_first_of(":\n");
        int32_t number = -1;
        if (colon == std::string::npos || !qmv::ParseInt(std::string_view(text).substr(0, colon), number) ||
            number < 0 || text.substr(colon + 1) != Body(number, limit))
            return std::nullopt;
        return number;
    };
    switch (kind)
    {
    case Kind::PropertyList:
    {
        const QVariantMap map = QMVCMacFilePath::readApplicationData(kPropertyListName);
        const int generation = map.value(QStringLiteral("Generation"), -1).toInt();
        if (generation < 0 || map.value(QStringLiteral("Body")).toString().toStdString() != Body(generation))
            return std::nullopt;
        return generation;
    }
    case Kind::Ini:
    {
        QMVCProfileManager ini(IniPath());
        if (!ini.ReadIniFile())
            return std::nullopt;
        return whole(ini.GetValue(kSection, "Generation", "") + ":" + ini.GetValue(kSection, "Body", ""));
    }
    case Kind::StoredData:
    {
        const auto payload = QMVStoredData::Read(kStoredName);
        return payload ? whole(payload->toStdString()) : std::nullopt;
    }
    case Kind::WatchList:
    {
        const auto list = QMVCMsgWnd::ReadStockFile(QMVCMsgWnd::UserStockFile(0));
        if (list.empty())
            return std::nullopt;
        const auto expected = WatchList(list.front().m_lPrevClose);
        const bool same =
            list.size() == expected.size() && std::equal(list.begin(), list.end(), expected.begin(),
                                                         [](const StockUserInfo& a, const StockUserInfo& b)
                                                         { return std::memcmp(&a, &b, sizeof(a)) == 0; });
        return same ? std::optional<int>(list.front().m_lPrevClose) : std::nullopt;
    }
    case Kind::WatchListCheck:
    {
        const auto check = QMVAccountData::LoadUserStockCRC(0);
        return check ? whole(std::string(check->View()), kCheckLimit) : std::nullopt;
    }
    case Kind::Defaults:
    {
        // A fresh reader, as the next start of the client would have.
        const QSettings settings(defaultsPath, QSettings::IniFormat);
        return whole(settings.value(QLatin1String(kSection)).toString().toStdString());
    }
    case Kind::Count:
        break;
    }
    return std::nullopt;
}

} // namespace saveloop
