#pragma once

#include "ui/widgets/QMVUIBaseTextField.h"

#include <QLineEdit>

// A field laid in a form's row: the row draws the field's box, so the field
// draws none of its own, and its text keeps the size of the form's fields
// whatever the application's style sheet gives other widgets. The row lays
// the field 2 below its box; the padding centres the text in the box.
inline void QMVSetRowFieldStyle(QLineEdit* field)
{
    if (!field)
        return;
    if (auto* typed = qobject_cast<QMVUIBaseTextField*>(field))
        typed->SetBackgroundState(false);
    field->setStyleSheet(
        QStringLiteral("QLineEdit{border:none;background:transparent;font-size:%1px;padding:0 0 4px 0;}")
            .arg(QMVUIBaseTextField::kFontSize));
}
