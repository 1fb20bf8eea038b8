#pragma once
// The notices of the main window: passes everything on to the program's
// notices, and holds the canvas's repaints from the moment the loading
// window opens until it closes, so that a project loads without a repaint
// of the canvas per line and shows in full once the window is gone.
//
// The loading window is told of a new value only when it shows something
// new: another percentage, or the last line. A value per line would repaint
// its bar and run its event passes once per line of the file. A value the
// window refuses (outside 0..maximum) is passed on all the same.
#include "platform/Notices.h"

namespace app {

class DesignCanvas;

class LoadingCanvasNotices : public platform::Notices
{
public:
    LoadingCanvasNotices(platform::Notices& inner, DesignCanvas& canvas);
    ~LoadingCanvasNotices() override;

    Answer messageBox(const QString& text, Icon icon, const QString& title, Buttons buttons) override;
    void errorReport(const platform::RuntimeError& error, const QString& errorFunction,
                     QWidget* owner = nullptr) override;
    void loadingShow() override;
    void loadingMaximum(int maximum) override;
    void loadingValue(int value) override;
    void loadingProcess(const QString& text) override;
    void loadingClose() override;

    platform::Notices& inner() const { return m_inner; }

private:
    void release();

    platform::Notices& m_inner;
    DesignCanvas& m_canvas;
    bool m_holding = false;
    platform::LoadingProgress m_progress;
    int m_shownPercent = -1;   // what the window shows; -1 before the first value
};

} // namespace app
