#include "foundation/QMVGridData.h"

#include <QAnyStringView>
#include <QUtf8StringView>

#include <array>
#include <charconv>
#include <vector>

QMVGridData::QMVGridData(const QString& name, uint32_t color)
    : nsName(name)
{
    SetColor(color);
}

namespace
{
QString WrittenKey(int row, int col)
{
    std::array<char, 24> text{};
    char* end = std::to_chars(text.data(), text.data() + 11, row).ptr;
    *end++ = '-';
    end = std::to_chars(end, text.data() + text.size(), col).ptr;
    return QString::fromLatin1(text.data(), qsizetype(end - text.data()));
}
} // namespace

QString QMVGridData::GetGridKey(int row, int col)
{
    // A list looks a key up for every cell it fills, at every reply and push:
    // the keys of the rows and columns of a page are written once.
    constexpr int kRows = 128;
    constexpr int kCols = 64;
    if (row < 0 || row >= kRows || col < 0 || col >= kCols)
        return WrittenKey(row, col);
    thread_local std::vector<QString> written(std::size_t(kRows * kCols));
    QString& key = written[std::size_t(row) * kCols + std::size_t(col)];
    if (key.isNull())
        key = WrittenKey(row, col);
    return key;
}

void QMVGridData::SetStrData(const char* text, uint32_t color)
{
    SetStrData(text, color, false);
}

void QMVGridData::SetStrData(const char* text, uint32_t color, bool bCheck)
{
    // The same text again (as many cells of a push are) is kept, not made anew.
    if (text && *text && QAnyStringView::compare(nsName, QUtf8StringView(text)) == 0)
        cChanged = 0;
    else
    {
        const QString next = (text && *text) ? QString::fromUtf8(text) : QString();
        cChanged = (bCheck && !nsName.isEmpty() && nsName != next) ? 1 : 0;
        nsName = next;
    }
    SetColor(color);
    cPending = 0;
}

void QMVGridData::SetColor(uint32_t color)
{
    ulColor = color;
    clColor = QColor::fromRgb(QRgb(color & 0xFFFFFF));
}

void QMVGridData::ClearData()
{
    nsName.clear();
    clColor = Qt::white;
    cChanged = 0;
    ulColor = 0;
    cPending = 0;
}
