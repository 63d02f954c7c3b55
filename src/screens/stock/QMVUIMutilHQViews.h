#pragma once

#include "foundation/QMVStockRecords.h"
#include "ui/QMVUIBaseHQView.h"

#include <QRect>

#include <functional>
#include <memory>

// The stock screens' panes by page type: the one place where a screen, the
// three-pane container or the home page makes a chart or panel view.
class QMVUIMutilHQViews
{
public:
    // A new view for the page type, its window registered on the quote
    // connection (no request of its own yet); null for a page type outside
    // the table. The delegate (a QObject adopting the quote view's delegate
    // interface, or null) is held weakly.
    template <class D>
    static std::unique_ptr<QMVUIBaseView> GetBaseView(int pageType, const QRect& frame, D* delegate)
    {
        return MakeBaseView(pageType, frame,
                            [delegate](QMVUIBaseHQView& view)
                            {
                                if (delegate)
                                    view.setDelegate(delegate);
                            });
    }
    // The same without a delegate.
    static std::unique_ptr<QMVUIBaseView> GetBaseView(int pageType, const QRect& frame)
    {
        return MakeBaseView(pageType, frame, {});
    }
    // The two fixed indices: 0 the Shanghai index, any other the Shenzhen one.
    static StockUserInfo GetFixedStockUserInfo(int index);

private:
    static std::unique_ptr<QMVUIBaseView> MakeBaseView(int pageType, const QRect& frame,
                                                       const std::function<void(QMVUIBaseHQView&)>& setDelegate);
};
