#include "foundation/QMVGridData.h"

QMVGridData::QMVGridData(const QString& name, uint32_t color)
    : nsName(name)
{
    SetColor(color);
}

QString QMVGridData::GetGridKey(int row, int col)
{
    return QString::number(row) + QLatin1Char('-') + QString::number(col);
}

void QMVGridData::SetStrData(const char* text, uint32_t color)
{
    SetStrData(text, color, false);
}

void QMVGridData::SetStrData(const char* text, uint32_t color, bool bCheck)
{
    const QString next = (text && *text) ? QString::fromUtf8(text) : QString();
    cChanged = (bCheck && !nsName.isEmpty() && nsName != next) ? 1 : 0;
    nsName = next;
    SetColor(color);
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
}
