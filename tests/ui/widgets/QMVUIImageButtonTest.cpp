// The flat artwork button: its title is never cut while a smaller font
// would show it whole.
#include "ui/QMVUIImageButton.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

TEST(QMVUIImageButton, ATitleTooWideIsSetSmallerUntilItFits)
{
    struct Case
    {
        const char* title;
        int width;
        bool keepsItsFont;
    };
    const Case cases[] = {
        {"60.32", 65, true},     // fits as it is
        {"16430400", 65, false}, // a day's volume in a figure cell
        {"", 65, true},
    };
    for (const Case& c : cases)
    {
        QMVUIImageButton button;
        button.setFontSize(15);
        button.resize(c.width, 26);
        button.setText(QString::fromUtf8(c.title));
        const QFont font = button.titleFont();
        EXPECT_EQ(font.pixelSize() == 15, c.keepsItsFont) << c.title;
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(button.text()), c.width) << c.title;
    }
    // Past the least size the title is elided rather than made unreadable.
    QMVUIImageButton narrow;
    narrow.setFontSize(15);
    narrow.resize(20, 26);
    narrow.setText(QStringLiteral("16430400"));
    EXPECT_EQ(narrow.titleFont().pixelSize(), QMVUIImageButton::kLeastTitlePixels);
}
