/*
 * Two panes embed the news list in a stock screen, one as the root of a private navigation stack,
 * the other with the list's view placed directly in the pane. In both, NewDispObject builds the
 * list once; before that, the kind and the stock are merely remembered and RequestData does
 * nothing. SetStock prepares what the list will ask for, and RequestData makes it ask by calling
 * its viewDidAppear by hand.
 */
#include "screens/info/QMVUIBaseInfoView.h"

#include "foundation/QMVVugColor.h"
#include "platform/Theme.h"
#include "screens/info/QMVUIInformationViewController.h"
#include "ui/QMVUIBaseNavController.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>

#include <cstring>

namespace
{
constexpr int kOrderButtonInset = 90;

// The pane's size at the origin: the box of the list.
QRectF BoxOf(const QRect& frame)
{
    // The position is dropped because the list lies in the pane's own coordinates: a frame at (20,
    // 60) of 320 by 400 gives (0, 0, 320, 400).
    return {0, 0, qreal(frame.width()), qreal(frame.height())};
}

void CopyStock(QMVCInfoBase& client, const StockUserInfo& stock)
{
    client.m_sStockCode.Empty();
    client.m_sStockCode.CopyStr(CodeText(stock.m_ciStockCode));
    client.m_sStockName.Empty();
    // strnlen stops at the end of the array, so a name that fills m_cStockName without a
    // terminating zero is not read past its end.
    client.m_sStockName.CopyStr(
        std::string_view(stock.m_cStockName, strnlen(stock.m_cStockName, sizeof stock.m_cStockName)));
}

} // namespace

void QMVDrawInfoEmptyText(QPainter& painter, const QRectF& rect)
{
    const QString text = QStringLiteral("暂无数据");
    const QColor colour = colorByCOLORREF(0xE1E1E1);
    painter.setPen(QPen(colour, 3));
    painter.setFont(qmv::Theme::font(16));
    const int flags = Qt::AlignHCenter | Qt::TextWrapAnywhere;
    const QRectF measured = painter.boundingRect(QRectF(QPointF(0, 0), rect.size()), flags, text);
    // The flags centre the text across but leave it at the top, so the drop is worked out here and
    // rounded to a whole pixel: 400 high with text 19 high gives floor(190.5 + 0.5) = 191.
    const qreal offset = std::floor((rect.height() - measured.height()) / 2 + 0.5);
    painter.drawText(rect.translated(0, offset), flags, text);
}

// The pane with the navigation stack.

QMVUIBaseInfoView::QMVUIBaseInfoView(QWidget* parent)
    : QMVUIBaseHQView(parent)
{
}

QMVUIBaseInfoView::~QMVUIBaseInfoView()
{
    // The stack goes first, taking its view out of the pane.
    pNavVC.reset();
}

void QMVUIBaseInfoView::drawRect(QPainter& painter)
{
    QMVDrawInfoEmptyText(painter, rect());
}

void QMVUIBaseInfoView::setFrame(const QRect& frame)
{
    QMVUIBaseHQView::setFrame(frame);
    if (pNavVC)
    {
        const QRectF box = BoxOf(frame);
        pNavVC->view()->setGeometry(box.toRect());
        // The flag is true for a pane at least as wide as it is high, so a square one counts as
        // wide.
        pNavVC->RestViewControllerBox(box, frame.width() >= frame.height());
    }
    // The button keeps its height in the pane and follows the right edge: in a pane 700 wide it
    // moves to x = 610.
    if (m_btnOrder)
        m_btnOrder->move(frame.width() - kOrderButtonInset, m_btnOrder->y());
}

// Sends no request. The kind is kept for NewDispObject and passed to a list that already exists,
// but the next SetStock with a stock puts the list's m_nType back to 0.
void QMVUIBaseInfoView::setInfoType(int32_t kind)
{
    m_infoType = kind;
    if (pInfoVC && pNavVC)
    {
        pInfoVC->m_bHotNews = true;
        pInfoVC->m_nType = kind;
    }
}

void QMVUIBaseInfoView::NewDispObject(const QMVCVugRect&, bool)
{
    if (pInfoVC && pNavVC)
        return;
    // The rectangle passed in is not used: the list takes the pane's current frame, and a later
    // setFrame resizes it.
    const QRectF box = BoxOf(frame());
    auto list = std::unique_ptr<QMVUIInformationViewController>(qmv::make<QMVUIInformationViewController>());
    // The tab above the pane names the list; its articles carry the name.
    list->setTitle(QStringLiteral("最新要闻"));
    list->m_rcFixedBox = box;
    list->view();
    list->m_nType = m_infoType;
    list->SetStock(GetStock());
    // Taken before the move below, after which the stack owns the list. As a QPointer it turns
    // null when the stack destroys the list.
    pInfoVC = list.get();
    pNavVC = std::make_unique<QMVUIBaseNavController>(std::move(list));
    pNavVC->setNavigationBarHidden(true);
    pInfoVC->m_bHiddenToolBar = true;
    pNavVC->view()->setParent(this);
    pNavVC->view()->setGeometry(box.toRect());
    pNavVC->view()->show();
}

void QMVUIBaseInfoView::RequestData(const StockUserInfo* stock)
{
    if (!pInfoVC || !pNavVC)
        return;
    // A null stock means asking again for the one the list already has.
    if (stock)
        pInfoVC->SetStock(stock);
    // An article that is open on the stack is popped first, so the new answer is seen in the list.
    pNavVC->popToRoot(false);
    pInfoVC->viewDidAppear(false);
}

void QMVUIBaseInfoView::SetStock(const StockUserInfo* stock)
{
    QMVUIBaseHQView::SetStock(stock);
    // setIndexMarket does not touch the button, so the flag has to be set before this call for the
    // button to follow it.
    if (m_btnOrder)
        m_btnOrder->setVisible(!m_indexMarket);
    if (pInfoVC)
        pInfoVC->m_bHotNews = true;
    if (!stock || !pInfoVC)
        return;
    // Another stock starts at its first page of news.
    if (QMVComCodeInfo(&stock->m_ciStockCode, &pInfoVC->GetStock()->m_ciStockCode) != 0)
    {
        // The comparison has to come before the list's SetStock below, which would make both codes
        // the same. Setting the same stock again keeps the page reached.
        pInfoVC->m_pInfoBase->m_nStartPos = 0;
        pInfoVC->m_pInfoBase->m_nHaveCur = 0;
    }
    pInfoVC->m_nType = 0;
    pInfoVC->SetStock(stock);
    CopyStock(*pInfoVC->m_pInfoBase, *stock);
}

void QMVUIBaseInfoView::showBuySellQueue()
{
    if (m_delegate)
        m_delegate->ShowLevelOrderQueue();
}

void QMVUIBaseInfoView::setTitleLabel(QLabel* label)
{
    m_titleLabel = label;
}

void QMVUIBaseInfoView::setBtnOrder(QAbstractButton* button)
{
    // The old button is cut off first, so setting the same button twice still gives one call for
    // each click, and a null button simply detaches.
    if (m_btnOrder)
        disconnect(m_btnOrder, nullptr, this, nullptr);
    m_btnOrder = button;
    if (m_btnOrder)
        connect(m_btnOrder, &QAbstractButton::clicked, this, [this] { showBuySellQueue(); });
}

// The pane with the list straight in it.

QMVUIBaseInfoViewEx::QMVUIBaseInfoViewEx(QWidget* parent)
    : QMVUIBaseHQView(parent)
{
}

QMVUIBaseInfoViewEx::~QMVUIBaseInfoViewEx()
{
    // The list's view is a child of the pane: it goes with the list.
    pInfoVC.reset();
}

void QMVUIBaseInfoViewEx::drawRect(QPainter& painter)
{
    QMVDrawInfoEmptyText(painter, rect());
}

void QMVUIBaseInfoViewEx::setFrame(const QRect& frame)
{
    QMVUIBaseHQView::setFrame(frame);
    if (!pInfoVC)
        return;
    const QRectF box = BoxOf(frame);
    pInfoVC->view()->setGeometry(box.toRect());
    pInfoVC->ResetViewBox(box);
}

// Changes just the title of an existing list. The kind itself reaches the list in NewDispObject or
// at the next SetStock.
void QMVUIBaseInfoViewEx::setInfoType(int32_t kind)
{
    m_infoType = kind;
    if (pInfoVC)
        pInfoVC->setTitle(QStringLiteral("最新资讯"));
}

void QMVUIBaseInfoViewEx::NewDispObject(const QMVCVugRect&, bool)
{
    if (pInfoVC)
        return;
    const QRectF box = BoxOf(frame());
    pInfoVC.reset(qmv::make<QMVUIInformationViewController>());
    pInfoVC->m_bShowInViewNoNav = false;
    pInfoVC->m_rcFixedBox = box;
    pInfoVC->view();
    pInfoVC->m_nType = m_infoType;
    pInfoVC->setTitle(QStringLiteral("最新资讯"));
    pInfoVC->SetStock(GetStock());
    pInfoVC->view()->setParent(this);
    pInfoVC->view()->setGeometry(box.toRect());
    pInfoVC->view()->show();
}

void QMVUIBaseInfoViewEx::RequestData(const StockUserInfo* stock)
{
    if (!pInfoVC)
        return;
    if (stock)
        pInfoVC->SetStock(stock);
    pInfoVC->viewDidAppear(false);
}

void QMVUIBaseInfoViewEx::SetStock(const StockUserInfo* stock)
{
    QMVUIBaseHQView::SetStock(stock);
    if (!stock || !pInfoVC)
        return;
    QMVCInfoBase& client = *pInfoVC->m_pInfoBase;
    // Kinds other than 1 fall back to 0, so kind 3 asks for the stock's own news.
    pInfoVC->m_nType = m_infoType == 1 ? 1 : 0;
    pInfoVC->SetStock(stock);
    if (m_infoType == 1)
    {
        // The general list belongs to no stock, so the code and name left by an earlier stock are
        // emptied before its menu is set.
        client.m_sStockCode.Empty();
        client.m_sStockName.Empty();
        client.m_sMenuID.Empty();
        client.m_sMenuID.CopyStr("4");
    }
    else
    {
        CopyStock(client, *stock);
        client.m_sMenuID.Empty();
        client.m_sMenuID.CopyStr("10005");
    }
}

void QMVUIBaseInfoViewEx::sendMenuMessage(const QString& menu, int menuID)
{
    if (m_delegate)
        m_delegate->sendMenuMessage(menu, menuID);
}
