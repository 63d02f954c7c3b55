#pragma once

#include "foundation/QMVStockRecords.h"
#include "foundation/QMVVugMsgBox.h"
#include "platform/TableView.h"
#include "ui/QMVUIBaseIPadViewController.h"

#include <QPointer>

#include <vector>

class QMVUIImageButton;

// The watch-list editor: the stocks of watch list 0 in a table in editing
// mode, with "修改完成" to save the order and "添加自选" to add a stock through
// the stock search. The server hears each change once, as it is made: a
// deletion or an addition also changes the stored list at once, while the
// order of the rows is stored only by "修改完成". A save that fails says so and
// leaves the editor open with its rows.
class QMVUIEditUserStockViewController : public QMVUIBaseIPadViewController,
                                         public qmv::TableSource,
                                         public QMVAlertViewDelegate
{
    Q_OBJECT
public:
    static constexpr int kAddConfirmTag = 3405;
    static constexpr int kHeaderHeight = 45;
    static constexpr int kRowHeight = 40;
    static constexpr int kMaxPopoverX = 935;

    explicit QMVUIEditUserStockViewController(QObject* parent = nullptr);
    ~QMVUIEditUserStockViewController() override;

    void LoadLayoutMutilViews(uint32_t pageInfo, uint32_t mode) override;
    void SetRightButtonItem(long kind, const QString& title, std::function<void()> action) override;

    // Reads watch list 0 into the rows.
    void LoadUserStock();
    // "修改完成": stores the rows as watch list 0 and closes; false (the
    // editor staying open) when the list could not be written.
    bool SaveUserStock();
    // "添加自选": the stock search in add mode, at the button.
    void OnAddStock(QWidget* sender);
    // A stock chosen in that search.
    void AddStock(const StockUserInfo* stock);
    void alertViewClickedButtonAtIndex(int tag, int buttonIndex) override;

    int numberOfRows(const qmv::TableView&, int section) override;
    qmv::TableCell* cellForRow(qmv::TableView& table, qmv::IndexPath path) override;
    int heightForRow(const qmv::TableView&, qmv::IndexPath) override { return kRowHeight; }
    bool canEditRow(const qmv::TableView&, qmv::IndexPath path) override { return InList(path.row); }
    bool canMoveRow(const qmv::TableView&, qmv::IndexPath path) override { return InList(path.row); }
    void commitDelete(qmv::TableView& table, qmv::IndexPath path) override;
    void moveRow(qmv::TableView& table, qmv::IndexPath from, qmv::IndexPath to) override;

    qmv::TableView* m_tvMenu() const { return m_table; }
    const std::vector<StockUserInfo>& ayStockList() const { return m_rows; }
    QMVUIImageButton* saveButton() const { return m_save; }
    QMVUIImageButton* addButton() const { return m_add; }

protected:
    void viewDidLoad() override;

private:
    bool InList(int row) const { return row >= 0 && row < int(m_rows.size()); }
    void Reload();

    QPointer<qmv::TableView> m_table;
    QPointer<qmv::View> m_header;
    QPointer<QMVUIImageButton> m_save;
    QPointer<QMVUIImageButton> m_add;
    std::vector<StockUserInfo> m_rows;
};
