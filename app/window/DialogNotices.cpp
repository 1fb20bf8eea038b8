/*
 * Shows the program's notices with Qt widgets: message boxes and the error dialog run through the
 * modal runner, owned by the main window unless another owner is given. The loading window is made
 * on the first show and kept hidden between loads. The maximum, value and process calls throw
 * unless a show came first. Changing the yield or pace, or the main window, drops the kept window,
 * so the next show builds it anew with them.
 */
#include "app/window/DialogNotices.h"

#include "app/state/ModalRunner.h"
#include "app/state/SettingsStore.h"
#include "app/dialogs/frmError.h"
#include "app/dialogs/frmLoading.h"
#include "platform/QuestionKeys.h"

#include <QMessageBox>

namespace app {

namespace {
QMessageBox::Icon boxIcon(platform::Notices::Icon icon)
{
    // Exclamation maps to Warning; None falls through to NoIcon.
    switch (icon) {
    case platform::Notices::Icon::Information: return QMessageBox::Information;
    case platform::Notices::Icon::Exclamation: return QMessageBox::Warning;
    case platform::Notices::Icon::Critical: return QMessageBox::Critical;
    case platform::Notices::Icon::Question: return QMessageBox::Question;
    case platform::Notices::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

DialogNotices::DialogNotices(ModalRunner& modal, const SettingsStore& settings)
    : m_modal(modal), m_settings(settings)
{
}

DialogNotices::~DialogNotices()
{
    delete m_loading;
}

QString DialogNotices::supportAddress(const SettingsStore& settings)
{
    return settings.GetRegistryString(QStringLiteral("SupportAddress"), QStringLiteral("support@example.invalid"));
}

platform::Notices::Answer DialogNotices::messageBox(const QString& text, Icon icon, const QString& title,
                                                     Buttons buttons)
{
    // An empty title becomes the program's name, and Windows line ends become single newlines so
    // each line break shows once.
    QMessageBox box(boxIcon(icon), title.isEmpty() ? QStringLiteral("Korvi") : title,
                    QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                    buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    m_mainWindow);
    platform::setYesNoKeys(box);
    const int result = m_modal.run(box);
    // An Ok box answers Ok whatever the runner returned; a YesNo box counts anything but Yes,
    // closing it included, as No.
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void DialogNotices::errorReport(const platform::RuntimeError& error, const QString& errorFunction, QWidget* owner)
{
    frmError dialog(error.number(), error.description(), errorFunction, supportAddress(m_settings),
                    owner ? owner : m_mainWindow.data());
    m_modal.run(dialog);
}

frmLoading& DialogNotices::loading()
{
    // A load must be open: the hidden window kept between loads does not count.
    if (!m_loadingOpen || !m_loading)
        throw platform::RuntimeError::objectNotSet();
    return *m_loading;
}

void DialogNotices::loadingShow()
{
    // One window serves every load: it opens again as a fresh one would.
    // It comes on screen with the first step that its pace shows.
    if (m_loading && m_loading->parentWidget() != m_mainWindow)
        dropLoadingWindow();
    if (m_loading)
        m_loading->reset();
    else
        m_loading = new frmLoading(m_mainWindow, m_yield, m_pace);
    m_loadingOpen = true;
}

void DialogNotices::loadingMaximum(int maximum) { loading().setMaximum(maximum); }

void DialogNotices::loadingValue(int value) { loading().setValue(value); }

void DialogNotices::loadingProcess(const QString& text) { loading().setProcess(text); }

void DialogNotices::loadingClose()
{
    // Only hidden, so the next loadingShow can reset and reuse it.
    m_loadingOpen = false;
    if (m_loading)
        m_loading->hide();
}

void DialogNotices::setLoadingYield(LoadingYield yield)
{
    m_yield = std::move(yield);
    // The kept window holds the old yield; dropping it makes the next show build one with the new
    // yield.
    dropLoadingWindow();
}

void DialogNotices::setLoadingPace(LoadingPace pace)
{
    m_pace = std::move(pace);
    dropLoadingWindow();
}

void DialogNotices::dropLoadingWindow()
{
    m_loadingOpen = false;
    delete m_loading;
}

} // namespace app
