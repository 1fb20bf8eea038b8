#include "project/DesignModel.h"

#include "components/DesignComponent.h"
#include "platform/ChildDeletion.h"
#include "platform/RuntimeError.h"
#include "project/DesignDraft.h"
#include "project/DesignNames.h"
#include "project/KVIWriter.h"
#include "project/SavedRecords.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <utility>

namespace project {

DesignModel::DesignModel(QWidget* canvas, platform::Notices* notices)
    : m_canvas(canvas), m_notices(notices), Menus(newMenuList()), m_names(std::make_unique<DesignNames>(*this)),
      m_lists(makeLists())
{
    m_savedSettings = settingsState();
}

DesignModel::Lists DesignModel::makeLists()
{
    Lists lists;
    for (const auto& type : components::componentTypes()) {
        lists.push_back(std::make_unique<components::ComponentList>(type, m_canvas));
        lists.back()->setLoadHook([this](components::DesignComponent* c) {
            c->installEventFilter(this);
            emit componentLoaded(c);
        });
    }
    return lists;
}

void DesignModel::unloadAll(Lists& lists)
{
    // A widget whose polish request is still waiting (no event loop has run
    // since it was made, as while a file is read without one) searches the
    // whole queue of posted events when it is destroyed. The requests are
    // handled in one pass first, and the components of all lists are
    // deleted together, each from the front of the canvas's children, so
    // that clearing stays linear in the size of the design. They are
    // deleted at once, which takes their areas off the screen too: a design
    // is never dropped from inside one of its components' own events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
    std::vector<QWidget*> unloaded;
    for (auto& l : lists)
        for (components::DesignComponent* c : l->takeElements())
            unloaded.push_back(c);
    platform::deleteChildrenNow(unloaded);
}

DesignModel::Lists DesignModel::takeDraftLists()
{
    if (m_draftLists.empty())
        return makeLists();
    return std::exchange(m_draftLists, Lists());
}

void DesignModel::giveBackDraftLists(Lists lists)
{
    if (m_draftLists.empty())
        m_draftLists = std::move(lists);
}

DesignModel::~DesignModel() { m_tracking = false; }

components::ComponentList& DesignModel::listOf(Lists& lists, int typeCode)
{
    if (typeCode < 1 || typeCode > static_cast<int>(lists.size()))
        throw platform::RuntimeError::subscriptOutOfRange();
    return *lists[typeCode - 1];
}

components::ComponentList& DesignModel::list(int typeCode) { return listOf(m_lists, typeCode); }

components::ComponentList& DesignModel::list(const QString& className)
{
    const components::ComponentType* type = components::componentTypeByClass(className);
    if (!type)
        throw platform::RuntimeError::subscriptOutOfRange();
    return list(type->typeCode);
}

std::vector<components::DesignComponent*> DesignModel::visibleComponents() const
{
    std::vector<components::DesignComponent*> result;
    for (const auto& l : m_lists)
        for (auto* c : l->visibleElements())
            result.push_back(c);
    return result;
}

void DesignModel::unloadDesign()
{
    emit selectionCleared();
    // The canvas takes the focus from a component before the components go:
    // hiding the focused one would hand the focus, and with it the
    // selection, to the next one, and so on through the whole design.
    QWidget* focused = QApplication::focusWidget();
    if (m_canvas && focused && m_canvas->isAncestorOf(focused))
        m_canvas->setFocus(Qt::OtherFocusReason);
    unloadAll(m_lists);
    emit selectionCleared();
}

void DesignModel::newProject()
{
    m_tracking = false;
    unloadDesign();
    Menus = newMenuList();
    WindowWidth = 640;
    WindowHeight = 480;
    Author.clear();
    Sql = emptySqlSettings(Sql);
    m_projectFile.clear();
    m_names->designReplaced();
    m_tracking = true;
    markUnchanged();
    emit projectStateChanged();
    formResize();
}

void DesignModel::replaceWith(DesignDraft& draft)
{
    // The components come and go by the thousand here; the design has no
    // saved state afterwards, so none of them needs comparing.
    m_tracking = false;
    unloadDesign();
    for (size_t i = 0; i < m_lists.size(); ++i)
        m_lists[i]->swapElements(*draft.m_lists[i]);
    Menus = std::move(draft.Menus);
    draft.Menus = newMenuList();
    Sql = draft.Sql;
    WindowWidth = draft.WindowWidth;
    WindowHeight = draft.WindowHeight;
    Author = draft.Author;
    formResize();
    for (const auto& c : draft.m_kept)
        if (c)
            c->setVisible(true);
    m_names->designReplaced();
    m_tracking = true;
    forgetSavedState();
}

void DesignModel::forgetSavedState()
{
    clearSavedState(false);
    updateMark();
}

void DesignModel::markUnchanged()
{
    clearSavedState(true);
    for (const components::DesignComponent* c : visibleComponents())
        m_savedComponents.emplace(c, componentState(*c));
    updateMark();
}

void DesignModel::markSaved(const SavedRecords& records)
{
    clearSavedState(true);
    m_savedComponents.reserve(records.entries().size());
    for (const auto& [component, digest] : records.entries())
        m_savedComponents.emplace(component, digest);
    updateMark();
}

void DesignModel::clearSavedState(bool hasState)
{
    m_savedComponents.clear();
    m_differingComponents.clear();
    m_hasSavedState = hasState;
    if (hasState)
        m_savedSettings = settingsState();
    m_settingsDiffer = false;
}

void DesignModel::setComponentProperty(components::DesignComponent* component, const QString& name,
                                       const QVariant& value)
{
    // A refused value may have changed part of the component before it
    // failed: it is compared either way.
    try {
        component->setProperty(name, value);
    } catch (...) {
        compareComponent(component);
        m_names->componentChanged(*component);
        throw;
    }
    compareComponent(component);
    m_names->componentChanged(*component);
}

void DesignModel::compareSettings()
{
    m_settingsDiffer = m_hasSavedState && settingsState() != m_savedSettings;
    updateMark();
}

bool DesignModel::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        // A component being destroyed is no DesignComponent any more.
        if (const auto* c = qobject_cast<const components::DesignComponent*>(watched)) {
            compareComponent(c);
            // A component shown or hidden gives its names out or back; while
            // the whole design is replaced, they are gathered afterwards.
            const bool shownOrHidden = event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent;
            if (shownOrHidden && m_tracking)
                m_names->componentChanged(*c);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void DesignModel::compareComponent(const components::DesignComponent* component)
{
    if (!m_tracking || !m_hasSavedState)
        return;
    const auto saved = m_savedComponents.find(component);
    bool same = false;
    if (!component->Visible())
        same = saved == m_savedComponents.end();
    else
        same = saved != m_savedComponents.end() && saved->second && saved->second == componentState(*component);
    if (same)
        m_differingComponents.erase(component);
    else
        m_differingComponents.insert(component);
    updateMark();
}

std::optional<size_t> DesignModel::componentState(const components::DesignComponent& component)
{
    try {
        return SavedRecords::digest(KviComponentRecord(component));
    } catch (const platform::RuntimeError&) {
        // A component without a record cannot be saved as it is.
        return std::nullopt;
    }
}

QString DesignModel::settingsState() const { return KviSettingsText(*this); }

void DesignModel::updateMark()
{
    const bool changed = !m_hasSavedState || m_settingsDiffer || !m_differingComponents.empty();
    if (changed == m_changed)
        return;
    m_changed = changed;
    emit projectStateChanged();
}

void DesignModel::setProjectFile(const QString& path)
{
    if (m_projectFile == path)
        return;
    m_projectFile = path;
    emit projectStateChanged();
}

void DesignModel::formResize()
{
    if (m_canvas)
        m_canvas->resize(WindowWidth, WindowHeight);
    emit layoutRequested();
}

void DesignModel::reportFailure(const QString& tag, const platform::RuntimeError& error, QWidget* owner)
{
    ErrorFunction = tag;
    m_notices->errorReport(error, ErrorFunction, owner);
    ErrorFunction.clear();
}

} // namespace project
