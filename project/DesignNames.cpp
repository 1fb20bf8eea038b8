/*
 * Counts the variable names, event method names and written method names that the design's visible
 * components give out, so each count question is a hash lookup rather than a walk over the design.
 * Counting is lazy: gather walks the model's visible components once, noting each one's share and
 * adding it, and from then on componentChanged takes a component's old share off and adds its new
 * one. designReplaced drops all of it, so the next question gathers afresh.
 */
#include "project/DesignNames.h"

#include "components/DesignComponent.h"
#include "project/ClassNames.h"
#include "project/DesignModel.h"

namespace project {

DesignNames::DesignNames(const DesignModel& model) : m_model(model) {}

void DesignNames::designReplaced()
{
    m_gathered = false;
    m_shares.clear();
    m_variables.clear();
    m_methods.clear();
    m_written.clear();
}

void DesignNames::gather() const
{
    if (m_gathered)
        return;
    for (const components::DesignComponent* c : m_model.visibleComponents()) {
        const Share share = ClassNames::shareOf(*c);
        count(share, 1);
        m_shares.insert(c, share);
    }
    m_gathered = true;
}

void DesignNames::componentChanged(const components::DesignComponent& component)
{
    // Until the next question gathers them, nothing is counted.
    if (!m_gathered)
        return;
    const auto counted = m_shares.constFind(&component);
    if (counted != m_shares.constEnd()) {
        count(*counted, -1);
        m_shares.erase(counted);
    }
    // A hidden component only loses its old share; nothing is added for it.
    if (!component.Visible())
        return;
    const Share share = ClassNames::shareOf(component);
    count(share, 1);
    m_shares.insert(&component, share);
}

void DesignNames::count(const Share& share, int step) const
{
    count(m_variables, share.own.variables, step);
    count(m_variables, share.buttons.variables, step);
    count(m_methods, share.own.methods, step);
    count(m_methods, share.buttons.methods, step);
    count(m_written, share.written, step);
}

void DesignNames::count(Counts& counts, const QStringList& names, int step)
{
    for (const QString& name : names) {
        int& n = counts[name];
        n += step;
        // A name that reaches zero leaves the table, so value() gives 0 for it again.
        if (n == 0)
            counts.remove(name);
    }
}

int DesignNames::variableCount(const QString& name) const
{
    gather();
    return m_variables.value(name);
}

int DesignNames::methodCount(const QString& name) const
{
    gather();
    return m_methods.value(name);
}

int DesignNames::writtenCount(const QString& name) const
{
    gather();
    return m_written.value(name);
}

DesignNames::Share DesignNames::countedShare(const components::DesignComponent& component) const
{
    gather();
    return m_shares.value(&component);
}

} // namespace project
