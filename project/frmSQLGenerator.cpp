/*
 * Builds and drives the three-step SQL wizard. The constructor puts one page per step into a
 * stacked widget, with back and forward buttons below it, and every show made from code reloads
 * all fields from the model's SQL settings through Form_Load. Forward and back change
 * m_currentStep through enterStep, which keeps the page in front, the back button's state and the
 * forward caption in step with it. On the last step, forward checks the boxes in step order and
 * refuses the first bad one; otherwise it writes all texts and the three method flags to the model
 * at once and accepts the dialog.
 */
#include "platform/Surface.h"
#include "project/frmSQLGenerator.h"

#include "platform/Cp1252Text.h"
#include "platform/Notices.h"
#include "platform/Units.h"
#include "project/DesignModel.h"
#include "project/SQLModule.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

namespace project {

namespace {

// enterStep sets one of these captions on the forward button: steps 0 and 1 show forwardCaption
// and step 2 shows finishCaption.
const QString forwardCaption = QStringLiteral("Weiter >>");
const QString finishCaption = QStringLiteral("Fertig");

// The description of each predefined method, in the order of
// SQLFunctionFlags 1..3.
const char16_t* const methodDescriptions[] = {
    u"Gibt die Anzahl der Tabellen zur\u00fcck",
    u"Gibt den Tabellennamen zur\u00fcck",
    u"Anzahl der aktuellen Tabelleneintr\u00e4ge",
};

// A predefined method's row: its name with its parameters, and its
// description, separated by ",".
QString methodRow(int i)
{
    // i counts from 1 here, so its description sits at methodDescriptions[i - 1]; for example, i =
    // 2 reads index 1. addCheckedRow splits the row at the comma before the description into the
    // list's two columns.
    const DatabaseMethod& method = predefinedMethod(i);
    return method.name + QLatin1Char('(') + method.parameters + QStringLiteral("),") +
           QString::fromUtf16(methodDescriptions[i - 1]);
}

// A wizard page: its heading, a frame holding the inputs, then the help text.
QWidget* makePage(const QString& heading, QGroupBox* frame, const QStringList& help)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* title = new QLabel(heading, page);
    QFont font = title->font();
    font.setBold(true);
    // The heading is 1.2 times the inherited point size, so a 10 pt dialog font gives a 12 pt
    // heading.
    font.setPointSizeF(font.pointSizeF() * 1.2);
    title->setFont(font);
    layout->addWidget(title);
    layout->addWidget(frame);
    for (const QString& line : help) {
        auto* label = new QLabel(line, page);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    // The stretch takes up the spare height, so the heading, the frame and the help stay together
    // at the top of the page.
    layout->addStretch(1);
    return page;
}

// A text box with its label in a frame's form.
QLineEdit* addInput(QFormLayout* form, const QString& label)
{
    auto* input = new QLineEdit;
    // addRow gives the box to the frame that owns the form, and boxName relies on this to find the
    // box's label again.
    form->addRow(label, input);
    return input;
}

// Adds a row whose cells are the parts of text between the delimiters, with
// an unticked check box.
void addCheckedRow(QTreeWidget* list, const QString& text, QChar delimiter)
{
    // split turns each delimited part into one column's text, and the constructor adds the item to
    // the list as a top-level row.
    auto* item = new QTreeWidgetItem(list, text.split(delimiter));
    // Only column 0 gets a check box, and both the loading and the storing code read
    // checkState(0).
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
}

} // namespace

frmSQLGenerator::frmSQLGenerator(DesignModel& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    // The font is set before buildControls, so the sizeHint that fixes the dialog size is measured
    // with it.
    setFont(platform::dialogFont());
    buildControls();
}

frmSQLGenerator::~frmSQLGenerator() = default;

void frmSQLGenerator::buildControls()
{
    setWindowTitle(QStringLiteral("Korvi - SQL Assistent"));
    // There are no minimize or maximize buttons. The close box, like Esc, rejects the dialog, and
    // only the last step's forward writes to the model.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // Step 1: the connection.
    auto* connection = new QGroupBox(QStringLiteral("Verbindungsdaten:"));
    auto* connectionForm = new QFormLayout(connection);
    txtServer = addInput(connectionForm, QStringLiteral("Server:  "));
    txtUser = addInput(connectionForm, QStringLiteral("Username:  "));
    txtPass = addInput(connectionForm, QStringLiteral("Passwort:  "));
    // The hidden echo is why refuse replaces this box's refusal with a message that names no
    // character.
    txtPass->setEchoMode(QLineEdit::Password);
    txtDB = addInput(connectionForm, QStringLiteral("Datenbank:  "));
    picStep[0] = makePage(
        QStringLiteral("Schritt 1 - Die Datenbankverbindung"), connection,
        {QStringLiteral("Geben Sie hier die ben\u00f6tigten Verbindungsdaten an."),
         QStringLiteral("- Server: Die IP - Adresse des Servers (oder \"localhost\", falls der Server lokal l\u00e4uft)"),
         QStringLiteral("- Username: Der g\u00fcltige Username, um den Zugriff zur Datenbank zu erhalten"),
         QStringLiteral("- Passwort: Das dem Usernamen zugeh\u00f6rige Passwort"),
         QStringLiteral("- Datenbank: Der Name der Datenbank, die die Daten enth\u00e4lt")});

    // Step 2: the table.
    auto* table = new QGroupBox(QStringLiteral("Tabellendaten"));
    auto* tableForm = new QFormLayout(table);
    txtTableName = addInput(tableForm, QStringLiteral("Name der Tabelle:  "));
    picStep[1] = makePage(
        QStringLiteral("Schritt 2 - Die Datenbanktabelle"), table,
        {QStringLiteral("Das generierte Script \u00f6ffnet standardm\u00e4\u00dfig eine Tabelle. Diese wird hier angegeben."),
         QStringLiteral("In der Datenbank selbst k\u00f6nnen mehrere Tabellen angelegt werden."),
         QStringLiteral("Es werden hierzu mehrere Spalten definiert (z.B. Index, Name, Vorname, ...)"),
         QStringLiteral("Eine Datenbanktabelle speichert die ihr zugewiesenen Eintr\u00e4ge."),
         QStringLiteral("Geben Sie hier den Namen der anzuw\u00e4hlenden Tabelle an")});

    // Step 3: the predefined methods.
    auto* queries = new QGroupBox(QStringLiteral("Abfragen"));
    auto* queriesLayout = new QVBoxLayout(queries);
    lstDefined = new QTreeWidget;
    lstDefined->setRootIsDecorated(false);
    lstDefined->setItemsExpandable(false);
    lstDefined->setHeaderLabels({QStringLiteral("Methodenname"), QStringLiteral("Beschreibung")});
    // The widths are given in twips and turned into pixels by integer division. With 15 twips per
    // pixel, 2750 gives 183 pixels.
    lstDefined->setColumnWidth(0, 2750 / platform::TwipsPerPixel);
    lstDefined->setColumnWidth(1, 3250 / platform::TwipsPerPixel);
    // With the stretch turned off, column 1 keeps its set width, so the sum in the minimum width
    // below stays correct.
    lstDefined->header()->setStretchLastSection(false);
    // The window grows until both columns show whole.
    lstDefined->setMinimumWidth(lstDefined->columnWidth(0) + lstDefined->columnWidth(1) +
                                2 * lstDefined->frameWidth());
    queriesLayout->addWidget(lstDefined);
    picStep[2] = makePage(
        QStringLiteral("Schritt 3 - Vordefinierte Abfragen"), queries,
        {QStringLiteral("Geben Sie an, welche Abfragen im Script vordefiniert werden sollen"),
         QStringLiteral("Es besteht mit diesem Assistenten die M\u00f6glichkeit, vordefinierte Abfragen erstellen "
                        "zu lassen.")});

    // The pages are stacked in picStep order, so a step number is also its page index in showStep
    // and stepOf.
    m_pages = new QStackedWidget;
    for (QWidget* page : picStep)
        m_pages->addWidget(page);

    cmdStepBack = new QPushButton(QStringLiteral("<< Zur\u00fcck"));
    cmdStepBack->setAutoDefault(false);
    cmdStepForward = new QPushButton(forwardCaption);
    // As the default button, forward is triggered by Enter in any box. Back is not auto-default,
    // so focusing it does not take Enter away from forward.
    cmdStepForward->setDefault(true);
    connect(cmdStepBack, &QPushButton::clicked, this, &frmSQLGenerator::cmdStepBack_Click);
    connect(cmdStepForward, &QPushButton::clicked, this, &frmSQLGenerator::cmdStepForward_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdStepBack);
    buttons->addWidget(cmdStepForward);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);

    // Wide enough for both list columns; the size is fixed.
    resize(460, 360);
    // The fixed size is the larger of the layout's size hint and 460×360 in each direction. If the
    // list's minimum width pushes the hint to 520 pixels wide, the dialog becomes 520×360.
    setFixedSize(sizeHint().expandedTo(QSize(460, 360)));
}

void frmSQLGenerator::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as a restored window, and these must not
    // overwrite text the user has typed but not stored.
    if (!event->spontaneous())
        Form_Load();
}

int frmSQLGenerator::shownPage() const { return m_pages->currentIndex(); }

void frmSQLGenerator::showStep(int step)
{
    // The step number and the page in front change together here; shownPage lets tests check that
    // they agree.
    m_currentStep = step;
    m_pages->setCurrentIndex(step);
}

void frmSQLGenerator::enterStep(int step)
{
    showStep(step);
    cmdStepBack->setEnabled(step > 0);
    cmdStepForward->setText(step >= 2 ? finishCaption : forwardCaption);
}

void frmSQLGenerator::Form_Load()
{
    // Every opening starts at step 0, wherever the last run ended.
    enterStep(0);

    // The list is built again on each opening, so ticks left from a cancelled run are dropped. The
    // flag loops below use topLevelItem(i - 1) for i from 1 to 3, so they need at least three
    // rows.
    lstDefined->clear();
    for (int i = 1; i <= PredefinedMethodCount; ++i)
        addCheckedRow(lstDefined, methodRow(i), QLatin1Char(','));

    const SqlSettings& sql = m_model.Sql;
    txtServer->setText(sql.SqlServer);
    txtUser->setText(sql.SqlUser);
    txtPass->setText(sql.SqlPassword);
    txtDB->setText(sql.SqlDatabase);
    txtTableName->setText(sql.SqlTable);
    // SQLFunctionFlags is read from index 1 to 3, and row i - 1 shows flag i; for example, flag 2
    // sets the tick of row 1.
    for (int i = 1; i <= 3; ++i)
        lstDefined->topLevelItem(i - 1)->setCheckState(0, sql.SQLFunctionFlags[i] ? Qt::Checked : Qt::Unchecked);
    txtServer->setFocus();
}

void frmSQLGenerator::cmdStepForward_Click()
{
    // On the last step, forward means "Fertig": check, store, close.
    if (m_currentStep >= 2) {
        // Everything is taken as typed, composed; a character that the
        // project file and the Java cannot hold is refused, and then
        // nothing is stored and the wizard stays open.
        QString server = txtServer->text(), user = txtUser->text(), password = txtPass->text(),
                database = txtDB->text(), table = txtTableName->text();
        // Each box is paired with its text so that a refusal can name and focus that box. The
        // order matches the steps, so the earliest step's bad box is reported first.
        const std::pair<QLineEdit*, QString*> boxes[] = {
            {txtServer, &server}, {txtUser, &user}, {txtPass, &password}, {txtDB, &database}, {txtTableName, &table}};
        for (const auto& [box, text] : boxes) {
            if (const auto refusal = platform::composeForCp1252({*text})) {
                refuse(box, *refusal);
                // Returning before any assignment means a refused box leaves every setting in the
                // model unchanged.
                return;
            }
        }
        SqlSettings& sql = m_model.Sql;
        sql.SqlServer = server;
        sql.SqlUser = user;
        sql.SqlPassword = password;
        sql.SqlDatabase = database;
        sql.SqlTable = table;
        for (int i = 1; i <= 3; ++i)
            sql.SQLFunctionFlags[i] = lstDefined->topLevelItem(i - 1)->checkState(0) == Qt::Checked;
        // The model is already updated when accept closes the dialog with the Accepted result.
        accept();
        return;
    }
    enterStep(m_currentStep + 1);
    // After moving forward, step 1 focuses the table name box. Step 2 selects the first method row
    // if no row is current, so the keyboard can tick rows at once.
    if (m_currentStep == 1) {
        txtTableName->setFocus();
    } else {
        if (!lstDefined->currentItem())
            lstDefined->setCurrentItem(lstDefined->topLevelItem(0));
        lstDefined->setFocus();
    }
}

void frmSQLGenerator::cmdStepBack_Click()
{
    // This guard keeps the step from going below 0 even if the handler is called while the button
    // is disabled.
    if (m_currentStep <= 0)
        return;
    enterStep(m_currentStep - 1);
    if (m_currentStep == 0)
        txtServer->setFocus();
    else
        txtTableName->setFocus();
}

int frmSQLGenerator::stepOf(const QWidget* box) const
{
    // A box on no page falls back to the step being shown.
    for (int step = 0; step < int(picStep.size()); ++step)
        if (picStep[step]->isAncestorOf(box))
            return step;
    return m_currentStep;
}

QString frmSQLGenerator::boxName(QLineEdit* box)
{
    // The box's label in its frame's form, without the colon and blanks.
    const auto* form = qobject_cast<QFormLayout*>(box->parentWidget()->layout());
    const auto* label = form ? qobject_cast<QLabel*>(form->labelForField(box)) : nullptr;
    QString name = label ? label->text().trimmed() : QString();
    // "Server:  " is trimmed to "Server:" and then chopped to "Server". A box without a form or
    // label gets an empty name.
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name;
}

QString frmSQLGenerator::refusalMessage(int step, const QString& boxName, const QString& refusal)
{
    // The step is shown counting from 1. Step 0 and box "Server" give "Schritt 1, Feld „Server“:",
    // then CR LF, then the refusal.
    return QStringLiteral("Schritt %1, Feld \u201E%2\u201C:\r\n%3").arg(step + 1).arg(boxName, refusal);
}

void frmSQLGenerator::refuse(QLineEdit* box, const QString& refusal)
{
    // The password box hides what was typed, so its refusal names no
    // character.
    const int step = stepOf(box);
    const QString message =
        refusalMessage(step, boxName(box), box == txtPass ? platform::secretOutsideCp1252Message() : refusal);
    m_model.notices().messageBox(message, platform::Notices::Icon::Information, QStringLiteral("Fehler"),
                                 platform::Notices::Buttons::Ok);
    // The step is entered before focusing, so the focused box is on the visible page.
    enterStep(step);
    box->setFocus();
}

} // namespace project
