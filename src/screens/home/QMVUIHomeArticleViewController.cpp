/*
 * Shows one news article, headline over text, inside a pop-over. The owner sets the menu id on the
 * requester; when the screen appears it lays itself out and asks for that article, and the answer
 * comes back through GetInfoDataSucc, which fills the two views made in loadView. A refusal
 * travels the same way, marked by its first row. Closing goes through the top screen of the
 * navigation controller, not through this screen.
 */
#include "screens/home/QMVUIHomeArticleViewController.h"

#include "platform/HtmlView.h"
#include "platform/Navigation.h"
#include "ui/QMVUIBaseIPadViewController.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIGlobals.h"

#include <QLabel>
#include <QTextDocument>

QMVUIHomeArticleViewController::QMVUIHomeArticleViewController(QObject* parent)
    : qmv::Screen(parent)
    , m_info(std::make_unique<QMVCInfoBase>())
{
    m_info->setM_pDelegate(this);
    m_info->m_bContent = true;
    setTitle(QStringLiteral("资讯内容"));
}

// Members are destroyed after this body, so the requester still exists here; clearing its delegate
// keeps it from calling into a screen that is going away.
QMVUIHomeArticleViewController::~QMVUIHomeArticleViewController()
{
    if (m_info)
        m_info->setM_pDelegate(nullptr);
}

void QMVUIHomeArticleViewController::setM_bHaveReturn(bool back)
{
    m_bHaveReturn = back;
    if (back)
        setLeftItems({qmv::BarItem{QStringLiteral("返回"), {}, [this] { OnReturnBack(); }}});
    else
        setLeftItems({});
}

qmv::View* QMVUIHomeArticleViewController::loadView()
{
    auto* root = new qmv::View;
    root->setBackgroundColor(Qt::white);
    m_title = new QLabel(root);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    m_title->setAlignment(Qt::AlignCenter);
    QFont font = m_title->font();
    font.setPixelSize(20);
    font.setBold(true);
    m_title->setFont(font);
    QMVSetTextColor(m_title, QColor(0x1E, 0x82, 0xFC));
    m_body = new qmv::HtmlView(root);
    m_body->setFrameShape(QFrame::NoFrame);
    m_body->setStyleSheet(QStringLiteral("QTextBrowser { background: white; color: #202020; }"));
    QFont body = m_body->font();
    body.setPixelSize(17);
    m_body->setFont(body);
    m_body->document()->setDocumentMargin(16);
    return root;
}

// Before the view is loaded the box is just kept; the Layout call in viewDidAppear then picks it
// up.
void QMVUIHomeArticleViewController::ResetViewBox(const QRect& box)
{
    m_rcFixedBox = box;
    if (isViewLoaded())
        Layout();
}

void QMVUIHomeArticleViewController::Layout()
{
    qmv::View* root = view();
    // The wider of view and box wins: a 600 x 480 view with a 534 wide box gives a headline 568
    // wide and a body of 600 x 410.
    const int w = std::max(root->width(), m_rcFixedBox.width());
    const int h = root->height();
    if (m_title)
        m_title->setGeometry(16, 10, w - 32, 56);
    if (m_body)
        m_body->setGeometry(0, 70, w, std::max(0, h - 70));
}

void QMVUIHomeArticleViewController::viewDidAppear(bool animated)
{
    qmv::Screen::viewDidAppear(animated);
    Layout();
    RequestContent();
}

void QMVUIHomeArticleViewController::RequestContent()
{
    if (!m_info || m_info->m_sMenuID.IsEmpty())
        return;
    // GetInfoDataSucc reads a first row with index -1 as a refusal, so rows of an earlier answer
    // must not linger.
    m_info->m_ayData.clear();
    // The waiting text goes into an empty body alone: on a second showing the old article stays
    // readable until the answer comes.
    if (m_body && m_body->toPlainText().isEmpty())
        m_body->setPlainText(QStringLiteral("正在读取资讯..."));
    QMVCHqDataBuffer text;
    m_info->GetMenu(nullptr, &text);
}

void QMVUIHomeArticleViewController::GetInfoDataSucc()
{
    // The labels exist once loadView has run, so an answer before that is dropped; appearing asks
    // again.
    if (!m_info || !isViewLoaded())
        return;
    const bool refused = !m_info->m_ayData.empty() && m_info->m_ayData.front().m_nIsIndex == -1;
    if (refused)
    {
        // On a refusal the content holds the message, so it is shown as plain text, without a
        // headline.
        m_title->setText(QString());
        m_body->setPlainText(m_info->m_strContent.isEmpty() ? QStringLiteral("没有找到相关资讯")
                                                            : m_info->m_strContent);
    }
    else
    {
        m_title->setText(m_info->m_strTitle);
        // The article's markup is shown; it runs no script and reads no local file.
        if (m_info->m_strContent.isEmpty())
            m_body->setPlainText(QStringLiteral("本条资讯没有内容"));
        else
            m_body->setPage(m_info->m_strContent);
    }
    Layout();
}

QString QMVUIHomeArticleViewController::shownTitle() const
{
    return m_title ? m_title->text() : QString();
}

QString QMVUIHomeArticleViewController::shownText() const
{
    return m_body ? m_body->toPlainText() : QString();
}

void QMVUIHomeArticleViewController::OnReturnBack()
{
    // The cast gives null when the top screen is of another kind, and then nothing is closed.
    auto* top = g_navigationController ? qobject_cast<QMVUIBaseIPadViewController*>(g_navigationController->topScreen())
                                       : nullptr;
    if (top)
        top->PushViewController(nullptr, 0);
}
