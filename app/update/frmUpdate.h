#pragma once
// The online update: compares the running program's version and the loaded
// Vantrel library's version with the newest ones named by the version list
// on the update host, and on "Download" fetches the matching setup and its
// publisher signature into a private folder, verifies it, starts it and
// ends Korvi.
//
// The caller runs Form_Load and then shows the dialog at once: the version
// list loads in the background while the dialog says so with a busy
// indicator and an "Abbrechen" button that ends the wait and closes the
// dialog. When the list fails the user is told and the dialog closes.
// Form_Load returns false only when the dialog is closed already and must
// not be shown. Closing the dialog stops a running download and deletes
// its partial file.
//
// The setup is verified once it is in, and again after the user has
// confirmed: the bytes read for that second check, through the open
// private folder, are written to a fresh private copy, which is started.
// Each check runs off the window's thread, with the busy indicator and an
// "Abbrechen" that stops the update and keeps the dialog open.
#include "app/update/NetworkServices.h"
#include "app/update/PrivateFolder.h"
#include "app/update/SignatureCheck.h"
#include "app/update/UpdateFiles.h"
#include "app/update/VersionListDownload.h"
#include "app/update/cDownload.h"

#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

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
class SetupCheck;
class SettingsStore;

struct UpdateOptions
{
    QString updateFolder = UpdateFiles::standardUpdateFolder();
    QString cacheFolder = UpdateFiles::standardCacheFolder();
    // Limits used when their settings are absent or not positive.
    int versionListTimeoutMs = VersionListDownload::DefaultTimeoutMs;
    int stallLimitMs = cDownload::DefaultStallLimitMs;
    int probeDeadlineMs = cDownload::DefaultProbeDeadlineMs;
    int blockDeadlineMs = cDownload::DefaultBlockDeadlineMs;
    qint64 maxSetupBytes = cDownload::DefaultMaxSize;
    // The local library version; empty: the version of the loaded Vantrel
    // file ("" when it reports none).
    std::function<QString()> libraryVersion;
    // Asked after the user has agreed to install and before the setup is
    // started and the program ended (for instance whether to save a changed
    // design first); false: nothing is started and the designer goes on.
    // Empty: go on.
    std::function<bool()> mayEndProgram;
    // The transport, the version-list fetch and the signature check; null:
    // the program's own over Qt Network and libcrypto. They must outlive
    // the dialog.
    NetworkServices* network = nullptr;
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
    // Limits, whole numbers: seconds for the whole version list, without
    // data, for the size probe (connecting included) and per block; the
    // largest setup in MiB.
    static const char* const ListSecondsSetting;  // "UpdateListSeconds"
    static const char* const StallSecondsSetting; // "UpdateStallSeconds"
    static const char* const ProbeSecondsSetting; // "UpdateProbeSeconds"
    static const char* const BlockSecondsSetting; // "UpdateBlockSeconds"
    static const char* const MaxMegabytesSetting; // "UpdateMaxMegabytes"
    static const char* const LoadingListStatus;   // "Lade Versionsverzeichnisliste …"
    static const char* const DefaultHost;
    static const char* const VersionListName; // "korvi_version.ver"
    static const char* const ErrorTag;        // "Update.DownloadCompleted"

    frmUpdate(SettingsStore& settings, platform::Notices& notices, Launcher& launcher,
              UpdateOptions options = UpdateOptions(), QWidget* parent = nullptr);
    ~frmUpdate() override;

    // ---- handlers
    // Window load: fills the local versions and starts loading the list;
    // false when the dialog is closed already.
    bool Form_Load();
    void cmdDownload_Click();
    // Ends the wait for the version list and closes the dialog.
    void cmdCancel_Click();
    void cDown_Start();
    void cDown_Progress(qint32 received, qint32 total);
    void cDown_Finished();
    // Closes the dialog (ends its modal display).
    void Unload();

    // ---- state
    const QStringList& SetupURLs() const { return m_setupUrls; }
    const QString& SetupFileName() const { return m_setupFileName; }
    // The setup's full path in the private folder ("" before a download).
    const QString& SetupFile() const { return m_setupFile; }
    QString versionListFile() const;
    bool isLoadingList() const { return m_loadingList; }
    // The version list loaded and was understood.
    bool listLoaded() const { return m_listLoaded; }
    bool isDownloading() const { return m_phase != Phase::Idle; }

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
    TcpTransport* wSock() const;

protected:
    void done(int result) override;

private:
    // Check: the setup's signature is checked once it is in; Recheck: again
    // after the user agreed, from the bytes then started.
    enum class Phase { Idle, Setup, Signature, Check, Recheck };

    void LoadVersionList();
    void versionListFinished(bool ok);
    bool EvaluateVersionList(const QByteArray& list);
    void endListWait();
    void showBusy(bool busy);
    int settingMs(const char* name, int fallbackMs) const;
    // Tells the user that the update ended (why: the list failed, unless
    // given) and closes the dialog.
    void failVersionList(const QString& why = QString());
    void SetStatus(const QString& text);
    void downloadFailed();
    void startSetup();
    // Reads and verifies the setup off the window's thread, with the busy
    // indicator and "Abbrechen" shown; checkFinished() goes on.
    void startCheck(Phase phase);
    bool isChecking() const;
    // Drops the running check and its setup; "Download" may start again.
    void endCheck();
    void checkFinished(bool verified);
    // Starts a fresh copy of the setup's bytes in the verified message.
    void launch(const QByteArray& message, qsizetype headLength);
    void stopDownload();

    SettingsStore& m_settings;
    platform::Notices& m_notices;
    Launcher& m_launcher;
    UpdateOptions m_options;
    NetworkServices& m_network;
    cDownload* m_down = nullptr;
    std::unique_ptr<VersionListDownload> m_list;
    SetupCheck* m_check = nullptr;
    // Shared with a check still reading through it.
    std::shared_ptr<PrivateFolder> m_folder;
    bool m_loadingList = false;
    bool m_listLoaded = false;
    bool m_closed = false;

    QString m_localVersion;
    QString m_localLibraryVersion;
    QString m_remoteVersion;
    QString m_remoteLibraryVersion;
    QStringList m_setupUrls;
    QString m_setupFileName;
    QString m_setupUrl;
    QString m_setupFile;
    QString m_setupVersion; // the version the signature must name
    SetupRole m_setupRole = SetupRole::Program;
    QByteArray m_signature;
    qint32 m_lastTotal = 0;
    Phase m_phase = Phase::Idle;
};

} // namespace app
