#pragma once

#include "screens/info/QMVUIInformationViewController.h"
#include "ui/QMVUIBaseHQView.h"

#include <QPointer>
#include <QRect>

#include <memory>

class QMVUIBaseNavController;
class QAbstractButton;
class QLabel;

// What an information panel asks of its host; every operation is optional.
class QMVUIBaseInfoViewDelegate
{
public:
    virtual ~QMVUIBaseInfoViewDelegate() = default;
    virtual void ShowLevelOrderQueue() {}
    virtual void sendMenuMessage(const QString& menu, int menuID) { (void)menu, (void)menuID; }
};

// The news pane of a stock screen: the stock's news list in a navigation
// stack of its own with a hidden bar, held on the current stock. Where the
// list does not cover the pane it shows "暂无数据".
class QMVUIBaseInfoView : public QMVUIBaseHQView
{
    Q_OBJECT
public:
    explicit QMVUIBaseInfoView(QWidget* parent = nullptr);
    ~QMVUIBaseInfoView() override;

    void drawRect(QPainter& painter) override;
    void setFrame(const QRect& frame) override;
    void setInfoType(int32_t kind);
    int32_t infoType() const { return m_infoType; }
    // Builds the list and its navigation stack once, over the pane's frame.
    void NewDispObject(const QMVCVugRect& rect, bool bRefresh) override;
    // Back to the list, which asks again for the stock.
    void RequestData(const StockUserInfo* stock) override;
    void SetStock(const StockUserInfo* stock) override;
    void showBuySellQueue();

    bool indexMarket() const { return m_indexMarket; }
    void setIndexMarket(bool index) { m_indexMarket = index; }
    void setInfoDelegate(QMVUIBaseInfoViewDelegate* delegate) { m_delegate = delegate; }
    QLabel* titleLabel() const { return m_titleLabel; }
    void setTitleLabel(QLabel* label);
    QAbstractButton* btnOrder() const { return m_btnOrder; }
    void setBtnOrder(QAbstractButton* button);

    QMVUIInformationViewController* InfoList() const { return pInfoVC; }
    QMVUIBaseNavController* Navigation() const { return pNavVC.get(); }

private:
    std::unique_ptr<QMVUIBaseNavController> pNavVC;
    QPointer<QMVUIInformationViewController> pInfoVC; // the root of pNavVC
    int32_t m_infoType = 0;
    QPointer<QLabel> m_titleLabel;
    QPointer<QAbstractButton> m_btnOrder;
    QMVUIBaseInfoViewDelegate* m_delegate = nullptr; // the host, which outlives the pane
    bool m_indexMarket = false;
};

// The same list added straight to the pane, titled "最新资讯", its menu
// chosen by the kind: the stock's own news, or the general list (kind 1).
class QMVUIBaseInfoViewEx : public QMVUIBaseHQView
{
    Q_OBJECT
public:
    explicit QMVUIBaseInfoViewEx(QWidget* parent = nullptr);
    ~QMVUIBaseInfoViewEx() override;

    void drawRect(QPainter& painter) override;
    void setFrame(const QRect& frame) override;
    void setInfoType(int32_t kind);
    int32_t infoType() const { return m_infoType; }
    void NewDispObject(const QMVCVugRect& rect, bool bRefresh) override;
    void RequestData(const StockUserInfo* stock) override;
    void SetStock(const StockUserInfo* stock) override;
    void sendMenuMessage(const QString& menu, int menuID);
    void setInfoDelegate(QMVUIBaseInfoViewDelegate* delegate) { m_delegate = delegate; }

    QMVUIInformationViewController* InfoList() const { return pInfoVC.get(); }

private:
    std::unique_ptr<QMVUIInformationViewController> pInfoVC;
    int32_t m_infoType = 0;
    QMVUIBaseInfoViewDelegate* m_delegate = nullptr;
};

// "暂无数据", centred in the rectangle: what an information pane shows
// where its list does not cover it.
void QMVDrawInfoEmptyText(QPainter& painter, const QRectF& rect);
