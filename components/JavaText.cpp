/*
 * Builds the Java source fragments of the design components by concatenating QStrings: literals
 * for texts, characters and numbers, and declaration, construction, registration, stub and call
 * lines, each ending with CRLF. One escaping helper serves both string and character literals,
 * which differ only in the quotes they escape. The two list helpers walk the handler list in its
 * own order and keep only the handlers that are on, so registrations and stubs come out in the
 * same order.
 */
#include "components/JavaText.h"

#include "platform/NumberText.h"

#include <QRegularExpression>
#include <QStringBuilder>
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace components {

const QString CRLF = QStringLiteral("\r\n");

namespace JavaText {

namespace {

// The text between the quotes of a literal: each character of the text
// that the literal's quote would end, or that begins an escape, escaped.
QString escaped(const QString& text, std::initializer_list<char16_t> quotes)
{
    // Backslash, CR and LF are always special; a quote is special only when it is in the given
    // list, so a string literal leaves single quotes alone.
    const auto special = [&](QChar c) {
        return c == u'\\' || c == u'\r' || c == u'\n' ||
               std::find(quotes.begin(), quotes.end(), c.unicode()) != quotes.end();
    };
    // A text with nothing to escape is returned as it is, without building a new string.
    if (std::none_of(text.begin(), text.end(), special))
        return text;
    QString result;
    result.reserve(text.size() + 8);
    for (QChar c : text) {
        // CR and LF become two-character escapes rather than a backslash before the raw character,
        // since a raw line break may not stand inside a Java literal.
        if (c == u'\r')
            result += QStringLiteral("\\r");
        else if (c == u'\n')
            result += QStringLiteral("\\n");
        else {
            // For a string literal the text a"b becomes a\"b, and a lone backslash becomes two.
            if (special(c))
                result += QLatin1Char('\\');
            result += c;
        }
    }
    return result;
}

} // namespace

QString stringLiteral(const QString& text)
{
    return QLatin1Char('"') % escaped(text, {u'"'}) % QLatin1Char('"');
}

QString charLiteral(const QString& character)
{
    // Both kinds of quote are escaped here, so a double quote gives '\"'.
    return QLatin1Char('\'') % escaped(character, {u'\'', u'"'}) % QLatin1Char('\'');
}

QString numberLiteral(const QString& number)
{
    // Only an optional minus and digits can be read by Java as an int; a text with a point or an
    // exponent is already a double and passes unchanged.
    static const QRegularExpression whole(QStringLiteral("^-?[0-9]+$"));
    if (!whole.match(number).hasMatch())
        return number;
    bool fits = false;
    const qlonglong value = number.toLongLong(&fits);
    // 2147483648 is one beyond the maximum of int, so it becomes 2147483648.0; a digit run too
    // long even for qlonglong fails toLongLong and gets the suffix as well.
    if (fits && value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max())
        return number;
    return number + QStringLiteral(".0");
}

QString declarationLine(const QString& javaClass, const QString& objectName)
{
    return QStringLiteral("    ") % javaClass % QLatin1Char(' ') % objectName % QLatin1Char(';') % CRLF;
}

QString constructionStart(const QString& objectName, const QString& javaClass, double x, double y, double width,
                          double height)
{
    using platform::singleJavaText;
    // The numbers go through singleJavaText, so they keep "." as their decimal point; the closing
    // part is left to the caller's tail.
    return QStringLiteral("        ") % objectName % QStringLiteral(" = new ") % javaClass % QLatin1Char('(') %
           singleJavaText(x) % QStringLiteral(", ") % singleJavaText(y) % QStringLiteral(", ") %
           singleJavaText(width) % QStringLiteral(", ") % singleJavaText(height);
}

QString captionTail(const QString& caption)
{
    return QStringLiteral(", ") % stringLiteral(caption) % QStringLiteral(");") % CRLF;
}

QString registrationLine(const QString& objectName, const QString& suffix)
{
    // The argument joins the object name with the same suffix that ends the method name, for
    // example setzeBearbeiterGeklickt("btn1Geklickt").
    return QStringLiteral("        ") % objectName % QStringLiteral(".setzeBearbeiter") % suffix %
           QStringLiteral("(\"") % objectName % suffix % QStringLiteral("\");") % CRLF;
}

QString eventStub(const QString& objectName, const QString& suffix)
{
    // The stub ends with an empty line, so consecutive stubs are separated by one blank line.
    return QStringLiteral("    public void ") % objectName % suffix % QStringLiteral("()") % CRLF %
           QStringLiteral("    {") % CRLF % QStringLiteral("        //   Hier wird der Methodeninhalt eingefügt") %
           CRLF % QStringLiteral("    }") % CRLF % CRLF;
}

QString callLine(const QString& objectName, const QString& method, const QString& argument)
{
    return QStringLiteral("        ") % objectName % QLatin1Char('.') % method % QLatin1Char('(') % argument %
           QStringLiteral(");") % CRLF;
}

QString registrationLines(const QString& objectName, const std::vector<HandlerFlag>& handlers)
{
    QString text;
    for (const auto& h : handlers)
        if (h.on)
            text += registrationLine(objectName, h.suffix);
    return text;
}

QString eventStubs(const QString& objectName, const std::vector<HandlerFlag>& handlers)
{
    QString text;
    for (const auto& h : handlers)
        if (h.on)
            text += eventStub(objectName, h.suffix);
    return text;
}

} // namespace JavaText

} // namespace components
