#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

// One cell of a grid: its text, its colour (0x00RRGGBB and as a colour),
// whether the last checked set changed the text, and whether the text is
// still to be formatted from newer figures (a list formats the cells of a
// pushed row when they are shown).
class QMVGridData
{
public:
    QMVGridData() = default;
    QMVGridData(const QString& name, uint32_t color);

    // The key "row-column" of a cell, both from 0.
    static QString GetGridKey(int row, int col);

    // The text from UTF-8 (NULL or "" gives an empty text) and the colour;
    // clears the change flag.
    void SetStrData(const char* text, uint32_t color);
    // The same; with bCheck the change flag becomes 1 only when a non-empty
    // text was replaced by a different one. Either way the cell is formatted.
    void SetStrData(const char* text, uint32_t color, bool bCheck);
    void SetColor(uint32_t color);
    // Empty text, white, change flag 0, formatted.
    void ClearData();

    QString nsName;
    QColor clColor = Qt::white;
    int8_t cChanged = 0;
    uint32_t ulColor = 0;
    // Newer figures to format: 0 none (the text is current), 1 the row's last
    // figures, 2 the figures before them and then the last (the change flag
    // compares the two). The cell's row and column in its list say where.
    int8_t cPending = 0;
    int16_t nListRow = 0;
    int16_t nListCol = 0;
};
