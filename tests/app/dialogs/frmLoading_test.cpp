#include "app/dialogs/frmLoading.h"

#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

struct PlaceCase
{
    const char* name;
    QRect owner;
};

class frmLoadingPlaceTest : public ::testing::TestWithParam<PlaceCase>
{
};

TEST_P(frmLoadingPlaceTest, OpensCentredOnItsOwner)
{
    QWidget owner;
    owner.setGeometry(GetParam().owner);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    auto* child = new QWidget(&owner); // the owner may be any widget of the window
    app::frmLoading loading(child);
    loading.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&loading));

    const QPoint offset = loading.geometry().center() - owner.geometry().center();
    // Halves of odd sizes round either way.
    EXPECT_LE(std::abs(offset.x()), 2) << offset.x();
    EXPECT_LE(std::abs(offset.y()), 2) << offset.y();
}

INSTANTIATE_TEST_SUITE_P(Cases, frmLoadingPlaceTest,
                         ::testing::Values(PlaceCase{"MainWindowAtItsStartSize", QRect(200, 150, 865, 480)},
                                           PlaceCase{"SmallWindowFarDown", QRect(600, 500, 400, 200)}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
