#pragma once

#include "platform/TableView.h"

#include <cstdint>

class QLabel;

// A row of the watch-list editors: the stock's name (label 998) and its code
// (label 999), bold, on a clear ground, coloured by the title skin.
class QMVUIEditStockTableCell : public qmv::TableCell
{
    Q_OBJECT
public:
    static constexpr int kFirstTag = 998;
    static constexpr int kSecondTag = 999;
    static constexpr uint32_t kSeparator = 0x262626;

    explicit QMVUIEditStockTableCell(QWidget* parent = nullptr);

    void SetContentText(const QString& first, const QString& second);
    void SetContentTextColor(uint32_t first, uint32_t second);
    // Label 998 at x with the first width, label 999 right behind it with the
    // second; heights and y stay.
    void SetLable(int x, int first, int second);
    // The line under the row (0xRRGGBB).
    void SetSeparatorColor(uint32_t colour) { m_separator = colour; }
    uint32_t separatorColor() const { return m_separator; }

    QLabel* firstLabel() const;
    QLabel* secondLabel() const;

protected:
    // The labels keep the places SetLable gave them while they fit left of
    // the row's delete and move controls; in a narrower row the code takes
    // the room of its six characters and both move left, so that the
    // controls cover no code.
    void layoutContent(const QRect& area) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FitLabels();

    uint32_t m_separator = kSeparator;
    QRect m_area;  // the room left of the controls
    int m_x = 200; // the places SetLable gave
    int m_first = 150;
    int m_second = 150;
};
