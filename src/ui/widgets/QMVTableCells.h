#pragma once

#include "platform/TableView.h"
#include "quote/info/QMVCInfoBase.h"

#include <QStringList>

#include <optional>
#include <vector>

class QLabel;

// The labels of a cell are found again by their tags.
QLabel* QMVCellLabel(const QWidget* cell, int tag);

// The settings screen's cell: a title on the left and a control on the right.
class QMVMyTableViewCellEx : public qmv::TableCell
{
    Q_OBJECT
public:
    static constexpr int kTitleTag = 998;

    explicit QMVMyTableViewCellEx(QWidget* parent = nullptr);

    void SetContentText(const QString& text, QWidget* subView, int y);
    void ResetFrame(const QRect& = {});
    QWidget* SubView() const { return m_subView; }

protected:
    // Its background art is the whole of its look: the table's ground shows
    // beside a group that stands in from the table's sides, without a ground
    // or divider of the cell's own.
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_subView = nullptr;
};

// The cell of one information item: the title over up to three lines and its
// second text beside it, with an optional marker on the right.
class QMVtablecellview : public qmv::TableCell
{
    Q_OBJECT
public:
    static constexpr int kSubCountTag = 998;
    static constexpr int kTitleTag = 997;
    static constexpr int kMarkerTag = 996;
    static constexpr int kHeight = 62;
    static constexpr int kTitleWidth = 280;

    explicit QMVtablecellview(QWidget* parent = nullptr);

    static int GetCellHeightForItem(const QMVImforItem&) { return kHeight; }
    void setCommunityItem(const QMVImforItem& item);
    void SetImforItem(const QMVImforItem& item) { m_Infoitem = item; }
    const std::optional<QMVImforItem>& m_Infoitem_() const { return m_Infoitem; }
    void updateLayout();
    // The marker view, tagged 996, that the owner may place in the cell.
    void SetMarker(QWidget* marker);
    void OnClickDetalButton();

signals:
    void OnClickTableCellButton(QMVtablecellview* cell);

private:
    std::optional<QMVImforItem> m_Infoitem;
};

// A quote-list row: a name and twelve value columns, or the row that asks
// for the next ten entries.
class QMVStockListTableCell : public qmv::TableCell
{
    Q_OBJECT
public:
    static constexpr int kNameTag = 990;
    static constexpr int kLastTag = 1002;
    static constexpr int kMoreTag = 0;

    explicit QMVStockListTableCell(QWidget* parent = nullptr);

    QLabel* GetCellLabel(const QRect& frame, int tag);
    void SetCellText(const QStringList* texts, const std::vector<int>& colours, int row, int rows);
    void SetCellTextEmpt(int = 0);
    void doClick();

signals:
    void clickTableCellButton(QMVStockListTableCell* cell);
};

// A stock or fund search result: code and name.
class QMVSearchGridTableCell : public qmv::TableCell
{
    Q_OBJECT
public:
    static constexpr int kFirstTag = 998;
    static constexpr int kSecondTag = 999;

    explicit QMVSearchGridTableCell(QWidget* parent = nullptr);

    void SetContentText(const QString& first, const QString& second);
    void SetContentTextColor(int first, int second);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The owner of a touch table hears double taps.
class QMVTouchTableViewDelegate
{
public:
    virtual ~QMVTouchTableViewDelegate() = default;
    virtual void didDoubleTapRowAtIndexPath(qmv::TableView* table, qmv::IndexPath path) = 0;
    virtual void clickButtonForRowWithIndexPath(qmv::TableView*, qmv::IndexPath) {}
};

// A table that reports a double tap on the row tapped last.
class QMVTouchTableView : public qmv::TableView, public qmv::TableSource
{
    Q_OBJECT
public:
    explicit QMVTouchTableView(QWidget* parent = nullptr);
    ~QMVTouchTableView() override;

    // The source answers the table; when it also adopts
    // QMVTouchTableViewDelegate it hears double taps. It is not owned.
    void setSource(qmv::TableSource* source, QMVTouchTableViewDelegate* delegate = nullptr);
    void immediatelySelectRowAtIndexPath(qmv::IndexPath path) { selectRow(path); }
    void clickTableCellButton(const qmv::TableCell* cell);
    void didSelectRowAtIndexPath(qmv::IndexPath path);

    std::optional<qmv::IndexPath> indexPathOfLastSelectedRow;

    // The table answers itself, passing on to the source and keeping the
    // row tapped last.
    int numberOfSections(const qmv::TableView&) override;
    int numberOfRows(const qmv::TableView&, int section) override;
    qmv::TableCell* cellForRow(qmv::TableView&, qmv::IndexPath path) override;
    QString titleForHeader(const qmv::TableView&, int section) override;
    int heightForRow(const qmv::TableView&, qmv::IndexPath path) override;
    bool canEditRow(const qmv::TableView&, qmv::IndexPath path) override;
    bool canMoveRow(const qmv::TableView&, qmv::IndexPath path) override;
    void commitDelete(qmv::TableView&, qmv::IndexPath path) override;
    void moveRow(qmv::TableView&, qmv::IndexPath from, qmv::IndexPath to) override;
    void didSelectRow(qmv::TableView&, qmv::IndexPath path) override;
    void didDoubleTapRow(qmv::TableView&, qmv::IndexPath path) override;

private:
    qmv::TableSource* m_userSource = nullptr;
    QMVTouchTableViewDelegate* m_touchDelegate = nullptr;
};
