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
        connect(control, &qmv::SegmentedControl::changed, this, [this, control] { OnSegMentChange(control); });
        control->show();
    }
}

void QMVUIStockDisplayView::LayoutViewEx(const QRect& frame)
{
    const int w = frame.width() - kColumnWidth;
    const int b = frame.height() - kBandHeight;
    const int chartHeight = b - kTitleHeight;
    const int inset = std::clamp(m_nChartInset, 0, std::max(0, w / 4));
    const QRect chartFrame(inset, kTitleHeight, w - inset, chartHeight);

    // 1, 2: the main chart in its container.
    if (!pUnderView)
    {
        pUnderView = qmv::make<qmv::View>();
        pUnderView->setFrame(chartFrame);
        if (!hqViewMain)
            hqViewMain = MakePane(kPageTrend, QRect(QPoint(), chartFrame.size()), pUnderView, true);
        addSubview(pUnderView);
    }
    else
        Place(pUnderView, chartFrame);
    if (!hqViewMain)
        hqViewMain = MakePane(kPageTrend, QRect(QPoint(), chartFrame.size()), pUnderView, true);
    else
        Place(hqViewMain, QRect(QPoint(), chartFrame.size()));

    // 3: the Level-2 panes, out of sight until a tab chooses one.
    const QRect lower(0, b + kTitleHeight, w, 160);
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

    // 4: the close button at the right end of the tab strip.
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

    // 5, 6: the tab strip and the news pane.
    if (!m_pMidTitleView)
        CreateMidTitleView();
    else
        Place(m_pMidTitleView, QRect(0, b, w, kTitleHeight));
    if (seg_MidTLJD)
        seg_MidTLJD->setGeometry(w - 100, 0, 100, kTitleHeight);
    if (pInfoView)
        Place(pInfoView, lower);

    // 7: the right column.
    if (!hqViewFinance)
    {
        hqViewFinance = MakePane(5, QRect(w, 0, kColumnWidth, 619), this, false);
        Show(hqViewFinance, false);
    }
    else
        Place(hqViewFinance, QRect(w, 0, kColumnWidth, 619));
    const QRect newPrice(w, 0, kColumnWidth, 55);
    if (!hqViewNewPrice)
        hqViewNewPrice = MakePane(13, newPrice, this, false);
    else
        Place(hqViewNewPrice, newPrice);
    if (!m_indexMarket)
    {
        const QRect ladder(w, 55, kColumnWidth, 207);
        if (!hqViewMaiMai)
            hqViewMaiMai = MakePane(12, ladder, this, false);
        else
            Place(hqViewMaiMai, ladder);
    }
    else
        Show(hqViewMaiMai, false);
    // Without a ladder the report runs down to the tick pane, which stands
    // on the tabs at the column's foot rather than under them.
    const int indexRight = std::min(599, frame.height() - kTitleHeight - 170);
    const QRect report = m_indexMarket ? QRect(w, 55, kColumnWidth, indexRight - 55) : QRect(w, 262, kColumnWidth, 170);
    if (!hqViewReport)
        hqViewReport = MakePane(14, report, this, false);
    else
        Place(hqViewReport, report);
    const QRect right = m_indexMarket ? QRect(w, indexRight, kColumnWidth, 170) : QRect(w, 432, kColumnWidth, 170);
    if (!hqViewRight)
        hqViewRight = MakePane(7, right, this, false);
    else
        Place(hqViewRight, right);
    if (Visible(hqViewFinance))
        hqViewFinance->raise();

    // 8: the right-column tabs.
    QMVCMacFilePath::WriteLog(QStringLiteral("-----------before seg_hqInfo == NULL-------------"));
    const QRect segFrame(w, frame.height() - kTitleHeight, kColumnWidth, kTitleHeight);
    if (!seg_hqInfo)
    {
        seg_hqInfo = new qmv::SegmentedControl({QStringLiteral("财务")}, this);
        seg_hqInfo->setGeometry(segFrame);
        seg_hqInfo->setProperty("tag", kTagHqInfo);
        seg_hqInfo->setPalette(QPalette(colorByCOLORREF(0x515151)));
        connect(seg_hqInfo, &qmv::SegmentedControl::changed, this, [this] { OnSegMentChange(seg_hqInfo); });
        seg_hqInfo->show();
    }
    else
        seg_hqInfo->setGeometry(segFrame);

    // 9: the title bar, made on the first pass of either arrangement.
    if (!pViewTitle)
    {
        pViewTitle = qmv::make<qmv::View>();
        pViewTitle->setFrame(QRect(0, 0, w, kTitleHeight));
        pImageView = TitleImage(pViewTitle, frame.width());
        if (!pLblStockName)
        {
            pLblStockName = NameLabel(pViewTitle, kNameWidth, kNameFontSize);
            // The full arrangement's label shrinks a long name to its width.
            pLblStockName->setProperty(kFitName, true);
        }
        SetTitleText();
        // The full bar carries up to seven buttons beside the name: they are
        // as wide as their own background, which leaves room for them all
        // beside the list.
        const QString bg = QStringLiteral("QMVButton.png");
        const int bw = ButtonWidth(bg);
        const int bh = kTitleHeight + kTitleHeight;
        int x = pLblStockName->width() + 10;
        const bool inBar = ShowStyle() != 0;
        QWidget* extras = inBar ? static_cast<QWidget*>(pViewTitle) : Shelf();
        if (!pAddDelStock)
        {
            pAddDelStock = new QMVUIImageButton(pViewTitle);
            pAddDelStock->setImage(QStringLiteral("QMVNavAddStock.png"), QStringLiteral("QMVNavAddStock.png"));
            pAddDelStock->setAction([this] { OnAddDelStock(); });
            pAddDelStock->setGeometry(x, 0, bw, bh);
            pAddDelStock->show();
            OnChangeAddDelState();
        }
        x += bw + 10;
        if (!pBtnWebViewF9)
        {
            pBtnWebViewF9 = MakeTitleButton(QStringLiteral("F9"), bg, extras);
            pBtnWebViewF9->setAction([this] { OpenWebViewF10(pBtnWebViewF9); });
            pBtnWebViewF9->setGeometry(x, 0, bw, bh);
        }
        x += bw + 10;
        if (!pBtnWebViewF10)
        {
            pBtnWebViewF10 = MakeTitleButton(QStringLiteral("F10"), bg, extras);
            pBtnWebViewF10->setAction([this] { OpenWebViewF10(pBtnWebViewF10); });
            pBtnWebViewF10->setGeometry(x, 0, bw, bh);
        }
        x += bw + 10;
        if (!m_btYuJing)
        {
            m_btYuJing = MakeTitleButton(QStringLiteral("预警"), bg, extras);
            m_btYuJing->setAction([this] { OpenWebViewYuJing(); });
            m_btYuJing->setGeometry(x, 0, bw, bh);
            m_bOpenWebYJ = false;
        }
        x += bw + 10;
        if (!pBtnBuy)
        {
            pBtnBuy = MakeTitleButton(QStringLiteral("买入"), bg, extras);
            pBtnBuy->setAction([this] { onBtnBuy(pBtnBuy); });
            pBtnBuy->setGeometry(x, 0, bw, bh);
            pBtnBuy->hide();
        }
        x += bw + 10;
        if (!pBtnSell)
        {
            pBtnSell = MakeTitleButton(QStringLiteral("卖出"), bg, extras);
            pBtnSell->setAction([this] { onBtnSell(pBtnSell); });
            pBtnSell->setGeometry(x, 0, bw, bh);
            pBtnSell->hide();
        }
        x += bw + 10;
        if (!pBtnTrendTechSwitch)
        {
            pBtnTrendTechSwitch = MakeTitleButton(QStringLiteral("K线"), bg, pViewTitle);
            pBtnTrendTechSwitch->setProperty("tag", kPageTech);
            pBtnTrendTechSwitch->setAction([this] { OnSwitchMainHQView(pBtnTrendTechSwitch); });
            pBtnTrendTechSwitch->setGeometry(x, 0, bw, bh);
        }
        SetTitleText();
        addSubview(pViewTitle);
        pViewTitle->raise();
    }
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
    const int chartHeight = b - kTitleHeight;
    const int inset = std::clamp(m_nChartInset, 0, std::max(0, w / 4));
    const QRect chartFrame(inset, kTitleHeight, w - inset, chartHeight);
    const int style = ShowStyle();

    if (!pUnderView)
    {
        pUnderView = qmv::make<qmv::View>();
        pUnderView->setFrame(chartFrame);
        addSubview(pUnderView);
    }
    else
        Place(pUnderView, chartFrame);
    if (!hqViewMain)
        hqViewMain = MakePane(kPageTrend, QRect(QPoint(), chartFrame.size()), pUnderView, true);
    else
        Place(hqViewMain, QRect(QPoint(), chartFrame.size()));

    if (pInfoView)
        Place(pInfoView, QRect(0, b, w, style == 0 ? kBandHeight : kTitleHeight));

    const QRect newPrice(w, 0, kColumnWidth, 55);
    if (!hqViewNewPrice)
        hqViewNewPrice = MakePane(13, newPrice, this, false);
    else
        Place(hqViewNewPrice, newPrice);
    if (!m_indexMarket)
    {
        const QRect ladder(w, 55, kColumnWidth, 394);
        if (!hqViewMaiMai)
            hqViewMaiMai = MakePane(12, ladder, this, false);
        else
        {
            Place(hqViewMaiMai, ladder);
            hqViewMaiMai->show();
        }
    }
    else
        Show(hqViewMaiMai, false);
    const QRect report = m_indexMarket ? QRect(w, 55, kColumnWidth, 564) : QRect(w, 449, kColumnWidth, 170);
    if (!hqViewReport)
        hqViewReport = MakePane(14, report, this, false);
    else
        Place(hqViewReport, report);

    const int bw = ButtonWidth();
    if (!pViewTitle)
    {
        pViewTitle = qmv::make<qmv::View>();
        pViewTitle->setFrame(QRect(0, 0, w, kTitleHeight));
        pImageView = TitleImage(pViewTitle, frame.width());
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
        return;
    }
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
