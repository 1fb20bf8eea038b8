// Unsaved work in the main window: which edits count as changes, the title
// that shows them, and the save question when the window closes, the
// program ends through "&Beenden" or the desktop session ends.
#include "DialogHook.h"
#include "MainWindowFixture.h"
#include "SaveQuestionHook.h"

#include "app/canvas/DesignCanvas.h"
#include "app/dialogs/frmProjectSettings.h"
#include "components/DesignComponent.h"
#include "controls/ctlButton.h"
#include "controls/ctlPropertyList.h"
#include "platform/CommonDialog.h"
#include "platform/Cp1252.h"
#include "project/DesignModel.h"
#include "project/KVIWriter.h"
#include "project/cMenu.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class MainWindowUnsaved : public apptest::MainWindowFixture
{
protected:
    // Appends a component to list 1 at the next free index and places it visibly at (20, 20), 120
    // x 40, under a fixed name. The model's changed state is left as the load made it; callers
    // decide whether it counts.
    components::DesignComponent* placeLabel()
    {
        auto& list = window->model().list(1);
        components::DesignComponent* c = list.load(list.count());
        c->Move(20, 20, 120, 40);
        c->setObjectName(QStringLiteral("hatEtikett1"));
        c->setVisible(true);
        return c;
    }
    // Places a label in the shown window's design, which then counts as
    // changed; the design's project text as it would be saved.
    QByteArray changeTheDesign()
    {
        placeLabel();
        // forgetSavedState makes the design count as changed without any further edit. The text is
        // produced after that call, so it is exactly what a save would now write.
        window->model().forgetSavedState();
        return platform::encodeCp1252(project::GenerateKVICode(window->model()));
    }
    // The save dialog's next answer, a new file.
    QString saveDialogAnswer()
    {
        const QString path = dir.filePath(QStringLiteral("neu.kvi"));
        // Queued, not used at once: only a later save that shows the file dialog takes it.
        backend->answers.push_back(platform::CommonDialogAnswer::file(path));
        return path;
    }
    QByteArray bytesOf(const QString& path) const
    {
        QFile file(path);
        // An empty array stands for a missing file, so tests can compare with it to prove that
        // nothing was saved.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::shared_ptr<platform::RecordingCommonDialogBackend> backend =
        std::make_shared<platform::RecordingCommonDialogBackend>();
    platform::ScopedCommonDialogBackend scope{backend};
    QTemporaryDir dir;
};

// --- What counts as a change ---

struct EditCase
{
    const char* name;
    // Runs one user action on the shown window; the label from placeLabel is passed in for cases
    // that act on it.
    std::function<void(app::frmMain&, components::DesignComponent*)> edit;
    // Whether the action must leave the design changed and the title marked with '*'.
    bool changes;
};

class MainWindowEditTest : public MainWindowUnsaved, public ::testing::WithParamInterface<EditCase>
{
};

TEST_P(MainWindowEditTest, EditsMarkTheDesignChanged)
{
    app::frmMain& w = buildAndShow();
    components::DesignComponent* c = placeLabel();
    // settle lets the queued events of the placement run before the baseline is taken; otherwise
    // they could mark the design changed after markUnchanged.
    settle();
    // The label belongs to the design as it was saved.
    w.model().markUnchanged();
    ASSERT_FALSE(w.model().isChanged());

    GetParam().edit(w, c);
    settle();

    EXPECT_EQ(w.model().isChanged(), GetParam().changes);
    // The title's trailing '*' must follow the changed state in both directions.
    EXPECT_EQ(w.windowTitle().endsWith(QLatin1Char('*')), GetParam().changes);
}

// A dialog that changes the model as its user would.
void runDialogChanging(app::frmMain& w, const std::function<void(project::DesignModel&)>& change,
                       QAction* (app::frmMain::*item))
{
    // The hook takes the window by reference and the change by copy, changes the model as the
    // dialog's user would, and returns 1 as if accepted. item is a member pointer, so one helper
    // serves every menu command.
    w.modal().setHook([&w, change](QDialog&) {
        change(w.model());
        return 1;
    });
    (w.*item)->trigger();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MainWindowEditTest,
    ::testing::Values(
        EditCase{"PlacingAComponent",
                 [](app::frmMain& w, components::DesignComponent*) {
                     // A drag from (200, 200) to (300, 260) spans a 100 x 60 band, which places a
                     // component of the selected tool.
                     emit w.picContainer()->MouseDown(1, 0, 200, 200);
                     emit w.picContainer()->MouseMove(1, 0, 300, 260);
                     emit w.picContainer()->MouseUp(1, 0, 300, 260);
                 },
                 true},
        EditCase{"ABandTooSmallToPlace",
                 [](app::frmMain& w, components::DesignComponent*) {
                     // A 5 x 5 band is too small and places nothing, so nothing is changed.
                     emit w.picContainer()->MouseDown(1, 0, 200, 200);
                     emit w.picContainer()->MouseMove(1, 0, 205, 205);
                     emit w.picContainer()->MouseUp(1, 0, 205, 205);
                 },
                 false},
        EditCase{"MovingAComponent",
                 [](app::frmMain&, components::DesignComponent* c) {
                     // 30 and 20 pixels in twips.
                     emit c->MouseDown(1, 0, 5, 5);
                     // 455 - 5 = 450 twips and 305 - 5 = 300 twips: 15 twips a pixel.
                     emit c->MouseMove(1, 0, 455, 305);
                     emit c->MouseUp(1, 0, 455, 305);
                 },
                 true},
        EditCase{"MovingAComponentBackOntoItsPlace",
                 [](app::frmMain&, components::DesignComponent* c) {
                     emit c->MouseDown(1, 0, 5, 5);
                     emit c->MouseMove(1, 0, 455, 305);
                     // The mouse is reported on the moved component.
                     emit c->MouseMove(1, 0, -445, -295);
                     // -445 = 5 - 450 and -295 = 5 - 300 in the moved component's coordinates lead
                     // back to the first spot, so the net move is zero and nothing counts as
                     // changed.
                     emit c->MouseUp(1, 0, -445, -295);
                 },
                 false},
        EditCase{"ClickOnAComponentOffTheGrid",
                 [](app::frmMain& w, components::DesignComponent* c) {
                     // Placed with the grid off; the click snaps it.
                     c->setLeft(23);
                     // The baseline is taken again after setLeft, so only what the click itself
                     // does can mark the design.
                     w.model().markUnchanged();
                     emit c->MouseDown(1, 0, 5, 5);
                     emit c->MouseUp(1, 0, 5, 5);
                 },
                 true},
        EditCase{"ClickOnAComponentOnTheGrid",
                 [](app::frmMain&, components::DesignComponent* c) {
                     // The label from placeLabel already lies on the grid, so a click moves
                     // nothing.
                     emit c->MouseDown(1, 0, 5, 5);
                     emit c->MouseUp(1, 0, 5, 5);
                 },
                 false},
        EditCase{"HoveringOverAComponent",
                 [](app::frmMain&, components::DesignComponent* c) { emit c->MouseMove(0, 0, 40, 30); }, false},
        EditCase{"ResizingAComponent",
                 [](app::frmMain&, components::DesignComponent* c) {
                     // The grip works only on the focused component; 450 twips across, 30 pixels,
                     // widens it.
                     c->SetFocus();
                     c->gripDown(1, 0, 0);
                     c->gripMove(450, 0);
                     c->gripUp();
                 },
                 true},
        EditCase{"SameValueForTheCaption",
                 [](app::frmMain& w, components::DesignComponent* c) {
                     // The grid's "value" row is the Caption property; sending back the value it
                     // holds must not count as a change.
                     w.SelectedComponent = c;
                     QString key = QStringLiteral("value");
                     QVariant value = c->getProperty(QStringLiteral("Caption"));
                     emit w.plProperties()->PropertyChanged(key, value);
                 },
                 false},
        EditCase{"SameChoiceInTheList",
                 [](app::frmMain& w, components::DesignComponent* c) {
                     w.SelectedComponent = c;
                     QString key = QStringLiteral("align");
                     // The list's choice arrives as text, so the Align value is turned into a
                     // string as the grid would send it.
                     QVariant value = c->getProperty(QStringLiteral("Align")).toString();
                     emit w.plProperties()->PropertyChanged(key, value);
                 },
                 false},
        EditCase{"CollectionEditorCancelled",
                 [](app::frmMain& w, components::DesignComponent*) {
                     // A component from list 9 gets a "*combovalues" row with a browse button.
                     auto& list = w.model().list(9);
                     components::DesignComponent* box = list.load(list.count());
                     box->Move(20, 100, 120, 20);
                     box->setVisible(true);
                     // New baseline, so adding the component itself doesn't count.
                     w.model().markUnchanged();
                     w.SelectedComponent = box;
                     w.LoadProperties();
                     vantrel::ctlPropertyList* grid = w.plProperties();
                     // An opener that does nothing makes the collection editor close at once as if
                     // cancelled.
                     grid->setCollectionEditorOpener([](QWidget*, const vantrel::CollectionCheck&) {});
                     const int row = grid->RowKeys().indexOf(QStringLiteral("*combovalues"));
                     // Rows are 19 pixels high and numbered from 1; (row - 1) * 19 + 9 hits the
                     // middle of the row, and width - 40 lands in the value column.
                     QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(grid->width() - 40, (row - 1) * 19 + 9));
                     ASSERT_TRUE(grid->cmdBrowse()->isVisible());
                     QTest::mouseClick(grid->cmdBrowse(), Qt::LeftButton);
                 },
                 false},
        EditCase{"DeletingAComponent",
                 [](app::frmMain& w, components::DesignComponent* c) {
                     // Delete reaches the design only while the window is active and the component
                     // has the keyboard; if no widget has focus, the key goes to the component.
                     QApplication::setActiveWindow(&w);
                     c->SetFocus();
                     w.SelectedComponent = c;
                     QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : c, Qt::Key_Delete);
                 },
                 true},
        EditCase{"EditingAProperty",
                 [](app::frmMain& w, components::DesignComponent* c) {
                     w.SelectedComponent = c;
                     QString key = QStringLiteral("value");
                     QVariant value = QStringLiteral("Neu");
                     emit w.plProperties()->PropertyChanged(key, value);
                 },
                 true},
        EditCase{"MenuEditor",
                 [](app::frmMain& w, components::DesignComponent*) {
                     runDialogChanging(
                         w,
                         [](project::DesignModel& m) {
                             // The first menu gets an entry and a second menu is added, so the
                             // design differs from before.
                             m.Menus[0]->AddEntry(QStringLiteral("Datei"), project::cMenu::Menu, QStringLiteral("-1"));
                             m.Menus.push_back(std::make_shared<project::cMenu>());
                         },
                         &app::frmMain::mnuFunctionsMenuGenerator);
                 },
                 true},
        EditCase{"MenuEditorClosedWithoutAChange",
                 [](app::frmMain& w, components::DesignComponent*) {
                     // A dialog accepted with no change leaves the design unchanged.
                     runDialogChanging(w, [](project::DesignModel&) {}, &app::frmMain::mnuFunctionsMenuGenerator);
                 },
                 false},
        EditCase{"SqlWizard",
                 [](app::frmMain& w, components::DesignComponent*) {
                     runDialogChanging(
                         w, [](project::DesignModel& m) { m.Sql.SqlTable = QStringLiteral("Kunden"); },
                         &app::frmMain::mnuFunctionsSQLGenerator);
                 },
                 true},
        EditCase{"ProjectSettings",
                 [](app::frmMain& w, components::DesignComponent*) {
                     runDialogChanging(
                         w, [](project::DesignModel& m) { m.Author = QStringLiteral("Lea"); },
                         &app::frmMain::mnuProjectSettings);
                 },
                 true},
        EditCase{"ProjectSettingsClosedWithoutAChange",
                 [](app::frmMain& w, components::DesignComponent*) {
                     // The project settings accepted as they stand must not mark the design.
                     runDialogChanging(w, [](project::DesignModel&) {}, &app::frmMain::mnuProjectSettings);
                 },
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// A design whose window size and author differ from a new project's is
// opened or saved; accepting the project settings as they stand then leaves
// it unchanged: the saved settings are the design's own.
struct SettingsSavedCase
{
    const char* name;
    // Whether the design reaches its file by opening, or by Save through the file dialog.
    bool opened; // else saved
};

class MainWindowSettingsSaved : public MainWindowUnsaved, public ::testing::WithParamInterface<SettingsSavedCase>
{
};

TEST_P(MainWindowSettingsSaved, ProjectSettingsAcceptedUnchangedLeaveTheDesignUnchanged)
{
    app::frmMain& w = buildAndShow();
    placeLabel();
    project::DesignModel& m = w.model();
    m.WindowWidth = 800;
    m.WindowHeight = 600;
    m.Author = QStringLiteral("Lea");
    const QString path = dir.filePath(QStringLiteral("gross.kvi"));
    if (GetParam().opened) {
        // The text is written before newProject empties the design, and reopening the file must
        // bring back 800 x 600 and the author.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(platform::encodeCp1252(project::GenerateKVICode(m)));
        file.close();
        m.newProject();
        w.openProject(path);
    } else {
        // Save takes this answer and writes the file there.
        backend->answers.push_back(platform::CommonDialogAnswer::file(path));
        w.mnuFileSave->trigger();
    }
    settle();
    // Either path must leave the design tied to the file and unchanged before the dialog runs.
    ASSERT_EQ(m.projectFile(), path);
    ASSERT_FALSE(m.isChanged());
    apptest::DialogHook hook;
    // Accepting at once shows the settings the design now holds; a changed mark afterwards would
    // show that the dialog compared them with a new project's.
    hook.install<app::frmProjectSettings>(modal, [](app::frmProjectSettings& d) {
        QTest::mouseClick(d.cmdAccept(), Qt::LeftButton, {}, QPoint(5, 5));
    });

    w.mnuProjectSettings->trigger();

    EXPECT_EQ(hook.shown, QStringList({"app::frmProjectSettings"}));
    EXPECT_EQ(m.WindowWidth, 800);
    EXPECT_EQ(m.Author, QStringLiteral("Lea"));
    EXPECT_FALSE(m.isChanged());
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowSettingsSaved,
                         ::testing::Values(SettingsSavedCase{"Opened", true}, SettingsSavedCase{"Saved", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowUnsaved, TitleShowsTheProjectFileAndTheChangedMark)
{
    app::frmMain& w = buildAndShow();
    // A new design has no file, so the title is only the program name.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Korvi"));
    placeLabel();
    const QString path = dir.filePath(QStringLiteral("Rechner.kvi"));
    backend->answers.push_back(platform::CommonDialogAnswer::file(path));
    w.mnuFileSave->trigger();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Korvi - Rechner.kvi"));
    w.model().forgetSavedState();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Korvi - Rechner.kvi*"));
    apptest::SaveQuestionHook question;
    question.install(modal, QStringLiteral("&Ja"));
    // The hook answers &Ja. The design already has a file, so it is saved there without a file
    // dialog, which the request count of 1 proves.
    w.mnuFileNew->trigger(); // saved again without a dialog, then emptied
    EXPECT_EQ(question.asked, 1);
    EXPECT_EQ(backend->requests.size(), 1u);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Korvi"));
    // Reopening brings back the one label placed before the first save.
    w.openProject(path);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Korvi - Rechner.kvi"));
    EXPECT_EQ(w.model().visibleComponents().size(), 1u);
}

// --- Closing the window and "&Beenden" ---

struct EndCase
{
    const char* name;
    // Whether "&Beenden" is used or the window's close box.
    bool throughTheMenu; // "&Beenden", else the window's close box
    // The button the save question is answered with.
    const char* button;
    // Whether the program ends or the window closes.
    bool ends;
    // Whether the design is written to the queued path.
    bool saved;
};

// Runs the program's event loop while the command runs: "&Beenden" closes
// every window and quits, which ends the loop with 0. When the program goes
// on, the loop is left with 7 right after. The timers end with the call, so
// none is left to end a later loop.
int runEventLoopAround(const std::function<void()>& command)
{
    // All three timers are single-shot and live on the stack. Start runs the command inside the
    // running loop. If the command quits, exec returns 0 before leave fires; otherwise leave ends
    // the loop with 7. The guard ends a hung loop with 99 after 60 seconds.
    QTimer start, leave, guard;
    for (QTimer* t : {&start, &leave, &guard})
        t->setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, [&] {
        command();
        // Queued only after the command returns, so a quit from the command wins over this exit.
        leave.start(0);
    });
    QObject::connect(&leave, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    // Only a hang ends here.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    start.start(0);
    guard.start(60000);
    return QApplication::exec();
}

class MainWindowEndTest : public MainWindowUnsaved, public ::testing::WithParamInterface<EndCase>
{
};

TEST_P(MainWindowEndTest, AsksBeforeAChangedDesignIsDropped)
{
    const EndCase& c = GetParam();
    app::frmMain& w = buildAndShow();
    apptest::SaveQuestionHook question;
    question.install(modal, QString::fromUtf8(c.button));
    // The design is changed only after the hook is installed, and the path is queued for a save on
    // &Ja.
    const QByteArray design = changeTheDesign();
    const QString path = saveDialogAnswer();

    if (c.throughTheMenu)
        EXPECT_EQ(runEventLoopAround([&] { w.mnuFileEnd->trigger(); }), c.ends ? 0 : 7);
    else
        EXPECT_EQ(w.close(), c.ends);

    EXPECT_EQ(question.asked, 1);
    EXPECT_EQ(w.isVisible(), !c.ends);
    // Only &Ja writes the file, and what is written is the design's project text at the moment it
    // changed.
    EXPECT_EQ(bytesOf(path), c.saved ? design : QByteArray());
    // In every case the design keeps its one label: ending doesn't empty it.
    EXPECT_EQ(w.model().visibleComponents().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowEndTest,
                         ::testing::Values(EndCase{"EndYesSavesAndQuits", true, "&Ja", true, true},
                                           EndCase{"EndNoQuitsWithoutSaving", true, "&Nein", true, false},
                                           EndCase{"EndCancelKeepsTheProgram", true, "Abbrechen", false, false},
                                           EndCase{"CloseYesSavesAndCloses", false, "&Ja", true, true},
                                           EndCase{"CloseNoClosesWithoutSaving", false, "&Nein", true, false},
                                           EndCase{"CloseCancelKeepsTheWindow", false, "Abbrechen", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowUnsaved, EndWithoutChangesQuitsWithoutAQuestion)
{
    app::frmMain& w = buildAndShow();
    apptest::SaveQuestionHook question;
    // Abbrechen would keep the program, so the exit code 0 also shows that no question was asked.
    question.install(modal, QStringLiteral("Abbrechen"));
    EXPECT_EQ(runEventLoopAround([&] { w.mnuFileEnd->trigger(); }), 0);
    EXPECT_EQ(question.asked, 0);
    EXPECT_FALSE(w.isVisible());
}

// A caller that asked itself (as before the program ends for an update)
// closes the window without a second question.
TEST_F(MainWindowUnsaved, AskingOnceIsEnoughForTheClose)
{
    app::frmMain& w = buildAndShow();
    apptest::SaveQuestionHook question;
    question.install(modal, QStringLiteral("&Nein"));
    placeLabel();
    w.model().forgetSavedState();
    // The answer &Nein lets the window close. The question is not asked again on close, so the
    // count stays 1.
    ASSERT_TRUE(w.askToSaveChanges());
    EXPECT_TRUE(w.close());
    EXPECT_EQ(question.asked, 1);
}

// --- Leaving the desktop session ---

struct SessionCase
{
    const char* name;
    // When false, no question may be shown, and the session's end isn't held up.
    bool mayAsk; // the session manager allows the question
    const char* button;
    // The value cancelSessionEnd must return.
    bool cancels; // the session's end
    // Whether the save question is shown at all.
    bool asked;
    // Whether the design is written to the queued path.
    bool saved;
};

class MainWindowSessionEnd : public MainWindowUnsaved, public ::testing::WithParamInterface<SessionCase>
{
};

// The session's end asks as closing the window does, and Abbrechen cancels
// it. The session then closes the window, which asks no second time; where
// the session manager allows no question, none is shown at all.
TEST_P(MainWindowSessionEnd, AsksAsClosingTheWindowDoes)
{
    const SessionCase& c = GetParam();
    app::frmMain& w = buildAndShow();
    apptest::SaveQuestionHook question;
    question.install(modal, QString::fromUtf8(c.button));
    const QByteArray design = changeTheDesign();
    const QString path = saveDialogAnswer();

    // Returns true when the session's end is cancelled; only Abbrechen in a session that may ask
    // does that.
    EXPECT_EQ(w.cancelSessionEnd(c.mayAsk), c.cancels);
    EXPECT_EQ(question.asked, c.asked ? 1 : 0);
    EXPECT_EQ(bytesOf(path), c.saved ? design : QByteArray());
    // After a cancelled session, the design is still changed and the close asks again. The hook
    // answers Abbrechen once more, so the window refuses; in the other cases no second question
    // comes.
    EXPECT_EQ(w.close(), !c.cancels);
    // One question for the session when it asked, plus one for the close when the session was
    // cancelled.
    EXPECT_EQ(question.asked, (c.asked ? 1 : 0) + (c.cancels ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowSessionEnd,
                         ::testing::Values(SessionCase{"YesSaves", true, "&Ja", false, true, true},
                                           SessionCase{"NoDrops", true, "&Nein", false, true, false},
                                           SessionCase{"CancelKeepsTheSession", true, "Abbrechen", true, true, false},
                                           SessionCase{"NoQuestionAllowed", false, "Abbrechen", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowUnsaved, SessionEndWithoutChangesAsksNothing)
{
    app::frmMain& w = buildAndShow();
    apptest::SaveQuestionHook question;
    question.install(modal, QStringLiteral("Abbrechen"));
    // An unchanged design never holds up the session, even though the hook would answer Abbrechen.
    EXPECT_FALSE(w.cancelSessionEnd(true));
    EXPECT_EQ(question.asked, 0);
}

// The window hears of the session's end.
TEST_F(MainWindowUnsaved, AnswersTheSessionsRequest)
{
    app::frmMain& w = build();
    // disconnect returns true only if a connection from commitDataRequest to the window existed,
    // so this proves the window listens for the session's request.
    EXPECT_TRUE(QObject::disconnect(qGuiApp, &QGuiApplication::commitDataRequest, &w, nullptr));
}

} // namespace

// A file the reader refuses changes neither the design nor what the title
// says of it: the changed design keeps its file name and its mark.
TEST_F(MainWindowUnsaved, ARefusedFileKeepsTheChangedMarkAndTheProjectFile)
{
    app::frmMain& w = buildAndShow();
    placeLabel();
    // The file is named without writing it, so the title shows this name and the mark of the
    // changed design.
    w.model().setProjectFile(dir.filePath(QStringLiteral("eigen.kvi")));
    w.model().forgetSavedState();
    const QString title = w.windowTitle();
    const QString refused = dir.filePath(QStringLiteral("fremd.kvi"));
    QFile file(refused);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Text the project reader refuses.
    file.write("kein Projekt\r\n");
    file.close();

    w.openProject(refused);
    settle();

    EXPECT_TRUE(w.model().isChanged());
    EXPECT_EQ(w.model().projectFile(), dir.filePath(QStringLiteral("eigen.kvi")));
    EXPECT_EQ(w.windowTitle(), title);
    // The label placed before stays visible: the failed read leaves the design as it was.
    EXPECT_EQ(w.model().list(1).visibleCount(), 1);
}
