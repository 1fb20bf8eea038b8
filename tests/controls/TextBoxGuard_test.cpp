// The grid's text box while the keyboard leaves it, with every event sent
// through the shown window as the window system delivers a user's. The host
// shows one of two subjects ("A" and "B") in the grid, refuses any text
// with a "!" and records its messages instead of showing a modal window.
#include "PropertyGridTestSupport.h"
#include "WindowInput.h"

#include <QApplication>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace vantrel;
using namespace gridtest;
using controltest::WindowInput;

namespace {

struct Told
{
    bool rowBack;
    bool insideAnEvent;
    QString subject;
};

class GuardedGrid : public ::testing::Test
{
protected:
    GuardedGrid()
    {
        window->resize(400, 500);
        grid = new ctlPropertyList(window.get());
        grid->resize(220, 441);
        button = new QPushButton(QStringLiteral("&Los"), window.get());
        button->setGeometry(300, 0, 80, 25);
        QObject::connect(button, &QPushButton::clicked, [this] { ++buttonClicks; });
        other = new QLineEdit(window.get());
        other->move(300, 100);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QObject::connect(grid, &ctlPropertyList::PropertyChanged,
                         [this](QString& key, QVariant& value) { propertyChanged(key, value.toString()); });
        // The keyboard turning to another part of the window selects subject
        // B there, as focus on a component selects it in the designer.
        QObject::connect(qApp, &QApplication::focusChanged, grid, [this](QWidget*, QWidget* now) {
            if ((now == other || now == button) && shown != "B")
                show("B");
        });
        show("A");
    }

    ~GuardedGrid() override
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    // Rebuilds the grid for that subject.
    void show(const QString& subject)
    {
        shown = subject;
        grid->Categories().Clear();
        const auto category = grid->AddCategory("general", "Allgemein");
        category->AddProperty("Text", "Text", tString, values[subject]);
        grid->Refresh();
    }

    void propertyChanged(const QString&, const QString& value)
    {
        if (!value.contains('!')) {
            values[shown] = value;
            show(shown);
            return;
        }
        const QString subject = shown;
        grid->refuseChange(
            [this, subject](bool rowBack) { told.push_back({rowBack, input.delivering(), subject}); },
            [this, subject] {
                if (gone)
                    return false;
                if (shown != subject)
                    show(subject);
                return true;
            });
        show(shown);
    }

    // Opens the text row's box by a click on its value and types over it.
    void typeIntoTheTextRow(const QString& text)
    {
        input.click(*grid, QPoint(150, rowY(2)));
        ASSERT_TRUE(grid->txtText()->isVisible());
        ASSERT_EQ(QApplication::focusWidget(), field());
        for (const QChar c : text)
            input.keyClick(Qt::Key_unknown, {}, c);
        ASSERT_EQ(grid->txtText()->Text(), text);
    }

    QLineEdit* field() const { return grid->txtText()->txtText(); }

    // The text box is open on the text row with that text.
    void expectTheTypedTextBack(const QString& text)
    {
        ASSERT_TRUE(grid->txtText()->isVisible());
        EXPECT_EQ(grid->txtText()->Text(), text);
        EXPECT_EQ(grid->RowKeys().value(grid->SelectedIndex()), "*Text");
        // The keyboard goes back there with the window.
        EXPECT_EQ(window->focusWidget(), field());
    }

    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    WindowInput input{*window};
    ctlPropertyList* grid;
    QPushButton* button;
    QLineEdit* other;
    int buttonClicks = 0;
    QMap<QString, QString> values{{"A", "alt"}, {"B", "bee"}};
    QString shown;
    bool gone = false; // subject A no longer exists
    std::vector<Told> told;
};

} // namespace

// A press inside the open text box belongs to it, also as the window hears
// of it: the caret goes there and the typed text stays open.
TEST_F(GuardedGrid, APressInsideTheTextBoxPlacesTheCaretAndKeepsTheEditOpen)
{
    typeIntoTheTextRow("neu");
    input.click(*field(), QPoint(1, field()->height() / 2));
    ASSERT_TRUE(grid->txtText()->isVisible());
    EXPECT_EQ(field()->cursorPosition(), 0);
    input.keyClick(Qt::Key_X, {}, "x");
    EXPECT_EQ(grid->txtText()->Text(), "xneu");
    EXPECT_EQ(values["A"], "alt");
}

struct MnemonicCase
{
    const char* name;
    QString typed;
    int clicks;   // of the button "&Los" after Alt+L (0 or 1)
    QString kept; // the value A holds afterwards
};

std::ostream& operator<<(std::ostream& os, const MnemonicCase& c) { return os << c.name; }

class MnemonicLeavingTheTextBox : public GuardedGrid, public ::testing::WithParamInterface<MnemonicCase>
{};

// Another widget's mnemonic takes the keyboard from the text box: a taken
// value is stored and the button acts; a refused one stops the button.
TEST_P(MnemonicLeavingTheTextBox, StoresTheValueOrStopsTheWidget)
{
    const MnemonicCase& c = GetParam();
    typeIntoTheTextRow(c.typed);
    input.altShortcut(Qt::Key_L);
    EXPECT_EQ(values["A"], c.kept);
    // The mnemonic pushes the button at once and clicks it a moment later.
    EXPECT_EQ(button->isDown() || buttonClicks > 0, c.clicks == 1);
    if (c.clicks == 1) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return buttonClicks == 1; }, 30000));
        EXPECT_TRUE(told.empty());
        return;
    }
    EXPECT_EQ(buttonClicks, 0);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_FALSE(told[0].insideAnEvent);
    EXPECT_TRUE(told[0].rowBack);
    expectTheTypedTextBack(c.typed);
}

INSTANTIATE_TEST_SUITE_P(Cases, MnemonicLeavingTheTextBox,
                         ::testing::Values(MnemonicCase{"Taken", QStringLiteral("neu"), 1, QStringLiteral("neu")},
                                           MnemonicCase{"Refused", QStringLiteral("neu!"), 0, QStringLiteral("alt")}),
                         [](const auto& info) { return std::string(info.param.name); });

// A menu opening takes the keyboard; with the value refused it closes again
// (here no modal message would close it on the way).
TEST_F(GuardedGrid, AMenuThatOpenedDuringTheRefusedLeaveIsClosedAgain)
{
    typeIntoTheTextRow("neu!");
    QMenu menu(window.get());
    menu.addAction(QStringLiteral("Eintrag"));
    input.deliverOnly([&] { menu.popup(window->mapToGlobal(QPoint(300, 200))); });
    ASSERT_TRUE(menu.isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(menu.isVisible());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_FALSE(told[0].insideAnEvent);
    expectTheTypedTextBack("neu!");
}

// A menu that opens once the leaving event is over, before the grid comes
// back to the refused value, is no part of it and stays open.
TEST_F(GuardedGrid, AMenuOpenedAfterTheRefusedLeaveStaysOpen)
{
    typeIntoTheTextRow("neu!");
    QMenu menu(window.get());
    menu.addAction(QStringLiteral("Eintrag"));
    input.deliverOnly([&] { other->setFocus(Qt::TabFocusReason); });
    menu.popup(window->mapToGlobal(QPoint(300, 200)));
    ASSERT_TRUE(menu.isVisible());
    QCoreApplication::processEvents();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(told.size(), 1u);
}

struct SubjectCase
{
    const char* name;
    bool gone; // subject A no longer exists when the grid comes back
};

std::ostream& operator<<(std::ostream& os, const SubjectCase& c) { return os << c.name; }

class RefusedValueOfAnotherSubject : public GuardedGrid, public ::testing::WithParamInterface<SubjectCase>
{};

// Tab leaves the text box for a widget that selects subject B. The refused
// value of A goes back to A's row only: A is shown again, or, where it is
// gone, the grid keeps showing B, opens nothing and says so.
TEST_P(RefusedValueOfAnotherSubject, ComesBackOnlyToItsOwnSubject)
{
    typeIntoTheTextRow("neu!");
    gone = GetParam().gone;
    input.deliverOnly([&] { qt_handleKeyEvent(input.window(), QEvent::KeyPress, Qt::Key_Tab, {}, "\t"); });
    ASSERT_EQ(shown, "B") << "Tab did not leave the text box";
    QCoreApplication::processEvents();
    input.key(QEvent::KeyRelease, Qt::Key_Tab, {}, "\t");

    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].subject, "A");
    EXPECT_FALSE(told[0].insideAnEvent);
    EXPECT_EQ(told[0].rowBack, !GetParam().gone);
    EXPECT_EQ(values["A"], "alt");
    EXPECT_EQ(values["B"], "bee");
    if (GetParam().gone) {
        EXPECT_EQ(shown, "B");
        EXPECT_FALSE(grid->txtText()->isVisible());
        return;
    }
    EXPECT_EQ(shown, "A");
    expectTheTypedTextBack("neu!");
    // Corrected there, the value goes to A.
    field()->selectAll();
    for (const QChar c : QStringLiteral("gut"))
        input.keyClick(Qt::Key_unknown, {}, c);
    input.keyClick(Qt::Key_Return, {}, "\r");
    EXPECT_EQ(values["A"], "gut");
    EXPECT_EQ(values["B"], "bee");
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedValueOfAnotherSubject,
                         ::testing::Values(SubjectCase{"StillThere", false}, SubjectCase{"Gone", true}),
                         [](const auto& info) { return std::string(info.param.name); });
