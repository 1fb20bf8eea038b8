/*
 * The designer's main window: it builds the inner area's children at fixed starting places, the
 * menu bar, the canvas helpers and one command helper per concern, then runs Form_Load. Menu slots
 * wrap their helper call in platform::guarded, and those that use or drop the design first store
 * the open property-grid edit through runOnStoredDesign. A resize of the inner area reaches
 * Form_Resize through the event filter, which places every child from a LayoutCalculation. Three
 * flags carry state between handlers: m_dropAgreed saves a second save question on close,
 * m_propertiesPending defers grid rebuilds while the canvas holds updates, and IgnoreToolSelection
 * stops the menu and the toolbox from echoing each other.
 */
#include "app/window/frmMain.h"

#include "app/canvas/BandShape.h"
#include "app/canvas/CanvasGestures.h"
#include "app/commands/CodeCommands.h"
#include "app/canvas/ComponentHandlers.h"
#include "app/canvas/DeleteCommand.h"
#include "app/canvas/DesignCanvas.h"
#include "app/commands/DialogCommands.h"
#include "app/commands/ExportCommands.h"
#include "app/commands/FileCommands.h"
#include "app/canvas/GridDrawing.h"
#include "app/window/CanvasWheel.h"
#include "app/window/HeaderPictures.h"
#include "app/window/LayoutCalculation.h"
#include "app/window/LoadingCanvasNotices.h"
#include "app/window/PaneCycle.h"
#include "app/window/MainWindowTitle.h"
#include "app/canvas/PropertyBinding.h"
#include "app/window/StatusBar.h"
#include "app/commands/UpdateCommand.h"
#include "components/DesignComponent.h"
#include "controls/ctlPropertyList.h"
#include "controls/ctlScrollH.h"
#include "controls/ctlScrollV.h"
#include "controls/ctlToolbar.h"
#include "platform/Bitmaps.h"
#include "platform/CommonDialog.h"
#include "platform/RuntimeError.h"
#include "platform/SurfaceWidget.h"
#include "project/DesignModel.h"
#include "project/cMenu.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>

namespace app {

frmMain::frmMain(AppState& state, SettingsStore& settings, platform::Notices& notices, ModalRunner& modal,
                 QWidget* parent)
    : QMainWindow(parent), m_state(state), m_settings(settings), m_modal(modal)
{
    // A sizable window whose title bar has only the close box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // A starting title only; updateTitle replaces it whenever the model reports a change of
    // project state.
    setWindowTitle(QStringLiteral("Korvi"));

    // The children come first, because the notices wrapper and the model both take the canvas
    // m_picContainer, which createChildren makes.
    createChildren();
    m_notices = std::make_unique<LoadingCanvasNotices>(notices, *m_picContainer);
    m_model = std::make_unique<project::DesignModel>(m_picContainer, m_notices.get());
    // The menu bar has to exist before DialogCommands gets mnuViewShowGrid and before the
    // CodeOptions are built from mnuCodeMenu and mnuCodeSQL below.
    createMenuBar();
    createCanvasConcerns();
    m_dialogCommands = std::make_unique<DialogCommands>(DialogCommands::Dependencies{
        *m_model, m_state, m_settings, *m_notices, m_modal, this, mnuViewShowGrid, [this] { DrawGrid(); }});
    // After createCanvasConcerns, because the selection-cleared handler calls into
    // m_canvasGestures.
    connectModel();
    // A first guess at the frame; the menu bar's height may not be final yet, so showEvent makes
    // up any difference on the first show.
    setInnerSize(InitialInnerWidth, InitialInnerHeight);

    // The two checkable Code items are handed to the file, export and code helpers, which read
    // their ticks when they run.
    const CodeOptions codeOptions(mnuCodeMenu, mnuCodeSQL);
    // fileDialog() creates the dialog on this first call, so the file and export helpers share one
    // dialog.
    m_fileCommands = std::make_unique<FileCommands>(*m_model, fileDialog(), codeOptions, m_modal, this);
    m_exportCommands = std::make_unique<ExportCommands>(*m_model, m_state, fileDialog(), codeOptions);
    m_codeCommands = std::make_unique<CodeCommands>(*m_model, m_modal, this, codeOptions);
    // A successful update ends the program: a changed design is offered for
    // saving first, and Abbrechen keeps the program (the setup is not started).
    UpdateOptions updateOptions;
    // askToSaveChanges sets m_dropAgreed on consent, so the close that ends the program does not
    // ask a second time; mnuHelpUpdate_Click clears the flag once the update command returns.
    updateOptions.mayEndProgram = [this] { return askToSaveChanges(); };
    m_updateCommand = std::make_unique<UpdateCommand>(m_settings, *m_notices, m_modal, this, nullptr, updateOptions);
    // Leaving the desktop session ends the program: the session manager
    // waits here while the user answers, and can be asked to cancel.
    connect(
        qGuiApp, &QGuiApplication::commitDataRequest, this,
        [this](QSessionManager& manager) {
            // Direct connection: the handler runs at once while the session manager waits for the
            // answer, and a true result asks it to cancel the session's end.
            if (cancelSessionEnd(manager.allowsInteraction()))
                manager.cancel();
        },
        Qt::DirectConnection);

    // Form_Load runs last, when model, menus, helpers and the error sink are all in place.
    platform::guarded([&] { Form_Load(); });
}

frmMain::~frmMain()
{
    // The sink set in connectModel captures this and uses m_model, so it is removed before the
    // window goes away.
    platform::setErrorSink(nullptr);
}

platform::Notices& frmMain::notices() const { return *m_notices; }

platform::CommonDialog& frmMain::fileDialog()
{
    // Made once, on first request; every later call returns the same dialog.
    if (!m_fileDialog)
        m_fileDialog = std::make_unique<platform::CommonDialog>();
    return *m_fileDialog;
}

void frmMain::createChildren()
{
    m_inner = new QWidget(this);
    m_inner->setObjectName(QStringLiteral("innerArea"));
    QPalette white = m_inner->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_inner->setPalette(white);
    // Without auto fill the white palette would not be painted behind the children.
    m_inner->setAutoFillBackground(true);
    m_inner->setMinimumSize(MinimumInnerWidth, MinimumInnerHeight);
    setCentralWidget(m_inner);
    // The window filters the inner area's events so that each of its resizes runs Form_Resize.
    m_inner->installEventFilter(this);

    // The header pictures must be registered before Bitmaps::get below looks them up by name.
    registerHeaderPictures();
    auto header = [&](const QString& bitmap, const QRect& place) {
        auto* label = new QLabel(m_inner);
        label->setPixmap(QPixmap::fromImage(platform::Bitmaps::get(bitmap)));
        label->setGeometry(place);
        return label;
    };
    // The design header starts at x 150, right of the 150 px wide toolbox column; the properties
    // header is moved to its real place by Form_Resize.
    m_imgHeaderComponents = header(HeaderComponents, QRect(0, 0, 150, 20));
    m_imgHeaderDesign = header(HeaderDesign, QRect(150, 0, 220, 20));
    m_imgHeaderProperties = header(HeaderProperties, QRect(0, 0, 220, 20));

    m_tbComponents = new vantrel::ctlToolbar(m_inner);
    // Height 0 until the first Form_Resize gives the toolbox its real geometry.
    m_tbComponents->setGeometry(0, 20, 150, 0);

    // The viewport; the canvas lies below both scroll bars and the corner.
    const QColor windowColour = palette().color(QPalette::Window);
    // The viewport sits right of the toolbox and below the 20 px headers.
    m_picBox = new platform::SurfaceWidget(m_inner);
    m_picBox->surface().setBackground(windowColour);
    m_picBox->move(150, 20);
    // Made before the scroll bars and the corner, so those later siblings are stacked above the
    // canvas.
    m_picContainer = new DesignCanvas(m_picBox);
    m_vScroll = new vantrel::ctlScrollV(m_picBox);
    m_hScroll = new vantrel::ctlScrollH(m_picBox);
    m_picDummy = new platform::SurfaceWidget(m_picBox);
    m_picDummy->surface().setBackground(windowColour);
    // The 20 x 20 corner square that fills the gap where the two scroll bars meet.
    m_picDummy->resize(20, 20);
    m_picDummy->surface().clear();

    m_plProperties = new vantrel::ctlPropertyList(m_inner);
    m_stbStatus = new StatusBar(m_inner);

    connect(m_vScroll, &vantrel::ScrollBar::Scroll, this, &frmMain::vScroll_Scroll);
    connect(m_hScroll, &vantrel::ScrollBar::Scroll, this, &frmMain::hScroll_Scroll);
    connect(m_tbComponents, &vantrel::ctlToolbar::SelectionChanged, this, &frmMain::tbComponents_SelectionChanged);

    // The wheel over the canvas, and F6 / Shift+F6 between the panes.
    new CanvasWheel(m_picBox, m_vScroll, m_hScroll);
    // When F6 reaches the canvas pane while a component is selected, the focus goes to that
    // component rather than to the canvas.
    new PaneCycle(this, {m_tbComponents, m_picContainer, m_plProperties}, [this](QWidget* pane) -> QWidget* {
        if (pane == m_picContainer && SelectedComponent)
            return SelectedComponent.data();
        return pane;
    });
}

void frmMain::createMenuBar()
{
    QMenuBar* bar = menuBar();
    // A null parent makes a top-level menu on the bar; otherwise a submenu.
    auto menu = [&](QMenu* parentMenu, const QString& caption) {
        return parentMenu ? parentMenu->addMenu(caption) : bar->addMenu(caption);
    };
    // Passing checked true also makes the item checkable; checkable true alone gives an unticked
    // checkable item.
    auto item = [&](QMenu* m, const QString& caption, void (frmMain::*slot)(),
                    const QKeySequence& shortcut = QKeySequence(), bool checked = false, bool checkable = false) {
        QAction* a = m->addAction(caption);
        if (!shortcut.isEmpty())
            a->setShortcut(shortcut);
        if (checkable || checked) {
            a->setCheckable(true);
            a->setChecked(checked);
        }
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    const auto ctrl = [](Qt::Key key) { return QKeySequence(Qt::CTRL | key); };

    mnuFile = menu(nullptr, QStringLiteral("&Datei"));
    mnuFileNew = item(mnuFile, QStringLiteral("&Neues Projekt"), &frmMain::mnuFileNew_Click, ctrl(Qt::Key_N));
    mnuFileSep1 = mnuFile->addSeparator();
    mnuFileSave = item(mnuFile, QStringLiteral("&Speichern unter . . ."), &frmMain::mnuFileSave_Click,
                       ctrl(Qt::Key_S));
    mnuFileOpen = item(mnuFile, QStringLiteral("&Öffnen"), &frmMain::mnuFileOpen_Click, ctrl(Qt::Key_O));
    mnuFileSep2 = mnuFile->addSeparator();
    mnuFileImport = menu(mnuFile, QStringLiteral("&Importieren"));
    mnuFileImportJava = item(mnuFileImport, QStringLiteral("Aus SuMAnwendung.&java"),
                             &frmMain::mnuFileImportJava_Click, ctrl(Qt::Key_I));
    mnuFileSep3 = mnuFile->addSeparator();
    mnuFileOptions = item(mnuFile, QStringLiteral("&Optionen"), &frmMain::mnuFileOptions_Click, ctrl(Qt::Key_P));
    mnuFileSep4 = mnuFile->addSeparator();
    mnuFileStartBlueJ = item(mnuFile, QStringLiteral("BlueJ starten"), &frmMain::mnuFileStartBlueJ_Click);
    mnuFileSep5 = mnuFile->addSeparator();
    mnuFileEnd = item(mnuFile, QStringLiteral("&Beenden"), &frmMain::mnuFileEnd_Click);

    mnuProject = menu(nullptr, QStringLiteral("&Projekt"));
    mnuProjectSettings = item(mnuProject, QStringLiteral("Projekteinstellungen"), &frmMain::mnuProjectSettings_Click);
    mnuProjectExport = menu(mnuProject, QStringLiteral("&Exportieren"));
    mnuProjectExportBlueJ = item(mnuProjectExport, QStringLiteral("Als &BlueJ - Projekt"),
                                 &frmMain::mnuProjectExportBlueJ_Click, ctrl(Qt::Key_E));
    mnuProjectExportJava = item(mnuProjectExport, QStringLiteral("Als .&java - Datei"),
                                &frmMain::mnuProjectExportJava_Click);
    mnuProjectExportText = item(mnuProjectExport, QStringLiteral("Als .&txt - Datei"),
                                &frmMain::mnuProjectExportText_Click);

    mnuView = menu(nullptr, QStringLiteral("&Ansicht"));
    // The grid is shown from the start, matching the unconditional DrawGrid in Form_Load.
    mnuViewShowGrid = item(mnuView, QStringLiteral("&Gitternetz anzeigen"), &frmMain::mnuViewShowGrid_Click,
                           ctrl(Qt::Key_G), true);

    mnuCode = menu(nullptr, QStringLiteral("&Code"));
    // mnuCode_Click runs each time the Code menu is about to open, before its items are seen.
    connect(mnuCode, &QMenu::aboutToShow, this, &frmMain::mnuCode_Click);
    mnuCodeGenerate = item(mnuCode, QStringLiteral("Code &generieren"), &frmMain::mnuCodeGenerate_Click);
    mnuCodeSep1 = mnuCode->addSeparator();
    mnuCodeMenu = item(mnuCode, QStringLiteral("&Menü einbeziehen"), &frmMain::mnuCodeMenu_Click, {}, false, true);
    mnuCodeSQL = item(mnuCode, QStringLiteral("&SQL einbeziehen"), &frmMain::mnuCodeSQL_Click, {}, false, true);

    mnuObjects = menu(nullptr, QStringLiteral("&Komponenten"));
    // Snapping starts on; the snap service reads this tick at each call.
    mnuObjectsGrid = item(mnuObjects, QStringLiteral("An &Raster ausrichten"), &frmMain::mnuObjectsGrid_Click, {},
                          true);
    mnuObjectsSep1 = mnuObjects->addSeparator();
    // Each item keeps its own tick: the command sets them all itself, so an
    // exclusive group (which would refuse to untick the last one) is not used.
    for (int i = 0; i < ToolCount; ++i) {
        QAction* a = mnuObjects->addAction(toolboxTools()[i].menuCaption);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, i] { mnuObjectsObject_Click(i); });
        mnuObjectsObject[i] = a;
    }

    mnuFunctions = menu(nullptr, QStringLiteral("&Funktionen"));
    mnuFunctionsMenuGenerator = item(mnuFunctions, QStringLiteral("&Menügenerator"),
                                     &frmMain::mnuFunctionsMenuGenerator_Click, ctrl(Qt::Key_M));
    mnuFunctionsSQLGenerator = item(mnuFunctions, QStringLiteral("&SQL Assistent"),
                                    &frmMain::mnuFunctionsSQLGenerator_Click, ctrl(Qt::Key_A));

    mnuHelp = menu(nullptr, QStringLiteral("&?"));
    mnuHelpHelp = item(mnuHelp, QStringLiteral("&Hilfe"), &frmMain::mnuHelpHelp_Click, QKeySequence(Qt::Key_F1));
    mnuHelpSep1 = mnuHelp->addSeparator();
    mnuHelpUpdate = item(mnuHelp, QStringLiteral("Programmupdate"), &frmMain::mnuHelpUpdate_Click);
    mnuHelpDonate = item(mnuHelp, QStringLiteral("Spenden"), &frmMain::mnuHelpDonate_Click);
    mnuHelpSep2 = mnuHelp->addSeparator();
    mnuHelpAbout = item(mnuHelp, QStringLiteral("Über &Korvi"), &frmMain::mnuHelpAbout_Click);
}

void frmMain::createCanvasConcerns()
{
    m_shpBorder = new BandShape(m_picContainer);
    // Three callbacks shared by gestures, component handlers and the delete command: snapping that
    // reads the grid tick at call time, status panel text, and a property-grid rebuild that
    // honours a held canvas.
    const CanvasServices services{
        [this](float& v) { return app::SnapToGrid(v, mnuObjectsGrid->isChecked()); },
        [this](int panel, const QString& text) { m_stbStatus->setPanelText(panel, text); },
        [this] { LoadProperties(); }};
    m_propertyBinding = std::make_unique<PropertyBinding>(*m_plProperties, *m_model, canvasState);
    m_canvasGestures = std::make_unique<CanvasGestures>(canvasState, services, *m_model, m_state, *m_shpBorder);
    m_componentHandlers = std::make_unique<ComponentHandlers>(canvasState, services);
    m_deleteCommand = std::make_unique<DeleteCommand>(canvasState, services, *m_model, this, m_picContainer);

    CanvasGestures* gestures = m_canvasGestures.get();
    connect(m_picContainer, &DesignCanvas::GotFocus, gestures, &CanvasGestures::picContainer_GotFocus);
    connect(m_picContainer, &DesignCanvas::MouseDown, gestures, &CanvasGestures::picContainer_MouseDown);
    connect(m_picContainer, &DesignCanvas::MouseMove, gestures, &CanvasGestures::picContainer_MouseMove);
    connect(m_picContainer, &DesignCanvas::MouseUp, gestures, &CanvasGestures::picContainer_MouseUp);
    connect(m_picContainer, &DesignCanvas::updatesReleased, this, &frmMain::picContainer_UpdatesReleased);
    // Each component the model loads gets its event handlers wired as it arrives.
    connect(m_model.get(), &project::DesignModel::componentLoaded, m_componentHandlers.get(),
            &ComponentHandlers::wire);
}

void frmMain::connectModel()
{
    // Model signals reach the window through guarded lambdas, so a failure in a handler goes to
    // the error sink.
    connect(m_model.get(), &project::DesignModel::selectionCleared, this,
            [this] { platform::guarded([&] { m_canvasGestures->selectionCleared(); }); });
    connect(m_model.get(), &project::DesignModel::layoutRequested, this,
            [this] { platform::guarded([&] { Form_Resize(); }); });
    connect(m_model.get(), &project::DesignModel::projectStateChanged, this, &frmMain::updateTitle);
    // A failure inside an event handler, with no operation of its own to
    // report it, shows the error dialog without a location tag.
    platform::setErrorSink([this](const platform::RuntimeError& error) { m_model->reportFailure(QString(), error); });
}

void frmMain::setInnerSize(int width, int height)
{
    // heightForWidth gives no positive height when the bar does not depend on its width; the size
    // hint is used then. The frame is the inner height plus the bar, e.g. 452 + 22 = 474 for a 22
    // px bar.
    const int menuHeight = menuBar()->heightForWidth(width) > 0 ? menuBar()->heightForWidth(width)
                                                                 : menuBar()->sizeHint().height();
    resize(width, height + menuHeight);
}

void frmMain::Form_Load()
{
    project::DesignModel& model = *m_model;
    // The designed window starts at 640 x 480 with a fresh menu list.
    model.Menus = project::newMenuList();
    model.WindowWidth = 640;
    model.WindowHeight = 480;

    // The icons must be registered before the loop fetches them by bitmap name.
    registerToolboxIcons();
    for (const ToolboxTool& tool : toolboxTools())
        m_tbComponents->Add(tool.key, tool.caption, platform::Bitmaps::get(tool.bitmap));

    // The window is centred once it is shown and its frame is known.
    m_state.SelectedTool = 1;
    m_tbComponents->setSelectedIndex(1);
    mnuObjectsObject[0]->setChecked(true);
    LoadProperties();
    DrawGrid();
}

void frmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Sizing and centring happen only on the first show; later shows keep the user's position.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    platform::guarded([&] {
        // The menu bar's height is known for certain only now.
        const QSize missing = QSize(InitialInnerWidth, InitialInnerHeight) - m_inner->size();
        if (!missing.isNull())
            resize(size() + missing);
        // Centred now as far as the frame is known, and again once the window
        // system has put its frame around the window.
        centreOnScreen();
    });
    // A zero timer runs after pending events, by which time the window system has usually added
    // its frame, so the centring is repeated with the final frame size.
    QTimer::singleShot(0, this, [this] { platform::guarded([&] { centreOnScreen(); }); });
}

void frmMain::centreOnScreen()
{
    // The window may not be on a screen yet; nothing is moved then.
    const QScreen* s = screen();
    if (!s)
        return;
    const QRect screenRect = s->geometry();
    const QSize frame = frameGeometry().size();
    // Example: a 1920 x 1080 screen at (0, 0) and an 881 x 500 frame give (1039 / 2, 580 / 2) =
    // (519, 290) with integer division.
    move(screenRect.x() + (screenRect.width() - frame.width()) / 2,
         screenRect.y() + (screenRect.height() - frame.height()) / 2);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    // Only a resize of the inner area triggers layout; the event still goes on to the base filter
    // and is not swallowed.
    if (watched == m_inner && event->type() == QEvent::Resize)
        platform::guarded([&] { Form_Resize(); });
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window, and the design, open.
    if (mayDropOnClose())
        event->accept();
    else
        event->ignore();
}

bool frmMain::mayDropOnClose()
{
    // A value still being typed belongs to the design; a changed design is
    // dropped only after the save question. Both have to run to their end
    // and allow it: a refused value, Abbrechen, a failed save or any other
    // failure on the way keeps the design.
    if (m_dropAgreed)
        return true;
    bool mayDrop = false;
    // Short-circuit order matters: a refused edit skips the question, an unchanged design returns
    // true without asking, and any failure caught by guarded leaves mayDrop false, so the window
    // stays.
    platform::guarded([&] { mayDrop = storeOpenEdit() && (!m_model->isChanged() || askToSaveChanges()); });
    return mayDrop;
}

bool frmMain::cancelSessionEnd(bool mayAsk)
{
    // No leave to ask: the agreement is recorded so the close that follows passes without a
    // question, and the session may end.
    if (!mayAsk) {
        m_dropAgreed = true;
        return false;
    }
    // A refused close becomes a request to cancel the session's end.
    return !mayDropOnClose();
}

bool frmMain::storeOpenEdit() { return m_plProperties->storeOpenEdit(); }

bool frmMain::askToSaveChanges()
{
    // A refused typed value stops here, before any save question.
    if (!storeOpenEdit())
        return false;
    // Only consent sets m_dropAgreed; a refusal leaves any earlier agreement as it was.
    const bool goOn = m_fileCommands->mayDropDesign();
    if (goOn)
        m_dropAgreed = true;
    return goOn;
}

void frmMain::runOnStoredDesign(const std::function<void()>& command)
{
    platform::guarded([&] {
        // The command is skipped silently when the grid refused the typed value; the grid has
        // already reported it.
        if (storeOpenEdit())
            command();
    });
}

void frmMain::openProject(const QString& path) { m_fileCommands->openProject(path); }

void frmMain::updateTitle() { setWindowTitle(mainWindowTitle(m_model->projectFile(), m_model->isChanged())); }

void frmMain::compareSettingsAfter(const std::function<void()>& command)
{
    // compareSettings runs both when the command returns and when it throws; the exception is
    // rethrown for the caller's guarded to report.
    try {
        command();
    } catch (...) {
        m_model->compareSettings();
        throw;
    }
    m_model->compareSettings();
}

void frmMain::Form_Resize()
{
    // The layout depends on both the inner area and the designed window's size, so a changed
    // design size needs a new Form_Resize.
    const LayoutCalculation layout(m_inner->width(), m_inner->height(), m_model->WindowWidth,
                                   m_model->WindowHeight);
    m_picBox->setGeometry(layout.picBox());
    m_picContainer->resize(layout.picContainer().size());
    m_tbComponents->setGeometry(layout.tbComponents());
    m_hScroll->setGeometry(layout.hScroll());
    m_vScroll->setGeometry(layout.vScroll());
    m_imgHeaderProperties->setGeometry(layout.imgHeaderProperties());
    m_plProperties->setGeometry(layout.plProperties());
    m_plProperties->Refresh(true);

    QPoint canvasPlace = m_picContainer->pos();
    const ScrollFit& v = layout.vertical();
    // A scrolling axis is reset to value 0 with the canvas at 0, so every relayout scrolls back to
    // the start; a non-scrolling axis puts the canvas at the layout's offset and disables the bar.
    if (v.scrolls) {
        m_vScroll->setMaximum(v.maximum);
        m_vScroll->setValue(0);
        canvasPlace.setY(0);
        m_vScroll->setEnabled(true);
    } else {
        canvasPlace.setY(v.canvasOffset);
        m_vScroll->setEnabled(false);
    }
    const ScrollFit& h = layout.horizontal();
    if (h.scrolls) {
        m_hScroll->setMaximum(h.maximum);
        m_hScroll->setValue(0);
        canvasPlace.setX(0);
        m_hScroll->setEnabled(true);
    } else {
        canvasPlace.setX(h.canvasOffset);
        m_hScroll->setEnabled(false);
    }
    m_picContainer->move(canvasPlace);
    m_picDummy->setGeometry(layout.picDummy());

    // The surface is resized to the widget first, so the clear and the grey outline cover the new
    // size.
    m_picBox->syncSurfaceSize();
    platform::Surface& box = m_picBox->surface();
    box.clear();
    const QRect outline = layout.viewportOutline();
    box.box(outline.left(), outline.top(), outline.right(), outline.bottom(), QColor(200, 200, 200), false);
    m_picBox->update();

    m_stbStatus->setGeometry(layout.stbStatus());
    m_stbStatus->setPanelWidth(1, layout.statusPanel1Width());

    // The grid is redrawn for the new viewport only while Show grid is ticked.
    if (mnuViewShowGrid->isChecked())
        DrawGrid();
}

// Always turns the grid on; Form_Resize and the Show grid item check the tick before calling it.
void frmMain::DrawGrid()
{
    // The canvas paints the grid for what the viewport shows.
    m_picContainer->setGrid(true, m_state.GridStyle, m_state.GridColor);
}

void frmMain::LoadProperties()
{
    // While a load holds the canvas, every loaded component takes the
    // selection in turn: the grid is rebuilt once, for the last, when the
    // hold ends.
    if (m_picContainer->updatesHeld()) {
        // Only marked here; picContainer_UpdatesReleased does the one rebuild when the hold ends.
        m_propertiesPending = true;
        return;
    }
    // Cleared before the rebuild, so a release after a direct rebuild does not rebuild again.
    m_propertiesPending = false;
    m_propertyBinding->LoadProperties();
}

void frmMain::picContainer_UpdatesReleased()
{
    // A release with no deferred request does nothing.
    if (m_propertiesPending)
        platform::guarded([&] { LoadProperties(); });
}

// Hold and release pair up; the release signal then runs picContainer_UpdatesReleased.
void frmMain::beginLoadUpdates() { m_picContainer->holdUpdates(); }
void frmMain::endLoadUpdates() { m_picContainer->releaseUpdates(); }

// ---- the window's own handlers

void frmMain::vScroll_Scroll(qint16& pValue)
{
    // The bar's value becomes the canvas's y through scrolledOffset; x is kept.
    platform::guarded([&] { m_picContainer->move(m_picContainer->x(), LayoutCalculation::scrolledOffset(pValue)); });
}

void frmMain::hScroll_Scroll(qint16& pValue)
{
    // The same mapping for the horizontal bar; y is kept.
    platform::guarded([&] { m_picContainer->move(LayoutCalculation::scrolledOffset(pValue), m_picContainer->y()); });
}

void frmMain::tbComponents_SelectionChanged(qint16& nIndex)
{
    platform::guarded([&] {
        // Set while mnuObjectsObject_Click moves the toolbox itself, so the echo does not touch
        // the ticks or the state a second time.
        if (IgnoreToolSelection)
            return;
        for (QAction* a : mnuObjectsObject)
            a->setChecked(false);
        // An index outside 1..ToolCount leaves every item unticked, yet is still stored as the
        // selected tool.
        if (nIndex >= 1 && nIndex <= ToolCount)
            mnuObjectsObject[nIndex - 1]->setChecked(true);
        m_state.SelectedTool = nIndex;
    });
}

// ---- view and components

void frmMain::mnuViewShowGrid_Click()
{
    // The item has already toggled its tick.
    platform::guarded([&] {
        // The tick has already changed, so it tells which way to switch.
        if (mnuViewShowGrid->isChecked()) {
            DrawGrid();
        } else {
            m_picContainer->setGrid(false, m_state.GridStyle, m_state.GridColor);
        }
    });
}

// The item toggles its own tick; snapping reads it.
void frmMain::mnuObjectsGrid_Click() {}

// index is 0-based here; the toolbox and the state count tools from 1.
void frmMain::mnuObjectsObject_Click(int index)
{
    platform::guarded([&] {
        for (QAction* a : mnuObjectsObject)
            a->setChecked(false);
        mnuObjectsObject[index]->setChecked(true);
        // The flag is reset on both paths, so a throwing setSelectedIndex cannot leave the
        // toolbox's echoes blocked.
        IgnoreToolSelection = true;
        try {
            m_tbComponents->setSelectedIndex(static_cast<qint16>(index + 1));
        } catch (...) {
            IgnoreToolSelection = false;
            throw;
        }
        IgnoreToolSelection = false;
        m_state.SelectedTool = index + 1;
    });
}

// ---- code, functions and help
void frmMain::mnuCode_Click() { platform::guarded([&] { m_codeCommands->mnuCode_Click(); }); }
// Generating uses the design, so the open edit is stored first; opening the menu (mnuCode_Click)
// does not store it.
void frmMain::mnuCodeGenerate_Click() { runOnStoredDesign([&] { m_codeCommands->mnuCodeGenerate_Click(); }); }
// The two options toggle their own ticks; the generator reads them.
void frmMain::mnuCodeMenu_Click() {}
void frmMain::mnuCodeSQL_Click() {}
void frmMain::mnuFunctionsMenuGenerator_Click()
{
    // The generator may change the menus or the database settings, so they are compared with the
    // saved ones afterwards, even on failure.
    platform::guarded([&] { compareSettingsAfter([&] { m_codeCommands->mnuFunctionsMenuGenerator_Click(); }); });
}
void frmMain::mnuFunctionsSQLGenerator_Click()
{
    platform::guarded([&] { compareSettingsAfter([&] { m_codeCommands->mnuFunctionsSQLGenerator_Click(); }); });
}
// Help neither uses nor changes the design, so no edit is stored.
void frmMain::mnuHelpHelp_Click() { platform::guarded([&] { m_codeCommands->mnuHelpHelp_Click(); }); }

// ---- file commands
void frmMain::mnuFileNew_Click() { runOnStoredDesign([&] { m_fileCommands->mnuFileNew_Click(); }); }
void frmMain::mnuFileOpen_Click() { runOnStoredDesign([&] { m_fileCommands->mnuFileOpen_Click(); }); }
void frmMain::mnuFileSave_Click() { runOnStoredDesign([&] { m_fileCommands->mnuFileSave_Click(); }); }
void frmMain::mnuFileImportJava_Click() { runOnStoredDesign([&] { m_fileCommands->mnuFileImportJava_Click(); }); }
// Ending stores the open edit first, like every command that may drop the design.
void frmMain::mnuFileEnd_Click() { runOnStoredDesign([&] { m_fileCommands->mnuFileEnd_Click(); }); }

// ---- exports and BlueJ
void frmMain::mnuFileStartBlueJ_Click() { runOnStoredDesign([&] { m_exportCommands->mnuFileStartBlueJ_Click(); }); }
// Exports read the design, so the open edit is stored before them.
void frmMain::mnuProjectExportBlueJ_Click()
{
    runOnStoredDesign([&] { m_exportCommands->mnuProjectExportBlueJ_Click(); });
}
void frmMain::mnuProjectExportJava_Click()
{
    runOnStoredDesign([&] { m_exportCommands->mnuProjectExportJava_Click(); });
}
void frmMain::mnuProjectExportText_Click()
{
    runOnStoredDesign([&] { m_exportCommands->mnuProjectExportText_Click(); });
}

// ---- dialogs
void frmMain::mnuFileOptions_Click() { platform::guarded([&] { m_dialogCommands->mnuFileOptions_Click(); }); }
void frmMain::mnuProjectSettings_Click()
{
    // The project settings dialog may change window size, author, menus or database settings; they
    // are compared after it, even when it throws.
    platform::guarded([&] { compareSettingsAfter([&] { m_dialogCommands->mnuProjectSettings_Click(); }); });
}
void frmMain::mnuHelpDonate_Click() { platform::guarded([&] { m_dialogCommands->mnuHelpDonate_Click(); }); }
void frmMain::mnuHelpAbout_Click() { platform::guarded([&] { m_dialogCommands->mnuHelpAbout_Click(); }); }

// ---- online update
void frmMain::mnuHelpUpdate_Click()
{
    // guarded catches any failure, so the flag below is cleared whether the update succeeded, was
    // refused or failed.
    platform::guarded([&] { m_updateCommand->mnuHelpUpdate_Click(); });
    // Back here, the program goes on: a "Nein" given before the setup was
    // to start no longer covers the changed design.
    m_dropAgreed = false;
}

} // namespace app
