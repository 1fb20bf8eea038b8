#include "project/DesignModel.h"

#include "components/DesignComponent.h"
#include "components/dEtikett.h"
#include "platform/FailsWith.h"
#include "platform/RuntimeError.h"

#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

using namespace project;

class DesignModelTest : public ::testing::Test
{
protected:
    QWidget canvas;
    platform::RecordingNotices notices;
    DesignModel model{&canvas, &notices};
};

TEST_F(DesignModelTest, StartsWithTemplatesOnly)
{
    EXPECT_EQ(model.WindowWidth, 640);
    EXPECT_EQ(model.WindowHeight, 480);
    EXPECT_EQ(model.Menus.size(), 1u);
    for (int t = 1; t <= 15; ++t)
        EXPECT_EQ(model.list(t).count(), 1) << t;
    EXPECT_EQ(&model.list("dEtikett"), &model.list(1));
    EXPECT_FALSE(model.list(1).at(0)->Visible());
}

TEST_F(DesignModelTest, NewElementIsHiddenAtTemplatePlace)
{
    auto& labels = model.list(1);
    labels.at(0)->Move(3, 4, 50, 25);
    auto* c = labels.load(1);
    EXPECT_FALSE(c->Visible());
    EXPECT_FLOAT_EQ(c->Left(), 3);
    EXPECT_FLOAT_EQ(c->CanvasWidth(), 50);
    EXPECT_EQ(labels.count(), 2);
    // Loading a loaded element fails with 360, beyond the end with 9.
    EXPECT_TRUE(failsWith(360, [&] { labels.load(1); }));
    EXPECT_TRUE(failsWith(9, [&] { labels.load(5); }));
    EXPECT_TRUE(failsWith(9, [&] { labels.at(7); }));
}

TEST_F(DesignModelTest, WalkersSkipHiddenElements)
{
    auto& labels = model.list(1);
    auto* a = labels.load(1);
    auto* b = labels.load(2);
    a->setVisible(true);
    b->setVisible(true);
    auto* button = model.list(2).load(1);
    button->setVisible(true);
    a->setVisible(false); // deleted
    auto all = model.visibleComponents();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], b);
    EXPECT_EQ(all[1], button);
    // A deleted element still counts until its list is emptied.
    EXPECT_EQ(labels.count(), 3);
}

TEST_F(DesignModelTest, NewProjectResetsAllButSql)
{
    model.list(1).load(1)->setVisible(true);
    model.list(2).load(1)->setVisible(true);
    model.WindowWidth = 800;
    model.WindowHeight = 600;
    model.Author = "Anna";
    model.Menus.push_back(std::make_shared<cMenu>());
    model.Sql.SqlServer = "localhost";
    model.Sql.SQLFunctionFlags[2] = true;
    QSignalSpy cleared(&model, &DesignModel::selectionCleared);
    QSignalSpy layout(&model, &DesignModel::layoutRequested);
    model.newProject();
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(layout.count(), 1);
    EXPECT_EQ(model.list(1).count(), 1);
    EXPECT_EQ(model.list(2).count(), 1);
    EXPECT_TRUE(model.visibleComponents().empty());
    EXPECT_EQ(model.Menus.size(), 1u);
    EXPECT_EQ(model.WindowWidth, 640);
    EXPECT_EQ(model.WindowHeight, 480);
    EXPECT_TRUE(model.Author.isEmpty());
    EXPECT_EQ(canvas.size(), QSize(640, 480));
    EXPECT_EQ(model.Sql.SqlServer, QStringLiteral("localhost"));
    EXPECT_TRUE(model.Sql.SQLFunctionFlags[2]);
}

TEST_F(DesignModelTest, ReportFailureSetsAndClearsTheTag)
{
    model.reportFailure("Main.File.KVI.ReadKVIFile", platform::RuntimeError::subscriptOutOfRange());
    ASSERT_EQ(notices.reports.size(), 1u);
    EXPECT_EQ(notices.reports[0].errorFunction, QStringLiteral("Main.File.KVI.ReadKVIFile"));
    EXPECT_EQ(notices.reports[0].number, 9);
    EXPECT_TRUE(model.ErrorFunction.isEmpty());
}
