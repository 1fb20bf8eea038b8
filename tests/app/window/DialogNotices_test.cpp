/*
 * Drives app::DialogNotices, which turns notice requests into message boxes, error report dialogs
 * and a loading window owned by the main window. The fixture's ModalRunner hook replaces running
 * each modal dialog: tests reassign onModal to inspect the dialog and return a result, so nothing
 * blocks. Two parts of the loading window can be swapped: the pace, a clock read in milliseconds
 * that decides when a value step is shown, and the yield, which runs during a step. The later
 * tests load real design files through project::ReadKVIFile and check what the loading window
 * showed and that a failing load closes it before the error report.
 */
#include "app/window/DialogNotices.h"

#include "app/state/ModalRunner.h"
#include "app/state/SettingsStore.h"
#include "app/dialogs/frmError.h"
#include "app/dialogs/frmLoading.h"
#include "components/ComponentList.h"
#include "components/DesignComponent.h"
#include "platform/Cp1252.h"
#include "project/DesignModel.h"
#include "project/KVIReader.h"
#include "project/KVIWriter.h"
#include "project/ProjectFileLines.h"

#include <QLabel>
#include <QProgressBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

namespace {

class DialogNoticesTest : public ::testing::Test
{
protected:
    // notices holds modal and settings, which are declared above it and so are constructed first;
    // mainWindow is also declared earlier and is ready to be set as the owner.
    DialogNoticesTest() : notices(modal, settings)
    {
        notices.setMainWindow(&mainWindow);
        // The hook calls the member onModal through this, so a test that reassigns onModal after
        // construction still takes effect.
        modal.setHook([this](QDialog& d) { return onModal(d); });
        // A slow clock unless a test sets its own: every value step shows.
        notices.setLoadingPace(app::LoadingPace([this] { return clockMs += app::LoadingPace::IntervalMs; }));
    }

    // Advanced by one IntervalMs on every read of the default clock, so each read lies a full
    // interval after the one before.
    std::int64_t clockMs = 0;
    // Result 0 stands for a dialog closed without any button, as the ClosedBox case uses it.
    std::function<int(QDialog&)> onModal = [](QDialog&) { return 0; };
    app::ModalRunner modal;
    app::MemorySettingsStore settings;
    QWidget mainWindow;
    app::DialogNotices notices;
};

struct BoxCase
{
    const char* name;
    platform::Notices::Buttons buttons;
    // The result the hook returns, standing for the button pressed.
    int userChoice;
    platform::Notices::Answer expected;
};

class MessageBoxTest : public DialogNoticesTest, public ::testing::WithParamInterface<BoxCase>
{
};

// Besides the answer, checks that a CRLF in the text becomes a plain line feed, that an empty
// third argument leaves the program's name as title, and that the box's parent is the main window.
TEST_P(MessageBoxTest, ShowsTheTextAndMapsTheAnswer)
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    onModal = [&](QDialog& d) {
        // A reference dynamic_cast throws if the modal dialog is not a QMessageBox, which fails
        // the test.
        auto& box = dynamic_cast<QMessageBox&>(d);
        title = box.windowTitle();
        text = box.text();
        icon = box.icon();
        EXPECT_EQ(box.parentWidget(), &mainWindow);
        return GetParam().userChoice;
    };
    const auto answer = notices.messageBox("Zeile 1\r\nZeile 2", platform::Notices::Icon::Information, "",
                                           GetParam().buttons);
    EXPECT_EQ(answer, GetParam().expected);
    EXPECT_EQ(title, "Korvi");
    EXPECT_EQ(text, "Zeile 1\nZeile 2");
    EXPECT_EQ(icon, QMessageBox::Information);
}

// ClosedBox shows that result 0 with Yes/No buttons maps to No.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageBoxTest,
    ::testing::Values(BoxCase{"Ok", platform::Notices::Buttons::Ok, QMessageBox::Ok, platform::Notices::Answer::Ok},
                      BoxCase{"Yes", platform::Notices::Buttons::YesNo, QMessageBox::Yes, platform::Notices::Answer::Yes},
                      BoxCase{"No", platform::Notices::Buttons::YesNo, QMessageBox::No, platform::Notices::Answer::No},
                      BoxCase{"ClosedBox", platform::Notices::Buttons::YesNo, 0, platform::Notices::Answer::No}),
    [](const auto& info) { return std::string(info.param.name); });

// Two reports in a row: the second dialog's text holds only its own error, and its owner is the
// main window unless a window is passed, as for the second call.
TEST_F(DialogNoticesTest, ErrorReportsAreFreshAndOwnedByTheGivenWindow)
{
    QStringList texts;
    QList<QWidget*> owners;
    onModal = [&](QDialog& d) {
        auto& error = dynamic_cast<app::frmError&>(d);
        texts << error.reportText();
        owners << error.parentWidget();
        return 0;
    };
    QWidget updateDialog;
    // A support address is stored in the settings before either report is made.
    settings.SaveRegistryString("SupportAddress", "hilfe@example.invalid");
    notices.errorReport(platform::RuntimeError(9, "erste"), "Main.File.KVI.ReadKVIFile");
    notices.errorReport(platform::RuntimeError(53, "zweite"), "Update.DownloadCompleted", &updateDialog);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_FALSE(texts[1].contains("erste"));
    EXPECT_TRUE(texts[1].contains("Update.DownloadCompleted"));
    EXPECT_EQ(owners, (QList<QWidget*>{&mainWindow, &updateDialog}));
}

// The model sets ErrorFunction to the tag while the dialog runs and empties it once the dialog
// returns.
TEST_F(DialogNoticesTest, TheModelEmptiesErrorFunctionAfterTheDialog)
{
    QWidget canvas;
    project::DesignModel model(&canvas, &notices);
    QString during;
    onModal = [&](QDialog&) {
        during = model.ErrorFunction;
        return 0;
    };
    model.reportFailure("Main.File.Java.GenerateCode", platform::RuntimeError(6, "x"));
    EXPECT_EQ(during, "Main.File.Java.GenerateCode");
    EXPECT_EQ(model.ErrorFunction, "");
}

struct PercentCase
{
    const char* name;
    int value;
    const char* shown;
};

class LoadingPercentTest : public DialogNoticesTest, public ::testing::WithParamInterface<PercentCase>
{
};

// With maximum 8, value 1 gives 12.5, which goes to the even 12; value 3 gives 37.5, which goes to
// 38; 0 and 8 give the ends.
TEST_P(LoadingPercentTest, ShowsThePercentRoundedHalfToEven)
{
    notices.loadingShow();
    notices.loadingMaximum(8);
    notices.loadingValue(GetParam().value);
    EXPECT_EQ(notices.loadingWindow()->lblStatus()->text(), QString(GetParam().shown));
    notices.loadingClose();
    // After loadingClose the window pointer is null, so a later call needs a new loadingShow.
    EXPECT_EQ(notices.loadingWindow(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadingPercentTest,
                         ::testing::Values(PercentCase{"One", 1, "12 %"}, PercentCase{"Three", 3, "38 %"},
                                           PercentCase{"All", 8, "100 %"}, PercentCase{"None", 0, "0 %"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A value above the maximum throws RuntimeError 380; a second loadingShow without a close sets the
// process text and the percent back to their defaults.
TEST_F(DialogNoticesTest, LoadingWindowIsFreshAndFailsOutsideItsRange)
{
    notices.loadingShow();
    app::frmLoading* first = notices.loadingWindow();
    EXPECT_EQ(first->parentWidget(), &mainWindow);
    EXPECT_EQ(first->windowTitle(), "Korvi - Ladevorgang . . .");
    // An empty process text is shown as empty and is not replaced by the default.
    notices.loadingProcess("");
    EXPECT_EQ(first->lblProcess()->text(), "");
    notices.loadingMaximum(8);
    try {
        notices.loadingValue(9);
        ADD_FAILURE() << "no failure";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), 380);
    }
    notices.loadingShow();
    EXPECT_EQ(notices.loadingWindow()->lblProcess()->text(), "Lade Komponenten . . .");
    EXPECT_EQ(notices.loadingWindow()->lblStatus()->text(), "0 %");
    notices.loadingClose();
}

// The clock here stands still unless the test adds IntervalMs, and the yield returns false without
// running the event loop, so only the pace decides what shows.
TEST_F(DialogNoticesTest, TheNextLoadOpensTheWindowAsNew)
{
    std::int64_t now = 0;
    notices.setLoadingPace(app::LoadingPace([&] { return now; }));
    notices.setLoadingYield(app::LoadingYield([] { return false; }));
    notices.loadingShow();
    notices.loadingMaximum(8);
    notices.loadingProcess("Lade SQL-Daten . . .");
    // One interval passes before the steps, so the window shows and ends at 100 %.
    now += app::LoadingPace::IntervalMs;
    for (int v = 1; v <= 8; ++v)
        notices.loadingValue(v);
    app::frmLoading* first = notices.loadingWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->lblStatus()->text(), "100 %");
    notices.loadingClose();
    EXPECT_EQ(notices.loadingWindow(), nullptr);
    EXPECT_FALSE(first->isVisible());

    // A second load after a close gets a window that is hidden and holds the defaults.
    notices.loadingShow();
    app::frmLoading* second = notices.loadingWindow();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(second->lblProcess()->text(), "Lade Komponenten . . .");
    EXPECT_EQ(second->lblStatus()->text(), "0 %");
    EXPECT_EQ(second->pgStatus()->value(), 0);
    // Its pace starts again: the end of a load that showed nothing yet does
    // not show, a step an interval later does.
    notices.loadingMaximum(4);
    // At the same clock time as loadingShow, even the last step of 4 is not shown; an interval
    // later step 1 of 4 shows 25 %.
    notices.loadingValue(4);
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(second->lblStatus()->text(), "0 %");
    now += app::LoadingPace::IntervalMs;
    notices.loadingValue(1);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->lblStatus()->text(), "25 %");
    EXPECT_EQ(second->pgStatus()->value(), 1);
    notices.loadingClose();
    EXPECT_EQ(notices.loadingWindow(), nullptr);
}

// A posted event is handled inside one value step; a key typed meanwhile
// waits for the next full pass of the event loop.
class KeyCounter : public QWidget
{
public:
    int keys = 0;
    int posted = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++keys; }
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            ++posted;
        return QWidget::event(e);
    }
};

// A posted User event and a key press queued through the window system interface are both pending;
// the value step handles only the posted one, and the key arrives with the processEvents after the
// close.
TEST_F(DialogNoticesTest, AValueStepHandlesPendingEventsButNoUserInput)
{
    KeyCounter target;
    target.show();
    target.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&target));
    target.setFocus();
    notices.loadingShow();
    notices.loadingMaximum(4);
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        target.windowHandle(), QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    notices.loadingValue(1);
    EXPECT_EQ(target.posted, 1);
    EXPECT_EQ(target.keys, 0);
    notices.loadingClose();
    QCoreApplication::processEvents();
    EXPECT_EQ(target.keys, 1);
}

// The counting yield still runs a real event loop pass each time; the count must be at least one
// and stay under LoadingYield::MaxPasses.
TEST_F(DialogNoticesTest, AValueStepWithNothingPendingMakesOnlyAFewPasses)
{
    int passes = 0;
    notices.setLoadingYield(app::LoadingYield([&] {
        ++passes;
        return app::LoadingYield::eventLoopPass();
    }));
    notices.loadingShow();
    notices.loadingMaximum(4);
    // Handles what showing the window left pending before passes is reset, so only the step's own
    // passes are counted.
    QCoreApplication::processEvents();
    passes = 0;
    notices.loadingValue(1);
    EXPECT_GE(passes, 1);
    EXPECT_LT(passes, app::LoadingYield::MaxPasses);
    notices.loadingClose();
}

// A design of labels written by the program itself, with one blank line
// inserted after the given record and the file sealed again.
QByteArray labelsFile(int count, int blankAfter)
{
    platform::RecordingNotices quiet;
    QWidget canvas;
    project::DesignModel model(&canvas, &quiet);
    for (int i = 1; i <= count; ++i) {
        components::ComponentList& list = model.list(1);
        components::DesignComponent* c = list.load(list.count());
        c->Move(10 * i, 10 * i, 80, 20);
        c->setObjectName(QString("hatEtikett%1").arg(i));
        c->setVisible(true);
    }
    QByteArray text = platform::encodeCp1252(project::GenerateKVICode(model));
    // Drops anything after the last CRLF, so the split below ends in one empty piece that
    // removeLast takes away.
    text.truncate(text.lastIndexOf("\r\n") + 2);
    QByteArrayList lines = text.split('\n');
    for (QByteArray& l : lines)
        l.chop(1);
    lines.removeLast();
    if (blankAfter > 0)
        lines.insert(lines.indexOf("#Begin.Korvi.Components") + blankAfter + 1, QByteArray());
    // The lines are sealed again after the edit, so the file's digest matches its changed content.
    return testsupport::sealed(lines);
}

struct PacedLoadCase
{
    const char* name;
    // How far the clock moves on each read: 0 never reaches the interval, IntervalMs reaches it on
    // every read.
    std::int64_t msPerClockRead;
    bool everyStep;
};

class PacedLoadTest : public DialogNoticesTest, public ::testing::WithParamInterface<PacedLoadCase>
{
};

// What the loading window shows while the event loop runs during a load:
// a quick load nothing at all, a slow one every step.
TEST_P(PacedLoadTest, AQuickLoadShowsNothingAndASlowOneItsProgress)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("etiketten.kvi");
    platform::writeFileBytes(path, labelsFile(12, 0));
    std::int64_t now = 0;
    // Every read moves the clock by the case's step, so a quick load never passes the interval and
    // a slow one passes it at each step.
    notices.setLoadingPace(app::LoadingPace([&] { return now += GetParam().msPerClockRead; }));
    QStringList shown;
    bool everVisible = false;
    // Records the status text at each yield, skipping repeats, and notes whether the window was
    // ever visible.
    notices.setLoadingYield(app::LoadingYield([&] {
        const QString text = notices.loadingWindow()->lblStatus()->text();
        everVisible = everVisible || notices.loadingWindow()->isVisible();
        if (shown.isEmpty() || shown.back() != text)
            shown << text;
        return app::LoadingYield::eventLoopPass();
    }));
    QWidget canvas;
    project::DesignModel model(&canvas, &notices);
    ASSERT_TRUE(project::ReadKVIFile(model, path));
    ASSERT_EQ(model.visibleComponents().size(), 12u);
    // A step per line from the sixth to the one before the digest's marker.
    const int steps = int(platform::readFileBytes(path).count("\r\n")) - 6;
    if (GetParam().everyStep) {
        EXPECT_EQ(shown.size(), steps) << shown.join(", ").toStdString();
        EXPECT_EQ(shown.value(shown.size() - 1), "100 %");
        EXPECT_TRUE(everVisible);
    } else {
        // A quick load never shows a percent, not even 0 %.
        EXPECT_EQ(shown, QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PacedLoadTest,
                         ::testing::Values(PacedLoadCase{"Quick", 0, false},
                                           PacedLoadCase{"Slow", app::LoadingPace::IntervalMs, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogNoticesTest, AFailingLoadClosesTheLoadingWindowBeforeTheReport)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kaputt.kvi");
    // The blank line inserted after the first record is what makes this load fail.
    platform::writeFileBytes(path, labelsFile(3, 1));
    QWidget canvas;
    project::DesignModel model(&canvas, &notices);
    bool loadingOpenAtReport = true;
    QString tag;
    // Runs when the error dialog opens: records whether the loading window still exists and which
    // tag the model holds at that moment.
    onModal = [&](QDialog& d) {
        loadingOpenAtReport = notices.loadingWindow() != nullptr;
        tag = model.ErrorFunction;
        EXPECT_NE(dynamic_cast<app::frmError*>(&d), nullptr);
        return 0;
    };
    project::ReadKVIFile(model, path);
    EXPECT_EQ(tag, "Main.File.KVI.ReadKVIFile");
    EXPECT_FALSE(loadingOpenAtReport);
}

} // namespace
