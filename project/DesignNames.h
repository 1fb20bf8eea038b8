#pragma once
// The names the visible components of the design give out, counted: their
// variables (a component's name and its radio buttons' names), every event
// method they can bring, ticked or not, and the event methods their Java
// declares as it stands. The design model keeps one and tells it of every
// change of a component; ClassNames asks it, so that a name question costs
// no walk over the design.
//
// The counts are gathered at the first question after the design was
// emptied or replaced, and from then on each component's share is taken
// anew when it changes, is shown or is hidden. The menus and the database
// settings are few and are read at each question; they are not kept here.
#include <QHash>
#include <QString>
#include <QStringList>

namespace components {
class DesignComponent;
}

namespace project {

class DesignModel;

class DesignNames
{
public:
    // Names given out together: variables and methods.
    struct Names
    {
        QStringList variables;
        QStringList methods;
    };
    // What one component gives out: its own name with every method it can
    // bring, its radio buttons' names with theirs, and the methods its Java
    // declares now.
    struct Share
    {
        Names own;
        Names buttons;
        QStringList written;
    };

    explicit DesignNames(const DesignModel& model);

    // The component changed a property, or was shown or hidden.
    void componentChanged(const components::DesignComponent& component);
    // The design was emptied or replaced: everything is gathered anew at
    // the next question.
    void designReplaced();

    // How many of the design's components give the name out.
    int variableCount(const QString& name) const;
    int methodCount(const QString& name) const;
    int writtenCount(const QString& name) const;
    // The component's share as it is counted; empty for one not counted
    // (hidden, or not part of the design).
    Share countedShare(const components::DesignComponent& component) const;

private:
    using Counts = QHash<QString, int>;
    void gather() const;
    void count(const Share& share, int step) const;
    static void count(Counts& counts, const QStringList& names, int step);

    const DesignModel& m_model;
    mutable bool m_gathered = false;
    mutable QHash<const components::DesignComponent*, Share> m_shares;
    mutable Counts m_variables;
    mutable Counts m_methods;
    mutable Counts m_written;
};

} // namespace project
