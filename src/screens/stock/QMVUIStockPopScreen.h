#pragma once

#include "ui/QMVUIBaseHQView.h"
#include "ui/QMVUIBaseHQViewController.h"

#include <QPointer>
#include <QString>

#include <memory>

// A stock's title on the stock screens: its name, two spaces and its code
// (at most six characters); an empty name leaves the two spaces.
QString QMVStockTitleText(const StockUserInfo& stock);

// The base of the small stock screens: titled with the stock's name and
// code, and closed by "关闭".
class QMVUIStockPopScreen : public QMVUIBaseHQViewController
{
    Q_OBJECT
public:
    using QMVUIBaseHQViewController::QMVUIBaseHQViewController;

    // The base takes a new stock; then the title follows the record given.
    // Always true.
    bool SetStock(const StockUserInfo* stock) override;
    // The title of the stock (null: the screen's own).
    void SetTitle(const StockUserInfo* stock);
    void SetRightButtonItem(long kind, const QString& title, std::function<void()> action) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
};

// A stock screen that shows one quote view, its root view, over the page's
// centre area. The opener gives the view before the screen's view loads;
// without one the screen makes the view of its own kind.
class QMVUIStockOneViewScreen : public QMVUIStockPopScreen
{
    Q_OBJECT
public:
    using QMVUIStockPopScreen::QMVUIStockPopScreen;
    ~QMVUIStockOneViewScreen() override;

    // The quote view to show; only before the screen's view is loaded.
    void SetRootView(std::unique_ptr<QMVUIBaseHQView> view);
    // The screen's root view as a quote view, or null.
    QMVUIBaseHQView* HQView() const;
    void LoadLayoutMutilViews(uint32_t pageInfo, uint32_t mode) override;

    QMVUIBaseHQView* m_pHQViewEx() const { return m_hqViewEx; }
    void setM_pHQViewEx(QMVUIBaseHQView* view) { m_hqViewEx = view; }

protected:
    qmv::View* loadView() override;
    // The page type of the factory's view the screen makes without one given.
    virtual int DefaultPageType() const = 0;
    // The screen's one view takes the arrow keys as it shows.
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    std::unique_ptr<QMVUIBaseHQView> m_rootView;
    QPointer<QMVUIBaseHQView> m_hqViewEx;
};

// The intraday chart of a stock, on a page of its own.
class QMVUIStockFenShiViewController : public QMVUIStockOneViewScreen
{
    Q_OBJECT
public:
    using QMVUIStockOneViewScreen::QMVUIStockOneViewScreen;

protected:
    int DefaultPageType() const override { return 2; }
    void viewDidAppear(bool animated) override;
};

// The latest-price panel of a stock, on a page of its own.
class QMVUIStockNewPriceViewController : public QMVUIStockOneViewScreen
{
    Q_OBJECT
public:
    using QMVUIStockOneViewScreen::QMVUIStockOneViewScreen;

protected:
    int DefaultPageType() const override { return 3; }
    void viewDidAppear(bool animated) override;
};

// The K-line chart of a stock, on a page of its own; it answers the history
// pop-up's dates from its chart.
class QMVUIStockTechViewController : public QMVUIStockOneViewScreen
{
    Q_OBJECT
public:
    using QMVUIStockOneViewScreen::QMVUIStockOneViewScreen;

    long GetPreHisTrendDate() override;
    long GetNextHisTrendDate() override;

protected:
    int DefaultPageType() const override { return 1; }
    void viewDidAppear(bool animated) override;
};
