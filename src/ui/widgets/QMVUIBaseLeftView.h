#pragma once

#include "ui/QMVUIBaseView.h"
#include "ui/widgets/QMVUILeftPanelKind.h"
#include "ui/widgets/QMVWeakDelegate.h"

#include <QPixmap>
#include <QPointer>
#include <QSizeF>

class QLabel;
class QPushButton;
class QMVUIBaseLeftView;

// The owner of the left panel: asked to slide the panel in or out.
class QMVUILeftViewDelegate
{
public:
    virtual ~QMVUILeftViewDelegate() = default;
    // menuView is the panel's content view; moveFlag the direction code of a
    // drag (arrow codes 37 to 40), 0 for a tap or the button.
    virtual void OnMenu(QMVUIBaseLeftView* sender, QWidget* menuView, int moveFlag) = 0;
};

// The container of the left menu of the split screens: one content view,
// optionally a web view under it, and along its right edge a 5-point
// splitter and a collapse button. A tap on the splitter, a drag of more than
// 10 points or the button ask the owner to slide the panel; the panel itself
// never moves.
class QMVUIBaseLeftView : public QMVUIBaseView
{
    Q_OBJECT
public:
    static constexpr int kSplitterWidth = 5;
    static constexpr int kSplitterTag = 16;
    static constexpr int kButtonTag = 17;
    static constexpr int kWebHeight = 210;
    static constexpr int kDragThreshold = 10;
    static constexpr int kMoved = 4096;

    explicit QMVUIBaseLeftView(QWidget* parent = nullptr);

    void InitData() override;
    void setFrame(const QRect& frame) override;
    void CreateSplitterView(const QRect& frame);
    void OnSizeChange(const QRect& rect);
    QRect GetShowViewFrame(const QRect& rect) const;
    QRect GetShowWebViewFrame(const QRect& rect) const;

    void setTopLeft(QSizeF size);
    void setBottomRight(QSizeF size);
    QSizeF topLeft() const { return m_topLeft; }
    QSizeF bottomRight() const { return m_bottomRight; }
    void setShowInView(QWidget* view);
    void setShowWebView(QWidget* view);
    QWidget* showInView() const { return m_showInView; }
    QWidget* showWebView() const { return m_showWebView; }

    void HiddenSelf(int direction);
    void OnHiddenSelf() { HiddenSelf(0); }
    unsigned GetMouseMoveType(QPointF point) const;
    void showAD(bool) {}
    void hiddenAD(bool) {}

    template <class T>
    void setM_delegate(T* delegate)
    {
        m_delegate.Set(delegate);
    }

    bool m_bShowWebView = false;
    bool showButtonInner = false;
    int m_nHiddenWidth = 30;
    bool m_bHaveHidden = true;
    QPixmap m_pMenuSplitter;
    QPixmap m_pMenuButton;
    QPixmap m_pMenuButtonExpand;
    QPointF starPoint;
    int iMouseMove = 0;

    QLabel* Splitter() const;
    QPushButton* CollapseButton() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool SplittersAllowed() const;
    QMVLeftPanelKind FrontKind() const;
    int WidthLoss() const;

    QSizeF m_topLeft{0, 0};
    QSizeF m_bottomRight{0, 0};
    QPointer<QWidget> m_showInView;
    QPointer<QWidget> m_showWebView;
    QMVWeakDelegate<QMVUILeftViewDelegate> m_delegate;
};
