#include "WindowLoad.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#ifdef KORVI_BENCH_WINDOW
#include "app/state/AppState.h"
#include "app/window/DialogNotices.h"
#include "app/state/ModalRunner.h"
#include "app/state/SettingsStore.h"
#include "app/window/frmMain.h"
#include "project/DesignModel.h"
#include "project/KVIReader.h"

#include <QDialog>
#endif

namespace bench {

namespace {
[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "korvi_bench: %s\n", what);
    std::exit(1);
}

void letEventsRun()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
} // namespace

#ifdef KORVI_BENCH_WINDOW

// A notice box or error dialog would mean the load failed.
struct WindowLoad::Parts
{
    Parts() : notices(modal, settings), window(state, settings, notices, modal)
    {
        modal.setHook([this](QDialog&) {
            failed = true;
            return 0;
        });
        notices.setMainWindow(&window);
        window.show();
        letEventsRun();
    }
    app::MemorySettingsStore settings;
    app::AppState state;
    app::ModalRunner modal;
    app::DialogNotices notices;
    app::frmMain window;
    bool failed = false;
};

WindowLoad::WindowLoad() : m_parts(std::make_unique<Parts>()) {}
WindowLoad::~WindowLoad() = default;
bool WindowLoad::available() { return true; }

void WindowLoad::load(const QString& path, int expected)
{
    project::ReadKVIFile(m_parts->window.model(), path);
    letEventsRun();
    if (m_parts->failed)
        fail("loading through the main window reported a failure");
    if (static_cast<int>(m_parts->window.model().visibleComponents().size()) != expected)
        fail("loading through the main window gave another number of components");
}

void WindowLoad::clear()
{
    m_parts->window.model().newProject();
    letEventsRun();
}

#else

struct WindowLoad::Parts
{
};
WindowLoad::WindowLoad() = default;
WindowLoad::~WindowLoad() = default;
bool WindowLoad::available() { return false; }
void WindowLoad::load(const QString&, int) {}
void WindowLoad::clear() {}

#endif

} // namespace bench
