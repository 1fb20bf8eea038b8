#include "app/update/frmUpdate.h"

#include "app/update/Launcher.h"
#include "app/state/SettingsStore.h"
#include "app/update/SetupCheck.h"
#include "app/update/SignatureCheck.h"
#include "app/update/UpdateAddress.h"
#include "app/update/UpdateModule.h"
#include "app/update/network/QtNetworkServices.h"
#include "components/dFortschritt.h"
#include "platform/Cp1252.h"
#include "platform/Notices.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"
#include "platform/Surface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>

namespace app {

const char* const frmUpdate::HostSetting = "UpdateHost";
const char* const frmUpdate::KeySetting = "UpdateKey";
const char* const frmUpdate::ListSecondsSetting = "UpdateListSeconds";
const char* const frmUpdate::StallSecondsSetting = "UpdateStallSeconds";
const char* const frmUpdate::ProbeSecondsSetting = "UpdateProbeSeconds";
const char* const frmUpdate::BlockSecondsSetting = "UpdateBlockSeconds";
const char* const frmUpdate::MaxMegabytesSetting = "UpdateMaxMegabytes";
const char* const frmUpdate::LoadingListStatus = "Lade Versionsverzeichnisliste \u2026";
const char* const frmUpdate::DefaultHost = "update.example.invalid";
const char* const frmUpdate::VersionListName = "korvi_version.ver";
const char* const frmUpdate::ErrorTag = "Update.DownloadCompleted";

namespace {

// The dialog's picture: a globe with a downward arrow.
QPixmap updatePicture()
{
    QPixmap pixmap(128, 129);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF globe(14, 14, 100, 100);
    p.setBrush(QColor(70, 130, 200));
    p.setPen(QPen(QColor(30, 70, 130), 2));
    p.drawEllipse(globe);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 225, 250), 2));
    p.drawEllipse(QRectF(39, 14, 50, 100));
    p.drawLine(QPointF(64, 14), QPointF(64, 114));
    p.drawLine(QPointF(14, 64), QPointF(114, 64));
    p.drawLine(QPointF(22, 39), QPointF(106, 39));
    p.drawLine(QPointF(22, 89), QPointF(106, 89));
    QPainterPath arrow;
    arrow.moveTo(54, 40);
    arrow.lineTo(74, 40);
    arrow.lineTo(74, 80);
    arrow.lineTo(90, 80);
    arrow.lineTo(64, 110);
    arrow.lineTo(38, 80);
    arrow.lineTo(54, 80);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(20, 90, 20), 2));
    p.setBrush(QColor(60, 190, 60));
    p.drawPath(arrow);
    return pixmap;
}

QLabel* label(QWidget* parent, const QString& text, const QRect& geometry, bool bold = false)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(geometry);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// The version list's lines: the text split at CRLF; a line end after the
// last line starts no further line.
QStringList listLines(const QString& text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

frmUpdate::frmUpdate(SettingsStore& settings, platform::Notices& notices, Launcher& launcher, UpdateOptions options,
                     QWidget* parent)
    : QDialog(parent), m_settings(settings), m_notices(notices), m_launcher(launcher), m_options(std::move(options)),
      m_network(m_options.network ? *m_options.network : QtNetworkServices::standard())
{
    setWindowTitle(QStringLiteral("Korvi - Onlineupdate"));
    setFont(platform::dialogFont());
    setFixedSize(449, 256);

    picLogo = new QLabel(this);
    picLogo->setGeometry(8, 8, 128, 129);
    picLogo->setPixmap(updatePicture());

    lblHeading = new QLabel(QStringLiteral("Onlineupdate"), this);
    QFont heading(QStringLiteral("Arial"));
    heading.setPointSizeF(18);
    heading.setBold(true);
    lblHeading->setFont(heading);
    lblHeading->setGeometry(148, 8, 293, 32);

    fraVersions = new QGroupBox(QStringLiteral("Versionsvergleich:"), this);
    fraVersions->setGeometry(148, 44, 293, 93);
    label(fraVersions, QStringLiteral("Lokal"), QRect(112, 22, 70, 17), true);
    label(fraVersions, QStringLiteral("Online"), QRect(208, 22, 70, 17), true);
    label(fraVersions, QStringLiteral("Hauptprogramm: "), QRect(8, 44, 100, 17));
    label(fraVersions, QStringLiteral("Vantrel: "), QRect(8, 66, 100, 17));
    for (int row = 0; row < 2; ++row) {
        const int y = 44 + 22 * row;
        lblVersionLocal[row] = label(fraVersions, QStringLiteral("1.3.0"), QRect(112, y, 70, 17));
        lblCompare[row] = label(fraVersions, QStringLiteral("="), QRect(184, y, 20, 17), true);
        lblCompare[row]->setAlignment(Qt::AlignCenter);
        lblVersionRemote[row] = label(fraVersions, QStringLiteral("1.3.0"), QRect(208, y, 80, 17));
    }

    fraUpdate = new QGroupBox(QStringLiteral("Update:"), this);
    fraUpdate->setGeometry(8, 144, 433, 81);
    lblComponentCaption = label(fraUpdate, QStringLiteral("Komponente:"), QRect(8, 22, 80, 17));
    lblComponent = label(fraUpdate, QString(), QRect(92, 22, 240, 17));
    pgStatus = new components::dFortschritt(fraUpdate);
    // A plain progress display: it never takes the focus, so its resize
    // grip never shows.
    pgStatus->setFocusPolicy(Qt::NoFocus);
    pgStatus->setGeometry(8, 46, 276, 22);
    pgStatus->setVisible(true);
    lblPercent = label(fraUpdate, QStringLiteral("0 %"), QRect(290, 48, 44, 17), true);
    {
        QFont f = lblPercent->font();
        f.setPointSizeF(9.75);
        lblPercent->setFont(f);
    }
    cmdDownload = new QPushButton(QStringLiteral("Download"), fraUpdate);
    cmdDownload->setGeometry(340, 42, 85, 28);
    pgBusy = new QProgressBar(fraUpdate);
    pgBusy->setGeometry(8, 46, 276, 22);
    pgBusy->setRange(0, 0);
    pgBusy->setTextVisible(false);
    pgBusy->hide();
    cmdCancel = new QPushButton(QStringLiteral("Abbrechen"), fraUpdate);
    cmdCancel->setGeometry(340, 42, 85, 28);
    cmdCancel->hide();

    lblStatus = label(this, QStringLiteral("Status: Warte ..."), QRect(8, 232, 433, 17));

    m_list = m_network.createVersionListDownload();
    m_down = new cDownload(m_notices, this);
    m_down->setStallLimit(settingMs(StallSecondsSetting, m_options.stallLimitMs));
    m_down->setProbeDeadline(settingMs(ProbeSecondsSetting, m_options.probeDeadlineMs));
    m_down->setBlockDeadline(settingMs(BlockSecondsSetting, m_options.blockDeadlineMs));
    const int32_t megabytes = m_settings.GetRegistryLong(QLatin1String(MaxMegabytesSetting), 0);
    if (megabytes > 0)
        m_options.maxSetupBytes = qint64(megabytes) * 1024 * 1024;
    m_check = new SetupCheck(this);
    connect(m_check, &SetupCheck::finished, this,
            [this](bool verified) { platform::guarded([&] { checkFinished(verified); }); });
    m_list->setFinishedHandler([this](bool ok) { platform::guarded([&] { versionListFinished(ok); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { platform::guarded([&] { cmdCancel_Click(); }); });

    connect(cmdDownload, &QPushButton::clicked, this, [this] { platform::guarded([&] { cmdDownload_Click(); }); });
    connect(m_down, &cDownload::Start, this, [this] { platform::guarded([&] { cDown_Start(); }); });
    connect(m_down, &cDownload::Progress, this,
            [this](qint32 received, qint32 total) { platform::guarded([&] { cDown_Progress(received, total); }); });
    connect(m_down, &cDownload::Finished, this, [this] { platform::guarded([&] { cDown_Finished(); }); });
}

frmUpdate::~frmUpdate()
{
    // The downloader is a child: stop the transfer while the window's
    // members still exist.
    stopDownload();
}

TcpTransport* frmUpdate::wSock() const { return m_down->WSock(); }

QString frmUpdate::versionListFile() const
{
    return m_options.cacheFolder + QLatin1Char('/') + QLatin1String(VersionListName);
}

int frmUpdate::settingMs(const char* name, int fallbackMs) const
{
    const int32_t seconds = m_settings.GetRegistryLong(QLatin1String(name), 0);
    return seconds > 0 && seconds <= 24 * 3600 ? seconds * 1000 : fallbackMs;
}

void frmUpdate::SetStatus(const QString& text) { lblStatus->setText(QStringLiteral("Status: ") + text); }

bool frmUpdate::Form_Load()
{
    SetStatus(QStringLiteral("Initialisiere Update - Modul ..."));
    m_down->SetWSock(m_network.createTransport());
    m_localVersion = QCoreApplication::applicationVersion();
    lblVersionLocal[0]->setText(m_localVersion);
    QString library;
    if (m_options.libraryVersion) {
        library = m_options.libraryVersion();
    } else {
        const QString path = GetLoadedModulePath(QLatin1String(VantrelFileName));
        if (!path.isEmpty())
            library = GetFileVersionString(path);
    }
    // A library without version information counts as not found.
    m_localLibraryVersion = library.isEmpty() ? QString::fromLatin1(VersionError) : library;
    lblVersionLocal[1]->setText(m_localLibraryVersion);
    pgStatus->setValue(0);
    if (!m_closed)
        LoadVersionList();
    return !m_closed;
}

void frmUpdate::LoadVersionList()
{
    const QString host = m_settings.GetRegistryString(QLatin1String(HostSetting), QLatin1String(DefaultHost));
    QDir().mkpath(m_options.cacheFolder);
    SetStatus(QString::fromUtf8(LoadingListStatus));
    // The server's versions are unknown until the list is in.
    for (int row = 0; row < 2; ++row) {
        lblVersionRemote[row]->setText(QString());
        lblCompare[row]->setText(QString());
    }
    m_loadingList = true;
    m_listLoaded = false;
    showBusy(true);
    m_list->start(QStringLiteral("http://") + host + QStringLiteral("/") + QLatin1String(VersionListName),
                  versionListFile(), settingMs(ListSecondsSetting, m_options.versionListTimeoutMs));
}

void frmUpdate::showBusy(bool busy)
{
    // The busy indicator and "Abbrechen" stand in the place of the progress
    // bar, its percentage and "Download".
    pgBusy->setVisible(busy);
    cmdCancel->setVisible(busy);
    pgStatus->setVisible(!busy);
    lblPercent->setVisible(!busy);
    cmdDownload->setVisible(!busy);
}

void frmUpdate::endListWait()
{
    m_loadingList = false;
    showBusy(false);
}

void frmUpdate::versionListFinished(bool ok)
{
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

void frmUpdate::cmdCancel_Click()
{
    if (isChecking()) {
        // The update stops; the dialog stays for another try.
        endCheck();
        SetStatus(QStringLiteral("Abgebrochen"));
        return;
    }
    if (!m_loadingList)
        return;
    m_list->abort();
    endListWait();
    SetStatus(QStringLiteral("Abgebrochen"));
    Unload();
}

bool frmUpdate::EvaluateVersionList(const QByteArray& list)
{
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
    lblVersionRemote[0]->setText(m_remoteVersion);
    lblVersionRemote[1]->setText(m_remoteLibraryVersion);
    m_setupUrls = QStringList{lines[2], lines[3], lines[4]};
    lblCompare[0]->setText(CompareSign(programSign));
    lblCompare[1]->setText(m_localLibraryVersion == QLatin1String(VersionError) ? NoComparisonSign()
                                                                                : CompareSign(librarySign));
    SetStatus(QStringLiteral("Warte auf Aktion ..."));
    m_listLoaded = true;
    return true;
}

void frmUpdate::failVersionList(const QString& why)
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
    Unload();
}

void frmUpdate::cmdDownload_Click()
{
    if (m_phase != Phase::Idle || m_loadingList)
        return;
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
            m_folder = std::make_shared<PrivateFolder>(m_options.updateFolder);
            m_folder->removeEarlierRuns();
        } catch (const platform::RuntimeError&) {
            SetStatus(QStringLiteral("Der Ordner für das Update kann nicht angelegt werden."));
            return;
        }
        m_setupFileName = name;
        lblComponent->setText(name);
        m_setupUrl = url;
        m_setupVersion = version;
        m_setupRole = role;
        m_setupFile = UpdateFiles::targetIn(m_folder->path(), name);
        m_lastTotal = 0;
        m_phase = Phase::Setup;
        cmdDownload->setEnabled(false);
        m_down->setMaxSize(m_options.maxSetupBytes);
        if (!m_down->DoDownload(url, m_setupFile)) {
            m_phase = Phase::Idle;
            cmdDownload->setEnabled(true);
        }
    }
    SetStatus(QStringLiteral("Lade Update ..."));
}

void frmUpdate::cDown_Start()
{
    if (m_phase == Phase::Setup)
        pgStatus->setValue(0);
}

void frmUpdate::cDown_Progress(qint32 received, qint32 total)
{
    if (m_phase != Phase::Setup && m_phase != Phase::Idle)
        return;
    m_lastTotal = total;
    // A total of 0 (or a percentage beyond 16 bits) changes nothing.
    platform::ignoreFailure([&] {
        if (total == 0)
            throw platform::RuntimeError::divisionByZero();
        const int16_t percent = platform::toInt16(double(received) / double(total) * 100.0);
        pgStatus->setValue(percent);
        lblPercent->setText(platform::intText(percent) + QStringLiteral(" %"));
        SetStatus(QStringLiteral("Laden des Updates in Arbeit ... ") + platform::intText(percent) +
                  QStringLiteral(" %"));
    });
}

void frmUpdate::cDown_Finished()
{
    if (m_phase == Phase::Setup) {
        const QFileInfo setup(m_setupFile);
        const bool complete = m_down->Completed() && setup.exists() && m_lastTotal > 0 && setup.size() == m_lastTotal;
        if (!complete) {
            downloadFailed();
            return;
        }
        m_phase = Phase::Signature;
        // A signature is a few bytes: a larger file is refused as soon as
        // its size is known, before its body is fetched.
        m_down->setMaxSize(SignatureCheck::MaxSignatureFileBytes);
        if (!m_down->DoDownload(m_setupUrl + QStringLiteral(".sig"), m_setupFile + QStringLiteral(".sig")))
            downloadFailed();
        return;
    }
    if (m_phase != Phase::Signature)
        return;
    const QString signatureName = m_setupFileName + QStringLiteral(".sig");
    m_signature.clear();
    if (m_down->Completed())
        m_signature =
            m_folder->readFile(signatureName, SignatureCheck::MaxSignatureFileBytes).value_or(QByteArray());
    QFile::remove(m_setupFile + QStringLiteral(".sig"));
    SetStatus(QStringLiteral("Prüfe die Signatur des Updates ..."));
    startCheck(Phase::Check);
}

void frmUpdate::startCheck(Phase phase)
{
    const QByteArray head = SignatureCheck::messageHead(m_setupRole, m_setupFileName, m_setupVersion);
    if (head.isEmpty()) {
        downloadFailed();
        return;
    }
    m_phase = phase;
    showBusy(true);
    SetupCheck::Input input;
    input.read = SetupCheck::fileIn(m_folder, m_setupFileName, m_options.maxSetupBytes);
    input.head = head;
    input.signature = m_signature;
    input.network = &m_network;
    input.publicKey =
        SignatureCheck::publicKeyFromBase64(m_settings.GetRegistryString(QLatin1String(KeySetting), QString()));
    m_check->start(std::move(input));
}

bool frmUpdate::isChecking() const { return m_phase == Phase::Check || m_phase == Phase::Recheck; }

void frmUpdate::endCheck()
{
    m_check->cancel();
    showBusy(false);
    m_phase = Phase::Idle;
    QFile::remove(m_setupFile);
    cmdDownload->setEnabled(true);
}

void frmUpdate::checkFinished(bool verified)
{
    if (!isChecking())
        return;
    const Phase phase = m_phase;
    showBusy(false);
    QByteArray message = m_check->takeMessage();
    if (!verified) {
        downloadFailed();
        return;
    }
    if (phase == Phase::Check) {
        message.clear();
        startSetup();
        return;
    }
    launch(message, m_check->headLength());
}

void frmUpdate::startSetup()
{
    m_phase = Phase::Idle;
    pgStatus->setValue(100);
    lblPercent->setText(QStringLiteral("100 %"));
    SetStatus(QStringLiteral("Laden des Updates abgeschlossen"));
    m_notices.messageBox(QStringLiteral("Das Update wurde erfolgreich heruntergeladen.\r\n"
                                        "Korvi wird nun beendet und das Update - Setup wird gestartet."),
                         platform::Notices::Icon::Information, QStringLiteral("Download erfolgreich"),
                         platform::Notices::Buttons::Ok);
    if (m_options.mayEndProgram && !m_options.mayEndProgram()) {
        QFile::remove(m_setupFile);
        cmdDownload->setEnabled(true);
        SetStatus(QStringLiteral("Das Update wurde nicht gestartet."));
        return;
    }
    // The box may have stood open for long: what is started are the bytes
    // verified now, from a copy nobody else can have touched.
    startCheck(Phase::Recheck);
}

void frmUpdate::launch(const QByteArray& message, qsizetype headLength)
{
    m_phase = Phase::Idle;
    QFile::remove(m_setupFile);
    QString copy;
    try {
        const QByteArrayView setup(message.constData() + headLength, message.size() - headLength);
        copy = m_folder->writeFreshCopy(m_setupFileName, setup);
        m_folder->markRun(copy, m_launcher.startDetached(copy));
    } catch (const platform::RuntimeError& e) {
        if (!copy.isEmpty())
            m_folder->removeCopy(copy);
        m_notices.errorReport(e, QLatin1String(ErrorTag), this);
        Unload();
        return;
    }
    m_launcher.endProgram();
}

void frmUpdate::downloadFailed()
{
    m_phase = Phase::Idle;
    // Whatever arrived is neither complete nor verified: nothing of it stays.
    QFile::remove(m_setupFile);
    QFile::remove(m_setupFile + QStringLiteral(".sig"));
    cmdDownload->setEnabled(true);
    SetStatus(QStringLiteral("Das Update ist fehlgeschlagen."));
    m_notices.messageBox(
        QStringLiteral("Das Update konnte nicht vollständig oder nicht verifiziert heruntergeladen werden."),
        platform::Notices::Icon::Information, QStringLiteral("Fehler"), platform::Notices::Buttons::Ok);
}

void frmUpdate::stopDownload()
{
    if (m_down)
        m_down->AbortDownload();
    if (m_check && isChecking())
        endCheck();
    if (m_phase != Phase::Idle) {
        QFile::remove(m_setupFile);
        QFile::remove(m_setupFile + QStringLiteral(".sig"));
    }
    m_phase = Phase::Idle;
    if (cmdDownload)
        cmdDownload->setEnabled(true);
}

void frmUpdate::Unload() { done(QDialog::Rejected); }

void frmUpdate::done(int result)
{
    if (m_loadingList) {
        m_list->abort();
        endListWait();
    }
    m_closed = true;
    stopDownload();
    QDialog::done(result);
}

} // namespace app
