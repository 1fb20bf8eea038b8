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
    // The yield of the loading windows (tests count passes through it).
    void setLoadingYield(LoadingYield yield) { m_yield = std::move(yield); }

    Answer messageBox(const QString& text, Icon icon, const QString& title, Buttons buttons) override;
    void errorReport(const platform::RuntimeError& error, const QString& errorFunction,
                     QWidget* owner = nullptr) override;
    void loadingShow() override;
    void loadingMaximum(int maximum) override;
    void loadingValue(int value) override;
    void loadingProcess(const QString& text) override;
    void loadingClose() override;

    // The open loading window, if any.
    frmLoading* loadingWindow() const { return m_loading; }

    // The setting with the support address shown in the error dialog.
    static QString supportAddress(const SettingsStore& settings);

private:
    frmLoading& loading();

    ModalRunner& m_modal;
    const SettingsStore& m_settings;
    QPointer<QWidget> m_mainWindow;
    QPointer<frmLoading> m_loading;
    LoadingYield m_yield;
};

} // namespace app
