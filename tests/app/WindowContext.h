#pragma once
// What the program's windows are made from in the tests that build each of
// them on its own: settings in memory, the program-wide state, recording
// notices and a design model on a canvas of its own.
#include "app/state/AppState.h"
#include "app/state/SettingsStore.h"
#include "platform/Notices.h"
#include "project/DesignModel.h"

#include <QTemporaryDir>
#include <QWidget>

namespace apptest {

struct WindowContext
{
    app::MemorySettingsStore settings;
    app::AppState state;
    platform::RecordingNotices notices;
    QWidget canvas;
    project::DesignModel model{&canvas, &notices};
    QTemporaryDir folder; // for windows that keep files
};

} // namespace apptest
