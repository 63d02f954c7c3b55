#pragma once

#include "foundation/QMVStockRecords.h"
#include "platform/Screen.h"
#include "platform/View.h"

#include <QPointer>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <functional>

class QMVUIImageView;
class QMVUINavigationItem;
class QMVUIQuoteViewLink;
class QMVUIBaseView;

// The first link of every screen: the current stock, the custom title view of
// the navigation bar with its skin images and title label, and the hooks for
// the left and right navigation buttons. It opens other screens only through
// function numbers sent to the shell.
class QMVUIBaseTitleVC : public qmv::Screen
{
    Q_OBJECT
public:
    explicit QMVUIBaseTitleVC(QObject* parent = nullptr);
    ~QMVUIBaseTitleVC() override;

    // Tags inside the title view.
    static constexpr int kTitleBackgroundTag = 1;
    static constexpr int kTitleLogoTag = 2;
    static constexpr int kTitleLeftButtonTag = 0x100;
    static constexpr int kTitleLabelTag = 0x10000;

    QMVUINavigationItem* navigationItem() const { return m_pNavItem; }
    void NavigationBarHidden(bool hidden);

    // The rectangle of the pressed title button, the anchor of pop-overs; the
    // null rectangle here.
    virtual QRect GetNowButtonRect(int button, qmv::Screen* screen);
    virtual void ReSetNavTitleWidth();
    virtual void LayoutTitleView();
    virtual void CreateTitleView();
    // The parent screen dismisses its modal screen, when a sender is given.
    void returnToCalService(QObject* sender);
    // Hooks: add the screen's own subviews; the height of its scroll view.
    virtual void OnAddSubViews() {}
    virtual void SetScrollViewHeight(int height) { (void)height; }

    const StockUserInfo* GetStock() const { return &m_pStock; }
    // Takes the stock; false for none or the stock already shown.
    virtual bool SetStock(const StockUserInfo* stock);

    virtual void ViewControlSetTitle();
    virtual void SetTitleView(const StockUserInfo* stock);
    virtual void SetTitleImageView() {}
    void SetFirstTitleView(const QString& title);
    virtual void SetTitleView(const QString& first, const QString& second);
    virtual void SetTitleView(const QString& first, const QString& second, const QString& third);

    virtual void OnRightItem();
    // Sends the left button's command after 0.4 s.
    void OnLeftItem();
    void OnLeftItemDelay();

    void SetLeftButtonItem(uint16_t kind);
    // Hook: screens with a left navigation button build it here.
    virtual void SetLeftButtonItem(uint16_t kind, const QString& title, std::function<void()> action);
    void doShowInfo();
    void SetRightButtonItem(long kind);
    // Hook: screens with a right navigation button build it here.
    virtual void SetRightButtonItem(long kind, const QString& title, std::function<void()> action);
    void OnQueryStock();
    void OnRootView();
    virtual void OnF10Info();

    // The target of the left button for a market type: one record shared by
    // all callers and overwritten by each call, with the function number in
    // *tag; null (and 0) for an unknown market family.
    static const StockUserInfo* GetLeftButtonInfo(uint16_t marketType, int* tag);

    // Closes the keyboard of every direct subview of the view.
    void OnCloseKeybord();
    virtual void ChangeToNineViewController() {}
    // Hook: leave the screen.
    virtual void OnReturnBack() {}
    void LayoutTitleView_() { LayoutTitleView(); }
    // Whether this is a pop-up screen, in front of which titles are not shown.
    virtual bool IsPopUpScreen() const { return false; }

    // The screen's view as a client view, and as a quote view; null when it is not one.
    QMVUIBaseView* BaseView();
    QMVUIQuoteViewLink* QuoteView();

    StockUserInfo m_pStock{};
    int m_lLeftbtnWidth = 0;
    int m_lNavHeight = 44;
    int m_lNavWidth = 340;
    int m_lTitleNum = 1;
    int m_bTitleHor = 0;
    char m_bHqTitle = 0;
    QSize m_szLog;
    // Owned by the navigation item.
    QPointer<qmv::View> m_pTitleView;
    QPointer<QMVUIImageView> m_pTitleImageV;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // The title view's frame: the view's bounds moved 8 to the left, 16
    // wider, 44 high.
    QRect TitleViewFrame();

private:
    QMVUINavigationItem* m_pNavItem;
};
