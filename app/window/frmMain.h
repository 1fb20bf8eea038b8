#pragma once
// The designer's main window. Its inner area (the central widget, below the
// menu bar) holds every child at a fixed place that the layout computes:
// the three headers, the toolbox, the viewport picBox with the canvas, its
// two scroll bars and the corner filler, the property grid and the status
// bar. The window owns the design model, whose canvas is picContainer, and
// small helpers per concern; the commands live in those helpers, and the
// window's menu slots only call into them.
#include "app/state/AppState.h"
#include "app/state/CanvasState.h"
#include "app/state/ModalRunner.h"
#include "app/state/SettingsStore.h"
#include "app/window/ToolboxIcons.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;

namespace platform {
class CommonDialog;
class Notices;
class SurfaceWidget;
} // namespace platform

namespace project {
class DesignModel;
}

namespace components {
class DesignComponent;
}

namespace vantrel {
class ctlPropertyList;
class ctlScrollH;
class ctlScrollV;
class ctlToolbar;
} // namespace vantrel

namespace app {

class BandShape;
class CanvasGestures;
class CodeCommands;
class ComponentHandlers;
class DeleteCommand;
class DesignCanvas;
class DialogCommands;
class ExportCommands;
class FileCommands;
class LoadingCanvasNotices;
class PropertyBinding;
class StatusBar;
class UpdateCommand;

class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    // The inner size at start and the least inner size the layout needs.
    static constexpr int InitialInnerWidth = 865;
    static constexpr int InitialInnerHeight = 452;
    static constexpr int MinimumInnerWidth = 390;
    static constexpr int MinimumInnerHeight = 60;

    // Builds the window and runs its load handler (Form_Load); the first
    // layout follows when the window is shown. The settings must have been
    // read into the state before.
    frmMain(AppState& state, SettingsStore& settings, platform::Notices& notices, ModalRunner& modal,
            QWidget* parent = nullptr);
    ~frmMain() override;

    project::DesignModel& model() const { return *m_model; }
    AppState& state() const { return m_state; }
    SettingsStore& settings() const { return m_settings; }
    ModalRunner& modal() const { return m_modal; }
    // The program's notices, as the model sees them.
    platform::Notices& notices() const;
    // The window's one file dialog, created on first use.
    platform::CommonDialog& fileDialog();

    // ---- children
    QWidget* innerArea() const { return m_inner; }
    QLabel* imgHeaderComponents() const { return m_imgHeaderComponents; }
    QLabel* imgHeaderDesign() const { return m_imgHeaderDesign; }
    QLabel* imgHeaderProperties() const { return m_imgHeaderProperties; }
    vantrel::ctlToolbar* tbComponents() const { return m_tbComponents; }
    platform::SurfaceWidget* picBox() const { return m_picBox; }
    platform::SurfaceWidget* picDummy() const { return m_picDummy; }
    DesignCanvas* picContainer() const { return m_picContainer; }
    vantrel::ctlScrollV* vScroll() const { return m_vScroll; }
    vantrel::ctlScrollH* hScroll() const { return m_hScroll; }
    vantrel::ctlPropertyList* plProperties() const { return m_plProperties; }
    StatusBar* stbStatus() const { return m_stbStatus; }
    BandShape* shpBorder() const { return m_shpBorder; }

    // ---- window state
    // True while the components menu moves the toolbox's selection itself.
    bool IgnoreToolSelection = false;
    // The canvas's shared fields: the selection, the gesture flags, the
    // anchor or grab point.
    CanvasState canvasState;
    // The selected component; none when the canvas itself has the focus.
    QPointer<components::DesignComponent>& SelectedComponent = canvasState.SelectedComponent;

    // Draws grid and frame on the canvas with the current style and colour.
    void DrawGrid();
    // Rebuilds the property grid for the selection.
    void LoadProperties();
    // Lays every child out for the inner size and the designed window's size.
    void Form_Resize();
    // Hold and release the canvas's repaints around a long load; they nest,
    // and the last release repaints the canvas once.
    void beginLoadUpdates();
    void endLoadUpdates();

    // ---- unsaved work
    // Stores a value still being typed in the property grid, as Enter does;
    // false when the component refused it (the grid has reported it and
    // keeps the typed text open). Every command that closes the window,
    // saves, exports, generates or drops the design calls this first and
    // stops on false.
    bool storeOpenEdit();
    // After storeOpenEdit, asks "Die Änderungen am Projekt speichern?" when
    // the design changed and saves on Ja; true when the caller may go on and
    // drop the design. Closing the window within the same command does not
    // ask again; once the command is over (the program did not end after
    // all), the next close asks again.
    bool askToSaveChanges();
    // The desktop session is about to end, and the program with it: as on
    // closing the window, a value still being typed is stored and a changed
    // design is offered for saving. True when the session's end should be
    // cancelled (a refused value, Abbrechen, a failed save). Without leave
    // to ask (mayAsk false) nothing is shown: the program ends with the
    // design as it was saved, and the window closes without a question.
    bool cancelSessionEnd(bool mayAsk);
    // Opens a project file as "&Öffnen" does after its dialog.
    void openProject(const QString& path);

    // ---- menu bar
    QMenu* mnuFile = nullptr;
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileSep1 = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSep2 = nullptr;
    QMenu* mnuFileImport = nullptr;
    QAction* mnuFileImportJava = nullptr;
    QAction* mnuFileSep3 = nullptr;
    QAction* mnuFileOptions = nullptr;
    QAction* mnuFileSep4 = nullptr;
    QAction* mnuFileStartBlueJ = nullptr;
    QAction* mnuFileSep5 = nullptr;
    QAction* mnuFileEnd = nullptr;

    QMenu* mnuProject = nullptr;
    QAction* mnuProjectSettings = nullptr;
    QMenu* mnuProjectExport = nullptr;
    QAction* mnuProjectExportBlueJ = nullptr;
    QAction* mnuProjectExportJava = nullptr;
    QAction* mnuProjectExportText = nullptr;

    QMenu* mnuView = nullptr;
    QAction* mnuViewShowGrid = nullptr;

    QMenu* mnuCode = nullptr;
    QAction* mnuCodeGenerate = nullptr;
    QAction* mnuCodeSep1 = nullptr;
    QAction* mnuCodeMenu = nullptr;
    QAction* mnuCodeSQL = nullptr;

    QMenu* mnuObjects = nullptr;
    QAction* mnuObjectsGrid = nullptr;
    QAction* mnuObjectsSep1 = nullptr;
    std::array<QAction*, ToolCount> mnuObjectsObject{};

    QMenu* mnuFunctions = nullptr;
    QAction* mnuFunctionsMenuGenerator = nullptr;
    QAction* mnuFunctionsSQLGenerator = nullptr;

    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpHelp = nullptr;
    QAction* mnuHelpSep1 = nullptr;
    QAction* mnuHelpUpdate = nullptr;
    QAction* mnuHelpDonate = nullptr;
    QAction* mnuHelpSep2 = nullptr;
    QAction* mnuHelpAbout = nullptr;

public slots:
    // ---- file commands
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileImportJava_Click();
    void mnuFileEnd_Click();
    // ---- exports and BlueJ
    void mnuFileStartBlueJ_Click();
    void mnuProjectExportBlueJ_Click();
    void mnuProjectExportJava_Click();
    void mnuProjectExportText_Click();
    // ---- dialogs
    void mnuFileOptions_Click();
    void mnuProjectSettings_Click();
    void mnuHelpDonate_Click();
    void mnuHelpAbout_Click();
    // ---- online update
    void mnuHelpUpdate_Click();
    // ---- code, functions and help
    void mnuCode_Click();
    void mnuCodeGenerate_Click();
    void mnuCodeMenu_Click();
    void mnuCodeSQL_Click();
    void mnuFunctionsMenuGenerator_Click();
    void mnuFunctionsSQLGenerator_Click();
    void mnuHelpHelp_Click();
    // ---- view and components
    void mnuViewShowGrid_Click();
    void mnuObjectsGrid_Click();
    void mnuObjectsObject_Click(int index);

    // ---- the window's own handlers
    void vScroll_Scroll(qint16& pValue);
    void hScroll_Scroll(qint16& pValue);
    void tbComponents_SelectionChanged(qint16& nIndex);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createChildren();
    void createMenuBar();
    void createCanvasConcerns();
    void connectModel();
    void Form_Load();
    // Sets the frame so that the inner area has the given size.
    void setInnerSize(int width, int height);
    void centreOnScreen();
    void picContainer_UpdatesReleased();
    void updateTitle();
    // Whether the window may close and drop the design now: the open grid
    // edit is stored and a changed design is offered for saving, unless the
    // drop was agreed already.
    bool mayDropOnClose();
    // Runs a dialog command that may change the window size, author, menus
    // or database settings, and compares them with the saved ones after it.
    void compareSettingsAfter(const std::function<void()>& command);
    // Runs a menu command that uses or drops the design: the open grid edit
    // is stored first, and the command does not run when it was refused.
    void runOnStoredDesign(const std::function<void()>& command);

    AppState& m_state;
    SettingsStore& m_settings;
    ModalRunner& m_modal;

    QWidget* m_inner = nullptr;
    QLabel* m_imgHeaderComponents = nullptr;
    QLabel* m_imgHeaderDesign = nullptr;
    QLabel* m_imgHeaderProperties = nullptr;
    vantrel::ctlToolbar* m_tbComponents = nullptr;
    platform::SurfaceWidget* m_picBox = nullptr;
    platform::SurfaceWidget* m_picDummy = nullptr;
    DesignCanvas* m_picContainer = nullptr;
    vantrel::ctlScrollV* m_vScroll = nullptr;
    vantrel::ctlScrollH* m_hScroll = nullptr;
    vantrel::ctlPropertyList* m_plProperties = nullptr;
    StatusBar* m_stbStatus = nullptr;
    BandShape* m_shpBorder = nullptr;

    std::unique_ptr<LoadingCanvasNotices> m_notices;
    std::unique_ptr<project::DesignModel> m_model;
    std::unique_ptr<platform::CommonDialog> m_fileDialog;
    // ---- canvas gestures and property binding
    std::unique_ptr<PropertyBinding> m_propertyBinding;
    std::unique_ptr<CanvasGestures> m_canvasGestures;
    std::unique_ptr<ComponentHandlers> m_componentHandlers;
    std::unique_ptr<DeleteCommand> m_deleteCommand;
    bool m_shownOnce = false;
    // A rebuild of the property grid asked for while a load held the canvas.
    bool m_propertiesPending = false;
    // The user agreed to drop the changed design within the command that is
    // running now (before the program ends for an update), or the desktop
    // session ends the program: a close that follows does not ask again.
    // Cleared when the update command is over. The session manager does not
    // say when another program cancels a session's end: after a session's
    // question the agreement stays.
    bool m_dropAgreed = false;

    // ---- the commands, one helper per concern
    std::unique_ptr<FileCommands> m_fileCommands;
    std::unique_ptr<ExportCommands> m_exportCommands;
    std::unique_ptr<CodeCommands> m_codeCommands;
    std::unique_ptr<DialogCommands> m_dialogCommands;
    std::unique_ptr<UpdateCommand> m_updateCommand;
};

} // namespace app
