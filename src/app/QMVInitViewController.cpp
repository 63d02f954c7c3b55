/*
 * Shows the splash and walks the client through start-up: directory server, connection, code
 * tables, block file, finance data, then the main application. The controller keeps its place in
 * m_nInitStep and counts attempts in m_nStepCount. Three things move it on: replies on the trading
 * link, "QMV_OnInitFinish" notices with a code, and the splash's time-out. OnTimeOutAction is the
 * common dispatcher, which repeats or leaves the current step, and the routes end in OnFinish. The
 * splash view only draws and counts ticks; it knows the controller through the callbacks given to
 * it.
 */
#include "app/QMVInitViewController.h"

#include "app/QMVIPadAppObj.h"
#include "app/VelmoAppDelegate.h"
#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVTextUtil.h"
#include "foundation/QMVVugColor.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVCExchangeComm.h"
#include "net/QMVServerList.h"
#include "net/QMVServerListDeal.h"
#include "platform/Bundle.h"
#include "platform/Clock.h"
#include "platform/Images.h"
#include "platform/Navigation.h"
#include "platform/Notifications.h"
#include "platform/Theme.h"
#include "protocol/QMVCJyDataParse.h"
#include "protocol/QMVExchangeDealRequest.h"
#include "quote/core/QMVCDealInitStock.h"
#include "ui/QMVInitReportMarketMenu.h"
#include "ui/QMVUIGlobals.h"

#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <cmath>
#include <random>

namespace
{

// With three directory servers this allows 2 * 3 = 6 attempts in all, counted by m_nIndex.
constexpr int kLoadBalanceAttemptsPerAddress = 2;
// doConnectHQ connects in rounds 1 to 3 and pauses in the fourth.
constexpr int kConnectRoundsBeforeRest = 3;
// A third call of doRequestInit without an answer gives up on the code tables and moves to the
// block file.
constexpr int kCodeTableRequests = 2;
constexpr int kAllMarkets = 258;
constexpr uint16_t kLeftBackItem = 999;
// Distance from the bottom edge to the top of the bar. With its height of 40 the bar ends 260
// above the bottom, 10 clear of the indicator, which starts at 250.
constexpr int kProgressAboveBottom = 300;

const QString kInitFinish = QStringLiteral("QMV_OnInitFinish");

// An entry of the directory list: "host" or "host:port".
void SplitAddress(const QString& entry, QString* host, int* port)
{
    *host = entry.trimmed();
    const int colon = host->lastIndexOf(QLatin1Char(':'));
    // Covers both no colon (-1) and a colon in front (0). The text then stays whole as the host,
    // and the caller's port stands.
    if (colon <= 0)
        return;
    int32_t value = 0;
    const std::string digits = host->mid(colon + 1).toStdString();
    // "host:7709" gives "host" and 7709. With "host:0", "host:70000" or letters after the colon,
    // neither the host is cut nor the port changed.
    if (qmv::ParseInt(digits, value) && value > 0 && value <= 65535)
    {
        *port = value;
        host->truncate(colon);
    }
}

// Blank entries are dropped, so "a&&b" gives two servers and an empty setting gives an empty list.
// Callers use the size as a divisor and must handle zero first.
QStringList DirectoryList()
{
    QStringList list;
    for (const QString& entry : QMVIPadAppObj::DirectoryServers().split(QLatin1Char('&')))
        if (!entry.trimmed().isEmpty())
            list.append(entry.trimmed());
    return list;
}

// The splash at the size of the label that shows it. Scaled here, once: a
// label left to scale its picture copies the whole of it on its first paint,
// even when the sizes already agree.
QPixmap FittedTo(const QPixmap& image, QSize size, qreal ratio)
{
    // The comparison is in logical points, so a picture already drawn for this screen's pixel
    // ratio passes through unscaled.
    if (image.isNull() || image.deviceIndependentSize().toSize() == size)
        return image;
    // Scaled in device pixels and then tagged with the ratio: 1024 x 768 at ratio 2 becomes 2048 x
    // 1536 pixels that still measure 1024 x 768. The aspect ratio is given up to fill the label.
    QPixmap fitted = image.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(ratio);
    return fitted;
}

// Shows the splash in its label. An opaque picture covers the whole label:
// then nothing under it is painted first.
void ShowSplash(QLabel* label, const QPixmap& image, QSize size)
{
    const QPixmap fitted = FittedTo(image, size, label->devicePixelRatioF());
    label->setAttribute(Qt::WA_OpaquePaintEvent, !fitted.isNull() && !fitted.hasAlphaChannel());
    label->setPixmap(fitted);
}

} // namespace

// The spinning indicator: an arc of the accent colour turning in steps.
class QMVInitSysterm::Indicator : public qmv::View
{
public:
    explicit Indicator(QWidget* parent)
        : qmv::View(parent)
        , m_timer(new qmv::Timer(this))
    {
        // Mouse events pass through to the splash, which swallows them.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        connect(m_timer, &qmv::Timer::timeout, this,
                [this]
                {
                    // Twelve steps of 30 degrees make a turn; at 80 ms a step that is 960 ms.
                    m_angle = (m_angle + 30) % 360;
                    update();
                });
    }
    void startAnimating()
    {
        m_timer->start(80, true);
        show();
    }
    void stopAnimating()
    {
        m_timer->stop();
        hide();
    }
    bool isAnimating() const { return m_timer->isActive(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The inset keeps the 3-point pen inside the widget: a 40 x 40 indicator draws a ring 30
        // across.
        const QRectF r = QRectF(rect()).adjusted(5, 5, -5, -5);
        p.setPen(QPen(QColor(255, 255, 255, 40), 3));
        p.drawEllipse(r);
        p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
        // Qt measures arcs in sixteenths of a degree, counter-clockwise. The minus sign makes the
        // arc turn clockwise, and its length is 100 degrees.
        p.drawArc(r, -m_angle * 16, 100 * 16);
    }

private:
    qmv::Timer* m_timer;
    int m_angle = 0;
};

// A flat progress bar: a hairline track and the filled share.
class QMVInitSysterm::ProgressBar : public qmv::View
{
public:
    using qmv::View::View;
    void setProgress(float value)
    {
        // Values outside 0 to 1 are clamped, so the filled part cannot be wider than the track.
        m_value = std::clamp(value, 0.0f, 1.0f);
        update();
    }
    float progress() const { return m_value; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A track 4 high, centred in the widget: at a height of 40 it starts at y = 18.
        const QRectF track(0, height() / 2.0 - 2, width(), 4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 36));
        p.drawRoundedRect(track, 2, 2);
        QRectF filled = track;
        // At a width of 280 and a value of 0.25 the filled part is 70 wide.
        filled.setWidth(track.width() * m_value);
        p.setBrush(qmv::Theme::palette().accent);
        p.drawRoundedRect(filled, 2, 2);
    }

private:
    float m_value = 0;
};

QMVInitSysterm::QMVInitSysterm(const QRect& frame, QWidget* parent)
    : qmv::View(parent)
    , m_proTimer(new qmv::Timer(this))
{
    setGeometry(frame);
    connect(m_proTimer, &qmv::Timer::timeout, this, &QMVInitSysterm::OnUpdate);
    // In the white skin the first picture is empty and the bar is hidden. LayoutView, which the
    // controller calls right after construction, then loads a picture for either skin.
    if (g_nQMVBlackTitle == 1)
        m_imgInit = SplashImage(QStringLiteral("Default.png"));
    m_pImageView = new QLabel(this);
    m_pImageView->setGeometry(QRect(QPoint(0, 0), frame.size()));
    ShowSplash(m_pImageView, m_imgInit, frame.size());

    m_pTips = new QLabel(this);
    m_pTips->setGeometry(20, frame.height() - 150, 280, 30);
    m_pTips->setTextFormat(Qt::PlainText);
    m_pTips->setAlignment(Qt::AlignCenter);
    m_pTips->setFont(qmv::Theme::font(14));
    m_pTips->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    m_pTips->setText(QStringLiteral("系统正在初始化，请耐心等待⋯⋯"));

    m_pIndicator = new Indicator(this);
    m_pIndicator->setGeometry(140, 200, 40, 40);
    m_pIndicator->hide();

    m_pProgress = new ProgressBar(this);
    m_pProgress->setGeometry(20, 320, 280, 40);
    m_pProgress->setVisible(g_nQMVBlackTitle == 1);
}

QMVInitSysterm::~QMVInitSysterm() = default;

QWidget* QMVInitSysterm::m_pActivityV() const
{
    return m_pIndicator.data();
}

QWidget* QMVInitSysterm::m_progbar() const
{
    return m_pProgress.data();
}

QPixmap QMVInitSysterm::SplashImage(const QString& name)
{
    // Looked up at each call and not cached below, so a replacement picture that turns up later is
    // used at the next layout.
    const QImage replacement = QMVExchangeDealRequest::getImageForFile(name);
    if (!replacement.isNull())
        return QPixmap::fromImage(replacement);
    // The artwork covers the screen: it is drawn on black into an opaque
    // picture, once a name.
    static QHash<QString, QPixmap> drawn;
    const qreal scale = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // The scale is part of the key: the same artwork at ratio 1 and at ratio 2 is kept as two
    // pictures.
    const QString key = name + QLatin1Char('|') + QString::number(scale);
    if (const auto found = drawn.constFind(key); found != drawn.constEnd())
        return found.value();
    QSvgRenderer renderer(qmv::Bundle::read(qmv::Images::artworkFor(name)));
    const QSize size = renderer.defaultSize();
    // Artwork that is not a usable SVG falls back to the plain image lookup, and nothing is cached
    // for it.
    if (!renderer.isValid() || size.isEmpty())
        return qmv::Images::pixmap(name);
    // RGB32 has no alpha channel, which lets ShowSplash mark the label as opaque.
    QImage picture(QSize(int(std::lround(size.width() * scale)), int(std::lround(size.height() * scale))),
                   QImage::Format_RGB32);
    picture.fill(Qt::black);
    {
        // The inner block ends the painter before the picture is changed and moved; a painter must
        // not outlive its device.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    // Set after drawing, so the artwork is rendered in plain pixels over the whole picture.
    picture.setDevicePixelRatio(scale);
    return drawn.insert(key, QPixmap::fromImage(std::move(picture))).value();
}

// Called at creation and after each rotation. A view taller than wide takes the portrait picture;
// a square one counts as landscape.
void QMVInitSysterm::LayoutView(const QRect& rect)
{
    const int w = rect.width();
    const int h = rect.height();
    m_imgInit = SplashImage(h > w ? QStringLiteral("Default-Portrait.png") : QStringLiteral("Default.png"));
    ShowSplash(m_pImageView, m_imgInit, rect.size());
    m_pImageView->setGeometry(rect);
    // Counted from the bottom, the tip starts at 200, the indicator at 250 and the bar at 300. In
    // a view 768 high they sit at y = 568, 518 and 468.
    m_pTips->move((w - m_pTips->width()) / 2, h - 200);
    m_pIndicator->move((w - m_pIndicator->width()) / 2, h - 250);
    // The bar keeps its size and goes with the tip and the indicator:
    // centred, just above the indicator, clear of the artwork's mark.
    m_pProgress->move((w - m_pProgress->width()) / 2, h - kProgressAboveBottom);
}

void QMVInitSysterm::SetDelgate(QObject* delegate, std::function<void()> action, std::function<void()> failAction)
{
    m_delgate = delegate;
    m_Succaction = std::move(action);
    m_FailAction = std::move(failAction);
}

void QMVInitSysterm::StarTimer()
{
    // Clearing the count gives the full waiting time again, even after an earlier time-out has
    // fired.
    m_fTimerOut = 0;
    m_proTimer->stop();
    m_proTimer->start(kTickMs, true);
    m_pIndicator->startAnimating();
}

void QMVInitSysterm::StopTimer()
{
    m_proTimer->stop();
    // The indicator stops 100 ms after the ticks. The call is tied to this view, so it is dropped
    // if the view goes first.
    if (m_pIndicator)
        qmv::Timer::singleShot(this, 100, [this] { m_pIndicator->stopAnimating(); });
}

bool QMVInitSysterm::IsTicking() const
{
    return m_proTimer->isActive();
}

// One tick does two jobs: it moves the bar, which runs in a loop and shows no real progress, and
// it counts towards the time-out. Both stand still after a time-out until the count is reset.
void QMVInitSysterm::OnUpdate()
{
    if (m_fTimerOut < kTimeOutTicks)
        m_fCurTimer += 5;
    if (!m_pProgress)
    {
        StopTimer();
        return;
    }
    // Each tick adds 5 out of 200, so a sweep takes 40 ticks. The value wraps after it is drawn,
    // which lets the full bar show for one tick.
    m_pProgress->setProgress(m_fCurTimer / 200);
    if (m_fCurTimer >= 200)
        m_fCurTimer = 0;
    if (m_fTimerOut < kTimeOutTicks)
        m_fTimerOut += 1;
    if (m_fTimerOut == kTimeOutTicks)
    {
        // One past the limit marks the time-out as reported: later ticks neither count nor match,
        // so it fires once until the count is set back to 0.
        m_fTimerOut = kTimeOutTicks + 1;
        qmv::Timer::singleShot(this, kTimeOutDelayMs,
                               [this]
                               {
                                   // Checked when the delay ends, not when it starts, as the
                                   // receiver may have changed or gone in between.
                                   if (m_delgate && m_Succaction)
                                       m_Succaction();
                               });
    }
}

void QMVInitSysterm::mousePressEvent(QMouseEvent* event)
{
    // An accepted press stops here; Qt would pass an ignored one on to the parent view.
    event->accept();
}

void QMVInitSysterm::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void QMVInitSysterm::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

QMVInitViewController::QMVInitViewController(QObject* parent)
    : QMVMyTimerViewController(parent)
    , m_pDelaySwitchComm(new qmv::Timer(this))
{
    connect(m_pDelaySwitchComm, &qmv::Timer::timeout, this, &QMVInitViewController::SwithchComm);
    // Needed before any view is built, because the splash reads the skin and the steps read the
    // settings, both set there.
    QMVIPadAppObj::InitData();
}

QMVInitViewController::~QMVInitViewController()
{
    // The notification centre and the trading link both hold this controller as a receiver, so it
    // leaves both before it goes.
    StopObserving();
    if (g_pExchangeComm)
        g_pExchangeComm->Remove(this);
}

void QMVInitViewController::viewDidLoad()
{
    QMVMyTimerViewController::viewDidLoad();
    if (auto* nav = navigationController())
        nav->setNavigationBarHidden(true);
    view()->setBackgroundColor(Qt::black);
    OpenInit(true);
}

void QMVInitViewController::viewDidAppear(bool animated)
{
    QMVMyTimerViewController::viewDidAppear(animated);
    // Marks this controller as the screen on show.
    g_pCurrentShowVC = this;
}

void QMVInitViewController::viewDidDisappear(bool animated)
{
    QMVMyTimerViewController::viewDidDisappear(animated);
    // The next screen may have put itself here already, so the pointer is cleared only while it
    // still names this controller.
    if (g_pCurrentShowVC == this)
        g_pCurrentShowVC = nullptr;
}

bool QMVInitViewController::LoadBalancing() const
{
    return g_pSystermConfig && g_pSystermConfig->m_bJHOpen;
}

void QMVInitViewController::OpenInit(bool show)
{
    // A view without a size yet starts at 1024 x 768; a later rotation lays it out again.
    const QRect frame(QPoint(0, 0), view()->size().isEmpty() ? QSize(1024, 768) : view()->size());
    // The splash is made once. Later calls only lay it out and, if asked, show it and start again.
    if (!m_pInitView)
    {
        m_pInitView = new QMVInitSysterm(frame, view());
        m_pInitView->setBackgroundColor(colorByCOLORREF(0x1D1D1D));
        m_pInitView->lower();
        m_pInitView->SetDelgate(
            this, [this] { OnSplashTimeOut(); }, [this] { OnFinish(); });
    }
    setInitViewFrame(frame);
    if (!show)
        return;
    m_pInitView->show();
    m_pInitView->raise();
    m_pInitView->StarTimer();
    // m_fTimeSpace is in seconds. The delay lets the splash appear before the connection work
    // begins.
    qmv::Timer::singleShot(this, int(m_fTimeSpace * 1000), [this] { OnInit(); });
}

void QMVInitViewController::setInitViewFrame(const QRect& frame)
{
    if (!m_pInitView)
        return;
    m_pInitView->setFrame(frame);
    m_pInitView->LayoutView(frame);
}

void QMVInitViewController::willAnimateRotationToInterfaceOrientation(int orientation, double /*duration*/)
{
    // Orientations 1 and 2 are the portrait ones. The view takes a fixed size of 768 x 1024 or
    // 1024 x 768, and the splash follows it.
    const bool portrait = orientation == 1 || orientation == 2;
    view()->setFrame(portrait ? QRect(0, 0, 768, 1024) : QRect(0, 0, 1024, 768));
    setInitViewFrame(view()->frame());
    view()->update();
}

// The steps call this as they begin, so that each gets the full waiting time instead of what the
// previous one left.
void QMVInitViewController::ResetTimeOut()
{
    if (m_pInitView)
        m_pInitView->setM_nTimerOut(0);
}

void QMVInitViewController::StopObserving()
{
    // The flag pairs with the one set in OnInit, so this can be called from both OnFinish and the
    // destructor.
    if (!m_bObserving)
        return;
    qmv::NotificationCenter::instance().removeObserver(this, kInitFinish);
    m_bObserving = false;
}

void QMVInitViewController::setlblTitle(const QString& text, bool show)
{
    if (!m_pInitView)
        return;
    QLabel* tips = m_pInitView->m_lblTipsTitle();
    tips->setText(text);
    tips->update();
    auto* indicator = static_cast<QWidget*>(m_pInitView->m_pActivityV());
    // An empty text hides the indicator even when show is true.
    indicator->setVisible(show && !text.isEmpty());
    emit tipShown(text);
}

void QMVInitViewController::OnSplashTimeOut()
{
    // Once the directory step is over, a time-out repeats the current step:
    // another directory attempt would take the trading link away from the
    // trading server or blank the server list just received.
    if (LoadBalancing() && m_nInitStep < StepConnect)
        OnGetQmvJHAction();
    else if (LoadBalancing())
        OnTimeOutAction();
    else
        OnFinish();
}

// Repeats the step named by m_nInitStep. Other methods also use it to move on: they set the next
// step, then call this to start it. A step without a case of its own, such as StepFinishing, goes
// to OnFinish.
void QMVInitViewController::OnTimeOutAction()
{
    ResetTimeOut();
    switch (m_nInitStep)
    {
    case StepStart:
        OnInit();
        break;
    case StepBalance:
        OnGetQmvJHAction();
        break;
    case StepBalanced:
        OnJHFinish();
        break;
    case StepConnect:
        if (!doConnectHQ())
            OnFinish();
        break;
    case StepCodeTables:
        doRequestInit();
        break;
    case StepSysBlock:
        // The block file is asked for once; when it does not come, the
        // finance data are asked for next rather than waiting for ever.
        if (!doRequestSysBlock())
        {
            m_nStepCount = 0;
            doRequestCaiWu();
        }
        break;
    case StepFinance:
        doRequestCaiWu();
        break;
    default:
        OnFinish();
        break;
    }
}

void QMVInitViewController::OnInit()
{
    // OnInit can run again while the step is still StepStart; the flag keeps a second observer
    // from being added, which would handle each notice twice.
    if (!m_bObserving)
    {
        qmv::NotificationCenter::instance().addObserver(this, kInitFinish,
                                                        [this](const qmv::Notification& n) { OnFinishAction(n); });
        m_bObserving = true;
    }
    setlblTitle(QStringLiteral("正在初始化数据..."), true);
    OnJhInit();
}

bool QMVInitViewController::OnJhInit()
{
    if (g_pSystermConfig)
        setTitle(g_pSystermConfig->m_strCompanyName.GetNsString());
    // Makes sure the connection objects exist, since the link is used just below.
    QMVCCommDataManager::InitAllComm();
    if (LoadBalancing())
    {
        setlblTitle(QStringLiteral("正在连接服务器..."), true);
        // Joined before the connect, so that the ready call and the reply reach this controller.
        if (g_pExchangeComm)
            g_pExchangeComm->Add(this);
        OnGetQmvJHAction();
    }
    else
    {
        // Without load balancing the directory step is skipped and the connection to the servers
        // starts at once.
        OnJHFinish();
    }
    return true;
}

void QMVInitViewController::OnGetQmvJHAction()
{
    const QStringList list = DirectoryList();
    const int n = list.size();
    // m_nIndex walks the list round and round: with three servers it tries 0, 1, 2, 0, 1, 2 and
    // then gives up. An empty list fails the test at once, so the remainder below is never taken
    // by zero.
    if (m_nIndex < kLoadBalanceAttemptsPerAddress * n)
    {
        QString host;
        // The port for entries that carry none; SplitAddress replaces it when the entry has a
        // valid one.
        int port = g_pSystermConfig ? g_pSystermConfig->m_qmvJHPort : 7778;
        SplitAddress(list.at(m_nIndex % n), &host, &port);
        // The request is built before the connect and kept; OnRequestData sends it when the link
        // asks for data.
        m_strSending = QMVCHqDataBuffer();
        QMVExchangeDealRequest::OnSysJhAction(&m_strSending, m_nKey);
        m_cBeSending = 1;
        // The link is marked as a directory connection before it is opened; OnJHFinish takes the
        // mark off.
        if (g_pExchangeComm)
            g_pExchangeComm->setM_bIsJHConnect(true);
        QMVCCommDataManager::InitExchangeComm(host, port, true);
        ResetTimeOut();
        m_nIndex += 1;
        return;
    }
    // After the last attempt the stored server is blanked and start-up goes on with what
    // InitConnData chooses.
    QMVServerListDeal::SetQmvServer(QString());
    OnJHFinish();
}

unsigned QMVInitViewController::OnRequestData(int /*wParam*/, const CNI_General* /*event*/)
{
    // The link calls this when it can take data. The flag allows sending only while a directory
    // request is waiting.
    if (g_pExchangeComm && m_cBeSending && m_strSending.IsValid())
    {
        QMVCMacFilePath::WriteLog(QStringLiteral("Send 均衡"));
        g_pExchangeComm->SendData(m_strSending.m_lpszBuffer(), m_strSending.GetLength());
    }
    // Cleared whether or not anything was sent, so a request goes out at most once per attempt.
    m_cBeSending = 0;
    return 0;
}

unsigned QMVInitViewController::OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* /*event*/)
{
    // The link is shared, so replies carrying another key belong to someone else and are left
    // alone with 0.
    if (!reply || !reply->IsIphoneKey(m_nKey))
        return 0;
    m_cBeSending = 0;
    OnRecvDataState();
    if (reply->GetErrorNo() < 0)
    {
        // The tick keeps running, so that later steps still time out.
        OnJHFinish();
        return 0;
    }
    // A reply with another action changes nothing here; the time-out then leads to the next
    // attempt.
    if (reply->IsAction("2"))
    {
        // A missing or empty field is skipped, so the value stored earlier is not overwritten by
        // nothing.
        if (const QMVCHqDataBuffer* server = reply->GetByName("Server"); server && !server->IsEmpty())
            QMVServerList::SetQmvServer(server->GetNsString());
        if (const QMVCHqDataBuffer* mirror = reply->GetByName("ServerMr"); mirror && !mirror->IsEmpty())
            QMVServerList::SetQmvJHServer(mirror->GetNsString());
        if (const QMVCHqDataBuffer* date = reply->GetByName("BeginDate"); date && !date->IsEmpty())
            QMVServerList::SetJHSysDate(int(QMVCJyDataParse::ToNumber(date->View())));
        OnJHFinish();
    }
    return 1;
}

void QMVInitViewController::OnJHFinish()
{
    // The mark comes off before InitConnData opens the same link again, this time for trading.
    if (g_pExchangeComm)
        g_pExchangeComm->setM_bIsJHConnect(false);
    // The first arrival starts the connection. A later one, when the step has already moved past
    // the directory, only runs the current step again.
    if (m_nInitStep <= StepBalanced)
    {
        // Set before connecting, so that notices arriving meanwhile already meet StepConnect.
        m_nInitStep = StepConnect;
        ResetTimeOut();
        QMVIPadAppObj::InitConnData();
        return;
    }
    OnTimeOutAction();
}

bool QMVInitViewController::doConnectHQ()
{
    // When start-up is already past connecting, the current step is run instead and false is
    // returned.
    if (m_nInitStep > StepConnect)
    {
        OnTimeOutAction();
        return false;
    }
    m_nInitStep = StepConnect;
    ResetTimeOut();
    m_nStepCount += 1;
    if (m_nStepCount > kConnectRoundsBeforeRest)
    {
        // Every fourth round connects nothing.
        m_nStepCount = 0;
        return true;
    }
    // InitConnData made the first connection, so each retry first asks the list for the next
    // address.
    if (g_pServerList)
        g_pServerList->GetNextAddress(1, false);
    QMVCCommDataManager::InitComm(QString(), 0);
    return true;
}

// Reached by notice "5000" and by time-outs in the code-table step. Calls 1 and 2 send a request;
// the third goes on to the block file.
void QMVInitViewController::doRequestInit()
{
    if (m_nInitStep > StepCodeTables)
    {
        OnTimeOutAction();
        return;
    }
    ResetTimeOut();
    // A non-zero count skips the tables, the block file and the finance data: doRequestMarket goes
    // straight to the end of start-up.
    if (QMVServerListDeal::GetCount() != 0)
    {
        m_nInitStep = StepRefreshed;
        m_nStepCount = 0;
        doRequestMarket();
        return;
    }
    m_nInitStep = StepCodeTables;
    m_nStepCount += 1;
    if (m_nStepCount > kCodeTableRequests)
    {
        m_nInitStep = StepSysBlock;
        // The count is shared by the steps, so it is cleared on leaving one; otherwise the block
        // file would look as if it had been asked for already.
        m_nStepCount = 0;
        OnTimeOutAction();
        return;
    }
    setlblTitle(QStringLiteral("正在初始化行情数据..."), true);
    if (g_pDealInitStock)
        g_pDealInitStock->ReQuestInitData(kAllMarkets);
}

// Sends no request. It moves to StepFinishing, for which OnTimeOutAction calls OnFinish.
bool QMVInitViewController::doRequestMarket()
{
    if (m_nInitStep > StepRefreshed)
        return false;
    m_nInitStep = StepFinishing;
    m_nStepCount = 0;
    OnTimeOutAction();
    return false;
}

// True means a request is on its way and its notice or a time-out will continue. False tells the
// caller to move on.
bool QMVInitViewController::doRequestSysBlock()
{
    if (m_nInitStep > StepSysBlock)
        return false;
    m_nInitStep = StepSysBlock;
    ResetTimeOut();
    m_nStepCount += 1;
    // The first call asks; the second, after a time-out, returns false so that the finance step
    // follows.
    if (m_nStepCount > 1 || !g_pDealInitStock)
        return false;
    setlblTitle(QStringLiteral("正在初始化系统板块数据..."), true);
    return g_pDealInitStock->RequestSysBlockFile();
}

// Asks at most once per count. If the request cannot be made, or a time-out brings a second call,
// start-up is finished from here and false is returned.
bool QMVInitViewController::doRequestCaiWu()
{
    if (m_nInitStep > StepFinance)
        return false;
    m_nInitStep = StepFinance;
    ResetTimeOut();
    m_nStepCount += 1;
    if (m_nStepCount <= 1 && g_pDealInitStock)
    {
        setlblTitle(QStringLiteral("正在初始化财务数据..."), true);
        if (g_pDealInitStock->RequestCurrentFinance(0))
            return true;
    }
    m_nInitStep = StepFinishing;
    m_nStepCount = 0;
    OnTimeOutAction();
    return false;
}

void QMVInitViewController::OnFinish()
{
    // Several routes can arrive here twice. For example, doRequestCaiWu finishes and returns
    // false, and its caller in OnFinishAction then calls OnTimeOutAction, which ends here again.
    // Without this test the application would be started twice.
    if (m_nInitStep == StepFinished)
        return;
    m_nInitStep = StepFinishing;
    if (m_pInitView)
        m_pInitView->StopTimer();
    // Marked as finished before the application is started, so that anything arriving during that
    // work finds start-up over.
    m_nInitStep = StepFinished;
    m_nStepCount = 0;
    StopObserving();
    if (g_pExchangeComm)
        g_pExchangeComm->Remove(this);
    // A menu the server sent during start-up is read from its cache.
    if (g_pReportMarket && g_pReportMarket->IsNewMenu())
        g_pReportMarket->ReadReportMenuData();
    auto& center = qmv::NotificationCenter::instance();
    if (VelmoAppDelegate* delegate = VelmoAppDelegate::instance())
        delegate->InitApplication();
    // Sent after the application is set up. QMVIPadAppObj then ends the start-up state and sends a
    // waiting push token.
    center.post(QStringLiteral("QMV_OnSendDeviceToken"), QStringLiteral("FinishInit"));
    if (m_pInitView)
        m_pInitView->StopTimer();
    center.post(QStringLiteral("QMV_OnFinishJunHen"));
}

// The code in the notice picks the next step, and the comparison with m_nInitStep drops notices
// that come too late for it. Most codes clear the count first, so the next step starts with its
// full number of attempts.
void QMVInitViewController::OnFinishAction(const qmv::Notification& notification)
{
    if (notification.name != kInitFinish)
        return;
    const QString code = notification.object.toString();
    if (code == QLatin1String("5000"))
    {
        m_nStepCount = 0;
        if (m_nInitStep < StepFinished)
            doRequestInit();
    }
    else if (code == QLatin1String("5001") || code == QLatin1String("5002"))
    {
        m_nStepCount = 0;
        // If the block file cannot be asked for, OnTimeOutAction finds StepSysBlock, the count is
        // now 2, and the finance data are asked for in the same pass.
        if (m_nInitStep <= StepCodeTables && !doRequestSysBlock())
            OnTimeOutAction();
    }
    else if (code == QLatin1String("5004"))
    {
        m_nStepCount = 0;
        if (m_nInitStep <= StepFinishing && !doRequestCaiWu())
            OnTimeOutAction();
    }
    else if (code == QLatin1String("5003"))
    {
        m_nStepCount = 0;
        if (m_nInitStep <= StepFinishing)
        {
            m_nInitStep = StepFinishing;
            if (!doRequestMarket())
                OnTimeOutAction();
        }
    }
    else if (code == QLatin1String("5005"))
    {
        m_nStepCount = 0;
        // Runs the current step again with a fresh count.
        if (m_nInitStep < StepFinished)
            OnTimeOutAction();
    }
    else if (code == QLatin1String("1000"))
    {
        // Matters only during the directory stage; once connecting has begun the notice is
        // ignored.
        if (m_nInitStep <= StepBalance)
            OnTimeOutAction();
    }
    else if (code == QLatin1String("2000"))
    {
        // Unlike the codes above, this keeps the count, so repeated notices still use up the
        // attempts of the current step.
        if (m_nInitStep <= StepFinishing)
            OnTimeOutAction();
    }
}

QString QMVInitViewController::GetJhServer()
{
    const QStringList list = DirectoryList();
    // Returns an empty text for an empty list, before the size is used as a divisor.
    if (list.isEmpty())
        return {};
    // Seeded from the clock at the first call and kept, so later calls continue the same sequence.
    static std::mt19937 random(static_cast<unsigned>(qmv::Clock::nowMs()));
    return list.at(int(random() % unsigned(list.size())));
}

void QMVInitViewController::OpenAndCloseTimer(bool open)
{
    // Stopping first restarts the 200 ms delay at each call, so a burst of calls leads to one
    // switch.
    m_pDelaySwitchComm->stop();
    if (open)
        m_pDelaySwitchComm->start(200, false);
}

void QMVInitViewController::SwithchComm()
{
    m_pDelaySwitchComm->stop();
    // Shared by all controllers of the process. The first call only counts; calls 2 to 11 may try
    // the directory again.
    static uint8_t switches = 0;
    if (switches > 10)
    {
        // The twelfth call does no more than go back to 1, not 0, so the call after it may act at
        // once.
        switches = 1;
        return;
    }
    // Acts only while start-up has not left its first step, so a late timer does not take the link
    // away from a later one.
    if (switches != 0 && m_nInitStep == StepStart)
        OnGetQmvJHAction();
    switches += 1;
}

void QMVInitViewController::LoadLeftBackItem(bool show, const QString& title)
{
    // The given title comes first, then the company name from the settings, then the fixed text.
    if (!title.isEmpty())
        setTitle(title);
    else if (g_pSystermConfig && !g_pSystermConfig->m_strCompanyName.IsEmpty())
        setTitle(g_pSystermConfig->m_strCompanyName.GetNsString());
    else
        setTitle(QStringLiteral("QMV"));
    if (!show)
        SetLeftButtonItem(kLeftBackItem);
}
