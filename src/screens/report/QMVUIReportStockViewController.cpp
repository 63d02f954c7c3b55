/*
 * Lays a quote list beside the charts of the chosen stock and switches between the stock alone,
 * both side by side, the list alone and the list with a menu panel. Flags such as bShowLeftMenu,
 * bLeftHide, bPaiming and bLeftScreen hold the arrangement; ShowOrHiddenLeftMenu reads them to
 * pick the next one, ChangeViewState sets the sizes before LoadLayoutMutilViews frames the panels,
 * and ShowAnimation slides them last. A row chosen in the list or by the title arrows goes through
 * ShowListInfoView to SetStock, which feeds the stock view and marks the row. While bEditStock is
 * set, arriving rows are dropped.
 */
#include "screens/report/QMVUIReportStockViewController.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCHqDataBuffer.h"
#include "foundation/QMVCSystermConfig.h"
#include "platform/Images.h"
#include "platform/Navigation.h"
#include "platform/SlideAnimation.h"
#include "platform/Theme.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/lists/QMVCReportBase.h"
#include "screens/report/QMVUIEditStockView.h"
#include "screens/report/QMVUIHQINCenterView.h"
#include "screens/report/QMVUIHQINLeftView.h"
#include "screens/report/QMVUIReportGridView.h"
#include "ui/QMVUIBaseHQView.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUIImageView.h"
#include "ui/QMVUINavigationItem.h"
#include "ui/QMVUINewsBar.h"
#include "ui/QMVUIRightChartView.h"
#include "ui/QMVUITags.h"
#include "ui/widgets/QMVUIBaseLeftView.h"
#include "ui/widgets/QMVUIBasePopEmpytViewController.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <utility>
#include <vector>

namespace
{

int ShowStyle()
{
    return g_pDefStyle ? g_pDefStyle->m_nShowStyle : 0;
}

QSize ImageSize(const QString& name, int fallback)
{
    // An image that is missing, or whose size is empty, gives a square of the fallback, so that a
    // button sized from it does not take the empty size.
    const QSize size = qmv::Images::exists(name) ? qmv::Images::naturalSize(name) : QSize();
    return size.isEmpty() ? QSize(fallback, fallback) : size;
}

// Keeps the content of the menu and list panels clear of the show/hide
// button at the screen's left edge: a panel whose left edge is there starts
// its content beside the button. Panels are watched as they move, so a slide
// ends with the content in place.
class ButtonGutter : public QObject
{
public:
    static constexpr const char* kName = "qmvButtonGutter";

    explicit ButtonGutter(QWidget* button)
        : QObject(button)
        , m_button(button)
    {
        // The gutter is a child of the button and goes with it. Of finds it by this name, which
        // keeps the button to one gutter.
        setObjectName(QString::fromLatin1(kName));
        button->installEventFilter(this);
    }
    // The gutter of the button, made on first use.
    static ButtonGutter* Of(QWidget* button)
    {
        QObject* found = button->findChild<QObject*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly);
        // The class has no Q_OBJECT, so qobject_cast cannot be used on it; the cast relies on the
        // name that the constructor gives.
        return found ? static_cast<ButtonGutter*>(found) : new ButtonGutter(button);
    }

    void Watch(QMVUIBaseLeftView* panel)
    {
        // A panel already watched is passed over, so initShowHideButton can hand in the same
        // panels at each call without the list growing.
        if (!panel || std::find(m_panels.begin(), m_panels.end(), panel) != m_panels.end())
            return;
        m_panels.push_back(panel);
        panel->installEventFilter(this);
        Update();
    }

    void Update()
    {
        // isHidden looks at the button itself and not at its ancestors, so the gutter is already
        // right while the screen as a whole is not yet shown.
        const bool standing = m_button && !m_button->isHidden();
        for (const auto& panel : m_panels)
            if (panel)
            {
                // A panel counts as beside the button when both have the same x. With a button 30
                // wide at 0, a panel at 0 starts its content at 30; once the panel has slid to
                // -200, or stands right of the menu, its content starts at 0 again. The inset's
                // height part is passed through unchanged.
                const bool beside = standing && panel->x() == m_button->x();
                panel->setTopLeft(QSizeF(beside ? m_button->width() : 0, panel->topLeft().height()));
            }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type())
        {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            Update();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_button;
    std::vector<QPointer<QMVUIBaseLeftView>> m_panels;
};

QString StockTitle(const StockUserInfo& stock)
{
    const QString name = GetStockInfoName(&stock).GetNsString();
    const auto code = CodeText(stock.m_ciStockCode);
    return QStringLiteral("%1 %2").arg(name, QString::fromLatin1(code.data(), int(code.size())));
}

QLabel* TitleLabel(QWidget* parent, int tag, Qt::Alignment align)
{
    auto* label = new QLabel(parent);
    QMVSetTag(label, tag);
    label->setTextFormat(Qt::PlainText);
    label->setFont(qmv::Theme::font(20));
    label->setAlignment(align | Qt::AlignVCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    // Dark text on the white theme's light title bar.
    const bool light = g_pDefStyle && g_pDefStyle->m_nBackStyle != 0;
    label->setStyleSheet(light ? QStringLiteral("color:#161616;background:transparent;")
                               : QStringLiteral("color:#ffffff;background:transparent;"));
    label->show();
    return label;
}

// Shrinks a label's font until its text fits, down to 14.
void FitText(QLabel* label, const QString& text)
{
    label->setText(text);
    for (int size = 20; size >= 14; --size)
    {
        label->setFont(qmv::Theme::font(size));
        // Measured against the label's present width, so the geometry has to be set before this is
        // called. A text still too wide at 14 keeps that size.
        if (label->fontMetrics().horizontalAdvance(text) <= label->width())
            break;
    }
}

void SetHidden(QWidget* widget, bool hidden)
{
    if (widget)
        widget->setHidden(hidden);
}

// Opens a full-screen page of a company's web figures, with its search bar;
// the stock, when given, becomes the page's.
void PushCompanyPage(const QString& url, const QString& title, bool bF9, const StockUserInfo* stock)
{
    if (url.isEmpty() || !g_navigationController)
        return;
    auto* page = qmv::make<QMVUIBasePopEmpytViewController>();
    // The unique pointer owns the page while it is set up and hands it over in the push at the
    // end; the raw pointer is for the settings in between.
    std::unique_ptr<qmv::Screen> owner(page);
    page->m_nFullScreen = 1;
    page->setTitle(title);
    page->m_nPageID = 0;
    page->showType = 1;
    page->showWebView = true;
    page->showURLData = url;
    page->showSearchBar = true;
    page->showF9WebView = bF9;
    page->view();
    if (stock)
        page->SetStock(stock);
    g_navigationController->push(std::move(owner), false);
}

} // namespace

QMVUIReportStockViewController::QMVUIReportStockViewController(QObject* parent)
    : QMVUIReportViewController(parent)
    , m_pRotateTimer(new qmv::Timer(this))
{
    connect(m_pRotateTimer, &qmv::Timer::timeout, this, [this] { OnTimer(); });
}

QMVUIReportStockViewController::~QMVUIReportStockViewController()
{
    m_pRotateTimer->stop();
}

// By the screen's view: the centre has no width while the list fills the screen.
bool QMVUIReportStockViewController::Portrait()
{
    // A square view is not portrait here, while ShowOrHiddenLeftMenu, which tests for height below
    // width, does not count it as landscape either.
    return view()->height() > view()->width();
}

bool QMVUIReportStockViewController::IsMenuPage() const
{
    return m_nPageType == PageUserStock || m_nPageType == PageIndex;
}

int QMVUIReportStockViewController::ListWidth() const
{
    // The list's content starts beside the show/hide button at its left edge.
    const int gutter = m_showHideButton ? m_showHideButton->width() : 0;
    // ChangeViewState takes both the list's width and its shift off the screen from this, so the
    // button's width is in both. With a button 30 wide the list is 30 wider than the constant, and
    // the columns keep their room.
    return (ShowStyle() != 0 ? kStyleWidth : kPlainWidth) + gutter;
}

int QMVUIReportStockViewController::NewsHeight() const
{
    // isVisible is false as well while an ancestor is hidden, so before the screen is on show the
    // news bar takes no height from the list.
    return m_pScrollerNews && m_pScrollerNews->isVisible() ? m_pScrollerNews->height() : 0;
}

QRect QMVUIReportStockViewController::FullListRect()
{
    const qmv::View* host = view();
    return {0, 0, host->width(), host->height() - NewsHeight()};
}

QRect QMVUIReportStockViewController::MenuListRect(bool narrow)
{
    const qmv::View* host = view();
    // Narrow fits the list into what the menu leaves: with a menu of 200 in a view of 1024 the
    // list is 824 wide. Otherwise it keeps all 1024 and runs 200 past the right edge, until
    // ShowAnimation narrows it.
    const int width = narrow ? host->width() - kMenuPanelWidth : host->width();
    return {kMenuPanelWidth, 0, width, host->height() - NewsHeight()};
}

void QMVUIReportStockViewController::SetListColumns(int count)
{
    if (!m_pGridView())
        return;
    m_pGridView()->setShowColNum(count);
    m_pGridView()->setNeedsDisplay();
}

void QMVUIReportStockViewController::ShowMenuPanel(bool show)
{
    if (!m_pLeftBaseView)
        return;
    m_pLeftBaseView->setHidden(!show);
    if (show)
        m_pLeftBaseView->raise();
}

// Set-up.

void QMVUIReportStockViewController::SetMainReport(bool bMain, uint32_t nPage)
{
    QMVUIReportViewController::SetMainReport(bMain, nPage);
    if (m_nPageType == PageUserStock || m_nPageType == PageRecent)
    {
        m_nPageInfo = 6;
        m_bHaveHQView = false;
    }
    // Tested last, so a show style other than 0 wins over the page type: a watch-list page ends
    // with 14 and not with the 6 set above.
    if (ShowStyle() != 0)
    {
        m_nPageInfo = 14;
        m_bHaveHQView = false;
    }
}

void QMVUIReportStockViewController::viewDidLoad()
{
    m_nPageState = 0;
    m_nLeftViewState = ListBeside;
    leftViewWidth = kLoadWidth;
    bShowLeftMenu = false;
    showMenuImage = QStringLiteral("QMVArrowShowMenu.png");
    hideMenuImage = QStringLiteral("QMVArrowHideMenu.png");
    auto* button = new QMVUIImageButton(view());
    auto* fade = new QGraphicsOpacityEffect(button);
    fade->setOpacity(0.8);
    button->setGraphicsEffect(fade);
    button->setAction([this] { ShowOrHiddenLeftMenu(); });
    m_showHideButton = button;
    initShowHideButton();
    button->show();
    m_nLeftViewState = ListBeside;
    m_bFirstShow = true;
    bLeftHide = false;
    bCircumrotate = false;
    // The base's set-up comes last, so that it finds the button, the list width and the view state
    // already in place.
    QMVUIReportViewController::viewDidLoad();
}

void QMVUIReportStockViewController::viewDidAppear(bool animated)
{
    bViewDidLoad = true;
    QMVUIReportViewController::viewDidAppear(animated);
    if (m_stockView)
        m_stockView->AddComm();
    // When preShowVC is a pop-up page, the arrangement is left as it was; the calls below would
    // switch the menu panel.
    if (qobject_cast<QMVUIBasePopEmpytViewController*>(preShowVC.data()))
        return;
    if (m_showHideButton)
        m_showHideButton->raise();
    // ShowOrHiddenLeftMenu switches the menu, so the flag is set to the opposite of what is
    // wanted. On the watch-list and index pages true makes the call close the menu; on the others
    // false makes it open the menu.
    bShowLeftMenu = IsMenuPage();
    bLeftHide = false;
    bOnlyLeftViewHidden = false;
    bDaPanTitle = false;
    ShowOrHiddenLeftMenu();
}

void QMVUIReportStockViewController::viewDidDisappear(bool animated)
{
    m_bFirstShow = false;
    if (m_stockView)
        m_stockView->RemoveComm();
    QMVUIReportViewController::viewDidDisappear(animated);
}

// Layout.

void QMVUIReportStockViewController::LoadLayoutMutilViews(uint32_t, uint32_t)
{
    // The base hides the menu panel, which this screen shows and hides itself.
    const bool menuShown = m_pLeftBaseView && !m_pLeftBaseView->isHidden();
    QMVUIReportViewController::LoadLayoutMutilViews(0, 0);
    if (!m_pCenterView)
        return;
    if (HaveSplitPage(NewsPart) && g_pScrollNews)
        g_pScrollNews->setFrame(GetSplitViewRect(NewsPart));
    if (m_pLeftBaseView)
    {
        m_pLeftBaseView->setFrame(QRect(0, 0, kMenuPanelWidth, m_pLeftBaseView->height()));
        ShowMenuPanel(menuShown);
    }
    if (m_btnFullScreen)
        m_btnFullScreen->show();
    if (m_buttonEdit && m_nLeftMenuID != kWatchMenu)
        m_buttonEdit->hide();
    if (m_bFindCode)
    {
        if (m_nPageType == PageUserStock)
        {
            if (m_pTitleImageV)
                m_pTitleImageV->hide();
            if (m_buttonEdit)
                m_buttonEdit->show();
        }
        // bLeftHide has to be cleared before the two title calls, which otherwise take the list
        // for a ranking spread over the view and leave the stock out of the title.
        bLeftHide = false;
        SetTitleView(QString(), QString(), QString());
        setTitleText(GetStock());
    }
    if (Portrait())
    {
        if (m_btnFullScreen)
            m_btnFullScreen->hide();
        // Upright, the stock stands above the list, so none of the side-by-side frames below
        // apply.
        SetVerticaScreen();
        return;
    }
    const QRect centre = m_pCenterView->frame();
    // leftViewXPos pushes the list to the left while it keeps its width. With a width of 330 and a
    // shift of 300 the list is framed from -300 and its last 30 points stay in view.
    const QRect list(-leftViewXPos, ShowStyle() != 0 ? centre.y() : 0, leftViewWidth, centre.height());
    if (m_reportBG)
    {
        m_reportBG->setFrame(list);
        FrameFullScreenButton(list.width(), ImageSize(QStringLiteral("QMVSmallScreenBtn.png"), kDefaultButton));
    }
    else
    {
        MakeListPanel(list);
    }
    // The stock starts where the list ends and takes the rest: with the list at -300 and 330 wide
    // in a centre of 1000 it starts at 30 and is 970 wide. A list wider than the centre gives a
    // width of 0 and not a negative one.
    const QRect stock(list.x() + list.width(), list.y(), std::max(0, centre.width() - (list.width() + list.x())),
                      list.height());
    if (m_stockView)
    {
        m_stockView->setFrame(stock);
        m_stockView->update();
        m_stockView->setViewDidLoad(bViewDidLoad);
    }
    else
    {
        MakeStockView(stock);
        // Set here only as the stock view is made. Later layouts keep the count that
        // ChangeViewState, SetVerticaScreen or the menu calls have set.
        SetListColumns(2);
    }
    // The list's collapse handle stands over the stock's left edge; the chart
    // starts beside it, so the handle hides none of its price labels.
    if (m_stockView)
        m_stockView->setChartInset(HandleOverlap(stock));
    if (m_showHideButton)
        m_showHideButton->raise();
}

int QMVUIReportStockViewController::HandleOverlap(const QRect& stock) const
{
    const QWidget* handle = m_reportBG ? m_reportBG->CollapseButton() : nullptr;
    if (!handle || handle->isHidden())
        return 0;
    // The handle's geometry is relative to the list panel, while the stock's frame is in the
    // screen's view, so the handle is moved by the panel's position before the two are compared.
    const QRect at = handle->geometry().translated(m_reportBG->pos());
    if (!at.intersects(stock))
        return 0;
    // QRect::right() is the last column covered, hence the 1. A handle from 320 to 343 over a
    // stock that starts at 330 gives 343 + 1 - 330, an inset of 14.
    return std::max(0, at.right() + 1 - stock.x());
}

void QMVUIReportStockViewController::MakeListPanel(const QRect& frame)
{
    QMVUIReportGridView* grid = m_pGridView();
    // Done before the grid goes into the panel, because dropping the code line takes effect only
    // at the grid's next layout.
    if (grid)
        grid->SetNoStockCodeCol();
    auto* panel = qmv::make<QMVUIBaseLeftView>();
    // The list panel keeps its splitter in every show style.
    panel->m_bHaveHidden = !panel->m_pMenuButton.isNull();
    panel->setFrame(frame);
    panel->setBackgroundColor(QColor());
    panel->setM_delegate(this);
    view()->addSubview(panel);
    if (grid)
        panel->setShowInView(grid);
    panel->show();
    panel->raise();
    // Raising the list panel has put it over an open menu, so the menu is brought to the front
    // again.
    if (m_pLeftBaseView && !m_pLeftBaseView->isHidden())
        m_pLeftBaseView->raise();
    m_reportBG = panel;
}

void QMVUIReportStockViewController::MakeStockView(const QRect& frame)
{
    auto* stock = qmv::make<QMVUIStockDisplayView>();
    stock->setM_pDelegate(this);
    stock->setBackgroundColor(g_pDefStyle && g_pDefStyle->m_nBackStyle != 0 ? Qt::white : Qt::black);
    view()->addSubview(stock);
    stock->setFrame(frame);
    // Under the list panel, whose collapse handle reaches over the stock's left edge and would
    // otherwise be covered by the chart.
    if (m_reportBG)
        stock->stackUnder(m_reportBG);
    stock->show();
    m_stockView = stock;
}

void QMVUIReportStockViewController::SetVerticaScreen()
{
    const QRect centre = m_pCenterView->frame();
    const QRect list(centre.x(), centre.y() + kPortraitStockHeight, centre.width(),
                     centre.height() - kPortraitStockHeight);
    if (m_reportBG)
        m_reportBG->setFrame(list);
    else
        MakeListPanel(list);
    const QRect stock(centre.x(), 0, centre.width(), kPortraitStockHeight);
    if (m_stockView)
    {
        // The list lies below the stock here, so no handle stands over the chart's left edge, and
        // an inset left from the side-by-side layout is taken back.
        m_stockView->setChartInset(0);
        // The list has the whole width, so all value columns are shown instead of the two that fit
        // beside a stock.
        SetListColumns(-1);
        m_stockView->setFrame(stock);
        m_stockView->update();
        m_stockView->raise();
        m_stockView->setViewDidLoad(bViewDidLoad);
    }
    else
    {
        MakeStockView(stock);
    }
}

// Title strip.

qmv::View* QMVUIReportStockViewController::TitleStrip()
{
    if (!navigationItem())
        return nullptr;
    // The title view is read again after it is made, and the cast gives null for one that is not a
    // qmv::View. Callers therefore test the strip before they use it.
    if (!navigationItem()->titleView())
        CreateTitleView();
    return qobject_cast<qmv::View*>(navigationItem()->titleView());
}

QMVUIImageButton* QMVUIReportStockViewController::StripButton(int tag, const QString& image)
{
    qmv::View* strip = TitleStrip();
    if (!strip)
        return nullptr;
    // A button is found again by its tag, so a later call for the same tag returns the same button
    // and does not look at the image.
    if (auto* found = qobject_cast<QMVUIImageButton*>(QMVViewWithTag(strip, tag)))
        return found;
    auto* button = new QMVUIImageButton(strip);
    QMVSetTag(button, tag);
    button->setFontSize(16, true);
    button->setTitleColor(QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xFF, 0xFF));
    if (!image.isEmpty())
        button->setImage(image, image);
    button->show();
    return button;
}

void QMVUIReportStockViewController::SetTitleView(const QString& first, const QString&, const QString&)
{
    m_lTitleNum = 1;
    m_lLeftbtnWidth = 0;
    qmv::View* strip = TitleStrip();
    if (!strip)
        return;
    const int H = m_lNavHeight;
    const int W = view() ? view()->width() : strip->width();
    PlaceEditButton(strip);
    PlaceFullScreenButton();
    // The left label.
    const bool madeFirst = !m_plblFirst;
    if (madeFirst)
        m_plblFirst = TitleLabel(strip, kTagFirst, Qt::AlignLeft);
    m_plblFirst->setGeometry(80, 0, 300, H);
    // On an upright view the left label is blanked at each call except the one that made it. Its
    // width of 300 is set just before, since FitText measures against it.
    FitText(m_plblFirst, !madeFirst && view() && view()->height() > view()->width() ? QString() : first);
    // The centred title.
    if (!m_plblTitle)
        m_plblTitle = TitleLabel(strip, kTagTitle, Qt::AlignHCenter);
    m_plblTitle->setGeometry((W - kTitleWidth) / 2, 0, kTitleWidth, H);
    // For a ranking, with the menu open or the list spread over the view, the title is written and
    // the call ends before the arrows are placed, because PlaceArrows would show them again.
    if ((bLeftHide && bIszixungu) || bShowLeftMenu)
    {
        ShowRankingTitle();
        RaiseStripItems();
        return;
    }
    const bool newArrows = PlaceArrows(W);
    // The call that makes the arrows leaves the edit button alone; a later call on the watch-list
    // page swaps the title image for it. PlaceEditButton has run above, so the button exists and
    // is not tested.
    if (!newArrows && m_nPageType == PageUserStock)
    {
        if (m_pTitleImageV)
            m_pTitleImageV->hide();
        m_buttonEdit->show();
    }
    navigationItem()->setTitleView(strip);
    RaiseStripItems();
}

void QMVUIReportStockViewController::PlaceEditButton(qmv::View* strip)
{
    if (!m_buttonEdit)
    {
        const QSize size = ImageSize(QStringLiteral("QMVNavButtonBG.png"), kDefaultButton);
        auto* edit = new QMVUIImageButton(strip);
        QMVSetTag(edit, kTagEdit);
        edit->setBackgroundImage(QStringLiteral("QMVNavButtonBG.png"), QStringLiteral("QMVNavButtonBGHight.png"));
        edit->setFontSize(16);
        edit->setTitleColor(QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xFF, 0xFF));
        // The title view starts 8 points left of the canvas: the button keeps clear of the edge.
        edit->setGeometry(kTitleInset, (m_lNavHeight - size.height()) / 2, size.width(), size.height());
        edit->setAction([this, edit] { OnEditUserStock(edit); });
        edit->show();
        m_buttonEdit = edit;
    }
    // Outside the branch that makes the button, so that each call brings its text in line with
    // bEditStock, also after an edit was ended from elsewhere.
    m_buttonEdit->setText(bEditStock ? QStringLiteral("完成") : QStringLiteral("编辑"));
}

// At the list's right end, showing whether the list fills the screen.
void QMVUIReportStockViewController::PlaceFullScreenButton()
{
    const QString fullImage =
        leftViewFullScreen ? QStringLiteral("QMVSmallScreenBtn.png") : QStringLiteral("QMVFullScreenBtn.png");
    const QSize fullSize = ImageSize(fullImage, kDefaultButton);
    if (!m_btnFullScreen)
    {
        m_btnFullScreen = StripButton(kTagFullScreen, fullImage);
        m_btnFullScreen->setAction([this] { OnBtnFullScreen(); });
    }
    m_btnFullScreen->setImage(fullImage, fullImage);
    // The panel's hidden strip does not count as list, so its width is taken off and the button
    // stands at the end of what is seen. Before the panel exists the planned width is used.
    FrameFullScreenButton(m_reportBG ? m_reportBG->width() - m_reportBG->m_nHiddenWidth : leftViewWidth, fullSize);
}

// With the menu open, or a ranking spread over the view, the title names the
// ranking's page and the buttons go.
void QMVUIReportStockViewController::ShowRankingTitle()
{
    for (QWidget* item : {static_cast<QWidget*>(m_pButtonLeft.data()), static_cast<QWidget*>(m_pButtonRight.data()),
                          static_cast<QWidget*>(m_buttonEdit.data()), static_cast<QWidget*>(m_btnFullScreen.data())})
        if (item)
            item->hide();
    if (m_pTitleImageV)
        m_pTitleImageV->show();
    QString name = m_ReportInfo().m_strPageName;
    // The buttons above are hidden even for a page without a name; only the title then keeps its
    // old text.
    if (name.isEmpty())
        return;
    // These two page names are keys and not display texts, so they are replaced; other names are
    // shown as they are.
    if (name == QStringLiteral("DaPanIndex"))
        name = QStringLiteral("大盘指数");
    else if (name == QStringLiteral("GuoJiIndex"))
        name = QStringLiteral("国际指数");
    FitText(m_plblTitle, QStringLiteral("%1 %2").arg(name, QStringLiteral("- 排名")));
    m_sTitle = name;
    SetBtnTitleView(name);
    // SetBtnTitleView has just given the title button the same name, but while the title itself
    // shows it the button stays hidden.
    if (m_showTitleButton)
        m_showTitleButton->hide();
}

// The previous and next stock arrows either side of the title; true when
// they were made now.
bool QMVUIReportStockViewController::PlaceArrows(int W)
{
    const int H = m_lNavHeight;
    const QSize arrow = ImageSize(QStringLiteral("QMVArrow_Left.png"), kDefaultButton);
    // Taking a view of 1000, a title of 300, arrows of 20 and a margin of 10, the left arrow is
    // drawn at 350 - 20 - 10 = 320 and the right one at 660. Each button is 30 wider than its
    // arrow on the side away from the title, for an easier tap: the left one starts at 290 with
    // its image 30 inside, the right one at 660 with its image at 0.
    const int x0 = (W - kTitleWidth) / 2 - arrow.width() - kButtonMargin;
    const int x1 = (W + kTitleWidth) / 2 + kButtonMargin;
    const bool newArrows = !m_pButtonLeft;
    if (newArrows)
    {
        // Dark arrows on the white theme's light title bar, as its texts are.
        const bool light = g_pDefStyle && g_pDefStyle->m_nBackStyle != 0;
        m_pButtonLeft = ArrowButton(kTagPrev, light ? QStringLiteral("QMVArrow_LeftWhite.png")
                                                    : QStringLiteral("QMVArrow_Left.png"));
        m_pButtonLeft->setAction([this] { prevStockInfo(m_pButtonLeft); });
        m_pButtonRight = ArrowButton(kTagNext, light ? QStringLiteral("QMVArrow_RightWhite.png")
                                                     : QStringLiteral("QMVArrow_Right.png"));
        m_pButtonRight->setAction([this] { nextStockInfo(m_pButtonRight); });
    }
    m_pButtonLeft->setGeometry(x0 - 30, 0, arrow.width() + 30, H);
    if (auto* image = m_pButtonLeft->findChild<QMVUIImageView*>(QStringLiteral("arrow")))
        image->setFrame(QRect(30, (H - arrow.height()) / 2, arrow.width(), arrow.height()));
    m_pButtonRight->setGeometry(x1, 0, arrow.width() + 30, H);
    if (auto* image = m_pButtonRight->findChild<QMVUIImageView*>(QStringLiteral("arrow")))
        image->setFrame(QRect(0, (H - arrow.height()) / 2, arrow.width(), arrow.height()));
    // Needed on old arrows too, since ShowRankingTitle hides them and this is where they come
    // back.
    m_pButtonLeft->show();
    m_pButtonRight->show();
    return newArrows;
}

// A strip button that shows an arrow image and lets its clicks through to
// the button.
QMVUIImageButton* QMVUIReportStockViewController::ArrowButton(int tag, const QString& image)
{
    QMVUIImageButton* button = StripButton(tag, QString());
    auto* arrow = new QMVUIImageView(image, button);
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    // PlaceArrows looks the image up by this name to frame it inside the button.
    arrow->setObjectName(QStringLiteral("arrow"));
    arrow->show();
    return button;
}

void QMVUIReportStockViewController::FrameFullScreenButton(int listWidth, QSize size)
{
    if (!m_btnFullScreen)
        return;
    // With a list of 330, a button of 32 and a margin of 10 the button stands at 288. With a list
    // of 1024 and a quote strip that starts at 700, the smaller of 982 and 658 puts it at 658,
    // left of the strip.
    int x = listWidth - size.width() - kButtonMargin;
    // Over a list as wide as the screen the button keeps left of the quote
    // strip at the title's right end, whose search it would cover.
    const QWidget* quoteStrip = m_pNavTitleView();
    // The two x positions can be compared only under the same parent; a hidden strip claims no
    // room.
    if (quoteStrip && !quoteStrip->isHidden() && quoteStrip->parentWidget() == m_btnFullScreen->parentWidget())
        x = std::min(x, quoteStrip->x() - size.width() - kButtonMargin);
    m_btnFullScreen->setGeometry(x, (m_lNavHeight - size.height()) / 2, size.width(), size.height());
}

void QMVUIReportStockViewController::RaiseStripItems()
{
    // Above the title button strip, which spans the title view.
    for (QWidget* item : std::initializer_list<QWidget*>{m_plblFirst, m_plblTitle, m_buttonEdit, m_btnFullScreen,
                                                         m_pButtonLeft, m_pButtonRight, m_showTitleButton})
        if (item)
            item->raise();
}

void QMVUIReportStockViewController::setTitleText(const StockUserInfo* stock)
{
    // While the menu is open the title belongs to the ranking, so the stock is not written;
    // SetTitleView is run to renew the ranking's name instead. The next test keeps a ranking
    // spread over the view in the same way, without a renewal.
    if (bShowLeftMenu)
    {
        if (!title().isEmpty())
            SetTitleView(QString(), QString(), QString());
        return;
    }
    if (bLeftHide && bIszixungu)
        return;
    if (!title().isEmpty() && (m_nLeftMenuID == kWatchMenu || m_nPageType == PageIndex))
        SetFirstTitleView(title());
    if (m_plblTitle && stock)
        FitText(m_plblTitle, StockTitle(*stock));
}

void QMVUIReportStockViewController::SetEditTitle(bool edit)
{
    qmv::View* strip = TitleStrip();
    if (!strip)
        return;
    // Looked up by tag because the arrows may not exist yet: SetTitleView makes them only when it
    // is not showing a ranking.
    for (int tag : {kTagPrev, kTagNext})
        if (QWidget* arrow = QMVViewWithTag(strip, tag))
            arrow->setHidden(edit);
    if (m_plblTitle)
        m_plblTitle->setHidden(edit);
    for (auto* chart : strip->findChildren<QMVUIRightChartView*>())
        if (QLineEdit* search = chart->m_searchBar())
            search->setHidden(edit);
}

void QMVUIReportStockViewController::SetBtnTitleView(const QString& text)
{
    qmv::View* strip = TitleStrip();
    if (!strip)
        return;
    if (!m_showTitleButton)
    {
        auto* button = new QMVUIImageButton(strip);
        QMVSetTag(button, kTagTitleButton);
        button->setBackgroundImage(QStringLiteral("QMVButtonBack.png"), QStringLiteral("QMVButtonBack.png"));
        button->setFontSize(16);
        button->setTitleColor(QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xFF, 0xFF));
        button->setGeometry(strip->x() + 10, (m_lNavHeight - 32) / 2, 90, 32);
        button->setAction([this, button] { OnBtnTitle(button); });
        button->hide();
        m_showTitleButton = button;
    }
    m_showTitleButton->setText(text);
}

// Rows and stocks.

void QMVUIReportStockViewController::ShowListInfoView(int row, bool bDoubleClick)
{
    // Stored before the range test, so a row outside the list still becomes the current position,
    // while the title and the stock stay as they were. The title arrows read a negative value here
    // as no row chosen.
    g_nCurrentSelected = row;
    const auto& rows = m_pStockList();
    if (rows.empty() || row < 0 || row >= int(rows.size()))
        return;
    // A copy, so that the stock stays whole even if the calls below change the list it came from.
    const StockUserInfo stock = rows[size_t(row)];
    setTitleText(&stock);
    SetStock(&stock, bDoubleClick);
    // Choosing a row ends a search. The flag is cleared after SetStock, whose MarkShownStock
    // leaves the grid alone as long as the flag is set.
    m_bFindCode = false;
    m_bShangShenzheng = false;
    g_pCurShowData.clear();
    bCircumrotate = false;
    bIszixungu = false;
    if (!m_bFirstShow && (bShowLeftMenu || bLeftHide))
    {
        // bFullScreen sends the call below to LeaveFullScreen, which puts the list beside the
        // stock. bOnlyLeftViewHidden has to be false, or with the menu closed the call would take
        // the tap for a switch to the stock alone.
        bFullScreen = true;
        bOnlyLeftViewHidden = false;
        ShowOrHiddenLeftMenu();
    }
    if (m_nLeftMenuID != kWatchMenu)
    {
        if (m_buttonEdit)
            m_buttonEdit->hide();
    }
    else
    {
        if (!bShowLeftMenu && m_plblFirst)
            FitText(m_plblFirst, QStringLiteral("我的自选"));
        if (m_showTitleButton)
            m_showTitleButton->hide();
        if (bShowLeftMenu)
        {
            if (m_pTitleImageV)
                m_pTitleImageV->show();
            if (m_buttonEdit)
                m_buttonEdit->hide();
        }
        else if (m_buttonEdit)
        {
            m_buttonEdit->show();
        }
    }
    // Only a double tap that comes before any other row was shown goes on to set the view state;
    // in the other cases the work is done and the first-show flag is dropped.
    if (!bDoubleClick || !m_bFirstShow)
    {
        m_bFirstShow = false;
        return;
    }
    ChangeViewState(ListBeside);
    m_bFirstShow = false;
    // With a show style the double tap ends with the list alone. The state is stored here because
    // the ListFull branch of ChangeViewState does not store it.
    if (ShowStyle() != 0)
    {
        m_nLeftViewState = ListFull;
        ChangeViewState(ListFull);
    }
}

bool QMVUIReportStockViewController::SetStock(const StockUserInfo* stock, bool bDoubleClick)
{
    (void)bDoubleClick;
    // Taking a stock with the menu open closes the menu: bPaiming leads ShowOrHiddenLeftMenu to
    // showFullSreen, which puts the list beside the stock and flips the flag back.
    if (!m_bFirstShow && bShowLeftMenu)
    {
        bPaiming = true;
        bLeftHide = false;
        ShowOrHiddenLeftMenu();
    }
    if (g_pSystermConfig && g_pSystermConfig->m_bUseNewQueryStyle)
        didClearText();
    // A code type of 0 means no stock. The menu may already have closed and the search text been
    // cleared by then, but the stock on show is not replaced.
    if (!stock || stock->m_ciStockCode.m_cCodeType == 0)
        return false;
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the list screen's one-stock form would come back here
    QMVUIBaseHQViewController::SetStock(stock);
    // Right after the screen appeared the first row is not handed to the
    // hidden stock view; a view on show always takes the stock the title
    // names, so that a list that comes in late never retitles another
    // stock's figures.
    if (m_stockView && (!(m_bFirstShow && !IsMenuPage()) || !m_stockView->isHidden()))
    {
        m_stockView->SetStock(stock);
        m_stockView->RequestData(stock);
    }
    OpenAndCloseTimer(PushTimer, true, true, 0);
    // The title and the mark both go by GetStock(), so they come after the base has taken the new
    // stock.
    setTitleText(GetStock());
    MarkShownStock();
    return true;
}

void QMVUIReportStockViewController::MarkShownStock()
{
    // Search results step through their own list; the grid is not touched.
    if (m_bFindCode)
        return;
    QMVUIReportGridView* grid = m_pGridView();
    const int row = ShownStockRow();
    if (grid && row == kNotOnPage)
    {
        // No other stock's row stays lit; the title arrows step from the
        // page's ends.
        grid->ClearSelection();
        return;
    }
    // Covers -1, which leaves the mark as it is, and a stock that lies beyond the rows the grid
    // holds.
    if (!grid || row < 0 || row >= int(grid->m_ayGriddata.size()))
        return;
    // The row already marked may hold the same stock (a list that names it
    // twice): the mark stays where the customer put it.
    const int marked = grid->selectTableIndex;
    // If rows 2 and 7 hold the same stock and 7 is marked, ShownStockRow answers 2, but this test
    // finds the stock at 7 and the arrows go on from there.
    const bool holds = marked >= 0 && size_t(marked) < m_pStockList().size() &&
                       QMVComCodeInfo(&m_pStockList()[size_t(marked)].m_ciStockCode, &GetStock()->m_ciStockCode) == 0;
    // The title arrows step from the marked row from now on, a typed stock's
    // too.
    g_nCurrentSelected = holds ? marked : row;
    if (holds)
        return;
    // The index and the panes are set one by one, because setSelectTableIndex would also tell the
    // delegate that a row was chosen, and this row follows from a stock already taken.
    grid->selectTableIndex = row;
    if (QMVUIHQINLeftView* column = grid->m_pINLeftView())
        column->setSelectedIndex(row);
    if (QMVUIHQINCenterView* body = grid->m_pINCenterView())
        body->setSelectedIndex(row);
    if (QMVCReportBase* model = grid->m_pReportBase())
        model->SetCurRow(row);
    // startpos counts from 1 over the whole list and row from 0 on the page: on a page that starts
    // at 21, row 3 is position 24.
    grid->curpos = grid->startpos + row;
}

// Gives the first row of the page that holds the stock on show. The other two answers differ in
// effect: for kNotOnPage MarkShownStock clears the selection, for -1 (no stock to look for, or one
// of the two flags set) it changes nothing.
int QMVUIReportStockViewController::ShownStockRow() const
{
    const StockUserInfo* shown = GetStock();
    if (m_bFirst || m_sViewChangeStock || !shown || shown->m_ciStockCode.m_cCodeType == 0)
        return -1;
    const CodeInfo& code = shown->m_ciStockCode;
    const auto& stocks = m_pStockList();
    const auto found =
        std::find_if(stocks.begin(), stocks.end(),
                     [&code](const StockUserInfo& stock) { return QMVComCodeInfo(&code, &stock.m_ciStockCode) == 0; });
    return found == stocks.end() ? kNotOnPage : int(found - stocks.begin());
}

bool QMVUIReportStockViewController::SetStockAndSendPush(const StockUserInfo* stock, bool bSendPush)
{
    // The stock view is hidden while the list is shown alone, so it is brought back beside the
    // list before the base hands the stock on.
    if (m_nLeftViewState == ListFull)
    {
        bScreenShowMenu = false;
        m_nLeftViewState = ListBeside;
        ChangeViewState(ListBeside);
    }
    return QMVUIReportViewController::SetStockAndSendPush(stock, bSendPush);
}

void QMVUIReportStockViewController::prevStockInfo(QObject*)
{
    if (m_bFindCode && !m_bShangShenzheng)
    {
        const int count = int(g_pCurShowData.size());
        // The unsigned comparison covers both ends at once: -1 turns into a very large number and
        // fails like a position past the end. With no search result chosen yet the arrow therefore
        // does nothing.
        if (count == 0 || unsigned(g_nCurrentSelected) >= unsigned(count))
            return;
        // Steps round: of 5 results, 3 goes to 2 and 0 goes to 4.
        g_nCurrentSelected = g_nCurrentSelected < 1 ? count - 1 : g_nCurrentSelected - 1;
        const StockUserInfo stock = g_pCurShowData[size_t(g_nCurrentSelected)];
        setTitleText(&stock);
        NoteViewed(stock);
        SetStock(&stock, false);
        return;
    }
    QMVUIReportGridView* grid = m_pGridView();
    if (!grid || grid->m_ayCodeData.empty())
        return;
    const int count = int(grid->m_ayCodeData.size());
    // Step from the marked row: a new page may have moved the mark since the
    // last tap. A new search's position (-1, none chosen) steps from before
    // the first row.
    const int marked = g_nCurrentSelected < 0 ? -1 : grid->selectTableIndex;
    // With 20 rows a mark on 5 goes to 4, while 0 and -1 both go round to 19. A mark left beyond a
    // page that has become shorter, such as 25, also lands on 19.
    g_nCurrentSelected = marked < 1 || marked > count ? count - 1 : marked - 1;
    const int row = g_nCurrentSelected;
    // The grid takes the mark before the stock changes, so that MarkShownStock finds the stock on
    // the marked row and leaves it there, even when an earlier row holds the same one.
    grid->setSelectTableIndex(row);
    NoteViewed(row);
    ShowListInfoView(row, false);
}

void QMVUIReportStockViewController::nextStockInfo(QObject*)
{
    if (m_bFindCode && !m_bShangShenzheng)
    {
        const int count = int(g_pCurShowData.size());
        if (count == 0 || unsigned(g_nCurrentSelected) >= unsigned(count))
            return;
        g_nCurrentSelected = g_nCurrentSelected < count - 1 ? g_nCurrentSelected + 1 : 0;
        const StockUserInfo stock = g_pCurShowData[size_t(g_nCurrentSelected)];
        setTitleText(&stock);
        NoteViewed(stock);
        SetStock(&stock, false);
        return;
    }
    QMVUIReportGridView* grid = m_pGridView();
    if (!grid || grid->m_ayCodeData.empty())
        return;
    const int count = int(grid->m_ayCodeData.size());
    // Step from the marked row: a new page may have moved the mark since the
    // last tap. A new search's position (-1, none chosen) steps from before
    // the first row.
    const int marked = g_nCurrentSelected < 0 ? -1 : grid->selectTableIndex;
    // With 20 rows 5 goes to 6; 19, a mark past the end and -1 all go to 0.
    g_nCurrentSelected = marked >= 0 && marked < count - 1 ? marked + 1 : 0;
    const int row = g_nCurrentSelected;
    grid->setSelectTableIndex(row);
    NoteViewed(row);
    ShowListInfoView(row, false);
}

bool QMVUIReportStockViewController::didClearText()
{
    return m_pNavTitleView() ? m_pNavTitleView()->didClearText() : false;
}

// The watch list.

void QMVUIReportStockViewController::OnEditUserStock(QObject* sender)
{
    auto* button = qobject_cast<QMVUIImageButton*>(sender);
    QMVUIReportGridView* grid = m_pGridView();
    if (!button || !grid)
        return;
    // Flipped before anything else, since ShowOrHiddenLeftMenu and OnStockChangeForce below both
    // choose their way by it.
    bEditStock = !bEditStock;
    if (bEditStock)
    {
        button->setText(QStringLiteral("完成"));
        // This first ends whatever arrangement was on show. ShowOrHiddenLeftMenu then finds
        // bEditStock set and gives the list the whole width, so the order cannot be turned round.
        ChangeViewState(ListBeside);
        SetEditTitle(true);
        ShowOrHiddenLeftMenu();
        grid->setEditStock(true);
        return;
    }
    button->setText(QStringLiteral("编辑"));
    grid->setEditStock(false);
    SetEditTitle(false);
    // With bEditStock false by now, this reloads the list if the edit changed it and puts the list
    // back beside the stock in either case.
    OnStockChangeForce();
    m_bFirstShow = false;
    bLeftHide = true;
}

void QMVUIReportStockViewController::OnBtnUserStock(QObject* sender)
{
    if (m_nPageType == PageUserStock)
        OnEditUserStock(sender);
}

void QMVUIReportStockViewController::OnStockChangeForce()
{
    if (m_nLeftMenuID == kWatchMenu && !bShowLeftMenu)
    {
        if (m_btnFullScreen)
            m_btnFullScreen->show();
        if (m_buttonEdit)
            m_buttonEdit->show();
        if (m_plblFirst)
            FitText(m_plblFirst, QStringLiteral("我的自选"));
    }
    if (m_nLeftMenuID == kWatchMenu && g_bIsUserStockChanged)
    {
        // Cleared as it is used, so that one change leads to one reload.
        g_bIsUserStockChanged = false;
        InitReport(m_ReportInfo(), false);
        OpenAndCloseTimer(RequestTimer, true, true, kMinDelay);
        OpenAndCloseTimer(PushTimer, true, true, kMinDelay);
        // While the editor is open only the data are renewed; a change of view state would take
        // the whole width away from it.
        if (bEditStock)
            return;
        bCircumrotate = true;
        initShowHideButton();
        ChangeViewState(ListBeside);
        return;
    }
    ChangeViewState(ListBeside);
    initShowHideButton();
}

void QMVUIReportStockViewController::DownloadUserStockRecv(bool succ)
{
    if (!bEditStock)
    {
        QMVUIReportViewController::DownloadUserStockRecv(succ);
        return;
    }
    if (QMVUIReportGridView* grid = m_pGridView(); grid && grid->pEditView())
        grid->pEditView()->LoadUserStock();
    // The editor, when there is one, has taken the downloaded list above. The flag leaves the
    // grid's own reload to OnStockChangeForce, which runs when the edit ends.
    g_bIsUserStockChanged = true;
}

void QMVUIReportStockViewController::refreshViewWithMarketType(int market, int command, const QString& name)
{
    // Choosing another list ends an edit. If the flag stayed set, QMVUIBaseHQViewSetData would
    // drop the new list's rows.
    bEditStock = false;
    if (QMVUIReportGridView* grid = m_pGridView(); grid && grid->pEditView() && grid->pEditView()->isVisible())
        grid->setEditStock(false);
    QMVUIReportViewController::refreshViewWithMarketType(market, command, name);
}

// A ranking's title names the list chosen from the moment it is chosen, not
// only once its first page has come: a page that never comes leaves no other
// ranking's name over the menu's choice.
void QMVUIReportStockViewController::ReportInfoChanged()
{
    if (m_plblTitle && ((bLeftHide && bIszixungu) || bShowLeftMenu))
        ShowRankingTitle();
}

// List data and push.

void QMVUIReportStockViewController::QMVUIBaseHQViewSetData(QMVUIBaseHQView* sender, QMVReportGridData data)
{
    // Rows that come during an edit are dropped and not kept for later.
    if (bEditStock)
        return;
    if (!m_stockView)
    {
        LoadLayoutMutilViews(0, 1);
        // The base's version is named on purpose: this class's own would set the menu flags again
        // and switch the menu panel.
        QMVUIReportViewController::viewDidAppear(true);
        // This marks the row without telling the delegate, so it chooses no stock by itself.
        if (m_pGridView())
            m_pGridView()->OnSelectFirstLine();
    }
    QMVUIReportViewController::QMVUIBaseHQViewSetData(sender, std::move(data));
}

// Company pages.

void QMVUIReportStockViewController::OpenWebViewF10(const QString& url, const QString& title, bool bF9)
{
    // This form gives the page no stock; the one without bF9 passes the stock on show.
    PushCompanyPage(url, title, bF9, nullptr);
}

void QMVUIReportStockViewController::OpenWebViewF10(const QString& url, const QString& title)
{
    PushCompanyPage(url, title, false, GetStock());
}

// Past-day intraday charts.

long QMVUIReportStockViewController::GetPreHisTrendDate()
{
    QMVUIBaseHQView* main = m_stockView ? m_stockView->hqViewMain.data() : nullptr;
    // -1 stands for no date when there is no stock view or it has no main chart.
    return main ? main->GetPreActiveDate() : -1;
}

long QMVUIReportStockViewController::GetNextHisTrendDate()
{
    QMVUIBaseHQView* main = m_stockView ? m_stockView->hqViewMain.data() : nullptr;
    return main ? main->GetNextActiveDate() : -1;
}

QRect QMVUIReportStockViewController::GetHisTrendFrame(bool)
{
    if (!m_stockView || !m_stockView->pBtnHisTrend)
        return {};
    QRect frame = m_stockView->pBtnHisTrend->geometry();
    // A list that stands on screen moves the frame right by its width: a button at 100 with a list
    // of 330 gives 430. A list pushed off to the left has a negative x and adds nothing.
    if (m_reportBG && m_reportBG->x() >= 0 && m_reportBG->width() > 0)
        frame.translate(m_reportBG->width(), 0);
    return frame;
}

void QMVUIReportStockViewController::doShowTopView()
{
    ChartStockBuy(m_nNowSender());
}

// View states.

void QMVUIReportStockViewController::ChangeViewState(int state)
{
    if (state == StockFull)
    {
        m_nLeftViewState = StockFull;
        leftViewWidth = ListWidth();
        // In the plain style a strip of the list stays in view: with a list of 330 and 24 to keep,
        // the shift is 306 and the list covers 0 to 23. With another show style the shift is the
        // full width and nothing stays.
        leftViewXPos = ShowStyle() != 0 ? ListWidth() : ListWidth() - QMVUIBaseIPadViewController::kHiddenLeftKeeps;
        leftViewFullScreen = false;
        SetSplitterInside(false);
        ShowStockView();
        LoadLayoutMutilViews(0, 1);
        bOnlyLeftViewShow = true;
        // Called after bOnlyLeftViewShow is set, because the button picks its face by it.
        initShowHideButton();
        // The list pushed off the screen gives its keys to the chart that now
        // fills it, so that Up and Down zoom what is seen.
        QMVUIBaseHQView* main = m_stockView ? m_stockView->hqViewMain.data() : nullptr;
        const QWidget* held = main ? main->window()->focusWidget() : nullptr;
        // The chart takes the keys only from the grid or when no widget holds them, so a text
        // field in use keeps them.
        if (main && (!held || (m_pGridView() && held == m_pGridView())))
            main->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Unlike the other two, this branch does not store the state: OnMenu and ShowListInfoView set
    // m_nLeftViewState to ListFull before they call.
    if (state == ListFull)
    {
        // The list shown alone takes the keys, so that its arrow keys scroll
        // it at once; only a text being typed keeps them.
        const bool keys = !qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (m_stockView)
            m_stockView->hide();
        SetSplitterInside(true);
        SetListColumns(-1);
        setLeftViewFullScreen(true);
        if (keys && m_pGridView())
            m_pGridView()->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_nLeftViewState = ListBeside;
    leftViewWidth = ListWidth();
    leftViewXPos = 0;
    leftViewFullScreen = false;
    SetSplitterInside(false);
    SetListColumns(2);
    ShowStockView();
    LoadLayoutMutilViews(0, 1);
    bOnlyLeftViewShow = false;
    initShowHideButton();
    // From here on, with the menu closed, no ranking spread and the view landscape,
    // ShowOrHiddenLeftMenu switches between the stock alone and the list beside it instead of
    // opening the menu.
    bOnlyLeftViewHidden = true;
}

void QMVUIReportStockViewController::SetSplitterInside(bool inside)
{
    if (!m_reportBG)
        return;
    m_reportBG->showButtonInner = inside;
    // Inside the list the collapse button stands at the list's right edge,
    // in the panel's width: the grid ends before it (and before the
    // panel's hidden strip beyond that edge), so that the button covers no
    // figure of the last column.
    const QWidget* button = m_reportBG->CollapseButton();
    // With a hidden strip of 10 and a button 24 wide the grid ends 34 before the panel's right
    // edge. With the button outside the list nothing is reserved.
    const int reserve =
        inside && button && m_reportBG->m_bHaveHidden ? m_reportBG->m_nHiddenWidth + button->width() : 0;
    m_reportBG->setBottomRight(QSizeF(reserve, m_reportBG->bottomRight().height()));
}

void QMVUIReportStockViewController::ShowStockView()
{
    if (!m_stockView)
        return;
    const StockUserInfo* stock = GetStock();
    // Both the type and the first character of the code must be set. The stock is then handed on
    // only if it differs from the one the view has, so showing the view again does not repeat a
    // request for the same stock.
    const bool named = stock->m_ciStockCode.m_cCodeType != 0 && stock->m_ciStockCode.m_cCode[0] != '\0';
    if (named && QMVComCodeInfo(&stock->m_ciStockCode, &m_stockView->GetStock()->m_ciStockCode) != 0)
    {
        m_stockView->SetStock(stock);
        m_stockView->RequestData(stock);
    }
    m_stockView->show();
}

int QMVUIReportStockViewController::NextViewState(int state, int moveFlag)
{
    // States are stepped as numbers, with StockFull the lowest and ListFull the highest. 37 goes
    // one down and 39 one up; any other flag goes up too, but from ListFull back to ListBeside. A
    // result outside the range becomes StockFull, so 39 at ListFull goes round while 37 at
    // StockFull stays put.
    int next = state;
    if (moveFlag == 37)
        next = state - 1;
    else if (moveFlag == 39)
        next = state + 1;
    else
        next = state == ListFull ? ListBeside : state + 1;
    return next < StockFull || next > ListFull ? StockFull : next;
}

void QMVUIReportStockViewController::OnMenu(QMVUIBaseLeftView*, QWidget*, int moveFlag)
{
    if (bEditStock)
        return;
    m_nLeftViewState = NextViewState(m_nLeftViewState, moveFlag);
    ChangeViewState(m_nLeftViewState);
}

// Callers say what they want by setting a flag first, and the earliest test that matches decides:
// an edit, then bLeftScreen, then the switch to the stock alone, then bFullScreen and bPaiming.
// With none of them the menu simply opens or closes. A flag left set therefore changes what the
// next tap does, and the order of the tests matters.
void QMVUIReportStockViewController::ShowOrHiddenLeftMenu()
{
    if (!m_pCenterView)
        return;
    if (bEditStock)
    {
        ShowEditLayout();
        return;
    }
    for (QWidget* item : std::initializer_list<QWidget*>{m_plblTitle, m_pButtonLeft, m_pButtonRight, m_showHideButton})
        SetHidden(item, false);
    if (bLeftScreen)
    {
        LeaveLeftScreen();
        return;
    }
    const bool landscape = view()->height() < view()->width();
    if (bOnlyLeftViewHidden && !bShowLeftMenu && !bIszixungu)
    {
        // Only a landscape view has the stock-alone state; otherwise the tap does no more than
        // refresh the button.
        if (landscape)
            ToggleStockFull();
        initShowHideButton();
        return;
    }
    SetHidden(m_pTitleImageV, m_nPageType == PageUserStock);
    if (bFullScreen)
        LeaveFullScreen();
    else if (bPaiming)
    {
        bScreenShowMenu = false;
        showFullSreen();
    }
    else if (bShowLeftMenu)
        CloseLeftMenu(landscape);
    else
        OpenLeftMenu();
    // The button's face depends on bShowLeftMenu, which the branches above have just changed. The
    // slide comes last because ShowAnimation takes the positions they have set as its goals.
    initShowHideButton();
    ShowAnimation();
}

// The watch-list editor takes the whole width: the list alone, under the
// edit button.
void QMVUIReportStockViewController::ShowEditLayout()
{
    SetHidden(m_pTitleImageV, true);
    SetHidden(m_buttonEdit, false);
    ShowMenuPanel(false);
    SetHidden(m_stockView, true);
    if (m_reportBG)
        m_reportBG->setFrame(FullListRect());
    for (QWidget* item :
         std::initializer_list<QWidget*>{m_btnFullScreen, m_showHideButton, m_plblTitle, m_pButtonLeft, m_pButtonRight})
        SetHidden(item, true);
    bOnlyLeftViewHidden = false;
}

void QMVUIReportStockViewController::LeaveLeftScreen()
{
    showFullSreen();
    SetHidden(m_showTitleButton, true);
    // ShowAnimation tests bLeftHide first. It is cleared for this one call so that the panels
    // slide in instead of the menu sliding out, and set again straight after.
    bLeftHide = false;
    ShowAnimation();
    bLeftHide = true;
    bLeftScreen = false;
    initShowHideButton();
}

// With the list hidden alone, the stock view goes full width and back.
void QMVUIReportStockViewController::ToggleStockFull()
{
    // Read before ChangeViewState, which writes bOnlyLeftViewShow itself.
    const bool stockFull = !bOnlyLeftViewShow;
    ChangeViewState(stockFull ? StockFull : ListBeside);
    bOnlyLeftViewShow = stockFull;
    bScreenShowMenu = false;
    if (m_stockView)
        m_stockView->ForceRequestTechData();
}

void QMVUIReportStockViewController::LeaveFullScreen()
{
    SetTitleView(title(), QString(), QString());
    setTitleText(GetStock());
    SetHidden(m_btnFullScreen, false);
    SetHidden(m_buttonEdit, false);
    bScreenShowMenu = false;
    ChangeViewState(ListBeside);
    // The request has been met; left set, it would bring the next tap here again instead of to the
    // menu.
    bFullScreen = false;
    if (m_nZixuanID == kWatchMenu)
    {
        SetHidden(m_showTitleButton, true);
        m_nZixuanID = 0;
    }
    bLeftHide = false;
}

// The menu closes: a list wider than half the view (or than the whole of
// it upright) spreads over the view, else the list stands beside the stock.
void QMVUIReportStockViewController::CloseLeftMenu(bool landscape)
{
    ShowMenuPanel(false);
    const int half = view()->width() / 2;
    const auto spread = [this]
    {
        if (m_reportBG)
            m_reportBG->setFrame(FullListRect());
        SetHidden(m_stockView, true);
    };
    // The hidden strip is not counted. In a landscape view of 1024 on a menu page, a list 824 wide
    // beside the menu is over the half of 512 and spreads, while one of 330 goes beside the stock.
    const int listWidth = m_reportBG ? m_reportBG->width() - m_reportBG->m_nHiddenWidth : 0;
    if (!landscape)
    {
        if (listWidth < view()->width())
        {
            spread();
            // bLeftHide and bIszixungu together keep the ranking's title: SetTitleView goes to
            // ShowRankingTitle by them, and setTitleText writes no stock name.
            bLeftHide = bIszixungu = bScreenShowMenu = true;
        }
        else
        {
            ChangeViewState(ListBeside);
            bScreenShowMenu = false;
        }
    }
    else if (!IsMenuPage())
    {
        spread();
        bLeftHide = true;
        bIszixungu = true;
    }
    else if (listWidth > half)
    {
        spread();
        bLeftHide = bIszixungu = bScreenShowMenu = true;
        bOnlyLeftViewHidden = false;
    }
    else
    {
        bScreenShowMenu = false;
        ChangeViewState(ListBeside);
    }
    bCircumrotate = false;
    // Cleared before the two title calls, which otherwise treat the menu as still open and name
    // the ranking.
    bShowLeftMenu = false;
    SetTitleView(QString(), QString(), QString());
    setTitleText(GetStock());
}

void QMVUIReportStockViewController::OpenLeftMenu()
{
    ShowMenuPanel(true);
    SetSplitterInside(true);
    SetListColumns(-1);
    SetHidden(m_stockView, true);
    // Read before bLeftHide is cleared below. If the list was spread over the view, ShowAnimation
    // slides the menu in and moves the list aside; otherwise the panels on show all slide in from
    // the left.
    bScreenShowMenu = bLeftHide;
    if (m_reportBG)
        m_reportBG->setFrame(MenuListRect(false));
    bCircumrotate = true;
    bLeftHide = false;
    bShowLeftMenu = true;
    SetTitleView(QString(), QString(), QString());
}

void QMVUIReportStockViewController::showFullSreen()
{
    // A switch: with the menu open it closes the menu and puts the list beside the stock, with the
    // menu closed it opens it and hides the stock.
    if (bShowLeftMenu)
    {
        if (m_showHideButton)
            m_showHideButton->setImage(showMenuImage, showMenuImage);
        ShowMenuPanel(false);
        ChangeViewState(ListBeside);
        bShowLeftMenu = false;
        if (m_btnFullScreen && view()->height() < view()->width())
            m_btnFullScreen->show();
        SetTitleView(title(), QString(), QString());
        if (m_showTitleButton)
            m_showTitleButton->hide();
        setTitleText(GetStock());
    }
    else
    {
        ShowMenuPanel(true);
        SetSplitterInside(true);
        SetListColumns(-1);
        if (m_stockView)
            m_stockView->hide();
        if (m_reportBG)
            m_reportBG->setFrame(MenuListRect(true));
        if (m_showTitleButton)
            m_showTitleButton->hide();
        if (m_btnFullScreen)
            m_btnFullScreen->hide();
        bShowLeftMenu = true;
        SetTitleView(QString(), QString(), QString());
    }
    if (m_nLeftMenuID == kWatchMenu)
    {
        if (m_showTitleButton)
            m_showTitleButton->hide();
        m_nZixuanID = 0;
    }
    // SetStock and OnBtnFullScreen set this to true on their way here, so the flip leaves it false
    // and the next tap is a plain menu switch.
    bPaiming = !bPaiming;
}

void QMVUIReportStockViewController::OnBtnFullScreen()
{
    // bLeftScreen picks the way through LeaveLeftScreen. bPaiming is set along with it because
    // showFullSreen flips it at its end.
    bPaiming = true;
    bLeftScreen = true;
    ShowOrHiddenLeftMenu();
}

void QMVUIReportStockViewController::OnBtnTitle(QObject*)
{
    // Cleared so that the tap reaches the menu branches and is not taken for a switch to the stock
    // alone.
    bOnlyLeftViewHidden = false;
    if (m_showTitleButton)
        m_showTitleButton->hide();
    ShowOrHiddenLeftMenu();
}

void QMVUIReportStockViewController::ShowAnimation()
{
    qmv::View* host = view();
    if (!host)
        return;
    QWidget* menu = m_pLeftBaseView;
    QWidget* list = m_reportBG;
    if (bLeftHide)
    {
        if (list)
        {
            const QPoint target = list->pos();
            // The list already stands at its goal, so it jumps to the menu's right edge and slides
            // back. Meanwhile the menu leaves by its own width: one 200 wide goes to -200.
            list->move(menu ? menu->width() : 0, target.y());
            qmv::slideTo(list, target, kHideMs);
        }
        if (menu)
            qmv::slideTo(menu, QPoint(-menu->width(), menu->y()), kHideMs);
    }
    else if (bScreenShowMenu)
    {
        if (m_reportBG)
        {
            // The list comes to rest right of the menu, as wide as what is left.
            const QRect target = MenuListRect(true);
            // The list gets its final size at once and starts from 0, so that the slide only moves
            // it and the grid is not laid out anew at each step.
            m_reportBG->setFrame(QRect(0, list->y(), target.width(), target.height()));
            qmv::slideTo(list, target.topLeft(), kMenuInMs);
        }
        if (menu)
            qmv::slideTo(menu, QPoint(0, menu->y()), kMenuInMs);
    }
    else
    {
        // Beside the menu the list takes what the menu leaves of the width.
        if (m_reportBG && bShowLeftMenu)
        {
            const QRect beside = MenuListRect(true);
            m_reportBG->setFrame(QRect(m_reportBG->x(), beside.y(), beside.width(), beside.height()));
        }
        for (QWidget* widget : std::initializer_list<QWidget*>{menu, list, m_stockView, m_pScrollerNews})
        {
            // A hidden panel is not moved, so it is in its right place when it is shown next.
            if (!widget || widget->isHidden())
                continue;
            const QPoint target = widget->pos();
            // All panels start from the same x, one view width to the left, wherever they end: in
            // a view of 1024, panels that belong at 0 and at 200 both start at -1024.
            widget->move(-host->width(), target.y());
            qmv::slideTo(widget, target, kHideMs);
        }
    }
    if (m_showHideButton)
        m_showHideButton->raise();
}

void QMVUIReportStockViewController::initShowHideButton()
{
    if (!m_showHideButton)
        return;
    // The hide face goes with the stock shown alone and with an open menu, the show face with
    // everything else.
    const QString& face = (bOnlyLeftViewHidden && bOnlyLeftViewShow) || bShowLeftMenu ? hideMenuImage : showMenuImage;
    m_showHideButton->setImage(face, face);
    const QSize size = ImageSize(face, kDefaultButton);
    const int menuHeight = m_pLeftBaseView ? m_pLeftBaseView->height() : view()->height();
    // Placed 40 above the middle of the menu panel: a height of 600 gives a y of 260. Without a
    // menu panel the view's height is used.
    m_showHideButton->setGeometry(0, menuHeight / 2 - 40, size.width(), size.height());
    if (!(bOnlyLeftViewHidden && bOnlyLeftViewShow))
    {
        // The button goes only on an upright view with the menu closed and bOnlyLeftViewHidden
        // set. With the stock alone the test is skipped and the button stays as it was, since it
        // is the way back to the list.
        const bool portrait = view()->width() < view()->height();
        m_showHideButton->setHidden(!bShowLeftMenu && portrait && bOnlyLeftViewHidden);
    }
    m_showHideButton->raise();
    // Done last, because the gutter goes by the button's final place, width and visibility. Both
    // panels are handed in again each time, as the list panel may have been made since the last
    // call.
    ButtonGutter* gutter = ButtonGutter::Of(m_showHideButton);
    gutter->Watch(m_pLeftBaseView);
    gutter->Watch(m_reportBG);
    gutter->Update();
}

void QMVUIReportStockViewController::willAnimateRotationToInterfaceOrientation(int orientation, double duration)
{
    QMVUIBaseIPadViewController::willAnimateRotationToInterfaceOrientation(orientation, duration);
    // OnTimer redraws the main chart's window after this delay, once the layout below has been
    // done.
    m_pRotateTimer->start(kRotateRedrawMs, true);
    for (QWidget* item : std::initializer_list<QWidget*>{m_plblTitle, m_pButtonLeft, m_pButtonRight})
        if (item)
            item->show();
    if (bEditStock)
    {
        if (m_reportBG)
            m_reportBG->setFrame(FullListRect());
        SetTitleView(QString(), QString(), QString());
        if (m_nPageType == PageUserStock)
            setTitleText(GetStock());
        // SetTitleView has just placed the arrows, which shows them again, so these items are
        // hidden after it and not before.
        for (QWidget* item : std::initializer_list<QWidget*>{m_btnFullScreen, m_showHideButton, m_plblTitle,
                                                             m_pButtonLeft, m_pButtonRight})
            if (item)
                item->hide();
        return;
    }
    if (bShowLeftMenu)
    {
        if (m_stockView)
            m_stockView->hide();
        ShowMenuPanel(true);
        if (m_reportBG)
            m_reportBG->setFrame(MenuListRect(true));
        SetTitleView(QString(), QString(), QString());
    }
    else
    {
        // With neither flag set the list goes back beside the stock, which lays out everything for
        // the new size. Otherwise the list is spread over the view and only its frame has to
        // follow.
        if (!bScreenShowMenu && !bCircumrotate)
            ChangeViewState(ListBeside);
        else if (m_reportBG)
            m_reportBG->setFrame(FullListRect());
        if (view()->width() < view()->height())
            SetTitleView(QString(), QString(), QString());
    }
    if (m_nPageType == PageUserStock)
        setTitleText(GetStock());
    // Shown first; initShowHideButton then decides whether an upright view hides it again.
    if (m_showHideButton)
        m_showHideButton->show();
    initShowHideButton();
}

void QMVUIReportStockViewController::OnTimer()
{
    if (m_stockView && m_stockView->hqViewMain && m_stockView->hqViewMain->GetMsgWnd())
        m_stockView->hqViewMain->GetMsgWnd()->RefreshCtrl(nullptr);
}
