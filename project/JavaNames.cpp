#include "project/JavaNames.h"

#include "components/ComponentList.h"
#include "components/DesignComponent.h"
#include "platform/Collection.h"
#include "project/DesignModel.h"

#include <QChar>
#include <QStringList>

namespace project::JavaNames {

namespace {

// The words Java keeps for itself, the literals among them.
const QSet<QString>& keywords()
{
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (const char* word :
             {"abstract", "assert", "boolean", "break", "byte", "case", "catch", "char", "class", "const",
              "continue", "default", "do", "double", "else", "enum", "extends", "final", "finally", "float",
              "for", "goto", "if", "implements", "import", "instanceof", "int", "interface", "long", "native",
              "new", "package", "private", "protected", "public", "return", "short", "static", "strictfp",
              "super", "switch", "synchronized", "this", "throw", "throws", "transient", "try", "void",
              "volatile", "while", "_", "true", "false", "null"})
            set.insert(QString::fromLatin1(word));
        return set;
    }();
    return words;
}

QString quoted(const QString& text) { return QStringLiteral("\u201e") + text + QStringLiteral("\u201c"); }

QString characterText(char32_t c)
{
    if (c == U' ')
        return QStringLiteral("ein Leerzeichen");
    return QStringLiteral("das Zeichen ") + quoted(QString::fromUcs4(&c, 1));
}

} // namespace

bool isIdentifierStart(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_Letter:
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
    for (const char32_t c : text.toUcs4())
        if (isIdentifierPart(c))
            result += QString::fromUcs4(&c, 1);
    return result;
}

bool isGeneratedName(const QString& name)
{
    // The menu code's submenu variable, the database fields, and the class
    // whose name a variable would hide in the connection method.
    static const QSet<QString> names{QStringLiteral("hatMenueTemp"), QStringLiteral("hatDatenbank"),
                                     QStringLiteral("hatErgebnisliste"), QStringLiteral("System")};
    return names.contains(name);
}

QSet<QString> designNames(const DesignModel& model, const components::DesignComponent* except, bool withoutItsButtons)
{
    QSet<QString> names;
    for (const components::DesignComponent* c : model.visibleComponents()) {
        if (c != except)
            names.insert(c->ObjectName());
        if (c->className() != QLatin1String("dOptionsgruppe") || (c == except && withoutItsButtons))
            continue;
        for (const QString& entry : platform::splitEntries(c->getProperty(QStringLiteral("OptionButtons")).toString()))
            names.insert(platform::splitFields(entry).value(0));
    }
    for (std::size_t i = 1; i < model.Menus.size(); ++i)
        if (model.Menus[i])
            names.insert(model.Menus[i]->Name());
    return names;
}

QString nameFault(const QString& name, const QSet<QString>& taken)
{
    if (name.isEmpty())
        return QStringLiteral("Der Name darf nicht leer sein.");
    const QString head = QStringLiteral("Der Name ") + quoted(name);
    const QList<uint> characters = name.toUcs4();
    if (!isIdentifierStart(characters.front()))
        return head + QStringLiteral(" ist kein Java-Name: Er muss mit einem Buchstaben, \u201e_\u201c oder "
                                     "\u201e$\u201c beginnen.");
    for (const uint c : characters)
        if (!isIdentifierPart(c))
            return head + QStringLiteral(" ist kein Java-Name: ") + characterText(c) +
                   QStringLiteral(" darf darin nicht vorkommen, nur Buchstaben, Ziffern, \u201e_\u201c und "
                                  "\u201e$\u201c.");
    if (keywords().contains(name))
        return head + QStringLiteral(" ist ein reserviertes Wort von Java.");
    if (isGeneratedName(name))
        return head + QStringLiteral(" verwendet der erzeugte Java-Code schon selbst.");
    if (taken.contains(name))
        return head + QStringLiteral(" ist schon vergeben.");
    return QString();
}

int firstFreeNumber(const QString& prefix, int from, const QSet<QString>& taken)
{
    int n = from;
    while (taken.contains(prefix + QString::number(n)) || isGeneratedName(prefix + QString::number(n)))
        ++n;
    return n;
}

} // namespace project::JavaNames
