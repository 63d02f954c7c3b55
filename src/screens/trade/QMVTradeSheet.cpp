/*
 * Centres a sheet's title label over its bar and resizes the sheet to the height of its form.
 */
#include "screens/trade/QMVTradeSheet.h"

#include "platform/Popover.h"
#include "ui/QMVUIBaseTitleVC.h"
#include "ui/QMVUINavigationItem.h"
#include "ui/QMVUITags.h"

#include <QLabel>

void QMVCentreSheetTitle(QMVUINavigationItem* item)
{
    QWidget* strip = item ? item->titleView() : nullptr;
    auto* label = strip ? qobject_cast<QLabel*>(QMVViewWithTag(strip, QMVUIBaseTitleVC::kTitleLabelTag)) : nullptr;
    if (!label)
        return;
    label->setGeometry(0, label->y(), strip->width(), label->height());
    label->setAlignment(Qt::AlignCenter);
}

void QMVFitSheetToContent(QWidget* view, int contentBottom)
{
    qmv::FormSheet* sheet = view ? qmv::FormSheet::holding(view) : nullptr;
    if (!sheet || view->height() <= 0)
        return;
    // The sheet's content is the view plus what stands around it (the
    // navigation bar).
    const int around = sheet->panelSize().height() - view->height();
    // With a panel 400 high and a view 350 high, around is 50; a contentBottom of 200 then gives
    // 50 + 200 + 14 = 264.
    sheet->setPanelSize(QSize(sheet->panelSize().width(), around + contentBottom + kSheetMargin));
}
