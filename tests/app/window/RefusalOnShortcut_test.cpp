// A value typed into the property grid and not yet stored, when the user
// turns to another part of the shown main window: a menu's Alt shortcut, a
// press on the menu bar, a click on the canvas, a command's key. The events go through the
// window as a window system delivers them, and the error dialog runs its
// own event loop as it does for a user.
#include "controls/WindowInput.h"
#include "app/state/AppState.h"
#include "app/state/ModalRunner.h"
#include "app/state/SettingsStore.h"
#include "app/canvas/DesignCanvas.h"
#include "app/commands/ExportCommands.h"
#include "app/commands/FileCommands.h"
#include "app/commands/SaveChangesQuestion.h"
#include "app/dialogs/frmError.h"
#include "app/window/DialogNotices.h"
#include "app/window/frmMain.h"
#include "components/DesignComponent.h"
#include "controls/ctlPropertyList.h"
#include "controls/ctlTextBox.h"
#include "platform/CommonDialog.h"
#include "project/DesignModel.h"
#include "project/frmMenuGenerator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

namespace {

using controltest::WindowInput;

// What takes the keyboard from the text box, and how to see that it went
// on when the value was taken.
struct Gesture
{
    const char* name;
    std::function<void(WindowInput&, const app::frmMain&)> run;
    std::function<bool(const app::frmMain&)> wentOn;
};

// A value the label refuses, in the row where it is typed (or pasted, when
// no key types it), and the number of the error the message reports.
struct Refusal
{
    const char* name;
    const char* rowKey;
    const char* property;
    QString typed;
    int errorNumber;
};

QPoint inWindow(const app::frmMain& w, const QWidget* child, QPoint at)
{
    return child->mapTo(&w, at);
}

// The menu bar's item of that menu, in window coordinates.
QPoint menuTitle(const app::frmMain& w, const QMenu* menu)
{
    return inWindow(w, w.menuBar(), w.menuBar()->actionGeometry(menu->menuAction()).center());
}

bool popupOf(const QMenu* menu) { return QApplication::activePopupWidget() == menu; }

// The menus' mnemonics as the menu bar shows them.
Gesture altShortcut(const char* name, Qt::Key letter, QMenu* app::frmMain::*menu)
{
    return {name, [letter](WindowInput& input, const app::frmMain&) { input.altShortcut(letter); },
            [menu](const app::frmMain& w) { return popupOf(w.*menu); }};
}

const Gesture gestures[] = {
    altShortcut("AltD", Qt::Key_D, &app::frmMain::mnuFile),
    altShortcut("AltP", Qt::Key_P, &app::frmMain::mnuProject),
    altShortcut("AltA", Qt::Key_A, &app::frmMain::mnuView),
    altShortcut("AltC", Qt::Key_C, &app::frmMain::mnuCode),
    altShortcut("AltK", Qt::Key_K, &app::frmMain::mnuObjects),
    altShortcut("AltF", Qt::Key_F, &app::frmMain::mnuFunctions),
    altShortcut("AltQuestionMark", Qt::Key_Question, &app::frmMain::mnuHelp),
    {"PressOnTheMenuBar",
     [](WindowInput& input, const app::frmMain& w) { input.click(menuTitle(w, w.mnuCode)); },
     [](const app::frmMain& w) { return popupOf(w.mnuCode); }},
    {"ClickOnTheCanvas",
     [](WindowInput& input, const app::frmMain& w) { input.click(inWindow(w, w.picContainer(), QPoint(400, 300))); },
     [](const app::frmMain& w) { return w.SelectedComponent.isNull(); }},
};

const Refusal refusals[] = {
    {"OverflowInLeft", "left", "Left", QStringLiteral("99999999999"), 6},
    {"WidthTooLargeForAWidget", "width", "Width", QStringLiteral("99999999999"), 6},
    {"EmojiInTheCaption", "value", "Caption", QStringLiteral("Hallo \U0001F600"), 380},
};

// The shown, active main window with a selected label; its messages are
// recorded.
class ShownMainWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The message closes itself from inside its own loop, as a user's
        // click on its button would.
        modal.setHook([this](QDialog& dialog) {
            openedInsideAnEvent = openedInsideAnEvent || input->delivering();
            ++messages;
            if (auto* error = qobject_cast<app::frmError*>(&dialog))
                reports << error->reportText();
            QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
            return dialog.exec();
        });
        window = std::make_unique<app::frmMain>(state, settings, notices, modal);
        notices.setMainWindow(window.get());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 30000));
        input = std::make_unique<WindowInput>(*window);

        auto& list = window->model().list(1);
        label = list.load(list.count());
        label->Move(20, 20, 150, 40);
        label->setVisible(true);
        label->SetFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->SelectedComponent == label; }, 30000));
        window->model().markUnchanged();
    }

    void TearDown() override
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        window.reset();
    }

    // Opens the row's text box by a click on its value and puts the value in
    // as a user does: typed, or pasted when the keyboard cannot type it.
    void enter(const Refusal& r)
    {
        vantrel::ctlPropertyList* grid = window->plProperties();
        const int row = grid->RowKeys().indexOf(QStringLiteral("*") + QLatin1String(r.rowKey));
        ASSERT_GT(row, 0);
        input->click(inWindow(*window, grid, QPoint(grid->width() - 40, (row - 1) * 19 + 9)));
        QWidget* box = grid->txtText()->txtText();
        ASSERT_TRUE(box->isVisible());
        ASSERT_EQ(QApplication::focusWidget(), box);
        QApplication::clipboard()->setText(r.typed);
        QTest::keySequence(window->windowHandle(), QKeySequence::Paste);
        ASSERT_EQ(grid->txtText()->Text(), r.typed);
    }

    // Lets the events queued by the gesture run, and whatever they open.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    app::MemorySettingsStore settings;
    app::AppState state;
    app::ModalRunner modal;
    app::DialogNotices notices{modal, settings};
    std::unique_ptr<app::frmMain> window;
    std::unique_ptr<WindowInput> input;
    // Whether a modal window opened while an event was still being handled.
    bool openedInsideAnEvent = false;
    QPointer<components::DesignComponent> label;
    int messages = 0;
    QStringList reports;
};

class RefusalOnShortcut : public ShownMainWindow, public ::testing::WithParamInterface<std::tuple<Gesture, Refusal>>
{};

TEST_P(RefusalOnShortcut, ShowsTheMessageOnceAfterwardsAndKeepsTheTypedText)
{
    const Gesture& gesture = std::get<0>(GetParam());
    const Refusal& refusal = std::get<1>(GetParam());
    const QVariant before = label->getProperty(QString::fromLatin1(refusal.property));
    enter(refusal);

    gesture.run(*input, *window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages > 0; }, 30000));
    settle();
    EXPECT_FALSE(openedInsideAnEvent);

    ASSERT_TRUE(window) << "the program ended";
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(messages, 1);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(QStringLiteral("Fehlernummer: %1").arg(refusal.errorNumber)))
        << reports[0].toStdString();
    // The editor is open again on its row with the typed text.
    vantrel::ctlPropertyList* grid = window->plProperties();
    ASSERT_TRUE(grid->txtText()->isVisible());
    EXPECT_EQ(grid->txtText()->Text(), refusal.typed);
    EXPECT_EQ(grid->RowKeys().value(grid->SelectedIndex()), QStringLiteral("*") + QLatin1String(refusal.rowKey));
    // The keyboard goes back there with the window.
    EXPECT_EQ(window->focusWidget(), grid->txtText()->txtText());
    // What took the keyboard did not go on: no menu is open, the label is
    // still selected, and the design is as it was.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_TRUE(label);
    EXPECT_EQ(window->SelectedComponent, label);
    EXPECT_EQ(label->getProperty(QString::fromLatin1(refusal.property)), before);
    EXPECT_FALSE(window->model().isChanged());
    EXPECT_EQ(window->model().list(1).visibleCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusalOnShortcut,
                         ::testing::Combine(::testing::ValuesIn(gestures), ::testing::ValuesIn(refusals)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

// The same gestures with a value the label takes: it is stored, nothing is
// shown, and the gesture goes on (so each gesture above really takes the
// keyboard from the text box).
class TakenValueOnShortcut : public ShownMainWindow, public ::testing::WithParamInterface<Gesture>
{};

TEST_P(TakenValueOnShortcut, IsStoredAndTheGestureGoesOn)
{
    const Gesture& gesture = GetParam();
    enter({"Left", "left", "Left", QStringLiteral("35"), 0});
    gesture.run(*input, *window);
    settle();
    EXPECT_EQ(messages, 0);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Left(), 35.0f);
    EXPECT_TRUE(gesture.wentOn(*window));
}

INSTANTIATE_TEST_SUITE_P(Cases, TakenValueOnShortcut,
                         ::testing::ValuesIn(gestures),
                         [](const auto& info) { return std::string(info.param.name); });

// --- A command's key typed into the text box ---

// What the commands opened, each noted with whether a key's event was still
// being handled then. The save question is answered "Abbrechen", the file
// dialogs are cancelled and every other dialog closes itself.
struct Opened
{
    int saveQuestions = 0;
    int menuEditors = 0;
    std::vector<platform::CommonDialogRequest> fileDialogs;

    bool nothing() const { return saveQuestions == 0 && menuEditors == 0 && fileDialogs.empty(); }
    bool fileDialog(platform::CommonDialogRequest::Kind kind, const QString& filter) const
    {
        return fileDialogs.size() == 1 && fileDialogs[0].kind == kind && fileDialogs[0].filter == filter;
    }
};

struct CommandKey
{
    const char* name;
    Qt::Key key;
    // Whether the command ran, from what it opened.
    std::function<bool(const Opened&)> ran;
};

using Kind = platform::CommonDialogRequest::Kind;

const CommandKey commandKeys[] = {
    {"CtrlS", Qt::Key_S,
     [](const Opened& o) { return o.fileDialog(Kind::Save, app::FileCommands::ProjectFilter); }},
    {"CtrlO", Qt::Key_O, [](const Opened& o) { return o.saveQuestions == 1 && o.fileDialogs.empty(); }},
    {"CtrlN", Qt::Key_N, [](const Opened& o) { return o.saveQuestions == 1 && o.fileDialogs.empty(); }},
    {"CtrlM", Qt::Key_M, [](const Opened& o) { return o.menuEditors == 1; }},
    {"CtrlE", Qt::Key_E, [](const Opened& o) { return o.fileDialog(Kind::Save, QString()); }},
    {"CtrlI", Qt::Key_I, [](const Opened& o) { return o.saveQuestions == 1 && o.fileDialogs.empty(); }},
};

class CommandKeyInTheTextBox : public ShownMainWindow,
                               public ::testing::WithParamInterface<std::tuple<CommandKey, bool>>
{
protected:
    class FileDialogs : public platform::RecordingCommonDialogBackend
    {
    public:
        explicit FileDialogs(CommandKeyInTheTextBox& test) : m_test(test) {}
        platform::CommonDialogAnswer show(const platform::CommonDialogRequest& request) override
        {
            m_test.notice();
            m_test.opened.fileDialogs.push_back(request);
            return RecordingCommonDialogBackend::show(request);
        }

    private:
        CommandKeyInTheTextBox& m_test;
    };

    void SetUp() override
    {
        ShownMainWindow::SetUp();
        modal.setHook([this](QDialog& dialog) {
            notice();
            if (auto* error = qobject_cast<app::frmError*>(&dialog)) {
                ++messages;
                reports << error->reportText();
            }
            if (qobject_cast<project::frmMenuGenerator*>(&dialog))
                ++opened.menuEditors;
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            if (box && box->text() == app::SaveChangesQuestion::Text) {
                ++opened.saveQuestions;
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == QStringLiteral("Abbrechen"))
                        QTimer::singleShot(0, b, [b] { b->click(); });
                return box->exec();
            }
            QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
            return dialog.exec();
        });
    }

    void notice() { openedInsideAnEvent = openedInsideAnEvent || input->delivering(); }

    Opened opened;
    std::shared_ptr<FileDialogs> fileDialogs = std::make_shared<FileDialogs>(*this);
    platform::ScopedCommonDialogBackend scope{fileDialogs};
};

// Ctrl+S, Ctrl+O, Ctrl+N, Ctrl+M, Ctrl+E and Ctrl+I with a value typed into
// the text box: a value the label takes is stored and the command runs once
// the key's event is over; a refused one is refused as on any other way out
// of the text box, and the command does not run.
TEST_P(CommandKeyInTheTextBox, RunsTheCommandAfterStoringTheValueOrNotAtAll)
{
    const CommandKey& command = std::get<0>(GetParam());
    const bool refused = std::get<1>(GetParam());
    const Refusal value = refused ? refusals[0] : Refusal{"Left", "left", "Left", QStringLiteral("35"), 0};
    const QVariant before = label->getProperty(QStringLiteral("Left"));
    enter(value);

    input->keyClick(command.key, Qt::ControlModifier);
    settle();

    EXPECT_FALSE(openedInsideAnEvent);
    ASSERT_TRUE(window);
    ASSERT_TRUE(label) << "the design was dropped";
    vantrel::ctlPropertyList* grid = window->plProperties();
    if (refused) {
        EXPECT_TRUE(opened.nothing());
        EXPECT_EQ(messages, 1);
        EXPECT_EQ(label->getProperty(QStringLiteral("Left")), before);
        ASSERT_TRUE(grid->txtText()->isVisible());
        EXPECT_EQ(grid->txtText()->Text(), value.typed);
        EXPECT_EQ(window->focusWidget(), grid->txtText()->txtText());
    } else {
        EXPECT_TRUE(command.ran(opened));
        EXPECT_EQ(messages, 0);
        EXPECT_EQ(label->Left(), 35.0f);
        EXPECT_FALSE(grid->txtText()->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandKeyInTheTextBox,
                         ::testing::Combine(::testing::ValuesIn(commandKeys), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "RefusedValue" : "TakenValue");
                         });

// A label and a button: Shift+Tab leaves the label's text box for the
// button, which focus on it selects.
class LeavingForAnotherComponent : public ShownMainWindow
{
protected:
    void SetUp() override
    {
        ShownMainWindow::SetUp();
        auto& buttons = window->model().list(2);
        button = buttons.load(buttons.count());
        button->Move(20, 100, 100, 30);
        button->setVisible(true);
        label->SetFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->SelectedComponent == label; }, 30000));
        window->model().markUnchanged();
    }

    void shiftTab()
    {
        input->key(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
        input->key(QEvent::KeyRelease, Qt::Key_Backtab, Qt::ShiftModifier);
    }
    // Types text where the keyboard is, key by key.
    void type(const QString& text)
    {
        for (const QChar c : text) {
            input->key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            input->key(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        }
    }

    QPointer<components::DesignComponent> button;
    const Refusal overflow{"OverflowInLeft", "left", "Left", QStringLiteral("99999999999"), 6};
};

TEST_F(LeavingForAnotherComponent, ATakenValueIsStoredAndTheButtonSelected)
{
    enter({"Left", "left", "Left", QStringLiteral("35"), 0});
    shiftTab();
    settle();
    EXPECT_EQ(messages, 0);
    EXPECT_EQ(label->Left(), 35.0f);
    EXPECT_EQ(window->SelectedComponent, button);
}

// The refused value goes back to the label's row, not to the button's: the
// label is selected again, and the value corrected there moves the label.
TEST_F(LeavingForAnotherComponent, ARefusedValueComesBackOnTheLabelsRow)
{
    enter(overflow);
    shiftTab();
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages > 0; }, 30000));
    settle();
    EXPECT_FALSE(openedInsideAnEvent);
    ASSERT_EQ(messages, 1);
    ASSERT_TRUE(label);
    EXPECT_EQ(window->SelectedComponent, label);
    vantrel::ctlPropertyList* grid = window->plProperties();
    ASSERT_TRUE(grid->txtText()->isVisible());
    EXPECT_EQ(grid->txtText()->Text(), overflow.typed);
    EXPECT_EQ(grid->RowKeys().value(grid->SelectedIndex()), QStringLiteral("*left"));
    EXPECT_EQ(window->focusWidget(), grid->txtText()->txtText());

    input->key(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    input->key(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("200"));
    input->key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    input->key(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(label->Left(), 200.0f);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->Left(), 20.0f);
    EXPECT_EQ(messages, 1);
}

// Where the label is gone by the time the grid comes back to the value, the
// grid opens nothing on the button's rows, and the message says which
// component and row the value was typed for.
TEST_F(LeavingForAnotherComponent, ARefusedValueOfAGoneComponentIsOnlyReported)
{
    enter(overflow);
    const QString name = label->ObjectName();
    input->keyPressOnly(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(window->SelectedComponent, button);
    label->setVisible(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages > 0; }, 30000));
    settle();
    EXPECT_FALSE(openedInsideAnEvent);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(name + QStringLiteral(", Links: "))) << reports[0].toStdString();
    EXPECT_FALSE(window->plProperties()->txtText()->isVisible());
    EXPECT_EQ(window->SelectedComponent, button);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->Left(), 20.0f);
}

} // namespace
