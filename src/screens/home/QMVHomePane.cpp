/*
 * Builds the titles and picture buttons of the home page's panes as children of the given pane,
 * which therefore deletes them; placing them is left to the caller.
 */
#include "screens/home/QMVHomePane.h"

#include "platform/Images.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIImageButton.h"

#include <QLabel>

QLabel* QMVHomePaneTitle(QWidget* pane)
{
    auto* title = new QLabel(pane);
    title->setTextFormat(Qt::PlainText);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The colour's sheet states the label's font size: it is set first.
    QFont font = title->font();
    font.setPixelSize(20);
    title->setFont(font);
    QMVSetTextColor(title, Qt::white);
    return title;
}

QMVUIImageButton* QMVHomePaneButton(QWidget* pane, const QString& picture, const QString& pressed, const QColor& title,
                                    std::function<void()> action)
{
    auto* button = new QMVUIImageButton(pane);
    button->setBackgroundImage(picture, pressed);
    button->setTitleColor(title, title);
    button->setFontSize(16);
    button->setAction(std::move(action));
    return button;
}

QSize QMVHomeButtonSize(const QString& picture)
{
    constexpr int kDefaultButton = 30;
    const QSize size = qmv::Images::naturalSize(picture);
    // A size counts as empty when either side is 0 or less, so a 0 x 16 picture also gives 30 x
    // 30, and a button always has an area to press.
    return size.isEmpty() ? QSize(kDefaultButton, kDefaultButton) : size;
}
