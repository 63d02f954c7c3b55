#pragma once

#include <QHash>
#include <QSet>
#include <QTextBrowser>
#include <QUrl>

namespace qmv
{

// Shows HTML made by the client (articles, about pages). It runs no script
// and opens no local file; pictures are fetched over HTTP and shown when they
// arrive. A click on a link is reported and never followed by the view itself.
class HtmlView : public QTextBrowser
{
    Q_OBJECT
public:
    explicit HtmlView(QWidget* parent = nullptr);

    void setPage(const QString& html);
    // How many pictures are still being fetched.
    int pendingImages() const { return static_cast<int>(m_pending.size()); }

signals:
    void linkClicked(const QUrl& url);
    void imagesLoaded();

protected:
    QVariant loadResource(int type, const QUrl& name) override;
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
    void fetch(const QUrl& url);

    QHash<QUrl, QVariant> m_images;
    QSet<QUrl> m_pending;
};

} // namespace qmv
