#include "app/canvas/PropertyBinding.h"

#include "app/canvas/OptionButtonsCheck.h"
#include "app/canvas/PropertyRowTable.h"
#include "app/canvas/StoredPlace.h"
#include "components/RadioButtonFields.h"
#include "components/RecordBuilder.h"
#include "controls/CollectionExchange.h"
#include "controls/ctlPropertyList.h"
#include "platform/Cp1252Text.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"
#include "project/ClassNames.h"
#include "project/DesignModel.h"

#include <QPointer>
#include <QWidget>
#include <optional>

namespace app {

namespace {

// Refuses (6) a place that saving and code generation cannot carry: the
// project file stores a position as a 32-bit whole number of the
// single-precision value, as the reader also demands, and a component is a
// widget, which is at most QWIDGETSIZE_MAX pixels wide or high.
void checkPlacement(const QString& property, const QVariant& value)
{
    const bool position = property == QLatin1String("Left") || property == QLatin1String("Top");
    const bool size = property == QLatin1String("Width") || property == QLatin1String("Height");
    if (!position && !size)
        return;
    const float v = platform::valueToSingle(value);
    if (position)
        components::recordPlace(v);
    else if (platform::roundHalfEven(v) > QWIDGETSIZE_MAX)
        throw platform::RuntimeError::overflow();
}

// Refuses (380) a new name that cannot be the component's Java variable:
// no identifier, a word of Java, a variable of the generated class, a name
// the design has given out already, or a name that brings an event method
// the class has already. The name it holds may stay.
void checkName(const QString& name, const components::DesignComponent& component, const project::DesignModel& model)
{
    const QString fault = project::ClassNames(model).componentNameFault(name, component);
    if (!fault.isEmpty())
        throw platform::RuntimeError(380, fault);
}

// Refuses (380) a tick whose event method the class declares already (a
// method of another component, a menu handler, a database method) or
// inherits: the Java would hold it twice. Clearing a flag is always taken.
void checkTick(const QString& flag, const QVariant& value, const components::DesignComponent& component,
               const project::DesignModel& model)
{
    if (!platform::valueToBool(value))
        return;
    const QString fault = project::ClassNames(model).flagFault(component, flag);
    if (!fault.isEmpty())
        throw platform::RuntimeError(380, fault);
}

// The radio buttons as the collection editor hands them back, having
// checked every field of every button before it closed
// (installOptionButtonsCheck). A number the group cannot hold is refused
// (380, with the button's number and field) all the same, by the rule the
// editor asks, since the file could not be opened again; a button the
// editor added carries its name for a new one alone and takes the first
// number no other name has.
QString numberedRadioButtons(const QString& value, const components::DesignComponent& group,
                             const project::DesignModel& model)
{
    const QString fault = components::RadioButtonFields::fault(value);
    if (!fault.isEmpty())
        throw platform::RuntimeError(380, fault);
    return project::ClassNames(model).numberedRadioButtons(group, value, PropertyRowTable::newRadioButtonName());
}

// Names the component and the grid row of a refused value, for a message
// shown when the row cannot come back: "Etikett1, Links: ".
QString refusedSubject(const vantrel::ctlPropertyList& grid, const components::DesignComponent* c,
                       const QString& key)
{
    QString caption = key;
    for (int i = 1; i <= grid.Categories().Count(); ++i)
        if (const auto property = grid.Categories().GetCategory(i)->Properties()->GetProperty(key))
            caption = property->Caption();
    return QStringLiteral("%1, %2: ").arg(c ? c->ObjectName() : QString(), caption);
}

// Runs the body; a failure comes back as the error to report.
std::optional<platform::RuntimeError> failureOf(const std::function<void()>& body)
{
    try {
        body();
    } catch (const platform::RuntimeError& e) {
        return e;
    } catch (const std::exception& e) {
        return platform::RuntimeError(51, QStringLiteral("Interner Fehler: %1").arg(QString::fromUtf8(e.what())));
    }
    return std::nullopt;
}

} // namespace

const QString PropertyBinding::LoadPropertiesTag = QStringLiteral("Main.File.Properties.LoadProperties");
const QString PropertyBinding::PropertyChangedTag = QStringLiteral("Main.File.Properties.PropertyChanged");

PropertyBinding::PropertyBinding(vantrel::ctlPropertyList& grid, project::DesignModel& model, CanvasState& state,
                                 QWidget* owner)
    : m_grid(grid), m_model(model), m_state(state), m_owner(owner)
{
    // The grid hands over copies of key and value, so rebuilding its model
    // in here is safe.
    connect(&grid, &vantrel::ctlPropertyList::PropertyChanged, this,
            [this](QString& key, QVariant& value) { plProperties_PropertyChanged(key, value); });
}

void PropertyBinding::trapped(const QString& tag, const std::function<void()>& body)
{
    if (const auto failure = failureOf(body))
        m_model.reportFailure(tag, *failure, m_owner);
}

void PropertyBinding::LoadProperties()
{
    trapped(LoadPropertiesTag, [this] {
        // One redraw for the whole rebuild, not one per category.
        vantrel::ctlPropertyList::Rebuild rebuild(m_grid);
        m_grid.Categories().Clear();
        m_grid.setCollectionCheck({});
        components::DesignComponent* c = m_state.SelectedComponent.data();
        if (!c) {
            m_grid.AddCategory(PropertyRowTable::noObject().key, PropertyRowTable::noObject().caption);
            rebuild.finish();
            return;
        }
        for (const PropertyCategory& category : PropertyRowTable::selectedCategories())
            m_grid.AddCategory(category.key, category.caption);
        bool eventsAdded = false;
        for (const ShownRow& shown : PropertyRowTable::rowsOf(c->className())) {
            const PropertyRow& row = *shown.row;
            if (row.category == PropertyRowTable::events().key && !eventsAdded) {
                m_grid.AddCategory(PropertyRowTable::events().key, PropertyRowTable::events().caption);
                eventsAdded = true;
            }
            const auto category = m_grid.Category(row.category);
            category->Properties()->Add(row.key, shown.caption, row.type, c->getProperty(row.property));
            if (shown.parameter)
                category->Properties()->GetProperty(row.key)->SetParameter(shown.parameter->type,
                                                                            shown.parameter->text);
            if (row.property == QLatin1String("OptionButtons"))
                installOptionButtonsCheck(*c);
        }
        m_grid.Refresh();
        rebuild.finish();
    });
}

void PropertyBinding::plProperties_PropertyChanged(const QString& nKey, const QVariant& nValue)
{
    bool taken = true;
    const auto failure = failureOf([&] {
        components::DesignComponent* c = m_state.SelectedComponent.data();
        // Nothing selected shows no rows: an edit cannot come from one.
        if (!c)
            return;
        if (const PropertyRow* row = PropertyRowTable::row(nKey)) {
            taken = false;
            checkPlacement(row->property, nValue);
            QVariant value = StoredPlace::asStored(row->property, platform::storableValue(nValue));
            if (row->property == QLatin1String("ObjectName"))
                checkName(value.toString(), *c, m_model);
            else if (row->category == PropertyRowTable::events().key)
                checkTick(row->property, value, *c, m_model);
            else if (row->property == QLatin1String("OptionButtons"))
                value = numberedRadioButtons(value.toString(), *c, m_model);
            m_model.setComponentProperty(c, row->property, value);
            taken = true;
        }
        LoadProperties();
    });
    if (!failure)
        return;
    if (taken) {
        m_model.reportFailure(PropertyChangedTag, *failure, m_owner);
        return;
    }
    // The grid has already written the refused value into its row: it shows
    // the component's own value again, and learns that the value was not
    // taken. It tells the user why at once, or once the event in which the
    // keyboard left its text box is over; by then the keyboard may have
    // selected another component, and this one may be gone.
    components::DesignComponent* c = m_state.SelectedComponent.data();
    const QString subject = refusedSubject(m_grid, c, nKey);
    const QPointer<PropertyBinding> self(this);
    auto tell = [self, error = *failure, subject](bool rowBack) {
        if (!self)
            return;
        const platform::RuntimeError shown =
            rowBack ? error : platform::RuntimeError(error.number(), subject + error.description());
        self->m_model.reportFailure(PropertyChangedTag, shown, self->m_owner);
    };
    auto restore = [self, component = QPointer<components::DesignComponent>(c)] {
        return self && self->reselect(component.data());
    };
    m_grid.refuseChange(tell, restore);
    LoadProperties();
}

void PropertyBinding::installOptionButtonsCheck(components::DesignComponent& group)
{
    // The collection editor opens from this grid row only: it checks each
    // typed field of the group's buttons as it takes it, and all of them
    // before it closes.
    m_grid.setCollectionCheck([self = QPointer<PropertyBinding>(this),
                               component = QPointer<components::DesignComponent>(&group)](
                                  const vantrel::CollectionEntries& entries, int row, int field, QString& text) {
        if (!self || !component)
            return QString();
        return optionButtonsFieldFault(entries, row, field, text, *component, self->m_model);
    });
}

bool PropertyBinding::reselect(components::DesignComponent* c)
{
    // A deleted component is hidden until the list unloads it.
    if (!c || c->isHidden())
        return false;
    // Focus on a component selects it and rebuilds the grid.
    if (m_state.SelectedComponent != c)
        c->SetFocus();
    return m_state.SelectedComponent == c;
}

} // namespace app
