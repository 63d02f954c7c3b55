#include "screens/info/QMVUIZXCenterViewController.h"

#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVVugMsgBox.h"
#include "platform/HtmlView.h"
#include "platform/Theme.h"
#include "ui/QMVUIBaseStyle.h"
#include "ui/QMVUIImageButton.h"

#include <QByteArray>
#include <QLabel>
#include <QMetaObject>

#include <algorithm>

int g_nZixunselect = 0;

namespace
{

// Pane heights with no status bar on show: the whole height in portrait and
// landscape, and half of the portrait column.
constexpr int kPortraitHeight = 931;
constexpr int kLandscapeHeight = 675;
constexpr int kPortraitHalf = 465;
constexpr int kPaneLeftWidth = 222;
constexpr int kPortraitWidth = 768;
constexpr int kLandscapeWidth = 1024;
constexpr int kCentreWidth = 546; // portrait
constexpr int kListWidth = 330;   // landscape
constexpr int kRightLeft = 552;   // landscape
constexpr int kRightWidth = 472;  // landscape at load

const QString kHead = QStringLiteral("[-headInfo-]");
const QString kTime = QStringLiteral("[-timeInfo-]");
const QString kBody = QStringLiteral("[-bodyInfo-]");

const QString kFullPage = QStringLiteral(
    "<html><head><meta name=viewport content=width=320/></head><body><h2 align=center><font color=#000000 "
    "size=5>[-headInfo-]</font></h2><p><h3 align=center><font color=#9FA0A0>[-timeInfo-]</font></h3><font "
    "color=#000000 size=4>[-bodyInfo-]</font></body></html>");
const QString kBodyPage = QStringLiteral(
    "<html><head><meta name=viewport content=width=320/></head><body><h2 align=center><font color=#625857 "
    "size=5></font></h2><p><h3 align=center><font color=#9FA0A0></font></h3><font color=#898787 "
    "size=4>[-bodyInfo-]</font></body></html>");
const QString kHeadPage = QStringLiteral(
    "<html><head><meta name=viewport content=width=320/></head><body><h2 align=center><font color=#625857 "
    "size=5>[-headInfo-]</font></h2><p><h3 align=center><font color=#9FA0A0>[-timeInfo-]</font></h3><font "
    "color=#898787 size=4></font></body></html>");

bool SplitTitleAndBody()
{
    return g_pSystermConfig && g_pSystermConfig->m_bSplitTitleAndBody != 0;
}

// Where an article's lead stands: the first ")" and "(" (byte offsets, -1
// for none) and whether the 7 bytes after the ")" (the first 7 without one)
// are "标题:".
struct ArticleLead
{
    explicit ArticleLead(const QString& content)
        : bytes(content.toUtf8())
        , close(bytes.indexOf(')'))
        , open(bytes.indexOf('('))
    {
        static const QByteArray mark = QStringLiteral("标题:").toUtf8();
        titled = bytes.mid(close + 1, 7) == mark;
    }
    // The text between the first "(" and the first ")", empty unless the one
    // stands before the other.
    QString Time() const
    {
        if (open < 0 || close <= open)
            return {};
        return QString::fromUtf8(bytes.mid(open + 1, close - open - 1));
    }

    QByteArray bytes;
    qsizetype close;
    qsizetype open;
    bool titled = false;
};

QString Escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace

QMVUIZXCenterViewController::QMVUIZXCenterViewController() = default;

QMVUIZXCenterViewController::~QMVUIZXCenterViewController()
{
    // The panes refer to the lists and the clients to this screen: both go
    // first.
    for (auto* pane : std::initializer_list<QWidget*>{leftView, centerView, centerView1, rightView})
        delete pane;
    for (auto& client : m_retired)
        client->setM_pDelegate(nullptr);
    if (m_pInfoBase)
        m_pInfoBase->setM_pDelegate(nullptr);
}

void QMVUIZXCenterViewController::StarProcessBar(bool show)
{
    QMVUIZXIPadViewController::StarProcessBar(show);
}

void QMVUIZXCenterViewController::StopProcessBar()
{
    QMVUIZXIPadViewController::StopProcessBar();
}

// ---- clients

void QMVUIZXCenterViewController::RetireClient()
{
    if (!m_pInfoBase)
        return;
    m_pInfoBase->RemoveComm();
    m_retired.push_back(std::move(m_pInfoBase));
    m_pInfoBase.reset();
    QPointer<QMVUIZXCenterViewController> self(this);
    QMetaObject::invokeMethod(
        this,
        [self]
        {
            if (self)
                self->m_retired.clear();
        },
        Qt::QueuedConnection);
}

void QMVUIZXCenterViewController::NewClient()
{
    RetireClient();
    m_pInfoBase = std::make_shared<QMVCInfoBase>();
    m_pInfoBase->setM_pDelegate(this);
}

void QMVUIZXCenterViewController::OnRequestInfoData()
{
    if (!m_pInfoBase)
        return;
    QMVCHqDataBuffer request;
    m_pInfoBase->GetMenu(nullptr, &request, 0, false);
}

void QMVUIZXCenterViewController::RequestArticle(const QMVImforList& list, int index)
{
    const QMVImforItem& item = list[std::size_t(index)];
    // A row that opens nothing, such as the server's refusal, is never asked for.
    if (item.m_nIsIndex == -1)
        return;
    NewClient();
    m_pInfoBase->SetInfoTitleList(&list);
    m_pInfoBase->m_nHaveCur = index;
    m_pInfoBase->m_nStartPos = 1;
    m_pInfoBase->m_sMenuID = item.m_nIndex;
    reflushType = kStageArticle;
    OnRequestInfoData();
}

// ---- replies

void QMVUIZXCenterViewController::GetInfoDataSucc()
{
    // The client whose reply this is stays alive until its handler returns.
    const std::shared_ptr<QMVCInfoBase> client = m_pInfoBase;
    if (!client || !leftView || !centerView || !rightView)
        return;
    if (reflushType == kStageMenu)
        TakeMenu(*client);
    else if (reflushType == kStageList && centernum == 0)
        TakeEntryList(client);
    else if (reflushType == kStageList)
        TakeTitleList(client);
    else if (reflushType == kStageArticle && centernum == 1)
        TakeArticle(*client);
}

// The menu came: the chosen entry's list is asked for.
void QMVUIZXCenterViewController::TakeMenu(const QMVCInfoBase& client)
{
    firstArray = client.m_ayData;
    leftView->setMyarray(&firstArray);
    if (fSelectRow < 0)
        fSelectRow = 0;
    if (fSelectRow >= int(firstArray.size()))
        return;
    AskEntryList(firstArray[std::size_t(fSelectRow)]);
}

// Asks for the list of a menu entry; nothing for an entry that stands for a
// refusal.
void QMVUIZXCenterViewController::AskEntryList(const QMVImforItem& item)
{
    if (item.m_nIsIndex == -1)
        return;
    NewClient();
    m_pInfoBase->m_sMenuID = item.m_nIndex;
    reflushType = kStageList;
    centernum = 0;
    OnRequestInfoData();
}

// The entry's list came: titles are shown and the first article asked for,
// or its sub-entries go under the menu and the first one's list is asked for.
void QMVUIZXCenterViewController::TakeEntryList(const std::shared_ptr<QMVCInfoBase>& client)
{
    if (fSelectRow >= 0 && fSelectRow < int(firstArray.size()))
        centerView->navBarLabel->setText(firstArray[std::size_t(fSelectRow)].m_newscontent);
    secondArray = client->m_ayData;
    centerView->setM_pInfoBase(client);
    sSelectRow = 0;
    if (secondArray.empty())
        return;
    if (secondArray.front().m_nIsIndex == -1)
    {
        // The refusal is shown where the entry's list would be, and
        // nothing more is asked.
        isTwoIndex = true;
        centerView->setMyarray(&secondArray);
        return;
    }
    NewClient();
    if (secondArray.front().m_nIsIndex == 0)
    {
        reflushType = kStageArticle;
        m_pInfoBase->SetInfoTitleList(&secondArray);
        m_pInfoBase->m_nHaveCur = 0;
        m_pInfoBase->m_nStartPos = 1;
        isTwoIndex = true;
        leftView->setMyarray(&firstArray);
        centerView->setMyarray(&secondArray);
    }
    else
    {
        isTwoIndex = false;
        copysecondArray.insert(copysecondArray.end(), secondArray.begin(), secondArray.end());
        leftView->setSecondarray(&copysecondArray);
    }
    centernum = 1;
    m_pInfoBase->m_sMenuID = secondArray.front().m_nIndex;
    OnRequestInfoData();
}

// A sub-entry's titles came: they are shown and the first is asked for.
void QMVUIZXCenterViewController::TakeTitleList(const std::shared_ptr<QMVCInfoBase>& client)
{
    centerArray = client->m_ayData;
    centerView->setM_pInfoBase(client);
    centerView->setMyarray(&centerArray);
    cSelectRow = 0;
    if (centerArray.empty())
        return;
    isTwoIndex = false;
    if (centerArray.front().m_nIsIndex == -1)
        return;
    if (centerArray.front().m_nIsIndex == 0)
        reflushType = kStageArticle;
    NewClient();
    m_pInfoBase->SetInfoTitleList(&centerArray);
    m_pInfoBase->m_nHaveCur = 0;
    m_pInfoBase->m_nStartPos = 1;
    m_pInfoBase->m_sMenuID = centerArray.front().m_nIndex;
    OnRequestInfoData();
}

// An article came; its head names the article of the list on show.
void QMVUIZXCenterViewController::TakeArticle(const QMVCInfoBase& client)
{
    const QMVImforList& list = isTwoIndex ? secondArray : centerArray;
    const int index = isTwoIndex ? sSelectRow : cSelectRow;
    if (SplitTitleAndBody())
        GetWebDataEx(client.m_strContent, client.m_strTitle, rightView->titleContent, index, list, 0);
    GetWebData(client.m_strContent, client.m_strTitle, rightView->tvContent, index, list);
    if (isTwoIndex)
    {
        centerView->show();
        if (centerView1)
            centerView1->hide();
        rightView->show();
    }
    OnRecvDataState();
}

// ---- selections

void QMVUIZXCenterViewController::DealLeftSelectRow(QMVUIInfoLeftView* pane, qmv::IndexPath path)
{
    if (pane != leftView || !pane)
        return;
    const int row = path.row;
    const QMVImforList* opened = pane->secArray();
    const int n = opened ? int(opened->size()) : 0;
    if (row < 0 || row >= int(firstArray.size()) + n)
        return;
    const int s = int(pane->m_secRow);
    if (n > 0 && row > s && row <= s + n)
    {
        const int index = row - s - 1;
        const QMVImforItem& item = (*opened)[std::size_t(index)];
        if (item.m_nIsIndex == -1)
            return;
        NewClient();
        m_pInfoBase->SetInfoTitleList(opened);
        m_pInfoBase->m_nHaveCur = index;
        m_pInfoBase->m_nStartPos = 1;
        m_pInfoBase->m_sMenuID = item.m_nIndex;
        reflushType = kStageList;
        OnRequestInfoData();
        return;
    }
    const int index = n > 0 && row > s + n ? row - n : row;
    if (index < 0 || index >= int(firstArray.size()))
        return;
    fSelectRow = index;
    g_nZixunselect = index;
    copysecondArray.clear();
    if (pane->leftTableV)
        pane->leftTableV->reloadData();
    AskEntryList(firstArray[std::size_t(index)]);
}

void QMVUIZXCenterViewController::DealCenterSelectRow(QMVUIInfoCenterView* pane, qmv::IndexPath path)
{
    if (!isTwoIndex)
    {
        cSelectRow = path.row;
        if (cSelectRow < 0 || cSelectRow >= int(centerArray.size()))
            return;
        if (rightView)
            rightView->setSizeToFont(false);
        RequestArticle(centerArray, cSelectRow);
        return;
    }
    if (pane != centerView)
        return;
    sSelectRow = path.row;
    if (sSelectRow >= 0 && sSelectRow < int(secondArray.size()))
        RequestArticle(secondArray, sSelectRow);
}

void QMVUIZXCenterViewController::DealCenterViewButton(QMVUIInfoCenterView* pane, QMVUIImageButton*)
{
    if (pane != centerView || !pane || !pane->infoBase())
        return;
    std::shared_ptr<QMVCInfoBase> paged = pane->infoBase();
    if (paged != m_pInfoBase)
    {
        RetireClient();
        m_pInfoBase = std::move(paged);
    }
    m_pInfoBase->setM_pDelegate(this);
    reflushType = kStageList;
    centernum = 1;
    OnRequestInfoData();
}

void QMVUIZXCenterViewController::DealRightViewButton(QMVUIInfoRightView* pane, QMVUIImageButton* button)
{
    if (pane != rightView || !pane || !button)
        return;
    const QMVImforList& list = isTwoIndex ? secondArray : centerArray;
    int32_t& selection = isTwoIndex ? sSelectRow : cSelectRow;
    const int last = int(list.size()) - 1;
    if (button == pane->downButton)
    {
        if (selection >= last)
        {
            selection = std::max(0, last);
            VugMsgBox("系统提示", "已经是最后一页！");
            return;
        }
        ++selection;
    }
    else if (button == pane->upButton)
    {
        if (selection < 1)
        {
            selection = 0;
            VugMsgBox("系统提示", "已经是第一页");
            return;
        }
        --selection;
    }
    else
    {
        return;
    }
    if (selection < 0 || selection > last)
        return;
    // The list's highlight follows the article on show.
    if (centerView && centerView->myarray() == &list)
    {
        centerView->m_selectRow = uint32_t(selection);
        if (centerView->centerTableV)
        {
            centerView->centerTableV->reloadData();
            centerView->centerTableV->selectRow(qmv::IndexPath{0, selection});
            centerView->centerTableV->scrollToRow({0, selection});
        }
    }
    pane->setSizeToFont(false);
    RequestArticle(list, selection);
}

// ---- article pages

QString QMVUIZXCenterViewController::FillTemplate(const QString& page,
                                                  const std::vector<std::pair<QString, QString>>& values)
{
    QString out;
    out.reserve(page.size());
    qsizetype at = 0;
    while (at < page.size())
    {
        const qsizetype mark = page.indexOf(QLatin1String("[-"), at);
        if (mark < 0)
            break;
        bool filled = false;
        for (const auto& [name, value] : values)
            if (QStringView(page).mid(mark).startsWith(name))
            {
                out += QStringView(page).mid(at, mark - at);
                out += value;
                at = mark + name.size();
                filled = true;
                break;
            }
        if (!filled)
        {
            out += QStringView(page).mid(at, mark + 2 - at);
            at = mark + 2;
        }
    }
    out += QStringView(page).mid(at);
    return out;
}

QString QMVUIZXCenterViewController::ArticleBodyPage(const QString& content, const QString& title,
                                                     const QString& screenTitle, bool split)
{
    const ArticleLead lead(content);
    QString head;
    QString time;
    QString body;
    if (lead.titled)
    {
        head = title;
        time = lead.Time();
        const qsizetype end = lead.bytes.indexOf("\r\n");
        const QByteArray rest = end < 0 ? lead.bytes : lead.bytes.mid(end + 1);
        body = QString::fromUtf8(rest).replace(QStringLiteral("\r\n"), QStringLiteral("</p><p>"));
    }
    else if (lead.close < 1)
    {
        body = content;
    }
    else
    {
        head = screenTitle;
        time = lead.Time();
        body =
            QString::fromUtf8(lead.bytes.mid(lead.close + 1)).replace(QStringLiteral("\r\n"), QStringLiteral("<BR>"));
    }
    if (split)
        return FillTemplate(kBodyPage, {{kBody, body}});
    return FillTemplate(kFullPage, {{kHead, Escaped(head)}, {kTime, Escaped(time)}, {kBody, body}});
}

std::optional<QString> QMVUIZXCenterViewController::ArticleHeadPage(const QString& content, const QString& title,
                                                                    const QString& screenTitle, int index,
                                                                    const QMVImforList& list)
{
    if (content.isEmpty())
        return std::nullopt;
    const ArticleLead lead(content);
    QString head;
    QString time;
    if (!title.isEmpty())
    {
        head = title;
        time = lead.Time();
    }
    else if (lead.titled)
    {
        if (index < 0 || index >= int(list.size()))
            return std::nullopt;
        head = list[std::size_t(index)].m_newscontent;
        if (head.startsWith(QStringLiteral("【")))
            head = head.mid(7);
        time = lead.Time();
    }
    else if (lead.close >= 1)
    {
        head = screenTitle;
        time = lead.Time();
    }
    return FillTemplate(kHeadPage, {{kHead, Escaped(head)}, {kTime, Escaped(time)}});
}

void QMVUIZXCenterViewController::GetWebData(const QString& content, const QString& title, qmv::HtmlView* view, int,
                                             const QMVImforList&)
{
    OnRecvDataState();
    LockInterface(true);
    if (view)
        view->setPage(ArticleBodyPage(content, title, this->title(), SplitTitleAndBody()));
}

void QMVUIZXCenterViewController::GetWebDataEx(const QString& content, const QString& title, qmv::HtmlView* view,
                                               int index, const QMVImforList& list, int)
{
    OnRecvDataState();
    LockInterface(true);
    if (!view)
        return;
    if (auto page = ArticleHeadPage(content, title, this->title(), index, list))
        view->setPage(*page);
}

// ---- layout

int QMVUIZXCenterViewController::Orientation() const
{
    QWidget* host = const_cast<QMVUIZXCenterViewController*>(this)->view();
    return host && host->height() > host->width() ? 1 : 3;
}

int QMVUIZXCenterViewController::FullHeight(int orientation) const
{
    return IsPortrait(orientation) ? kPortraitHeight : kLandscapeHeight;
}

void QMVUIZXCenterViewController::viewshow(int orientation)
{
    qmv::View* host = view();
    const bool portrait = IsPortrait(orientation);
    const int H = FullHeight(orientation);
    const int h = kPortraitHalf;
    leftView = QMVMakeView<QMVUIInfoLeftView>(QRect(0, 0, kPaneLeftWidth, H), host);
    centerView = QMVMakeView<QMVUIInfoCenterView>(
        portrait ? QRect(kPaneLeftWidth, 0, kCentreWidth, h) : QRect(kPaneLeftWidth, 0, kListWidth, H), host);
    centerView1 = QMVMakeView<QMVUIInfoCenterView>(
        portrait ? QRect(kPaneLeftWidth, h, kCentreWidth, h) : QRect(kRightLeft, 0, kRightWidth, H), host);
    rightView = QMVMakeView<QMVUIInfoRightView>(
        portrait ? QRect(kPaneLeftWidth, h, kCentreWidth, h) : QRect(kRightLeft, 0, kRightWidth, H), host);
    if (!portrait)
        centerView1->hide();
    leftView->delegate = this;
    centerView->delegate = this;
    centerView1->delegate = this;
    rightView->delegate = this;
    leftView->show();
    centerView->show();
    if (portrait)
        centerView1->show();
    rightView->show();
    rightView->raise();
}

void QMVUIZXCenterViewController::bandAction()
{
    if (!rightView)
        return;
    QPointer<QMVUIZXCenterViewController> self(this);
    const auto toggle = [self]
    {
        if (self)
            self->fullScreen();
    };
    rightView->fdButton->setAction(toggle);
    rightView->backButton->setAction(toggle);
}

void QMVUIZXCenterViewController::xzView(int orientation)
{
    if (!leftView || !centerView || !centerView1 || !rightView)
        return;
    const bool portrait = IsPortrait(orientation);
    const int H = FullHeight(orientation);
    const int V = view()->height();
    const int W = view()->width();
    if (rightView->sxButton)
    {
        rightView->setFrame({0, 0, portrait ? kPortraitWidth : kLandscapeWidth, portrait ? H : V});
        rightView->raise();
        return;
    }
    if (portrait)
    {
        leftView->setFrame({0, 0, kPaneLeftWidth, H});
        centerView->setFrame({kPaneLeftWidth, 0, kCentreWidth, kPortraitHalf});
        centerView1->setFrame({kPaneLeftWidth, kPortraitHalf, kCentreWidth, kPortraitHalf});
        rightView->setFrame({kPaneLeftWidth, kPortraitHalf, kCentreWidth, kPortraitHalf});
    }
    else
    {
        leftView->setFrame({0, 0, kPaneLeftWidth, V});
        centerView->setFrame({kPaneLeftWidth, 0, kListWidth, V});
        centerView1->setFrame({kRightLeft, 0, W - kRightLeft, V});
        rightView->setFrame({kRightLeft, 0, W - kRightLeft, V});
    }
    leftView->show();
    centerView->show();
    if (isTwoIndex && !portrait)
        centerView1->hide();
    else if (!isTwoIndex)
        centerView1->show();
    rightView->show();
    rightView->raise();
}

void QMVUIZXCenterViewController::willAnimateRotationToInterfaceOrientation(int orientation, double)
{
    xzView(orientation);
}

void QMVUIZXCenterViewController::fullScreen()
{
    if (!leftView || !centerView || !centerView1 || !rightView)
        return;
    const int orientation = Orientation();
    const bool portrait = IsPortrait(orientation);
    const int H = FullHeight(orientation);
    const int V = view()->height();
    if (rightView->sxButton)
    {
        rightView->backButton->hide();
        if (portrait)
        {
            leftView->setFrame({0, 0, kPaneLeftWidth, H});
            centerView->setFrame({kPaneLeftWidth, 0, kCentreWidth, kPortraitHalf});
            centerView1->setFrame({kPaneLeftWidth, kPortraitHalf, kCentreWidth, kPortraitHalf});
            rightView->setFrame({kPaneLeftWidth, kPortraitHalf, kCentreWidth, kPortraitHalf});
        }
        else
        {
            leftView->setFrame({0, 0, kPaneLeftWidth, V});
            centerView->setFrame({kPaneLeftWidth, 0, kListWidth, V});
            centerView1->setFrame({kRightLeft, 0, kRightWidth, V});
            rightView->setFrame({kRightLeft, 0, kRightWidth, V});
            centerView1->hide();
        }
        leftView->show();
        centerView->show();
        rightView->show();
        rightView->sxButton = false;
        rightView->fdButton->setBackgroundImage(QStringLiteral("QMVUIZXfdButton.png"), QString());
        return;
    }
    rightView->backButton->show();
    rightView->setFrame({0, 0, portrait ? kPortraitWidth : kLandscapeWidth, portrait ? H : V});
    rightView->raise();
    rightView->sxButton = true;
    rightView->fdButton->setBackgroundImage(QStringLiteral("QMVUIZXsxButton.png"), QString());
}

// ---- life cycle

void QMVUIZXCenterViewController::viewDidLoad()
{
    QMVUIZXIPadViewController::viewDidLoad();
    viewshow(Orientation());
    bandAction();
    QMVUIBaseStyle::SetTableViewStyleReport(leftView->leftTableV, 0);
    QMVUIBaseStyle::SetTableViewStyleReport(centerView->centerTableV, 0);
    QMVUIBaseStyle::SetTableViewStyleReport(centerView1->centerTableV, 0);
}

void QMVUIZXCenterViewController::viewDidAppear(bool animated)
{
    QMVUIZXIPadViewController::viewDidAppear(animated);
    if (!m_pInfoBase)
    {
        NewClient();
        reflushType = kStageMenu;
        centernum = 0;
        OnRequestInfoData();
        return;
    }
    xzView(Orientation());
    if (leftView && !IsLoadingData() && firstArray.empty())
    {
        NewClient();
        reflushType = kStageMenu;
        centernum = 0;
        OnRequestInfoData();
    }
}

void QMVUIZXCenterViewController::viewDidDisappear(bool animated)
{
    if (m_pInfoBase)
        m_pInfoBase->RemoveComm();
    QMVUIZXIPadViewController::viewDidDisappear(animated);
}
