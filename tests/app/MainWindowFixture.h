#pragma once
// A main window on in-memory settings, recording notices and a modal runner
// that never blocks, shown offscreen with its inner area at the start size.
#include "app/AppState.h"
#include "app/ModalRunner.h"
#include "app/SettingsStore.h"
#include "app/frmMain.h"
#include "platform/Notices.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace apptest {

class MainWindowFixture : public testing::Test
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
    platform::RecordingNotices notices;
    app::ModalRunner modal;
    std::unique_ptr<app::frmMain> window;
};

} // namespace apptest
