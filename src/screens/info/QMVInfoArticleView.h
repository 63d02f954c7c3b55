#pragma once

#include "platform/View.h"

#include <functional>

// The view of an article screen: it lays its content out again whenever its
// size changes.
class QMVInfoArticleView : public qmv::View
{
    Q_OBJECT
public:
    using qmv::View::View;
    std::function<void()> onLayout;
    void layoutSubviews() override
    {
        qmv::View::layoutSubviews();
        if (onLayout)
            onLayout();
    }
};
