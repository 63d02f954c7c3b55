#pragma once

#include "foundation/QMVCHqDataBuffer.h"
#include "foundation/QMVCVugCDC.h"

#include <cstdint>
#include <memory>

class QMVCDisStyleObj;

// What the information boxes and the quote panels share.
namespace QMVPanelText
{
// The percentage of a change against a reference, (change x 100) / reference
// with 2 decimals in the masked value text, without overflow for index-sized
// values; the zero text of the mask when the reference is not above 0.
const char* Percent(int64_t change, int32_t reference, int32_t lMask, QMVCHqDataBuffer* buffer);
// The number of characters of a UTF-8 text.
int CharCount(const char* text);
// The display style, or the built-in one before a style is loaded.
const QMVCDisStyleObj& Style();

// Restores the font that was selected when it was made.
class FontScope
{
public:
    explicit FontScope(QMVCVugCDC& dc)
        : m_dc(dc)
        , m_saved(dc.m_pFont())
    {
    }
    ~FontScope() { m_dc.setM_pFont(m_saved); }
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;
    // Selects the largest font whose digit fits the box; the digit's width.
    int Select(double height, double width)
    {
        int digit = 0;
        if (auto font = m_dc.GetTextObjeceFont(int(height), int(width), &digit))
            m_dc.SelectObjectFont(std::move(font));
        return digit;
    }
    // Selects the largest font whose Chinese character fits; its width.
    int SelectChinese(int height, int width)
    {
        int character = 0;
        if (auto font = m_dc.GetChineseObjeceFont(height, width, &character))
            m_dc.SelectObjectFont(std::move(font));
        return character;
    }
    // The same, with the size chosen (0 when none fits).
    int SelectChineseSize(int height, int width)
    {
        QMVCVugSize chosen{};
        if (auto font = m_dc.GetChineseObjeceFont(height, width, &chosen))
            m_dc.SelectObjectFont(std::move(font));
        return chosen.height;
    }
    int Height() const { return m_dc.m_pFont() ? m_dc.m_pFont()->GetFontHeight() : m_szFont.height; }
    // The line height of the font selected before, the character cell's
    // without one.
    int SavedHeight() const { return m_saved ? m_saved->GetFontHeight() : m_szFont.height; }
    // Selects the font selected before again.
    void Restore() { m_dc.setM_pFont(m_saved); }

private:
    QMVCVugCDC& m_dc;
    std::shared_ptr<QMVCMacFont> m_saved;
};
} // namespace QMVPanelText
