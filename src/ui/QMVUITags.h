#pragma once

class QWidget;

// Views are found again by tag. A platform view keeps its own tag; any other
// widget (a label, a button) carries one as a property.
void QMVSetTag(QWidget* view, int tag);
int QMVGetTag(const QWidget* view);
// The first widget at or below root with the tag, searched depth first; null
// for none or a null root.
QWidget* QMVViewWithTag(QWidget* root, int tag);
