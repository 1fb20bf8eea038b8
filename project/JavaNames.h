#pragma once
// The names the generated class gives its variables and methods: what a
// Java identifier is, the words Java keeps for itself, the names the class
// uses of its own, and the names a design has already given out. Placing,
// the property grid and the menu editor ask here before a name is taken.
#include <QSet>
#include <QString>

namespace components {
class DesignComponent;
}

namespace project {

class DesignModel;

namespace JavaNames {

// A Java letter ("_" and "$" included) may start an identifier; letters
// and digits may follow. Umlauts and the other accented letters are
// letters.
bool isIdentifierStart(char32_t c);
bool isIdentifierPart(char32_t c);

// The text with every character dropped that no Java identifier may hold.
QString identifierCharacters(const QString& text);

// A variable the generated class declares or uses of its own.
bool isGeneratedName(const QString& name);

// Every variable name the design gives out: its visible components, the
// radio buttons of its visible groups and its top-level menus. The given
// component's own name is left out (it is being renamed), and with
// `withoutItsButtons` so are the radio buttons it holds (they are being
// replaced).
QSet<QString> designNames(const DesignModel& model, const components::DesignComponent* except = nullptr,
                          bool withoutItsButtons = false);

// Why the text cannot name a new variable of the class, as a German
// sentence; "" when it can. `taken` are the names already given out.
QString nameFault(const QString& name, const QSet<QString>& taken);

// The first number from `from` upward that makes prefix + number a name
// neither taken nor used by the class itself.
int firstFreeNumber(const QString& prefix, int from, const QSet<QString>& taken);

} // namespace JavaNames
} // namespace project
