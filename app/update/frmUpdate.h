#pragma once
// The online update's window: shows an UpdateFlow (the versions compared,
// the download's progress and the status) and hands it the user's clicks.
//
// The caller runs Form_Load and then shows the dialog at once: the version
// list loads in the background while the dialog says so with a busy
// indicator and an "Abbrechen" button that ends the wait and closes the
// dialog. When the list fails the user is told and the dialog closes.
// Form_Load returns false only when the dialog is closed already and must
// not be shown. Closing the dialog stops a running download and deletes
// its partial file. While a setup is checked, the busy indicator and
// "Abbrechen" show again; "Abbrechen" then stops the update and keeps the
// dialog open.
#include "app/update/UpdateFlow.h"

#include <QDialog>
#include <QStringList>
#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace components {
class dFortschritt;
}
namespace platform {
class Notices;
}

namespace app {

class Launcher;
class SettingsStore;

class frmUpdate : public QDialog
{
    Q_OBJECT
public:
    // The network services must outlive the dialog.
    frmUpdate(SettingsStore& settings, platform::Notices& notices, Launcher& launcher, NetworkServices& network,
              UpdateOptions options = UpdateOptions(), QWidget* parent = nullptr);
    ~frmUpdate() override;

    UpdateFlow& flow() const { return *m_flow; }

    // ---- handlers
    // Window load: fills the local versions and starts loading the list;
    // false when the dialog is closed already.
    bool Form_Load();
    void cmdDownload_Click();
    // Ends the wait for the version list and closes the dialog.
    void cmdCancel_Click();
    // Closes the dialog (ends its modal display).
    void Unload();

    // ---- state, the flow's
    const QStringList& SetupURLs() const { return m_flow->SetupURLs(); }
    const QString& SetupFileName() const { return m_flow->SetupFileName(); }
    // The setup's full path in the private folder ("" before a download).
    const QString& SetupFile() const { return m_flow->SetupFile(); }
    QString versionListFile() const { return m_flow->versionListFile(); }
    bool isLoadingList() const { return m_flow->isLoadingList(); }
    // The version list loaded and was understood.
    bool listLoaded() const { return m_flow->listLoaded(); }
    bool isDownloading() const { return m_flow->isDownloading(); }

    // ---- controls, named as in the window
    QLabel* picLogo;
    QLabel* lblHeading;
    QGroupBox* fraVersions;
    std::array<QLabel*, 2> lblVersionLocal;
    std::array<QLabel*, 2> lblCompare;
    std::array<QLabel*, 2> lblVersionRemote;
    QGroupBox* fraUpdate;
    QLabel* lblComponentCaption;
    QLabel* lblComponent;
    components::dFortschritt* pgStatus;
    QLabel* lblPercent;
    QPushButton* cmdDownload;
    QProgressBar* pgBusy;     // shown while the version list loads
    QPushButton* cmdCancel;   // "Abbrechen", shown while the version list loads
    QLabel* lblStatus;
    // The downloader's connection, bound by Form_Load (null before).
    TcpTransport* wSock() const { return m_flow->wSock(); }

protected:
    void done(int result) override;

private:
    void showBusy(bool busy);

    std::unique_ptr<UpdateFlow> m_flow;
};

} // namespace app
