#pragma once

#include "platform/HtmlView.h"
#include "quote/info/QMVCInfoBase.h"
#include "ui/QMVUIBaseInformationViewController.h"

#include <QPointer>

#include <memory>
#include <vector>

// One information article laid out as a small HTML page (heading, time,
// body), with heading and time in a view of their own above the body when
// the system setting splits them. It steps through the rows of the list it
// was opened from.
class QMVUIInfoContentWebViewController : public QMVUIBaseInformationViewController, public QMVInfoClientDelegate
{
    Q_OBJECT
public:
    static constexpr int kHeadHeight = 130;

    QMVUIInfoContentWebViewController();
    ~QMVUIInfoContentWebViewController() override;

    void ResetViewBox(const QRectF& rect) override;
    void LoadLayoutMutilViews(uint32_t pageInfo, uint32_t mode) override;
    void ReSetNavTitleWidth() override;
    void OnReflush() override;
    void OnRequestInfoData();
    void OnTurnPageNext();
    void OnTurnPageBack();
    using QMVUIBaseInformationViewController::OnMenu;
    void OnMenu(uint32_t menuType, const QMVTMenuViewData* item) override;
    void OnReturnBack() override;

    void StarProcessBar(bool animated) override { QMVUIBaseInformationViewController::StarProcessBar(animated); }
    void StopProcessBar() override { QMVUIBaseInformationViewController::StopProcessBar(); }
    bool HoldsProcessBar() const override { return QMVUIBaseInformationViewController::HoldsProcessBar(); }
    void GetInfoDataSucc() override;

    // Whether heading and time stand apart from the body.
    static bool IsSplit();

    QPointer<qmv::HtmlView> tvContent;
    std::unique_ptr<QMVCInfoBase> m_pInfoBase;
    int32_t m_nType = 0;
    QString currentStr;
    std::vector<QMVImforItem> m_cellArray;
    int32_t m_cellIndex = 0;
    QPointer<qmv::HtmlView> titleContent;
    QString titleStr;

protected:
    qmv::View* loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void ResetTemplates();
    void PlaceContent();
};
