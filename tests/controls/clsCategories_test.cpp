/*
 * Checks the category list through its public calls: Add stores each category with an opened flag
 * and raises ItemAdded, text that reads as a number selects by position, an empty list raises
 * error 9 for position one, Remove raises ItemRemoved whether or not a key matched, and Clear
 * raises CollectionCleared while categories already handed out stay usable.
 */
#include "controls/clsCategories.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace vantrel;

TEST(clsCategories, AddStoresOpenedAndRaisesItemAdded)
{
    clsCategories list;
    QSignalSpy added(&list, &clsCategories::ItemAdded);
    list.Add("a", "A");
    // With false the category starts closed; the two-argument call above leaves it opened.
    list.Add("b", "B", false);
    EXPECT_EQ(added.count(), 2);
    EXPECT_TRUE(list.GetCategory("a")->Opened());
    EXPECT_FALSE(list.GetCategory("b")->Opened());
    EXPECT_EQ(list.GetCategory("b")->Properties()->Count(), 0);
}

TEST(clsCategories, TextTwoIsThePositionNotTheKey)
{
    clsCategories list;
    list.Add("2", "key two");
    list.Add("x", "position two");
    // "2" is read as position two, so the second category, keyed "x", is found even though the
    // first one's key is literally "2".
    EXPECT_EQ(list.GetCategory(QStringLiteral("2"))->Caption(), "position two");
}

TEST(clsCategories, EmptyListFailsForPositionOne)
{
    clsCategories list;
    EXPECT_EQ(list.Count(), 0);
    try {
        list.GetCategory(1);
        FAIL();
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), 9);
    }
}

TEST(clsCategories, RemoveRaisesItemRemovedEvenWhenNothingMatches)
{
    clsCategories list;
    list.Add("a", "A");
    QSignalSpy removed(&list, &clsCategories::ItemRemoved);
    list.Remove("z");
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(list.Count(), 1);
    list.Remove("a");
    EXPECT_EQ(removed.count(), 2);
    EXPECT_EQ(list.Count(), 0);
}

TEST(clsCategories, ClearRaisesCollectionClearedAndHeldCategoriesLiveOn)
{
    clsCategories list;
    auto held = list.Add("a", "A");
    held->AddProperty("p", "P", tBoolean);
    QSignalSpy cleared(&list, &clsCategories::CollectionCleared);
    list.Clear();
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(list.Count(), 0);
    // Clear only empties the list; the handle returned by Add keeps the category and its property,
    // whose tBoolean default is true.
    EXPECT_EQ(held->Properties()->GetProperty("p")->Value(), QVariant(true));
}
