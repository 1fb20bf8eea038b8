// The canvas as the main window wires it: real mouse and key events on an
// active window place, select, move and delete components.
#include "app/DesignCanvas.h"

#include "MainWindowFixture.h"
#include "app/BandShape.h"
#include "app/StatusBar.h"
#include "components/DesignComponent.h"
#include "controls/clsCategories.h"
#include "controls/ctlPropertyList.h"
#include "controls/ctlTextBox.h"
#include "platform/Cp1252.h"
#include "project/DesignModel.h"
#include "project/JavaGenerator.h"
#include "project/JavaImport.h"
#include "project/KVIReader.h"
#include "project/KVIWriter.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {

using components::DesignComponent;

class CanvasWindow : public apptest::MainWindowFixture
{
protected:
    app::frmMain& open()
    {
        app::frmMain& w = buildAndShow();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w, 30000));
        return w;
    }
    QWidget* canvas() const { return window->picContainer(); }
    QString panel(int n) const { return window->stbStatus()->panelText(n); }
    QString firstCategory() const
    {
        const auto c = window->plProperties()->Categories().GetCategory(1);
        return c ? c->Caption() : QString();
    }
    // A left-button drag over the canvas, in canvas pixels.
    void dragOnCanvas(QPoint from, QPoint to)
    {
        QTest::mousePress(canvas(), Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas(), to);
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, to);
    }
    // A left-button drag on a component's face from the grab point by the
    // offset; the component follows, so the release comes at the grab point
    // again. Returns the selection seen right after the press.
    DesignComponent* dragComponent(DesignComponent* c, QPoint grab, QPoint offset)
    {
        QWidget* face = c->imgBorder();
        QTest::mousePress(face, Qt::LeftButton, {}, grab);
        DesignComponent* selected = window->SelectedComponent;
        QTest::mouseMove(face, grab + offset);
        QTest::mouseRelease(face, Qt::LeftButton, {}, grab);
        return selected;
    }
    DesignComponent* element(int typeCode, int index) const { return window->model().list(typeCode).at(index); }
    void waitForFocus(QWidget* w) { ASSERT_TRUE(QTest::qWaitFor([w] { return w->hasFocus(); }, 30000)); }
};

TEST_F(CanvasWindow, DragOnTheCanvasPlacesALabelAndSelectsIt)
{
    app::frmMain& w = open();
    QTest::mousePress(canvas(), Qt::LeftButton, {}, QPoint(200, 150));
    QTest::mouseMove(canvas(), QPoint(120, 100));
    EXPECT_TRUE(w.shpBorder()->isVisible());
    EXPECT_EQ(w.shpBorder()->geometry(), QRect(120, 100, 80, 50));
    EXPECT_EQ(panel(2), QStringLiteral("120 / 100"));
    EXPECT_EQ(panel(3), QStringLiteral("B = 80 / H = 50"));
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, QPoint(120, 100));

    EXPECT_FALSE(w.shpBorder()->isVisible());
    EXPECT_TRUE(panel(3).isEmpty());
    ASSERT_EQ(w.model().list(1).count(), 2);
    DesignComponent* label = element(1, 1);
    EXPECT_EQ(QRectF(label->Left(), label->Top(), label->CanvasWidth(), label->CanvasHeight()),
              QRectF(120, 100, 80, 50));
    EXPECT_EQ(label->ObjectName(), QStringLiteral("hatEtikett1"));
    EXPECT_EQ(label->getProperty(QStringLiteral("Caption")), QVariant(QStringLiteral("Etikett 1")));
    waitForFocus(label);
    EXPECT_EQ(w.SelectedComponent, label);
    EXPECT_EQ(firstCategory(), QStringLiteral("Allgemein"));
}

TEST_F(CanvasWindow, PanelTwoFollowsThePointerWithoutAButton)
{
    open();
    QTest::mouseMove(canvas(), QPoint(37, 81));
    EXPECT_EQ(panel(2), QStringLiteral("37 / 81"));
    EXPECT_TRUE(panel(3).isEmpty());
}

TEST_F(CanvasWindow, BandIsDrawnAbovePlacedComponents)
{
    app::frmMain& w = open();
    dragOnCanvas({20, 20}, {200, 100});
    QTest::mousePress(canvas(), Qt::LeftButton, {}, QPoint(300, 150));
    QTest::mouseMove(canvas(), QPoint(10, 10));
    // The band is the topmost child of the canvas.
    EXPECT_EQ(canvas()->children().last(), w.shpBorder());
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, QPoint(10, 10));
}

TEST_F(CanvasWindow, RightButtonDrawsNoBand)
{
    app::frmMain& w = open();
    QTest::mousePress(canvas(), Qt::RightButton, {}, QPoint(20, 20));
    QTest::mouseMove(canvas(), QPoint(200, 200));
    EXPECT_FALSE(w.shpBorder()->isVisible());
    QTest::mouseRelease(canvas(), Qt::RightButton, {}, QPoint(200, 200));
    EXPECT_TRUE(panel(3).isEmpty());
    EXPECT_EQ(w.model().list(1).count(), 1);
}

TEST_F(CanvasWindow, SnappingFollowsItsMenuItem)
{
    app::frmMain& w = open();
    w.mnuObjectsGrid->trigger(); // off
    ASSERT_FALSE(w.mnuObjectsGrid->isChecked());
    dragOnCanvas({13, 27}, {13 + 44, 27 + 66});
    DesignComponent* label = element(1, 1);
    EXPECT_EQ(QRectF(label->Left(), label->Top(), label->CanvasWidth(), label->CanvasHeight()),
              QRectF(13, 27, 44, 66));
    w.mnuObjectsGrid->trigger(); // on
    dragOnCanvas({13, 127}, {13 + 44, 127 + 66});
    label = element(1, 2);
    EXPECT_EQ(QRectF(label->Left(), label->Top(), label->CanvasWidth(), label->CanvasHeight()),
              QRectF(10, 130, 40, 70));
}

TEST_F(CanvasWindow, ClickOnTheCanvasSelectsNothing)
{
    app::frmMain& w = open();
    dragOnCanvas({20, 20}, {200, 100});
    waitForFocus(element(1, 1));
    ASSERT_TRUE(w.SelectedComponent);
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, QPoint(400, 300));
    waitForFocus(canvas());
    EXPECT_FALSE(w.SelectedComponent);
    EXPECT_EQ(firstCategory(), QStringLiteral("Kein Objekt gew\u00e4hlt"));
}

TEST_F(CanvasWindow, DraggingAComponentMovesItWithThePointer)
{
    app::frmMain& w = open();
    dragOnCanvas({100, 100}, {180, 130});
    DesignComponent* label = element(1, 1);
    QWidget* face = label->imgBorder();
    QTest::mousePress(face, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseMove(face, QPoint(40, 5));
    EXPECT_EQ(label->Left(), 130);
    QTest::mouseRelease(face, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(QPointF(label->Left(), label->Top()), QPointF(130, 100));
    EXPECT_EQ(w.SelectedComponent, label);
    EXPECT_FALSE(w.canvasState.IsMoving);
}

TEST_F(CanvasWindow, DeleteKeyDeletesTheSelectionAndFocusesTheCanvas)
{
    app::frmMain& w = open();
    state.SelectedTool = 2;
    dragOnCanvas({20, 20}, {120, 60});
    dragOnCanvas({20, 100}, {120, 140});
    DesignComponent* second = element(2, 2);
    waitForFocus(second);
    QTest::keyClick(second, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_FALSE(second->Visible());
    EXPECT_TRUE(element(2, 1)->Visible());
    EXPECT_TRUE(canvas()->hasFocus());
    EXPECT_FALSE(w.SelectedComponent);
    EXPECT_EQ(firstCategory(), QStringLiteral("Kein Objekt gew\u00e4hlt"));
    dragOnCanvas({20, 200}, {120, 240});
    EXPECT_EQ(element(2, 3)->ObjectName(), QStringLiteral("hatKnopf3"));
}

// Run this under AddressSanitizer as well: the list frees the component
// the key is being delivered to.
TEST_F(CanvasWindow, DeletingTheLastComponentOfAListSurvivesTheKey)
{
    app::frmMain& w = open();
    dragOnCanvas({20, 20}, {120, 60});
    QPointer<DesignComponent> label = element(1, 1);
    waitForFocus(label);
    QTest::keyClick(label, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(w.model().list(1).count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(label.isNull());
    EXPECT_TRUE(canvas()->hasFocus());
    QTest::keyClick(canvas(), Qt::Key_Delete);
    EXPECT_TRUE(notices.reports.empty());
    dragOnCanvas({20, 20}, {120, 60});
    EXPECT_EQ(element(1, 1)->ObjectName(), QStringLiteral("hatEtikett1"));
}

TEST_F(CanvasWindow, DeleteInTheGridEditorEditsTheText)
{
    app::frmMain& w = open();
    dragOnCanvas({20, 20}, {120, 60});
    DesignComponent* label = element(1, 1);
    waitForFocus(label);
    vantrel::ctlPropertyList* grid = w.plProperties();
    // Row 2 is the name.
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(150, 19 + 9));
    ASSERT_TRUE(grid->txtText()->isVisible());
    grid->txtText()->SetFocus();
    QLineEdit* editor = grid->txtText()->txtText();
    waitForFocus(editor);
    editor->setCursorPosition(0);
    QTest::keyClick(editor, Qt::Key_Delete);
    EXPECT_TRUE(label->Visible());
    EXPECT_EQ(editor->text(), QStringLiteral("atEtikett1"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(label->ObjectName(), QStringLiteral("atEtikett1"));
}

TEST_F(CanvasWindow, NewAfterSelectingOneOfTwoLeavesNothingSelected)
{
    app::frmMain& w = open();
    dragOnCanvas({20, 20}, {120, 60});
    state.SelectedTool = 2;
    dragOnCanvas({20, 100}, {120, 140});
    DesignComponent* label = element(1, 1);
    label->SetFocus();
    waitForFocus(label);
    w.model().newProject();
    EXPECT_FALSE(w.SelectedComponent);
    EXPECT_EQ(firstCategory(), QStringLiteral("Kein Objekt gew\u00e4hlt"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::keyClick(&w, Qt::Key_Delete);
    EXPECT_TRUE(notices.reports.empty());
}

TEST_F(CanvasWindow, ComponentsOfAnOpenedFileAreWiredAndTheLastIsSelected)
{
    app::frmMain& w = open();
    dragOnCanvas({20, 20}, {120, 60});
    state.SelectedTool = 12;
    dragOnCanvas({20, 100}, {220, 200});
    state.SelectedTool = 2;
    dragOnCanvas({300, 20}, {380, 60});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("projekt.kvi"));
    platform::writeFileBytes(path, platform::encodeCp1252(project::GenerateKVICode(w.model())));

    project::ReadKVIFile(w.model(), path);
    ASSERT_TRUE(notices.reports.empty());
    // The reader loads in the fixed type order and focuses every component
    // it loads; the last, the table, is the selection.
    EXPECT_EQ(w.SelectedComponent, element(12, 1));
    EXPECT_EQ(firstCategory(), QStringLiteral("Allgemein"));

    DesignComponent* button = element(2, 1);
    EXPECT_EQ(dragComponent(button, {10, 10}, {20, 20}), button);
    EXPECT_EQ(QPointF(button->Left(), button->Top()), QPointF(320, 40));
}

TEST_F(CanvasWindow, ImportedComponentsCanBeSelectedAndMoved)
{
    app::frmMain& w = open();
    dragOnCanvas({20, 20}, {120, 60});
    const QString java = project::GenerateCode(w.model(), false, false);
    project::AnalyseCode(w.model(), java);
    ASSERT_TRUE(notices.reports.empty());
    DesignComponent* label = element(1, 1);
    EXPECT_EQ(dragComponent(label, {5, 5}, {20, 0}), label);
    EXPECT_EQ(QPointF(label->Left(), label->Top()), QPointF(40, 20));
}

TEST_F(CanvasWindow, GripReleaseSnapsAndPanelThreeShowsTheSize)
{
    app::frmMain& w = open();
    dragOnCanvas({20, 20}, {120, 60});
    DesignComponent* label = element(1, 1);
    waitForFocus(label);
    QWidget* grip = label->lResizer();
    ASSERT_TRUE(grip && grip->isVisible());
    QTest::mousePress(grip, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseMove(grip, QPoint(25, 9));
    EXPECT_EQ(panel(3), QStringLiteral("B = 123 / H = 47"));
    QTest::mouseRelease(grip, Qt::LeftButton, {}, QPoint(25, 9));
    EXPECT_TRUE(panel(3).isEmpty());
    EXPECT_EQ(QSizeF(label->CanvasWidth(), label->CanvasHeight()), QSizeF(120, 50));
    EXPECT_EQ(w.SelectedComponent, label);
}

} // namespace
