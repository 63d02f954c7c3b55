#include "platform/HtmlView.h"

#include "platform/Http.h"

#include <QImage>
#include <QTextBlock>
#include <QTextFragment>
#include <QTextImageFormat>

namespace qmv
{
namespace
{

constexpr qint64 kMaxImageBytes = qint64{4} * 1024 * 1024;

bool isRemote(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace

HtmlView::HtmlView(QWidget* parent)
    : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setSearchPaths({});
    connect(this, &QTextBrowser::anchorClicked, this, &HtmlView::linkClicked);
}

void HtmlView::setPage(const QString& html)
{
    m_images.clear();
    m_pending.clear();
    setHtml(html);
    // Asks for every picture now rather than when the page is first drawn.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
        {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
            {
                const QUrl url(format.toImageFormat().name());
                if (isRemote(url) && !m_images.contains(url))
                    fetch(url);
            }
        }
}

QVariant HtmlView::loadResource(int type, const QUrl& name)
{
    // Relative names have no base to resolve against: nothing local is read.
    if (type != QTextDocument::ImageResource || !isRemote(name))
        return {};
    if (auto found = m_images.constFind(name); found != m_images.constEnd())
        return found.value();
    fetch(name);
    return {};
}

void HtmlView::doSetSource(const QUrl& name, QTextDocument::ResourceType)
{
    // Only jumps within the page; every other address is the owner's to open.
    if (name.scheme().isEmpty() && name.path().isEmpty() && name.hasFragment())
        scrollToAnchor(name.fragment());
}

void HtmlView::fetch(const QUrl& url)
{
    if (m_pending.contains(url))
        return;
    m_pending.insert(url);
    Http::get(
        url, this,
        [this, url](const HttpReply& reply)
        {
            m_pending.remove(url);
            QImage image;
            if (reply.ok)
                image.loadFromData(reply.body);
            m_images.insert(url, image.isNull() ? QVariant() : QVariant(image));
            if (!image.isNull())
            {
                document()->addResource(QTextDocument::ImageResource, url, image);
                // Lays the page out again with the picture's size.
                document()->setHtml(document()->toHtml());
            }
            if (m_pending.isEmpty())
                emit imagesLoaded();
        },
        kMaxImageBytes);
}

} // namespace qmv
