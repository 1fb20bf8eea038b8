/*
 * Turns an errno value, or failing that a QFileDevice error, into a German sentence that says why
 * a file operation failed, and appends such a reason to a message. Zero means no reason:
 * failureReason then gives "" and withReason leaves the sentence alone.
 */
#include "platform/FailureReason.h"

#include <cerrno>

namespace platform {

QString failureReason(int errorNumber)
{
    switch (errorNumber) {
    case 0:
        // An empty reason lets withReason return the bare sentence.
        return QString();
    case ENOSPC:
        return QStringLiteral("Auf dem Datenträger ist kein Platz mehr frei.");
    case EDQUOT:
        return QStringLiteral("Der erlaubte Speicherplatz (Quota) ist aufgebraucht.");
    case EFBIG:
        return QStringLiteral("Die Datei wäre größer, als das System erlaubt.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Die Berechtigung zum Schreiben fehlt.");
    case EROFS:
        return QStringLiteral("Das Dateisystem ist schreibgeschützt.");
    case ENOTDIR:
        return QStringLiteral("Ein Teil des Pfades ist kein Ordner.");
    case ENOENT:
        return QStringLiteral("Der Ordner existiert nicht.");
    case EISDIR:
        return QStringLiteral("Der Pfad bezeichnet einen Ordner.");
    case EEXIST:
        return QStringLiteral("Ein Eintrag dieses Namens ist schon vorhanden.");
    case ENAMETOOLONG:
        return QStringLiteral("Der Pfad ist zu lang.");
    case ELOOP:
        return QStringLiteral("Der Pfad führt über zu viele Verknüpfungen.");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Es sind zu viele Dateien geöffnet.");
    case EIO:
        return QStringLiteral("Der Datenträger meldet einen Ein-/Ausgabefehler.");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("Die Datei wird gerade benutzt.");
    case ENOMEM:
        return QStringLiteral("Der Arbeitsspeicher reicht nicht aus.");
    default:
        // Unlisted numbers are shown in decimal, for example "Das System meldet den Fehler 42.".
        return QStringLiteral("Das System meldet den Fehler %1.").arg(errorNumber);
    }
}

QString failureReason(QFileDevice::FileError error, int errorNumber)
{
    // errno is preferred as the more specific value; the Qt error is used only when errno is 0 but
    // Qt still reports a failure. NoError together with 0 gives "".
    if (errorNumber != 0 || error == QFileDevice::NoError)
        return failureReason(errorNumber);
    switch (error) {
    case QFileDevice::OpenError:
        return QStringLiteral("Die Datei lässt sich nicht öffnen.");
    case QFileDevice::PermissionsError:
        // The permission error reuses the errno text, so both routes read the same.
        return failureReason(EACCES);
    case QFileDevice::RenameError:
        return QStringLiteral("Die fertige Datei lässt sich nicht an ihren Platz bringen.");
    case QFileDevice::ResizeError:
        return QStringLiteral("Die Größe der Datei lässt sich nicht ändern.");
    default:
        // Every other Qt error code, write errors among them, ends here.
        return QStringLiteral("Der Datenträger nimmt die Daten nicht an.");
    }
}

QString withReason(const QString& sentence, const QString& reason)
{
    // withReason("X.", "") gives "X."; otherwise one blank joins the two.
    return reason.isEmpty() ? sentence : sentence + QLatin1Char(' ') + reason;
}

} // namespace platform
