/*
 * Edits the entries of a collection value: the list on the left holds one row per entry, and the
 * grid on the right shows the fields of the selected entry. Load splits CollectionValue into
 * m_entries and keeps the opened texts in m_openedEntries so that entriesChanged can compare
 * against them later. Selecting a row fills the grid through showEntry. Each grid change runs
 * writeBack, which checks every changed field with fieldRefusal and joins the fields back into the
 * entry's text. Accepting runs the host's check over all fields, and only then writes
 * CollectionValue. Every list and button handler runs inside platform::guarded.
 */
#include "controls/frmCollection.h"

#include "controls/CollectionExchange.h"
#include "controls/CollectionFormat.h"
#include "controls/PropertyValueText.h"
#include "controls/ctlButton.h"
#include "controls/ctlPropertyList.h"
#include "platform/Collection.h"
#include "platform/Cp1252Text.h"
#include "platform/QuestionKeys.h"
#include "platform/RuntimeError.h"
#include "platform/Surface.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>

namespace vantrel {

namespace {

// The category key of the grid; showEntry and showEmptyCategory add the category under it, and
// writeBack looks it up by it.
const QString General = QStringLiteral("general");
const QString GeneralCaption = QStringLiteral("Eigenschaften");

// The entry name of the last template that had one; an empty template keeps
// it from one opening to the next.
QString& lastEntryName()
{
    // A function-local static, so the name is shared by every dialog in the process, and EntryName
    // returns it.
    static QString name;
    return name;
}

QFont boldFont()
{
    QFont f = platform::defaultSurfaceFont();
    f.setBold(true);
    return f;
}

QLabel* label(QWidget* parent, const QString& text, int x, int y)
{
    auto* l = new QLabel(text, parent);
    l->setFont(boldFont());
    l->setGeometry(x, y, 153, 17);
    return l;
}

void divider(QWidget* parent, QFrame::Shape shape, int x, int y, int w, int h)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(shape);
    line->setGeometry(x, y, w, h);
}

// Names the entry and the field of a refused text, where the message cannot
// show them: "Radioknopf 2, Name: ".
QString fieldSubject(const QString& entryName, int row, const QString& caption)
{
    // The row counts from 0 and the caption counts from 1, so row 1 becomes entry 2 in the
    // caption.
    return CollectionFormat::rowCaption(entryName, row + 1) + QStringLiteral(", ") + caption + QStringLiteral(": ");
}

ctlButton* button(QWidget* parent, const QString& caption, int x, int y, int w)
{
    auto* b = new ctlButton(parent);
    b->setGeometry(x, y, w, 25);
    b->setCaption(caption);
    return b;
}

// The question before changed entries are dropped, as a message box with
// the program's keys "&Ja" and "&Nein"; "Nein" is the default and answers
// Escape.
bool askWithMessageBox(QWidget* dialog)
{
    QMessageBox box(QMessageBox::Question, dialog->windowTitle(), frmCollection::DropQuestionText,
                    QMessageBox::Yes | QMessageBox::No, dialog);
    platform::setYesNoKeys(box);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

const QString frmCollection::DropQuestionText = QStringLiteral("Die Änderungen an den Einträgen verwerfen?");

// m_dropQuestion starts as the message box; setDropQuestion can replace it. The children are
// placed at fixed coordinates that fit the fixed 449×361 size set below.
frmCollection::frmCollection(QWidget* owner, CollectionCheck check)
    : QDialog(owner),
      m_check(std::move(check)),
      m_dropQuestion(askWithMessageBox),
      m_lstEntries(new QListWidget(this)),
      m_propList(new ctlPropertyList(this)),
      m_cmdNew(button(this, QStringLiteral("Neues Element"), 8, 288, 101)),
      m_cmdDelete(button(this, QStringLiteral("Löschen"), 112, 288, 73)),
      m_cmdCancel(button(this, QStringLiteral("Abbrechen"), 144, 328, 145)),
      m_cmdAccept(button(this, QStringLiteral("Übernehmen"), 296, 328, 145))
{
    setWindowTitle(QStringLiteral("Datensammlung"));
    setFixedSize(449, 361);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    label(this, QStringLiteral("Einträge:"), 8, 8);
    label(this, QStringLiteral("Eigenschaften:"), 216, 8);
    m_lstEntries->setFont(boldFont());
    m_lstEntries->setGeometry(8, 24, 177, 262);
    divider(this, QFrame::VLine, 200, 0, 1, 313);
    divider(this, QFrame::HLine, 8, 320, 433, 1);
    m_propList->setGeometry(216, 24, 224, 286);
    m_propList->setBorder(true);

    // The row is -1 when the list loses its current row; then no entry is shown.
    connect(m_lstEntries, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            platform::guarded([this, row] { showEntry(row); });
    });
    // The changed name and value are ignored, because writeBack rereads every property of the
    // category.
    connect(m_propList, &ctlPropertyList::PropertyChanged, this,
            [this](QString&, QVariant&) { platform::guarded([this] { writeBack(); }); });
    connect(m_cmdNew, &ctlButton::Click, this, [this] { platform::guarded([this] { addEntry(); }); });
    connect(m_cmdDelete, &ctlButton::Click, this, [this] { platform::guarded([this] { deleteEntry(); }); });
    connect(m_cmdAccept, &ctlButton::Click, this, [this] { platform::guarded([this] { acceptEntries(); }); });
    // "Abbrechen" says what it does: it drops the changes without asking.
    connect(m_cmdCancel, &ctlButton::Click, this, [this] { QDialog::reject(); });
}

// Load has to run before exec, so that the list holds the entries when the dialog shows.
void frmCollection::ShowModal(QWidget* owner, const CollectionCheck& check)
{
    frmCollection dialog(owner, check);
    dialog.Load();
    dialog.exec();
}

const QString& frmCollection::EntryName() const { return lastEntryName(); }

QStringList frmCollection::EntryValues() const
{
    QStringList values;
    for (const CollectionEntry& entry : m_entries)
        values << entry.text;
    return values;
}

void frmCollection::Load()
{
    // A fresh read of the template for every load; an empty one keeps the last entry name, as
    // lastEntryName describes.
    m_template = CollectionTemplate();
    m_entries.clear();
    m_added = 0;
    {
        // Cleared with signals blocked, so the stale grid is not refilled for a row that is being
        // removed.
        const QSignalBlocker block(m_lstEntries);
        m_lstEntries->clear();
    }
    showEmptyCategory();
    if (!m_template.isEmpty())
        lastEntryName() = CollectionFormat::entryName(m_template);
    m_openedEntries = platform::splitEntries(CollectionValue());
    for (int i = 0; i < m_openedEntries.size(); ++i) {
        // An opened entry's id is its opened index (0, 1, …); added entries get negative ids, so
        // the two kinds never collide.
        m_entries.append({m_openedEntries[i], i});
        m_lstEntries->addItem(CollectionFormat::rowCaption(EntryName(), i + 1));
    }
    {
        // Leaves no entry selected without emitting a row change, so the grid keeps the empty
        // category.
        const QSignalBlocker block(m_lstEntries);
        m_lstEntries->setCurrentRow(-1);
    }
    m_propList->Refresh();
}

void frmCollection::showEmptyCategory()
{
    m_propList->setSelectedIndex(0);
    m_propList->Categories().Clear();
    m_propList->AddCategory(General, GeneralCaption);
    m_propList->Refresh();
}

// setCurrentRow with the row that is already current emits no currentRowChanged, so the entry is
// shown directly in that case.
void frmCollection::selectRow(int row)
{
    if (m_lstEntries->currentRow() == row)
        showEntry(row);
    else
        m_lstEntries->setCurrentRow(row);
}

void frmCollection::showEntry(int row)
{
    const int fieldCount = CollectionFormat::fieldCount(m_template);
    // value() yields an empty entry for a row outside m_entries, so a stray row shows empty fields
    // rather than failing.
    const QStringList values = CollectionFormat::splitEntry(m_entries.value(row).text, fieldCount);

    m_propList->Categories().Clear();
    m_propList->setSelectedIndex(0);
    const auto category = m_propList->AddCategory(General, GeneralCaption);
    // Field keys count from 1 while the split texts count from 0: the third field gets fieldKey(3)
    // and values[2].
    int k = 0;
    for (const CollectionField& field : CollectionFormat::fields(m_template)) {
        ++k;
        const QString text = CollectionFormat::fieldText(values, k - 1);
        // Boolean fields get a bool read from their text; all other fields keep the text as it is.
        const QVariant value = field.type == tBoolean ? QVariant(CollectionFormat::readBoolean(text)) : QVariant(text);
        category->AddProperty(CollectionFormat::fieldKey(k), field.caption, field.type, value);
    }
    m_propList->Refresh();
}

// Rebuilds the whole text of the current entry from every property of the grid, in grid order.
void frmCollection::writeBack()
{
    const int row = m_lstEntries->currentRow();
    if (row < 0 || row >= m_entries.size())
        return;
    const auto category = m_propList->Category(General);
    if (!category)
        return;
    const auto& properties = *category->Properties();
    const int fieldCount = CollectionFormat::fieldCount(m_template);
    const QStringList stored = CollectionFormat::splitEntry(m_entries[row].text, fieldCount);

    QStringList fields;
    // Properties count from 1, so property p matches stored field p - 1.
    for (int p = 1; p <= properties.Count(); ++p) {
        const auto property = properties.GetProperty(p);
        // Boolean values are stored as booleanText and never pass through the refusal checks.
        if (property->PropType() == tBoolean) {
            fields << CollectionFormat::booleanText(PropertyValueText::equalsTrue(property->Value()));
            continue;
        }
        QString text = PropertyValueText::asText(property->Value());
        const QString before = CollectionFormat::fieldText(stored, p - 1);
        // Only a field whose text differs from the stored one is checked, so a field that is
        // already stored is never refused again.
        if (text != before) {
            if (const std::optional<QString> refusal = fieldRefusal(row, p, text)) {
                // The field keeps its text; the grid gives the typed one
                // back once the event that stored it is over.
                property->setValue(before);
                refuse(row, property->Caption(), *refusal);
                // Returning here leaves m_entries[row] untouched, so none of the entry's fields
                // change.
                return;
            }
            // The field shows what the entry stores.
            property->setValue(text);
        }
        fields << text;
    }
    // Only reached when no field was refused.
    m_entries[row].text = platform::joinFields(fields);
}

void frmCollection::refuse(int row, const QString& caption, const QString& refusal)
{
    const platform::RuntimeError error(380, refusal);
    // Where the entry is gone by then, the message says which field of
    // which entry the text was typed for.
    const QString subject = fieldSubject(EntryName(), row, caption);
    // The text goes back to the entry it was typed for, wherever that
    // stands once the event is over.
    const int id = m_entries[row].id;
    m_propList->refuseChange(
        [error, subject](bool rowBack) {
            platform::reportToSink(rowBack ? error
                                           : platform::RuntimeError(error.number(), subject + error.description()));
        },
        [this, id] {
            const int now = rowOf(id);
            if (now < 0)
                return false;
            if (m_lstEntries->currentRow() != now)
                selectRow(now);
            return true;
        });
}

int frmCollection::rowOf(int id) const
{
    for (int row = 0; row < m_entries.size(); ++row)
        if (m_entries[row].id == id)
            return row;
    return -1;
}

// The checks run in order (characters, then the field separator, then the host's check), and the
// first refusal wins.
std::optional<QString> frmCollection::fieldRefusal(int row, int field, QString& text) const
{
    // Composed, as the files hold it; a character they cannot hold would be
    // saved as "?".
    if (const std::optional<QString> refusal = platform::composeForCp1252({text}))
        return refusal;
    // A "|" would split the field in two when the value is read back.
    if (!CollectionFormat::fieldTextFits(text, CollectionFormat::fieldCount(m_template)))
        return QStringLiteral("Das Zeichen „|“ trennt die Felder eines Eintrags und kann in keinem Feld stehen.");
    // Without a host check, only the two format rules apply.
    if (m_check) {
        const QString fault = m_check(m_entries, row, field, text);
        if (!fault.isEmpty())
            return fault;
    }
    return std::nullopt;
}

// Walks the entries row by row and each field from 1, and returns the first non-empty answer of
// the host's check.
std::optional<frmCollection::FieldFault> frmCollection::entriesFault() const
{
    if (!m_check)
        return std::nullopt;
    const int fieldCount = CollectionFormat::fieldCount(m_template);
    const int fields = static_cast<int>(CollectionFormat::fields(m_template).size());
    for (int row = 0; row < m_entries.size(); ++row) {
        const QStringList texts = CollectionFormat::splitEntry(m_entries[row].text, fieldCount);
        for (int k = 1; k <= fields; ++k) {
            QString text = CollectionFormat::fieldText(texts, k - 1);
            const QString fault = m_check(m_entries, row, k, text);
            if (!fault.isEmpty())
                return FieldFault{row, k, fault};
        }
    }
    return std::nullopt;
}

bool frmCollection::entriesChanged() const
{
    // A different count is a change; after that, each entry is compared with the opened one at the
    // same position, as the template reads them.
    if (m_entries.size() != m_openedEntries.size())
        return true;
    for (int i = 0; i < m_entries.size(); ++i)
        if (!CollectionFormat::sameEntry(m_template, m_entries[i].text, m_openedEntries[i]))
            return true;
    return false;
}

void frmCollection::reject()
{
    // What the open text box holds is stored first; a refusal keeps the
    // dialog open, and the text box and the message come back after the
    // event.
    if (!m_propList->leaveOpenEdit())
        return;
    // Nothing reads differently, so the dialog leaves without asking.
    if (!entriesChanged()) {
        QDialog::reject();
        return;
    }
    // Escape and the close box are events still under way: the question
    // comes after them.
    if (m_asking)
        return;
    m_asking = true;
    // A zero-delay timer runs the question after the current event has finished.
    QTimer::singleShot(0, this, [this] { platform::guarded([this] { askToDrop(); }); });
}

void frmCollection::askToDrop()
{
    // The guard clears m_asking on every exit from this method, including a thrown error.
    const auto asked = qScopeGuard([this] { m_asking = false; });
    if (m_dropQuestion(this))
        QDialog::reject();
}

// The list item is added before the entry, and selectRow then shows the new entry's fields.
void frmCollection::addEntry()
{
    m_lstEntries->addItem(CollectionFormat::rowCaption(EntryName(), m_lstEntries->count() + 1));
    // The post-increment gives the first added entry id -1, the second -2, and so on. This keeps
    // ids unique even after deletes.
    m_entries.append({CollectionFormat::newEntry(m_template), -1 - m_added++});
    selectRow(m_lstEntries->count() - 1);
}

// Captions only number positions, so the last list item is removed and every remaining caption is
// renumbered. For example, deleting row 1 of 3 leaves entries 0 and 2 captioned 1 and 2.
void frmCollection::deleteEntry()
{
    const int row = m_lstEntries->currentRow();
    if (row < 0 || row >= m_entries.size())
        return;
    m_entries.removeAt(row);
    {
        const QSignalBlocker block(m_lstEntries);
        delete m_lstEntries->takeItem(m_lstEntries->count() - 1);
        for (int i = 0; i < m_lstEntries->count(); ++i)
            m_lstEntries->item(i)->setText(CollectionFormat::rowCaption(EntryName(), i + 1));
        // With no current row, the selectRow below always changes the row, and its signal then
        // shows the entry.
        m_lstEntries->setCurrentRow(-1);
    }
    if (m_lstEntries->count() == 0) {
        showEmptyCategory();
        return;
    }
    // Deleting the last row selects the new last one: with 3 rows, deleting row 2 selects row 1.
    selectRow(qMin(row, m_lstEntries->count() - 1));
}

void frmCollection::acceptEntries()
{
    if (const std::optional<FieldFault> refused = entriesFault()) {
        // The dialog stays open on the entry and its field; the press is
        // still under way, the message comes after it.
        selectRow(refused->row);
        // The grid index is the field number plus one, so field 2 selects index 3.
        m_propList->setSelectedIndex(static_cast<qint16>(refused->field + 1));
        // Fields count from 1 here and from 0 in the template's field list.
        const QString caption = CollectionFormat::fields(m_template).value(refused->field - 1).caption;
        const platform::RuntimeError error(380, fieldSubject(EntryName(), refused->row, caption) + refused->fault);
        QTimer::singleShot(0, this, [error] { platform::reportToSink(error); });
        return;
    }
    // The only place CollectionValue is written.
    CollectionValue() = platform::joinEntries(EntryValues());
    accept();
}

} // namespace vantrel
