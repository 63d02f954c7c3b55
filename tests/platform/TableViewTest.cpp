#include "platform/TableView.h"

#include "platform/BusyOverlay.h"
#include "platform/ScrollView.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <vector>

namespace
{

// Two sections of named rows; every row may be deleted, the second section's
// rows may move.
struct Source : qmv::TableSource
{
    std::vector<QStringList> rows{{"浦发银行", "招商银行", "中国平安"}, {"上证指数", "深证成指"}};
    std::vector<QString> log;

    int numberOfSections(const qmv::TableView&) override { return static_cast<int>(rows.size()); }
    int numberOfRows(const qmv::TableView&, int s) override { return static_cast<int>(rows[s].size()); }
    int cellsMade = 0;

    qmv::TableCell* cellForRow(qmv::TableView&, qmv::IndexPath p) override
    {
        ++cellsMade;
        auto* cell = new qmv::TableCell;
        cell->textLabel()->setText(rows[p.section][p.row]);
        return cell;
    }
    QString titleForHeader(const qmv::TableView&, int s) override { return s == 0 ? "自选股" : "指数"; }
    bool canMoveRow(const qmv::TableView&, qmv::IndexPath p) override { return p.section == 1; }
    void commitDelete(qmv::TableView& table, qmv::IndexPath p) override
    {
        log.push_back("delete " + rows[p.section][p.row]);
        rows[p.section].removeAt(p.row);
        table.deleteRow(p);
    }
    void moveRow(qmv::TableView&, qmv::IndexPath from, qmv::IndexPath to) override
    {
        log.push_back(QString("move %1 %2").arg(from.row).arg(to.row));
        rows[to.section].move(from.row, to.row);
    }
    void didSelectRow(qmv::TableView&, qmv::IndexPath p) override { log.push_back("select " + rows[p.section][p.row]); }
    void didDoubleTapRow(qmv::TableView&, qmv::IndexPath p) override
    {
        log.push_back("double " + rows[p.section][p.row]);
    }
};

struct Fixture
{
    Source source;
    qmv::TableView table;
    Fixture()
    {
        table.resize(320, 400);
        table.setSource(&source);
        table.show();
        QApplication::processEvents();
    }
    QPoint centreOf(qmv::IndexPath p) { return table.rectForRow(p).center(); }
    QWidget* cell(qmv::IndexPath p) { return table.cellAt(p); }
    QString text(qmv::IndexPath p) { return table.cellAt(p)->textLabel()->text(); }
};

} // namespace

TEST(TableView, LaysOutSectionsAndAnswersTapsAndDoubleTaps)
{
    Fixture f;
    EXPECT_EQ(f.table.sectionCount(), 2);
    EXPECT_EQ(f.table.rowCount(1), 2);
    EXPECT_EQ(f.table.rectForRow({0, 0}).top(), qmv::TableView::kHeaderHeight);
    EXPECT_EQ(f.table.rowAt(f.centreOf({1, 1})), (qmv::IndexPath{1, 1}));
    EXPECT_EQ(f.table.cellAt({2, 0}), nullptr);

    QTest::mouseClick(f.cell({0, 1}), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(f.table.selectedRow(), (qmv::IndexPath{0, 1}));
    QTest::mouseDClick(f.cell({0, 2}), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::keyClick(&f.table, Qt::Key_Down);
    QTest::keyClick(&f.table, Qt::Key_Down);
    EXPECT_EQ(f.source.log,
              (std::vector<QString>{"select 招商银行", "double 中国平安", "select 中国平安", "select 上证指数"}));
}

// Off screen a reload only marks the rows; they are made once, when shown or
// asked for, and a scroll asked for meanwhile is kept until then. Cells made
// off screen are not styled before they come on show.
TEST(TableView, ReloadsOffScreenMakeTheRowsOnceWhenNeeded)
{
    Source source;
    source.rows = {QStringList(40, "浦发银行")};
    qmv::TableView table;
    table.resize(320, 200);
    table.setSource(&source);
    table.reloadData();
    table.reloadData();
    table.scrollToRow({0, 39});
    EXPECT_EQ(source.cellsMade, 0);

    table.show();
    QApplication::processEvents();
    EXPECT_EQ(source.cellsMade, 40);
    EXPECT_GT(table.verticalScrollBar()->value(), 0);
    EXPECT_TRUE(table.cellAt({0, 39})->isVisible());

    // On show a reload is made at once, and asking for rows of a hidden
    // table makes them.
    source.rows[0].removeLast();
    table.reloadData();
    EXPECT_EQ(source.cellsMade, 79);
    table.hide();
    source.rows[0] = QStringList{"招商银行"};
    table.reloadData();
    EXPECT_EQ(table.rowCount(0), 1);
    EXPECT_EQ(table.cellAt({0, 0})->textLabel()->text(), "招商银行");
    EXPECT_FALSE(table.cellAt({0, 0})->testAttribute(Qt::WA_WState_Polished));
    EXPECT_EQ(source.cellsMade, 80);
}

TEST(TableView, DeletesBySwipeOrInEditingMode)
{
    Fixture f;
    f.table.selectRow(qmv::IndexPath{0, 2});
    QWidget* row = f.cell({0, 0});
    QTest::mousePress(row, Qt::LeftButton, {}, QPoint(200, 20));
    QTest::mouseMove(row, QPoint(150, 22));
    QTest::mouseRelease(row, Qt::LeftButton, {}, QPoint(120, 22));
    ASSERT_EQ(f.table.confirmingDelete(), (qmv::IndexPath{0, 0}));
    auto* del = row->findChild<QAbstractButton*>("qmvDelete");
    ASSERT_TRUE(del && del->isVisible());
    QTest::mouseClick(del, Qt::LeftButton);
    EXPECT_EQ(f.source.log, std::vector<QString>{"delete 浦发银行"});
    EXPECT_EQ(f.table.rowCount(0), 2);
    EXPECT_EQ(f.text({0, 0}), "招商银行");
    EXPECT_EQ(f.table.selectedRow(), (qmv::IndexPath{0, 1})); // the selection stays with 中国平安

    f.table.setEditing(true);
    auto* del2 = f.cell({1, 1})->findChild<QAbstractButton*>("qmvDelete");
    EXPECT_TRUE(del2->isVisible());
    f.table.requestDelete({5, 0}); // no such row
    EXPECT_EQ(f.source.log.size(), 1u);
}

TEST(TableView, ReordersByDraggingTheHandle)
{
    Fixture f;
    f.table.setEditing(true);
    EXPECT_FALSE(f.cell({0, 0})->findChild<QWidget*>("qmvMove")->isVisible());
    QWidget* handle = f.cell({1, 0})->findChild<QWidget*>("qmvMove");
    ASSERT_TRUE(handle->isVisible());
    const QPoint target = handle->mapFrom(f.table.widget(), f.centreOf({1, 1}));
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, target);
    EXPECT_EQ(f.source.log, std::vector<QString>{"move 0 1"});
    EXPECT_EQ(f.text({1, 0}), "深证成指");
    EXPECT_EQ(f.text({1, 1}), "上证指数");
}

// Every table watches the whole application; one made later leaves the
// handles of another's rows to it.
TEST(TableView, AHandleDragsInItsTableWhileAnotherTableExists)
{
    Fixture f;
    f.table.setEditing(true);
    qmv::TableView other;
    QWidget* handle = f.cell({1, 0})->findChild<QWidget*>("qmvMove");
    ASSERT_TRUE(handle->isVisible());
    const QPoint target = handle->mapFrom(f.table.widget(), f.centreOf({1, 1}));
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, target);
    EXPECT_EQ(f.source.log, std::vector<QString>{"move 0 1"});
}

TEST(ScrollView, DragsPagesAndReportsAPullPastTheEnd)
{
    qmv::ScrollView view;
    view.resize(200, 100);
    auto* content = new QWidget;
    content->resize(200, 400);
    auto* button = new QPushButton("买入", content);
    button->setGeometry(0, 0, 200, 100);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    view.setWidget(content);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setPagingEnabled(true);
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(view.pageCount(), 4);

    std::vector<int> pages;
    std::vector<int> pulls;
    QObject::connect(&view, &qmv::ScrollView::pageChanged, [&](int p) { pages.push_back(p); });
    QObject::connect(&view, &qmv::ScrollView::pulled,
                     [&](qmv::ScrollView::Edge e, int d)
                     { pulls.push_back(e == qmv::ScrollView::Edge::Top ? d : -d); });

    // A drag of 30 points up (over the button) turns a page and clicks nothing.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(100, 80));
    QTest::mouseMove(button, QPoint(100, 60));
    QTest::mouseMove(button, QPoint(100, 50));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(100, 50));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(view.currentPage(), 1);
    // A click with a little jitter is still a click.
    view.setCurrentPage(0);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(100, 50));
    QTest::mouseMove(button, QPoint(102, 52));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(102, 52));
    EXPECT_EQ(clicks, 1);

    // Dragging down at the top pulls by half the travel, then springs back.
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, QPoint(100, 10));
    QTest::mouseMove(view.viewport(), QPoint(100, 50));
    QTest::mouseMove(view.viewport(), QPoint(100, 130));
    EXPECT_EQ(view.pullDistance(), 50); // at most half the view
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(100, 130));
    EXPECT_EQ(view.pullDistance(), 0);
    EXPECT_EQ(content->pos(), QPoint(0, 0));
    EXPECT_EQ(pulls, std::vector<int>{50});
    EXPECT_EQ(pages, (std::vector<int>{1, 0}));
}

// An overlay that comes up during a press (a page asking for its data as it
// scrolls in) ends that touch where it stands: a drag still comes to rest on
// a page, and a button below is let go without a click.
TEST(ScrollView, ATouchBegunBeforeAnOverlayEndsAtRest)
{
    QWidget window;
    window.resize(300, 200);
    auto* view = new qmv::ScrollView(&window);
    view->setGeometry(0, 0, 200, 100);
    auto* content = new QWidget;
    content->resize(600, 100);
    auto* button = new QPushButton("买入", content);
    button->setGeometry(0, 0, 200, 100);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    view->setWidget(content);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setPagingEnabled(true);
    int settled = 0;
    QObject::connect(view, &qmv::ScrollView::settled, [&] { ++settled; });
    window.show();
    QApplication::processEvents();

    QPointer<qmv::BusyOverlay> busy;
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(150, 50));
    QTest::mouseMove(button, QPoint(100, 50));
    busy = new qmv::BusyOverlay(&window, "正在加载数据...");
    QTest::mouseMove(button, QPoint(20, 50));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(20, 50));
    EXPECT_EQ(settled, 1);
    EXPECT_FALSE(view->dragging());
    EXPECT_EQ(view->contentOffset(), QPoint(200, 0)) << "on the next page, as far as the finger had taken it";
    busy->close();

    view->setCurrentPage(0);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(50, 50));
    busy = new qmv::BusyOverlay(&window, "正在加载数据...");
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isDown());
    // The next press is the overlay's to hold back.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(clicks, 0);
    busy->close();
}

TEST(ScrollView, TheWheelAtAnEndIsAPull)
{
    qmv::ScrollView view;
    view.resize(200, 100);
    auto* content = new QWidget;
    content->resize(200, 150);
    view.setWidget(content);
    view.show();
    std::vector<int> pulls;
    QObject::connect(&view, &qmv::ScrollView::pulled,
                     [&](qmv::ScrollView::Edge e, int d)
                     { pulls.push_back(e == qmv::ScrollView::Edge::Bottom ? d : -d); });
    for (int i = 0; i < 3; ++i)
    {
        QWheelEvent notch(QPointF(50, 50), view.mapToGlobal(QPointF(50, 50)), {}, QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &notch);
    }
    // Two notches reach the end (50 points of travel), the third pulls.
    EXPECT_EQ(pulls, std::vector<int>{80});
}

// The wheel moves a view that scrolls both ways up and down, and rolling on
// at its top or bottom is a pull there; a strip that only scrolls sideways
// still takes it sideways.
TEST(ScrollView, AnUprightRollMovesAGridDownAndPullsAtItsEnds)
{
    struct Case
    {
        QSize content;
        bool down; // the roll moves the content up and down
    };
    for (const Case c : {Case{{900, 400}, true}, Case{{100, 400}, true}, Case{{900, 100}, false}})
    {
        qmv::ScrollView view;
        view.resize(200, 200);
        auto* content = new QWidget;
        content->resize(c.content);
        view.setWidget(content);
        view.show();
        QApplication::processEvents();
        std::vector<qmv::ScrollView::Edge> pulls;
        QObject::connect(&view, &qmv::ScrollView::pulled,
                         [&](qmv::ScrollView::Edge edge, int) { pulls.push_back(edge); });
        const auto roll = [&view](int notches)
        {
            const QPointF at(20, 20);
            QWheelEvent event(at, view.mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view.viewport(), &event);
        };
        roll(-1);
        const QPoint moved = view.contentOffset();
        EXPECT_EQ(moved.y() > 0, c.down) << c.content.width() << "x" << c.content.height();
        EXPECT_EQ(moved.x() > 0, !c.down) << c.content.width() << "x" << c.content.height();
        EXPECT_TRUE(pulls.empty());
        view.setContentOffset({0, 0});
        roll(1);
        ASSERT_EQ(pulls.size(), 1u);
        EXPECT_EQ(pulls[0], c.down ? qmv::ScrollView::Edge::Top : qmv::ScrollView::Edge::Left);
    }
}
