/*
 * Checks the frmPreferences dialog, which edits the grid style, the grid colour and the launcher
 * path held in app::AppState. The fixture supplies an in-memory settings store, recorded notices
 * and a recording common-dialog backend. The backend stays installed through
 * ScopedCommonDialogBackend for the fixture's lifetime, and the browse buttons consume its queued
 * answers in order. Accepting copies the edits into the state and writes GridColor, GridStyle and
 * BlueJPath, in that order. Closing through the close box writes nothing. A faulty path brings a
 * warning but is still stored, and an unwritable settings file is named in an error notice.
 */
#include "app/state/AppState.h"
#include "app/state/SettingsStore.h"
#include "app/dialogs/frmPreferences.h"
#include "platform/Colour.h"
#include "platform/CommonDialog.h"
#include "platform/Notices.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using app::frmPreferences;
using platform::CommonDialogAnswer;
using platform::CommonDialogRequest;

// Colours are plain uint32_t values built by platform::RGB. Blue is the grid colour each test
// starts with.
const uint32_t Blue = platform::RGB(0, 0, 255);
const uint32_t Red = platform::RGB(255, 0, 0);
const uint32_t Green = platform::RGB(0, 128, 0);

class PreferencesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The launcher is a real empty file, so the starting path exists until a test deletes it.
        launcher = file(QStringLiteral("bluej"));
        state.GridStyle = 0;
        state.GridColor = Blue;
        state.BlueJPath = launcher;
    }

    // Creates an empty file in the temporary folder and returns its path. EXPECT is used because
    // gtest's ASSERT macros cannot appear in a function that returns a value.
    QString file(const QString& name) const
    {
        const QString path = QDir(dir.path()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return path;
    }

    // Each call builds a fresh dialog and destroys the previous one. The dialog reads the state
    // when it is built, so a test must set the state before calling this.
    frmPreferences& open()
    {
        dialog = std::make_unique<frmPreferences>(state, settings, notices);
        dialog->show();
        return *dialog;
    }

    // Clicks at (5, 5), which lies inside even the small option buttons.
    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5)); }

    QTemporaryDir dir;
    QString launcher;
    app::AppState state;
    app::MemorySettingsStore settings;
    platform::RecordingNotices notices;
    // The backend is built before scopedBackend installs it. Members are destroyed in reverse
    // order, so the dialog goes before the backend is uninstalled.
    std::shared_ptr<platform::RecordingCommonDialogBackend> backend =
        std::make_shared<platform::RecordingCommonDialogBackend>();
    platform::ScopedCommonDialogBackend scopedBackend{backend};
    std::unique_ptr<frmPreferences> dialog;
};

TEST_F(PreferencesTest, OpensWithTheCurrentValues)
{
    state.GridStyle = 1;
    frmPreferences& d = open();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Korvi - Einstellungen"));
    // The window has a fixed size of 500 by 278.
    EXPECT_EQ(d.size(), QSize(500, 278));
    ASSERT_EQ(d.tabStrip()->count(), 1);
    EXPECT_EQ(d.tabStrip()->tabText(0), QStringLiteral("Allgemein"));
    EXPECT_FALSE(d.optGridStyle(0)->isChecked());
    EXPECT_TRUE(d.optGridStyle(1)->isChecked());
    EXPECT_EQ(d.swatchColour(), Blue);
    // The swatch shows its colour through the palette's Window role.
    EXPECT_EQ(d.picGridColor()->palette().color(QPalette::Window), platform::toQColor(Blue));
    EXPECT_EQ(d.txtBlueJPath()->text(), launcher);
}

TEST_F(PreferencesTest, AcceptStoresCrossesInTheWriteOrder)
{
    frmPreferences& d = open();
    click(d.optGridStyle(1));
    click(d.cmdAccept());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(notices.boxes.empty());
    EXPECT_EQ(state.GridStyle, 1);
    // writes records the keys in the order they were written.
    EXPECT_EQ(settings.writes, QStringList({"GridColor", "GridStyle", "BlueJPath"}));
    EXPECT_EQ(settings.GetRegistryLong("GridStyle", -1), 1);
    // The colour is read back as a signed 32-bit value, so the expected value is cast the same
    // way.
    EXPECT_EQ(settings.GetRegistryLong("GridColor", -1), static_cast<int32_t>(Blue));
    EXPECT_EQ(settings.GetRegistryString("BlueJPath"), launcher);
}

// Settings in a folder that cannot be made (its name is taken by a file):
// the user is told which file could not be written, and the values hold for
// the run.
TEST_F(PreferencesTest, AnUnwritableSettingsFileIsNamed)
{
    // A file takes the settings folder's name, so the ini file inside it cannot be created.
    file(QStringLiteral("Korvi"));
    const QString ini = QDir(dir.path()).filePath(QStringLiteral("Korvi/Korvi.ini"));
    app::IniSettingsStore store(ini);
    frmPreferences d(state, store, notices);
    d.show();
    click(d.optGridStyle(2));
    click(d.cmdAccept());

    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(state.GridStyle, 2);
    ASSERT_EQ(notices.boxes.size(), 1u);
    // NotSavedMessage with an empty argument is the fixed start of the text. The path follows, in
    // native separators.
    EXPECT_TRUE(notices.boxes[0].text.startsWith(frmPreferences::NotSavedMessage.arg(QString())));
    EXPECT_TRUE(notices.boxes[0].text.contains(QDir::toNativeSeparators(ini)));
    EXPECT_EQ(notices.boxes[0].icon, platform::Notices::Icon::Exclamation);
    EXPECT_EQ(notices.boxes[0].title, QStringLiteral("Fehler"));
}

TEST_F(PreferencesTest, CloseBoxAfterEditsStoresNothing)
{
    // A queued Red answer lets the browse button change the swatch before the dialog is closed.
    backend->answers = {CommonDialogAnswer::colourChosen(Red)};
    frmPreferences& d = open();
    click(d.optGridStyle(2));
    click(d.cmdBrowseGridColor());
    d.txtBlueJPath()->setText(QStringLiteral("/elsewhere/bluej"));
    EXPECT_EQ(d.swatchColour(), Red);
    // Closing through the close box drops the option, swatch and text edits alike.
    d.close();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(state.GridStyle, 0);
    EXPECT_EQ(state.GridColor, Blue);
    EXPECT_EQ(state.BlueJPath, launcher);
    EXPECT_TRUE(settings.writes.isEmpty());
}

// A faulty path gives the warning, then is stored all the same.
struct FaultyPathCase
{
    const char* name;
    // Which faulty path the case uses.
    int kind; // 0 empty, 1 deleted since it was chosen, 2 other name
};

class FaultyPathTest : public PreferencesTest, public ::testing::WithParamInterface<FaultyPathCase>
{
};

TEST_P(FaultyPathTest, WarnsAndStoresThePath)
{
    QString path;
    // Kind 0 leaves the path empty. Kind 1 uses the launcher file. Kind 2 uses an existing file
    // with a different name.
    if (GetParam().kind == 1) {
        path = launcher;
    } else if (GetParam().kind == 2) {
        path = file(QStringLiteral("java"));
    }
    state.BlueJPath = path;
    frmPreferences& d = open();
    // The file is deleted after the dialog opens, so the path is checked when accepting, not when
    // opening.
    if (GetParam().kind == 1)
        ASSERT_TRUE(QFile::remove(launcher));
    click(d.cmdAccept());
    ASSERT_EQ(notices.boxes.size(), 1u);
    EXPECT_EQ(notices.boxes[0].text, QStringLiteral("Der BlueJ - Pfad ist fehlerhaft.\r\n"
                                                    "Einige Funktionen können daher nicht arbeiten"));
    EXPECT_EQ(notices.boxes[0].icon, platform::Notices::Icon::Information);
    // The warning has no title and only an OK button.
    EXPECT_EQ(notices.boxes[0].title, QString());
    EXPECT_EQ(notices.boxes[0].buttons, platform::Notices::Buttons::Ok);
    EXPECT_EQ(state.BlueJPath, path);
    // The faulty path is stored anyway, with the usual write order.
    EXPECT_EQ(settings.values.value("BlueJPath"), QVariant(path));
    EXPECT_EQ(settings.writes, QStringList({"GridColor", "GridStyle", "BlueJPath"}));
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(Cases, FaultyPathTest,
                         ::testing::Values(FaultyPathCase{"Empty", 0}, FaultyPathCase{"Deleted", 1},
                                           FaultyPathCase{"OtherName", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesTest, StyleWithoutAnOptionSelectsNoneAndAcceptsAsLines)
{
    // 7 matches none of the three options, so none is checked. Accepting then stores 2.
    state.GridStyle = 7;
    frmPreferences& d = open();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(d.optGridStyle(i)->isChecked()) << i;
    click(d.cmdAccept());
    EXPECT_EQ(state.GridStyle, 2);
}

// The browse button takes a chosen file only when it is a BlueJ launcher.
struct BrowseCase
{
    const char* name;
    // An empty name queues no answer, which the test treats as a cancelled browse.
    const char* chosen; // "" = cancelled
    bool taken;
};

class BrowseBlueJTest : public PreferencesTest, public ::testing::WithParamInterface<BrowseCase>
{
};

TEST_P(BrowseBlueJTest, TakesOnlyLaunchers)
{
    state.BlueJPath = QStringLiteral("/old/bluej");
    QString chosen;
    // Tests the first character, which is true only for a non-empty name.
    if (*GetParam().chosen) {
        chosen = file(QString::fromUtf8(GetParam().chosen));
        backend->answers = {CommonDialogAnswer::file(chosen)};
    }
    frmPreferences& d = open();
    click(d.cmdBrowseBlueJ());
    ASSERT_EQ(backend->requests.size(), 1u);
    EXPECT_EQ(backend->requests[0].kind, CommonDialogRequest::Kind::Open);
    // The filter and flags are checked exactly as passed to the open-file request.
    EXPECT_EQ(backend->requests[0].filter, QStringLiteral("bluej|bluej"));
    EXPECT_EQ(backend->requests[0].flags, 4096);
    EXPECT_EQ(d.txtBlueJPath()->text(), GetParam().taken ? chosen : QStringLiteral("/old/bluej"));
    EXPECT_TRUE(notices.boxes.empty());
    EXPECT_TRUE(settings.writes.isEmpty());
}

// The test expects the name to be matched case-insensitively on its ending: "NotBlueJ" is taken,
// while "javac" and a cancelled browse keep "/old/bluej".
INSTANTIATE_TEST_SUITE_P(Cases, BrowseBlueJTest,
                         ::testing::Values(BrowseCase{"Launcher", "bluej", true}, BrowseCase{"UpperCase", "BLUEJ", true},
                                           BrowseCase{"NameEndsInBlueJ", "NotBlueJ", true},
                                           BrowseCase{"OtherName", "javac", false},
                                           BrowseCase{"Cancelled", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesTest, ColourDialogStartsFromItsOwnLastColourAndACancelKeepsTheSwatch)
{
    // The colour dialog keeps its own last colour, Green, which differs from the grid colour Blue.
    // The request starts from Green.
    state.preferencesDialog().setColor(Green);
    // The button's request receives the cancel and the swatch's request receives Red, in queue
    // order.
    backend->answers = {CommonDialogAnswer::cancel(), CommonDialogAnswer::colourChosen(Red)};
    frmPreferences& d = open();
    click(d.cmdBrowseGridColor());
    ASSERT_EQ(backend->requests.size(), 1u);
    EXPECT_EQ(backend->requests[0].kind, CommonDialogRequest::Kind::Colour);
    EXPECT_EQ(backend->requests[0].colour, Green);
    // A cancel leaves the swatch at Blue.
    EXPECT_EQ(d.swatchColour(), Blue);
    // The swatch itself opens the same dialog.
    click(d.picGridColor());
    ASSERT_EQ(backend->requests.size(), 2u);
    EXPECT_EQ(d.swatchColour(), Red);
    click(d.cmdAccept());
    EXPECT_EQ(state.GridColor, Red);
    EXPECT_EQ(settings.GetRegistryLong("GridColor", -1), static_cast<int32_t>(Red));
}

TEST_F(PreferencesTest, ReopeningShowsTheAcceptedValuesAndTheDialogKeepsItsFile)
{
    const QString chosen = file(QStringLiteral("NotBlueJ"));
    backend->answers = {CommonDialogAnswer::file(chosen), CommonDialogAnswer::colourChosen(Red)};
    {
        frmPreferences& d = open();
        click(d.cmdBrowseBlueJ());
        click(d.cmdBrowseGridColor());
        click(d.optGridStyle(2));
        click(d.cmdAccept());
    }
    frmPreferences& again = open();
    EXPECT_EQ(again.txtBlueJPath()->text(), chosen);
    EXPECT_TRUE(again.optGridStyle(2)->isChecked());
    EXPECT_EQ(again.swatchColour(), Red);
    click(again.cmdBrowseBlueJ());
    ASSERT_EQ(backend->requests.size(), 3u);
    // Requests so far are file, colour, file. The third starts from the file chosen in the first
    // dialog.
    EXPECT_EQ(backend->requests[2].filename, chosen);
    EXPECT_EQ(backend->requests[2].kind, CommonDialogRequest::Kind::Open);
}

} // namespace
