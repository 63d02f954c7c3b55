#pragma once

#include <QString>

class QMVUIBaseView;

// Who hears of a security chosen or entered in a trading view: the code and
// its market (-1 when none is given).
class QMVSearchViewSelDelegate
{
public:
    virtual ~QMVSearchViewSelDelegate() = default;
    virtual void OnSearchViewSel(QMVUIBaseView* view, const QString& code, int market) = 0;
};
