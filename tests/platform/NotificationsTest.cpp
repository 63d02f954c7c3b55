/*
 * Exercises the shared notification centre: delivery by name, removal of observers, and changes to
 * the list while a post is running. The tests use one instance, so each leaves it without its
 * observers, by removeObserver or by the death of the owning QObject. The callbacks hold
 * references to locals of their test, which must not be called once it has returned.
 */
#include "platform/Notifications.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using qmv::Notification;
using qmv::NotificationCenter;

TEST(NotificationCenter, DeliversByNameInOrderWithObject)
{
    auto& center = NotificationCenter::instance();
    QObject owner;
    std::vector<QString> seen;
    center.addObserver(&owner, "QMV_OnInitFinish",
                       [&](const Notification& n) { seen.push_back("a" + n.object.toString()); });
    center.addObserver(&owner, "QMV_OnInitFinish",
                       [&](const Notification& n) { seen.push_back("b" + n.object.toString()); });
    center.addObserver(&owner, "other", [&](const Notification&) { seen.push_back("x"); });
    // Both observers of this name answer in the order they were added, giving a5000 then b5000,
    // while "other" stays silent.
    center.post("QMV_OnInitFinish", QStringLiteral("5000"));
    EXPECT_EQ(seen, (std::vector<QString>{"a5000", "b5000"}));
    center.removeObserver(&owner);
    // Removal by owner alone dropped both observers of this name, so the size stays at 2.
    center.post("QMV_OnInitFinish");
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(center.addObserver(nullptr, "x", [](const Notification&) {}), 0);
}

TEST(NotificationCenter, ListenersMayChangeWhileWalked)
{
    auto& center = NotificationCenter::instance();
    auto first = std::make_unique<QObject>();
    auto second = std::make_unique<QObject>();
    QObject third;
    int secondCalls = 0, addedCalls = 0, firstCalls = 0;
    center.addObserver(first.get(), "n",
                       [&](const Notification&)
                       {
                           ++firstCalls;
                           // This observer was added before second's, so the walk has yet to reach
                           // that one; with its owner deleted, secondCalls must stay 0.
                           second.reset(); // an observer further on goes away
                           center.addObserver(&third, "n", [&](const Notification&) { ++addedCalls; });
                           center.removeObserver(first.get(), "n"); // and this one leaves
                       });
    center.addObserver(second.get(), "n", [&](const Notification&) { ++secondCalls; });
    center.post("n");
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(addedCalls, 0); // added during the walk: heard from the next post on
    center.post("n");
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(addedCalls, 1);
    center.removeObserver(&third);
}

TEST(NotificationCenter, OwnerDeletedDropsItsObservers)
{
    auto& center = NotificationCenter::instance();
    int calls = 0;
    {
        QObject owner;
        center.addObserver(&owner, "gone", [&](const Notification&) { ++calls; });
        EXPECT_TRUE(center.hasObserver(&owner, "gone"));
    }
    // The owner died at the brace above with no removeObserver call, and that alone must end
    // delivery.
    center.post("gone");
    EXPECT_EQ(calls, 0);
}
