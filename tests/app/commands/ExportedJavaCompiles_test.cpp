// Random designs, made as a user makes them (components placed with the
// mouse, edited and renamed in the property grid and its collection editor,
// deleted with the Delete key, a menu bar from the menu editor, database
// settings from the SQL wizard, saved and opened again), are exported as
// Java, compiled with javac against stand-ins of the teaching library's
// classes, which declare its methods as the library does, and started with
// java as the pupil's program starts: its constructor runs, and an exception
// there, a method that silently replaces one of the library's, or a handler
// the class does not declare fails the design.
#include "canvas/CanvasTestSupport.h"
#include "commands/TeachingLibraryStandIns.h"

#include "app/commands/CodeCommands.h"
#include "app/commands/CodeOptions.h"
#include "app/commands/ExportCommands.h"
#include "app/commands/FileCommands.h"
#include "app/state/AppState.h"
#include "app/state/CanvasState.h"
#include "app/state/ModalRunner.h"
#include "components/ComponentList.h"
#include "components/ComponentTypes.h"
#include "components/DesignComponent.h"
#include "controls/ctlButton.h"
#include "controls/ctlPropertyList.h"
#include "controls/NumberCommit.h"
#include "controls/ctlTextBox.h"
#include "controls/frmCollection.h"
#include "platform/CommonDialog.h"
#include "platform/Notices.h"
#include "project/DesignModel.h"
#include "project/JavaNames.h"
#include "project/SQLModule.h"
#include "project/cMenu.h"
#include "project/frmMenuGenerator.h"
#include "project/frmSQLGenerator.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>

namespace {

using components::DesignComponent;

// ---------------------------------------------------------------- texts a user types

// Captions, entries, file names and database settings: quotes, backslashes
// (also one that looks like a Unicode escape), comment marks, umlauts.
const QStringList Texts = {
    QString(),
    QStringLiteral("Hallo"),
    QStringLiteral("Sag \"Hallo\""),
    QStringLiteral("\""),
    QStringLiteral("\\"),
    QStringLiteral("Ende\\"),
    QStringLiteral("\\\""),
    QStringLiteral("C:\\Daten\\neu.txt"),
    QStringLiteral("\\u000a\\u0022"),
    QStringLiteral("it's"),
    QStringLiteral("'"),
    QStringLiteral("\u00d6l & Ma\u00df: 50 %"),
    QStringLiteral("/* kein Kommentar */"),
    QStringLiteral("// auch keiner"),
    QStringLiteral("{ } ( ) ; ,"),
    QStringLiteral("\u20ac 5,- \u2026"),
    QStringLiteral("  Leer  "),
};

// Names typed into "Name": Java identifiers, and names that are none or that
// the design or the generated Java already uses, which may be refused.
const QStringList Names = {
    QStringLiteral("hatZiel"),
    QStringLiteral("meinFeld"),
    QStringLiteral("_x"),
    QStringLiteral("$geld"),
    QStringLiteral("gr\u00f6\u00dfe"),
    QStringLiteral("hatEtikett7"),
    QStringLiteral("mein Knopf"),
    QStringLiteral("class"),
    QStringLiteral("1a"),
    QString(),
    QStringLiteral("a-b"),
    QStringLiteral("true"),
    QStringLiteral("null"),
    QStringLiteral("hatMenueTemp"),
    QStringLiteral("hatDatenbank"),
    QStringLiteral("hatErgebnisliste"),
    QStringLiteral("\u00e4 \u00f6"),
    // Named like a method of the library's application classes, or so that
    // a handler is: "bearbeite" + "FokusErhalten", "hatMenueDateineuNeu" +
    // "Geklickt" beside the menu item "Neu Geklickt" of "Datei (neu)".
    QStringLiteral("fuehrtAus"),
    QStringLiteral("toString"),
    QStringLiteral("run"),
    QStringLiteral("besitztFokus"),
    QStringLiteral("bearbeite"),
    QStringLiteral("hatMenueDateineuNeu"),
    QStringLiteral("VerbindeMitDatenbank"),
    QStringLiteral("AnzahlDerTabellen"),
    QStringLiteral("hatBildschirm"),
};

const QStringList MenuCaptions = {
    QStringLiteral("Datei"),
    QStringLiteral("Info & Hilfe"),
    QStringLiteral("Laden/Speichern"),
    QStringLiteral("Beenden (Alt+F4)"),
    QStringLiteral("Hilfe?"),
    QStringLiteral("Drucken\u2026"),
    QStringLiteral("\u00d6ffnen"),
    QStringLiteral("\u00d6l-Ma\u00df 2.0"),
    QStringLiteral("Datei (neu)"),
    QStringLiteral("Sag \"Hallo\""),
    QStringLiteral("C:\\Pfad"),
    QStringLiteral("it's"),
    QStringLiteral("a:b;c"),
    QStringLiteral("#1"),
    QStringLiteral("123"),
    QStringLiteral("class"),
    QStringLiteral("\u00dcber"),
    QStringLiteral("Aus"),
    QStringLiteral("Fokus"),
    QStringLiteral("Mit Datenbank"),
    QStringLiteral("Neu Geklickt"),
    QStringLiteral("Neu Geaendert"),
    QStringLiteral("Neu Fokus Erhalten"),
    QStringLiteral("Frei"),
};

// A menu name and the caption of an item in it whose handler is named like
// a method of the library's application classes (a compile error or a
// silent override), like the connection method or a predefined database
// method, or like a component's handler.
struct MenuClash
{
    const char* menuName;
    const char* itemCaption;
};
const std::vector<MenuClash> MenuClashes = {
    {"fuehrt", "Aus"},           // protected boolean fuehrtAus()
    {"besitzt", "Fokus"},        // public boolean besitztFokus()
    {"to", "String"},            // public String toString()
    {"hash", "Code"},            // public int hashCode()
    {"fuehre", "Aus"},           // public void fuehreAus()
    {"gib", "Frei"},             // public void gibFrei()
    {"bearbeite", "Leerlauf"},   // public void bearbeiteLeerlauf()
    {"halte", "An"},             // protected void halteAn()
    {"r", "un"},                 // public void run()
    {"Verbinde", "Mit Datenbank"},
    {"Anzahl", "Der Tabellen"},
    {"Anzahl", "Der Eintraege"},
    // Items whose handlers a component renamed "hatMenueDateineuNeu" (or
    // "hatMenueNeu") meets: "...NeuGeklickt", "...NeuFokusErhalten".
    {"hatMenueDateineu", "Neu Geklickt"},
    {"hatMenueDateineu", "Neu Fokus Erhalten"},
    {"hatMenueNeu", "Neu Inhalt Geaendert"},
    {"hatMenueNeu", "Neu Geaendert"},
    {"hatKnopf", "1 Geklickt"},            // the first button's handler
    {"hatTextfeld", "1 Inhalt Geaendert"}, // the first text field's handler
};

// Numbers as typed into a number field: the field commits them in its own
// form.
const QStringList Numbers = {QStringLiteral("0"),    QStringLiteral("7"),   QStringLiteral("30"),
                             QStringLiteral("120,5"), QStringLiteral("-3"), QStringLiteral("1e3"),
                             QStringLiteral("0.000001"), QStringLiteral("99999999999"), QStringLiteral("1e400"),
                             QStringLiteral("007"),  QStringLiteral("-0")};

// ---------------------------------------------------------------- the user

class Dice
{
public:
    explicit Dice(uint32_t seed) : m_engine(seed) {}
    int below(int n) { return n <= 1 ? 0 : static_cast<int>(m_engine() % static_cast<uint32_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename List> auto pick(const List& list) -> decltype(list.at(0))
    {
        return list.at(below(static_cast<int>(list.size())));
    }

private:
    std::mt19937 m_engine;
};

// The designer's pieces that a user reaches in a design, wired as the main
// window wires them, on a shown (not active) window: the canvas, the
// property grid with its binding, the Delete key, the file, code and export
// commands with the file dialog answered by the test.
class Designer
{
public:
    explicit Designer(uint32_t seed) : m_dice(seed)
    {
        project::InitSQLFunctions(model.Sql);
        includeMenu.setCheckable(true);
        includeSql.setCheckable(true);
        grid->setCollectionEditorOpener(
            [this](QWidget* owner, const vantrel::CollectionCheck& check) { editCollection(owner, check); });
        modal.setHook([this](QDialog& dialog) { return answer(dialog); });
        window.show();
    }

    // A design with every kind of component, edits, deletions, a menu bar
    // and database settings.
    void build()
    {
        std::vector<int> kinds;
        for (const auto& type : components::componentTypes())
            kinds.push_back(type.typeCode);
        for (int extra = m_dice.below(5); extra > 0; --extra)
            kinds.push_back(1 + m_dice.below(15));
        for (std::size_t i = kinds.size(); i > 1; --i)
            std::swap(kinds[i - 1], kinds[m_dice.below(static_cast<int>(i))]);
        for (int kind : kinds)
            place(kind);
        work(15 + m_dice.below(25));
        if (m_dice.chance(75))
            code.mnuFunctionsMenuGenerator_Click();
        if (m_dice.chance(60))
            code.mnuFunctionsSQLGenerator_Click();
        // Renames once the menus are there.
        work(5 + m_dice.below(10));
    }

    // More of the same on the design opened again.
    void goOn()
    {
        for (int n = 1 + m_dice.below(4); n > 0; --n)
            place(1 + m_dice.below(15));
        work(5 + m_dice.below(10));
        if (m_dice.chance(50))
            code.mnuFunctionsMenuGenerator_Click();
    }

    void save(const QString& path)
    {
        choose(path);
        files.mnuFileSave_Click();
    }
    void open(const QString& path)
    {
        choose(path);
        files.mnuFileOpen_Click();
        QCoreApplication::processEvents();
    }

    // Opens "&Code", ticks what it offers, and exports the Java.
    void exportJava(const QString& path)
    {
        code.mnuCode_Click();
        for (QAction* option : {&includeMenu, &includeSql})
            if (option->isEnabled() && !option->isChecked() && m_dice.chance(90))
                option->trigger();
        choose(path);
        exports.mnuProjectExportJava_Click();
    }

    // What went wrong on the way besides refused values.
    QStringList failures() const { return m_failures; }
    QString noticesText() const
    {
        QStringList lines;
        for (const auto& box : notices.boxes)
            lines << QStringLiteral("Meldung: ") + box.text;
        for (const auto& report : notices.reports)
            lines << QStringLiteral("Fehler %1: %2 (%3)").arg(report.number).arg(report.description, report.errorFunction);
        return lines.join(QLatin1Char('\n'));
    }

private:
    void choose(const QString& path) { backend->answers.push_back(platform::CommonDialogAnswer::file(path)); }

    // A band drawn with the left button and released: the chosen tool places
    // its component there.
    void place(int kind)
    {
        appState.SelectedTool = kind;
        design.snapping = m_dice.chance(50);
        components::ComponentList& list = model.list(kind);
        const int before = list.count();
        const float x = static_cast<float>(m_dice.below(560));
        const float y = static_cast<float>(m_dice.below(400));
        const float w = static_cast<float>(30 + m_dice.below(150));
        const float h = static_cast<float>(30 + m_dice.below(80));
        design.drawBand(x, y, x + w, y + h);
        if (list.count() == before + 1)
            select(list.at(before));
        else
            m_failures << QStringLiteral("Werkzeug %1 hat nichts platziert").arg(kind);
    }

    // The user clicks the component: it becomes the selection and the grid
    // shows its properties.
    void select(DesignComponent* c)
    {
        state.SelectedComponent = c;
        binding.LoadProperties();
    }

    std::vector<DesignComponent*> placed()
    {
        std::vector<DesignComponent*> all;
        for (const auto& type : components::componentTypes())
            for (DesignComponent* c : model.list(type.typeCode).visibleElements())
                all.push_back(c);
        return all;
    }

    // Edits, renames and now and then a deletion, on components chosen at
    // random.
    void work(int steps)
    {
        for (int step = 0; step < steps; ++step) {
            const std::vector<DesignComponent*> all = placed();
            if (all.empty())
                return;
            select(m_dice.pick(all));
            if (m_dice.chance(4)) {
                deleteCommand.Form_KeyDown(Qt::Key_Delete, 0);
                QCoreApplication::processEvents();
                continue;
            }
            editProperty(m_dice.chance(30) ? QStringLiteral("name") : randomRow());
        }
    }

    QString randomRow()
    {
        QStringList keys;
        for (const QString& row : grid->RowKeys())
            if (row.startsWith(QLatin1Char('*')))
                keys << row.mid(1);
        return keys.isEmpty() ? QStringLiteral("name") : keys.at(m_dice.below(static_cast<int>(keys.size())));
    }

    // A name typed by the user: one from the list, that of another
    // component or a menu of the design, or one that gives the selected
    // component's handler the name of another's.
    QString typedName()
    {
        if (state.SelectedComponent && m_dice.chance(30)) {
            const QString name = clashingName(*state.SelectedComponent);
            if (!name.isEmpty())
                return name;
        }
        if (m_dice.chance(20)) {
            const std::vector<DesignComponent*> all = placed();
            if (!all.empty())
                return m_dice.pick(all)->ObjectName();
        }
        if (m_dice.chance(10) && model.Menus.size() > 1)
            return model.Menus.at(1 + m_dice.below(static_cast<int>(model.Menus.size()) - 1))->Name();
        return m_dice.pick(Names);
    }

    // A name that gives one of the component's handlers the name of another
    // component's handler or of a menu item's handler: for a drop-down
    // list's "Geaendert", "hatTextfeld1Inhalt" beside the text field's
    // "hatTextfeld1InhaltGeaendert"; for a button's "Geklickt",
    // "hatMenueDateineuNeu" beside the item "Neu Geklickt" of the menu
    // "hatMenueDateineu".
    QString clashingName(const DesignComponent& selected)
    {
        QStringList menuItems;
        for (std::size_t i = 1; i < model.Menus.size(); ++i)
            if (model.Menus[i])
                menuHandlers(*model.Menus[i], model.Menus[i]->Name(), menuItems);
        QStringList components;
        QStringList menus;
        for (const auto& own : selected.handlers()) {
            const QString& ending = own.suffix;
            for (DesignComponent* other : placed())
                for (const auto& handler : other->handlers())
                    if (handler.suffix.endsWith(ending) && handler.suffix != ending)
                        components << other->ObjectName() + handler.suffix.chopped(ending.size());
            for (const QString& item : menuItems)
                if (item.endsWith(ending) && item != ending)
                    menus << item.chopped(ending.size());
        }
        if (!menus.isEmpty() && (components.isEmpty() || m_dice.chance(50)))
            return m_dice.pick(menus);
        return components.isEmpty() ? QString() : m_dice.pick(components);
    }

    // The handler names of a menu's items, near enough: the menu's name and
    // the caption's identifier characters.
    static void menuHandlers(const project::cMenu& node, const QString& prefix, QStringList& names)
    {
        for (const auto& child : node.Children()) {
            if (!child)
                continue;
            if (child->EntryType() == project::cMenu::Item)
                names << prefix + project::JavaNames::identifierCharacters(child->Caption());
            else if (child->EntryType() == project::cMenu::Submenu)
                menuHandlers(*child, prefix, names);
        }
    }

    // A number that breaks a slider's or progress bar's range: a maximum
    // below the minimum or the start value, a minimum above them, a start
    // value outside.
    QString rangeBreaking(const QString& key)
    {
        const DesignComponent& c = *state.SelectedComponent;
        const qlonglong min = c.getProperty(QStringLiteral("Min")).toLongLong();
        const qlonglong max = c.getProperty(QStringLiteral("Max")).toLongLong();
        const qlonglong value = c.getProperty(QStringLiteral("value")).toLongLong();
        std::vector<qlonglong> choices;
        if (key == QLatin1String("max"))
            choices = {min - 1, value - 1, min};
        else if (key == QLatin1String("min"))
            choices = {max + 1, value + 1, max};
        else
            choices = {min - 1, max + 1};
        return QString::number(m_dice.pick(choices));
    }

    void edit(const QString& key, const QVariant& value)
    {
        QString k = key;
        QVariant v = value;
        emit grid->PropertyChanged(k, v);
    }

    void editProperty(const QString& key)
    {
        static const QStringList booleans = {QStringLiteral("checked"),   QStringLiteral("gotfocus"),
                                             QStringLiteral("lostfocus"), QStringLiteral("click"),
                                             QStringLiteral("changed"),   QStringLiteral("validate"),
                                             QStringLiteral("selectionchanged")};
        static const QStringList numbers = {QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("left"),
                                            QStringLiteral("top"),   QStringLiteral("fontsize"), QStringLiteral("min"),
                                            QStringLiteral("max"),   QStringLiteral("currentvalue"),
                                            QStringLiteral("rows")};
        static const QStringList ranges = {QStringLiteral("min"), QStringLiteral("max"),
                                           QStringLiteral("currentvalue")};
        if (key == QLatin1String("name"))
            edit(key, typedName());
        else if (booleans.contains(key))
            edit(key, m_dice.chance(50));
        else if (ranges.contains(key) && m_dice.chance(50))
            edit(key, vantrel::NumberCommit::committedText(rangeBreaking(key)));
        else if (numbers.contains(key))
            edit(key, vantrel::NumberCommit::committedText(m_dice.pick(Numbers)));
        else if (key == QLatin1String("align"))
            edit(key, QString::number(m_dice.below(3)));
        else if (key == QLatin1String("passchar"))
            edit(key, m_dice.pick(QStringList{QStringLiteral("*"), QStringLiteral("'"), QStringLiteral("\""),
                                              QStringLiteral("\\"), QStringLiteral("#"), QString()}));
        else if (key == QLatin1String("optionbuttons") || key == QLatin1String("combovalues") ||
                 key == QLatin1String("columns"))
            openCollection(key);
        else
            edit(key, m_dice.pick(Texts));
    }

    // The row's "..." button in the grid opens the collection editor.
    void openCollection(const QString& key)
    {
        const int row = static_cast<int>(grid->RowKeys().indexOf(QLatin1Char('*') + key));
        pressRow(*grid, row);
        if (!grid->cmdBrowse()->isVisible()) {
            m_failures << QStringLiteral("kein Knopf \"...\" an der Zeile ") + key;
            return;
        }
        m_collectionKey = key;
        QTest::mouseClick(grid->cmdBrowse(), Qt::LeftButton);
    }

    static void pressRow(vantrel::ctlPropertyList& list, int row)
    {
        // Rows are 19 pixels high; row 1 is drawn at the top.
        const QPoint at(50, (row - 1) * 19 + 9);
        QTest::mousePress(&list, Qt::LeftButton, {}, at);
        QTest::mouseRelease(&list, Qt::LeftButton, {}, at);
    }
    static void enterText(vantrel::ctlPropertyList& list, const QString& text)
    {
        list.txtText()->setText(text);
        QTest::keyClick(list.txtText()->txtText(), Qt::Key_Return);
    }
    static void click(vantrel::ctlButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5)); }

    // The user adds entries (radio buttons with their name kept or typed),
    // types their texts, now and then deletes one, and accepts.
    void editCollection(QWidget* owner, const vantrel::CollectionCheck& check)
    {
        vantrel::frmCollection dialog(owner, check);
        dialog.Load();
        dialog.show();
        const bool radio = m_collectionKey == QLatin1String("optionbuttons");
        for (int n = 1 + m_dice.below(3); n > 0; --n) {
            click(dialog.cmdNew());
            if (radio) {
                if (m_dice.chance(30)) {
                    pressRow(*dialog.propList(), 2);
                    enterText(*dialog.propList(), typedName());
                }
                pressRow(*dialog.propList(), 3);
                enterText(*dialog.propList(), m_dice.pick(Texts));
                if (m_dice.chance(50)) {
                    pressRow(*dialog.propList(), 4 + m_dice.below(4));
                    enterText(*dialog.propList(), m_dice.pick(Numbers));
                }
            } else {
                pressRow(*dialog.propList(), 2);
                enterText(*dialog.propList(), m_dice.pick(Texts));
            }
        }
        if (m_dice.chance(15) && dialog.lstEntries()->count() > 0) {
            dialog.selectRow(m_dice.below(dialog.lstEntries()->count()));
            click(dialog.cmdDelete());
        }
        click(dialog.cmdAccept());
    }

    int answer(QDialog& dialog)
    {
        if (auto* menus = qobject_cast<project::frmMenuGenerator*>(&dialog))
            return editMenus(*menus);
        if (auto* wizard = qobject_cast<project::frmSQLGenerator*>(&dialog))
            return enterDatabase(*wizard);
        m_failures << QStringLiteral("unerwartetes Fenster ") + QString::fromLatin1(dialog.metaObject()->className());
        return QDialog::Rejected;
    }

    // Menus, submenus, items and separators with awkward captions, added
    // where the user has clicked in the list; now and then a typed menu
    // name, a move or a deletion.
    int editMenus(project::frmMenuGenerator& editor)
    {
        editor.Form_Load();
        for (int step = 6 + m_dice.below(14); step > 0; --step) {
            const int action = m_dice.below(100);
            if (action < 7) {
                addClash(editor, m_dice.pick(MenuClashes));
            } else if (action < 55) {
                const int kind = editor.MenuDepth() == 0 ? 0 : (m_dice.chance(10) ? 0 : 1 + m_dice.below(3));
                editor.optType[kind]->click();
                editor.txtCaption->setText(m_dice.pick(MenuCaptions));
                if (kind == 0 && m_dice.chance(25))
                    editor.txtName->setText(typedName());
                editor.cmdAdd->click();
            } else if (action < 75 && editor.lstEntries->topLevelItemCount() > 0) {
                editor.lstEntries->setCurrentItem(
                    editor.lstEntries->topLevelItem(m_dice.below(editor.lstEntries->topLevelItemCount())));
            } else if (action < 88) {
                editor.cmdLevelUp->click();
            } else if (action < 95) {
                (m_dice.chance(50) ? editor.cmdMoveUp : editor.cmdMoveDown)->click();
            } else {
                editor.cmdDel->click();
            }
        }
        editor.cmdOK->click();
        return QDialog::Accepted;
    }

    // A menu on the menu bar with the clash's name, and, with the new menu
    // clicked in the list (its row is the last), its item.
    void addClash(project::frmMenuGenerator& editor, const MenuClash& clash)
    {
        for (int up = 0; up < 2; ++up)
            editor.cmdLevelUp->click();
        editor.optType[project::cMenu::Menu]->click();
        editor.txtCaption->setText(m_dice.pick(MenuCaptions));
        editor.txtName->setText(QLatin1String(clash.menuName));
        editor.cmdAdd->click();
        if (const int rows = editor.lstEntries->topLevelItemCount(); rows > 0)
            editor.lstEntries->setCurrentItem(editor.lstEntries->topLevelItem(rows - 1));
        editor.optType[project::cMenu::Item]->click();
        editor.txtCaption->setText(QLatin1String(clash.itemCaption));
        editor.cmdAdd->click();
    }

    int enterDatabase(project::frmSQLGenerator& wizard)
    {
        wizard.Form_Load();
        wizard.txtServer->setText(m_dice.chance(85) ? m_dice.pick(QStringList{QStringLiteral("localhost"),
                                                                              QStringLiteral("db\\schule"),
                                                                              QStringLiteral("\"server\"")})
                                                    : QString());
        wizard.txtUser->setText(m_dice.pick(Texts));
        wizard.txtPass->setText(m_dice.pick(Texts));
        wizard.txtDB->setText(m_dice.pick(Texts));
        wizard.cmdStepForward->click();
        wizard.txtTableName->setText(m_dice.pick(Texts));
        wizard.cmdStepForward->click();
        for (int i = 0; i < wizard.lstDefined->topLevelItemCount(); ++i)
            wizard.lstDefined->topLevelItem(i)->setCheckState(0, m_dice.chance(50) ? Qt::Checked : Qt::Unchecked);
        wizard.cmdStepForward->click();
        return wizard.result();
    }

    Dice m_dice;
    QString m_collectionKey;
    QStringList m_failures;

public:
    std::shared_ptr<platform::RecordingCommonDialogBackend> backend =
        std::make_shared<platform::RecordingCommonDialogBackend>();
    platform::ScopedCommonDialogBackend scope{backend};
    // The canvas, the property grid with its binding and the Delete key.
    canvastest::CanvasFixture design;
    QWidget& window = design.window;
    vantrel::ctlPropertyList* grid = design.grid;
    platform::RecordingNotices& notices = design.notices;
    project::DesignModel& model = design.model;
    app::AppState& appState = design.appState;
    app::CanvasState& state = design.state;
    app::PropertyBinding& binding = design.binding;
    app::DeleteCommand& deleteCommand = design.deleteCommand;
    app::ModalRunner modal;
    platform::CommonDialog fileDialog;
    QAction includeMenu{QStringLiteral("&Men\u00fc einbeziehen")};
    QAction includeSql{QStringLiteral("&SQL einbeziehen")};
    app::CodeOptions options{&includeMenu, &includeSql};
    app::FileCommands files{model, fileDialog, options, modal, &window, [] {}};
    app::CodeCommands code{model, modal, &window, options};
    app::ExportCommands exports{model, appState, fileDialog, options};
};

// ---------------------------------------------------------------- javac and java

struct ExportedDesign
{
    int number;
    QString stage;
    QString file;    // the exported Java
    QString notices; // what the designer said on the way
    QString unit;    // the copy that javac compiles; empty without an export
    bool compiled = false;

    // Every design in a package of its own, so that one javac run compiles
    // them all and one java run starts them all.
    QString package() const { return QStringLiteral("entwurf%1%2").arg(number).arg(stage); }
    QString javaClass() const { return package() + QStringLiteral(".SuMAnwendung"); }
};

// javac's messages per compiled file: each message starts with a line
// "path:line: error: ..." and runs until the next such line.
std::map<QString, QStringList> messagesPerFile(const QString& output)
{
    static const QRegularExpression start(QStringLiteral("^(.+\\.java):\\d+: "));
    std::map<QString, QStringList> messages;
    QString current;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = start.match(line);
        if (m.hasMatch())
            current = QDir::cleanPath(m.captured(1));
        messages[current] << line;
    }
    return messages;
}

// The starter's findings per class: each block starts with a line
// "@@ CLASS" and runs until the next such line.
std::map<QString, QStringList> findingsPerClass(const QString& output)
{
    static const QString mark = QStringLiteral("@@ ");
    std::map<QString, QStringList> findings;
    QString current;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        if (line.startsWith(mark))
            current = line.mid(mark.size()).trimmed();
        else
            findings[current] << line;
    }
    return findings;
}

struct ProcessResult
{
    bool succeeded = false;
    QString output;
};

ProcessResult runProcess(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // The bounds only catch a program that never starts or never ends.
    if (!process.waitForStarted(60000) || !process.waitForFinished(600000)) {
        process.kill();
        process.waitForFinished(10000);
        return {false, program + QStringLiteral(" lief nicht zu Ende: ") + process.errorString()};
    }
    return {process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
            QString::fromLocal8Bit(process.readAll())};
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

uint32_t baseSeed()
{
    bool ok = false;
    const uint32_t seed = qEnvironmentVariable("KORVI_JAVA_SEED").toUInt(&ok);
    return ok ? seed : 20261215u;
}

constexpr int DesignCount = 24;

std::string designTitle(uint32_t seed, const ExportedDesign& design)
{
    return QStringLiteral("Startwert %1, Entwurf %2 (%3), %4")
        .arg(seed)
        .arg(design.number)
        .arg(design.stage, design.file)
        .toStdString();
}

TEST(ExportedJava, CompilesAndStartsForRandomDesigns)
{
    const QString javac = QStandardPaths::findExecutable(QStringLiteral("javac"));
    if (javac.isEmpty())
        GTEST_SKIP() << "javac fehlt";

    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/korvi java XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    QStringList library;
    for (const javatest::JavaSource& source : javatest::teachingLibraryStandIns())
        library << dir.filePath(QStringLiteral("stand-ins/") + source.path);
    const javatest::JavaSource starter = javatest::designStarter();
    library << dir.filePath(QStringLiteral("stand-ins/") + starter.path);
    {
        std::vector<javatest::JavaSource> sources = javatest::teachingLibraryStandIns();
        sources.push_back(starter);
        for (std::size_t i = 0; i < sources.size(); ++i)
            ASSERT_TRUE(writeFile(library.at(static_cast<qsizetype>(i)), sources[i].text.toLatin1()));
    }

    const uint32_t seed = baseSeed();
    std::vector<ExportedDesign> designs;
    for (int d = 1; d <= DesignCount; ++d) {
        const QString folder = dir.filePath(QStringLiteral("entwurf%1").arg(d));
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/vorher")));
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/nachher")));
        Designer designer(seed + static_cast<uint32_t>(d));
        const auto exported = [&](const QString& stage) {
            const QString file = folder + QLatin1Char('/') + stage + QStringLiteral("/SuMAnwendung.java");
            designer.exportJava(file);
            designs.push_back({d, stage, file, designer.noticesText()});
        };
        designer.build();
        exported(QStringLiteral("vorher"));
        const QString project = folder + QStringLiteral("/entwurf.kvi");
        designer.save(project);
        designer.open(project);
        designer.goOn();
        exported(QStringLiteral("nachher"));
        EXPECT_TRUE(designer.failures().isEmpty())
            << "Startwert " << seed << ", Entwurf " << d << ":\n" << designer.failures().join('\n').toStdString();
    }

    // The package clause goes in front of the first line, which keeps
    // javac's and java's line numbers those of the exported file.
    QStringList units;
    for (ExportedDesign& design : designs) {
        QFile exported(design.file);
        if (!exported.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << designTitle(seed, design) << ": kein Java exportiert\n" << design.notices.toStdString();
            continue;
        }
        design.unit = dir.filePath(QStringLiteral("javac/%1/SuMAnwendung.java").arg(design.package()));
        ASSERT_TRUE(writeFile(design.unit, QStringLiteral("package %1; ").arg(design.package()).toLatin1() +
                                               exported.readAll()));
        units << design.unit;
    }

    const QString classes = dir.filePath(QStringLiteral("classes"));
    const auto compile = [&](const QStringList& designUnits) {
        return runProcess(javac, QStringList{QStringLiteral("-encoding"), QStringLiteral("windows-1252"),
                                             QStringLiteral("-nowarn"), QStringLiteral("-Xmaxerrs"),
                                             QStringLiteral("100000"), QStringLiteral("-d"), classes} +
                                     library + designUnits);
    };
    const ProcessResult compiled = compile(units);
    if (compiled.succeeded) {
        for (ExportedDesign& design : designs)
            design.compiled = !design.unit.isEmpty();
    } else {
        std::map<QString, QStringList> messages = messagesPerFile(compiled.output);
        QStringList clean;
        for (ExportedDesign& design : designs) {
            if (design.unit.isEmpty())
                continue;
            const auto found = messages.find(QDir::cleanPath(design.unit));
            if (found == messages.end()) {
                design.compiled = true;
                clean << design.unit;
                continue;
            }
            ADD_FAILURE() << designTitle(seed, design) << ":\n" << found->second.join('\n').toStdString();
            messages.erase(found);
        }
        // Messages outside the designs (in a stand-in, or of javac itself)
        // leave nothing to start.
        messages.erase(QString());
        if (!messages.empty() || clean.size() == units.size())
            FAIL() << "javac (Startwert " << seed << "):\n" << compiled.output.toStdString();
        // javac may stop before it writes the classes of the units without
        // errors: they are compiled again on their own, to be started.
        const ProcessResult again = compile(clean);
        ASSERT_TRUE(again.succeeded) << "javac (Startwert " << seed << "):\n" << again.output.toStdString();
    }

    const QString java = QStandardPaths::findExecutable(QStringLiteral("java"));
    if (java.isEmpty())
        GTEST_SKIP() << "java fehlt: die Entw\u00fcrfe sind nur \u00fcbersetzt";
    QStringList started;
    for (const ExportedDesign& design : designs)
        if (design.compiled)
            started << design.javaClass();
    if (started.isEmpty())
        return;
    const ProcessResult run =
        runProcess(java, QStringList{QStringLiteral("-Djava.awt.headless=true"), QStringLiteral("-cp"), classes,
                                     QStringLiteral("Start")} +
                             started);
    if (run.succeeded)
        return;
    std::map<QString, QStringList> findings = findingsPerClass(run.output);
    bool named = false;
    for (const ExportedDesign& design : designs) {
        const auto found = findings.find(design.javaClass());
        if (!design.compiled || found == findings.end())
            continue;
        named = true;
        ADD_FAILURE() << designTitle(seed, design) << ", beim Start:\n" << found->second.join('\n').toStdString();
        findings.erase(found);
    }
    // Output outside the blocks (of java itself, or printed by a design).
    if (!named || findings.size() > 1 || (findings.size() == 1 && findings.begin()->first != QString()))
        ADD_FAILURE() << "java (Startwert " << seed << "):\n" << run.output.toStdString();
}

} // namespace
