#pragma once

#include "screens/stock/QMVUIStockPopScreen.h"

#include <QPointer>

#include <functional>

// The paging stock screen: a stock's charts on pages the user swipes
// between (the K-line chart, the intraday chart and the quote panel), under a
// title with the name and code, the title button strip and "关闭". The pager
// is made at the first layout and follows every stock change. While on show
// it is the screen in front.
class QMVUIScrollerStockInfoViewControl : public QMVUIStockPopScreen
{
    Q_OBJECT
public:
    using PagerMaker = std::function<QMVUIBaseHQView*()>;

    using QMVUIStockPopScreen::QMVUIStockPopScreen;
    ~QMVUIScrollerStockInfoViewControl() override;

    // The maker of the pager every paging screen makes from then on; an
    // empty one gives the built-in pager.
    static void SetPagerMaker(PagerMaker maker);

    // Base, title, then the pager.
    bool SetStock(const StockUserInfo* stock) override;
    void LoadLayoutMutilViews(uint32_t pageInfo, uint32_t mode) override;
    // The watch-list button adds or deletes the pager's stock, asking first;
    // on the watch-list page it opens the editor.
    void AddAndDelStock(QWidget* sender) override;

    QMVUIBaseHQView* pScrolView() const { return m_pager; }

protected:
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    QPointer<QMVUIBaseHQView> m_pager;
};
