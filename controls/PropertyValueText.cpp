/*
 * Turns a property's stored value into the strings the grid's value column prints, choosing the
 * form by the property's type. texts picks the form by PropType: numbers get the locale's decimal
 * point through shownNumber, booleans go through equalsTrue, enum values are matched against the
 * pEnum pairs, collections show a count of entries, and files show their name. The helpers are
 * public static members as well.
 */
#include "controls/PropertyValueText.h"

#include "platform/Collection.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

#include <QLocale>

namespace vantrel {

namespace {

// A number as the user reads it: a number text kept with "." as its decimal
// point (as the grid commits one) shows the locale's decimal separator.
QString shownNumber(const QString& text)
{
    double value = 0;
    // Text that does not parse as a number comes back unchanged; with a German locale "1.5"
    // becomes "1,5" while "abc" stays "abc".
    if (!platform::parseNumber(text, &value))
        return text;
    QString shown = text;
    return shown.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

int lastSeparator(const QString& path)
{
    // lastIndexOf gives -1 for an absent character, so the result is -1 only when the path has
    // neither separator; qMax takes whichever comes later, e.g. "a/b\c" gives 3.
    return qMax(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
}

} // namespace

bool PropertyValueText::equalsTrue(const QVariant& value)
{
    // A real bool is taken as it is; any other value counts as true only when it converts to
    // exactly -1.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    try {
        return platform::valueToDouble(value) == -1.0;
    } catch (const platform::RuntimeError&) {
        return false;
    }
}

QString PropertyValueText::asText(const QVariant& value) { return platform::valueToText(value); }

QList<QPair<QString, QString>> PropertyValueText::enumPairs(const QString& parameter)
{
    QList<QPair<QString, QString>> pairs;
    if (parameter.isEmpty())
        return pairs;
    const QStringList parts = parameter.split(QLatin1Char('|'));
    // k + 1 < size stops before an unpaired last part: "1|A|2" splits into three parts and gives
    // the one pair (1, A).
    for (int k = 0; k + 1 < parts.size(); k += 2)
        pairs.append({parts[k], parts[k + 1]});
    return pairs;
}

// With no separator lastSeparator is -1, so mid(0) returns the whole path.
QString PropertyValueText::fileName(const QString& path) { return path.mid(lastSeparator(path) + 1); }

// The trailing separator is kept: "C:\x\y.txt" gives "C:\x\"; with no separator left(0) gives "".
QString PropertyValueText::folder(const QString& path) { return path.left(lastSeparator(path) + 1); }

QStringList PropertyValueText::texts(const clsProperty& property)
{
    const QVariant& value = property.Value();
    switch (property.PropType()) {
    case tString:
        return {asText(value)};
    case tNumber:
        return {shownNumber(asText(value))};
    case tBoolean:
        return {equalsTrue(value) ? QStringLiteral("Ja") : QStringLiteral("Nein")};
    case tEnum: {
        QStringList matches;
        const QString current = asText(value);
        // Every pair whose value equals the current text adds "value - text"; an unmatched value
        // leaves the list empty.
        for (const auto& pair : enumPairs(property.Parameter(pEnum))) {
            if (pair.first == current)
                matches << pair.first + QStringLiteral(" - ") + pair.second;
        }
        return matches;
    }
    case tCollection: {
        const QString text = asText(value);
        const int entries = static_cast<int>(platform::splitEntries(text).size());
        return {QStringLiteral("(%1 Einträge)").arg(entries)};
    }
    case tFile: {
        const QString text = asText(value);
        if (text.isEmpty())
            return {QStringLiteral("( ... )")};
        return {fileName(text)};
    }
    }
    // Reached only for a type outside the listed cases; the column then stays empty.
    return {};
}

} // namespace vantrel
