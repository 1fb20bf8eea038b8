#pragma once
// Every name the generated class SuMAnwendung declares or inherits, and the
// one place that answers questions about them. The class declares variables
// (the components, the radio buttons, the menus and its own fields) and
// methods without parameters (each component's event methods, the menu
// handlers, the database methods); it inherits methods without parameters
// from EBAnwendung, Ereignisanwendung and Object. Two variables of one name,
// two methods of one name, or a method named like an inherited one break
// the Java (or silently replace the library's behaviour); a variable may
// share its name with a method.
//
// Placing, the property grid, the collection editor, the menu editor and
// the generator ask here; nobody else gathers names. The names the design's
// components give out are kept counted by the design model (DesignNames):
// a question walks only the menus, never the components.
#include "project/DesignNames.h"
#include "project/cMenu.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace components {
class DesignComponent;
}

namespace project {

class DesignModel;
struct SqlSettings;

class ClassNames
{
public:
    // The names of the design as it stands at each question.
    explicit ClassNames(const DesignModel& model);

    // ---- what a component brings
    // The endings of every event method the component can bring, whether
    // or not its flag is ticked now (with `tickedOnly`, of those whose flag
    // is ticked). A radio group brings none of its own; its buttons bring
    // radio-button methods.
    static QStringList eventEndings(const components::DesignComponent& component, bool tickedOnly = false);
    // Everything the component gives out, as the design's names count it.
    static DesignNames::Share shareOf(const components::DesignComponent& component);

    // ---- new names
    // The first number from `from` upward that makes prefix + number a
    // name for a new component bringing these endings: free as a variable,
    // and every method it brings free.
    int freeComponentNumber(const QString& prefix, int from, const QStringList& endings) const;
    // The name for a new menu: the proposal when it is free, else the
    // proposal with the first number from 2 that makes it free.
    QString freeMenuName(const QString& proposal) const;

    // ---- typed names: "" when the name may be taken, else why not, as a
    // German sentence. A component's own name, typed again, is always taken.
    QString componentNameFault(const QString& name, const components::DesignComponent& component) const;
    // A name typed for a new menu.
    QString menuNameFault(const QString& name) const;
    // The handler flag ticked on the component: "" when the event method it
    // writes is free, else why not: the class declares or inherits that
    // method already. A flag ticked already, or no flag of the component,
    // is "".
    QString flagFault(const components::DesignComponent& component, const QString& flag) const;

    // ---- names that came in as they are (from a project file, from Java)
    // The names the design must change before its Java compiles, one line
    // each in design order (the components, each radio group's buttons after
    // it, the menus): what the name is, then why, as for a typed name. Of
    // two equal names the later one is named; a method counts as its Java
    // declares it now.
    QStringList namesToChange() const;
    // The notice on them ("" when there is none): a heading and the lines,
    // a long list cut short.
    QString namesToChangeNotice() const;

    // ---- a radio group's buttons in the collection editor
    // A button as the editor holds it: its entry of the group's value, and
    // the group's button it was when the editor opened (its position from
    // 0), or -1 for one the editor added.
    struct RadioButtonEntry
    {
        QString entry;
        int opened = -1;
    };
    // Why entry i may not carry `name` beside the other entries as they
    // stand; "" when it may. An entry named `fresh` is one the editor added
    // and takes a number when it is stored. An entry may keep the name that
    // it held itself when the editor opened, unless another entry has taken
    // that name since; any other name must be free in the design (the
    // group's buttons left out) and among the other entries.
    QString radioButtonFault(const components::DesignComponent& group, const std::vector<RadioButtonEntry>& entries,
                             int i, const QString& name, const QString& fresh) const;
    // The group's buttons `value` as the editor hands them back, each entry
    // named `fresh` numbered from 1 with the first number no other name of
    // the design or of the value has.
    QString numberedRadioButtons(const components::DesignComponent& group, const QString& value,
                                 const QString& fresh) const;

    // ---- menu handlers
    // The handler name of every item of the menu bar, in menu-bar order,
    // as the generator writes them beside these components: the start the
    // item gives (its menu's name and the cleaned caption), numbered from 2
    // when it is the menu's name alone, a word of Java, an inherited
    // method, an event method the components write, with the database code
    // (`database` not null) one of its chosen methods, or the name of an
    // earlier handler.
    static cMenu::HandlerNames handlersBeside(const MenuList& menus,
                                              const std::vector<const components::DesignComponent*>& components,
                                              const SqlSettings* database);
    // The same for the design as it stands.
    cMenu::HandlerNames menuHandlers(bool withDatabase) const;

private:
    // A word Java keeps for itself, the literals among them.
    static bool isKeyword(const QString& name);
    // A variable the generated class declares or uses of its own.
    static bool isGeneratedName(const QString& name);
    // A method without parameters the class inherits.
    static bool isInheritedMethod(const QString& name);

    // The event methods the component's Java declares as it stands: those
    // of its ticked flags, or for a radio group those of its buttons.
    static QStringList writtenMethods(const components::DesignComponent& component);
    // The database methods without parameters that the generator writes:
    // the connection method and the predefined methods, only the chosen
    // ones with `chosenOnly`. A method with parameters may share its name
    // with a method without.
    static QSet<QString> databaseMethods(const SqlSettings& sql, bool chosenOnly);
    // The variables and methods given out: those the design's components
    // give out (counted by `design`, but for the part `left` of one
    // component), and those added beside (menus, database, names typed).
    // With `declaredOnly` a component's methods count only as its Java
    // declares them now.
    struct Taken
    {
        const DesignNames* design = nullptr;
        bool declaredOnly = false;
        QHash<QString, int> leftVariables;
        QHash<QString, int> leftMethods;
        QSet<QString> variables;
        QSet<QString> methods;
        void add(const QString& name, const QStringList& endings);
        void leave(const DesignNames::Names& names);
        bool hasVariable(const QString& name) const;
        bool hasMethod(const QString& name) const;
    };
    enum class Leave { Nothing, Name, Buttons };
    Taken taken(const components::DesignComponent* except = nullptr, Leave leave = Leave::Nothing) const;
    // What a name bringing these endings meets beside `taken`; `method`
    // then holds the method that clashes, where one does.
    enum class Clash { None, Keyword, Generated, Variable, InheritedMethod, Method };
    static Clash clashOf(const QString& name, const QStringList& endings, const Taken& taken,
                         QString* method = nullptr);
    // The same for the methods alone.
    static Clash methodClashOf(const QString& name, const QStringList& endings, const Taken& taken,
                               QString* method = nullptr);
    static QString fault(const QString& name, const QStringList& endings, const Taken& taken);
    // Why a name may not be taken for that clash.
    static QString clashText(const QString& name, Clash clash, const QString& method);
    static bool isFree(const QString& name, const QStringList& endings, const Taken& taken);
    // Every item's handler start, in menu-bar order.
    static std::vector<cMenu::HandlerStart> handlerStarts(const MenuList& menus);
    // Whether the class declares a method of that name beside the handlers.
    using Declared = std::function<bool(const QString& name)>;
    static cMenu::HandlerNames numbered(const std::vector<cMenu::HandlerStart>& starts, const Declared& declared);
    // The event methods the components write that a handler could meet:
    // every handler starts with its prefix, so only a method starting with
    // a prefix counts.
    static QSet<QString> methodsBeside(const std::vector<cMenu::HandlerStart>& starts,
                                       const std::vector<const components::DesignComponent*>& components);

    const DesignModel& m_model;
};

} // namespace project
