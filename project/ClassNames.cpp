/*
 * Decides which names the generated Java class can take for components, radio buttons and menus,
 * and numbers menu handlers so they do not collide. A Taken value holds what is in use: sets
 * filled by add(), plus the design's name counts less what a component being renamed leaves.
 * clashOf() checks keywords, generated names, variables, then each name-plus-ending method.
 * fault() adds the empty-name and character checks, and clashText() gives the German message.
 */
#include "project/ClassNames.h"

#include "components/DesignComponent.h"
#include "components/dOptionsgruppe.h"
#include "platform/Collection.h"
#include "platform/Notices.h"
#include "project/DesignModel.h"
#include "project/JavaNames.h"
#include "project/SQLModule.h"

namespace project {

namespace {

// Builds a lookup set from Latin-1 literals; each static set below is built once.
QSet<QString> nameSet(std::initializer_list<const char*> names)
{
    QSet<QString> set;
    for (const char* name : names)
        set.insert(QString::fromLatin1(name));
    return set;
}

const QString radioGroupClass = QStringLiteral("dOptionsgruppe");

bool isRadioGroup(const components::DesignComponent& c) { return c.className() == radioGroupClass; }

// The name of a radio button: field 1 of its entry.
QString radioButtonName(const QString& entry) { return platform::splitFields(entry).value(0); }

// The names of the group's radio buttons, in entry order.
QStringList radioButtonNames(const components::DesignComponent& group)
{
    // Each entry's first field is read with value(0), so an entry with no fields gives an empty
    // name instead of failing.
    QStringList names;
    for (const QString& entry : platform::splitEntries(group.getProperty(QStringLiteral("OptionButtons")).toString()))
        names << radioButtonName(entry);
    return names;
}

const QStringList& radioButtonEndings()
{
    static const QStringList endings{components::dOptionsgruppe::ButtonEnding()};
    return endings;
}

QString quoted(const QString& text) { return QStringLiteral("\u201e") + text + QStringLiteral("\u201c"); }

QString characterText(char32_t c)
{
    // A space would not show between quotes, so it is named in words.
    if (c == U' ')
        return QStringLiteral("ein Leerzeichen");
    return QStringLiteral("das Zeichen ") + quoted(QString::fromUcs4(&c, 1));
}

} // namespace

ClassNames::ClassNames(const DesignModel& model) : m_model(model) {}

// ---------------------------------------------------------------- fixed names

bool ClassNames::isKeyword(const QString& name)
{
    // Java's reserved words, with the literals true, false and null and the single underscore,
    // none of which can name a variable.
    static const QSet<QString> words = nameSet(
        {"abstract", "assert", "boolean", "break", "byte", "case", "catch", "char", "class", "const",
         "continue", "default", "do", "double", "else", "enum", "extends", "final", "finally", "float",
         "for", "goto", "if", "implements", "import", "instanceof", "int", "interface", "long", "native",
         "new", "package", "private", "protected", "public", "return", "short", "static", "strictfp",
         "super", "switch", "synchronized", "this", "throw", "throws", "transient", "try", "void",
         "volatile", "while", "_", "true", "false", "null"});
    return words.contains(name);
}

bool ClassNames::isGeneratedName(const QString& name)
{
    // The menu code's submenu variable, the database fields, and the class
    // whose name a variable would hide in the connection method.
    static const QSet<QString> names = nameSet({"hatMenueTemp", "hatDatenbank", "hatErgebnisliste", "System"});
    return names.contains(name);
}

bool ClassNames::isInheritedMethod(const QString& name)
{
    // EBAnwendung and Ereignisanwendung, then java.lang.Object.
    static const QSet<QString> names =
        nameSet({"bearbeiteLeerlauf", "bearbeiteUpdate", "bearbeiteFokusErhalten", "bearbeiteFokusVerloren",
                 "bildschirm", "fuehreAus", "halteAn", "beenden", "fuehrtAus", "run", "besitztFokus", "setzeFokus",
                 "gibFrei", "getClass", "hashCode", "clone", "toString", "notify", "notifyAll", "wait", "finalize"});
    return names.contains(name);
}

QSet<QString> ClassNames::databaseMethods(const SqlSettings& sql, bool chosenOnly)
{
    // The connection method is always in the set. A predefined method joins only if it takes no
    // parameters and, with chosenOnly, only if its flag is set; the flags are indexed from 1 like
    // the methods.
    QSet<QString> methods{ConnectionMethod};
    for (int i = 1; i <= PredefinedMethodCount; ++i) {
        const DatabaseMethod& method = predefinedMethod(i);
        if (method.parameters.isEmpty() && (sql.SQLFunctionFlags[static_cast<std::size_t>(i)] || !chosenOnly))
            methods.insert(method.name);
    }
    return methods;
}

// ---------------------------------------------------------------- components

QStringList ClassNames::eventEndings(const components::DesignComponent& component, bool tickedOnly)
{
    QStringList endings;
    for (const components::HandlerFlag& h : component.handlers())
        if (h.on || !tickedOnly)
            endings << h.suffix;
    return endings;
}

DesignNames::Share ClassNames::shareOf(const components::DesignComponent& component)
{
    DesignNames::Share share;
    const QString& name = component.ObjectName();
    // The own share holds the component's variable and its name-plus-ending methods. A radio
    // group's buttons go into a separate share, so taken() can leave either one on its own.
    share.own.variables << name;
    for (const QString& ending : eventEndings(component))
        share.own.methods << name + ending;
    if (isRadioGroup(component)) {
        for (const QString& button : radioButtonNames(component)) {
            share.buttons.variables << button;
            for (const QString& ending : radioButtonEndings())
                share.buttons.methods << button + ending;
        }
    }
    share.written = writtenMethods(component);
    return share;
}

QStringList ClassNames::writtenMethods(const components::DesignComponent& component)
{
    QStringList methods;
    // A radio group writes one method per button whatever its handler ticks; other components
    // write only the ticked ones.
    if (isRadioGroup(component)) {
        for (const QString& name : radioButtonNames(component))
            methods << name + components::dOptionsgruppe::ButtonEnding();
        return methods;
    }
    for (const QString& ending : eventEndings(component, true))
        methods << component.ObjectName() + ending;
    return methods;
}

// ---------------------------------------------------------------- gathering

void ClassNames::Taken::add(const QString& name, const QStringList& endings)
{
    // add() marks a name and its methods outright, with no count, so any later equal name clashes.
    variables.insert(name);
    for (const QString& ending : endings)
        methods.insert(name + ending);
}

void ClassNames::Taken::leave(const DesignNames::Names& names)
{
    // Counts, not a set: a name the design holds twice but is left only once still clashes,
    // because hasVariable() compares the two counts.
    for (const QString& name : names.variables)
        ++leftVariables[name];
    for (const QString& name : names.methods)
        ++leftMethods[name];
}

bool ClassNames::Taken::hasVariable(const QString& name) const
{
    // Example: the design counts Knopf1 once and the component being renamed leaves Knopf1 once,
    // so 1 > 1 is false and its own name does not clash with itself.
    return variables.contains(name) || (design && design->variableCount(name) > leftVariables.value(name));
}

bool ClassNames::Taken::hasMethod(const QString& name) const
{
    if (methods.contains(name))
        return true;
    if (!design)
        return false;
    // declaredOnly compares against the methods the class writes now, not every method the design
    // counts.
    const int given = declaredOnly ? design->writtenCount(name) : design->methodCount(name);
    return given > leftMethods.value(name);
}

ClassNames::Taken ClassNames::taken(const components::DesignComponent* except, Leave leave) const
{
    Taken t;
    t.design = &m_model.names();
    // Leave::Name forgives the component's own variable and methods, Leave::Buttons those of its
    // radio buttons; with no component nothing is left.
    if (except && leave != Leave::Nothing) {
        const DesignNames::Share share = t.design->countedShare(*except);
        t.leave(leave == Leave::Name ? share.own : share.buttons);
    }
    for (std::size_t i = 1; i < m_model.Menus.size(); ++i)
        if (m_model.Menus[i])
            t.variables.insert(m_model.Menus[i]->Name());
    // The menu handler names, numbered with the chosen database methods, are taken as methods.
    // Every parameterless database method is taken as well, chosen or not.
    for (const auto& [item, handler] : menuHandlers(true))
        t.methods.insert(handler);
    t.methods.unite(databaseMethods(m_model.Sql, false));
    return t;
}

// ---------------------------------------------------------------- checks

ClassNames::Clash ClassNames::clashOf(const QString& name, const QStringList& endings, const Taken& taken,
                                      QString* method)
{
    // The order decides which message wins: a keyword is reported before a taken variable, and
    // methods come last.
    if (isKeyword(name))
        return Clash::Keyword;
    if (isGeneratedName(name))
        return Clash::Generated;
    if (taken.hasVariable(name))
        return Clash::Variable;
    return methodClashOf(name, endings, taken, method);
}

ClassNames::Clash ClassNames::methodClashOf(const QString& name, const QStringList& endings, const Taken& taken,
                                            QString* method)
{
    // Endings are tried in order and the first clash is reported through method when a pointer is
    // given; for one ending an inherited method outranks a declared one.
    for (const QString& ending : endings) {
        const QString brought = name + ending;
        const Clash clash = isInheritedMethod(brought) ? Clash::InheritedMethod
                            : taken.hasMethod(brought) ? Clash::Method
                                                       : Clash::None;
        if (clash == Clash::None)
            continue;
        if (method)
            *method = brought;
        return clash;
    }
    return Clash::None;
}

QString ClassNames::fault(const QString& name, const QStringList& endings, const Taken& taken)
{
    // Handling the empty name first also keeps characters.front() from reading an empty list.
    if (name.isEmpty())
        return QStringLiteral("Der Name darf nicht leer sein.");
    const QString head = QStringLiteral("Der Name ") + quoted(name);
    // Checked by code point, so a character beyond the basic plane is judged as one character.
    const QList<uint> characters = name.toUcs4();
    if (!JavaNames::isIdentifierStart(characters.front()))
        return head + QStringLiteral(" ist kein Java-Name: Er muss mit einem Buchstaben, \u201e_\u201c oder "
                                     "\u201e$\u201c beginnen.");
    for (const uint c : characters)
        if (!JavaNames::isIdentifierPart(c))
            return head + QStringLiteral(" ist kein Java-Name: ") + characterText(c) +
                   QStringLiteral(" darf darin nicht vorkommen, nur Buchstaben, Ziffern, \u201e_\u201c und "
                                  "\u201e$\u201c.");
    QString method;
    // Only a name that is valid Java reaches the clash checks; Clash::None gives an empty string,
    // meaning no fault.
    const Clash clash = clashOf(name, endings, taken, &method);
    return clashText(name, clash, method);
}

QString ClassNames::clashText(const QString& name, Clash clash, const QString& method)
{
    const QString head = QStringLiteral("Der Name ") + quoted(name);
    const auto brings = [&] { return head + QStringLiteral(" erg\u00e4be die Methode ") + quoted(method); };
    switch (clash) {
    case Clash::None:
        return QString();
    case Clash::Keyword:
        return head + QStringLiteral(" ist ein reserviertes Wort von Java.");
    case Clash::Generated:
        return head + QStringLiteral(" verwendet der erzeugte Java-Code schon selbst.");
    case Clash::Variable:
        return head + QStringLiteral(" ist schon vergeben.");
    case Clash::InheritedMethod:
        return brings() + QStringLiteral(", die die Klasse schon von EBAnwendung erbt.");
    case Clash::Method:
        return brings() + QStringLiteral(", die es schon gibt.");
    }
    return QString();
}

bool ClassNames::isFree(const QString& name, const QStringList& endings, const Taken& taken)
{
    return clashOf(name, endings, taken) == Clash::None;
}

int ClassNames::freeComponentNumber(const QString& prefix, int from, const QStringList& endings) const
{
    const Taken t = taken();
    // Example: with prefix Knopf and from 1, if Knopf1 or one of its methods is taken, Knopf2 is
    // tried next; the first free number is returned.
    int n = from;
    while (!isFree(prefix + QString::number(n), endings, t))
        ++n;
    return n;
}

QString ClassNames::freeMenuName(const QString& proposal) const
{
    const Taken t = taken();
    QString name = proposal;
    // The proposal itself is tried first, then proposal2, proposal3 and so on. Menus bring no
    // methods, so only keyword, generated and variable clashes count.
    for (int n = 2; !isFree(name, {}, t); ++n)
        name = proposal + QString::number(n);
    return name;
}

QString ClassNames::componentNameFault(const QString& name, const components::DesignComponent& component) const
{
    // An unchanged name is never a fault, even when the design holds it twice.
    if (name == component.ObjectName())
        return QString();
    // The component leaves its own names, so the new name is not judged against the names it gives
    // up.
    return fault(name, eventEndings(component), taken(&component, Leave::Name));
}

QString ClassNames::menuNameFault(const QString& name) const { return fault(name, {}, taken()); }

QString ClassNames::flagFault(const components::DesignComponent& component, const QString& flag) const
{
    for (const components::HandlerFlag& h : component.handlers()) {
        // Only a handler that is off is checked, since ticking it adds a method; a ticked handler
        // or an unknown flag gives no fault.
        if (h.flag != flag || h.on)
            continue;
        // The methods the class declares now; the component's own are
        // others than the one ticked.
        Taken t = taken();
        t.declaredOnly = true;
        QString method;
        // Only the one new method is checked, not the variable, since the component's name does
        // not change.
        const Clash clash = methodClashOf(component.ObjectName(), {h.suffix}, t, &method);
        return clashText(component.ObjectName(), clash, method);
    }
    return QString();
}

QStringList ClassNames::namesToChange() const
{
    // Each name is checked against the names before it, as the Java
    // declares them: of two equal names the later one is to change.
    Taken t;
    // Starts from the parameterless database methods alone; each check adds its name afterwards,
    // so no name is compared with itself.
    t.methods = databaseMethods(m_model.Sql, false);
    QStringList lines;
    const auto check = [&](const QString& what, const QString& name, const QStringList& endings) {
        const QString why = fault(name, endings, t);
        if (!why.isEmpty())
            lines << what + QStringLiteral(": ") + why;
        // The name is added even when it has a fault, so an equal later name is reported too.
        t.add(name, endings);
    };
    for (const components::DesignComponent* c : m_model.visibleComponents()) {
        check(c->javaClass(), c->ObjectName(), eventEndings(*c, true));
        if (!isRadioGroup(*c))
            continue;
        const QString button = QStringLiteral("Radioknopf in ") + quoted(c->ObjectName());
        // Buttons are checked right after their group and labelled with it, so a button named like
        // an earlier component is reported.
        for (const QString& name : radioButtonNames(*c))
            check(button, name, radioButtonEndings());
    }
    for (std::size_t i = 1; i < m_model.Menus.size(); ++i)
        if (const cMenu* menu = m_model.Menus[i].get())
            check(QStringLiteral("Men\u00fc ") + quoted(menu->Caption()), menu->Name(), {});
    return lines;
}

QString ClassNames::namesToChangeNotice() const
{
    const QStringList lines = namesToChange();
    if (lines.isEmpty())
        return QString();
    return platform::listNotice(QStringLiteral("Diese Namen m\u00fcssen ge\u00e4ndert werden, damit der Java-Code "
                                     "\u00fcbersetzt werden kann:"),
                      lines);
}

QString ClassNames::radioButtonFault(const components::DesignComponent& group,
                                     const std::vector<RadioButtonEntry>& entries, int i, const QString& name,
                                     const QString& fresh) const
{
    // Nothing to check for an index outside the list, or for a name equal to fresh, which
    // numberedRadioButtons() replaces with a numbered name.
    if (i < 0 || static_cast<std::size_t>(i) >= entries.size() || name == fresh)
        return QString();
    const QStringList held = radioButtonNames(group);
    const auto keeps = [&held](const RadioButtonEntry& entry, const QString& entryName) {
        // An entry keeps its name when the index it was opened from still holds that same name in
        // the stored group.
        return entry.opened >= 0 && entry.opened < held.size() && held[entry.opened] == entryName;
    };
    // Entries that keep their own names never clash with each other: a
    // group may hold one name twice from an older file.
    const bool kept = keeps(entries[static_cast<std::size_t>(i)], name);
    // A kept name is checked only against siblings that changed. A changed name is checked against
    // the whole design, with the group's old buttons left and every sibling added.
    Taken t = kept ? Taken{} : taken(&group, Leave::Buttons);
    for (std::size_t j = 0; j < entries.size(); ++j) {
        const QString other = radioButtonName(entries[j].entry);
        if (j == static_cast<std::size_t>(i) || other == fresh || (kept && keeps(entries[j], other)))
            continue;
        t.add(other, radioButtonEndings());
    }
    // Example: the group holds A twice from an older file and both entries keep A; neither is
    // added, t has no A, and no fault is shown.
    if (kept && !t.hasVariable(name))
        return QString();
    return fault(name, radioButtonEndings(), t);
}

QString ClassNames::numberedRadioButtons(const components::DesignComponent& group, const QString& value,
                                         const QString& fresh) const
{
    QStringList entries = platform::splitEntries(value);
    // All non-fresh names are added first, so a number never repeats a name another entry holds,
    // before or after it.
    Taken t = taken(&group, Leave::Buttons);
    for (const QString& entry : entries)
        if (radioButtonName(entry) != fresh)
            t.add(radioButtonName(entry), radioButtonEndings());
    for (QString& entry : entries) {
        if (radioButtonName(entry) != fresh)
            continue;
        int n = 1;
        // Example: fresh Radio over entries Radio, Radio1, Radio gives Radio2, then Radio3, when
        // the design holds none of them, since each new name is added before the next.
        while (!isFree(fresh + QString::number(n), radioButtonEndings(), t))
            ++n;
        QStringList fields = platform::splitFields(entry);
        fields[0] = fresh + QString::number(n);
        entry = platform::joinFields(fields);
        t.add(fields[0], radioButtonEndings());
    }
    return platform::joinEntries(entries);
}

// ---------------------------------------------------------------- menu handlers

std::vector<cMenu::HandlerStart> ClassNames::handlerStarts(const MenuList& menus)
{
    std::vector<cMenu::HandlerStart> starts;
    // Index 0 of the menu list is skipped; each menu appends its starts to the one list, in menu
    // order.
    for (std::size_t i = 1; i < menus.size(); ++i)
        if (menus[i])
            menus[i]->handlerStarts(starts);
    return starts;
}

cMenu::HandlerNames ClassNames::numbered(const std::vector<cMenu::HandlerStart>& starts, const Declared& declared)
{
    QSet<QString> written;
    const auto taken = [&](const QString& name, const QString& prefix) {
        // Never the bare prefix, nor a name already given out in this run, declared, inherited or
        // a keyword.
        return name == prefix || written.contains(name) || declared(name) || isInheritedMethod(name) ||
               isKeyword(name);
    };
    cMenu::HandlerNames names;
    for (const cMenu::HandlerStart& s : starts) {
        QString unique = s.start;
        // The start itself is tried first, then start2, start3 and so on; earlier starts win the
        // lower numbers because written grows in order.
        for (int n = 2; taken(unique, s.prefix); ++n)
            unique = s.start + QString::number(n);
        written.insert(unique);
        names[s.item] = unique;
    }
    return names;
}

QSet<QString> ClassNames::methodsBeside(const std::vector<cMenu::HandlerStart>& starts,
                                        const std::vector<const components::DesignComponent*>& components)
{
    QStringList prefixes;
    for (const cMenu::HandlerStart& start : starts)
        if (!prefixes.contains(start.prefix))
            prefixes << start.prefix;
    // A method starts with a prefix when the component's name does, or
    // when the prefix starts with the component's name (and goes on into
    // the ending); a radio group's buttons are looked at one by one.
    const auto mayMeet = [&prefixes](const QString& name) {
        for (const QString& prefix : prefixes)
            if (name.startsWith(prefix) || prefix.startsWith(name))
                return true;
        return false;
    };
    QSet<QString> methods;
    if (prefixes.isEmpty())
        return methods;
    for (const components::DesignComponent* c : components) {
        if (!isRadioGroup(*c) && !mayMeet(c->ObjectName()))
            continue;
        for (const QString& method : writtenMethods(*c))
            for (const QString& prefix : prefixes)
                if (method.startsWith(prefix)) {
                    methods.insert(method);
                    break;
                }
    }
    return methods;
}

cMenu::HandlerNames ClassNames::handlersBeside(const MenuList& menus,
                                               const std::vector<const components::DesignComponent*>& components,
                                               const SqlSettings* database)
{
    const std::vector<cMenu::HandlerStart> starts = handlerStarts(menus);
    QSet<QString> methods = methodsBeside(starts, components);
    if (database)
        methods.unite(databaseMethods(*database, true));
    // Works from the menus and components passed in, not from the model's design counts as
    // menuHandlers() does.
    return numbered(starts, [&methods](const QString& name) { return methods.contains(name); });
}

cMenu::HandlerNames ClassNames::menuHandlers(bool withDatabase) const
{
    // The methods the components write, as the design's names count them:
    // the same the generator finds by walking the components.
    const DesignNames& design = m_model.names();
    const QSet<QString> database = withDatabase ? databaseMethods(m_model.Sql, true) : QSet<QString>();
    return numbered(handlerStarts(m_model.Menus), [&](const QString& name) {
        return design.writtenCount(name) > 0 || database.contains(name);
    });
}

} // namespace project
