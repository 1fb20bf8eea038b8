#pragma once
// The online update's run, apart from the window that shows it: compares the
// running program's version and the loaded Vantrel library's version with
// the newest ones named by the version list on the update host, and on
// download fetches the matching setup and its publisher signature into a
// private folder, verifies it, starts it and ends Korvi.
//
// load() starts loading the version list in the background and returns at
// once; the flow is busy meanwhile, and cancel() ends the wait and closes
// it. When the list fails the user is told and the flow closes. close()
// stops a running download and deletes its partial file.
//
// The setup is verified once it is in, and again after the user has
// confirmed: the bytes read for that second check, through the open
// private folder, are written to a fresh private copy, which is started.
// Each check runs off the caller's thread, busy meanwhile; cancel() then
// stops the update and the flow stays open.
//
// What is to be shown comes as signals; closeRequested() asks whoever shows
// the flow to close (the flow is closed already).
#include "app/update/NetworkServices.h"
#include "app/update/PrivateFolder.h"
#include "app/update/SignatureCheck.h"
#include "app/update/UpdateFiles.h"
#include "app/update/VersionListDownload.h"
#include "app/update/cDownload.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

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
};

class UpdateFlow : public QObject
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

    // The network services must outlive the flow; a failed start is
    // reported over reportOwner.
    UpdateFlow(SettingsStore& settings, platform::Notices& notices, Launcher& launcher, NetworkServices& network,
               UpdateOptions options = UpdateOptions(), QWidget* reportOwner = nullptr, QObject* parent = nullptr);
    ~UpdateFlow() override;

    // Fills the local versions and starts loading the list; false when the
    // flow is closed already.
    bool load();
    // Downloads the setup of what is older, when the list names one.
    void download();
    // Ends a running check (the flow stays) or the wait for the version
    // list (the flow closes).
    void cancel();
    // Stops whatever runs; the flow is done.
    void close();

    // ---- state
    const QString& status() const { return m_status; }
    const QStringList& SetupURLs() const { return m_setupUrls; }
    const QString& SetupFileName() const { return m_setupFileName; }
    // The setup's full path in the private folder ("" before a download).
    const QString& SetupFile() const { return m_setupFile; }
    QString versionListFile() const;
    bool isLoadingList() const { return m_loadingList; }
    // The version list loaded and was understood.
    bool listLoaded() const { return m_listLoaded; }
    bool isDownloading() const { return m_phase != Phase::Idle; }
    bool isClosed() const { return m_closed; }
    // The downloader's connection, bound by load() (null before).
    TcpTransport* wSock() const;

signals:
    // The status line's text, after "Status: ".
    void statusChanged(const QString& text);
    // Row 0 the program, 1 the library.
    void localVersionShown(int row, const QString& version);
    void remoteVersionShown(int row, const QString& version, const QString& sign);
    // The setup's file name.
    void componentChanged(const QString& name);
    // The progress bar's value and the percentage's text.
    void progressChanged(int value);
    void percentChanged(const QString& text);
    // Waiting for the list or a check: a busy indicator and "Abbrechen" in
    // place of the progress, its percentage and "Download".
    void busyChanged(bool busy);
    void downloadEnabledChanged(bool enabled);
    void closeRequested();

private:
    // Check: the setup's signature is checked once it is in; Recheck: again
    // after the user agreed, from the bytes then started.
    enum class Phase { Idle, Setup, Signature, Check, Recheck };

    void SetStatus(const QString& text);
    // The downloader's events.
    void cDown_Start();
    void cDown_Progress(qint32 received, qint32 total);
    void cDown_Finished();
    void LoadVersionList();
    void versionListFinished(bool ok);
    bool EvaluateVersionList(const QByteArray& list);
    void endListWait();
    int settingMs(const char* name, int fallbackMs) const;
    // Tells the user that the update ended (why: the list failed, unless
    // given) and closes the flow.
    void failVersionList(const QString& why = QString());
    void downloadFailed();
    void startSetup();
    // Reads and verifies the setup off the caller's thread, busy meanwhile;
    // checkFinished() goes on.
    void startCheck(Phase phase);
    bool isChecking() const;
    // Drops the running check and its setup; download() may start again.
    void endCheck();
    void checkFinished(bool verified);
    // Starts a fresh copy of the setup's bytes in the verified message.
    void launch(const QByteArray& message, qsizetype headLength);
    void stopDownload();
    void unload();

    SettingsStore& m_settings;
    platform::Notices& m_notices;
    Launcher& m_launcher;
    NetworkServices& m_network;
    UpdateOptions m_options;
    QWidget* m_reportOwner;
    cDownload* m_down = nullptr;
    std::unique_ptr<VersionListDownload> m_list;
    SetupCheck* m_check = nullptr;
    // Shared with a check still reading through it.
    std::shared_ptr<PrivateFolder> m_folder;
    bool m_loadingList = false;
    bool m_listLoaded = false;
    bool m_closed = false;

    QString m_status;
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
