#include "ui/QMVUIBaseView.h"

#include "ui/QMVUIBaseObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Records its own destruction in a shared log.
class Tracked : public QObject
{
public:
    Tracked(std::vector<int>* log, int id)
        : m_log(log)
        , m_id(id)
    {
    }
    ~Tracked() override { m_log->push_back(m_id); }

private:
    std::vector<int>* m_log;
    int m_id;
};

class FramedView : public QMVUIBaseView
{
public:
    void InitData() override
    {
        ++initCount;
        sizeAtInit = size();
    }
    int initCount = 0;
    QSize sizeAtInit;
};

} // namespace

TEST(QMVUIBaseView, ListIsAbsentUntilARealObjectArrives)
{
    QMVUIBaseView view;
    view.AddObject(std::unique_ptr<QObject>());
    EXPECT_FALSE(view.ObjectList().HasList());
    view.AddObject(std::make_unique<QObject>());
    EXPECT_TRUE(view.ObjectList().HasList());
    EXPECT_EQ(view.ObjectList().GetCount(), 1);
}

TEST(QMVUIBaseView, ListedObjectsDieWithTheOwnerInListOrder)
{
    std::vector<int> log;
    Tracked* kept = nullptr;
    std::unique_ptr<Tracked> returned;
    {
        auto owner = std::make_unique<QMVUIBaseView>();
        owner->AddObject(std::make_unique<Tracked>(&log, 1));
        kept = owner->AddObject(std::make_unique<Tracked>(&log, 2));
        owner->AddObject(std::make_unique<Tracked>(&log, 3));
        returned = owner->RemoveObject(kept);
        EXPECT_EQ(owner->RemoveObject(kept), nullptr) << "removing twice gives nothing";
        EXPECT_TRUE(log.empty());
    }
    EXPECT_EQ(log, (std::vector<int>{1, 3}));
    ASSERT_EQ(returned.get(), kept) << "a removed object is the caller's again";
    returned.reset();
    EXPECT_EQ(log, (std::vector<int>{1, 3, 2}));
}

TEST(QMVUIBaseView, AnObjectDeletedElsewhereIsNotDeletedAgain)
{
    std::vector<int> log;
    auto* child = new Tracked(&log, 7);
    {
        QMVUIBaseObject owner;
        owner.AddObject(std::unique_ptr<Tracked>(child));
        delete child;
        EXPECT_EQ(log, (std::vector<int>{7}));
    }
    EXPECT_EQ(log, (std::vector<int>{7}));
}

TEST(QMVUIBaseView, RemovingFromANeverUsedListMakesItEmpty)
{
    QMVUIBaseObject owner;
    QObject stranger;
    EXPECT_EQ(owner.RemoveObject(&stranger), nullptr);
    EXPECT_TRUE(owner.ObjectList().HasList());
    EXPECT_EQ(owner.ObjectList().GetCount(), 0);
}

TEST(QMVUIBaseView, InitDataRunsOnceBeforeTheFrame)
{
    auto* view = QMVMakeView<FramedView>(QRect(0, 0, 300, 200));
    EXPECT_EQ(view->initCount, 1);
    EXPECT_NE(view->sizeAtInit, QSize(300, 200));
    EXPECT_EQ(view->frame(), QRect(0, 0, 300, 200));
    delete view;
}

TEST(QMVUIBaseView, HooksOfThePlainViewDoNothing)
{
    QMVUIBaseView view;
    StockUserInfo* none = nullptr;
    view.SetStock(none);
    view.RequestData(none);
    EXPECT_EQ(view.GetStock(), nullptr);
    EXPECT_EQ(view.pageType(), 0);
    view.setPageType(0x300004);
    EXPECT_EQ(view.pageType(), 0x300004);
}
