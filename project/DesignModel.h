#pragma once
// The design being edited and the program-wide project state: the fifteen
// component lists on the canvas, the designed window's size, the author,
// the menu tree, the SQL settings and the location tag of a failure being
// reported. The designer window owns one; tests make their own on a plain
// widget standing in for the canvas.
#include "components/ComponentList.h"
#include "platform/Notices.h"
#include "project/SQLModule.h"
#include "project/cMenu.h"

#include <QObject>
#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace project {

class DesignDraft;
class DesignNames;
class SavedRecords;

class DesignModel : public QObject
{
    Q_OBJECT
public:
    DesignModel(QWidget* canvas, platform::Notices* notices);
    ~DesignModel() override;

    QWidget* canvas() const { return m_canvas; }
    platform::Notices& notices() const { return *m_notices; }

    // The list of a type code 1..15 or of a class name ("dEtikett").
    // Fails with 9 for an unknown one.
    components::ComponentList& list(int typeCode);
    components::ComponentList& list(const QString& className);
    // Every visible component, in the fixed type order and element order.
    std::vector<components::DesignComponent*> visibleComponents() const;

    // ---- program-wide project state
    int16_t WindowWidth = 640;
    int16_t WindowHeight = 480;
    QString Author;
    MenuList Menus;
    SqlSettings Sql;
    QString ErrorFunction;

    // "&Neues Projekt" as far as the model goes: clears the selection, unloads
    // every designed component, empties Menus, sets 640 x 480 and no author,
    // empties the database settings (the method texts stay) and lays the
    // window out again. A component that held the focus hands it to the
    // canvas, which selects nothing.
    void newProject();
    // Puts a design built aside in place of the current one: the current
    // components are unloaded as by newProject, the draft's lists, menus,
    // database settings, window size and author take their place, the
    // window is laid out again and the draft's kept components are shown in
    // the order they were kept. Until this is called, a draft changes
    // nothing of the design.
    void replaceWith(DesignDraft& draft);
    // Gives the canvas the designed window's size and asks the window to
    // lay itself out again.
    void formResize();
    // The failure convention: set ErrorFunction to the tag, show the error
    // report (owned by the given window, the main window when none), empty
    // ErrorFunction again.
    void reportFailure(const QString& tag, const platform::RuntimeError& error, QWidget* owner = nullptr);

    // ---- unsaved work
    // True when the design's data differ from the saved state, the state
    // they had when the design was last opened, created or saved: a
    // component placed, deleted, moved, resized or given another property
    // value, or another window size, author, menu tree or database setting.
    // Only a difference of the project file counts (the design is compared
    // as the file holds it): storing a value a component already holds, or
    // a snap that moves nothing, leaves the mark as it is, and changing a
    // value back clears it again. The mark follows the
    // components by itself (their placement and visibility as they change,
    // their properties through setComponentProperty); the settings are
    // compared when compareSettings is called. A new project starts
    // unchanged and without a file.
    bool isChanged() const { return m_changed; }
    // Forgets the saved state: the design counts as changed until the next
    // markUnchanged or markSaved, whatever it holds (an imported design, one
    // put in place by replaceWith).
    void forgetSavedState();
    // The design as it is now becomes the saved state.
    void markUnchanged();
    // The design as the project file just written or read holds it becomes
    // the saved state: the components' records as the writer built them or
    // the reader read them, one for each visible component, and the settings
    // as they are now. No record is built again.
    void markSaved(const SavedRecords& records);
    // Writes a property of one of the design's components; the edits of
    // the property grid go through here, and so does every change of a
    // shown component's name, handler flags or radio buttons.
    void setComponentProperty(components::DesignComponent* component, const QString& name, const QVariant& value);
    // Compares the window size, author, menus and database settings with
    // the saved ones, after a dialog that edits them.
    void compareSettings();
    // The project file the design was last opened from or saved to; empty
    // for a new or imported design.
    const QString& projectFile() const { return m_projectFile; }
    void setProjectFile(const QString& path);

    // The names the design's components give out, kept as they change
    // (through setComponentProperty, shown, hidden, the design emptied or
    // replaced); ClassNames asks it.
    const DesignNames& names() const { return *m_names; }

protected:
    // Notes a component's change of place, size or visibility.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The selection is gone; the property grid shows "Kein Objekt gewählt".
    void selectionCleared();
    // The window's layout step (Form_Resize) should run.
    void layoutRequested();
    // A new element of a component list was created (by the window, the
    // project-file reader or the Java import), before it is moved, named,
    // shown or focused.
    void componentLoaded(components::DesignComponent* component);
    // The changed mark or the project file changed (the title shows both).
    void projectStateChanged();

private:
    friend class DesignDraft;
    using Lists = std::vector<std::unique_ptr<components::ComponentList>>;
    // Fifteen lists on the canvas, each announcing its new elements.
    Lists makeLists();
    // The lists for a draft: those the last draft gave back, or new ones.
    // A draft gives its lists back emptied, so that the next one does not
    // build fifteen templates again.
    Lists takeDraftLists();
    void giveBackDraftLists(Lists lists);
    // Unloads every designed element of the lists; the templates stay.
    static void unloadAll(Lists& lists);
    // The list of a type code 1..15; fails with 9 for another one.
    static components::ComponentList& listOf(Lists& lists, int typeCode);
    // Unloads the design's components, clearing the selection before and
    // after. A component holding the focus hands it to the canvas first.
    void unloadDesign();

    // ---- the saved state
    // The window size, author, menus and database settings as the project
    // file holds them; the method texts are the program's, not the design's.
    QString settingsState() const;
    // A component's record in the project file as a number (the digest of
    // SavedRecords); equal records give equal numbers. None for a component
    // whose record fails, which never counts as saved.
    static std::optional<size_t> componentState(const components::DesignComponent& component);
    // Compares one component with its saved state.
    void compareComponent(const components::DesignComponent* component);
    // Empties the saved state; with `hasState` the current settings become
    // the saved ones and the caller adds the components, without it the
    // design has none.
    void clearSavedState(bool hasState);
    void updateMark();

    QWidget* m_canvas;
    platform::Notices* m_notices;
    // Declared before the lists: components that go with the lists may
    // still report a change while they are destroyed.
    bool m_tracking = true;
    std::unique_ptr<DesignNames> m_names;
    bool m_hasSavedState = true;
    // The visible components of the saved state and their data. A deleted
    // or freed component is simply missing here.
    std::unordered_map<const components::DesignComponent*, std::optional<size_t>> m_savedComponents;
    // The components whose data differ from their saved state (placed,
    // deleted or edited since).
    std::unordered_set<const components::DesignComponent*> m_differingComponents;
    QString m_savedSettings;
    bool m_settingsDiffer = false;
    bool m_changed = false;
    Lists m_lists;
    Lists m_draftLists;
    QString m_projectFile;
};

} // namespace project
