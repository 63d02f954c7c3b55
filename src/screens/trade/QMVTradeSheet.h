#pragma once

class QWidget;
class QMVUINavigationItem;

// What the trading login and add-account sheets share: a title centred over
// the whole sheet, and a sheet as tall as the form on show.

// Centres the title label of the navigation item over its bar.
void QMVCentreSheetTitle(QMVUINavigationItem* item);

// Sizes the sheet that holds view so that the view ends kSheetMargin points
// below contentBottom (a y in the view); nothing when no sheet holds it.
void QMVFitSheetToContent(QWidget* view, int contentBottom);

inline constexpr int kSheetMargin = 14;
