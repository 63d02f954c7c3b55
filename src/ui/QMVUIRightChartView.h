#pragma once

#include "ui/QMVUIBaseView.h"
#include "ui/widgets/QMVWeakDelegate.h"

#include <QPointer>
#include <QRect>
#include <QSize>

#include <memory>
#include <vector>

class QAbstractButton;
class QLineEdit;
namespace qmv
{
class Screen;
}

// What the title button strip asks of its owner: each button's action, with
// the control that was pressed.
class QMVUIRightChartViewDelegate
{
public:
    virtual ~QMVUIRightChartViewDelegate() = default;
    virtual void AddAndDelStock(QWidget* sender) { (void)sender; }
    virtual void ChartStockBuy(QWidget* sender) { (void)sender; }
    virtual void ChartStockSell(QWidget* sender) { (void)sender; }
    virtual void ChartStockWithdraw(QWidget* sender) { (void)sender; }
    virtual void ChartSearchStock(QWidget* sender, qmv::Screen* screen) { (void)sender, (void)screen; }
};

// One control of the strip and the size it takes there.
struct QMVUIMenuButton
{
    QPointer<QWidget> button;
    QRect frame;
    static QMVUIMenuButton InitWith(QWidget* button, const QRect& frame) { return {button, frame}; }
};

// The strip of title buttons at the right end of a quote screen's title:
// add or delete in the watch list, buy, sell, withdraw and stock search (a
// button, or an inline search bar in the newer search style). It makes,
// places and re-titles the buttons; their actions go to the delegate.
class QMVUIRightChartView : public QMVUIBaseView
{
    Q_OBJECT
public:
    static constexpr int kTag = 4096;
    static constexpr QSize kDefaultButton{46, 18};
    static constexpr QSize kSearchBar{160, 28};
    static constexpr int kNoButtonsWidth = 360;

    explicit QMVUIRightChartView(QWidget* parent = nullptr);
    ~QMVUIRightChartView() override;

    void InitData() override;

    // Builds the buttons once; bClear empties the entries first.
    void CreateMenuButton(bool bClear);
    // Builds the buttons into the list; false without a list.
    bool GetButtonList(int nType, std::vector<QMVUIMenuButton>* list);
    void ResetButtonFrame();
    void setFrame(const QRect& frame) override;
    // The width the strip needs for its buttons; 360 without any.
    int GetAllButtonSize(int nType) const;
    // Titles the button at the index: 0 "添加自选", 1 "删除自选", other "编辑".
    void ResetButtonInfo(int nIndex, int nType);
    // The control's frame, in the strip's parent's coordinates with type 1;
    // the zero rectangle for a control not in the strip.
    QRect GetButtonRectByBtn(QWidget* button, int nType);
    // A tap into the search bar hands the search to the owner; the bar never
    // takes the keyboard itself.
    bool searchBarShouldBeginEditing(QLineEdit* bar);
    // Empties a non-empty search bar and answers false; true otherwise.
    bool didClearText();

    const std::vector<QMVUIMenuButton>& m_ayButton() const { return m_buttons; }

    int m_nType = 0;
    bool haveEditStock = true;
    int buttonAlignment = 0;
    QSize m_szButton = kDefaultButton;
    int m_nSpace = 5;
    bool m_bInitBtn = false;
    QRect m_rectButtonNow;
    QLineEdit* m_searchBar() const;

    QMVUIRightChartViewDelegate* delegate() const { return m_delegate.Get(); }
    template <class T>
    void setDelegate(T* delegate)
    {
        m_delegate.Set(delegate);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* MakeButton(const QString& title, const QString& image, const QString& imageHigh,
                                const QString& background, const QString& backgroundHigh);

    std::vector<QMVUIMenuButton> m_buttons;
    QPointer<QLineEdit> m_search;
    QMVWeakDelegate<QMVUIRightChartViewDelegate> m_delegate;
};
