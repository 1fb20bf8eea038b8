#pragma once
// Typed text on its way into the project file or the Java source, which
// hold only the characters of Windows-1252. The text is composed first
// (Unicode NFC), so a letter typed or pasted with a combining accent
// ("e" + U+0301) becomes the one character "é" that the code page has. A
// character that is still missing would be written as "?" without a word;
// it is refused instead, by a message that names it.
#include <QString>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <optional>

namespace platform {

// The text in composed form (NFC).
QString composedText(const QString& text);

// The first character of the text that Windows-1252 cannot hold, as a whole
// code point (an emoji is one character, not two halves); none when the
// code page holds every one. Control characters below 0x80 are held.
std::optional<char32_t> firstOutsideCp1252(const QString& text);

// "Das Zeichen „漢“ (U+6F22) kann nicht gespeichert werden: ...". A
// combining mark is shown on a dotted circle, as it would stand alone.
QString outsideCp1252Message(char32_t character);
// The same refusal for a secret such as a password, which names no
// character: the field hides what was typed, so the message does too.
QString secretOutsideCp1252Message();

// Composes each text in place. Returns the message for the first character
// among them that the code page lacks, or none when all of them fit.
std::optional<QString> composeForCp1252(std::initializer_list<std::reference_wrapper<QString>> texts);

// The composed text; fails with 380 and the message above when it holds a
// character the code page lacks.
QString storableText(const QString& text);
// The same for a value: a text value as storableText gives it, any other
// value as it is.
QVariant storableValue(const QVariant& value);

} // namespace platform
