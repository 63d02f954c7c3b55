#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <vector>

// One result of the older stock search: name, code, place (the market type
// in decimal) and pinyin, under the keys "kStockName", "kStockCode",
// "kStockPlace" and "kStockPY".
class QMVStockDataContain
{
public:
    QMVStockDataContain() = default;
    explicit QMVStockDataContain(const QVariantMap& info)
        : m_StockInfo(info)
    {
    }

    void SetStockInfo(const QVariantMap& info) { m_StockInfo = info; }
    QString StockName() const { return m_StockInfo.value(QStringLiteral("kStockName")).toString(); }
    QString StockCode() const { return m_StockInfo.value(QStringLiteral("kStockCode")).toString(); }
    QString StockPlace() const { return m_StockInfo.value(QStringLiteral("kStockPlace")).toString(); }
    QString StockPY() const { return m_StockInfo.value(QStringLiteral("kStockPY")).toString(); }

    QVariantMap m_StockInfo;
};

// The older search's model: up to four Shenzhen securities whose code
// begins with the text, from the code tables, once they look loaded.
class QMVStockDataManager
{
public:
    static constexpr int kMaxResults = 4;
    static constexpr const char* kStoreFile = "socketData.plist";

    void setSearchString(const QString& text);
    const std::vector<QMVStockDataContain>& searchResultsArray() const { return m_searchArray; }
    // Reads the bundle's store file (nothing when it is missing).
    void initFromDisk();
    bool isDataAvailable() const { return m_bDataAvailable; }
    const QString& currentSearchString() const { return m_currentSearchString; }
    // Whether the last text was looked for in loaded code tables: before they
    // are loaded an empty list says nothing of the text.
    bool searchRan() const { return m_bSearchRan; }

    QVariantList m_storeInfo;

private:
    QString m_currentSearchString;
    std::vector<QMVStockDataContain> m_searchArray;
    bool m_bDataAvailable = false;
    bool m_bSearchRan = false;
};
