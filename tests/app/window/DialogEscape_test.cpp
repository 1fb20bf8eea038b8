// Escape closes every dialog of the program as its "Abbrechen" (or its
// close box) does: the dialog ends rejected, and nothing typed into it is
// stored.
#include "WindowContext.h"

#include "app/dialogs/frmAbout.h"
#include "app/dialogs/frmCode.h"
#include "app/dialogs/frmDonate.h"
#include "app/dialogs/frmError.h"
#include "app/dialogs/frmPreferences.h"
#include "app/dialogs/frmProjectSettings.h"
#include "app/update/Launcher.h"
#include "app/update/frmUpdate.h"
#include "app/update/network/QtNetworkServices.h"
#include "app/window/DialogNotices.h"
#include "controls/CollectionExchange.h"
#include "controls/ctlButton.h"
#include "controls/frmCollection.h"
#include "project/frmMenuGenerator.h"
#include "project/frmSQLGenerator.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using apptest::WindowContext;

// Adds to the shared window context the recording launcher that only the Update case hands to its
// dialog.
struct Context : WindowContext
{
    app::RecordingLauncher launcher;
};

// One parameter row of the suite; the name generator at the end of INSTANTIATE_TEST_SUITE_P turns
// name into the test's suffix.
struct EscapeCase
{
    // Used as the gtest name suffix, so it must consist of letters, digits or underscores only.
    const char* name;
    // Builds a fresh dialog from the run's own context; the test asserts the result is not null
    // before it goes on.
    std::function<std::unique_ptr<QDialog>(Context&)> make;
    // The widget that has the keyboard when Escape is pressed, after
    // something was typed or done in the dialog; null: the dialog's own
    // focus.
    std::function<QWidget*(QDialog&)> work;
};

// Unchecked downcast: each case's work only receives the dialog its own make built, so the cast
// type must match that make.
template <typename Dialog>
Dialog& as(QDialog& dialog)
{
    return static_cast<Dialog&>(dialog);
}

// Selects the field's old text first, so the typed text replaces it rather than being appended;
// for example the width field ends up holding "800" whatever it showed before.
QWidget* typeInto(QLineEdit* field, const char* text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QString::fromUtf8(text));
    // The field is returned so that Escape is sent to the widget that still holds the typed
    // change.
    return field;
}

// What the dialogs may change: the stored settings, the design's values
// and the collection handed to its editor.
struct Stored
{
    // A copy of the whole settings map, so a value written under any key shows up as a difference.
    QMap<QString, QVariant> settings;
    int16_t width, height;
    QString author, server, table, collection;

    // The collection is read from the global CollectionValue rather than from the context, because
    // the collection editor works on that global.
    static Stored of(const Context& c)
    {
        return {c.settings.values, c.model.WindowWidth, c.model.WindowHeight, c.model.Author,
                c.model.Sql.SqlServer, c.model.Sql.SqlTable, vantrel::CollectionValue()};
    }
    // Every field takes part; the test wraps this in EXPECT_TRUE, so a failure names no field.
    bool operator==(const Stored& o) const
    {
        return settings == o.settings && width == o.width && height == o.height && author == o.author &&
               server == o.server && table == o.table && collection == o.collection;
    }
};

class DialogEscape : public ::testing::TestWithParam<EscapeCase>
{
protected:
    // The test body sets both global collection strings, so they are emptied here and the next
    // test starts without them.
    void TearDown() override
    {
        vantrel::CollectionTemplate().clear();
        vantrel::CollectionValue().clear();
    }
};

TEST_P(DialogEscape, ClosesTheDialogAsAbbrechenDoes)
{
    Context context;
    // Set before make, because the collection editor's Load reads these globals while the dialog
    // is being built.
    vantrel::CollectionTemplate() = QStringLiteral("Listeneintrag|Beschriftung|tString|");
    vantrel::CollectionValue() = QStringLiteral("eins");
    std::unique_ptr<QDialog> dialog = GetParam().make(context);
    ASSERT_NE(dialog, nullptr);
    // Taken after the dialog is constructed but before it is shown, so only what happens from
    // showing through Escape is compared.
    const Stored before = Stored::of(context);
    dialog->show();
    dialog->activateWindow();
    // Without an active window the key below could miss the dialog and the focus widget could be
    // null.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    // A case without work sends Escape to whatever the dialog focused by itself; if nothing has
    // focus, the dialog itself gets the key.
    QWidget* target = GetParam().work ? GetParam().work(*dialog) : QApplication::focusWidget();
    QTest::keyClick(target ? target : dialog.get(), Qt::Key_Escape);
    // A question before changes are dropped comes after the key.
    QCoreApplication::processEvents();
    // All three checks must hold: hidden, ended as Rejected, and every stored value unchanged.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(Stored::of(context) == before);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogEscape,
    ::testing::Values(
        EscapeCase{"ProjectSettingsInTheWidth",
                   [](Context& c) -> std::unique_ptr<QDialog> {
                       // The two project settings cases build the same dialog and differ only in
                       // the field that holds the change when Escape comes.
                       return std::make_unique<app::frmProjectSettings>(c.model);
                   },
                   [](QDialog& d) -> QWidget* {
                       return typeInto(as<app::frmProjectSettings>(d).txtWidth(), "800");
                   }},
        EscapeCase{"ProjectSettingsInTheAuthor",
                   [](Context& c) -> std::unique_ptr<QDialog> {
                       return std::make_unique<app::frmProjectSettings>(c.model);
                   },
                   [](QDialog& d) -> QWidget* {
                       return typeInto(as<app::frmProjectSettings>(d).txtAuthor(), "Lea");
                   }},
        EscapeCase{"Preferences",
                   [](Context& c) -> std::unique_ptr<QDialog> {
                       return std::make_unique<app::frmPreferences>(c.state, c.settings, c.notices);
                   },
                   [](QDialog& d) -> QWidget* {
                       return typeInto(as<app::frmPreferences>(d).txtBlueJPath(), "/opt/bluej");
                   }},
        EscapeCase{"MenuEditor",
                   [](Context& c) -> std::unique_ptr<QDialog> {
                       return std::make_unique<project::frmMenuGenerator>(c.model);
                   },
                   [](QDialog& d) -> QWidget* {
                       return typeInto(as<project::frmMenuGenerator>(d).txtCaption, "Datei");
                   }},
        EscapeCase{"SqlWizard",
                   [](Context& c) -> std::unique_ptr<QDialog> {
                       return std::make_unique<project::frmSQLGenerator>(c.model);
                   },
                   [](QDialog& d) -> QWidget* {
                       return typeInto(as<project::frmSQLGenerator>(d).txtServer, "db.schule.example");
                   }},
        EscapeCase{"CollectionEditorInTheList",
                   [](Context&) -> std::unique_ptr<QDialog> {
                       // Built without the context: the editor's data comes from the global
                       // template and value set in the test body.
                       auto d = std::make_unique<vantrel::frmCollection>();
                       // A new entry is dropped once the question is
                       // answered "Ja".
                       d->setDropQuestion([](QWidget*) { return true; });
                       // Fills the editor from the template and the value "eins" set before make.
                       d->Load();
                       return d;
                   },
                   [](QDialog& d) -> QWidget* {
                       auto& editor = as<vantrel::frmCollection>(d);
                       // Clicks inside the New button, at (5, 5) within it, so an unsaved entry
                       // exists; Escape then reaches the list while that entry is pending and the
                       // drop question above answers it.
                       QTest::mouseClick(editor.cmdNew(), Qt::LeftButton, {}, QPoint(5, 5));
                       editor.lstEntries()->setFocus();
                       return editor.lstEntries();
                   }},
        EscapeCase{"About",
                   [](Context& c) -> std::unique_ptr<QDialog> { return std::make_unique<app::frmAbout>(c.settings); },
                   nullptr},
        EscapeCase{"Donate",
                   [](Context& c) -> std::unique_ptr<QDialog> { return std::make_unique<app::frmDonate>(c.settings); },
                   nullptr},
        EscapeCase{"Code",
                   [](Context&) -> std::unique_ptr<QDialog> { return std::make_unique<app::frmCode>(); },
                   [](QDialog& d) -> QWidget* {
                       // Only focus is moved here; nothing is typed into the code view before
                       // Escape.
                       QTextEdit* code = as<app::frmCode>(d).rtfCode;
                       code->setFocus();
                       return code;
                   }},
        EscapeCase{"Error",
                   [](Context& c) -> std::unique_ptr<QDialog> {
                       // The error dialog gets a number, a message, a tag, the support address
                       // read from the settings and a null last argument; its case sends Escape to
                       // the dialog's own focus.
                       return std::make_unique<app::frmError>(
                           5, QStringLiteral("Ungültiger Prozeduraufruf oder ungültiges Argument"),
                           QStringLiteral("Main.File.Open"), app::DialogNotices::supportAddress(c.settings),
                           nullptr);
                   },
                   nullptr},
        EscapeCase{"Update",
                   [](Context& c) -> std::unique_ptr<QDialog> {
                       // Both folders lie inside the context's folder, so the Update case works
                       // within that folder.
                       app::UpdateOptions options;
                       options.updateFolder = c.folder.filePath(QStringLiteral("update"));
                       options.cacheFolder = c.folder.filePath(QStringLiteral("cache"));
                       return std::make_unique<app::frmUpdate>(c.settings, c.notices, c.launcher,
                                                              app::QtNetworkServices::standard(), options);
                   },
                   nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
