/*
 * Shows the price-alert web page of a stock, or a note in its place when the load fails. setFrame
 * has to come first, as it builds the web view and the note; ShowWeb then works out the address
 * and starts the load, and the load callbacks switch between page and note. m_busy records that
 * the overlay was put up here, so that EndBusy takes it down once however the load ends.
 */
#include "screens/stock/QMVUIYuJingInfoView.h"

#include "foundation/QMVCSystermConfig.h"
#include "platform/WebView.h"
#include "ui/QMVStockWebAddress.h"

#include <QLabel>

namespace
{
// The fallback page on the price-alert server: phone number, then code.
constexpr const char* kFallbackPath = "/EarlyWarning/index.php?mobile_tel=%@&StockCode=%@";
} // namespace

QMVUIYuJingInfoView::~QMVUIYuJingInfoView()
{
    // The web view is a child and outlives this destructor body, so it is cut off from callbacks
    // into an object already half gone.
    if (m_web)
        m_web->setDelegate(nullptr);
    EndBusy();
}

void QMVUIYuJingInfoView::setFrame(const QRect& frame)
{
    QMVBaseTimerView::setFrame(frame);
    // Page and note are made once, on the first frame; later calls only resize them.
    if (!m_web)
    {
        m_web = new qmv::WebView(this);
        m_web->setDelegate(this);
        m_web->setBackgroundColor(Qt::transparent);
        m_web->show();
        m_failed = new QLabel(this);
        m_failed->setTextFormat(Qt::PlainText);
        m_failed->setAlignment(Qt::AlignCenter);
        m_failed->setText(QStringLiteral("预警页面暂时无法打开"));
        m_failed->hide();
    }
    m_web->setFrame(QRect(0, 0, frame.width(), frame.height()));
    m_failed->setGeometry(0, 0, frame.width(), frame.height());
}

QUrl QMVUIYuJingInfoView::AlertAddress(const QString& code, const QString& phone)
{
    const QString format = g_pSystermConfig ? g_pSystermConfig->m_strWebWarningURL.GetNsString() : QString();
    QString address;
    // A configured address wins and is filled even when the phone number or the code is empty. The
    // fallback page needs both, and a host as well.
    if (!format.isEmpty())
        address = qmv::FillWebAddress(format, {phone, code});
    else if (!phone.isEmpty() && !code.isEmpty())
    {
        const QString host = qmv::StockWebSetting("WebWarningHost");
        if (!host.isEmpty())
            address = qmv::FillWebAddress(host + QString::fromLatin1(kFallbackPath), {phone, code});
    }
    return address.isEmpty() ? QUrl() : QUrl(address);
}

void QMVUIYuJingInfoView::ShowWeb(const StockUserInfo* stock)
{
    const QString code = stock ? qmv::StockCodeText(*stock) : QString();
    const QUrl address = AlertAddress(code, qmv::StockWebSetting("MobilePhone"));
    // Without a usable address the page on show and m_address stay as they were.
    if (!address.isValid() || !m_web)
        return;
    m_address = address;
    m_failed->hide();
    m_web->show();
    m_web->load(address);
}

void QMVUIYuJingInfoView::StopLoad()
{
    if (!m_busy)
        return;
    // The overlay comes down before the stop, so a callback that the stop may bring on finds
    // nothing left to end.
    EndBusy();
    if (m_web)
        m_web->stop();
}

bool QMVUIYuJingInfoView::isLoadFailed() const
{
    // isHidden() looks at the note's own state, so the answer stays right while a parent is not on
    // show.
    return m_failed && !m_failed->isHidden();
}

void QMVUIYuJingInfoView::didStartLoad(qmv::WebView* view)
{
    // A load already shown keeps its start, unless its overlay was tapped
    // away or replaced.
    if (view != m_web || (m_busy && HoldsProcessBar()))
        return;
    m_busy = true;
    StarProcessBar(true);
}

void QMVUIYuJingInfoView::didFinishLoad(qmv::WebView* view)
{
    if (view != m_web)
        return;
    EndBusy();
    // A page that arrives after a failed one takes the note's place.
    m_failed->hide();
    m_web->show();
}

void QMVUIYuJingInfoView::didFailLoad(qmv::WebView* view, const QString&)
{
    if (view != m_web)
        return;
    EndBusy();
    m_web->hide();
    m_failed->show();
}

void QMVUIYuJingInfoView::EndBusy()
{
    if (!m_busy)
        return;
    m_busy = false;
    StopProcessBar();
}
