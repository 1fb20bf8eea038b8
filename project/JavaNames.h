#pragma once
// What a Java identifier is made of. Which identifiers the generated class
// has given out already is ClassNames' business.
#include <QString>

namespace project {

namespace JavaNames {

// A Java letter ("_" and "$" included) may start an identifier; letters
// and digits may follow. Umlauts and the other accented letters are
// letters.
bool isIdentifierStart(char32_t c);
bool isIdentifierPart(char32_t c);

// The text with every character dropped that no Java identifier may hold.
QString identifierCharacters(const QString& text);

} // namespace JavaNames
} // namespace project
