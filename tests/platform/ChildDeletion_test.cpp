/*
 * Checks platform::deleteChildrenNow and deleteChildrenLater, which delete a list of widgets
 * either at once or through deferred-delete events. The parameterised test builds parents and
 * children from a layout string. For each deleted child it records that child's index among its
 * parent's children when it is destroyed. It then checks that every handed-over widget is gone,
 * that in fromFront cases each one left from index 0, and that the staying children keep their
 * creation order. A second test hands over a null pointer, children of two parents and a
 * parentless widget.
 */
#include "platform/ChildDeletion.h"

#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>
#include <tuple>

namespace {

// The parents' children in the order they were made, parents apart by '|':
// 'd' is deleted, 's' stays; an upper-case letter is a shown widget. Moving
// the staying ones behind pays only when they are fewer than the deleted
// ones of their parent.
struct DeletionCase
{
    // Read one character at a time; "DDD|DdD" gives two parents with three deleted children each.
    QString children;
    // When true, every deleted child must have been at index 0 of its parent when destroyed; for
    // example "sSDdDd" has four deleted and two staying. When false, only the deletions and the
    // order of the rest are checked; for example "sSsdS" has one deleted and four staying.
    bool fromFront;
};

// Each layout is deleted later and at once.
using DeletionRun = std::tuple<DeletionCase, bool>;

class ChildDeletionTest : public ::testing::TestWithParam<DeletionRun>
{
protected:
    const DeletionCase& layout() const { return std::get<0>(GetParam()); }
    // true calls deleteChildrenNow, false deleteChildrenLater.
    bool now() const { return std::get<1>(GetParam()); }
};

TEST_P(ChildDeletionTest, LeaveFromTheFrontWhenThatPaysAndTheOthersKeepTheirOrder)
{
    QWidget top;
    top.resize(200, 200);
    // top is shown so that an upper-case child, set visible, really is a shown widget and not one
    // hidden by a hidden ancestor.
    top.show();
    // The first parent exists before the loop, so a layout without '|' still has one; staying
    // starts with one list to match.
    std::vector<QWidget*> parents{new QWidget(&top)};
    std::vector<QWidget*> deleted;
    std::vector<QPointer<QWidget>> deletedAlive;
    std::vector<std::vector<QPointer<QWidget>>> staying(1);
    std::vector<qsizetype> placeWhenDeleted;
    for (const QChar kind : layout().children) {
        if (kind == QLatin1Char('|')) {
            parents.push_back(new QWidget(&top));
            staying.emplace_back();
            continue;
        }
        QWidget* parent = parents.back();
        auto* child = new QWidget(parent);
        child->setVisible(kind.isUpper());
        if (kind.toLower() == QLatin1Char('d')) {
            deleted.push_back(child);
            deletedAlive.emplace_back(child);
            // gone is still listed in parent's children when destroyed is emitted, so indexOf
            // records its place at that moment; parent is captured by value because the loop
            // variable changes.
            QObject::connect(child, &QObject::destroyed, [parent, &placeWhenDeleted](QObject* gone) {
                placeWhenDeleted.push_back(parent->children().indexOf(gone));
            });
        } else {
            staying.back().emplace_back(child);
        }
    }
    // Handed over last first, as the lists unload them.
    const std::vector<QWidget*> handedOver(deleted.rbegin(), deleted.rend());
    if (now()) {
        platform::deleteChildrenNow(handedOver);
    } else {
        platform::deleteChildrenLater(handedOver);
        for (const auto& d : deletedAlive)
            EXPECT_FALSE(d.isNull()) << "deleted before the posted deletions ran";
        // Delivers the pending DeferredDelete events of every receiver (nullptr) without running
        // an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    for (const auto& d : deletedAlive)
        EXPECT_TRUE(d.isNull());
    // One destroyed signal per deleted child; ASSERT stops here so the checks below never compare
    // against a short list.
    ASSERT_EQ(placeWhenDeleted.size(), deleted.size());
    if (layout().fromFront)
        EXPECT_EQ(placeWhenDeleted, std::vector<qsizetype>(deleted.size(), 0));
    // Compared as standard vectors: Qt's comparison of two empty lists
    // hands a null pointer to memcmp.
    for (size_t p = 0; p < parents.size(); ++p) {
        // The staying children of parent p, in creation order, must be all that is left under it.
        std::vector<QObject*> expected;
        for (const auto& s : staying[p])
            expected.push_back(s.data());
        const QObjectList& children = parents[p]->children();
        EXPECT_EQ(std::vector<QObject*>(children.begin(), children.end()), expected) << "parent " << p;
    }
}

// Combine pairs each of the nine layouts with both ways of deleting, giving eighteen cases.
INSTANTIATE_TEST_SUITE_P(Layouts, ChildDeletionTest,
                         ::testing::Combine(::testing::Values(DeletionCase{QStringLiteral("DDD"), true},
                                           DeletionCase{QStringLiteral("sSDdDd"), true},
                                           DeletionCase{QStringLiteral("sDdSDdsDdS"), true},
                                           DeletionCase{QStringLiteral("DdsS"), true},
                                           DeletionCase{QStringLiteral("sSsdS"), false},
                                           DeletionCase{QStringLiteral("sDsdsD"), false},
                                           // Components spread over layers.
                                           DeletionCase{QStringLiteral("DDD|DdD|dDD"), true},
                                           DeletionCase{QStringLiteral("sDdD|DDsDd|s"), true},
                                           DeletionCase{QStringLiteral("sSsdS|DdDsD"), false}),
                                            ::testing::Bool()),
                         testsupport::caseNames([](const DeletionRun& run) {
                             // The layout string with " now" or " later" appended is handed to
                             // caseNames to name the case.
                             return std::get<0>(run).children + (std::get<1>(run) ? QStringLiteral(" now")
                                                                                    : QStringLiteral(" later"));
                         }));

class ChildDeletionParents : public ::testing::TestWithParam<bool>
{
};

TEST_P(ChildDeletionParents, WidgetsOfAnotherParentOrNoneAreDeletedToo)
{
    QWidget first, second;
    // a and b have different parents and c has none; together with a leading nullptr they go into
    // one call, and all three must end up deleted.
    QPointer<QWidget> a = new QWidget(&first), b = new QWidget(&second), c = new QWidget;
    if (GetParam()) {
        platform::deleteChildrenNow({nullptr, a.data(), b.data(), c.data()});
    } else {
        platform::deleteChildrenLater({nullptr, a.data(), b.data(), c.data()});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
    EXPECT_TRUE(c.isNull());
}

INSTANTIATE_TEST_SUITE_P(WhenDeleted, ChildDeletionParents, ::testing::Bool(),
                         testsupport::caseNames([](bool now) { return QString(now ? "now" : "later"); }));

} // namespace
