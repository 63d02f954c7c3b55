#pragma once

#include "platform/ScrollView.h"

#include <QLabel>
#include <QPointer>

#include <vector>

class QAbstractButton;

namespace qmv
{

class Gestures;

struct IndexPath
{
    int section = 0;
    int row = 0;

    bool operator==(const IndexPath&) const = default;
};

// One row of a table: a title, a detail under or beside it and an optional
// widget on the right. Subclasses add their own labels; all text is plain.
class TableCell : public QWidget
{
    Q_OBJECT
public:
    enum class Style
    {
        Default,  // title only
        Subtitle, // detail under the title
        Value,    // detail on the right
    };

    explicit TableCell(Style style = Style::Default, QWidget* parent = nullptr);

    QLabel* textLabel() const { return m_text; }
    QLabel* detailLabel() const { return m_detail; }
    // A control on the right of the row; the cell takes it over.
    void setAccessory(QWidget* accessory);
    QWidget* accessory() const { return m_accessory; }

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    // The path the table shows the cell at.
    IndexPath indexPath() const { return m_path; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Lays out the labels within the width the table leaves them.
    virtual void layoutContent(const QRect& area);

private:
    friend class TableView;

    Style m_style;
    QLabel* m_text;
    QLabel* m_detail;
    QPointer<QWidget> m_accessory;
    bool m_selected = false;
    IndexPath m_path;
    int m_reserveRight = 0; // room the table keeps for its delete and move controls
};

class TableView;

// What a table shows and how it answers the user. Only the row count and
// the cells are required.
class TableSource
{
public:
    virtual ~TableSource() = default;

    virtual int numberOfSections(const TableView&) { return 1; }
    virtual int numberOfRows(const TableView&, int section) = 0;
    // A new cell for the row; the table takes it over.
    virtual TableCell* cellForRow(TableView&, IndexPath path) = 0;
    virtual QString titleForHeader(const TableView&, int /*section*/) { return {}; }
    virtual int heightForRow(const TableView&, IndexPath) { return 44; }

    virtual bool canEditRow(const TableView&, IndexPath) { return true; }
    virtual bool canMoveRow(const TableView&, IndexPath) { return false; }
    // The user deleted the row: remove it from the data and call deleteRow().
    virtual void commitDelete(TableView&, IndexPath) {}
    // The user dropped a row at another place; the table shows it there.
    virtual void moveRow(TableView&, IndexPath /*from*/, IndexPath /*to*/) {}

    virtual void didSelectRow(TableView&, IndexPath) {}
    virtual void didDoubleTapRow(TableView&, IndexPath) {}
};

// A scrolling list of rows in sections with their headers. A tap selects a
// row; a swipe to the left on an editable row, or editing mode, shows its
// "删除" button; in editing mode rows that may move show a handle that drags
// them to another place. Up and down move the selection.
class TableView : public ScrollView
{
    Q_OBJECT
public:
    explicit TableView(QWidget* parent = nullptr);

    // The source is not owned and must outlive the table or be cleared.
    void setSource(TableSource* source);
    // Asks the source for the rows again. Off screen the rows are made when
    // they are next needed (shown, or asked for), so that a table reloaded
    // several times before it appears builds its cells once.
    void reloadData();
    // Makes the rows of a reload now.
    void layoutIfNeeded();

    int sectionCount() const;
    int rowCount(int section) const;
    TableCell* cellAt(IndexPath path) const;
    QRect rectForRow(IndexPath path) const;
    // The row at a point of the content, or nullopt.
    std::optional<IndexPath> rowAt(QPoint contentPoint) const;

    std::optional<IndexPath> selectedRow() const;
    void selectRow(std::optional<IndexPath> path);
    void scrollToRow(IndexPath path);

    void setEditing(bool editing);
    bool isEditing() const { return m_editing; }
    // The row whose delete button is on show outside editing mode.
    std::optional<IndexPath> confirmingDelete() const;

    // Removes a row the source has already removed from its data.
    void deleteRow(IndexPath path);
    // The delete button of a row was pressed: asks the source.
    void requestDelete(IndexPath path);
    // Moves a row as a drop would, telling the source.
    void moveRow(IndexPath from, IndexPath to);

    static constexpr int kHeaderHeight = 28;

signals:
    void rowSelected(qmv::IndexPath path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Section
    {
        QLabel* header = nullptr;
        std::vector<TableCell*> cells;
    };

    void buildRows();
    // Builds the rows of a reload that waited for them.
    void ensureRows() const;
    void scrollPending();
    void layoutRows();
    void attach(TableCell* cell, IndexPath path);
    void showDelete(std::optional<IndexPath> path);
    void renumber();
    TableCell* cellOf(QObject* object) const;
    void dragHandle(QPoint contentPoint, bool done);

    TableSource* m_source = nullptr;
    QWidget* m_content;
    std::vector<Section> m_sections;
    std::optional<IndexPath> m_selected;
    std::optional<IndexPath> m_confirming;
    std::optional<IndexPath> m_moving;
    bool m_editing = false;
    bool m_rowsStale = false;                 // reloaded off screen, rows not made yet
    std::optional<IndexPath> m_pendingScroll; // asked for while the rows were not made
};

} // namespace qmv
