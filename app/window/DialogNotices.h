#pragma once
// The program's notices: German message boxes, the error dialog and the
// loading window. Every modal window goes through the modal runner, so
// tests see the dialogs without blocking.
#include "app/dialogs/LoadingYield.h"
#include "app/dialogs/frmLoading.h"
#include "platform/Notices.h"

#include <QPointer>
#include <QWidget>
#include <functional>

namespace app {

class ModalRunner;
class SettingsStore;

class DialogNotices : public platform::Notices
{
public:
    DialogNotices(ModalRunner& modal, const SettingsStore& settings);
    ~DialogNotices() override;

    // The window that owns the dialogs when no other owner is given.
    void setMainWindow(QWidget* window) { m_mainWindow = window; }
    // The yield and the pace of the loading window (tests count passes
    // through the one and set the clock of the other).
    void setLoadingYield(LoadingYield yield);
    void setLoadingPace(LoadingPace pace);

    Answer messageBox(const QString& text, Icon icon, const QString& title, Buttons buttons) override;
    void errorReport(const platform::RuntimeError& error, const QString& errorFunction,
                     QWidget* owner = nullptr) override;
    void loadingShow() override;
    void loadingMaximum(int maximum) override;
    void loadingValue(int value) override;
    void loadingProcess(const QString& text) override;
    void loadingClose() override;

    // The open loading window, if any. A closed one is kept hidden for the
    // next load.
    frmLoading* loadingWindow() const { return m_loadingOpen ? m_loading.data() : nullptr; }

    // The setting with the support address shown in the error dialog.
    static QString supportAddress(const SettingsStore& settings);

private:
    frmLoading& loading();
    void dropLoadingWindow();

    ModalRunner& m_modal;
    const SettingsStore& m_settings;
    QPointer<QWidget> m_mainWindow;
    QPointer<frmLoading> m_loading;
    bool m_loadingOpen = false;
    LoadingYield m_yield;
    LoadingPace m_pace;
};

} // namespace app
