/*
 * Builds the text of a project file. fileBody joins the window section, the given component
 * records, the menu lines and the database settings between the section markers. buildText walks
 * each component type's visible components, building each record and noting it in a SavedRecords.
 * It then appends the SHA-1 of the whole body. GenerateKVICode runs buildText through reportedText
 * under its tag, and hands the records to the caller only when the text is not empty.
 */
#include "project/KVIWriter.h"

#include "components/ComponentList.h"
#include "components/DesignComponent.h"
#include "components/RecordBuilder.h"
#include "platform/Collection.h"
#include "platform/NumberText.h"
#include "project/DesignModel.h"
#include "project/HashFunction.h"
#include "project/ReportedText.h"
#include "project/SavedRecords.h"

#include <QStringList>
#include <utility>

namespace project {

using components::CRLF;

const QString GenerateKVICodeTag = QStringLiteral("Main.File.KVI.GenerateKVICode");

const QString KviWindowMarker = QStringLiteral("#Begin.Korvi.Window");
const QString KviComponentsMarker = QStringLiteral("#Begin.Korvi.Components");
const QString KviMenuMarker = QStringLiteral("#Begin.Korvi.Menu");
const QString KviSqlMarker = QStringLiteral("#Begin.Korvi.SQL");
const QString KviHashMarker = QStringLiteral("#Begin.Korvi.Hash");

namespace {

// The three method flags: -1 for chosen, 0 for not, joined by ";".
QString flagsLine(const SqlSettings& sql)
{
    QStringList flags;
    // Only flag positions 1 to 3 are written; position 0 is never read. Flags true, false, true
    // give "-1;0;-1".
    for (int i = 1; i <= 3; ++i)
        flags << (sql.SQLFunctionFlags[i] ? QStringLiteral("-1") : QStringLiteral("0"));
    return flags.join(QLatin1Char(';'));
}

// The file's text before the digest, with the given component records.
QString fileBody(const DesignModel& model, const QString& records)
{
    QString text = KviWindowMarker + CRLF + platform::intText(model.WindowWidth) + CRLF +
                   platform::intText(model.WindowHeight) + CRLF + platform::withoutLineBreaks(model.Author) + CRLF + KviComponentsMarker + CRLF;

    text += records;

    text += KviMenuMarker + CRLF;
    // Slot 0 of the menu bar is skipped; each top-level menu writes its own lines, those of its
    // entries included.
    for (std::size_t i = 1; i < model.Menus.size(); ++i)
        text += model.Menus[i]->CreateKIVString(0);

    const SqlSettings& sql = model.Sql;
    text += KviSqlMarker + CRLF;
    // The five settings always come in this order, one line each. Line breaks are removed, so a
    // setting with a break cannot spill into the next line.
    for (const QString* setting : {&sql.SqlServer, &sql.SqlUser, &sql.SqlPassword, &sql.SqlDatabase, &sql.SqlTable})
        text += platform::withoutLineBreaks(*setting) + CRLF;
    text += flagsLine(sql) + CRLF;

    // The hash marker and its CRLF are part of the body, so the digest covers them too.
    text += KviHashMarker + CRLF;
    return text;
}

QString buildText(DesignModel& model, SavedRecords& saved)
{
    QString records;
    for (const auto& type : components::componentTypes())
        for (const components::DesignComponent* component : model.list(type.typeCode).visibleElements()) {
            const QString record = KviComponentRecord(*component);
            saved.add(component, record);
            records += record;
        }
    const QString text = fileBody(model, records);
    // The digest ends the text without a CRLF after it.
    return text + ComputeSha1(text);
}

} // namespace

QString KviComponentRecord(const components::DesignComponent& component)
{
    // Left and Top pass through recordPlace before they go into the record.
    return component.CreateKVIString(components::recordPlace(component.Left()),
                                     components::recordPlace(component.Top()));
}

QString KviSettingsText(const DesignModel& model) { return fileBody(model, QString()); }

QString GenerateKVICode(DesignModel& model)
{
    // The records built here are thrown away.
    SavedRecords unused;
    return GenerateKVICode(model, unused);
}

QString GenerateKVICode(DesignModel& model, SavedRecords& records)
{
    // A scratch set, so that a failed build cannot leave the caller's records half-filled.
    SavedRecords built;
    const QString text = reportedText(model, GenerateKVICodeTag, [&] { return buildText(model, built); });
    // An empty text is how reportedText signals a failure; only then do the caller's records stay
    // as they were.
    if (!text.isEmpty())
        records = std::move(built);
    return text;
}

} // namespace project
