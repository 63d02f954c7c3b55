#pragma once

#include "screens/info/QMVUIInfoPanes.h"
#include "ui/QMVUIBaseIPadViewController.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The top-level row last chosen in the information centre; its left pane
// reads it to place the opened sub-items.
extern int g_nZixunselect;

// The base of the information centre.
class QMVUIZXIPadViewController : public QMVUIBaseIPadViewController
{
    Q_OBJECT
public:
    using QMVUIBaseIPadViewController::QMVUIBaseIPadViewController;
    virtual void dealSelect() {}
};

// The information centre tab: the top-level menu on the left (with the
// sub-items of the chosen entry opened in place), the chosen entry's
// articles in the centre and the chosen article on the right, which can be
// read full screen. One information client at a time walks the service
// through three stages: the top menu, a list, an article.
class QMVUIZXCenterViewController : public QMVUIZXIPadViewController,
                                    public QMVInfoClientDelegate,
                                    public QMVUIInfoLeftViewDealEvent,
                                    public QMVUIInfoCenterViewDealEvent,
                                    public QMVUIInfoRightViewDealEvent
{
    Q_OBJECT
public:
    // Stages: what the next reply is.
    static constexpr int32_t kStageArticle = 1;
    static constexpr int32_t kStageList = 2;
    static constexpr int32_t kStageMenu = 3;

    QMVUIZXCenterViewController();
    ~QMVUIZXCenterViewController() override;

    // The client's progress and replies.
    void StarProcessBar(bool show) override;
    void StopProcessBar() override;
    bool HoldsProcessBar() const override { return QMVUIZXIPadViewController::HoldsProcessBar(); }
    void GetInfoDataSucc() override;

    // Sends the current client's request.
    void OnRequestInfoData();

    void DealLeftSelectRow(QMVUIInfoLeftView* pane, qmv::IndexPath path) override;
    void DealCenterSelectRow(QMVUIInfoCenterView* pane, qmv::IndexPath path) override;
    void DealCenterViewButton(QMVUIInfoCenterView* pane, QMVUIImageButton* button) override;
    void DealRightViewButton(QMVUIInfoRightView* pane, QMVUIImageButton* button) override;

    // Enters or leaves full screen.
    void fullScreen();
    // Lays the panes out for the orientation (1 and 2 portrait).
    void xzView(int orientation);
    void willAnimateRotationToInterfaceOrientation(int orientation, double duration);
    bool shouldAutorotateToInterfaceOrientation(int) const { return true; }

    // Renders an article body or head into the view; the index and list name
    // the article's row.
    void GetWebData(const QString& content, const QString& title, qmv::HtmlView* view, int index,
                    const QMVImforList& list);
    void GetWebDataEx(const QString& content, const QString& title, qmv::HtmlView* view, int index,
                      const QMVImforList& list, int type);
    // The pages themselves: the body page (the whole page with the title and
    // body together), and the head page, none when nothing is to be loaded.
    // The heading and time are escaped; the body keeps its markup.
    static QString ArticleBodyPage(const QString& content, const QString& title, const QString& screenTitle,
                                   bool split);
    static std::optional<QString> ArticleHeadPage(const QString& content, const QString& title,
                                                  const QString& screenTitle, int index, const QMVImforList& list);
    // Fills the template's placeholders in one pass: a value is never read
    // for placeholders itself.
    static QString FillTemplate(const QString& page, const std::vector<std::pair<QString, QString>>& values);

    QPointer<QMVUIInfoLeftView> leftView;
    QPointer<QMVUIInfoCenterView> centerView;
    QPointer<QMVUIInfoCenterView> centerView1;
    QPointer<QMVUIInfoRightView> rightView;
    QMVImforList firstArray;
    QMVImforList secondArray;
    QMVImforList centerArray;
    QMVImforList copysecondArray;
    std::shared_ptr<QMVCInfoBase> m_pInfoBase;
    int32_t reflushType = 0;
    int32_t centernum = 0;
    int32_t fSelectRow = 0;
    int32_t sSelectRow = 0;
    int32_t cSelectRow = 0;
    bool isTwoIndex = false;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    // The current client leaves the link and a new one takes its place.
    void NewClient();
    // The steps of GetInfoDataSucc, one for each stage of the browsing.
    void TakeMenu(const QMVCInfoBase& client);
    void TakeEntryList(const std::shared_ptr<QMVCInfoBase>& client);
    void TakeTitleList(const std::shared_ptr<QMVCInfoBase>& client);
    void TakeArticle(const QMVCInfoBase& client);
    void AskEntryList(const QMVImforItem& item);
    // The client in use leaves the link; it is released once its own reply
    // handler, which may be running, has returned.
    void RetireClient();
    // Asks for an article of a list, as the title list's current item.
    void RequestArticle(const QMVImforList& list, int index);
    void viewshow(int orientation);
    void bandAction();
    int Orientation() const;
    static bool IsPortrait(int orientation) { return orientation == 1 || orientation == 2; }
    int FullHeight(int orientation) const;

    std::vector<std::shared_ptr<QMVCInfoBase>> m_retired;
};
