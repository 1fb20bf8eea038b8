#pragma once
// The online update: compares the running program's version and the loaded
// Vantrel library's version with the newest ones named by the version list
// on the update host, and on "Download" fetches the matching setup and its
// publisher signature into a private folder, verifies it, starts it and
// ends Korvi.
//
// The caller runs Form_Load before showing the dialog: when it returns
// false the version list failed, the user was told, and the dialog is
// closed and must not be shown. Closing the dialog stops a running
// download and deletes its partial file.
#include "app/update/UpdateFiles.h"
#include "app/update/VersionListDownload.h"
#include "app/update/cDownload.h"

#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QTcpSocket;

namespace components {
class dFortschritt;
}
namespace platform {
class Notices;
}

namespace app {

class Launcher;
class SettingsStore;

struct UpdateOptions
{
    QString updateFolder = UpdateFiles::standardUpdateFolder();
    QString cacheFolder = UpdateFiles::standardCacheFolder();
    int versionListTimeoutMs = VersionListDownload::DefaultTimeoutMs;
    int stallLimitMs = cDownload::DefaultStallLimitMs;
    // The local library version; empty: the version of the loaded Vantrel
    // file ("" when it reports none).
    std::function<QString()> libraryVersion;
};

class frmUpdate : public QDialog
{
    Q_OBJECT
public:
    // Settings read (never written) by the update: the host of the version
    // list ("name" or "name:port") and the trusted publisher's Ed25519
    // public key, base64.
    static const char* const HostSetting;
    static const char* const KeySetting;
    static const char* const DefaultHost;
    static const char* const VersionListName; // "korvi_version.ver"
    static const char* const ErrorTag;        // "Update.DownloadCompleted"

    frmUpdate(SettingsStore& settings, platform::Notices& notices, Launcher& launcher,
              UpdateOptions options = UpdateOptions(), QWidget* parent = nullptr);
    ~frmUpdate() override;

    // ---- handlers
    // Window load: false when the failure path closed the dialog.
    bool Form_Load();
    void cmdDownload_Click();
    void cDown_Start();
    void cDown_Progress(qint32 received, qint32 total);
    void cDown_Finished();
    // Closes the dialog (ends its modal display).
    void Unload();

    // ---- state
    const QString& LocalVersion() const { return m_localVersion; }
    const QString& LocalLibraryVersion() const { return m_localLibraryVersion; }
    const QString& RemoteVersion() const { return m_remoteVersion; }
    const QString& RemoteLibraryVersion() const { return m_remoteLibraryVersion; }
    const QStringList& SetupURLs() const { return m_setupUrls; }
    const QString& SetupFileName() const { return m_setupFileName; }
    // The setup's full path in the private folder ("" before a download).
    const QString& SetupFile() const { return m_setupFile; }
    QString versionListFile() const;
    bool isDownloading() const { return m_phase != Phase::Idle; }
    cDownload& cDown() { return *m_down; }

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
    QLabel* lblStatus;
    QTcpSocket* wSock;

protected:
    void done(int result) override;

private:
    enum class Phase { Idle, Setup, Signature };

    bool LoadVersionList();
    void failVersionList();
    void SetStatus(const QString& text);
    void downloadFailed();
    void startSetup();
    void stopDownload();

    SettingsStore& m_settings;
    platform::Notices& m_notices;
    Launcher& m_launcher;
    UpdateOptions m_options;
    cDownload* m_down = nullptr;

    QString m_localVersion;
    QString m_localLibraryVersion;
    QString m_remoteVersion;
    QString m_remoteLibraryVersion;
    QStringList m_setupUrls;
    QString m_setupFileName;
    QString m_setupUrl;
    QString m_setupFile;
    qint32 m_lastTotal = 0;
    Phase m_phase = Phase::Idle;
};

} // namespace app
