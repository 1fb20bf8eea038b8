#include "project/DesignModel.h"

#include "DesignFixture.h"
#include "components/DesignComponent.h"
#include "components/dEtikett.h"
#include "platform/Cp1252.h"
#include "platform/FailsWith.h"
#include "platform/RuntimeError.h"
#include "project/DesignDraft.h"
#include "project/JavaGenerator.h"
#include "project/JavaImport.h"
#include "project/KVIReader.h"
#include "project/KVIWriter.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <functional>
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

// A new project carries nothing of the one before, its database password
// least of all; only the method texts, which belong to the program, stay.
TEST_F(DesignModelTest, NewProjectResetsEverythingButTheMethodTexts)
{
    model.list(1).load(1)->setVisible(true);
    model.list(2).load(1)->setVisible(true);
    model.WindowWidth = 800;
    model.WindowHeight = 600;
    model.Author = "Anna";
    model.Menus.push_back(std::make_shared<cMenu>());
    project::InitSQLFunctions(model.Sql);
    const auto methodTexts = model.Sql.SQLFunctionCode;
    model.Sql.SqlServer = "localhost";
    model.Sql.SqlUser = "root";
    model.Sql.SqlPassword = "geheim";
    model.Sql.SqlDatabase = "schule";
    model.Sql.SqlTable = "schueler";
    model.Sql.SQLFunctionFlags[2] = true;
    QSignalSpy cleared(&model, &DesignModel::selectionCleared);
    QSignalSpy layout(&model, &DesignModel::layoutRequested);
    model.newProject();
    EXPECT_EQ(cleared.count(), 2);
    EXPECT_EQ(layout.count(), 1);
    EXPECT_EQ(model.list(1).count(), 1);
    EXPECT_EQ(model.list(2).count(), 1);
    EXPECT_TRUE(model.visibleComponents().empty());
    EXPECT_EQ(model.Menus.size(), 1u);
    EXPECT_EQ(model.WindowWidth, 640);
    EXPECT_EQ(model.WindowHeight, 480);
    EXPECT_TRUE(model.Author.isEmpty());
    EXPECT_EQ(canvas.size(), QSize(640, 480));
    const SqlSettings& sql = model.Sql;
    EXPECT_EQ(QStringList({sql.SqlServer, sql.SqlUser, sql.SqlPassword, sql.SqlDatabase, sql.SqlTable}),
              QStringList({"", "", "", "", ""}));
    EXPECT_EQ(model.Sql.SQLFunctionFlags, (std::array<bool, 4>{}));
    EXPECT_EQ(model.Sql.SQLFunctionCode, methodTexts);
}

// Qt finds a leaving child in its parent's array of children from the front
// and closes the gap: components of a large design deleted from anywhere but
// the front made clearing grow with the square of their number. They go at
// once: deleted later, each would be touched once more, long after the
// caches forgot it.
TEST_F(DesignModelTest, NewProjectDeletesEachComponentAtOnceFromTheFrontOfTheCanvas)
{
    std::vector<QPointer<components::DesignComponent>> placed;
    for (int i = 1; i <= 10; ++i)
        for (int type : {1, 2, 1 + i % 4})
            placed.emplace_back(model.list(type).load(model.list(type).count()));
    auto* later = new QWidget(&canvas); // made after the components, stays
    const QObjectList staying = [&] {
        QObjectList list;
        for (QObject* child : canvas.children())
            if (std::find(placed.begin(), placed.end(), child) == placed.end())
                list.push_back(child);
        return list;
    }();
    std::vector<qsizetype> placeWhenDeleted;
    for (const auto& c : placed)
        QObject::connect(c.data(), &QObject::destroyed, [&](QObject* gone) {
            placeWhenDeleted.push_back(canvas.children().indexOf(gone));
        });
    model.newProject();
    EXPECT_EQ(placeWhenDeleted, std::vector<qsizetype>(placed.size(), 0));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(canvas.children(), staying);
    EXPECT_EQ(canvas.children().back(), later);
}

// A design built aside changes nothing until it replaces the design; one
// that is dropped takes its components with it, and one that replaces the
// design leaves the lists that others hold filled with its components.
using DesignDraftTest = testsupport::DesignFixture;

TEST_F(DesignDraftTest, ChangesNothingUntilItReplacesTheDesign)
{
    QPointer<components::DesignComponent> old = place(1, "hatAlt", 5, 5, 50, 20);
    components::ComponentList& labels = model.list(1);
    model.WindowWidth = 700;
    model.Sql.SqlPassword = "alt";
    QPointer<components::DesignComponent> dropped;
    {
        project::DesignDraft draft(model);
        dropped = draft.list(1).load(1);
        draft.keep(dropped);
        draft.WindowWidth = 900;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dropped.isNull());
    EXPECT_EQ(model.visibleComponents(), std::vector<components::DesignComponent*>{old.data()});
    EXPECT_EQ(model.WindowWidth, 700);

    project::DesignDraft draft(model);
    EXPECT_EQ(draft.Sql.SqlPassword, QString()) << "a draft starts without database settings";
    EXPECT_EQ(draft.Sql.SQLFunctionCode, model.Sql.SQLFunctionCode);
    components::DesignComponent* kept = draft.list(1).load(1);
    draft.list(1).load(2); // loaded but never kept: stays hidden
    draft.keep(kept);
    draft.WindowWidth = 900;
    draft.Sql.SqlServer = "neu";
    EXPECT_FALSE(kept->Visible());
    EXPECT_TRUE(old->Visible());

    model.replaceWith(draft);
    EXPECT_EQ(labels.count(), 3);
    EXPECT_EQ(labels.at(1), kept);
    EXPECT_EQ(model.visibleComponents(), std::vector<components::DesignComponent*>{kept});
    EXPECT_TRUE(old.isNull()) << "the former design is deleted at once";
    EXPECT_EQ(model.WindowWidth, 900);
    EXPECT_EQ(canvas.width(), 900);
    EXPECT_EQ(model.Sql.SqlServer, QStringLiteral("neu"));
    EXPECT_EQ(model.Sql.SqlPassword, QString());
}

// Each draft would otherwise build a template per type only to free the
// design's former ones: the lists a draft leaves behind serve the next one,
// emptied of whatever they held.
TEST_F(DesignDraftTest, TheNextDraftTakesTheListsTheLastOneLeftEmptied)
{
    std::vector<components::DesignComponent*> templates;
    for (int type = 1; type <= 15; ++type)
        templates.push_back(model.list(type).at(0));
    QPointer<components::DesignComponent> former = place(1, "hatAlt", 5, 5, 50, 20);
    {
        project::DesignDraft draft(model);
        draft.keep(draft.list(2).load(1));
        model.replaceWith(draft);
    }
    {
        project::DesignDraft draft(model);
        for (int type = 1; type <= 15; ++type) {
            EXPECT_EQ(draft.list(type).at(0), templates[type - 1]) << "type " << type;
            EXPECT_EQ(draft.list(type).count(), 1) << "type " << type;
        }
        draft.keep(draft.list(1).load(1));
        model.replaceWith(draft);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(former.isNull());
    EXPECT_EQ(model.list(1).at(0), templates[0]);
    EXPECT_EQ(model.list(1).count(), 2);
    EXPECT_EQ(model.list(2).count(), 1);
    EXPECT_EQ(model.visibleComponents().size(), 1u);
}

TEST_F(DesignModelTest, ReportFailureSetsAndClearsTheTag)
{
    model.reportFailure("Main.File.KVI.ReadKVIFile", platform::RuntimeError::subscriptOutOfRange());
    ASSERT_EQ(notices.reports.size(), 1u);
    EXPECT_EQ(notices.reports[0].errorFunction, QStringLiteral("Main.File.KVI.ReadKVIFile"));
    EXPECT_EQ(notices.reports[0].number, 9);
    EXPECT_TRUE(model.ErrorFunction.isEmpty());
}

// ---------------------------------------------------------------- loaded components and the selection

// The host's side of the seam: every announced component is wired so that
// its focus makes it the selection, and the model's selectionCleared empties
// the selection, as the designer window does. The log shows the order.
class AnnouncedComponentsTest : public testsupport::DesignFixture
{
protected:
    AnnouncedComponentsTest()
    {
        QObject::connect(&model, &DesignModel::componentLoaded, &model, [this](components::DesignComponent* c) {
            log << QStringLiteral("loaded %1 at %2").arg(c->QWidget::objectName()).arg(c->Left());
            announced << c;
            QObject::connect(c, &components::DesignComponent::GotFocus, &model, [this, c] {
                log << QStringLiteral("focus %1").arg(c->ObjectName());
                selection = c;
            });
        });
        QObject::connect(&model, &DesignModel::selectionCleared, &model, [this] { selection = nullptr; });
    }

    // An active window, without which Qt moves no focus offscreen.
    void activate()
    {
        canvas.resize(640, 480);
        canvas.show();
        canvas.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&canvas, 30000));
    }

    QStringList log;
    QList<components::DesignComponent*> announced;
    QPointer<components::DesignComponent> selection;
};

TEST_F(AnnouncedComponentsTest, LoadAnnouncesTheElementBeforeItIsMoved)
{
    model.list(2).at(0)->Move(7, 8, 50, 25);
    auto* c = place(2, QStringLiteral("hatKnopf1"), 100, 100, 80, 25);
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced[0], c);
    EXPECT_EQ(log, QStringList{QStringLiteral("loaded dButton(1) at 0")});
}

TEST_F(AnnouncedComponentsTest, ReaderAnnouncesEachComponentBeforeItsFocus)
{
    place(1, QStringLiteral("hatEtikett1"), 10, 10, 100, 20);
    place(2, QStringLiteral("hatKnopf1"), 10, 40, 80, 25);
    place(12, QStringLiteral("hatTabelle1"), 10, 80, 200, 100);
    const QByteArray bytes = platform::encodeCp1252(project::GenerateKVICode(model));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("projekt.kvi"));
    platform::writeFileBytes(path, bytes);
    model.newProject();
    log.clear();
    announced.clear();

    project::ReadKVIFile(model, path);

    ASSERT_TRUE(notices.reports.empty());
    // The file is read whole before its components take the selection in turn.
    EXPECT_EQ(log, (QStringList{QStringLiteral("loaded dEtikett(1) at 0"), QStringLiteral("loaded dButton(1) at 0"),
                                QStringLiteral("loaded dTabelle(1) at 0"), QStringLiteral("focus hatEtikett1"),
                                QStringLiteral("focus hatKnopf1"), QStringLiteral("focus hatTabelle1")}));
    // The last component loaded and focused is the selection.
    EXPECT_EQ(selection, model.list(12).at(1));
}

TEST_F(AnnouncedComponentsTest, JavaImportAnnouncesItsComponents)
{
    place(1, QStringLiteral("hatEtikett1"), 10, 10, 100, 20);
    place(2, QStringLiteral("hatKnopf1"), 10, 40, 80, 25);
    const QString java = project::GenerateCode(model, false, false);
    model.newProject();
    announced.clear();

    project::AnalyseCode(model, java);

    ASSERT_TRUE(notices.reports.empty());
    ASSERT_EQ(announced.size(), 2);
    EXPECT_EQ(announced[0], model.list(1).at(1));
    EXPECT_EQ(announced[1], model.list(2).at(1));
}

TEST_F(AnnouncedComponentsTest, NewProjectLeavesNoFreedComponentSelected)
{
    activate();
    auto* label = place(1, QStringLiteral("hatEtikett1"), 10, 10, 100, 20);
    place(2, QStringLiteral("hatKnopf1"), 10, 40, 80, 25);
    label->SetFocus();
    ASSERT_EQ(selection, label);

    place(3, QStringLiteral("hatTextfeld1"), 10, 70, 80, 25);
    log.clear();

    model.newProject();

    // The focus goes to the canvas: hiding the label does not hand it, and
    // the selection with it, from one component about to be freed to the next.
    EXPECT_EQ(log, QStringList());
    EXPECT_EQ(selection, nullptr);
    EXPECT_TRUE(canvas.hasFocus());
}

// The changed mark compares the design with its saved state, on a canvas
// that is shown as the designer's is.
class ChangedMarkTest : public ::testing::Test
{
protected:
    ChangedMarkTest()
    {
        canvas.resize(640, 480);
        canvas.show();
        label = model.list(1).load(1);
        label->Move(20, 20, 100, 20);
        label->setObjectName(QStringLiteral("hatEtikett1"));
        label->setVisible(true);
        model.markUnchanged();
    }

    QWidget canvas;
    platform::RecordingNotices notices;
    DesignModel model{&canvas, &notices};
    components::DesignComponent* label = nullptr;
};

struct MarkCase
{
    const char* name;
    std::function<void(DesignModel&, components::DesignComponent*)> edit;
    bool changed;
};

class ChangedMarkEditTest : public ChangedMarkTest, public ::testing::WithParamInterface<MarkCase>
{
};

TEST_P(ChangedMarkEditTest, FollowsTheData)
{
    GetParam().edit(model, label);
    EXPECT_EQ(model.isChanged(), GetParam().changed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedMarkEditTest,
    ::testing::Values(
        MarkCase{"Moved", [](DesignModel&, components::DesignComponent* c) { c->setLeft(30); }, true},
        MarkCase{"MovedBack",
                 [](DesignModel&, components::DesignComponent* c) {
                     c->setLeft(30);
                     c->setLeft(20);
                 },
                 false},
        MarkCase{"Resized", [](DesignModel&, components::DesignComponent* c) { c->setCanvasWidth(140); }, true},
        MarkCase{"Deleted", [](DesignModel&, components::DesignComponent* c) { c->setVisible(false); }, true},
        MarkCase{"Placed",
                 [](DesignModel& m, components::DesignComponent*) {
                     components::DesignComponent* c = m.list(2).load(1);
                     c->Move(20, 60, 80, 25);
                     c->setVisible(true);
                 },
                 true},
        MarkCase{"PlacedAndDeleted",
                 [](DesignModel& m, components::DesignComponent*) {
                     components::DesignComponent* c = m.list(2).load(1);
                     c->setVisible(true);
                     c->setVisible(false);
                 },
                 false},
        MarkCase{"NewCaption",
                 [](DesignModel& m, components::DesignComponent* c) {
                     m.setComponentProperty(c, QStringLiteral("Caption"), QStringLiteral("Neu"));
                 },
                 true},
        MarkCase{"SameCaption",
                 [](DesignModel& m, components::DesignComponent* c) {
                     m.setComponentProperty(c, QStringLiteral("Caption"), c->getProperty(QStringLiteral("Caption")));
                 },
                 false},
        MarkCase{"RefusedValue",
                 [](DesignModel& m, components::DesignComponent* c) {
                     EXPECT_ANY_THROW(m.setComponentProperty(c, QStringLiteral("FontSize"), 99999999));
                 },
                 false},
        MarkCase{"AuthorComparedAfterADialog",
                 [](DesignModel& m, components::DesignComponent*) {
                     m.Author = QStringLiteral("Lea");
                     m.compareSettings();
                 },
                 true},
        MarkCase{"AuthorBackAsSaved",
                 [](DesignModel& m, components::DesignComponent*) {
                     m.Author = QStringLiteral("Lea");
                     m.compareSettings();
                     m.Author.clear();
                     m.compareSettings();
                 },
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// The mark says whether the project file would differ from the saved one:
// a value the file holds alike (a place that rounds to the same pixel)
// leaves it as it is.
struct FileMarkCase
{
    const char* name;
    std::function<void(DesignModel&, components::DesignComponent*)> edit;
    bool changed;
};

class ChangedMarkFileTest : public ChangedMarkTest, public ::testing::WithParamInterface<FileMarkCase>
{
};

TEST_P(ChangedMarkFileTest, IsSetExactlyWhenTheFileWouldDiffer)
{
    const QString saved = GenerateKVICode(model);
    GetParam().edit(model, label);
    model.compareSettings();
    EXPECT_EQ(model.isChanged(), GetParam().changed);
    EXPECT_EQ(GenerateKVICode(model) != saved, GetParam().changed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedMarkFileTest,
    ::testing::Values(
        FileMarkCase{"LeftRoundingToTheSamePixel",
                     [](DesignModel& m, components::DesignComponent* c) {
                         m.setComponentProperty(c, QStringLiteral("Left"), 20.4);
                     },
                     false},
        FileMarkCase{"LeftRoundingToTheNextPixel",
                     [](DesignModel& m, components::DesignComponent* c) {
                         m.setComponentProperty(c, QStringLiteral("Left"), 20.6);
                     },
                     true},
        FileMarkCase{"AuthorOfOtherText",
                     [](DesignModel& m, components::DesignComponent*) { m.Author = QStringLiteral("Lea"); }, true},
        FileMarkCase{"DatabaseTable",
                     [](DesignModel& m, components::DesignComponent*) { m.Sql.SqlTable = QStringLiteral("Kunden"); },
                     true}),
    [](const auto& info) { return std::string(info.param.name); });

// A design put in place of another has no saved state until it is saved.
TEST_F(ChangedMarkTest, AReplacedDesignCountsAsChangedUntilSaved)
{
    DesignDraft draft(model);
    model.replaceWith(draft);
    EXPECT_TRUE(model.isChanged());
    model.markUnchanged();
    EXPECT_FALSE(model.isChanged());
    model.newProject();
    EXPECT_FALSE(model.isChanged());
}
