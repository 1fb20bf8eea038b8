// Random designs, made as a user makes them (components placed with the
// mouse, edited and renamed in the property grid and its collection editor,
// deleted with the Delete key, a menu bar from the menu editor, database
// settings from the SQL wizard, saved and opened again), are exported as
// Java and compiled with javac against stand-ins of the teaching library's
// classes that declare what the generated Java calls and nothing more.
#include "canvas/CanvasTestSupport.h"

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
#include "project/SQLModule.h"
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

// ---------------------------------------------------------------- stand-ins

// The parameters of a component's place and size.
const QString Box = QStringLiteral("double pLinks, double pOben, double pBreite, double pHoehe");

QStringList handlers(std::initializer_list<const char*> suffixes)
{
    QStringList members;
    for (const char* suffix : suffixes)
        members << QStringLiteral("void setzeBearbeiter%1(String pMethode) {}").arg(QLatin1String(suffix));
    return members;
}

struct StandIn
{
    QString package;
    QString name;
    QStringList members; // without "public "
};

// One class per file, every member public and empty.
QString standInText(const StandIn& s)
{
    QString text = QStringLiteral("package sum.%1;\n\npublic class %2\n{\n").arg(s.package, s.name);
    for (const QString& member : s.members)
        text += QStringLiteral("    public ") + member + QLatin1Char('\n');
    return text + QStringLiteral("}\n");
}

std::vector<StandIn> standIns()
{
    const QStringList focus = handlers({"FokusErhalten", "FokusVerloren"});
    const QStringList content = handlers({"InhaltGeaendert"});
    const auto ctor = [](const char* name, const QString& parameters) {
        return QStringLiteral("%1(%2) {}").arg(QLatin1String(name), parameters);
    };
    const QString text = Box + QStringLiteral(", String pText");
    return {
        {QStringLiteral("ereignis"), QStringLiteral("EBAnwendung"), {ctor("EBAnwendung", "int pBreite, int pHoehe")}},
        {QStringLiteral("komponenten"), QStringLiteral("Etikett"),
         {ctor("Etikett", text), QStringLiteral("void setzeAusrichtung(int pAusrichtung) {}"),
          QStringLiteral("void setzeSchriftgroesse(int pGroesse) {}")}},
        {QStringLiteral("komponenten"), QStringLiteral("Knopf"),
         QStringList{ctor("Knopf", text)} + focus + handlers({"Geklickt"})},
        {QStringLiteral("komponenten"), QStringLiteral("Textfeld"),
         QStringList{ctor("Textfeld", text)} + focus + content + handlers({"EingabeBestaetigt"})},
        {QStringLiteral("komponenten"), QStringLiteral("Zeichenbereich"),
         QStringList{ctor("Zeichenbereich", text)} + focus + content + handlers({"MarkierungGeaendert"})},
        {QStringLiteral("komponenten"), QStringLiteral("Zeilenbereich"),
         QStringList{ctor("Zeilenbereich", text)} + focus + content + handlers({"MarkierungGeaendert"})},
        {QStringLiteral("komponenten"), QStringLiteral("Kennwortfeld"),
         QStringList{ctor("Kennwortfeld", Box + QStringLiteral(", char pZeichen")),
                     QStringLiteral("void setzeInhalt(String pInhalt) {}")} +
             focus + content + handlers({"EingabeBestaetigt"})},
        {QStringLiteral("komponenten"), QStringLiteral("Schalter"),
         QStringList{ctor("Schalter", text), QStringLiteral("void schalteAn() {}")} + focus + handlers({"Geklickt"})},
        {QStringLiteral("komponenten"), QStringLiteral("Radiogruppe"),
         {ctor("Radiogruppe", QString()), QStringLiteral("void fuegeEin(Radioknopf pKnopf) {}")}},
        {QStringLiteral("komponenten"), QStringLiteral("Radioknopf"),
         QStringList{ctor("Radioknopf", text)} + handlers({"Geklickt"})},
        {QStringLiteral("komponenten"), QStringLiteral("Auswahl"),
         QStringList{ctor("Auswahl", Box), QStringLiteral("void haengeAn(String pEintrag) {}")} + focus +
             handlers({"Geaendert"})},
        {QStringLiteral("komponenten"), QStringLiteral("Regler"),
         QStringList{ctor("Regler", Box + QStringLiteral(", int pWert, int pMin, int pMax"))} + focus +
             handlers({"Geaendert"})},
        {QStringLiteral("komponenten"), QStringLiteral("Fortschrittsbalken"),
         {ctor("Fortschrittsbalken", Box + QStringLiteral(", int pMin, int pMax")),
          QStringLiteral("void setzeWert(int pWert) {}")}},
        {QStringLiteral("komponenten"), QStringLiteral("Tabelle"),
         QStringList{ctor("Tabelle", Box + QStringLiteral(", int pZeilen, int pSpalten")),
                     QStringLiteral("void setzeSpaltentitelAn(String pTitel, int pSpalte) {}")} +
             focus + content + handlers({"MarkierungGeaendert"})},
        {QStringLiteral("komponenten"), QStringLiteral("Menue"),
         {ctor("Menue", QStringLiteral("String pText")),
          QStringLiteral("void haengeZeileAn(String pText, String pMethode) {}"),
          QStringLiteral("void haengeTrennungAn() {}"),
          QStringLiteral("Menue neuesUntermenue(String pText) { return null; }")}},
        {QStringLiteral("multimedia"), QStringLiteral("Bild"), {ctor("Bild", Box + QStringLiteral(", String pDatei"))}},
        {QStringLiteral("multimedia"), QStringLiteral("Ton"),
         {ctor("Ton", QString()), QStringLiteral("void ladeTon(String pDatei) {}"),
          QStringLiteral("void spieleTon() {}")}},
        {QStringLiteral("multimedia"), QStringLiteral("Film"), {ctor("Film", QStringLiteral("String pDatei"))}},
        {QStringLiteral("sql"), QStringLiteral("Datenbank"),
         {ctor("Datenbank", QString()),
          QStringLiteral("String verbindeMySQL(String pDatenbank, String pServer, String pBenutzer, String pKennwort) "
                         "{ return null; }"),
          QStringLiteral("void sendeSQL(String pAnweisung) {}"),
          QStringLiteral("SQLErgebnisliste ergebnis() { return null; }"),
          QStringLiteral("int tabellenAnzahl() { return 0; }"),
          QStringLiteral("String tabellenName(int pIndex) { return null; }")}},
        {QStringLiteral("sql"), QStringLiteral("SQLErgebnisliste"), {QStringLiteral("int zeilenAnzahl() { return 0; }")}},
    };
}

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
        grid->setCollectionEditorOpener([this](QWidget* owner) { editCollection(owner); });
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

    // A name typed by the user: one from the list, or that of another
    // component or a menu of the design.
    QString typedName()
    {
        if (m_dice.chance(20)) {
            const std::vector<DesignComponent*> all = placed();
            if (!all.empty())
                return m_dice.pick(all)->ObjectName();
        }
        if (m_dice.chance(10) && model.Menus.size() > 1)
            return model.Menus.at(1 + m_dice.below(static_cast<int>(model.Menus.size()) - 1))->Name();
        return m_dice.pick(Names);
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
        if (key == QLatin1String("name"))
            edit(key, typedName());
        else if (booleans.contains(key))
            edit(key, m_dice.chance(50));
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
    void editCollection(QWidget* owner)
    {
        vantrel::frmCollection dialog(owner);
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
            if (action < 55) {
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

// ---------------------------------------------------------------- javac

struct CompiledDesign
{
    int number;
    QString stage;
    QString file;    // the exported Java
    QString unit;    // the copy that javac compiles
    QString notices; // what the designer said on the way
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

uint32_t baseSeed()
{
    bool ok = false;
    const uint32_t seed = qEnvironmentVariable("KORVI_JAVA_SEED").toUInt(&ok);
    return ok ? seed : 20261215u;
}

constexpr int DesignCount = 24;

TEST(ExportedJava, CompilesForRandomDesigns)
{
    const QString javac = QStandardPaths::findExecutable(QStringLiteral("javac"));
    if (javac.isEmpty())
        GTEST_SKIP() << "javac fehlt";

    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/korvi java XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    QStringList sources;
    for (const StandIn& s : standIns()) {
        const QString path = dir.filePath(QStringLiteral("stand-ins/sum/%1/%2.java").arg(s.package, s.name));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(standInText(s).toLatin1());
        sources << path;
    }

    const uint32_t seed = baseSeed();
    std::vector<CompiledDesign> designs;
    for (int d = 1; d <= DesignCount; ++d) {
        const QString folder = dir.filePath(QStringLiteral("entwurf%1").arg(d));
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/vorher")));
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/nachher")));
        Designer designer(seed + static_cast<uint32_t>(d));
        const auto exported = [&](const QString& stage) {
            const QString file = folder + QLatin1Char('/') + stage + QStringLiteral("/SuMAnwendung.java");
            designer.exportJava(file);
            designs.push_back({d, stage, file, QString(), designer.noticesText()});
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

    // Every design in a package of its own, so that one javac run compiles
    // them all: the package clause goes in front of the first line, which
    // keeps javac's line numbers those of the exported file.
    for (CompiledDesign& design : designs) {
        QFile exported(design.file);
        if (!exported.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "Startwert " << seed << ", Entwurf " << design.number << " ("
                          << design.stage.toStdString() << "): kein Java exportiert\n"
                          << design.notices.toStdString();
            continue;
        }
        const QByteArray java = exported.readAll();
        design.unit = dir.filePath(QStringLiteral("javac/entwurf%1%2/SuMAnwendung.java").arg(design.number).arg(design.stage));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(design.unit).path()));
        QFile unit(design.unit);
        ASSERT_TRUE(unit.open(QIODevice::WriteOnly));
        unit.write(QStringLiteral("package entwurf%1%2; ").arg(design.number).arg(design.stage).toLatin1() + java);
        sources << design.unit;
    }

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(javac, QStringList{QStringLiteral("-encoding"), QStringLiteral("windows-1252"),
                                     QStringLiteral("-nowarn"), QStringLiteral("-Xmaxerrs"), QStringLiteral("100000"),
                                     QStringLiteral("-d"), dir.filePath(QStringLiteral("classes"))} +
                         sources);
    ASSERT_TRUE(process.waitForStarted(60000));
    // The bound only catches a javac that never ends.
    ASSERT_TRUE(process.waitForFinished(600000));
    const QString output = QString::fromLocal8Bit(process.readAll());
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return;

    std::map<QString, QStringList> messages = messagesPerFile(output);
    bool named = false;
    for (const CompiledDesign& design : designs) {
        if (design.unit.isEmpty())
            continue;
        const auto found = messages.find(QDir::cleanPath(design.unit));
        if (found == messages.end())
            continue;
        named = true;
        ADD_FAILURE() << "Startwert " << seed << ", Entwurf " << design.number << " ("
                      << design.stage.toStdString() << "), " << design.file.toStdString() << ":\n"
                      << found->second.join('\n').toStdString();
        messages.erase(found);
    }
    // Messages outside the designs (in a stand-in, or of javac itself).
    messages.erase(QString());
    if (!named || !messages.empty())
        ADD_FAILURE() << "javac (Startwert " << seed << "):\n" << output.toStdString();
}

} // namespace
