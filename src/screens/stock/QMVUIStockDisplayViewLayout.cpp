// The two arrangements of the single-stock view: the full one with the tab
// strip, Level-2 panes and right-column tabs, and the reduced one.
#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVVugColor.h"
#include "platform/Images.h"
#include "platform/SegmentedControl.h"
#include "screens/stock/QMVUIMutilHQViews.h"
#include "screens/stock/QMVUIStockDisplayView.h"
#include "screens/stock/QMVUIYuJingInfoView.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUIImageView.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <tuple>

namespace
{
constexpr int kPageTrend = 11;
constexpr int kPageTech = 10;

void Show(QWidget* widget, bool shown)
{
    if (widget)
        widget->setVisible(shown);
}

bool Visible(const QWidget* widget)
{
    return widget && !widget->isHidden();
}

int ShowStyle()
{
    return g_pDefStyle ? g_pDefStyle->m_nShowStyle : 0;
}

// The width of a title button: its background image's, 30 without one.
int ButtonWidth(const QString& image = QStringLiteral("QMVNavButtonBG.png"))
{
    const QSize size = qmv::Images::naturalSize(image);
    return size.isEmpty() ? 30 : size.width();
}

void Place(QWidget* widget, const QRect& frame)
{
    if (!widget)
        return;
    if (auto* view = qobject_cast<qmv::View*>(widget))
        view->setFrame(frame);
    else
        widget->setGeometry(frame);
    widget->update();
}

// The white theme of the display settings.
bool LightTheme()
{
    return g_pDefStyle && g_pDefStyle->m_nBackStyle != 0;
}

QMVUIImageView* TitleImage(QWidget* parent, int width)
{
    auto* image = new QMVUIImageView(
        LightTheme() ? QStringLiteral("QMVStockBgWhite.png") : QStringLiteral("QMVStockBg.png"), parent);
    image->setFrame(QRect(0, 0, width, QMVUIStockDisplayView::kTitleHeight));
    image->show();
    return image;
}

QLabel* NameLabel(QWidget* parent, int width, int fontSize)
{
    auto* label = new QLabel(parent);
    label->setGeometry(0, 0, width, QMVUIStockDisplayView::kTitleHeight);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setStyleSheet(LightTheme() ? QStringLiteral("color: #1040a0; background: transparent;")
                                      : QStringLiteral("color: yellow; background: transparent;"));
    QFont font = label->font();
    font.setPixelSize(fontSize);
    label->setFont(font);
    label->show();
    return label;
}
} // namespace

QWidget* QMVUIStockDisplayView::Shelf()
{
    if (!m_shelf)
    {
        m_shelf = new QWidget(this);
        m_shelf->hide();
    }
    return m_shelf;
}

QMVUIImageButton* QMVUIStockDisplayView::MakeTitleButton(const QString& title, const QString& background,
                                                         QWidget* parent)
{
    auto* button = new QMVUIImageButton(parent);
    button->setText(title);
    button->setBackgroundImage(background, QStringLiteral("QMVNavButtonBGHight.png"));
    button->setTitleColor(Qt::white, Qt::white);
    button->setFontSize(16, true);
    button->show();
    return button;
}

void QMVUIStockDisplayView::setIndexMarket(bool indexMarket)
{
    m_indexMarket = indexMarket;
    if (ShowStyle() != 0)
        LayoutViewEx(frame());
    else
        LayoutView(frame());
}

void QMVUIStockDisplayView::setChartInset(int left)
{
    left = std::max(0, left);
    if (left == m_nChartInset)
        return;
    m_nChartInset = left;
    setIndexMarket(m_indexMarket);
}

void QMVUIStockDisplayView::setFrame(const QRect& frame)
{
    QMVUIBaseHQView::setFrame(frame);
    LayoutViewEx(frame);
}

void QMVUIStockDisplayView::CreateMidTitleView()
{
    if (m_pMidTitleView)
        return;
    const int w = width() - kColumnWidth;
    m_pMidTitleView = qmv::make<qmv::View>();
    m_pMidTitleView->setFrame(QRect(0, 0, w, kTitleHeight));
    addSubview(m_pMidTitleView);
    seg_MidTitle = new qmv::SegmentedControl(
        {QStringLiteral("最新要闻"), QStringLiteral("大单监控"), QStringLiteral("资金流向")}, m_pMidTitleView);
    seg_MidTitle->setGeometry(0, 0, 240, kTitleHeight);
    seg_MidTitle->setProperty("tag", kTagMidTitle);
    seg_MidTLJD = new qmv::SegmentedControl({QStringLiteral("全盘"), QStringLiteral("累计")}, m_pMidTitleView);
    seg_MidTLJD->setGeometry(w - 100, 0, 100, kTitleHeight);
    seg_MidTLJD->setProperty("tag", kTagMidTLJD);
    // Nothing is chosen there yet: the band shows the news, which the strip's
    // first tab names.
    seg_MidTLJD->setSelectedIndex(-1);
    for (qmv::SegmentedControl* control : {seg_MidTitle.data(), seg_MidTLJD.data()})
    {
        control->setPalette(QPalette(colorByCOLORREF(0x515151)));
        // A tap on a tab leaves the keys with the list or chart that had them.
        control->setFocusPolicy(Qt::TabFocus);
        connect(control, &qmv::SegmentedControl::changed, this, [this, control] { OnSegMentChange(control); });
        control->show();
    }
}

QRect QMVUIStockDisplayView::ChartFrame(const QRect& frame) const
{
    const int w = frame.width() - kColumnWidth;
    const int chartHeight = frame.height() - kBandHeight - kTitleHeight;
    const int inset = std::clamp(m_nChartInset, 0, std::max(0, w / 4));
    return QRect(inset, kTitleHeight, w - inset, chartHeight);
}

void QMVUIStockDisplayView::PlacePane(QPointer<QMVUIBaseHQView>& pane, int pageType, const QRect& frame)
{
    if (!pane)
        pane = MakePane(pageType, frame, this, false);
    else
        Place(pane, frame);
}

// The main chart in its container, which keeps it clear of the inset.
void QMVUIStockDisplayView::PlaceMainChart(const QRect& chartFrame)
{
    const QRect inside(QPoint(), chartFrame.size());
    if (!pUnderView)
    {
        pUnderView = qmv::make<qmv::View>();
        pUnderView->setFrame(chartFrame);
        if (!hqViewMain)
            hqViewMain = MakePane(kPageTrend, inside, pUnderView, true);
        addSubview(pUnderView);
    }
    else
        Place(pUnderView, chartFrame);
    if (!hqViewMain)
        hqViewMain = MakePane(kPageTrend, inside, pUnderView, true);
    else
        Place(hqViewMain, inside);
}

// The Level-2 panes under the tab strip, out of sight until a tab chooses one.
void QMVUIStockDisplayView::PlaceLevelPanes(const QRect& lower)
{
    for (auto [pane, page, own] : {std::tuple{&hqViewLevelZJLX, 53, true}, std::tuple{&hqViewLevelDDJK, 52, false}})
    {
        if (!*pane)
        {
            *pane = MakePane(page, lower, this, own);
            Show(pane->data(), false);
        }
        else
            Place(*pane, lower);
    }
    for (QMVUIBaseHQView* pane : {hqViewLevelTLJ.data(), hqViewLevelOrderQueue.data()})
        Place(pane, lower);
}

// The close button at the right end of the tab strip, on its lower edge.
void QMVUIStockDisplayView::PlaceCloseButton(const QRect& lower)
{
    QMVCMacFilePath::WriteLog(QStringLiteral("-----------before pBtnClose == NULL-------------"));
    QSize closeSize = qmv::Images::naturalSize(QStringLiteral("QMVButtonClose.png"));
    if (closeSize.isEmpty())
        closeSize = QSize(20, 20);
    const QRect level = hqViewLevelView ? hqViewLevelView->frame() : lower;
    const QRect closeFrame(level.width() - closeSize.width(), level.top() - closeSize.height(), closeSize.width(),
                           closeSize.height());
    if (!pBtnClose)
    {
        pBtnClose = new QMVUIImageButton(this);
        pBtnClose->setBackgroundImage(QStringLiteral("QMVButtonClose.png"), QStringLiteral("QMVButtonClose.png"));
        pBtnClose->setTitleColor(Qt::white, Qt::white);
        pBtnClose->setAction([this] { HiddenLevelOrderQueue(); });
        pBtnClose->setGeometry(closeFrame);
        pBtnClose->hide();
    }
    else
        pBtnClose->setGeometry(closeFrame);
    QMVCMacFilePath::WriteLog(QStringLiteral("-----------After pBtnClose-------------"));
}

// The right column of the full arrangement: the finance pane over it all, the
// new price, the ladder (not for an index), the report and the tick pane.
void QMVUIStockDisplayView::PlaceRightColumnEx(const QRect& frame)
{
    const int w = frame.width() - kColumnWidth;
    if (!hqViewFinance)
    {
        hqViewFinance = MakePane(5, QRect(w, 0, kColumnWidth, 619), this, false);
        Show(hqViewFinance, false);
    }
    else
        Place(hqViewFinance, QRect(w, 0, kColumnWidth, 619));
    PlacePane(hqViewNewPrice, 13, QRect(w, 0, kColumnWidth, 55));
    if (!m_indexMarket)
        PlacePane(hqViewMaiMai, 12, QRect(w, 55, kColumnWidth, 207));
    else
        Show(hqViewMaiMai, false);
    // Without a ladder the report runs down to the tick pane, which stands
    // on the tabs at the column's foot rather than under them.
    const int indexRight = std::min(599, frame.height() - kTitleHeight - 170);
    PlacePane(hqViewReport, 14,
              m_indexMarket ? QRect(w, 55, kColumnWidth, indexRight - 55) : QRect(w, 262, kColumnWidth, 170));
    PlacePane(hqViewRight, 7,
              m_indexMarket ? QRect(w, indexRight, kColumnWidth, 170) : QRect(w, 432, kColumnWidth, 170));
    if (Visible(hqViewFinance))
        hqViewFinance->raise();
}

// The tabs at the right column's foot.
void QMVUIStockDisplayView::PlaceHqInfoTabs(const QRect& frame)
{
    QMVCMacFilePath::WriteLog(QStringLiteral("-----------before seg_hqInfo == NULL-------------"));
    const QRect segFrame(frame.width() - kColumnWidth, frame.height() - kTitleHeight, kColumnWidth, kTitleHeight);
    if (!seg_hqInfo)
    {
        seg_hqInfo = new qmv::SegmentedControl({QStringLiteral("财务")}, this);
        // A tap on the tab leaves the keys with the list or chart that has them.
        seg_hqInfo->setFocusPolicy(Qt::TabFocus);
        seg_hqInfo->setGeometry(segFrame);
        seg_hqInfo->setProperty("tag", kTagHqInfo);
        seg_hqInfo->setPalette(QPalette(colorByCOLORREF(0x515151)));
        connect(seg_hqInfo, &qmv::SegmentedControl::changed, this, [this] { OnSegMentChange(seg_hqInfo); });
        seg_hqInfo->show();
    }
    else
        seg_hqInfo->setGeometry(segFrame);
}

// The title bar of the full arrangement, made once: the name, the add/delete
// button and up to seven buttons beside it, as wide as their own background,
// which leaves room for them all beside the list. SetButtonPosition places
// them for good.
void QMVUIStockDisplayView::MakeTitleBarEx(const QRect& frame)
{
    pViewTitle = qmv::make<qmv::View>();
    pViewTitle->setFrame(QRect(0, 0, frame.width() - kColumnWidth, kTitleHeight));
    pImageView = TitleImage(pViewTitle, frame.width());
    if (!pLblStockName)
    {
        pLblStockName = NameLabel(pViewTitle, kNameWidth, kNameFontSize);
        // The full arrangement's label shrinks a long name to its width.
        pLblStockName->setProperty(kFitName, true);
    }
    SetTitleText();
    const QString bg = QStringLiteral("QMVButton.png");
    const int bw = ButtonWidth(bg);
    const int bh = kTitleHeight + kTitleHeight;
    int x = pLblStockName->width() + 10;
    if (!pAddDelStock)
    {
        pAddDelStock = new QMVUIImageButton(pViewTitle);
        pAddDelStock->setImage(QStringLiteral("QMVNavAddStock.png"), QStringLiteral("QMVNavAddStock.png"));
        pAddDelStock->setAction([this] { OnAddDelStock(); });
        pAddDelStock->setGeometry(x, 0, bw, bh);
        pAddDelStock->show();
        OnChangeAddDelState();
    }
    // In order from the name; the hidden ones wait on the shelf unless the
    // bar carries them.
    QWidget* extras = ShowStyle() != 0 ? static_cast<QWidget*>(pViewTitle) : Shelf();
    const struct
    {
        QPointer<QMVUIImageButton>* button;
        const char* title;
        QWidget* parent;
        bool hidden;
    } buttons[] = {
        {&pBtnWebViewF9, "F9", extras, false}, {&pBtnWebViewF10, "F10", extras, false},
        {&m_btYuJing, "预警", extras, false},  {&pBtnBuy, "买入", extras, true},
        {&pBtnSell, "卖出", extras, true},     {&pBtnTrendTechSwitch, "K线", pViewTitle, false},
    };
    const bool madeYuJing = !m_btYuJing;
    for (const auto& one : buttons)
    {
        x += bw + 10;
        if (*one.button)
            continue;
        QMVUIImageButton* button = MakeTitleButton(QString::fromUtf8(one.title), bg, one.parent);
        *one.button = button;
        button->setGeometry(x, 0, bw, bh);
        if (one.hidden)
            button->hide();
    }
    if (madeYuJing)
        m_bOpenWebYJ = false;
    ConnectTitleButtons();
    SetTitleText();
    addSubview(pViewTitle);
    pViewTitle->raise();
}

// What the title buttons of the full arrangement do.
void QMVUIStockDisplayView::ConnectTitleButtons()
{
    if (pBtnWebViewF9)
        pBtnWebViewF9->setAction([this] { OpenWebViewF10(pBtnWebViewF9); });
    if (pBtnWebViewF10)
        pBtnWebViewF10->setAction([this] { OpenWebViewF10(pBtnWebViewF10); });
    if (m_btYuJing)
        m_btYuJing->setAction([this] { OpenWebViewYuJing(); });
    if (pBtnBuy)
        pBtnBuy->setAction([this] { onBtnBuy(pBtnBuy); });
    if (pBtnSell)
        pBtnSell->setAction([this] { onBtnSell(pBtnSell); });
    if (pBtnTrendTechSwitch)
    {
        pBtnTrendTechSwitch->setProperty("tag", kPageTech);
        pBtnTrendTechSwitch->setAction([this] { OnSwitchMainHQView(pBtnTrendTechSwitch); });
    }
}

void QMVUIStockDisplayView::LayoutViewEx(const QRect& frame)
{
    const int w = frame.width() - kColumnWidth;
    const int b = frame.height() - kBandHeight;
    const QRect lower(0, b + kTitleHeight, w, 160);
    PlaceMainChart(ChartFrame(frame));
    PlaceLevelPanes(lower);
    PlaceCloseButton(lower);
    // The tab strip and the news pane under it.
    if (!m_pMidTitleView)
        CreateMidTitleView();
    else
        Place(m_pMidTitleView, QRect(0, b, w, kTitleHeight));
    if (seg_MidTLJD)
        seg_MidTLJD->setGeometry(w - 100, 0, 100, kTitleHeight);
    if (pInfoView)
        Place(pInfoView, lower);
    PlaceRightColumnEx(frame);
    PlaceHqInfoTabs(frame);
    if (!pViewTitle)
        MakeTitleBarEx(frame);
    SetButtonPosition();
    pViewTitle->raise();
    if (m_YuJingInfo && m_bOpenWebYJ)
        m_YuJingInfo->raise();
}

// The title bar holds the name, the add/delete button after it and, from the
// right edge, the chart switch, the price alert, F10, F9, "卖出" and "买入",
// each as wide as its title. A hidden button takes no place, and the name
// gives way to the buttons, so nothing overlaps however narrow the chart.
void QMVUIStockDisplayView::SetButtonPosition()
{
    if (!pViewTitle)
        return;
    const int m = hqViewMain ? hqViewMain->width() : width() - kColumnWidth;
    Place(pViewTitle, QRect(0, 0, m, kTitleHeight));
    Place(pImageView, QRect(0, 0, m, kTitleHeight));
    int x = m - kTitleGap;
    for (QMVUIImageButton* button : {pBtnTrendTechSwitch.data(), m_btYuJing.data(), pBtnWebViewF10.data(),
                                     pBtnWebViewF9.data(), pBtnSell.data(), pBtnBuy.data()})
    {
        if (!button || button->parentWidget() != pViewTitle || button->isHidden())
            continue;
        const int bw = std::max(kTitleButtonMin, button->fontMetrics().horizontalAdvance(button->text()) + 20);
        x -= bw;
        button->setGeometry(x, 0, bw, kTitleHeight);
        x -= kTitleGap;
    }
    const int addWidth = pAddDelStock ? kTitleHeight : 0;
    if (pLblStockName)
    {
        // A long name is drawn smaller until it fits the room the buttons leave.
        const QString name = pLblStockName->text();
        const int room = std::max(0, std::min(kNameWidth, x - addWidth - kTitleGap - 4));
        if (pLblStockName->property(kFitName).toBool())
        {
            QFont font = pLblStockName->font();
            for (int size = kNameFontSize; size >= kNameFontMin; --size)
            {
                font.setPixelSize(size);
                if (QFontMetrics(font).horizontalAdvance(name) + 8 <= room)
                    break;
            }
            pLblStockName->setFont(font);
        }
        const int text = pLblStockName->fontMetrics().horizontalAdvance(name) + 8;
        pLblStockName->setGeometry(4, 0, std::min(text, room), kTitleHeight);
    }
    if (pAddDelStock)
    {
        const int left = pLblStockName ? pLblStockName->geometry().right() + 1 : 4;
        pAddDelStock->setGeometry(left, 0, addWidth, kTitleHeight);
    }
    if (m_YuJingInfo)
        SetYuJingWebHidden(m_bOpenWebYJ);
    pViewTitle->update();
}

void QMVUIStockDisplayView::LayoutView(const QRect& frame)
{
    const int w = frame.width() - kColumnWidth;
    const int b = frame.height() - kBandHeight;
    PlaceMainChart(ChartFrame(frame));
    if (pInfoView)
        Place(pInfoView, QRect(0, b, w, ShowStyle() == 0 ? kBandHeight : kTitleHeight));
    PlacePane(hqViewNewPrice, 13, QRect(w, 0, kColumnWidth, 55));
    if (!m_indexMarket)
    {
        const bool existed = hqViewMaiMai;
        PlacePane(hqViewMaiMai, 12, QRect(w, 55, kColumnWidth, 394));
        if (existed)
            hqViewMaiMai->show();
    }
    else
        Show(hqViewMaiMai, false);
    PlacePane(hqViewReport, 14, m_indexMarket ? QRect(w, 55, kColumnWidth, 564) : QRect(w, 449, kColumnWidth, 170));
    if (!pViewTitle)
        MakeTitleBar(w);
    else
        PlaceTitleBar(w);
}

// The title bar of the reduced arrangement, made once: the name, the
// add/delete button after it, and the chart switch and F10 (with the history
// and indicator buttons when the display style has them).
void QMVUIStockDisplayView::MakeTitleBar(int w)
{
    const int style = ShowStyle();
    const int bw = ButtonWidth();
    pViewTitle = qmv::make<qmv::View>();
    pViewTitle->setFrame(QRect(0, 0, w, kTitleHeight));
    pImageView = TitleImage(pViewTitle, w + kColumnWidth);
    if (!pLblStockName)
        pLblStockName = NameLabel(pViewTitle, 200, 22);
    SetTitleText();
    const int bh = kTitleHeight + kTitleHeight;
    const QString bg = QStringLiteral("QMVNavButtonBG.png");
    if (!pBtnTrendTechSwitch)
    {
        pBtnTrendTechSwitch = MakeTitleButton(QStringLiteral("K线"), bg, Shelf());
        pBtnTrendTechSwitch->setProperty("tag", kPageTech);
        pBtnTrendTechSwitch->setAction([this] { OnSwitchMainHQView(pBtnTrendTechSwitch); });
        pBtnTrendTechSwitch->setGeometry(w - 2 * bw - 10, 0, bw, bh);
    }
    if (!pBtnWebViewF10)
    {
        pBtnWebViewF10 =
            MakeTitleButton(QStringLiteral("F10"), bg, style != 0 ? static_cast<QWidget*>(pViewTitle) : Shelf());
        pBtnWebViewF10->setAction([this] { OpenWebViewF10(pBtnWebViewF10); });
        pBtnWebViewF10->setGeometry(w - 3 * bw - 20, 0, bw, bh);
    }
    if (style != 0)
    {
        if (!pBtnHisTrend)
        {
            pBtnHisTrend = MakeTitleButton(QStringLiteral("历"), bg, pViewTitle);
            pBtnHisTrend->setProperty("tag", kPageTech);
            pBtnHisTrend->setAction([this] { OnHisTrendBtn(pBtnHisTrend); });
            pBtnHisTrend->setGeometry(w - 2 * bw - 10, 0, bw, bh);
            pBtnHisTrend->hide();
        }
        if (!pBtnPriod)
        {
            pBtnPriod = MakeTitleButton(QStringLiteral("指标"), bg, pViewTitle);
            pBtnPriod->setProperty("tag", kPageTech);
            pBtnPriod->setAction([this] { OnPriodBtn(pBtnPriod); });
            pBtnPriod->setGeometry(w - bw, 0, bw, bh);
            pBtnPriod->hide();
        }
    }
    addSubview(pViewTitle);
    pViewTitle->raise();
    if (!pAddDelStock)
    {
        const QSize stockSize = qmv::Images::naturalSize(QStringLiteral("QMVNavStockBG.png"));
        pAddDelStock = new QMVUIImageButton(pViewTitle);
        pAddDelStock->setImage(QStringLiteral("QMVNavAddStock.png"), QStringLiteral("QMVNavAddStock.png"));
        pAddDelStock->setAction([this] { OnAddDelStock(); });
        pAddDelStock->setGeometry(pViewTitle->x() + 200, 0, stockSize.isEmpty() ? bw : stockSize.width(), bh);
        pAddDelStock->show();
        OnChangeAddDelState();
    }
}

// A later pass of the reduced arrangement: the chart switch at the right
// end, the other buttons leftwards from it.
void QMVUIStockDisplayView::PlaceTitleBar(int w)
{
    Place(pViewTitle, QRect(0, 0, w, kTitleHeight));
    Place(pImageView, QRect(0, 0, w, kTitleHeight));
    int x = w;
    if (pBtnTrendTechSwitch)
    {
        const int sw = pBtnTrendTechSwitch->width();
        x = w - sw;
        pBtnTrendTechSwitch->setGeometry(x, 0, sw, kTitleHeight);
    }
    auto moveLeft = [&x](QWidget* button)
    {
        if (!button)
            return;
        x -= button->width() + 10;
        button->setGeometry(x, 0, button->width(), kTitleHeight);
    };
    if (!m_indexMarket)
    {
        moveLeft(pBtnWebViewF9);
        moveLeft(pBtnWebViewF10);
    }
    moveLeft(pBtnPriod);
    moveLeft(pBtnHisTrend);
    pViewTitle->update();
}
