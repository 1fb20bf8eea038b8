/*
 * Lists the BlueJ templates and reads one from the bundled resource folder. The resources are
 * registered once, on the first read, and the folder's file entries are then scanned for a name
 * that is equal apart from case.
 */
#include "app/commands/BlueJTemplates.h"

#include "platform/RuntimeError.h"

#include <QDir>
#include <QFile>

// The resources live in the program's static library; they are linked in
// only when something names them.
static void initBlueJResources() { Q_INIT_RESOURCE(bluej); }

namespace app {

namespace {

const QString Folder = QStringLiteral(":/bluej");

} // namespace

const std::vector<BlueJTemplate>& blueJTemplates()
{
    static const std::vector<BlueJTemplate> templates = {
        {QStringLiteral("BLUEJ.PKG"), QStringLiteral("bluej.pkg")},
        {QStringLiteral("BLUEJ.PKH"), QStringLiteral("bluej.pkh")},
        {QStringLiteral("README.TXT"), QStringLiteral("Readme.txt")},
        {QStringLiteral("SUMANWENDUNG.CTXT"), QStringLiteral("SuMAnwendung.ctxt")},
    };
    return templates;
}

QByteArray blueJTemplateBytes(const QString& resourceName)
{
    // A function-local static runs the registration once, on the first call; later calls skip it.
    static const bool initialised = (initBlueJResources(), true);
    Q_UNUSED(initialised);
    const QStringList entries = QDir(Folder).entryList(QDir::Files);
    // A matching entry that fails to open is passed over; if no entry yields bytes, the lookup
    // throws.
    for (const QString& entry : entries) {
        if (entry.compare(resourceName, Qt::CaseInsensitive) != 0)
            continue;
        QFile file(Folder + QLatin1Char('/') + entry);
        if (file.open(QIODevice::ReadOnly))
            return file.readAll();
    }
    throw platform::RuntimeError::resourceNotFound(resourceName);
}

} // namespace app
