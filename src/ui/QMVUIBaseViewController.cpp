/*
 * Turns a screen's stock commands into function numbers sent to the shell with QMVUIOnMsg, most of
 * them with the current stock. A refresh takes another path: OnReflush registers the quote view's
 * message object and then goes through ForceRequestData, which sets the stock before it asks for
 * data. Two sheets report back here, the hotline sheet by button index and the optional sheet
 * through OnMenu. While the optional sheet is open m_cOpenOptional is set, which makes
 * IsCannotTransform hold the layout.
 */
#include "ui/QMVUIBaseViewController.h"

#include "foundation/QMVCMenuData.h"
#include "net/QMVCCommDataManager.h"
#include "platform/ActionSheet.h"
#include "platform/Window.h"
#include "quote/core/QMVCMsgWnd.h"
#include "ui/QMVStockWebAddress.h"
#include "ui/QMVUIBaseView.h"
#include "ui/QMVUIFuncNumbers.h"
#include "ui/QMVUIQuoteViewLink.h"
#include "ui/QMVUIShell.h"
#include "ui/widgets/QMVMyMenuActionSheet.h"

#include <QDesktopServices>
#include <QUrl>

#include <algorithm>
#include <cstring>

QMVUIBaseViewController::QMVUIBaseViewController(QObject* parent)
    : QMVUIBaseTitleVC(parent)
{
}

QMVUIBaseViewController::~QMVUIBaseViewController()
{
    // The sheet goes with the view, after this part of the screen.
    if (m_pOptionalSheet)
        disconnect(m_pOptionalSheet, &QObject::destroyed, this, nullptr);
    // The QPointer is null if the toolbar has already gone, for instance with a parent widget, and
    // deleting null does nothing.
    delete m_pToolbar.data();
}

void QMVUIBaseViewController::viewDidLoad()
{
    QMVUIBaseTitleVC::viewDidLoad();
    // Made at load, so OnOptional returns at once when called earlier.
    m_pOptional = std::make_shared<QMVCMenuData>();
    m_msgtype = -1;
    m_btransform = 0;
    m_cTransToHor = 0;
    m_cMouseDown = 0;
    m_cOpenOptional = 0;
    m_cLoading = 0;
}

void QMVUIBaseViewController::viewDidAppear(bool animated)
{
    QMVUIBaseTitleVC::viewDidAppear(animated);
    ViewControlSetTitle();
    if (auto* quoteView = QuoteView())
        quoteView->ClearTouchPoint();
    // Ends the loading state, which blocks layout changes through IsCannotTransform.
    m_cLoading = 0;
}

void QMVUIBaseViewController::OnReturnBack()
{
    QMVUIOnMsg(QMVFunc::Back);
}

void QMVUIBaseViewController::OnReflush()
{
    if (auto* quoteView = QuoteView())
        if (auto* comm = quoteView->GetMsgWndComm(); comm && g_pComm)
            g_pComm->Add(comm);
    // GetStock returns the address of a member, so it is never null and a refresh takes the stock
    // branch.
    ForceRequestData(nullptr, GetStock());
}

void QMVUIBaseViewController::ForceRequestData(const StockInitInfo* initInfo, const StockUserInfo* stock)
{
    // The quote view is only the condition here; the calls below go through the base view.
    if (!QuoteView())
        return;
    auto* quoteView = BaseView();
    if (!quoteView)
        return;
    // The init record wins when both are given.
    if (initInfo)
    {
        // This record lives on the stack and is gone once the two calls return.
        StockUserInfo made;
        made.m_ciStockCode = initInfo->m_ciStockCode;
        // The length is that of the target field, so the source name must be at least as long.
        std::memcpy(made.m_cStockName, initInfo->m_cStockName, sizeof(made.m_cStockName));
        made.m_lPrevClose = initInfo->m_lPrevClose;
        made.m_l5DayVol = initInfo->m_l5DayVol;
        quoteView->SetStock(&made);
        quoteView->RequestData(&made);
    }
    else if (stock)
    {
        quoteView->SetStock(stock);
        quoteView->RequestData(stock);
    }
    else
    {
        // With neither record the view keeps the stock it has and is only asked for data.
        quoteView->RequestData(nullptr);
    }
}

void QMVUIBaseViewController::showSelfSelection()
{
    QMVUIOnMsg(QMVFunc::SelfSelection, GetStock());
}

void QMVUIBaseViewController::OnShowPrice()
{
    QMVUIOnMsg(QMVFunc::Price);
}

void QMVUIBaseViewController::OnShowTread()
{
    QMVUIOnMsg(QMVFunc::Trend, GetStock());
}

void QMVUIBaseViewController::OnShowTech()
{
    QMVUIOnMsg(QMVFunc::Tech, GetStock());
}

void QMVUIBaseViewController::OnShowF10()
{
    QMVUIOnMsg(QMVFunc::F10, GetStock());
}

void QMVUIBaseViewController::OnShowBuy()
{
    QMVUIOnMsg(QMVFunc::Buy, GetStock());
}

void QMVUIBaseViewController::OnShowSell()
{
    QMVUIOnMsg(QMVFunc::Sell);
}

void QMVUIBaseViewController::OnShowBuySell()
{
    QMVUIOnMsg(QMVFunc::BuySell, GetStock());
}

void QMVUIBaseViewController::OnNeedLoginout(int backs)
{
    // A count of 5 sends Back three times, and -1 sends none. The screens are left first, so the
    // login opens after them.
    const int count = std::clamp(backs, 0, 3);
    for (int i = 0; i < count; ++i)
        QMVUIOnMsg(QMVFunc::Back);
    QMVUIOnMsg(QMVFunc::TradeLogout);
    QMVUIOnMsg(QMVFunc::TradeLogin);
}

void QMVUIBaseViewController::OnBackMsg(int nMsg, const QMVMsgParam& wParam, const QMVMsgParam& lParam)
{
    QMVUIOnMsg(nMsg, wParam, lParam);
}

QMVCMsgWnd* QMVUIBaseViewController::GetMsgWnd()
{
    auto* quoteView = QuoteView();
    return quoteView ? quoteView->GetMsgWnd() : nullptr;
}

void QMVUIBaseViewController::actionSheetClickedButtonAtIndex(int index)
{
    // Index 0 is the hotline in the list built by OnShowPhoneList; Cancel, index 1, does nothing.
    if (index == 0)
        OnMakePhoneCall(ServiceHotline());
}

void QMVUIBaseViewController::OnMakePhoneCall(const QString& number)
{
    if (number.isEmpty())
        return;
    // Encoding keeps characters such as a space or # from breaking the address: "400 800" becomes
    // tel:400%20800. The encoded bytes are plain ASCII, so fromLatin1 loses nothing.
    QDesktopServices::openUrl(QUrl(QStringLiteral("tel:") + QString::fromLatin1(QUrl::toPercentEncoding(number))));
}

void QMVUIBaseViewController::OnShowPhoneList()
{
    QStringList buttons;
    buttons << ServiceHotline() << QStringLiteral("Cancel");
    // The guarded pointer turns null if the screen is destroyed before the sheet answers.
    QPointer<QMVUIBaseViewController> self(this);
    auto* sheet = new qmv::ActionSheet(view(), QStringLiteral("拨打电话"), buttons,
                                       [self](int index)
                                       {
                                           if (self)
                                               self->actionSheetClickedButtonAtIndex(index);
                                       });
    sheet->setCancelIndex(1);
}

void QMVUIBaseViewController::OnOpenNetView()
{
    const QString site = MobileWebSite();
    if (!site.isEmpty())
        QDesktopServices::openUrl(QUrl(site));
}

void QMVUIBaseViewController::OnOptional()
{
    // Leaves before the flag is set, since without a sheet nothing would clear it again.
    if (!m_pOptional || m_pOptional->GetCount() < 1)
        return;
    m_cOpenOptional = 1;
    // The watch-list position picks the item's label: -1, not listed, offers adding the stock, and
    // 0 or above offers removing it. Any other negative value leaves the label as it is.
    const int place = QMVCMsgWnd::FindUserStock(0, &m_pStock, 0);
    if (place == -1)
        m_pOptional->RenameMenu(QMVFunc::SelfSelection, QStringLiteral("加入自选"), QMVRenameMode::First);
    else if (place >= 0)
        m_pOptional->RenameMenu(QMVFunc::SelfSelection, QStringLiteral("移出自选"), QMVRenameMode::First);
    auto* sheet = new QMVMyMenuActionSheet(view());
    // Cancelled or closed without a choice, the sheet is no longer open.
    if (m_pOptionalSheet)
        disconnect(m_pOptionalSheet, &QObject::destroyed, this, nullptr);
    // A previous sheet was disconnected above, so its later destruction can't clear the flag that
    // now belongs to this one.
    m_pOptionalSheet = sheet;
    connect(sheet, &QObject::destroyed, this,
            [this, sheet]
            {
                // Compares addresses only, because the sheet is already being destroyed and must
                // not be used.
                if (m_pOptionalSheet != sheet)
                    return;
                m_pOptionalSheet = nullptr;
                m_cOpenOptional = 0;
            });
    sheet->setGeometry(0, 0, 400, 400);
    sheet->setDelegate(this);
    sheet->SetActionSheet(1, m_pOptional);
    sheet->show();
    sheet->raise();
}

void QMVUIBaseViewController::OnMenu(uint32_t, const QMVTMenuViewData*)
{
    // Clears the flag at the choice itself, without waiting for the sheet to be destroyed;
    // m_pOptionalSheet stays set until then.
    m_cOpenOptional = 0;
}

QString QMVUIBaseViewController::ServiceHotline()
{
    return qmv::StockWebSetting("ServicePhone");
}

QString QMVUIBaseViewController::MobileWebSite()
{
    return qmv::StockWebSetting("MobileWebSite");
}
