#pragma once
// Why a file could not be written, as one German sentence that a message
// adds after its own ("… kann nicht geschrieben werden. Auf dem Datenträger
// ist kein Platz mehr frei."). Every writer asks here, so that a full disk
// or a missing permission reads alike wherever it happens.
#include <QFileDevice>
#include <QString>

namespace platform {

// The reason for the system's error number (errno) of the call that
// failed; empty for 0, when the reason is unknown.
QString failureReason(int errorNumber);
// The same for a failed Qt file operation: the error number where the
// system set one, else the kind of failure Qt reports.
QString failureReason(QFileDevice::FileError error, int errorNumber);
// The message's sentence with the reason after it, when there is one.
QString withReason(const QString& sentence, const QString& reason);

} // namespace platform
