// A seeded walk of a few thousand real input events over the shown main
// window, as a pupil might make them: clicks and drags on the canvas, the
// toolbox and the property grid, text typed into the grid's editors (values
// the components refuse among them), the menus' Alt keys, a press on the
// menu bar, F6, Delete and Escape. Every modal window is answered through
// the modal runner; some run their own exec() with a timer that works in
// them and closes them, so the real event loop runs as it does for a user.
// The walk must not end the program, and the design it leaves is saved,
// opened in a fresh window and saved again to the same bytes.
//
// Each run prints its seed first (a crash leaves no other trace); a failing
// run names it too. KORVI_GESTURE_SEED=<number> runs one more walk with that
// seed, KORVI_GESTURE_STEPS=<number> sets the gestures of a walk.
#include "app/canvas/DesignCanvas.h"
#include "app/dialogs/frmError.h"
#include "app/state/AppState.h"
#include "app/state/ModalRunner.h"
#include "app/state/SettingsStore.h"
#include "app/window/DialogNotices.h"
#include "app/window/frmMain.h"
#include "components/DesignComponent.h"
#include "controls/CollectionExchange.h"
#include "controls/ctlButton.h"
#include "controls/ctlComboBox.h"
#include "controls/ctlPropertyList.h"
#include "controls/ctlScrollH.h"
#include "controls/ctlScrollV.h"
#include "controls/ctlTextBox.h"
#include "controls/ctlToolbar.h"
#include "controls/frmCollection.h"
#include "platform/CommonDialog.h"
#include "project/DesignModel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int DefaultSteps = 600;

// Input through Qt's window-system interface, as the platform delivers it:
// shortcuts, popups, grabs and modality all take their part.
class WindowSystemInput
{
public:
    explicit WindowSystemInput(QWidget& mainWindow) : m_main(mainWindow) {}

    void mouse(QEvent::Type type, const QPoint& global, Qt::MouseButton button, ulong pause)
    {
        QWindow* target = mouseWindow();
        if (!target)
            return;
        if (type == QEvent::MouseButtonPress)
            m_buttons |= button;
        else if (type == QEvent::MouseButtonRelease)
            m_buttons &= ~button;
        m_time += pause;
        ++events;
        QWindowSystemInterface::handleMouseEvent(target, m_time, target->mapFromGlobal(global), global, m_buttons,
                                                 type == QEvent::MouseMove ? Qt::NoButton : button, type);
        QWindowSystemInterface::flushWindowSystemEvents();
    }

    void wheel(const QPoint& global, int notches)
    {
        if (QWindow* target = mouseWindow()) {
            ++events;
            QWindowSystemInterface::handleWheelEvent(target, target->mapFromGlobal(global), global, QPoint(),
                                                     QPoint(0, 120 * notches));
            QWindowSystemInterface::flushWindowSystemEvents();
        }
    }

    void keyEvent(QEvent::Type type, int key, Qt::KeyboardModifiers mods, const QString& text)
    {
        QWindow* target = QGuiApplication::focusWindow();
        if (!target)
            target = m_main.windowHandle();
        if (!target)
            return;
        m_time += 20;
        ++events;
        QWindowSystemInterface::handleKeyEvent(target, m_time, type, key, mods, text);
        QWindowSystemInterface::flushWindowSystemEvents();
    }

    void key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = QString())
    {
        keyEvent(QEvent::KeyPress, key, mods, text);
        keyEvent(QEvent::KeyRelease, key, mods, text);
    }

    // Alt held down around the letter, as a hand does it.
    void altKey(Qt::Key letter)
    {
        keyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier, QString());
        key(letter, Qt::AltModifier, QString(QChar(letter).toLower()));
        keyEvent(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier, QString());
    }

    void type(const QString& text)
    {
        for (int i = 0; i < text.size(); ++i) {
            QString unit(text[i]);
            if (text[i].isHighSurrogate() && i + 1 < text.size())
                unit += text[++i];
            const QChar c = unit[0];
            const int code = c.unicode() < 128 && c.isPrint() ? c.toUpper().unicode() : 0;
            key(code, Qt::NoModifier, unit);
        }
    }

    // Lets go of every held button where the pointer was.
    void releaseAll(const QPoint& global)
    {
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton})
            if (m_buttons & b)
                mouse(QEvent::MouseButtonRelease, global, b, 5);
    }

    int events = 0; // sent so far

private:
    QWindow* mouseWindow() const
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup->windowHandle();
        if (QWidget* modal = QApplication::activeModalWidget())
            return modal->windowHandle();
        return m_main.windowHandle();
    }

    QWidget& m_main;
    Qt::MouseButtons m_buttons;
    ulong m_time = 1000;
};

// Texts a pupil types: plain ones, numbers, and values that are refused (a
// number beyond the range, characters outside Windows-1252).
const QStringList& typedTexts()
{
    static const QStringList texts{
        QStringLiteral("12"),           QStringLiteral("0"),
        QStringLiteral("-7"),           QStringLiteral("250"),
        QStringLiteral("99999999999"),  QStringLiteral("3.5"),
        QStringLiteral("1,5"),          QStringLiteral("abc"),
        QStringLiteral("Hallo Welt"),   QStringLiteral("\"zitiert\" \\ mit ; und '"),
        QStringLiteral("äöüß€"),        QString::fromUtf8("\xF0\x9F\x98\x80"),
        QString::fromUtf8("\xCE\xA9"),  QStringLiteral("hatKnopf1"),
        QString(120, QLatin1Char('x')), QStringLiteral("32768")};
    return texts;
}

const QStringList& refusedTexts()
{
    static const QStringList texts{QStringLiteral("99999999999"), QString::fromUtf8("\xF0\x9F\x98\x80"),
                                   QString::fromUtf8("\xCE\xA9")};
    return texts;
}

// The file dialogs: saves go into the run's folder, opens take one of the
// files there (or a missing one), colours are random.
class FolderDialogs : public platform::CommonDialogBackend
{
public:
    FolderDialogs(const QTemporaryDir& dir, std::mt19937& rng) : m_dir(dir), m_rng(rng) {}

    platform::CommonDialogAnswer show(const platform::CommonDialogRequest& request) override
    {
        if (!fixed.isEmpty())
            return platform::CommonDialogAnswer::file(fixed);
        if (pick(5) == 0)
            return platform::CommonDialogAnswer::cancel();
        using Kind = platform::CommonDialogRequest::Kind;
        if (request.kind == Kind::Colour)
            return platform::CommonDialogAnswer::colourChosen(m_rng() & 0xFFFFFF);
        static const char* const names[] = {"a.kvi", "b.kvi", "SuMAnwendung.java", "bild.png", "fehlt.kvi",
                                            "Projekt", "c.txt"};
        return platform::CommonDialogAnswer::file(m_dir.filePath(QString::fromLatin1(names[pick(7)])));
    }

    QString fixed; // answers every dialog with this file when set

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }

    const QTemporaryDir& m_dir;
    std::mt19937& m_rng;
};

struct SeedCase
{
    const char* name;
    quint32 seed;
};

class GestureWalk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QImage(8, 8, QImage::Format_RGB32).save(dir.filePath(QStringLiteral("bild.png")));
        QGuiApplication::clipboard()->clear();
    }

    void TearDown() override
    {
        // Nothing of a failed walk may stay open for the next test.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        window.reset();
        vantrel::CollectionTemplate().clear();
        vantrel::CollectionValue().clear();
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool chance(int percent) { return pick(100) < percent; }
    // A point of the part of the widget that shows: inside every parent,
    // and on the canvas not under the viewport's scroll bars.
    QPoint pointIn(const QWidget* w)
    {
        QRect shown(w->mapToGlobal(QPoint(0, 0)), w->size());
        for (const QWidget* a = w->parentWidget(); a; a = a->parentWidget())
            shown &= QRect(a->mapToGlobal(QPoint(0, 0)), a->size());
        if (window && (w == window->picContainer() || window->picContainer()->isAncestorOf(w))) {
            const QWidget* box = window->picBox();
            shown &= QRect(box->mapToGlobal(QPoint(0, 0)),
                           box->size() - QSize(window->vScroll()->width(), window->hScroll()->height()));
        }
        if (shown.isEmpty())
            shown = QRect(w->mapToGlobal(QPoint(0, 0)), QSize(1, 1));
        return shown.topLeft() + QPoint(pick(shown.width()), pick(shown.height()));
    }
    const QString& anyOf(const QStringList& texts) { return texts[pick(int(texts.size()))]; }

    void run(quint32 seed, int steps);

    // ---- the gestures on the main window
    void step();
    void click(const QPoint& at, Qt::MouseButton button = Qt::LeftButton);
    void drag(const QPoint& from, const QPoint& to);
    void clickCanvas();
    void dragOnCanvas();
    void clickToolbox();
    void clickGrid();
    void typeText();
    void pressKey();
    void menuByAlt();
    void menuByMouse();
    void shortcut();
    void wheel();
    void holdOnScrollBar();
    void resizeWindow();
    void refusedValueThenLeave();
    void walkOpenMenu();

    // ---- the modal windows
    int answer(QDialog& dialog);
    void driveLater(QPointer<QDialog> dialog, int actionsLeft, int waits);
    void gestureIn(QDialog& dialog);
    void openCollectionEditor(QWidget* owner, const vantrel::CollectionCheck& check);

    // ---- the end of a walk
    void dropOpenEdit();
    QByteArray saveThroughMenu(app::frmMain& w, const QString& path);

    std::mt19937 rng;
    QTemporaryDir dir;
    std::shared_ptr<FolderDialogs> files = std::make_shared<FolderDialogs>(dir, rng);
    platform::ScopedCommonDialogBackend scope{files};

    app::MemorySettingsStore settings;
    app::AppState state;
    app::ModalRunner modal;
    app::DialogNotices notices{modal, settings};
    std::unique_ptr<app::frmMain> window;
    std::unique_ptr<WindowSystemInput> input;

    int depth = 0;
    // The modal windows answered, by class.
    std::map<QString, int> dialogsAnswered;
    QStringList internalFailures;
};

// ---- gestures

void GestureWalk::click(const QPoint& at, Qt::MouseButton button)
{
    input->mouse(QEvent::MouseButtonPress, at, button, 1 + pick(600));
    input->mouse(QEvent::MouseButtonRelease, at, button, 1 + pick(100));
}

void GestureWalk::drag(const QPoint& from, const QPoint& to)
{
    const Qt::MouseButton button = chance(90) ? Qt::LeftButton : Qt::RightButton;
    input->mouse(QEvent::MouseButtonPress, from, button, 700);
    const int moves = 1 + pick(5);
    for (int i = 1; i <= moves; ++i)
        input->mouse(QEvent::MouseMove, from + (to - from) * i / moves, button, 15);
    input->mouse(QEvent::MouseButtonRelease, to, button, 15);
}

void GestureWalk::clickCanvas() { click(pointIn(window->picContainer()), chance(90) ? Qt::LeftButton : Qt::RightButton); }

void GestureWalk::dragOnCanvas()
{
    // From a component's inside or its lower right corner (its grip), or
    // from a free place of the canvas.
    const std::vector<components::DesignComponent*> placed = window->model().visibleComponents();
    QPoint from = pointIn(window->picContainer());
    if (!placed.empty() && chance(60)) {
        const QWidget* c = static_cast<const QWidget*>(placed[pick(int(placed.size()))]);
        from = chance(50) ? pointIn(c) : c->mapToGlobal(QPoint(c->width() - 2, c->height() - 2));
    }
    drag(from, from + QPoint(pick(240) - 60, pick(200) - 50));
}

void GestureWalk::clickToolbox()
{
    vantrel::ctlToolbar* box = window->tbComponents();
    click(box->mapToGlobal(QPoint(10 + pick(120), pick(std::max(1, box->height())))));
}

void GestureWalk::clickGrid()
{
    vantrel::ctlPropertyList* grid = window->plProperties();
    const int rows = int(grid->RowKeys().size()) - 1;
    const int y = rows > 0 && chance(80) ? pick(rows) * 19 + 9 : pick(std::max(1, grid->height()));
    const int x = chance(75) ? grid->width() - 20 - pick(60) : 5 + pick(80);
    // The "..." of a file or collection row opens its dialog.
    vantrel::ctlButton* browse = grid->cmdBrowse();
    if (browse->isVisible() && chance(40)) {
        click(pointIn(browse));
        return;
    }
    click(grid->mapToGlobal(QPoint(x, y)));
    if (chance(20))
        click(grid->mapToGlobal(QPoint(x, y))); // at once: a double click
}

void GestureWalk::typeText()
{
    // Ctrl+A selects the text of an open editor (elsewhere it opens the
    // SQL wizard, which the shortcuts reach often enough).
    if (window->plProperties()->editorShown() && chance(30))
        input->key(Qt::Key_A, Qt::ControlModifier);
    if (chance(15)) {
        QGuiApplication::clipboard()->setText(anyOf(typedTexts()));
        input->key(Qt::Key_V, Qt::ControlModifier);
        return;
    }
    input->type(anyOf(typedTexts()));
}

void GestureWalk::pressKey()
{
    static const std::vector<std::pair<int, Qt::KeyboardModifiers>> keys{
        {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Tab, Qt::NoModifier},
        {Qt::Key_Delete, Qt::NoModifier}, {Qt::Key_F6, Qt::NoModifier},     {Qt::Key_F6, Qt::ShiftModifier},
        {Qt::Key_Up, Qt::NoModifier},     {Qt::Key_Down, Qt::NoModifier},   {Qt::Key_Backspace, Qt::NoModifier},
        {Qt::Key_Home, Qt::NoModifier},   {Qt::Key_End, Qt::NoModifier},    {Qt::Key_Left, Qt::NoModifier},
        {Qt::Key_Right, Qt::NoModifier},  {Qt::Key_Space, Qt::NoModifier},  {Qt::Key_Delete, Qt::NoModifier}};
    const auto& [k, mods] = keys[pick(int(keys.size()))];
    const QString text = k == Qt::Key_Return ? QStringLiteral("\r")
                         : k == Qt::Key_Escape ? QString(QChar(27))
                         : k == Qt::Key_Space  ? QStringLiteral(" ")
                         : k == Qt::Key_Tab    ? QStringLiteral("\t")
                                               : QString();
    input->key(k, mods, text);
}

// A menu opened, then walked with the arrow keys and left with Enter,
// Escape or nothing (the next gesture meets it open).
void GestureWalk::walkOpenMenu()
{
    const int moves = pick(5);
    for (int i = 0; i < moves; ++i) {
        static const int arrows[] = {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left};
        input->key(arrows[pick(5)]);
    }
    const int end = pick(10);
    if (end < 5)
        input->key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    else if (end < 8)
        input->key(Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
}

void GestureWalk::menuByAlt()
{
    static const Qt::Key letters[] = {Qt::Key_D, Qt::Key_P, Qt::Key_A, Qt::Key_C, Qt::Key_K, Qt::Key_F};
    input->altKey(letters[pick(6)]);
    walkOpenMenu();
}

void GestureWalk::menuByMouse()
{
    // A title the bar shows: those that a narrow window moves behind the
    // bar's extension button are left out, since that button runs its menu
    // in a loop of its own, which a walk that waits for each gesture to end
    // would never close.
    QMenuBar* bar = window->menuBar();
    QList<QRect> titles;
    for (QAction* a : bar->actions())
        if (const QRect r = bar->actionGeometry(a); !r.isEmpty() && bar->rect().contains(r))
            titles << r;
    if (titles.isEmpty())
        return;
    const QPoint at = bar->mapToGlobal(titles[pick(int(titles.size()))].center());
    input->mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, 700);
    input->mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, 50);
    if (QWidget* popup = QApplication::activePopupWidget(); popup && chance(60))
        click(pointIn(popup));
    else if (chance(50))
        walkOpenMenu();
}

void GestureWalk::shortcut()
{
    static const Qt::Key keys[] = {Qt::Key_N, Qt::Key_S, Qt::Key_O, Qt::Key_G, Qt::Key_M,
                                   Qt::Key_A, Qt::Key_E, Qt::Key_I, Qt::Key_P};
    if (chance(10))
        input->key(Qt::Key_F1);
    else
        input->key(keys[pick(9)], Qt::ControlModifier);
}

void GestureWalk::wheel()
{
    const QWidget* over = chance(50) ? static_cast<QWidget*>(window->picContainer())
                                     : static_cast<QWidget*>(window->plProperties());
    input->wheel(pointIn(over), pick(5) - 2);
}

// A press on a scroll bar of the canvas, held while its repeat runs.
void GestureWalk::holdOnScrollBar()
{
    const QWidget* bar = chance(50) ? static_cast<QWidget*>(window->vScroll())
                                    : static_cast<QWidget*>(window->hScroll());
    const QPoint at = pointIn(bar);
    input->mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, 700);
    QTest::qWait(pick(120));
    input->mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, 10);
}

// The window's frame dragged to another size, now and then below the
// least size of its inner area.
void GestureWalk::resizeWindow()
{
    window->resize(200 + pick(900), 100 + pick(700));
    QCoreApplication::processEvents();
}

// The path of the crash that was found by hand: a component selected, a
// refused value typed into a grid row without Enter, and then the keyboard
// or the mouse turns elsewhere.
void GestureWalk::refusedValueThenLeave()
{
    const std::vector<components::DesignComponent*> placed = window->model().visibleComponents();
    if (placed.empty())
        return;
    const QWidget* c = static_cast<const QWidget*>(placed[pick(int(placed.size()))]);
    click(pointIn(c));
    vantrel::ctlPropertyList* grid = window->plProperties();
    const int rows = int(grid->RowKeys().size()) - 1;
    if (rows <= 0)
        return;
    click(grid->mapToGlobal(QPoint(grid->width() - 30, pick(std::min(rows, 8)) * 19 + 9)));
    if (!grid->editorShown())
        return;
    input->key(Qt::Key_A, Qt::ControlModifier);
    input->type(anyOf(refusedTexts()));
    switch (pick(6)) {
    case 0: menuByAlt(); break;
    case 1: menuByMouse(); break;
    case 2: clickCanvas(); break;
    case 3: input->key(Qt::Key_F6); break;
    case 4: input->key(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")); break;
    default: clickToolbox(); break;
    }
}

void GestureWalk::step()
{
    const int kind = pick(100);
    if (kind < 12)
        clickCanvas();
    else if (kind < 25)
        dragOnCanvas();
    else if (kind < 27)
        holdOnScrollBar();
    else if (kind < 35)
        clickToolbox();
    else if (kind < 50)
        clickGrid();
    else if (kind < 62)
        typeText();
    else if (kind < 77)
        pressKey();
    else if (kind < 83)
        menuByAlt();
    else if (kind < 86)
        menuByMouse();
    else if (kind < 89)
        shortcut();
    else if (kind < 91)
        wheel();
    else if (kind < 92)
        resizeWindow();
    else
        refusedValueThenLeave();
}

// ---- modal windows

// Answers a modal window one of three ways: closed at once with its plain
// result, a button of it pressed, or run with its own exec() while a timer
// works in it and closes it.
int GestureWalk::answer(QDialog& dialog)
{
    ++dialogsAnswered[QString::fromLatin1(dialog.metaObject()->className())];
    if (auto* error = qobject_cast<app::frmError*>(&dialog);
        error && error->reportText().contains(QStringLiteral("Interner Fehler")))
        internalFailures << error->reportText();
    // The donation window opens the browser when its picture is clicked.
    const bool mayWorkIn = depth < 3 && !dialog.inherits("app::frmDonate");
    const int how = mayWorkIn ? pick(3) : 0;
    if (how == 0)
        return dialog.result();
    ++depth;
    int result = 0;
    if (how == 1) {
        dialog.show();
        QList<QAbstractButton*> buttons = dialog.findChildren<QAbstractButton*>();
        if (!buttons.isEmpty())
            buttons[pick(int(buttons.size()))]->click();
        result = dialog.result();
        dialog.hide();
    } else {
        driveLater(QPointer<QDialog>(&dialog), pick(6), 0);
        result = dialog.exec();
    }
    --depth;
    return result;
}

// Works in the dialog once it is the active modal window (a window it
// opened itself waits first), and closes it after its last action.
void GestureWalk::driveLater(QPointer<QDialog> dialog, int actionsLeft, int waits)
{
    QTimer::singleShot(pick(3), dialog, [this, dialog, actionsLeft, waits] {
        if (!dialog || !dialog->isVisible())
            return;
        if (QWidget* popup = QApplication::activePopupWidget(); popup && waits % 4 == 3)
            popup->close();
        const bool onTop = QApplication::activeModalWidget() == dialog && !QApplication::activePopupWidget();
        // A bound that only catches a window that never lets this one come
        // back on top.
        if (!onTop && waits < 400) {
            driveLater(dialog, actionsLeft, waits + 1);
            return;
        }
        if (actionsLeft <= 0 || !onTop) {
            dialog->done(pick(2));
            return;
        }
        gestureIn(*dialog);
        driveLater(dialog, actionsLeft - 1, waits);
    });
}

void GestureWalk::gestureIn(QDialog& dialog)
{
    switch (pick(4)) {
    case 0: {
        QList<QWidget*> parts;
        for (QWidget* w : dialog.findChildren<QWidget*>())
            if (w->isVisible() && w->isEnabled() && w->width() > 2 && w->height() > 2 && w->children().isEmpty())
                parts << w;
        if (!parts.isEmpty())
            click(pointIn(parts[pick(int(parts.size()))]));
        break;
    }
    case 1:
        input->type(anyOf(typedTexts()));
        break;
    default: {
        static const int keys[] = {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space,
                                   Qt::Key_Down, Qt::Key_Up, Qt::Key_Backspace, Qt::Key_Tab};
        const int k = keys[pick(8)];
        input->key(k, Qt::NoModifier,
                   k == Qt::Key_Return ? QStringLiteral("\r")
                   : k == Qt::Key_Escape ? QString(QChar(27))
                   : k == Qt::Key_Space  ? QStringLiteral(" ")
                   : k == Qt::Key_Tab    ? QStringLiteral("\t")
                                         : QString());
        break;
    }
    }
}

void GestureWalk::openCollectionEditor(QWidget* owner, const vantrel::CollectionCheck& check)
{
    vantrel::frmCollection editor(owner, check);
    // Escape or the close box after changes asks whether to drop them.
    editor.setDropQuestion([this](QWidget*) { return chance(50); });
    editor.Load();
    answer(editor);
}

// ---- the end of a walk

// Escape in the open editor of the grid, as often as it opens again.
void GestureWalk::dropOpenEdit()
{
    vantrel::ctlPropertyList* grid = window->plProperties();
    for (int i = 0; i < 10 && grid->editorShown(); ++i) {
        if (grid->txtText()->isVisible())
            grid->txtText()->SetFocus();
        else if (grid->cmbEnum()->isVisible())
            grid->cmbEnum()->setFocus();
        QCoreApplication::processEvents();
        input->key(Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
        QCoreApplication::processEvents();
    }
}

QByteArray GestureWalk::saveThroughMenu(app::frmMain& w, const QString& path)
{
    files->fixed = path;
    QFile::remove(path);
    w.mnuFileSave_Click();
    files->fixed.clear();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint32 seedFromEnvironment(bool& given)
{
    const QByteArray text = qgetenv("KORVI_GESTURE_SEED");
    given = !text.isEmpty();
    return text.toUInt();
}

void GestureWalk::run(quint32 seed, int steps)
{
    std::cerr << "Zufallsgesten mit Startwert " << seed << " (wiederholen: KORVI_GESTURE_SEED=" << seed << ")"
              << std::endl;
    SCOPED_TRACE(testing::Message() << "Startwert " << seed << " (KORVI_GESTURE_SEED=" << seed << ")");
    rng.seed(seed);

    modal.setHook([this](QDialog& d) { return answer(d); });
    window = std::make_unique<app::frmMain>(state, settings, notices, modal);
    notices.setMainWindow(window.get());
    // The update talks to the network and "Beenden" ends the process's
    // event loops: both have tests of their own, and a walk leaves them.
    window->mnuHelpUpdate->setEnabled(false);
    window->mnuFileEnd->setEnabled(false);
    window->plProperties()->setCollectionEditorOpener(
        [this](QWidget* owner, const vantrel::CollectionCheck& check) { openCollectionEditor(owner, check); });
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 30000));
    input = std::make_unique<WindowSystemInput>(*window);

    for (int i = 0; i < steps; ++i) {
        step();
        QCoreApplication::processEvents();
        if (!window->isActiveWindow() && !QApplication::activeModalWidget() && !QApplication::activePopupWidget())
            window->activateWindow();
    }
    EXPECT_TRUE(internalFailures.isEmpty()) << internalFailures.join(QStringLiteral("\n---\n")).toStdString();

    // The walk is over: an open menu closes, an open edit is dropped, and
    // from here on every question is answered with its plain result.
    input->releaseAll(window->mapToGlobal(QPoint(1, 1)));
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    modal.setHook([](QDialog& d) { return d.result(); });
    dropOpenEdit();
    const QByteArray saved = saveThroughMenu(*window, dir.filePath(QStringLiteral("ende.kvi")));
    ASSERT_FALSE(saved.isEmpty()) << "the design at the end of the walk was not saved";

    app::MemorySettingsStore freshSettings;
    app::AppState freshState;
    app::ModalRunner freshModal;
    freshModal.setHook([](QDialog& d) { return d.result(); });
    platform::RecordingNotices freshNotices;
    app::frmMain fresh(freshState, freshSettings, freshNotices, freshModal);
    fresh.openProject(dir.filePath(QStringLiteral("ende.kvi")));
    EXPECT_TRUE(freshNotices.reports.empty());
    EXPECT_TRUE(freshNotices.boxes.empty());
    EXPECT_EQ(fresh.model().visibleComponents().size(), window->model().visibleComponents().size());
    const QByteArray again = saveThroughMenu(fresh, dir.filePath(QStringLiteral("wieder.kvi")));
    EXPECT_EQ(again, saved);
    std::cerr << "  " << steps << " Gesten, " << input->events << " Eingaben, "
              << window->model().visibleComponents().size() << " Komponenten am Ende; modale Fenster:";
    for (const auto& [name, count] : dialogsAnswered)
        std::cerr << " " << name.toStdString() << " " << count;
    std::cerr << std::endl;
}

int stepsOfAWalk()
{
    const int steps = qEnvironmentVariableIntValue("KORVI_GESTURE_STEPS");
    return steps > 0 ? steps : DefaultSteps;
}

class RandomGestures : public GestureWalk, public ::testing::WithParamInterface<SeedCase>
{
};

TEST_P(RandomGestures, NeverEndTheProgramAndTheDesignOpensAgainAsSaved) { run(GetParam().seed, stepsOfAWalk()); }

INSTANTIATE_TEST_SUITE_P(Seeds, RandomGestures,
                         ::testing::Values(SeedCase{"First", 1}, SeedCase{"Second", 20261215},
                                           SeedCase{"Third", 4711}),
                         [](const auto& info) { return std::string(info.param.name); });

// The walk with a seed given from outside, for repeating a failed run.
using RandomGesturesFromEnvironment = GestureWalk;

TEST_F(RandomGesturesFromEnvironment, WithTheGivenSeed)
{
    bool given = false;
    const quint32 seed = seedFromEnvironment(given);
    if (!given)
        GTEST_SKIP() << "KORVI_GESTURE_SEED is not set";
    run(seed, stepsOfAWalk());
}

} // namespace
