#pragma once

#include "platform/WebView.h"
#include "ui/QMVUIBaseIPadViewController.h"
#include "ui/QMVWebLoadOverlay.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class QMVCSystermConfig;
class QMVUIImageButton;

// One configured page of the information tab: its menu name and address.
struct QMVUIWebURLData
{
    QString name;
    QString URL;

    static QMVUIWebURLData initWithName(const QString& name, const QString& url) { return {name, url}; }
};

// A web view that takes multi-touch gestures.
class QMVUIWebView : public qmv::WebView
{
    Q_OBJECT
public:
    using qmv::WebView::WebView;
    bool isMultipleTouchEnabled() const { return true; }
};

// The information tab in its web form: the pages named in [WebInfoList] of
// the system settings in a left menu, the chosen page in the centre with back
// and reload in the title strip, and in portrait an advertisement strip under
// it. A link to a PDF document opens full screen over the tab.
class QMVUITempInformationViewController : public QMVUIBaseIPadViewController, public qmv::WebViewDelegate
{
    Q_OBJECT
public:
    static constexpr uint32_t kFirstPageID = 100; // menu id of the first page
    static constexpr int kLeftWidth = 155;
    static constexpr int kADHeight = 170;
    static constexpr int kRightButtonTag = 4;

    // The tab's configuration.
    struct WebList
    {
        std::vector<QMVUIWebURLData> pages; // in configuration order, each with an address
        int32_t supportAD = 0;
        QString adURL;
        QSize adPageSize;
    };
    // Reads [WebInfoList]; nothing without settings.
    static WebList ReadWebList(const QMVCSystermConfig* config);

    // Where the page and the strip go in a centre of this frame: the strip,
    // when wanted, takes the bottom of a centre taller than it is wide.
    struct ContentFrames
    {
        QRect content;
        QRect ad;
        bool adWanted = false;
    };
    static ContentFrames LayoutContent(const QRect& centre, int32_t supportAD);

    // Whether a page may open the address full screen as a document: a web
    // address (http or https) naming ".pdf". Other schemes would let a page
    // reach local files or run script outside itself, and stay refused.
    static bool IsDocumentLink(const QUrl& url);

    QMVUITempInformationViewController();
    ~QMVUITempInformationViewController() override;

    void LoadWebList();
    void LoadLeftViewData(int pageType) override;
    using QMVUIBaseIPadViewController::OnMenu;
    void OnMenu(uint32_t menuType, const QMVTMenuViewData* item) override;
    void ShowWebView(const QString& name, const QString& url);
    void LoadLayoutMutilViews(uint32_t pageInfo, uint32_t mode) override;
    void LoadWebViewContent();
    void ShowADView(bool show);
    void SetRightButtonItem(long kind, const QString& title, std::function<void()> action) override;
    void setRefreshBtn();
    void OnReload();
    void OnGoBack();
    void OnGoForward();
    void OnDealCancel() override;

    // qmv::WebViewDelegate
    bool shouldStartLoad(qmv::WebView* view, const QUrl& url, qmv::NavigationType type) override;
    void didStartLoad(qmv::WebView* view) override;
    void didFinishLoad(qmv::WebView* view) override;
    void didFailLoad(qmv::WebView* view, const QString& error) override;

    int32_t preMenuID = 0;
    std::vector<QMVUIWebURLData> ayWebData;
    QStringList ayDetailList;
    QPointer<QMVUIWebView> contentWebView;
    int32_t m_nSupportAD = 0;
    QSize m_szADPageSize;
    QString m_nsADURL;
    QString m_strURL;
    QPointer<QMVUIImageButton> pBtnRefresh;
    QPointer<QMVUIWebView> adWebView;

protected:
    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;

private:
    QMVWebLoadOverlay m_pageLoad;
};
