#include "controls/frmCollection.h"

#include "controls/CollectionExchange.h"
#include "controls/CollectionFormat.h"
#include "controls/PropertyValueText.h"
#include "controls/ctlButton.h"
#include "controls/ctlPropertyList.h"
#include "platform/Collection.h"
#include "platform/Cp1252Text.h"
#include "platform/RuntimeError.h"
#include "platform/Surface.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>

namespace vantrel {

namespace {

const QString General = QStringLiteral("general");
const QString GeneralCaption = QStringLiteral("Eigenschaften");

// The entry name of the last template that had one; an empty template keeps
// it from one opening to the next.
QString& lastEntryName()
{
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

ctlButton* button(QWidget* parent, const QString& caption, int x, int y, int w)
{
    auto* b = new ctlButton(parent);
    b->setGeometry(x, y, w, 25);
    b->setCaption(caption);
    return b;
}

} // namespace

frmCollection::frmCollection(QWidget* owner)
    : QDialog(owner),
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

    connect(m_lstEntries, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            platform::guarded([this, row] { showEntry(row); });
    });
    connect(m_propList, &ctlPropertyList::PropertyChanged, this,
            [this](QString&, QVariant&) { platform::guarded([this] { writeBack(); }); });
    connect(m_cmdNew, &ctlButton::Click, this, [this] { platform::guarded([this] { addEntry(); }); });
    connect(m_cmdDelete, &ctlButton::Click, this, [this] { platform::guarded([this] { deleteEntry(); }); });
    connect(m_cmdAccept, &ctlButton::Click, this, [this] { platform::guarded([this] { acceptEntries(); }); });
    connect(m_cmdCancel, &ctlButton::Click, this, &QDialog::reject);
}

void frmCollection::ShowModal(QWidget* owner)
{
    frmCollection dialog(owner);
    dialog.Load();
    dialog.exec();
}

const QString& frmCollection::EntryName() const { return lastEntryName(); }

void frmCollection::Load()
{
    m_template = CollectionTemplate();
    m_entryValues.clear();
    {
        const QSignalBlocker block(m_lstEntries);
        m_lstEntries->clear();
    }
    showEmptyCategory();
    if (!m_template.isEmpty())
        lastEntryName() = CollectionFormat::entryName(m_template);
    m_entryValues = platform::splitEntries(CollectionValue());
    for (int i = 0; i < m_entryValues.size(); ++i)
        m_lstEntries->addItem(CollectionFormat::rowCaption(EntryName(), i + 1));
    {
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
    const QStringList values = CollectionFormat::splitEntry(m_entryValues.value(row), fieldCount);

    m_propList->Categories().Clear();
    m_propList->setSelectedIndex(0);
    const auto category = m_propList->AddCategory(General, GeneralCaption);
    int k = 0;
    for (const CollectionField& field : CollectionFormat::fields(m_template)) {
        ++k;
        const QString text = CollectionFormat::fieldText(values, k - 1);
        const QVariant value = field.type == tBoolean ? QVariant(CollectionFormat::readBoolean(text)) : QVariant(text);
        category->AddProperty(CollectionFormat::fieldKey(k), field.caption, field.type, value);
    }
    m_propList->Refresh();
}

void frmCollection::writeBack()
{
    const int row = m_lstEntries->currentRow();
    if (row < 0 || row >= m_entryValues.size())
        return;
    const auto category = m_propList->Category(General);
    if (!category)
        return;
    const auto& properties = *category->Properties();
    const int fieldCount = CollectionFormat::fieldCount(m_template);
    const QStringList stored = CollectionFormat::splitEntry(m_entryValues[row], fieldCount);

    QStringList fields;
    for (int p = 1; p <= properties.Count(); ++p) {
        const auto property = properties.GetProperty(p);
        if (property->PropType() == tBoolean) {
            fields << CollectionFormat::booleanText(PropertyValueText::equalsTrue(property->Value()));
            continue;
        }
        QString text = PropertyValueText::asText(property->Value());
        const std::optional<QString> refusal = platform::composeForCp1252({text});
        if (refusal || !CollectionFormat::fieldTextFits(text, fieldCount)) {
            // A "|" would split this field in two when the value is read
            // back, and a character the files cannot hold would be saved as
            // "?": the edit is refused and the field keeps its text.
            text = CollectionFormat::fieldText(stored, p - 1);
            property->setValue(text);
            if (refusal)
                throw platform::RuntimeError(380, *refusal);
        }
        fields << text;
    }
    m_entryValues[row] = platform::joinFields(fields);
}

void frmCollection::addEntry()
{
    m_lstEntries->addItem(CollectionFormat::rowCaption(EntryName(), m_lstEntries->count() + 1));
    m_entryValues.append(CollectionFormat::newEntry(m_template));
    selectRow(m_lstEntries->count() - 1);
}

void frmCollection::deleteEntry()
{
    const int row = m_lstEntries->currentRow();
    if (row < 0 || row >= m_entryValues.size())
        return;
    m_entryValues.removeAt(row);
    {
        const QSignalBlocker block(m_lstEntries);
        delete m_lstEntries->takeItem(m_lstEntries->count() - 1);
        for (int i = 0; i < m_lstEntries->count(); ++i)
            m_lstEntries->item(i)->setText(CollectionFormat::rowCaption(EntryName(), i + 1));
        m_lstEntries->setCurrentRow(-1);
    }
    if (m_lstEntries->count() == 0) {
        showEmptyCategory();
        return;
    }
    selectRow(qMin(row, m_lstEntries->count() - 1));
}

void frmCollection::acceptEntries()
{
    CollectionValue() = platform::joinEntries(m_entryValues);
    accept();
}

} // namespace vantrel
