/*
 * Ties a quote view to its quote window: stock, rectangle, requests and painting go from the view
 * to the window, and the window's messages go back to the screen in front. A change of stock,
 * window or visibility asks QMVScreenPush for a pass, so that the link's one subscription follows.
 * A Level-2 request goes through RequestLevelData first; if the right has to be asked for,
 * SetLevelRight takes the request up again when the answer comes. Watch-list questions work in two
 * steps as well: the stock is stored, and the tag of the answered box decides what is done.
 */
#include "ui/QMVUIBaseHQView.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCVugCDC.h"
#include "foundation/QMVVugColor.h"
#include "net/QMVCCommDataManager.h"
#include "platform/Clock.h"
#include "platform/Gestures.h"
#include "platform/Navigation.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/core/QMVLevelRight.h"
#include "quote/lists/QMVCReportBase.h"
#include "ui/QMVScreenPush.h"
#include "ui/QMVUIBaseHQViewController.h"
#include "ui/QMVUIBaseIPadViewController.h"
#include "ui/QMVUIBaseNavController.h"
#include "ui/QMVUIBaseViewController.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIShell.h"

#include <QFont>
#include <QPaintEvent>
#include <QPainter>
#include <QTextOption>

#include <cmath>
#include <cstring>

namespace
{

// Used both ways: SetHisActiveDate sends it out through QMVUIOnMsg, and RequestHisTrendData hands
// it to the window.
constexpr int kMsgHisTrend = 3438;
// The stock's name and code over a trading pane's chart.
constexpr uint32_t kStockNameOnDark = 0xE1E1E1;
constexpr uint32_t kStockNameOnWhite = 0x161616;

// The screen in front for the quote window's messages.
QMVUIBaseViewController* FrontScreen()
{
    // Null when no screen is in front or it is of another kind, so the result has to be checked.
    return qobject_cast<QMVUIBaseViewController*>(g_pCurrentShowVC.data());
}

// Carries over one member alone: the stock, else the price, else the number. An argument made from
// a null stock therefore arrives as its number.
QMVMsgParam ToParam(const QMVWndArg& arg)
{
    if (arg.m_pStock)
        return QMVMsgParam(arg.m_pStock);
    if (arg.m_pPrice)
        return QMVMsgParam(arg.m_pPrice);
    return QMVMsgParam(arg.m_nValue);
}

} // namespace

namespace QMVLevelPage
{

// The 0 of the default case is what IsLevelPage reads as "no Level-2 page", so a new Level-2 page
// needs its case here or its requests go out with no check of the right. Pages may share a type:
// 50 and 51 both give 3652.
int MsgTypeOfPage(int pageType)
{
    switch (pageType)
    {
    case 12:
        return 3418;
    case 50:
    case 51:
        return 3652;
    case 52:
        return 3653;
    case 53:
        return 3654;
    case 54:
    case 55:
        return 3657;
    default:
        return 0;
    }
}

} // namespace QMVLevelPage

// An owner that does not show lists lets the page go.
void QMVUIBaseHQViewDelegate::QMVUIBaseHQViewSetData(QMVUIBaseHQView* view, QMVReportGridData data)
{
    (void)view;
    data = {};
}

QMVUIBaseHQView::QMVUIBaseHQView(QWidget* parent)
    : QMVBaseTimerView(parent)
{
    // The view joins before it has a window. A pass skips it until there is one that is registered
    // and on show.
    QMVScreenPush::Track(this);
}

QMVUIBaseHQView::~QMVUIBaseHQView()
{
    // The list holds bare pointers, so the view has to leave it before anything is taken down.
    QMVScreenPush::Untrack(this);
    EndTimer(0, true);
    startTouchPosition = {};
    PreTouchPosition = {};
    if (m_msgDraw)
    {
        // Off the link first, then cut from the view, then released: no answer can reach a window
        // that is going, and the window cannot call back into a view half destroyed.
        if (g_pComm)
            g_pComm->Remove(m_msgDraw.get());
        m_msgDraw->SetView(nullptr);
        m_msgDraw->CMsgWndRelease();
        m_msgDraw.reset();
    }
    nstouchArray.reset();
    if (m_dealInitJY)
    {
        // RequestLevelData may have made this view the requester's client, so the requester leaves
        // its connection before it is destroyed.
        m_dealInitJY->RemoveComm();
        m_dealInitJY.reset();
    }
    m_levelRight.reset();
}

void QMVUIBaseHQView::setUp()
{
    QMVBaseTimerView::setUp();
    if (g_pDefStyle && g_pDefStyle->m_nBackStyle != 0)
        setBackgroundColor(Qt::white);
    m_dealInitJY = std::make_unique<QMVDealInitJY>();
    m_levelRight.reset();
    WireInput();
}

// Sets the starting state of a view made from a description. It has to come after the base setUp,
// because it takes back the requester and the ground colour set there.
void QMVUIBaseHQView::InitFromDescription()
{
    m_msgDraw.reset();
    m_pStock = StockUserInfo{};
    m_pStock.m_ciStockCode.m_cCodeType = 0x1101;
    SetCodeText(m_pStock.m_ciStockCode, "1A0001");
    SetStockInfoName("上证指数", &m_pStock);
    startTouchPosition = {};
    PreTouchPosition = {};
    iMouseMove = 0;
    bHaveDealMove = false;
    m_bDrawBack = false;
    bHaveDealPress = false;
    m_nUpDown = 0;
    // Two empty slots, which is not the same as no table at all.
    nstouchArray.emplace();
    // Without a requester RequestLevelData can still see whether a right is held, but it cannot
    // ask for one.
    if (m_dealInitJY)
    {
        m_dealInitJY->RemoveComm();
        m_dealInitJY.reset();
    }
    setBackgroundColor(QColor());
}

void QMVUIBaseHQView::WireInput()
{
    // Key presses reach a widget only while it has the focus, which a click gives it here.
    setFocusPolicy(Qt::ClickFocus);
    auto* gestures = new qmv::Gestures(this);
    m_gestures = gestures;
    // Each event brings one finger, hence the count of 1. Began and Ended pass the same point as
    // location and previous, since no step lies between them.
    gestures->onTouch = [this](const qmv::Touch& touch)
    {
        const QPointF at(touch.position);
        switch (touch.phase)
        {
        case qmv::TouchPhase::Began:
            touchesBegan({QMVTouch{QMVTouchPhase::Began, at, at, touch.tapCount}}, 1);
            break;
        case qmv::TouchPhase::Moved:
            touchesMoved({QMVTouch{QMVTouchPhase::Moved, at, QPointF(touch.previous), touch.tapCount}}, 1);
            break;
        case qmv::TouchPhase::Ended:
            // A finger ends where it last moved: a release elsewhere is a
            // last move first, so the finger leaves the two-finger table.
            if (touch.moved && touch.position != touch.previous)
                touchesMoved({QMVTouch{QMVTouchPhase::Moved, at, QPointF(touch.previous), touch.tapCount}}, 1);
            touchesEnded({QMVTouch{QMVTouchPhase::Ended, at, at, touch.tapCount}}, 1);
            break;
        }
    };
    gestures->onCancel = [this] { touchesCancelled(); };
    gestures->onWheel = [this](QPoint delta) { return OnWheel(delta); };
    gestures->onArrow = [this](int code) { return OnArrowKey(code); };
}

void QMVUIBaseHQView::setM_pMsgDraw(std::unique_ptr<QMVCMsgWnd> wnd)
{
    // Two owners cannot hold one window, so equality here means that both are null and there is
    // nothing to replace.
    if (m_msgDraw == wnd)
        return;
    if (m_msgDraw)
    {
        // Unregistered while the pointer is still good; the window is destroyed when the new one
        // is moved in below.
        if (g_pComm)
            g_pComm->Remove(m_msgDraw.get());
        // The old window's answers go with it.
        m_msgDraw->DropProcess();
        m_msgDraw->SetView(nullptr);
        m_msgDraw->CMsgWndRelease();
    }
    // The new window is not put on the link here: that takes a call of AddComm.
    m_msgDraw = std::move(wnd);
    QMVScreenPush::SendLater();
}

CCommMsg* QMVUIBaseHQView::GetMsgWndComm() const
{
    // The conversion to CCommMsg needs the full type of the window, which the header only
    // declares.
    return m_msgDraw.get();
}

// Registration.

void QMVUIBaseHQView::AddComm()
{
    if (g_pComm && m_msgDraw)
        g_pComm->Add(m_msgDraw.get());
}

void QMVUIBaseHQView::RemoveComm()
{
    if (g_pComm && m_msgDraw)
        g_pComm->Remove(m_msgDraw.get());
    // Off the link no answer reaches the window: what it waits for cannot
    // keep the busy overlay up.
    if (m_msgDraw)
        m_msgDraw->DropProcess();
}

void QMVUIBaseHQView::viewDidAppear(bool animated)
{
    (void)animated;
    // Being visible is not enough for a push pass: the view's codes count only while its window is
    // registered.
    AddComm();
}

void QMVUIBaseHQView::viewDidDisappear(bool animated)
{
    (void)animated;
    RemoveComm();
}

void QMVUIBaseHQView::setFrame(const QRect& frame)
{
    QMVBaseTimerView::setFrame(frame);
    // The window draws in the view's own coordinates, so only the size is passed on: a frame of
    // 300 by 200 at (100, 50) gives (0, 0, 300, 200).
    if (m_msgDraw)
        m_msgDraw->SetRect(QMVCVugRectMake(0, 0, frame.width(), frame.height()));
}

// Drawing.

void QMVUIBaseHQView::paintEvent(QPaintEvent* event)
{
    QMVBaseTimerView::paintEvent(event);
    QPainter painter(this);
    drawRect(painter);
}

void QMVUIBaseHQView::drawRect(QPainter& painter)
{
    if (m_bDrawBack)
    {
        drawBack(painter);
        // Spent by this one paint, so the next one draws the page again without anyone clearing
        // the flag.
        m_bDrawBack = false;
        return;
    }
    drawContect(painter);
}

void QMVUIBaseHQView::drawBack(QPainter& painter)
{
    if (!m_msgDraw)
        return;
    QMVCVugCDC dc(&painter);
    m_msgDraw->DrawBack(dc);
}

void QMVUIBaseHQView::drawContect(QPainter& painter)
{
    if (m_msgDraw)
        m_msgDraw->DrawSelf(painter);
}

void QMVUIBaseHQView::drawStockName(QPainter& painter, const QRectF& rect)
{
    const StockUserInfo* stock = GetStock();
    if (!m_msgDraw || !stock || (pageType() != kChartPage21 && pageType() != kChartPage22))
        return;
    const QString name = GetStockInfoName(stock).GetNsString();
    const QString code = QString::fromLatin1(CodeText(stock->m_ciStockCode));
    const QString text = QStringLiteral("%1  %2").arg(name, code);
    // The font and pen set below must not leak into what the caller paints next.
    painter.save();
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(16);
    painter.setFont(font);
    // Light grey on the dark ground; on the white one, the near-black of the
    // chart views' other titles.
    const bool white = g_pDefStyle && g_pDefStyle->m_nBackStyle != 0;
    painter.setPen(colorByCOLORREF(white ? kStockNameOnWhite : kStockNameOnDark));
    QTextOption option(Qt::AlignRight);
    // Breaks even inside a word, so a text wider than the rectangle goes on in a further line.
    option.setWrapMode(QTextOption::WrapAnywhere);
    painter.drawText(rect, text, option);
    painter.restore();
}

// Stock, requests and commands.

void QMVUIBaseHQView::SetStock(const StockUserInfo* stock)
{
    if (!stock)
        return;
    // Copied whole, so the caller's record may go after the call; the window is handed the view's
    // copy. A null stock leaves both as they were.
    std::memcpy(&m_pStock, stock, sizeof(m_pStock));
    if (m_msgDraw)
        m_msgDraw->SetStock(&m_pStock);
    QMVScreenPush::SendLater();
}

void QMVUIBaseHQView::SetOnlyStock(const StockUserInfo* stock)
{
    // Neither the window nor the subscription hears of this change; SetStock is the one that tells
    // them.
    if (stock)
        std::memcpy(&m_pStock, stock, sizeof(m_pStock));
}

void QMVUIBaseHQView::RequestData(const StockUserInfo* stock)
{
    if (!m_msgDraw)
        return;
    bool proceed = true;
    // When this gives false because a right is being asked for, SetLevelRight later repeats the
    // request with the view's own stock, not with the one passed here. SetStock should therefore
    // come first, as in ForceRequestData. A null stock skips the check.
    if (stock && MakeLevelMarket(stock->m_ciStockCode.m_cCodeType) && IsLevelPage())
        proceed = RequestLevelData(stock, GetMsgType());
    if (proceed)
        m_msgDraw->RequestData(stock);
    // Asked for even when the request itself was held back.
    QMVScreenPush::SendLater();
}

void QMVUIBaseHQView::RequestTraceData(int nDirection)
{
    if (m_msgDraw)
        m_msgDraw->RequestTrace(nDirection);
}

void QMVUIBaseHQView::SendAutoPushData()
{
    QMVScreenPush::SendLater();
}

void QMVUIBaseHQView::AddPushCodes(std::vector<CodeInfo>& codes) const
{
    if (!m_msgDraw)
        return;
    // The codes are appended behind those of other views, so the list passed in must not be
    // cleared. Repeated codes are left for ShownCodes to deal with.
    std::vector<StockUserInfo> stocks;
    m_msgDraw->GetStockList(stocks);
    for (const auto& stock : stocks)
        codes.push_back(stock.m_ciStockCode);
}

void QMVUIBaseHQView::showEvent(QShowEvent* event)
{
    QMVBaseTimerView::showEvent(event);
    // The pass is queued, so it reads the visibility after this event is done with.
    QMVScreenPush::SendLater();
}

void QMVUIBaseHQView::hideEvent(QHideEvent* event)
{
    QMVBaseTimerView::hideEvent(event);
    QMVScreenPush::SendLater();
}

void QMVUIBaseHQView::OnMenuMsg(const QString& text)
{
    if (!m_msgDraw)
        return;
    // 0 means that the text names no command, and nothing is sent.
    if (const int cmd = m_msgDraw->GetTechCmd(text); cmd != 0)
        m_msgDraw->OnMenuMsg(unsigned(cmd), nullptr);
}

void QMVUIBaseHQView::OnMenuMsgID(unsigned nCmd)
{
    if (m_msgDraw && nCmd != 0)
        m_msgDraw->OnMenuMsg(nCmd, nullptr);
}

// With no suitable screen in front the message is dropped, not kept for later.
void QMVUIBaseHQView::OnBackMsg(int nMsg, const QMVWndArg& wParam, const QMVWndArg& lParam)
{
    // The window's messages go to the screen in front, which passes them to
    // the command dispatcher.
    if (auto* screen = FrontScreen())
        screen->OnBackMsg(nMsg, ToParam(wParam), ToParam(lParam));
}

// History intraday dates.

void QMVUIBaseHQView::SetHisActiveDate(int32_t date, const StockUserInfo* stock)
{
    if (!m_msgDraw)
        return;
    // A null stock keeps the present one, and only the date changes.
    SetStock(stock);
    m_msgDraw->setM_nHisActiveDate(date);
    QMVUIOnMsg(kMsgHisTrend, QMVMsgParam(stock), QMVMsgParam(0u));
}

void QMVUIBaseHQView::RequestHisTrendData(const StockUserInfo* stock, long lData)
{
    if (!m_msgDraw)
        return;
    // Keeps the last eight digits, the yyyymmdd part: 120240315 becomes 20240315.
    m_msgDraw->OnBackMsg(kMsgHisTrend, QMVWndArg(stock), QMVWndArg(uint32_t(lData % 100000000)));
}

int32_t QMVUIBaseHQView::GetActiveDate() const
{
    // 0 stands for no window, here and in the two methods that follow.
    return m_msgDraw ? m_msgDraw->m_nHisActiveDate : 0;
}

int32_t QMVUIBaseHQView::GetPreActiveDate() const
{
    return m_msgDraw ? m_msgDraw->GetPreHisActiveDate() : 0;
}

int32_t QMVUIBaseHQView::GetNextActiveDate() const
{
    return m_msgDraw ? m_msgDraw->GetNextHisActiveDate() : 0;
}

// Level-2 rights.

bool QMVUIBaseHQView::IsLevelPage() const
{
    return QMVLevelPage::MsgTypeOfPage(pageType()) != 0;
}

int QMVUIBaseHQView::GetMsgType() const
{
    return QMVLevelPage::MsgTypeOfPage(pageType());
}

// True lets the ordinary request go at once. False has two causes: nType has no level code, and
// nothing more follows; or the right is not held, and the requester, if there is one, now asks for
// it. On page 12, for example, nType is 3418, and a user without that right gets false.
bool QMVUIBaseHQView::RequestLevelData(const StockUserInfo* stock, int nType)
{
    if (stock && MakeLevelMarket(stock->m_ciStockCode.m_cCodeType) && IsLevelPage())
    {
        const QString code = QMVLevelRight::GetRightLevel(nType);
        if (code.isEmpty())
            return false;
        // Shared, because the requester and the window may both hold on to it.
        auto right = std::make_shared<QMVLevelRight>();
        right->m_nMsgType = nType;
        right->m_nsLevel = code;
        right->SetStockUserInfo(stock);
        if (m_dealInitJY)
        {
            // Set before the right is tested, so that the requester already knows the right and
            // whom to answer when it is told to ask.
            m_dealInitJY->setM_LevelRight(right);
            m_dealInitJY->SetClient(this);
        }
        if (!QMVLevelRight::IsHaveLevelLogin(nType))
        {
            if (m_dealInitJY)
                m_dealInitJY->RequestLevelRight();
            return false;
        }
        right->AddMainRight();
        if (m_msgDraw)
            m_msgDraw->SetLevelRight(right);
    }
    // Reached when the right is held or none is needed. The requester goes back to the right last
    // stored by SetLevelRight, which is null before the first answer.
    if (m_dealInitJY)
        m_dealInitJY->setM_LevelRight(m_levelRight);
    return true;
}

void QMVUIBaseHQView::SetLevelRight(std::shared_ptr<QMVLevelRight> right)
{
    // Stored even when null or without a window, so m_pLevelRight gives the latest answer in any
    // case.
    m_levelRight = right;
    if (!m_msgDraw || !right)
        return;
    // A right the server grants is the user's from now on, as one already
    // held is: its data comes with the server's push.
    if (right->m_nRight != 0)
        right->AddMainRight();
    m_msgDraw->SetLevelRight(right);
    // The panes show at once what the answer allows: a refusal says so in
    // place of their figures.
    m_msgDraw->RefreshCtrl();
    // A refusal ends here, except at the level of type 3418, where the data is requested even with
    // m_nRight at 0.
    if (right->m_nsLevel != QMVLevelRight::GetRightLevel(3418) && right->m_nRight == 0)
        return;
    if (!IsLevelPage())
        return;
    // With a direction picked, this page asks for its trace in place of the ordinary request; at 0
    // it falls through to that request.
    if (pageType() == kLevelOrderTrace && (m_nUpDown == 1 || m_nUpDown == 2))
    {
        m_msgDraw->RequestLevelTrace(m_nUpDown);
        return;
    }
    // Goes straight to the window. The view's own RequestData would test the right again and,
    // after a refusal, ask the server once more, round and round.
    m_msgDraw->RequestData(GetStock());
}

// Watch list.

void QMVUIBaseHQView::SetFindStock(const StockUserInfo* stock)
{
    // Null clears this record, whereas SetStock ignores a null.
    if (stock)
        std::memcpy(&m_pFindStock, stock, sizeof(m_pFindStock));
    else
        m_pFindStock = StockUserInfo{};
}

void QMVUIBaseHQView::FindAddUserStock(int nKind, const StockUserInfo* stock, int nIdx, int nPrompt)
{
    (void)nKind, (void)nPrompt;
    if (!m_msgDraw)
        return;
    // Gives the place in the list, -1 for a stock not listed, or -2, on which no question is put.
    const int pos = QMVCMsgWnd::FindUserStock(0, stock, nIdx);
    if (pos == -2)
        return;
    const QString name = GetStockInfoName(stock).GetNsString();
    if (pos == -1)
    {
        // The confirmed answer is passed on with a null stock, so the stock is kept where
        // GetFindStock can give it.
        SetFindStock(stock);
        VugMsgBox6(QString(), QStringLiteral("您确定添加自选股：%1吗？").arg(name), this, kTagAddStock,
                   QMVTextAlignCenter);
        return;
    }
    VugMsgBox("系统提示", QStringLiteral("已存在股票：%1").arg(name).toUtf8().constData());
}

void QMVUIBaseHQView::AddDelUserStock(int nKind, const StockUserInfo* stock, int nIdx, int nPrompt)
{
    // Any kind but 0 is carried out at once, with no question to the user.
    if (nKind != 0)
    {
        QMVCMsgWnd::AddDelUserStock(nKind, stock, nIdx, nPrompt);
        return;
    }
    const int pos = QMVCMsgWnd::FindUserStock(0, stock, nIdx);
    if (pos == -2)
        return;
    // The answer acts on the stock the question names, and only as the
    // question says: a delete never adds, an add never deletes.
    std::memcpy(&m_pAddDelStock, stock, sizeof(m_pAddDelStock));
    // Found at place 3, say, the stock is up for deletion and the mode is -2; a result of -1 leads
    // to an add.
    m_nAddDelMode = pos >= 0 ? -2 : -1;
    const QString name = GetStockInfoName(stock).GetNsString();
    const QString text = pos >= 0 ? QStringLiteral("您确定删除自选股：%1吗？").arg(name)
                                  : QStringLiteral("您确定添加自选股：%1吗？").arg(name);
    VugMsgBox6(QString(), text, this, kTagAddDelStock, QMVTextAlignCenter);
}

void QMVUIBaseHQView::ClearUserStockList()
{
    VugMsgBox6(QString(), QStringLiteral("确定删除所有自选股？"), this, kTagClearUserStock, QMVTextAlignCenter);
}

void QMVUIBaseHQView::ClearRecentList()
{
    QMVCMsgWnd::ClearRecentList();
}

void QMVUIBaseHQView::alertViewClickedButtonAtIndex(int tag, int buttonIndex)
{
    // Button 0 confirms. On any other button nothing changes, and the stored stock simply waits to
    // be overwritten by the next question.
    if (buttonIndex != 0)
        return;
    switch (tag)
    {
    case kTagAddDelStock:
    {
        g_bIsUserStockChanged = true;
        // A local copy, so the stock stays the same should m_pAddDelStock be written during the
        // call.
        const StockUserInfo stock = m_pAddDelStock;
        QMVCMsgWnd::AddDelUserStock(m_nAddDelMode, &stock, 0, 1);
        qmv::Screen* top = GetTopViewController();
        if (!top)
            return;
        const bool baseNav = qobject_cast<QMVUIBaseNavController*>(g_navigationController.data()) != nullptr;
        // The top screen gives way to the one in front only if the navigation is of another kind
        // and the top is neither that screen nor a quote screen. The title then changes only where
        // a quote screen results.
        if (!baseNav && top != g_pCurrentShowVC.data() && !qobject_cast<QMVUIBaseHQViewController*>(top))
            top = g_pCurrentShowVC.data();
        if (auto* screen = qobject_cast<QMVUIBaseHQViewController*>(top))
            screen->ChangeNavTitle();
        break;
    }
    case kTagAddStock:
        // The cast makes clear which kind of null pointer is meant, as QMVMsgParam takes more than
        // a stock.
        QMVUIOnMsg(kTagAddStock, QMVMsgParam(static_cast<const StockUserInfo*>(nullptr)), QMVMsgParam(1u));
        break;
    case kTagClearUserStock:
        QMVUIOnMsg(kTagClearUserStock, QMVMsgParam(static_cast<const StockUserInfo*>(nullptr)), QMVMsgParam(1u));
        break;
    default:
        break;
    }
}

// The screen on top.

qmv::Screen* QMVUIBaseHQView::GetTopViewController()
{
    if (!g_navigationController)
        return nullptr;
    return g_navigationController->topScreen();
}

QMVUIBaseHQView* QMVUIBaseHQView::GetTopUIView()
{
    qmv::Screen* top = GetTopViewController();
    // The view is read only once it is loaded; the cast below gives null when it is not a quote
    // view.
    if (!top || !top->isViewLoaded())
        return nullptr;
    return dynamic_cast<QMVUIBaseHQView*>(top->view());
}

void QMVUIBaseHQView::ForceRequestData(const StockInitInfo* initInfo, const StockUserInfo* stock)
{
    QMVUIBaseHQView* view = GetTopUIView();
    if (!view)
        return;
    if (initInfo)
    {
        // Starts zeroed, so the fields that initInfo does not supply are 0 and not stray memory.
        // When both arguments are given, initInfo wins.
        StockUserInfo made{};
        made.m_ciStockCode = initInfo->m_ciStockCode;
        std::memcpy(made.m_cStockName, initInfo->m_cStockName, sizeof(made.m_cStockName));
        made.m_lPrevClose = initInfo->m_lPrevClose;
        made.m_l5DayVol = initInfo->m_l5DayVol;
        // Set before the request, because a Level-2 answer repeats the request with the stock the
        // view holds.
        view->SetStock(&made);
        view->RequestData(&made);
    }
    else if (stock)
    {
        view->SetStock(stock);
        view->RequestData(stock);
    }
    else
    {
        // With neither given, the view keeps its stock and the window is passed the null.
        view->RequestData(nullptr);
    }
}
