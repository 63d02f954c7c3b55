#pragma once

#include "ui/QMVUIBaseIPadViewController.h"

#include <QRectF>

#include <memory>

// The base of the information screens (news list, article, web article).
// They live inside a box of a host view, often in a navigation stack of
// their own with a hidden bar, and draw their own title strip over the box:
// the background image (tag 1), the back button (tag 256) and the title
// label (tag 65536).
class QMVUIBaseInformationViewController : public QMVUIBaseIPadViewController
{
    Q_OBJECT
public:
    static constexpr int kBackButtonTag = 256;
    static constexpr int kStripHeight = 44;
    static constexpr int kSideWidth = 61;

    explicit QMVUIBaseInformationViewController(QObject* parent = nullptr);
    ~QMVUIBaseInformationViewController() override;

    using QMVUIBaseTitleVC::SetLeftButtonItem;
    using QMVUIBaseTitleVC::SetRightButtonItem;
    using QMVUIBaseTitleVC::SetTitleView;

    void CreateTitleView() override;
    void LayoutTitleView() override;
    // Takes a new box: the view's frame and the title strip follow it.
    virtual void ResetViewBox(const QRectF& rect);
    void SetTitleView(const QString& first, const QString& second, const QString& third) override;
    void SetLeftButtonItem(uint16_t kind, const QString& title, std::function<void()> action) override;
    void SetRightButtonItem(long kind, const QString& title, std::function<void()> action) override;
    void OnReturnBack() override;
    // Pushes the screen onto the own navigation stack, or pops (flag true).
    void PopAndPushViewController(std::unique_ptr<qmv::Screen> controller, bool flag);
    // Closes the pop-over shown by the top screen of the current tab.
    void doClose();

    // The strip's frame for the box and mode.
    QRect TitleStripRect() const;
    // The strip's label, or null before the first title.
    QLabel* TitleLabel() const;

    bool m_bFullScreen = false;
    bool m_bHaveReturn = false;
    QRectF m_rcFixedBox;
    bool m_bShowInViewNoNav = true;
};
