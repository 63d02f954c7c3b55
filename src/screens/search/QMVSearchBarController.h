#pragma once

#include "platform/TableView.h"
#include "screens/search/QMVNoMatchLabel.h"
#include "screens/search/QMVStockDataManager.h"
#include "ui/QMVUIBaseTableTitleVC.h"

#include <QPointer>

#include <memory>

class QLabel;
class QLineEdit;

// A row of the older search: name (yellow, tag 999), code (tag 998) and
// place (tag 997), each shrinking its font to fit.
class QMVStockDataViewCell : public qmv::TableCell
{
    Q_OBJECT
public:
    static constexpr int kNameTag = 999;
    static constexpr int kCodeTag = 998;
    static constexpr int kPlaceTag = 997;

    explicit QMVStockDataViewCell(QWidget* parent = nullptr);

    void setInfoFromStockDataManage(const QMVStockDataContain& item);
    QLabel* label(int tag) const;
    const QMVStockDataContain& stockmanage() const { return m_item; }

protected:
    void layoutContent(const QRect&) override {}
    void paintEvent(QPaintEvent* event) override;

private:
    void Highlight(bool on);
    QMVStockDataContain m_item;
    bool m_highlighted = false;
};

// The older stock search "股票查询": a search bar over a list of up to four
// Shenzhen securities whose code begins with the text typed. Nothing in the
// client opens it; a screen that wants it makes one.
class QMVSearchBarController : public QMVUIBaseTableTitleVC, public qmv::TableSource
{
    Q_OBJECT
public:
    static constexpr int kBarHeight = 44;

    explicit QMVSearchBarController(QObject* parent = nullptr);
    ~QMVSearchBarController() override;

    void searchBarTextDidChange(const QString& text);
    void searchBarSearchButtonClicked();
    void searchBarCancelButtonClicked();

    int numberOfRows(const qmv::TableView&, int section) override;
    qmv::TableCell* cellForRow(qmv::TableView& table, qmv::IndexPath path) override;
    bool canEditRow(const qmv::TableView&, qmv::IndexPath) override { return false; }

    // The result at the row, or null.
    const QMVStockDataContain* StockInfoFromIndexPath(qmv::IndexPath path) const;

    QLineEdit* searchBar() const { return m_searchBar; }
    // Says "没有找到匹配的股票" over the list when the text finds nothing.
    QMVNoMatchLabel* noMatch() const { return m_noMatch; }
    QMVStockDataManager* m_data() const { return m_manager.get(); }

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CloseKeyboard();
    void LayoutBar();
    // Reloads the list, and says so when the text typed finds nothing.
    void ReloadResults(const QString& text);

    std::unique_ptr<QMVStockDataManager> m_manager;
    QPointer<QLineEdit> m_searchBar;
    QPointer<qmv::TableView> m_results;
    QPointer<QMVNoMatchLabel> m_noMatch;
};
