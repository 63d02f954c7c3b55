#pragma once

#include <QString>

#include <cstdint>

// List kinds of a quote list.
namespace QMVReportKind
{
inline constexpr int Paiming = 1;      // ranking
inline constexpr int SysBlock = 2;     // server block
inline constexpr int LocBlock = 3;     // local block file
inline constexpr int UserStock = 4;    // watch list
inline constexpr int RecentBrowse = 5; // recently viewed
inline constexpr int Special = 6;      // comprehensive ranking
} // namespace QMVReportKind

// The description of a quote list: market, list kind, page name, title and
// sort column. A new one describes the Shanghai A-share ranking.
class QMVReportInfo
{
public:
    uint16_t m_nReportType = 0x1101;
    int m_nCurReportType = QMVReportKind::Paiming;
    QString m_strPageName = QStringLiteral("上证A股");
    QString m_strTitleName = QStringLiteral("上证A股");
    int m_nSortColumn = 10057;

    // Page name, market, sort column and list kind; the title becomes the
    // page name.
    void SetData(const QString& name, uint16_t market, int pageItem, int curReportType);
    // Page name, market, sort column, list kind and title of another; nothing
    // for none.
    void CopyData(const QMVReportInfo* other);
    // Sort column and list kind become -1.
    void Empty();
    // A page name, and neither sort column nor list kind negative.
    bool IsValid() const;

    bool IsPaiming() const { return m_nCurReportType == QMVReportKind::Paiming; }
    bool IsSysBlock() const { return m_nCurReportType == QMVReportKind::SysBlock; }
    bool IsLocBlock() const { return m_nCurReportType == QMVReportKind::LocBlock; }
    bool IsUserStock() const { return m_nCurReportType == QMVReportKind::UserStock; }
    bool IsRecentBrowse() const { return m_nCurReportType == QMVReportKind::RecentBrowse; }
    bool IsSpecial() const { return m_nCurReportType == QMVReportKind::Special; }
    // The lists kept on this device: local blocks, the watch list and the
    // recently viewed stocks.
    bool IsLocStock() const { return IsLocBlock() || IsUserStock() || IsRecentBrowse(); }
};
