#pragma once

#include <QRect>

// A screen shown inside another's pane: its host fits it to the pane's
// rectangle, in either orientation.
class QMVUIBaseTitleVCDelegate
{
public:
    virtual ~QMVUIBaseTitleVCDelegate() = default;
    virtual void SetViewSize(const QRect& rect) { (void)rect; }
};
