#include "screens/info/QMVServiceDetailViewController.h"

#include "foundation/QMVVugColor.h"

void QMVServiceDetailViewController::viewDidLoad()
{
    QMVUIBaseTitleVC::viewDidLoad();
    if (!m_webView)
        m_webView = new qmv::HtmlView(view());
    m_webView->setGeometry(kPageFrame);
    // The page lies on the screen's ground.
    m_webView->setAttribute(Qt::WA_TranslucentBackground);
    m_webView->setAutoFillBackground(false);
    m_webView->viewport()->setAutoFillBackground(false);
    m_webView->setFrameShape(QFrame::NoFrame);
    // Light text on the dark ground, whatever the theme's own text colour.
    m_webView->setStyleSheet(QStringLiteral("QTextBrowser{color:%1;}").arg(colorByCOLORREF(kText).name()));
    m_webView->setPage(listInfo);
    m_webView->show();
    view()->setBackgroundColor(colorByCOLORREF(kBackground));
}
