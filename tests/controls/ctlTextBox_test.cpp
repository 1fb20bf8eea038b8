/*
 * Tests a text box control that holds an inner line edit, driving it with simulated keys and mouse
 * presses. A fixture creates the box by its registry identifier, shows it and counts its Changed
 * and ReturnPressed signals. A table of typing cases sets number mode, starting text and caret,
 * types a key string and compares the final text and Return count. Further tests cover setText
 * signalling, caret range checks, frame layout and painting, focus forwarding, routing of a
 * failing Return handler to the error sink, and presses on the frame.
 */
#include "ControlTestSupport.h"
#include "controls/Registry.h"
#include "controls/ctlTextBox.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace vantrel;
using namespace controltest;

namespace {

// Shared by the typing table and the plain tests through multiple inheritance, so each test starts
// with a fresh, shown box and zeroed counters.
class TextBoxFixture
{
public:
    TextBoxFixture()
    {
        // The unique_ptr takes ownership of the pointer the registry returns, so the box is
        // destroyed with the fixture.
        box.reset(Registry::create<ctlTextBox>(QStringLiteral("Vantrel.ctlTextBox")));
        box->resize(120, 20);
        box->show();
        // Connected before any test sets text, so changed also counts the Changed raised by
        // setText, as SettingANewTextRaisesChangedOnceAndIsNotFiltered expects.
        QObject::connect(box.get(), &ctlTextBox::Changed, [this] { ++changed; });
        QObject::connect(box.get(), &ctlTextBox::ReturnPressed, [this] { ++returns; });
    }
    // Types the keys one by one into the inner text field: characters as
    // themselves, '\r' as Enter, '\b' as Backspace, '\x7f' as Delete.
    void type(const char* keys)
    {
        // Stops at the terminating zero, so an empty key string types nothing.
        for (const char* k = keys; *k; ++k) {
            if (*k == '\r')
                QTest::keyClick(box->txtText(), Qt::Key_Return);
            else if (*k == '\b')
                QTest::keyClick(box->txtText(), Qt::Key_Backspace);
            else if (*k == '\x7f')
                pressDelete();
            else
                QTest::keyClick(box->txtText(), *k);
        }
    }

    // Delete as a desktop keyboard delivers it: with the character 127.
    void pressDelete()
    {
        // Only the press is sent; DeleteInNumberMode expects this key to remove the character
        // after the caret even though its text is not a digit, e.g. "12" with the caret at 0
        // becomes "2".
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
        QApplication::sendEvent(box->txtText(), &press);
    }

    std::unique_ptr<ctlTextBox> box;
    int changed = 0;
    int returns = 0;
};

struct TypingCase
{
    const char* name;
    bool numberFormat;
    const char* start;  // text before typing, caret at its end
    // Example: start "12" with caret -1 puts the caret at 2, after the last digit.
    int caret;          // caret position before typing, -1 for the end
    const char* keys;
    const char* expect;
    // Number of ReturnPressed signals the typed keys must raise.
    int expectReturns;
};

class TextBoxTypingTest : public ::testing::TestWithParam<TypingCase>, public TextBoxFixture
{
};

} // namespace

TEST_P(TextBoxTypingTest, KeyFilter)
{
    const TypingCase& c = GetParam();
    // Number mode is set before the text, and setText is not filtered, so the starting text is
    // taken as given in either mode.
    box->setNumberFormat(c.numberFormat);
    box->setText(QString::fromLatin1(c.start));
    box->setSelStart(c.caret < 0 ? int(qstrlen(c.start)) : c.caret);
    type(c.keys);
    EXPECT_EQ(box->Text(), QString::fromLatin1(c.expect));
    EXPECT_EQ(returns, c.expectReturns);
}

// Number mode turns a comma into a point, accepts only one point and refuses it at position 0, and
// swallows minus, letters and blanks; e.g. "a1 e2" leaves "12", and "12" with the caret at 1 plus
// "," gives "1.2". Text mode keeps every character, and Enter leaves the text alone while raising
// one ReturnPressed in both modes.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextBoxTypingTest,
    ::testing::Values(TypingCase{"CommaBecomesPoint", true, "", -1, "1,5", "1.5", 0},
                      TypingCase{"SecondPointSwallowed", true, "", -1, "1.5.", "1.5", 0},
                      TypingCase{"PointRefusedAtPositionZero", true, "", -1, ",5", "5", 0},
                      TypingCase{"PointRefusedInFrontOfText", true, "12", 0, ".", "12", 0},
                      TypingCase{"MinusSwallowed", true, "", -1, "-3", "3", 0},
                      TypingCase{"LettersAndBlanksSwallowed", true, "", -1, "a1 e2", "12", 0},
                      TypingCase{"BackspaceInNumberMode", true, "12", -1, "\b", "1", 0},
                      TypingCase{"BackspaceInTextMode", false, "ab", -1, "\b", "a", 0},
                      TypingCase{"DeleteInNumberMode", true, "12", 0, "\x7f", "2", 0},
                      TypingCase{"TextModeTakesEverything", false, "", -1, "-a,.b", "-a,.b", 0},
                      TypingCase{"EnterInTextMode", false, "ab", -1, "\r", "ab", 1},
                      TypingCase{"EnterInNumberMode", true, "12", -1, "\r", "12", 1},
                      TypingCase{"PointAfterDigitsInTheMiddle", true, "12", 1, ",", "1.2", 0}),
    [](const auto& info) { return std::string(info.param.name); });

class TextBoxTest : public ::testing::Test, public TextBoxFixture
{
};

// Ctrl+A carries the character 1, which the number filter would swallow.
TEST_F(TextBoxTest, CtrlCombinationsEditANumberToo)
{
    box->setNumberFormat(true);
    box->setText(QStringLiteral("12"));
    // With the caret at 0, typing "14" without a working Ctrl+A would give "1412", so the expected
    // "14" shows the select-all reached the field.
    box->setSelStart(0);
    QTest::keyClick(box->txtText(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box->txtText(), "14");
    EXPECT_EQ(box->Text(), QStringLiteral("14"));
}

TEST_F(TextBoxTest, PointRefusedWhenTheSelectionItWouldReplaceHoldsOne)
{
    box->setNumberFormat(true);
    box->setText(QStringLiteral("1.5"));
    // Typing a point would replace the selection holding the only point; the test expects the
    // point refused, the text unchanged and the selection start still at 1.
    box->txtText()->setSelection(1, 2); // ".5" selected
    type(".");
    EXPECT_EQ(box->Text(), QStringLiteral("1.5"));
    EXPECT_EQ(box->SelStart(), 1);
}

TEST_F(TextBoxTest, SettingANewTextRaisesChangedOnceAndIsNotFiltered)
{
    box->setNumberFormat(true);
    box->setText(QStringLiteral("-a,b"));
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(box->Text(), QStringLiteral("-a,b"));
    // Setting identical text must not raise Changed a second time.
    box->setText(QStringLiteral("-a,b"));
    EXPECT_EQ(changed, 1) << "the same text is no change";
    type("7");
    EXPECT_EQ(changed, 2) << "typing raises Changed too";
}

TEST_F(TextBoxTest, SelStartMovesTheCaret)
{
    box->setText(QStringLiteral("abcdef"));
    box->setSelStart(2);
    EXPECT_EQ(box->SelStart(), 2);
    // A position past the end is clamped to the text length: 100 becomes 6 for "abcdef".
    box->setSelStart(100);
    EXPECT_EQ(box->SelStart(), 6);
    EXPECT_THROW(box->setSelStart(-1), platform::RuntimeError);
}

TEST_F(TextBoxTest, SelStartBeyond32767Overflows)
{
    // QLineEdit limits text to 32767 characters by default, so the limit is raised first or the
    // 33000-character text would be cut short.
    box->txtText()->setMaxLength(40000);
    box->setText(QString(33000, QLatin1Char('x')));
    // Setting the caret to 33000 succeeds; only reading it back must fail, because the position
    // lies beyond 32767.
    box->setSelStart(33000);
    try {
        box->SelStart();
        FAIL() << "no failure";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), 6);
    }
}

TEST_F(TextBoxTest, LayoutPlacesTheFieldInsideAGreyFrame)
{
    box->resize(100, 22);
    // For a 100 x 22 box the field is inset 2 pixels left and right (2 + 96 + 2 = 100) and 3
    // pixels top and bottom (3 + 16 + 3 = 22).
    EXPECT_EQ(box->txtText()->geometry(), QRect(2, 3, 96, 16));
    EXPECT_FALSE(box->txtText()->hasFrame());
    EXPECT_TRUE(box->txtText()->font().bold());
    // The outermost corner pixels are the frame colour, while one pixel inward (1, 1) is already
    // white.
    EXPECT_EQ(colourAt(*box, 0, 0), Frame);
    EXPECT_EQ(colourAt(*box, 99, 21), Frame);
    EXPECT_EQ(colourAt(*box, 1, 1), White);
}

TEST_F(TextBoxTest, SetFocusGoesToTheInnerField)
{
    box->activateWindow();
    // The window must be active before focus can move to a child, so the test stops here if
    // activation never happens.
    ASSERT_TRUE(QTest::qWaitForWindowActive(box.get()));
    box->SetFocus();
    EXPECT_TRUE(box->txtText()->hasFocus());
}

TEST_F(TextBoxTest, FailingReturnHandlerGoesToTheErrorSink)
{
    RecordingSink sink;
    QObject::connect(box.get(), &ctlTextBox::ReturnPressed, [] { throw platform::RuntimeError::typeMismatch(); });
    // The exception thrown by the handler must not escape the key press; the sink is expected to
    // record exactly one error, numbered 13.
    type("\r");
    EXPECT_EQ(sink.numbers, std::vector<int>{13});
}

namespace {

// Counts the presses that reach it.
class PressCounter : public QWidget
{
public:
    int presses = 0;

protected:
    // Double clicks count too, so a double click that leaks to the host also fails the test.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void mouseDoubleClickEvent(QMouseEvent*) override { ++presses; }
};

} // namespace

TEST(TextBoxFrame, APressOnTheFrameStaysWithTheBoxAndFocusesTheField)
{
    PressCounter host;
    host.resize(200, 100);
    // The box is a child of host, so host deletes it.
    auto* box = new ctlTextBox(&host);
    box->setGeometry(10, 10, 90, 20);
    host.show();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    // One point on each side of the 90 x 20 box: left edge, top, right edge and bottom, each
    // checked to lie on the frame and not on the inner field.
    for (const QPoint pos : {QPoint(0, 10), QPoint(40, 1), QPoint(89, 10), QPoint(40, 19)}) {
        ASSERT_EQ(box->childAt(pos), nullptr);
        // Focus is moved back to the host before each point, so each press must itself give the
        // field focus.
        host.setFocus();
        QTest::mousePress(box, Qt::LeftButton, {}, pos);
        QTest::mouseRelease(box, Qt::LeftButton, {}, pos);
        QTest::mouseDClick(box, Qt::LeftButton, {}, pos);
        EXPECT_TRUE(box->txtText()->hasFocus()) << pos.x() << "," << pos.y();
    }
    // Zero means no single press or double click on the frame propagated from the box to its
    // parent.
    EXPECT_EQ(host.presses, 0);
}
