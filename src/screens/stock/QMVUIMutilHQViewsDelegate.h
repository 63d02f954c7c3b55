#pragma once

#include "foundation/QMVStockRecords.h"

class QObject;

// What the three-pane quote container tells its owner. Every call is optional.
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
    // A tab was touched and let go on its own place: the page type it stands
    // for. Heard after the touch handling has finished.
    virtual void OpenViewController(int pageType) { (void)pageType; }
    // A pane now shows a fixed index: the owner renews its server push for
    // the stocks shown (no stock is given). True when taken.
    virtual bool SetStockAndSendPush(const StockUserInfo* stock, bool bSendPush)
    {
        (void)stock, (void)bSendPush;
        return false;
    }
};
