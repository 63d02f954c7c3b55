#pragma once

#include "screens/info/QMVUIWebInfoView.h"
#include "ui/QMVUIBaseHQViewController.h"

#include <QPointer>
#include <QRect>

#include <array>

class QMVUIBaseView;
class QMVUIImageButton;

// Where the stock screen puts its panes in a centre area of the given size:
// the main chart, latest price, bid/ask ladder, quote report and right pane,
// and the first of the five right-pane buttons (each next one 42 points
// further right).
struct QMVStockScreenLayout
{
    QRect main;
    QRect newPrice;
    QRect maiMai;
    QRect report;
    QRect right;
    QRect firstButton;

    // Portrait for a centre area taller than wide. In landscape the column
    // fills the height: the ladder is H - 453 high (the report H - 273 with
    // the ladder hidden), so the buttons under the right pane end at H.
    static QMVStockScreenLayout Of(QSize centre, bool showMaiMai);
};

// The stock screen: one security on a whole page, a main chart (intraday or
// K-line) beside a column of latest price, bid/ask ladder, quote report and a
// right pane that five buttons switch ("分时", "明细", "财务", "大盘", "F10").
// Its title carries the name and code, the chart switch, the title button
// strip and "关闭". Every pane is a view of the chart view factory, made once
// and only re-framed afterwards; a switch replaces one pane.
class QMVUIStockDisplayNewViewController : public QMVUIBaseHQViewController, public QMVUIWebInfoViewDelegate
{
    Q_OBJECT
public:
    static constexpr int kTagChartSwitch = 0x20000;
    static constexpr int kTagTitleLabel = 0x10000;
    static constexpr int kButtonWidth = 36;
    static constexpr int kButtonHeight = 30;

    explicit QMVUIStockDisplayNewViewController(QObject* parent = nullptr);
    ~QMVUIStockDisplayNewViewController() override;

    // Shows the stock on every pane; always true. The same stock again still
    // retitles and re-asks every pane. A change of market family that shows
    // or hides the ladder lays the panes out before they get the stock.
    bool SetStock(const StockUserInfo* stock) override;
    // The title "name  code" of the stock (null: the stored one).
    void SetTitle(const StockUserInfo* stock);
    using QMVUIBaseHQViewController::SetTitleView;
    void SetTitleView(const QString& first, const QString& second, const QString& third) override;
    void LayoutTitleView() override;
    void SetRightButtonItem(long kind, const QString& title, std::function<void()> action) override;
    void LoadLayoutMutilViews(uint32_t pageInfo, uint32_t mode) override;

    // The chart switch of the title (a button reading "分时" or "K线").
    void OnTitleButtonClicked(QObject* sender);
    // A right-pane button: its tag is the page type it shows.
    void OnRightButtonClicked(QObject* sender);
    // An article of one of the two web panes, in a form sheet.
    void QMVUIWebInfoViewShowContent(QMVUIWebInfoView* pane, const QString& text) override;

    long GetPreHisTrendDate() override;
    long GetNextHisTrendDate() override;

    // The ladder rule: none for foreign exchange, overseas and futures.
    static bool ShowsMaiMai(const StockUserInfo* stock);

    QPointer<QMVUIBaseView> hqViewMain;
    QPointer<QMVUIBaseView> hqViewNewPrice;
    QPointer<QMVUIBaseView> hqViewMaiMai;
    QPointer<QMVUIBaseView> hqViewReport;
    QPointer<QMVUIBaseView> hqViewRight;
    // Web information panes: a holder that sets them places them itself.
    QPointer<QMVUIWebInfoView> infoViewLeft;
    QPointer<QMVUIWebInfoView> infoViewRight;
    QPointer<QMVUIImageButton> btnFenShi;
    QPointer<QMVUIImageButton> btnMingXi;
    QPointer<QMVUIImageButton> btnCaiWu;
    QPointer<QMVUIImageButton> btnDaPan;
    QPointer<QMVUIImageButton> btnF10;
    bool initAllButton = false;
    // Set by the opener: a main chart made in landscape is a K-line chart.
    bool showKLine = false;
    int bWillDidAppear = 0;
    bool bShowMaiMai = true;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    // A new pane of the factory for the page type, in the root view.
    QMVUIBaseView* MakePane(int pageType, const QRect& frame);
    // Puts the pane at the frame, making it first when there is none.
    void PlacePane(QPointer<QMVUIBaseView>& pane, int pageType, const QRect& frame);
    // Replaces the pane by one of the page type, in the same place.
    QMVUIBaseView* ReplacePane(QPointer<QMVUIBaseView>& pane, int pageType);
    void MakeButtons();
    void PlaceButtons();
    QMVUIImageButton* MakeButton(const QString& title, QWidget* parent);
    std::array<QMVUIImageButton*, 5> Buttons() const;
    QWidget* TitleView() const;
};
