/*
 * Tests the Delete key command on the design canvas. Deleting the selected component hides it,
 * clears the selection, gives the canvas focus and resets the property grid. Other keys, other
 * windows and the property grid's editors leave the design alone. Parametrised suites run the
 * delete with each modifier and with each kind of grid editor open. Further tests check list
 * counts, that a deleted component drops out of the generated code and project text, and that
 * deleting a list's last element survives the key still being delivered to it.
 */
#include "app/canvas/DeleteCommand.h"

#include "CanvasTestSupport.h"
#include "controls/ctlTextBox.h"
#include "project/JavaGenerator.h"
#include "project/KVIWriter.h"

#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

using components::DesignComponent;

namespace {

class DeleteCommandTest : public ::testing::Test, public canvastest::CanvasFixture
{
protected:
    // Gives the component the focus, which selects it, and waits until Qt
    // reports it focused.
    void focus(DesignComponent* c)
    {
        c->SetFocus();
        // Focus arrives through the event loop, so qWaitFor keeps processing events for up to 30
        // seconds before the selection is checked.
        ASSERT_TRUE(QTest::qWaitFor([c] { return c->hasFocus(); }, 30000));
        ASSERT_EQ(state.SelectedComponent, c);
    }
};

TEST_F(DeleteCommandTest, WithNothingSelectedNothingIsRebuilt)
{
    place(1, 10, 10, 100, 20);
    // With no selection, the command changes nothing: there is no rebuild and the component stays
    // visible.
    deleteCommand.Form_KeyDown(Qt::Key_Delete, 0);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(model.list(1).visibleCount(), 1);
}

TEST_F(DeleteCommandTest, OtherKeysLeaveTheDesign)
{
    DesignComponent* c = place(1, 10, 10, 100, 20);
    c->SetFocus();
    const int before = loads;
    // Only Delete acts here; Backspace, D and Period reach the command and leave the component
    // visible without a rebuild.
    for (int key : {int(Qt::Key_Backspace), int(Qt::Key_D), int(Qt::Key_Period)})
        deleteCommand.Form_KeyDown(key, 0);
    EXPECT_TRUE(c->Visible());
    EXPECT_EQ(loads, before);
}

class DeleteModifierTest : public ::testing::TestWithParam<Qt::KeyboardModifiers>, public canvastest::CanvasFixture
{
};

TEST_P(DeleteModifierTest, DeleteOnTheFocusedComponentDeletesIt)
{
    activate();
    DesignComponent* keep = place(1, 10, 10, 100, 20);
    DesignComponent* c = place(1, 10, 40, 100, 20);
    c->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([c] { return c->hasFocus(); }, 30000));
    // The key goes through Qt's real key delivery, so the component's own key handling must pass
    // Delete on to the command with any modifier.
    QTest::keyClick(c, Qt::Key_Delete, GetParam());
    EXPECT_FALSE(c->Visible());
    EXPECT_TRUE(keep->Visible());
    EXPECT_FALSE(state.SelectedComponent);
    EXPECT_TRUE(canvas->hasFocus());
    EXPECT_EQ(gridCategories(), QStringList{QStringLiteral("Kein Objekt gew\u00e4hlt")});
    // The list still holds the deleted one: another is visible.
    EXPECT_EQ(model.list(1).count(), 3);
}

INSTANTIATE_TEST_SUITE_P(Modifiers, DeleteModifierTest,
                         ::testing::Values(Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier),
                         [](const ::testing::TestParamInfo<Qt::KeyboardModifiers>& info) {
                             // Turns each modifier into a readable test name; any value other than
                             // none or Shift is named Ctrl, which holds for the three values
                             // above.
                             return info.param == Qt::NoModifier      ? std::string("Plain")
                                    : info.param == Qt::ShiftModifier ? std::string("Shift")
                                                                      : std::string("Ctrl");
                         });

TEST_F(DeleteCommandTest, ListIsEmptiedOnlyWhenItsLastVisibleElementGoes)
{
    DesignComponent* first = place(2, 10, 10, 80, 25);
    DesignComponent* second = place(2, 10, 40, 80, 25);
    DesignComponent* label = place(1, 200, 10, 100, 20);
    first->SetFocus();
    deleteCommand.Form_KeyDown(Qt::Key_Delete, 0);
    // A list holding placed components counts one more than them, so deleting one of two leaves
    // the hidden one counted, giving 3.
    EXPECT_EQ(model.list(2).count(), 3);
    second->SetFocus();
    deleteCommand.Form_KeyDown(Qt::Key_Delete, 0);
    // Once the last visible element goes, the list is emptied down to a count of 1.
    EXPECT_EQ(model.list(2).count(), 1);
    // Only the deleted component's own list is looked at.
    EXPECT_EQ(model.list(1).count(), 2);
    EXPECT_TRUE(label->Visible());
}

TEST_F(DeleteCommandTest, DeleteInTheGridsTextEditorDeletesNothing)
{
    activate();
    DesignComponent* c = place(1, 10, 10, 100, 20);
    focus(c);
    // Row 2 is the name: open its editor and type Delete into it.
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(150, 19 + 9));
    ASSERT_TRUE(grid->txtText()->isVisible());
    grid->txtText()->SetFocus();
    QLineEdit* editor = grid->txtText()->txtText();
    ASSERT_TRUE(QTest::qWaitFor([editor] { return editor->hasFocus(); }, 30000));
    editor->setCursorPosition(0);
    QTest::keyClick(editor, Qt::Key_Delete);
    EXPECT_TRUE(c->Visible());
    EXPECT_EQ(state.SelectedComponent, c);
    // The text lost its first character, which shows that Delete went to the editor and not to the
    // command.
    EXPECT_EQ(editor->text(), QStringLiteral("atTeil1"));
}

struct EditorCase
{
    const char* name;
    int typeCode;
    const char* rowKey; // the row whose value is clicked
};

class DeleteWhileEditing : public ::testing::TestWithParam<EditorCase>, public canvastest::CanvasFixture
{};

// Delete goes wherever the keyboard is, the grid itself when the editor
// takes none.
TEST_P(DeleteWhileEditing, DeletesNothingWhileAGridEditorIsShown)
{
    activate();
    DesignComponent* c = place(GetParam().typeCode, 10, 10, 100, 20);
    c->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([c] { return c->hasFocus(); }, 30000));
    // Row keys carry a leading asterisk; the click position is the middle of that row, one row
    // higher than its index.
    const int row = grid->RowKeys().indexOf(QStringLiteral("*") + GetParam().rowKey);
    ASSERT_GT(row, 0);
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(grid->width() - 40, (row - 1) * 19 + 9));
    ASSERT_TRUE(grid->editorShown());
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    // The key goes to whatever widget holds focus while the editor is shown, which is the grid
    // itself when the editor takes no keyboard.
    QTest::keyClick(focus, Qt::Key_Delete);
    EXPECT_TRUE(c->Visible());
    EXPECT_EQ(state.SelectedComponent, c);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeleteWhileEditing,
                         ::testing::Values(EditorCase{"TextEditor", 1, "name"}, EditorCase{"DropDown", 1, "align"},
                                           EditorCase{"BrowseButton", 13, "file"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeleteCommandTest, KeysOfAnotherWindowAreNotPreviewed)
{
    activate();
    DesignComponent* c = place(1, 10, 10, 100, 20);
    focus(c);
    // A separate top-level widget gets the key, which must not reach the command for the design
    // window.
    QWidget other;
    QTest::keyClick(&other, Qt::Key_Delete);
    EXPECT_TRUE(c->Visible());
}

TEST_F(DeleteCommandTest, DeletedComponentIsLeftOutOfCodeAndProject)
{
    DesignComponent* keep = place(2, 10, 10, 80, 25);
    keep->setObjectName(QStringLiteral("hatBleibt"));
    DesignComponent* gone = place(2, 10, 40, 80, 25);
    gone->setObjectName(QStringLiteral("hatWeg"));
    gone->SetFocus();
    deleteCommand.Form_KeyDown(Qt::Key_Delete, 0);
    // Both the generated code and the project text are built only from the components still
    // visible, so the deleted name appears in neither.
    const QString java = project::GenerateCode(model, false, false);
    const QString kvi = project::GenerateKVICode(model);
    EXPECT_TRUE(java.contains(QStringLiteral("hatBleibt")));
    EXPECT_FALSE(java.contains(QStringLiteral("hatWeg")));
    EXPECT_TRUE(kvi.contains(QStringLiteral("hatBleibt")));
    EXPECT_FALSE(kvi.contains(QStringLiteral("hatWeg")));
}

// The last visible element goes, so the list frees it while the key is
// still being delivered to it. Run this under AddressSanitizer as well.
TEST_F(DeleteCommandTest, DeleteOfTheLastElementSurvivesTheKeysDelivery)
{
    activate();
    DesignComponent* raw = place(3, 10, 10, 150, 20);
    QPointer<DesignComponent> c = raw;
    focus(raw);
    // The drag is started and never released, so the delete must also end it, as the check on
    // IsMoving below shows.
    handlers.MouseDown(raw, 1, 0, 0, 0); // a drag whose release never comes
    QTest::keyClick(raw, Qt::Key_Delete);
    // The list is emptied at once, but the component itself is only destroyed when deferred
    // deletes run.
    EXPECT_EQ(model.list(3).count(), 1);
    EXPECT_FALSE(state.IsMoving);
    EXPECT_TRUE(canvas->hasFocus());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // After the flush, the guarded pointer is null, which shows the component was destroyed after
    // the key had been delivered, not during delivery.
    EXPECT_TRUE(c.isNull());
    EXPECT_FALSE(state.SelectedComponent);
    // A second Delete, a grid edit and a grip release find nothing.
    QTest::keyClick(canvas, Qt::Key_Delete);
    QString key = QStringLiteral("name");
    QVariant value = QStringLiteral("x");
    emit grid->PropertyChanged(key, value);
    handlers.ObjectResized();
    // None of the later actions reached the freed component, and none produced a report.
    EXPECT_TRUE(notices.reports.empty());
}

} // namespace
