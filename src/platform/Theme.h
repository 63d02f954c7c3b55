#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace qmv
{

// The colours every control is drawn from.
struct Palette
{
    QColor ground;        // window background
    QColor surface;       // bars, panels, table rows
    QColor raised;        // buttons, fields, pressed rows
    QColor divider;       // hairlines
    QColor text;          // primary text
    QColor textSecondary; // captions, placeholders, disabled
    QColor accent;        // selection, default buttons, focus
    QColor accentText;    // text on the accent colour
    QColor rise;          // prices up (red)
    QColor fall;          // prices down (green)
    QColor overlay;       // dimming behind alerts and sheets
};

// The look of the whole client: a dark and a white theme sharing one accent
// colour, one corner radius and one font family.
class Theme
{
public:
    enum class Kind
    {
        Dark,
        White,
    };

    static constexpr int kRadius = 4;     // corner radius of every control, in points
    static constexpr int kBarHeight = 44; // navigation bar, toolbar and tab bar
    static constexpr int kRowHeight = 40; // table rows
    static const char* const kChanged;    // notification posted after apply()

    static Kind kind();
    static const Palette& palette();
    static const Palette& palette(Kind kind);
    static QString fontFamily();
    // A font of the family, sized in pixels.
    static QFont font(int pixelSize, bool bold = false);

    // Makes the theme current: the application's palette, style sheet and font.
    static void apply(Kind kind);

    // The application style sheet for a theme.
    static QString styleSheet(Kind kind);
};

} // namespace qmv
