#pragma once
// A main window on in-memory settings, recording notices and a modal runner
// that never blocks, shown offscreen with its inner area at the start size.
// The notices may be any recording kind that watches the load more closely.
#include "app/state/AppState.h"
#include "app/state/ModalRunner.h"
#include "app/state/SettingsStore.h"
#include "app/window/frmMain.h"
#include "platform/Notices.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace apptest {

template <class WindowNotices = platform::RecordingNotices>
class MainWindowFixtureWith : public testing::Test
{
protected:
    // Builds the window; settings and state may be filled before.
    app::frmMain& build()
    {
        modal.setHook([](QDialog&) { return 0; });
        window = std::make_unique<app::frmMain>(state, settings, notices, modal);
        return *window;
    }
    app::frmMain& buildAndShow()
    {
        build();
        window->show();
        settle();
        return *window;
    }
    // Lets posted events (resizes of the shown window, repaints) run.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // Gives the inner area the size and waits until the layout has seen it.
    void setInnerSize(int width, int height)
    {
        const QSize wanted(width, height);
        window->resize(window->size() + (wanted - window->innerArea()->size()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->innerArea()->size() == wanted; }, 30000));
        settle();
    }

    void TearDown() override { window.reset(); }

    app::MemorySettingsStore settings;
    app::AppState state;
    WindowNotices notices;
    app::ModalRunner modal;
    std::unique_ptr<app::frmMain> window;
};

using MainWindowFixture = MainWindowFixtureWith<>;

} // namespace apptest
