#pragma once

#include "platform/HtmlView.h"
#include "platform/WebView.h"
#include "ui/QMVUIBaseIPadViewController.h"
#include "ui/widgets/QMVUIBaseTextField.h"

#include <QPointer>
#include <QSizeF>
#include <QString>

#include <cstdint>

class QLabel;
class QMVUIBasePopEmpytViewController;
class QMVUIBaseView;

// What the container needs of the trading screens above it: their forms and
// query views, and the stock search screen.
class QMVPopViewMaker
{
public:
    virtual ~QMVPopViewMaker() = default;
    // The order form of the page (bs 1 buy, 0 sell) with the frame and the
    // current code ("" for none); null when there is none.
    virtual QMVUIBaseView* MakeOrderForm(int32_t pageId, int bs, const QRect& frame, const QString& code) = 0;
    // The trading workspace's view for the page with the frame.
    virtual QMVUIBaseView* MakeWorkspaceView(int32_t pageId, const QRect& frame) = 0;
    // Opens the stock search screen in a pop-over of the container, anchored
    // at the rectangle; false when the application has none.
    virtual bool OpenStockSearch(QMVUIBasePopEmpytViewController* container, const QRect& anchor)
    {
        (void)container;
        (void)anchor;
        return false;
    }
};

// The installed maker, or null; it is not owned.
QMVPopViewMaker* QMVGetPopViewMaker();
void QMVSetPopViewMaker(QMVPopViewMaker* maker);

// The one general container that shows, outside the page that asked for it,
// a trading form chosen by page id or a web page (by address, or markup made
// from a server's text), optionally with a stock search bar in its title
// strip. Presented as a sheet or pop-over, or pushed full screen.
class QMVUIBasePopEmpytViewController : public QMVUIBaseIPadViewController, public qmv::WebViewDelegate
{
    Q_OBJECT
public:
    static constexpr int kCodeLength = 6;
    static constexpr int kCloseTag = 4;
    static constexpr QSize kPopoverSize{540, 566};

    explicit QMVUIBasePopEmpytViewController(QObject* parent = nullptr);
    ~QMVUIBasePopEmpytViewController() override;

    // The view of the page id, with the stock where it takes one; null for a
    // page outside the table.
    static QMVUIBaseView* CreateShowView(int32_t pageId, const StockUserInfo* stock);
    // The address of a stock's company page: the code percent-encoded in
    // place of the one "%@"; every other "%" stays as it is.
    static QString CompanyAddress(const QString& format, const QString& code);
    // The Hong Kong F9 page of a code (its first character dropped).
    static QString HongKongF9Address(const QString& code);

    void LoadLayoutMutilViews(uint32_t pageInfo, uint32_t mode) override;
    void AddScrollerNews(bool) override {}
    void SetRightButtonItem(long kind, const QString& title, std::function<void()> action) override;
    void CreateTitleView() override;
    void LayoutTitleView() override;
    void OnReturnBack() override;
    void OnWebBack();

    // The search bar.
    bool searchBarShouldBeginEditing();
    void searchBarTextDidChange(const QString& text);
    void searchBarSearchButtonClicked();
    using QMVUIBaseIPadViewController::SetFieldTextValue;
    void SetFieldTextValue(const QString& text) override;
    void SetSearchBarText(const StockUserInfo* stock);
    void SetPrice(const QString&) {}

    // WebViewDelegate
    bool shouldStartLoad(qmv::WebView* view, const QUrl& url, qmv::NavigationType type) override;
    void didStartLoad(qmv::WebView* view) override;
    void didFinishLoad(qmv::WebView* view) override;
    void didFailLoad(qmv::WebView* view, const QString& error) override;

    QMVUIBaseView* showView() const { return m_showView; }
    qmv::WebView* webView() const { return m_webView; }
    qmv::HtmlView* htmlView() const { return m_htmlView; }
    // The last page load failed: a note stands in place of the page.
    bool isLoadFailed() const;
    QMVUIBaseTextField* m_searchBar() const { return m_search; }
    QSize popoverContentSize() const { return m_popoverSize; }

    QSizeF m_szPopSize;
    int32_t m_nPageID = 0;
    int32_t showType = 0;
    bool showWebView = false;
    QString showHTMLData;
    QString showURLData;
    bool showSearchBar = false;
    int32_t m_nFullScreen = 0;
    bool showF9WebView = false;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void LoadAddress(const QString& address, const QString& title);
    QRect StripRect() const;
    void LoadEnded();

    QPointer<QMVUIBaseView> m_showView;
    QPointer<qmv::WebView> m_webView;
    QPointer<qmv::HtmlView> m_htmlView;
    QPointer<QLabel> m_failed;
    QPointer<QMVUIBaseTextField> m_search;
    QSize m_popoverSize = kPopoverSize;
    bool m_bPageLoading = false;
};
