#include "project/KVIReader.h"

#include "components/ComponentList.h"
#include "components/DesignComponent.h"
#include "components/RadioButtonFields.h"
#include "components/RecordBuilder.h"
#include "components/RepaintBatch.h"
#include "platform/Collection.h"
#include "platform/Cp1252.h"
#include "platform/Notices.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "project/ClassNames.h"
#include "project/DesignDraft.h"
#include "project/DesignModel.h"
#include "project/HashFunction.h"
#include "project/KVIWriter.h"
#include "project/MenuLineReader.h"
#include "project/ReportedText.h"
#include "project/SavedRecords.h"

#include <QCoreApplication>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace project {

const QString ReadKVIFileTag = QStringLiteral("Main.File.KVI.ReadKVIFile");
const QString DamagedFileMessage = QStringLiteral("Die .kvi - Datei ist fehlerhaft oder wurde manuell verändert.\r\n"
                                                  "Der Ladevorgang wird abgebrochen!");
const QString EmptyFileMessage = QStringLiteral("Die Datei ist leer und enthält kein Korvi-Projekt.\r\n"
                                                "Der Ladevorgang wird abgebrochen!");
const QString ForeignFileMessage = QStringLiteral("Die Datei ist keine Korvi-Projektdatei.\r\n"
                                                  "Der Ladevorgang wird abgebrochen!");
const QString HeldFieldsHeading =
    QStringLiteral("Diese Werte von Radiokn\u00f6pfen lagen au\u00dferhalb des erlaubten Bereichs und wurden "
                   "auf den n\u00e4chsten erlaubten Wert gesetzt:");

bool ConvertToBoolean(const QString& text)
{
    // Without regard to case only these letters' own capitals match them,
    // as they would after lower-casing the text.
    return text.compare(QLatin1String("wahr"), Qt::CaseInsensitive) == 0 ||
           text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("-1");
}

namespace {

using components::DesignComponent;

// The properties of the record fields after the sixth, per type code.
const std::map<int, QStringList>& recordLayouts()
{
    static const QStringList clickable{QStringLiteral("Caption"), QStringLiteral("EventClick"),
                                       QStringLiteral("EventGotFocus"), QStringLiteral("EventLostFocus")};
    static const QStringList textArea{QStringLiteral("Caption"), QStringLiteral("EventChanged"),
                                      QStringLiteral("EventGotFocus"), QStringLiteral("EventLostFocus"),
                                      QStringLiteral("EventSelectionChanged")};
    static const QStringList file{QStringLiteral("File")};
    static const std::map<int, QStringList> layouts{
        {1, {QStringLiteral("Caption"), QStringLiteral("Align"), QStringLiteral("FontSize")}},
        {2, clickable},
        {3,
         {QStringLiteral("Caption"), QStringLiteral("Align"), QStringLiteral("EventChanged"),
          QStringLiteral("EventGotFocus"), QStringLiteral("EventLostFocus"), QStringLiteral("EventValidate")}},
        {4, textArea},
        {5, textArea},
        {6,
         {QStringLiteral("Caption"), QStringLiteral("EventChanged"), QStringLiteral("EventGotFocus"),
          QStringLiteral("EventLostFocus"), QStringLiteral("EventValidate")}},
        {7, clickable},
        {8, {QStringLiteral("OptionButtons")}},
        {9,
         {QStringLiteral("Entries"), QStringLiteral("EventChanged"), QStringLiteral("EventGotFocus"),
          QStringLiteral("EventLostFocus")}},
        {10,
         {QStringLiteral("Min"), QStringLiteral("Max"), QStringLiteral("value"), QStringLiteral("EventChanged"),
          QStringLiteral("EventGotFocus"), QStringLiteral("EventLostFocus")}},
        {11, {QStringLiteral("Min"), QStringLiteral("Max")}},
        {12,
         {QStringLiteral("Rows"), QStringLiteral("Columns"), QStringLiteral("EventChanged"),
          QStringLiteral("EventSelectionChanged"), QStringLiteral("EventGotFocus"), QStringLiteral("EventLostFocus")}},
        {13, file},
        {14, file},
        {15, file},
    };
    return layouts;
}

// Values that follow a record's last field only when the design differs
// there from a new component: the component keeps its own value for each
// one the record lacks.
const std::map<int, QStringList>& trailingFields()
{
    static const std::map<int, QStringList> trailing{
        {6, {QStringLiteral("PassChar"), QStringLiteral("Align")}},
        {7, {QStringLiteral("Checked")}},
        {11, {QStringLiteral("value")}},
    };
    return trailing;
}

// The progress bar takes a range only in an order that keeps Min below Max.
constexpr int ProgressBarType = 11;

// The type code a record's first field names: exactly "1" to "15", or 0.
int recordType(const QString& field)
{
    const auto digit = [&](int i) { return field[i] >= u'0' && field[i] <= u'9' ? field[i].unicode() - u'0' : -1; };
    int code = 0;
    if (field.size() == 1)
        code = digit(0);
    else if (field.size() == 2 && digit(0) == 1 && digit(1) >= 0)
        code = 10 + digit(1);
    return recordLayouts().count(code) ? code : 0;
}

// A handler flag is read as a truth value; a collection value carries the
// character 1 in place of its character 0; every other field goes to its
// property as it stands.
QVariant fieldValue(const QString& property, const QString& field)
{
    static const QStringList collections{QStringLiteral("OptionButtons"), QStringLiteral("Entries"),
                                         QStringLiteral("Columns")};
    if (property.startsWith(QLatin1String("Event")) || property == QLatin1String("Checked"))
        return ConvertToBoolean(field);
    if (collections.contains(property))
        return platform::fromRecordForm(field);
    return field;
}

// Reads the file into a draft; the design is replaced only when the whole
// file has been read.
class FileReader
{
public:
    FileReader(DesignModel& model, const QString& text) : m_model(model), m_text(text), m_draft(model) {}

    // Each component read with its record line.
    SavedRecords& records() { return m_records; }

    // Whether the file replaced the design.
    bool read()
    {
        m_lines = platform::splitPieces(m_text, QStringLiteral("\r\n"));
        const QString digest = m_lines.isEmpty() ? QString() : m_lines.back();
        if (ComputeSha1(m_text.left(m_text.size() - digest.size())) != digest) {
            notices().messageBox(refusal(), platform::Notices::Icon::Critical, QStringLiteral("Fehler"),
                                 platform::Notices::Buttons::Ok);
            return false;
        }
        m_draft.WindowWidth = platform::valueToInt16(line(1));
        m_draft.WindowHeight = platform::valueToInt16(line(2));
        m_draft.Author = line(3);

        notices().loadingShow();
        m_loadingShown = true;
        notices().loadingMaximum(static_cast<int>(m_lines.size()) - 2);
        notices().loadingProcess(QStringLiteral("Lade Komponenten . . ."));
        m_index = 5;
        while (line(m_index) != KviMenuMarker) {
            readRecord(line(m_index));
            step();
        }
        step();

        notices().loadingProcess(QStringLiteral("Lade Menüeinträge . . ."));
        MenuLineReader menus(m_draft.Menus);
        while (line(m_index) != KviSqlMarker) {
            menus.readLine(line(m_index));
            step();
        }
        step();

        notices().loadingProcess(QStringLiteral("Lade SQL-Daten . . ."));
        // The settings end at the hash marker that stands before the digest,
        // not at the first line that reads as the marker: a setting typed as
        // the marker's text is a setting like any other.
        // Without a marker after the settings the walk goes on to the end of
        // the file and fails there.
        const qsizetype hashLine = m_lines.lastIndexOf(KviHashMarker);
        const qsizetype settingsEnd = hashLine >= m_index ? hashLine : m_lines.size() + 1;
        for (int k = 1; m_index < settingsEnd; ++k) {
            readSqlLine(k, line(m_index));
            step();
        }

        // The whole file is read: it takes the design's place, and each
        // component takes the selection in turn, the last one keeping it.
        m_model.replaceWith(m_draft);
        focusInTurn(m_draft.kept());
        closeLoading();
        if (!m_heldFields.isEmpty())
            notices().messageBox(platform::listNotice(HeldFieldsHeading, m_heldFields, HeldFieldsLinesShown),
                                 platform::Notices::Icon::Information, QString(), platform::Notices::Buttons::Ok);
        return true;
    }

    // Each component takes the focus in turn. Qt merges an event posted to a
    // widget with one already waiting for it by looking through every event
    // waiting in the program; what showing and focusing leave waiting runs
    // now and then, so that the waiting events stay few whatever the size
    // of the design.
    static void focusInTurn(const std::vector<QPointer<DesignComponent>>& components)
    {
        constexpr size_t EventsRunEvery = 256;
        QCoreApplication::sendPostedEvents();
        // The grip shows once, on the component that keeps the selection.
        components::RepaintBatch batch;
        for (size_t i = 0; i < components.size(); ++i) {
            if (components[i])
                components[i]->SetFocus();
            if (i % EventsRunEvery == EventsRunEvery - 1)
                QCoreApplication::sendPostedEvents();
        }
    }

    // The loading window does not outlast a failed load.
    void closeLoading()
    {
        if (m_loadingShown) {
            m_loadingShown = false;
            notices().loadingClose();
        }
    }

private:
    platform::Notices& notices() { return m_model.notices(); }

    // Why a file whose digest disagrees is refused: an empty file and one
    // that does not start as a project file are no project at all.
    QString refusal() const
    {
        if (m_text.isEmpty())
            return EmptyFileMessage;
        if (!m_text.startsWith(KviWindowMarker))
            return ForeignFileMessage;
        return DamagedFileMessage;
    }

    // Line by its index from 0; past the last line fails with 9.
    const QString& line(int index) const
    {
        if (index < 0 || index >= m_lines.size())
            throw platform::RuntimeError::subscriptOutOfRange();
        return m_lines[index];
    }

    // Progress after a line: the line's number from 1, which is the index of
    // the next line.
    void step()
    {
        notices().loadingValue(m_index + 1);
        ++m_index;
    }

    void readRecord(const QString& text)
    {
        using platform::fieldAt;
        const QStringList fields = platform::splitEntries(text);
        const int type = recordType(fieldAt(fields, 0));
        if (type == 0)
            return;
        const float left = platform::valueToSingle(fieldAt(fields, 1));
        const float top = platform::valueToSingle(fieldAt(fields, 2));
        // The file stores the position as 32-bit whole numbers: what the
        // writer could not store again fails here (6) instead of at the next save.
        components::recordPlace(left);
        components::recordPlace(top);
        components::ComponentList& list = m_draft.list(type);
        DesignComponent* c = nullptr;
        {
            // The preview is painted once, when the record is read.
            components::RepaintBatch batch;
            c = list.load(list.count());
            c->Move(left, top, platform::valueToSingle(fieldAt(fields, 3)),
                    platform::valueToSingle(fieldAt(fields, 4)));
            c->setProperty(QStringLiteral("ObjectName"), fieldAt(fields, 5));

            const QStringList& layout = recordLayouts().at(type);
            const bool maxFirst = type == ProgressBarType &&
                                  platform::valueToDouble(fieldAt(fields, 6)) >=
                                      platform::valueToDouble(c->getProperty(QStringLiteral("Max")));
            for (int k = 0; k < layout.size(); ++k) {
                const int i = maxFirst && k < 2 ? 1 - k : k;
                QVariant value = fieldValue(layout[i], fieldAt(fields, 6 + i));
                if (layout[i] == QLatin1String("OptionButtons"))
                    value = heldButtons(fieldAt(fields, 5), value.toString());
                c->setProperty(layout[i], value);
            }
            // After the range, so that the progress value is taken within it.
            const auto trailing = trailingFields().find(type);
            if (trailing != trailingFields().end()) {
                const int first = 6 + static_cast<int>(layout.size());
                for (int k = 0; k < trailing->second.size() && first + k < fields.size(); ++k)
                    c->setProperty(trailing->second[k], fieldValue(trailing->second[k], fields[first + k]));
            }
        }
        m_draft.keep(c);
        m_records.add(c, text);
    }

    // The group's buttons with each field that older versions stored
    // outside the range the group holds brought into it; each such field is
    // named for the notice after the load.
    QString heldButtons(const QString& group, const QString& buttons)
    {
        using components::RadioButtonFields;
        std::vector<RadioButtonFields::Adjustment> adjusted;
        const QString held = RadioButtonFields::held(buttons, adjusted);
        for (const RadioButtonFields::Adjustment& a : adjusted)
            m_heldFields << group + QStringLiteral(", Radioknopf ") + platform::intText(a.entry + 1) +
                                QStringLiteral(" (") + a.name + QStringLiteral("), ") +
                                RadioButtonFields::caption(a.field) + QStringLiteral(": ") + a.from +
                                QStringLiteral(" wurde zu ") + a.to;
        return held;
    }

    void readSqlLine(int k, const QString& text)
    {
        SqlSettings& sql = m_draft.Sql;
        switch (k) {
        case 1:
            sql.SqlServer = text;
            break;
        case 2:
            sql.SqlUser = text;
            break;
        case 3:
            sql.SqlPassword = text;
            break;
        case 4:
            sql.SqlDatabase = text;
            break;
        case 5:
            sql.SqlTable = text;
            break;
        case 6: {
            const QStringList parts = platform::splitPieces(text, QStringLiteral(";"));
            for (int i = 0; i < parts.size(); ++i) {
                if (i + 1 >= static_cast<int>(sql.SQLFunctionFlags.size()))
                    throw platform::RuntimeError::subscriptOutOfRange();
                sql.SQLFunctionFlags[i + 1] = platform::valueToBool(parts[i]);
            }
            break;
        }
        default:
            break;
        }
    }

    DesignModel& m_model;
    QString m_text;
    DesignDraft m_draft;
    SavedRecords m_records;
    QStringList m_lines;
    QStringList m_heldFields;
    int m_index = 0;
    bool m_loadingShown = false;
};

} // namespace

bool ReadKVIFile(DesignModel& model, const QString& path)
{
    SavedRecords unused;
    return ReadKVIFile(model, path, unused);
}

bool ReadKVIFile(DesignModel& model, const QString& path, SavedRecords& records)
{
    bool replaced = false;
    reportedText(model, ReadKVIFileTag, [&] {
        // The reader and its draft are gone, and the loading window closed,
        // before a failure is reported.
        FileReader reader(model, platform::readTextFile(path));
        try {
            replaced = reader.read();
            if (replaced)
                records = std::move(reader.records());
        } catch (...) {
            reader.closeLoading();
            throw;
        }
        return QString();
    });
    // A file keeps the names it was written with: those that clash open as
    // they are, and one notice names them.
    if (replaced) {
        const QString notice = ClassNames(model).namesToChangeNotice();
        if (!notice.isEmpty())
            model.notices().messageBox(notice, platform::Notices::Icon::Exclamation, QString(),
                                       platform::Notices::Buttons::Ok);
    }
    return replaced;
}

} // namespace project
