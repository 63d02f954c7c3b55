/*
 * Declares a screen that is both a view controller and the delegate of the data client it owns, so
 * requests go out through m_pInfoBase and answers come back to the same object.
 */
#pragma once

#include "quote/info/QMVCInfoBase.h"
#include "ui/QMVUIBaseInformationViewController.h"

#include <QPlainTextEdit>
#include <QPointer>

#include <memory>

// One information article as plain text, fetched by key; its title strip
// carries "关闭". Opened from the news list or a home-page tile: set the key
// in m_pInfoBase->m_sMenuID, the box and the flags, then ResetViewBox.
class QMVUIInfoContentViewController : public QMVUIBaseInformationViewController, public QMVInfoClientDelegate
{
    Q_OBJECT
public:
    // Marks the close button in the title strip so that SetRightButtonItem can find and replace
    // it.
    static constexpr int kCloseButtonTag = 0x501;

    QMVUIInfoContentViewController();
    ~QMVUIInfoContentViewController() override;

    using QMVUIBaseInformationViewController::SetLeftButtonItem;
    using QMVUIBaseInformationViewController::SetRightButtonItem;

    void ResetViewBox(const QRectF& rect) override;
    void LoadLayoutMutilViews(uint32_t pageInfo, uint32_t mode) override;
    void ReSetNavTitleWidth() override;
    void OnReflush() override;
    void OnRequestContentData();
    void OnTurnPageNext();
    void OnTurnPageBack();
    using QMVUIBaseInformationViewController::OnMenu;
    void OnMenu(uint32_t menuType, const QMVTMenuViewData* item) override;
    void OnReturnBack() override;
    // Requests for a left button are swallowed, so this override adds none to the strip.
    void SetLeftButtonItem(uint16_t, const QString&, std::function<void()>) override {}
    void SetRightButtonItem(long kind, const QString& title, std::function<void()> action) override;

    // The qualified name sends the client's call to the controller base; an unqualified one would
    // call itself without end.
    void StarProcessBar(bool animated) override { QMVUIBaseInformationViewController::StarProcessBar(animated); }
    void StopProcessBar() override { QMVUIBaseInformationViewController::StopProcessBar(); }
    bool HoldsProcessBar() const override { return QMVUIBaseInformationViewController::HoldsProcessBar(); }
    void GetInfoDataSucc() override;

    // The view owns the widget, and this pointer turns null when the view is destroyed.
    QPointer<QPlainTextEdit> tvContent;
    std::unique_ptr<QMVCInfoBase> m_pInfoBase;
    int32_t m_nType = 0;

protected:
    qmv::View* loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    // Fits the text to the view for the current flags; does nothing until viewDidLoad has made the
    // widget.
    void PlaceContent();
};
