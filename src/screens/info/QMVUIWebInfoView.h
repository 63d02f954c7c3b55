#pragma once

#include "platform/TableView.h"
#include "ui/QMVUIBaseHQView.h"

#include <QPointer>
#include <QString>

#include <optional>
#include <vector>

class QLabel;

namespace qmv
{
class Timer;
}

// One headline of the web information panel, or the article built from one.
struct QMVWebInfoData
{
    QString infoTitle;
    QString infoDate;    // as the server writes it
    QString infoContent; // the article text, in the article's object only
    QString infoItemID;  // the article's key on the server
};

class QMVUIWebInfoView;

// The owner that shows the panel's articles.
class QMVUIWebInfoViewDelegate
{
public:
    virtual ~QMVUIWebInfoViewDelegate() = default;
    // The panel and the article as an HTML page.
    virtual void QMVUIWebInfoViewShowContent(QMVUIWebInfoView* view, const QString& html) { (void)view, (void)html; }
};

// A row of the panel: the date over the headline.
class QMVUIWebInfoViewCell : public qmv::TableCell
{
    Q_OBJECT
public:
    explicit QMVUIWebInfoViewCell(QWidget* parent = nullptr);
    static constexpr int kRowHeight = 55;
    void SetTableCellData(const QMVWebInfoData* data);
    void ClearCell();

    QLabel* lblTitle = nullptr;
    QLabel* lblDate = nullptr;

protected:
    void layoutContent(const QRect& area) override;
};

// A panel of news headlines read as plain text from the information
// service's web server; a tapped headline's article is read the same way and
// handed to the owner as an HTML page. The reads never hold up the interface:
// each answer is taken when it arrives, and only the answer to the latest
// read of its kind counts.
class QMVUIWebInfoView : public QMVUIBaseHQView, public qmv::TableSource
{
    Q_OBJECT
public:
    static constexpr int kTitleHeight = 36;
    static constexpr int kTitleImageTag = 0x1111;

    using QMVUIBaseHQView::QMVUIBaseHQView;
    ~QMVUIWebInfoView() override;

    void InitData() override;
    void setFrame(const QRect& frame) override;
    void LoadTableView(const QRect& frame);

    const QString& webTitle() const { return m_webTitle; }
    void setWebTitle(const QString& title);
    QString webURLString;
    QString webTextURLString;
    // The built-in addresses, from the web server named by the setting
    // "WebInfoHost" of [SystemSetting]; empty without it.
    static QString DefaultListAddress();
    static QString DefaultArticleAddress();

    void setDelegate(QMVUIWebInfoViewDelegate* delegate) { m_pDelegate = delegate; }

    // Takes the stock and reads the headlines 0.01 s later.
    void RequestData(const StockUserInfo* stock) override;
    void LoadURLRequest();
    void RequestContentText(const QMVWebInfoData* data);

    // Parsing and the article page.
    static std::optional<QMVWebInfoData> CreateWebInfoData(const QString& record);
    static std::vector<QMVWebInfoData> ParseList(const QString& text);
    // The article between "{$" and "$}", or nullopt for any other text.
    static std::optional<QString> ParseArticle(const QString& text);
    static QString CreateHTMLData(const QMVWebInfoData* data);
    // The article's address: the prefix and the key, percent-encoded.
    static QString ArticleAddress(const QString& prefix, const QString& key);

    // qmv::TableSource
    int numberOfRows(const qmv::TableView&, int) override { return int(ayWebInfoData.size()); }
    qmv::TableCell* cellForRow(qmv::TableView&, qmv::IndexPath path) override;
    int heightForRow(const qmv::TableView&, qmv::IndexPath) override { return QMVUIWebInfoViewCell::kRowHeight; }
    bool canEditRow(const qmv::TableView&, qmv::IndexPath) override { return false; }
    void didSelectRow(qmv::TableView&, qmv::IndexPath path) override;

    std::vector<QMVWebInfoData> ayWebInfoData;
    QPointer<QLabel> webTitleView;
    QPointer<qmv::TableView> tvWebInfoView;
    int32_t m_nSelectIndex = 0;
    // A read in progress (the sending state is on while it lasts).
    bool IsFetching() const { return m_nPending > 0; }

private:
    // Reads the address as UTF-8 text; done gets it, or nullopt when the
    // read failed. Nothing for an empty or invalid address.
    bool RequestURLData(const QString& address, std::function<void(std::optional<QString>)> done);

    QString m_webTitle;
    QMVUIWebInfoViewDelegate* m_pDelegate = nullptr;
    qmv::Timer* m_timer = nullptr;
    int m_nPending = 0;
    unsigned m_nListRead = 0;
    unsigned m_nArticleRead = 0;
};
