#pragma once

#include "platform/WebView.h"
#include "ui/QMVUIBaseIPadViewController.h"
#include "ui/QMVWebLoadOverlay.h"

#include <QPointer>
#include <QSize>
#include <QString>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The small pop-up page that shows a message in full: the text the news bar
// scrolls (type 0), a text file of the bundle's configuration (type 2), a web
// address (type 1) or a local page of the bundle (type 3). A text form and a
// web form replace each other; showing one discards the other's view.
class QMVUIPMDPromptMsgViewController : public QMVUIBaseIPadViewController, public qmv::WebViewDelegate
{
    Q_OBJECT
public:
    enum ShowType
    {
        kShowText = 0,
        kShowWeb = 1,
        kShowFile = 2,
        kShowHtmlFile = 3,
    };
    static constexpr QSize kPopoverSize{430, 300};
    static constexpr uint32_t kGround = 0x6E6E6E; // grey, under white text
    static constexpr const char* kLoadError = "页面加载出错啦!";
    static constexpr const char* kWarnTitle = " 警告";
    static constexpr const char* kWarnMessage = "加载视图内容出错了啦!";

    explicit QMVUIPMDPromptMsgViewController(QObject* parent = nullptr);
    ~QMVUIPMDPromptMsgViewController() override;

    // The news bar's page: the text it scrolls, in the text form.
    static std::unique_ptr<qmv::Screen> MakeMessagePage(const QString& text);

    // The size the page asks of its pop-up.
    QSize popoverContentSize() const { return kPopoverSize; }

    // Shows the argument in the form of the type; any other type shows
    // nothing and changes nothing.
    void showViewMsg(const QString& msg, int type);
    void showTextView(const QString& text);
    // The bundle's configuration file of that name, read as ASCII text; a
    // name that is not a plain file name, a missing file or one that is not
    // ASCII shows an empty text.
    void showFileContent(const QString& fileName);
    void showWebView(const QString& string, int type);

    void initWithTextView(const QString& text);
    void initWithFileContent(const QString& fileName);
    void initWithWebView(const QString& string);
    void loadTextView();
    void loadWebViewContent();
    // The web form's back button, over the given view (null: no button); the
    // title is not used.
    using QMVUIBaseIPadViewController::SetRightButtonItem;
    void SetRightButtonItem(const QString& title, QWidget* view);
    void onGoBack();
    void onGoForward();
    void onReload();
    // Takes the view out of the page and discards it.
    void removeView(QWidget* view);

    // WebViewDelegate
    bool shouldStartLoad(qmv::WebView* view, const QUrl& url, qmv::NavigationType type) override;
    void didStartLoad(qmv::WebView* view) override;
    void didFinishLoad(qmv::WebView* view) override;
    void didFailLoad(qmv::WebView* view, const QString& error) override;
    void scriptAlert(qmv::WebView* view, const QString& message) override;

    QPlainTextEdit* textView() const;
    qmv::WebView* webView() const { return uiWebView; }
    QPushButton* backButton() const;
    // The grey note over a page that failed to load, while it shows.
    bool isLoadFailed() const;
    // Whether the page holds the busy overlay for a load.
    bool isLoadBusy() const { return m_pageLoad.IsRaised(); }
    // The address a bundle page of that name is loaded from; empty when the
    // name is not a plain file name or the bundle has no such page.
    static QUrl BundlePageAddress(const QString& fileName);

    QString showMessage;
    QString webName;
    QString webURL;
    QPointer<qmv::WebView> uiWebView;

protected:
    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;

private:
    void ShowLoadError();
    void HideLoadError();
    // Lowers the busy overlay this page raised, once.
    void EndLoadBusy();

    QPointer<QPlainTextEdit> m_showTextView;
    QPointer<QPushButton> m_backButton;
    QPointer<QLabel> m_loadError;
    QMVWebLoadOverlay m_pageLoad;
};
