/*
 * Decides by Unicode category which characters may start or continue a Java identifier, and strips
 * a text of all others; isIdentifierPart widens isIdentifierStart by digits and combining marks.
 */
#include "project/JavaNames.h"

#include <QChar>
#include <QList>

namespace project::JavaNames {

bool isIdentifierStart(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_Letter:
    // These two categories admit "$" and "_" as starting characters.
    case QChar::Symbol_Currency:
    case QChar::Punctuation_Connector:
        return true;
    default:
        return false;
    }
}

bool isIdentifierPart(char32_t c)
{
    if (isIdentifierStart(c))
        return true;
    switch (QChar::category(c)) {
    case QChar::Number_DecimalDigit:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
        return true;
    default:
        return false;
    }
}

QString identifierCharacters(const QString& text)
{
    QString result;
    // Walks code points rather than UTF-16 units, so a character outside the basic plane is tested
    // whole; "Grö ße-1" gives "Größe1".
    for (const char32_t c : text.toUcs4())
        if (isIdentifierPart(c))
            result += QString::fromUcs4(&c, 1);
    return result;
}

} // namespace project::JavaNames
