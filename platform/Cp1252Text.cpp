/*
 * Prepares typed text for storage in Windows-1252. It composes the text to NFC, finds the first
 * character the code page cannot hold, and turns it into a German refusal message.
 * composeForCp1252 does this for several texts in place, and storableText and storableValue throw
 * the message as error 380.
 */
#include "platform/Cp1252Text.h"

#include "platform/Cp1252.h"
#include "platform/RuntimeError.h"

namespace platform {

namespace {

bool isUnassignedInCp1252(QChar c)
{
    // These five values lie inside the code page's byte range, but no character is assigned to
    // them.
    switch (c.unicode()) {
    case 0x81: case 0x8D: case 0x8F: case 0x90: case 0x9D:
        return true;
    default:
        return false;
    }
}

} // namespace

QString composedText(const QString& text) { return text.normalized(QString::NormalizationForm_C); }

std::optional<char32_t> firstOutsideCp1252(const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A surrogate pair is reported as one code point; a lone surrogate has no byte, so the
        // next check reports it as its own unit.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            return QChar::surrogateToUcs4(c, text[i + 1]);
        // cp1252Byte answers "?" for every character it lacks, so only a
        // real question mark may come back as one.
        if (cp1252Byte(c) == '?' && c != QLatin1Char('?'))
            return c.unicode();
        // The five bytes the code page leaves unassigned are read back as
        // their own control characters, but the Java compiler refuses them.
        if (isUnassignedInCp1252(c))
            return c.unicode();
    }
    return std::nullopt;
}

QString outsideCp1252Message(char32_t character)
{
    QString shown = QString::fromUcs4(&character, 1);
    if (QChar::isMark(character))
        shown.prepend(QChar(0x25CC));
    // The code is shown in upper-case hex, padded to at least four digits: 0x301 gives U+0301 and
    // 0x1F600 gives U+1F600.
    return QStringLiteral("Das Zeichen \u201E%1\u201C (U+%2) kann nicht gespeichert werden: Projektdatei und "
                          "Java-Quelltext kennen nur die Zeichen von Windows-1252.")
        .arg(shown, QString::number(character, 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

QString secretOutsideCp1252Message()
{
    return QStringLiteral("Das Passwort enth\u00E4lt ein Zeichen, das nicht gespeichert werden kann: Projektdatei und "
                          "Java-Quelltext kennen nur die Zeichen von Windows-1252.");
}

std::optional<QString> composeForCp1252(std::initializer_list<std::reference_wrapper<QString>> texts)
{
    std::optional<QString> refusal;
    // Every text is composed, even after a refusal, so all fields end up in NFC; only the first
    // message is kept.
    for (QString& text : texts) {
        text = composedText(text);
        if (!refusal)
            if (const std::optional<char32_t> outside = firstOutsideCp1252(text))
                refusal = outsideCp1252Message(*outside);
    }
    return refusal;
}

QString storableText(const QString& text)
{
    QString composed = text;
    // The braced list refers to the local copy, which is composed in place.
    if (const std::optional<QString> refusal = composeForCp1252({composed}))
        throw RuntimeError(380, *refusal);
    return composed;
}

QVariant storableValue(const QVariant& value)
{
    // Values that aren't text, such as numbers, pass through untouched.
    if (value.typeId() != QMetaType::QString)
        return value;
    return storableText(value.toString());
}

} // namespace platform
