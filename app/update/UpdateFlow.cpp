/*
 * Drives the update from the version list to the start of a verified setup. load shows the local
 * versions and fetches the list, which EvaluateVersionList compares with them. download picks the
 * setup by which parts are older and fetches it, then its ".sig" file, into the private folder.
 * The signature is checked on a thread, and again after the user confirms; launch then starts a
 * fresh copy of the bytes verified last and ends the program. m_phase decides which downloader and
 * check callbacks act, and each failure removes the downloaded files and enables the download
 * again.
 */
#include "app/update/UpdateFlow.h"

#include "app/state/SettingsStore.h"
#include "app/update/Launcher.h"
#include "app/update/SetupCheck.h"
#include "app/update/UpdateAddress.h"
#include "app/update/UpdateModule.h"
#include "platform/Cp1252.h"
#include "platform/Notices.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace app {

const char* const UpdateFlow::HostSetting = "UpdateHost";
const char* const UpdateFlow::KeySetting = "UpdateKey";
const char* const UpdateFlow::ListSecondsSetting = "UpdateListSeconds";
const char* const UpdateFlow::StallSecondsSetting = "UpdateStallSeconds";
const char* const UpdateFlow::ProbeSecondsSetting = "UpdateProbeSeconds";
const char* const UpdateFlow::BlockSecondsSetting = "UpdateBlockSeconds";
const char* const UpdateFlow::MaxMegabytesSetting = "UpdateMaxMegabytes";
const char* const UpdateFlow::LoadingListStatus = "Lade Versionsverzeichnisliste \u2026";
const char* const UpdateFlow::DefaultHost = "update.example.invalid";
const char* const UpdateFlow::VersionListName = "korvi_version.ver";
const char* const UpdateFlow::ErrorTag = "Update.DownloadCompleted";

namespace {

// The version list's lines: the text split at CRLF; a line end after the
// last line starts no further line.
QStringList listLines(const QString& text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // Example: "1.2\r\n2.0\r\n" splits into "1.2", "2.0" and "", and the empty last entry is
    // dropped. An empty text stays as one empty line.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

UpdateFlow::UpdateFlow(SettingsStore& settings, platform::Notices& notices, Launcher& launcher,
                       NetworkServices& network, UpdateOptions options, QWidget* reportOwner, QObject* parent)
    : QObject(parent), m_settings(settings), m_notices(notices), m_launcher(launcher), m_network(network),
      m_options(std::move(options)), m_reportOwner(reportOwner)
{
    m_list = m_network.createVersionListDownload();
    m_down = new cDownload(m_notices, this);
    m_down->setStallLimit(settingMs(StallSecondsSetting, m_options.stallLimitMs));
    m_down->setProbeDeadline(settingMs(ProbeSecondsSetting, m_options.probeDeadlineMs));
    m_down->setBlockDeadline(settingMs(BlockSecondsSetting, m_options.blockDeadlineMs));
    // Only a positive setting replaces the option's limit. Widening to qint64 before multiplying
    // keeps, e.g., 4096 MB from overflowing 32 bits.
    const int32_t megabytes = m_settings.GetRegistryLong(QLatin1String(MaxMegabytesSetting), 0);
    if (megabytes > 0)
        m_options.maxSetupBytes = qint64(megabytes) * 1024 * 1024;
    m_check = new SetupCheck(this);
    connect(m_check, &SetupCheck::finished, this,
            [this](bool verified) { platform::guarded([&] { checkFinished(verified); }); });
    m_list->setFinishedHandler([this](bool ok) { platform::guarded([&] { versionListFinished(ok); }); });
    connect(m_down, &cDownload::Start, this, [this] { platform::guarded([&] { cDown_Start(); }); });
    connect(m_down, &cDownload::Progress, this,
            [this](qint32 received, qint32 total) { platform::guarded([&] { cDown_Progress(received, total); }); });
    connect(m_down, &cDownload::Finished, this, [this] { platform::guarded([&] { cDown_Finished(); }); });
}

UpdateFlow::~UpdateFlow()
{
    // The downloader is a child: stop the transfer while the members still
    // exist.
    stopDownload();
}

TcpTransport* UpdateFlow::wSock() const { return m_down->WSock(); }

QString UpdateFlow::versionListFile() const
{
    return m_options.cacheFolder + QLatin1Char('/') + QLatin1String(VersionListName);
}

int UpdateFlow::settingMs(const char* name, int fallbackMs) const
{
    const int32_t seconds = m_settings.GetRegistryLong(QLatin1String(name), 0);
    // Only 1 second up to one day counts. 90 gives 90000 ms, while 0, a missing value or 100000
    // fall back to the default. The cap keeps seconds*1000 (at most 86400000) within int.
    return seconds > 0 && seconds <= 24 * 3600 ? seconds * 1000 : fallbackMs;
}

void UpdateFlow::SetStatus(const QString& text)
{
    m_status = text;
    emit statusChanged(text);
}

bool UpdateFlow::load()
{
    SetStatus(QStringLiteral("Initialisiere Update - Modul ..."));
    m_down->SetWSock(m_network.createTransport());
    m_localVersion = QCoreApplication::applicationVersion();
    emit localVersionShown(0, m_localVersion);
    QString library;
    // An injected libraryVersion replaces the lookup of the loaded module's file version.
    if (m_options.libraryVersion) {
        library = m_options.libraryVersion();
    } else {
        const QString path = GetLoadedModulePath(QLatin1String(VantrelFileName));
        if (!path.isEmpty())
            library = GetFileVersionString(path);
    }
    // A library without version information counts as not found.
    m_localLibraryVersion = library.isEmpty() ? QString::fromLatin1(VersionError) : library;
    emit localVersionShown(1, m_localLibraryVersion);
    emit progressChanged(0);
    // A receiver of the signals above may have closed the flow meanwhile. load then fetches
    // nothing and returns false.
    if (!m_closed)
        LoadVersionList();
    return !m_closed;
}

void UpdateFlow::LoadVersionList()
{
    const QString host = m_settings.GetRegistryString(QLatin1String(HostSetting), QLatin1String(DefaultHost));
    // The list is written to versionListFile() inside the cache folder, so the folder is made
    // first.
    QDir().mkpath(m_options.cacheFolder);
    SetStatus(QString::fromUtf8(LoadingListStatus));
    // The server's versions are unknown until the list is in.
    for (int row = 0; row < 2; ++row)
        emit remoteVersionShown(row, QString(), QString());
    m_loadingList = true;
    m_listLoaded = false;
    emit busyChanged(true);
    m_list->start(QStringLiteral("http://") + host + QStringLiteral("/") + QLatin1String(VersionListName),
                  versionListFile(), settingMs(ListSecondsSetting, m_options.versionListTimeoutMs));
}

void UpdateFlow::endListWait()
{
    m_loadingList = false;
    emit busyChanged(false);
}

void UpdateFlow::versionListFinished(bool ok)
{
    // After cancel or close the flag is already false, so a late finish from the aborted list
    // download does nothing.
    if (!m_loadingList)
        return;
    endListWait();
    if (!ok) {
        failVersionList();
        return;
    }
    SetStatus(QStringLiteral("Versionsverzeichnisliste geladen. Auswertung in Arbeit ..."));
    if (!EvaluateVersionList(m_list->content()))
        failVersionList();
}

void UpdateFlow::cancel()
{
    if (isChecking()) {
        // The update stops; the flow stays for another try.
        endCheck();
        SetStatus(QStringLiteral("Abgebrochen"));
        return;
    }
    if (!m_loadingList)
        return;
    m_list->abort();
    endListWait();
    SetStatus(QStringLiteral("Abgebrochen"));
    unload();
}

bool UpdateFlow::EvaluateVersionList(const QByteArray& list)
{
    // The list is CP1252 text. Fewer than five lines, or a RuntimeError from CompareVersions,
    // rejects the whole list before any member changes.
    const QStringList lines = listLines(platform::decodeCp1252(list));
    int32_t programSign = 0;
    int32_t librarySign = 0;
    try {
        if (lines.size() < 5)
            throw platform::RuntimeError::subscriptOutOfRange();
        programSign = CompareVersions(m_localVersion, lines[0]);
        librarySign = CompareVersions(m_localLibraryVersion, lines[1]);
    } catch (const platform::RuntimeError&) {
        return false;
    }
    m_remoteVersion = lines[0];
    m_remoteLibraryVersion = lines[1];
    m_setupUrls = QStringList{lines[2], lines[3], lines[4]};
    emit remoteVersionShown(0, m_remoteVersion, CompareSign(programSign));
    // Without a readable local library version, no comparison sign is shown for the library.
    emit remoteVersionShown(1, m_remoteLibraryVersion,
                            m_localLibraryVersion == QLatin1String(VersionError) ? NoComparisonSign()
                                                                                 : CompareSign(librarySign));
    SetStatus(QStringLiteral("Warte auf Aktion ..."));
    m_listLoaded = true;
    return true;
}

void UpdateFlow::failVersionList(const QString& why)
{
    // A list refused for whatever reason does not stay behind.
    QFile::remove(versionListFile());
    SetStatus(QStringLiteral("Ein Fehler ist aufgetreten!"));
    const QString reason =
        why.isEmpty() ? QStringLiteral("Die Versionsverzeichnisliste konnte nicht geladen werden.") : why;
    m_notices.messageBox(QStringLiteral("Ein Fehler ist aufgetreten:\r\n") + reason +
                             QStringLiteral("\r\nDas Update wurde abgebrochen."),
                         platform::Notices::Icon::Information, QStringLiteral("Fehler"),
                         platform::Notices::Buttons::Ok);
    unload();
}

void UpdateFlow::download()
{
    // Only one download at a time, and none while the list is still loading.
    if (m_phase != Phase::Idle || m_loadingList)
        return;
    // A part counts as older only when CompareVersions(local, remote) returns 1. An unknown local
    // library, or a pair that cannot be compared, never triggers a download.
    auto older = [](const QString& local, const QString& remote) {
        if (local == QLatin1String(VersionError))
            return false;
        try {
            return CompareVersions(local, remote) == 1;
        } catch (const platform::RuntimeError&) {
            return false;
        }
    };
    const bool programOlder = older(m_localVersion, m_remoteVersion);
    const bool libraryOlder = older(m_localLibraryVersion, m_remoteLibraryVersion);
    QString url;
    QString version;
    SetupRole role = SetupRole::Program;
    // Example: program older and library current picks index 0 with the program's version alone.
    // Both older picks index 2, with "program/library" as the version the signed message must
    // name.
    if (m_setupUrls.size() == 3) {
        if (programOlder && libraryOlder) {
            url = m_setupUrls[2];
            version = m_remoteVersion + QLatin1Char('/') + m_remoteLibraryVersion;
            role = SetupRole::Both;
        } else if (programOlder) {
            url = m_setupUrls[0];
            version = m_remoteVersion;
            role = SetupRole::Program;
        } else if (libraryOlder) {
            url = m_setupUrls[1];
            version = m_remoteLibraryVersion;
            role = SetupRole::Library;
        }
    }
    // With both parts current, the URL stays empty and nothing is fetched.
    if (!url.isEmpty()) {
        const QString addressRefusal = UpdateAddress::refusal(url);
        if (!addressRefusal.isEmpty()) {
            SetStatus(addressRefusal);
            return;
        }
        const QString name = UpdateFiles::SetupFileName(url);
        const QString refusal = UpdateFiles::refusal(name);
        if (!refusal.isEmpty()) {
            SetStatus(refusal);
            return;
        }
        try {
            // Opening the private folder also clears copies of earlier runs. If the folder cannot
            // be made, the flow stops here before any setup state changes.
            m_folder = std::make_shared<PrivateFolder>(m_options.updateFolder);
            m_folder->removeEarlierRuns();
        } catch (const platform::RuntimeError&) {
            SetStatus(QStringLiteral("Der Ordner für das Update kann nicht angelegt werden."));
            return;
        }
        m_setupFileName = name;
        emit componentChanged(name);
        m_setupUrl = url;
        m_setupVersion = version;
        m_setupRole = role;
        // The name has already passed refusal, so targetIn gives a full path here.
        m_setupFile = UpdateFiles::targetIn(m_folder->path(), name);
        m_lastTotal = 0;
        m_phase = Phase::Setup;
        emit downloadEnabledChanged(false);
        m_down->setMaxSize(m_options.maxSetupBytes);
        // When DoDownload does not start, the phase goes back so that another try is possible.
        if (!m_down->DoDownload(url, m_setupFile)) {
            m_phase = Phase::Idle;
            emit downloadEnabledChanged(true);
        }
    }
    SetStatus(QStringLiteral("Lade Update ..."));
}

void UpdateFlow::cDown_Start()
{
    if (m_phase == Phase::Setup)
        emit progressChanged(0);
}

void UpdateFlow::cDown_Progress(qint32 received, qint32 total)
{
    if (m_phase != Phase::Setup && m_phase != Phase::Idle)
        return;
    // cDown_Finished requires the finished file to be exactly this last reported size.
    m_lastTotal = total;
    // A total of 0 (or a percentage beyond 16 bits) changes nothing.
    platform::ignoreFailure([&] {
        if (total == 0)
            throw platform::RuntimeError::divisionByZero();
        // Example: 1792 of 3584 bytes gives 50.
        const int16_t percent = platform::toInt16(double(received) / double(total) * 100.0);
        emit progressChanged(percent);
        emit percentChanged(platform::intText(percent) + QStringLiteral(" %"));
        SetStatus(QStringLiteral("Laden des Updates in Arbeit ... ") + platform::intText(percent) +
                  QStringLiteral(" %"));
    });
}

void UpdateFlow::cDown_Finished()
{
    if (m_phase == Phase::Setup) {
        const QFileInfo setup(m_setupFile);
        // Completion alone is not enough. The file must exist and have exactly the last reported
        // total, which must be known (above 0).
        const bool complete = m_down->Completed() && setup.exists() && m_lastTotal > 0 && setup.size() == m_lastTotal;
        if (!complete) {
            downloadFailed();
            return;
        }
        m_phase = Phase::Signature;
        // A signature is a few bytes: a larger file is refused as soon as
        // its size is known, before its body is fetched.
        m_down->setMaxSize(SignatureCheck::MaxSignatureFileBytes);
        // The signature lies at the setup's URL plus ".sig" and is stored beside the setup in the
        // private folder.
        if (!m_down->DoDownload(m_setupUrl + QStringLiteral(".sig"), m_setupFile + QStringLiteral(".sig")))
            downloadFailed();
        return;
    }
    if (m_phase != Phase::Signature)
        return;
    const QString signatureName = m_setupFileName + QStringLiteral(".sig");
    m_signature.clear();
    // The signature is read through the private folder without following links. A failed download
    // or unreadable file leaves it empty, and its file is removed either way.
    if (m_down->Completed())
        m_signature =
            m_folder->readFile(signatureName, SignatureCheck::MaxSignatureFileBytes).value_or(QByteArray());
    QFile::remove(m_setupFile + QStringLiteral(".sig"));
    SetStatus(QStringLiteral("Prüfe die Signatur des Updates ..."));
    startCheck(Phase::Check);
}

void UpdateFlow::startCheck(Phase phase)
{
    // An empty head (a LF in name or version) ends the download as failed before any thread
    // starts.
    const QByteArray head = SignatureCheck::messageHead(m_setupRole, m_setupFileName, m_setupVersion);
    if (head.isEmpty()) {
        downloadFailed();
        return;
    }
    m_phase = phase;
    emit busyChanged(true);
    SetupCheck::Input input;
    // The setup is read through the private folder's descriptor. What is verified is therefore the
    // file that is there, whatever its path names later.
    input.read = SetupCheck::fileIn(m_folder, m_setupFileName, m_options.maxSetupBytes);
    input.head = head;
    input.signature = m_signature;
    input.network = &m_network;
    // A missing or malformed key becomes an empty key, which verify does not accept.
    input.publicKey =
        SignatureCheck::publicKeyFromBase64(m_settings.GetRegistryString(QLatin1String(KeySetting), QString()));
    m_check->start(std::move(input));
}

bool UpdateFlow::isChecking() const { return m_phase == Phase::Check || m_phase == Phase::Recheck; }

void UpdateFlow::endCheck()
{
    // The cancelled check never reports, and the unverified setup file is removed.
    m_check->cancel();
    emit busyChanged(false);
    m_phase = Phase::Idle;
    QFile::remove(m_setupFile);
    emit downloadEnabledChanged(true);
}

void UpdateFlow::checkFinished(bool verified)
{
    // A finish arriving after cancel or close is ignored.
    if (!isChecking())
        return;
    const Phase phase = m_phase;
    emit busyChanged(false);
    QByteArray message = m_check->takeMessage();
    if (!verified) {
        downloadFailed();
        return;
    }
    // The first check only proves the download, so its bytes are dropped before the user is asked.
    // The bytes launched come from the second check.
    if (phase == Phase::Check) {
        message.clear();
        startSetup();
        return;
    }
    launch(message, m_check->headLength());
}

void UpdateFlow::startSetup()
{
    m_phase = Phase::Idle;
    emit progressChanged(100);
    emit percentChanged(QStringLiteral("100 %"));
    SetStatus(QStringLiteral("Laden des Updates abgeschlossen"));
    m_notices.messageBox(QStringLiteral("Das Update wurde erfolgreich heruntergeladen.\r\n"
                                        "Korvi wird nun beendet und das Update - Setup wird gestartet."),
                         platform::Notices::Icon::Information, QStringLiteral("Download erfolgreich"),
                         platform::Notices::Buttons::Ok);
    // When the program may not end, the setup is discarded and the download can be tried again.
    if (m_options.mayEndProgram && !m_options.mayEndProgram()) {
        QFile::remove(m_setupFile);
        emit downloadEnabledChanged(true);
        SetStatus(QStringLiteral("Das Update wurde nicht gestartet."));
        return;
    }
    // The box may have stood open for long: what is started are the bytes
    // verified now, from a copy nobody else can have touched.
    startCheck(Phase::Recheck);
}

void UpdateFlow::launch(const QByteArray& message, qsizetype headLength)
{
    m_phase = Phase::Idle;
    QFile::remove(m_setupFile);
    QString copy;
    try {
        // The verified message holds the head, then the setup. Example: a 60-byte head in a
        // 1000060-byte message leaves exactly the 1000000 setup bytes.
        const QByteArrayView setup(message.constData() + headLength, message.size() - headLength);
        copy = m_folder->writeFreshCopy(m_setupFileName, setup);
        // The process id from startDetached is recorded beside the copy, so a later start can tell
        // whether the copy is still in use.
        m_folder->markRun(copy, m_launcher.startDetached(copy));
    } catch (const platform::RuntimeError& e) {
        // copy is empty when writeFreshCopy itself failed. Otherwise the written copy is removed
        // again before the error is reported.
        if (!copy.isEmpty())
            m_folder->removeCopy(copy);
        m_notices.errorReport(e, QLatin1String(ErrorTag), m_reportOwner);
        unload();
        return;
    }
    // The program ends only once the setup has been started and marked.
    m_launcher.endProgram();
}

void UpdateFlow::downloadFailed()
{
    m_phase = Phase::Idle;
    // Whatever arrived is neither complete nor verified: nothing of it stays.
    QFile::remove(m_setupFile);
    QFile::remove(m_setupFile + QStringLiteral(".sig"));
    emit downloadEnabledChanged(true);
    SetStatus(QStringLiteral("Das Update ist fehlgeschlagen."));
    m_notices.messageBox(
        QStringLiteral("Das Update konnte nicht vollständig oder nicht verifiziert heruntergeladen werden."),
        platform::Notices::Icon::Information, QStringLiteral("Fehler"), platform::Notices::Buttons::Ok);
}

void UpdateFlow::stopDownload()
{
    // The transfer is aborted first, then a running check is cancelled, so that neither reports
    // into the teardown.
    if (m_down)
        m_down->AbortDownload();
    if (m_check && isChecking())
        endCheck();
    // In Idle no transfer or check is under way, so no files are removed.
    if (m_phase != Phase::Idle) {
        QFile::remove(m_setupFile);
        QFile::remove(m_setupFile + QStringLiteral(".sig"));
    }
    m_phase = Phase::Idle;
    emit downloadEnabledChanged(true);
}

void UpdateFlow::close()
{
    if (m_loadingList) {
        m_list->abort();
        endListWait();
    }
    // m_closed keeps load from fetching the list once the flow is closed.
    m_closed = true;
    stopDownload();
}

void UpdateFlow::unload()
{
    // Unlike close, this also asks the owner to close the window.
    close();
    emit closeRequested();
}

} // namespace app
