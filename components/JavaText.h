#pragma once
// The Java text forms shared by every design component. Every line ends
// with CRLF; texts stand as Java literals that show them exactly; numbers
// have "." as their decimal point whatever the locale.
#include <QString>
#include <vector>

namespace components {

extern const QString CRLF;

// One Java handler of a component: its Boolean flag (EventClick ...), the
// suffix of the handler name ("Geklickt" ...) and whether it is on.
struct HandlerFlag
{
    QString flag;
    QString suffix;
    bool on = false;
};

namespace JavaText {

// The text as a Java string literal: in double quotes, each backslash and
// double quote escaped by a backslash, CR and LF as \r and \n. Every
// backslash of the text being doubled, none of them can begin a Unicode
// escape (\u0041), which the compiler turns into its character before it
// reads any literal. A text without these characters stands unchanged.
QString stringLiteral(const QString& text);
// A mask character as a Java character literal: in single quotes, the
// backslash and both kinds of quote escaped, CR and LF as \r and \n.
QString charLiteral(const QString& character);

// A number text as a Java literal of the same value: Java reads digits
// without a point or an exponent as an int, so a whole number beyond the
// range of int gets ".0" and becomes a double. Every other text stands
// unchanged.
QString numberLiteral(const QString& number);

// "    Etikett hatEtikett1;" CRLF
QString declarationLine(const QString& javaClass, const QString& objectName);
// "        hatEtikett1 = new Etikett(x, y, w, h" (no tail)
QString constructionStart(const QString& objectName, const QString& javaClass, double x, double y, double width,
                          double height);
// ", \"caption\");" CRLF
QString captionTail(const QString& caption);
// "        name.setzeBearbeiterGeklickt(\"nameGeklickt\");" CRLF
QString registrationLine(const QString& objectName, const QString& suffix);
// The five-line stub of a handler method.
QString eventStub(const QString& objectName, const QString& suffix);
// "        name.method(argument);" CRLF
QString callLine(const QString& objectName, const QString& method, const QString& argument);

// Registration lines and stubs of the handlers that are on, both in the
// one order of the list.
QString registrationLines(const QString& objectName, const std::vector<HandlerFlag>& handlers);
QString eventStubs(const QString& objectName, const std::vector<HandlerFlag>& handlers);

} // namespace JavaText

} // namespace components
