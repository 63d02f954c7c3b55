#pragma once

#include "foundation/QMVStockRecords.h"

class QObject;

// What the three-pane quote container tells its owner. Both are optional.
class QMVUIMutilHQViewsDelegate
{
public:
    virtual ~QMVUIMutilHQViewsDelegate() = default;

    // A pane was tapped: its page type, its stock and whether it was a double
    // tap. True when the owner took it.
    virtual bool QMVUIMutilHQViewsClick(QObject* container, int pageType, const StockUserInfo* stock,
                                        bool doubleClicked)
    {
        (void)container, (void)pageType, (void)stock, (void)doubleClicked;
        return false;
    }
    // A pane was taken out of the container by its title: the pane's page type.
    virtual void OpenViewController(int pageType) { (void)pageType; }
};
