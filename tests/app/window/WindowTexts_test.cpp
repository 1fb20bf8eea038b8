// Every caption, row name and message of the program's windows is shown
// whole at the program's font: each text fits the widget that shows it.
#include "MainWindowFixture.h"
#include "TextFit.h"
#include "WindowContext.h"

#include "app/canvas/PropertyRowTable.h"
#include "app/dialogs/frmAbout.h"
#include "app/dialogs/frmCode.h"
#include "app/dialogs/frmDonate.h"
#include "app/dialogs/frmError.h"
#include "app/dialogs/frmLoading.h"
#include "app/dialogs/frmPreferences.h"
#include "app/dialogs/frmProjectSettings.h"
#include "app/window/DialogNotices.h"
#include "controls/frmCollection.h"
#include "project/DesignModel.h"
#include "project/frmMenuGenerator.h"
#include "project/frmSQLGenerator.h"

#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <memory>

namespace {

using apptest::cutTexts;

// Lists the cut texts for a failure message, each on a new line indented by two spaces; an empty
// list gives an empty string.
std::string joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const auto& l : lines)
        all += "\n  " + l;
    return all;
}

// The checker itself: a label, a button and a title too long for their
// widgets are found, and the same widgets made wide enough are not.
TEST(TextFit, FindsTextsTooLongForTheirWidgets)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Korvi - Projekteinstellungen"));
    window.resize(185, 100);
    auto* label = new QLabel(QStringLiteral("Beschriftung: "), &window);
    // At 30 pixels wide the label cannot show "Beschriftung: " whole.
    label->setGeometry(8, 8, 30, 17);
    auto* wrapped = new QLabel(QStringLiteral("Der Vorgang wurde abgebrochen um Folgefehler bzw. einen "
                                              "Programmabsturz zu verhindern."), &window);
    wrapped->setWordWrap(true);
    // Wrapped at 100 pixels and only 17 high, the long sentence needs more lines than the label
    // has room for.
    wrapped->setGeometry(8, 30, 100, 17);
    auto* box = new QLineEdit(&window);
    box->setGeometry(230, 8, 100, 19);
    // Three cut texts are expected from this cramped layout; the printed list names them when the
    // count differs.
    EXPECT_EQ(cutTexts(&window).size(), 3u) << joined(cutTexts(&window));

    // Widening the window to 400 and both labels clears every finding; the label now ends at 208,
    // well before the box at 230.
    window.resize(400, 100);
    label->resize(200, 17);
    wrapped->resize(380, 60);
    EXPECT_TRUE(cutTexts(&window).empty()) << joined(cutTexts(&window));
    // A text that fits its label but touches the box beside it.
    box->move(9 + int(QFontMetricsF(label->font()).horizontalAdvance(QStringLiteral("Beschriftung:"))), 8);
    // The advance is measured without the trailing space, so the box begins one pixel past
    // "Beschriftung:" and the full text "Beschriftung: " runs into it.
    EXPECT_EQ(cutTexts(&window).size(), 1u) << joined(cutTexts(&window));
    // At 260 the box is clear of the text again and the finding goes away.
    box->move(260, 8);
    EXPECT_TRUE(cutTexts(&window).empty()) << joined(cutTexts(&window));
}

using Context = apptest::WindowContext;

// A case name for the test's title and a builder that takes the window's needs from the context
// passed in.
struct WindowCase
{
    const char* name;
    std::function<std::unique_ptr<QWidget>(Context&)> make;
};

class WindowTexts : public ::testing::TestWithParam<WindowCase>
{
};

TEST_P(WindowTexts, EveryTextFitsItsWidget)
{
    // A fresh context for each case, so no window shares settings, model or notices with another.
    Context context;
    std::unique_ptr<QWidget> window = GetParam().make(context);
    ASSERT_NE(window, nullptr);
    // Shown, so that layouts (a status bar's) have placed their children.
    window->show();
    // One pass of the event loop lets the show and layout events run before any text is measured.
    QCoreApplication::processEvents();
    const auto cut = cutTexts(window.get());
    EXPECT_TRUE(cut.empty()) << joined(cut);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowTexts,
    ::testing::Values(
        WindowCase{"Error",
                   [](Context& f) -> std::unique_ptr<QWidget> {
                       // Built with a long message and a dotted source name, so the measured texts
                       // have those lengths; the support address is read from the context's
                       // settings.
                       return std::make_unique<app::frmError>(
                           -2147024894, QStringLiteral("Das System kann die angegebene Datei nicht finden."),
                           QStringLiteral("Main.File.Properties.PropertyChanged"),
                           app::DialogNotices::supportAddress(f.settings), nullptr);
                   }},
        WindowCase{"ProjectSettings",
                   [](Context& f) -> std::unique_ptr<QWidget> {
                       return std::make_unique<app::frmProjectSettings>(f.model);
                   }},
        WindowCase{"MenuEditor",
                   [](Context& f) -> std::unique_ptr<QWidget> {
                       return std::make_unique<project::frmMenuGenerator>(f.model);
                   }},
        WindowCase{"SqlWizard",
                   [](Context& f) -> std::unique_ptr<QWidget> {
                       return std::make_unique<project::frmSQLGenerator>(f.model);
                   }},
        WindowCase{"Preferences",
                   [](Context& f) -> std::unique_ptr<QWidget> {
                       return std::make_unique<app::frmPreferences>(f.state, f.settings,
                                                                    f.notices);
                   }},
        WindowCase{"About",
                   [](Context& f) -> std::unique_ptr<QWidget> {
                       return std::make_unique<app::frmAbout>(f.settings);
                   }},
        WindowCase{"Donate",
                   [](Context& f) -> std::unique_ptr<QWidget> {
                       return std::make_unique<app::frmDonate>(f.settings);
                   }},
        WindowCase{"Loading",
                   [](Context&) -> std::unique_ptr<QWidget> {
                       // This window and the two after it take nothing from the context.
                       return std::make_unique<app::frmLoading>(nullptr);
                   }},
        WindowCase{"Code",
                   [](Context&) -> std::unique_ptr<QWidget> {
                       return std::make_unique<app::frmCode>();
                   }},
        WindowCase{"CollectionEditor",
                   [](Context&) -> std::unique_ptr<QWidget> {
                       return std::make_unique<vantrel::frmCollection>();
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

using MainWindowTexts = apptest::MainWindowFixture;

TEST_F(MainWindowTexts, WindowAndToolboxTextsFit)
{
    // The whole shown main window is checked in one pass, toolbox included.
    app::frmMain& w = buildAndShow();
    const auto cut = cutTexts(&w);
    EXPECT_TRUE(cut.empty()) << joined(cut);
}

// The grid as the main window shows it, filled with the rows of each
// component class in turn.
TEST_F(MainWindowTexts, EveryRowNameOfEveryClassFitsTheGrid)
{
    app::frmMain& w = buildAndShow();
    vantrel::ctlPropertyList& grid = *w.plProperties();
    // Fifteen class names, each laid into the same grid in turn.
    const char* const classes[] = {"dEtikett",  "dButton",  "dText",        "dZeichenbereich", "dZeilenbereich",
                                   "dPassword", "dSchalter", "dOptionsgruppe", "dAuswahl",     "dRegler",
                                   "dFortschritt", "dTabelle", "dBild",     "dMusik",          "dVideo"};
    for (const char* className : classes) {
        // Cleared first so rows of the class before cannot stay in the grid and be measured again.
        grid.Categories().Clear();
        std::vector<app::PropertyCategory> categories = app::PropertyRowTable::selectedCategories();
        // The events category follows the selected ones, so each class's rows find the category
        // they name.
        categories.push_back(app::PropertyRowTable::events());
        for (const auto& category : categories)
            grid.AddCategory(category.key, category.caption);
        for (const app::ShownRow& row : app::PropertyRowTable::rowsOf(QString::fromLatin1(className)))
            grid.Category(row.row->category)->AddProperty(row.row->key, row.caption, row.row->type, QString());
        grid.Refresh(true);
        const auto cut = cutTexts(&grid);
        // The class name leads the failure list, so a cut row is traced to the class that showed
        // it.
        EXPECT_TRUE(cut.empty()) << className << joined(cut);
    }
}

} // namespace
