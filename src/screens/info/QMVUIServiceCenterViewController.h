#pragma once

#include "foundation/QMVCHqDataBuffer.h"
#include "net/QMVCommEvents.h"
#include "platform/HtmlView.h"
#include "platform/WebView.h"
#include "ui/QMVUIBaseIPadViewController.h"
#include "ui/QMVWebLoadOverlay.h"

#include <QLabel>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class QMVCJyDataParse;

// The service centre tab (page 0x4000): a left menu of the version page, the
// disclaimer, the display settings, the server settings, the refreshes of the
// code tables and blocks and the price-alert page; the chosen entry shows in
// the centre, as the about page, a page of text, a web page or an embedded
// settings screen. On the stock-trading link it asks for the customer's
// account manager (Action 63).
class QMVUIServiceCenterViewController : public QMVUIBaseIPadViewController,
                                         public qmv::WebViewDelegate,
                                         public CCommMsg
{
    Q_OBJECT
public:
    // The function numbers of the entries.
    enum Entry : int32_t
    {
        kSettings = 3430,
        kServerSettings = 3431,
        kProduct = 3435,
        kAbout = 3436,
        kAccountManager = 3439,
        kCommPassword = 3446,
        kRefreshCodes = 3461,
        kReservation = 3466,
        kDisclaimer = 3468,
        kTerms = 3469,
        kWebSite = 3471,
        kRefreshBlocks = 3477,
        kAllMarkets = 3481,
        kPriceAlert = 3482,
        kChartSettings = 3590,
        kReportSettings = 3591,
        kColourSettings = 3592,
        kShowLog = 3595,
        kClearLog = 3596,
    };
    static constexpr int kLeftWidth = 260;
    static constexpr int kPictureTop = 28;
    // The embedded forms without a pane of their own.
    static constexpr QSize kFormSize{320, 416};
    static constexpr const char* kTermsFile = "FuWuTiaoKuan.html";
    static constexpr const char* kVersionPicture = "QMVVerion.png";

    QMVUIServiceCenterViewController();
    ~QMVUIServiceCenterViewController() override;

    void LoadLeftViewData(int pageType) override;
    using QMVUIBaseIPadViewController::OnMenu;
    void OnMenu(uint32_t menuType, const QMVTMenuViewData* item) override;
    // Fills the buffer with the fixed page of the number; false, the buffer
    // untouched, for a number without one.
    static bool GetFixSoftInfo(int32_t number, QMVCHqDataBuffer* buffer);
    void ShowImageVIew();
    void ShowUrlView(const QString& address);
    void ShowWebView(const QString& html);
    void ShowLocalHtml(const QString& name);
    // Shows an embedded screen's view (or a form) in the centre.
    void ShowInView(QWidget* shown);
    void LoadLayoutMutilViews(uint32_t pageInfo, uint32_t mode) override;

    // The price-alert page for the user, from the settings.
    static QString PriceAlertAddress();
    // The account-manager paragraphs of a reply, escaped; empty for a
    // refusal or a reply without a full row.
    static QString AccountManagerBlock(const QMVCJyDataParse& reply);
    // The log as a page: every record on a line of its own, its text escaped.
    static QString LogPage(const QString& log);
    // The terms page, the firm's name and hotline filled in; empty without
    // the file.
    static QString TermsPage(const QString& name);

    void GetKeFuJingLi();

    // qmv::WebViewDelegate
    bool shouldStartLoad(qmv::WebView* view, const QUrl& url, qmv::NavigationType type) override;
    void didStartLoad(qmv::WebView* view) override;
    void didFinishLoad(qmv::WebView* view) override;
    void didFailLoad(qmv::WebView* view, const QString& error) override;

    // CCommMsg
    int32_t CommKey() const override { return m_nKey; }
    unsigned OnRequestData(int wParam, const CNI_General* event) override;
    unsigned OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* event) override;

    // What the page area was last given: an address, a text or a bundle
    // page (for the screen's own checks and its tests).
    QString ShownPage() const { return m_shown; }

    int32_t preMenuID = 0;
    QPointer<QWidget> showInView;
    QPointer<qmv::WebView> contentWebView;
    std::unique_ptr<qmv::Screen> showViewController;
    QMVCHqDataBuffer m_strSending;
    QPointer<QLabel> pViewBackBg;
    QPointer<qmv::View> m_pAboutView;
    QPointer<qmv::HtmlView> m_pWebView;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    struct Action
    {
        int32_t number;
        bool remembered;
        void (QMVUIServiceCenterViewController::*run)();
    };
    static const Action* FindAction(int32_t number);

    void ShowDisclaimer();
    void ShowProduct();
    void ShowAccountManager();
    void ShowChartSettings();
    void ShowReportSettings();
    void ShowColourSettings();
    void ShowSettings();
    void ShowServerSettings();
    void ShowCommPassword();
    void RefreshCodes();
    void RefreshBlocks();
    void RequestAllMarkets();
    void ShowPriceAlert();
    void ShowReservation();
    void ShowTerms();
    void ShowWebSite();
    void ShowLog();
    void ClearLog();

    // A fixed page shown as HTML when it has text.
    void ShowFixedPage(int32_t number, const QString& body = {});
    // A configured address, or a note that the service is not offered.
    void ShowAddress(const QString& address);
    // Ends the embedded screen or form on show.
    void EndEmbedded();
    // The page area, made on first use over the centre.
    qmv::WebView* PageArea();
    // Readies the page area for a new page.
    void PreparePageArea();
    // Fits the embedded screen to the centre.
    void FitEmbedded();
    void LayoutAboutPage();

    int32_t m_nKey;
    QString m_shown;
    QMVWebLoadOverlay m_pageLoad;
    bool m_bRegistered = false;
};
