#include "app/window/DesktopEntry.h"

#include "app/window/ProgramIcon.h"
#include "platform/Cp1252.h"
#include "platform/FailureReason.h"
#include "platform/FolderPath.h"
#include "platform/RuntimeError.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <optional>
#include <vector>

namespace app {

const QString DesktopEntry::MimeType = QStringLiteral("application/x-korvi-project");
const QString DesktopEntry::EntryName = QStringLiteral("korvi.desktop");

namespace {

// A command-line word of a desktop entry: quoted when it holds anything
// beyond plain characters, with the characters the format reserves escaped.
QString execWord(const QString& word)
{
    bool plain = !word.isEmpty();
    for (QChar c : word)
        if (!(c.isLetterOrNumber() || QStringLiteral("/._-+").contains(c)))
            plain = false;
    if (plain)
        return word;
    QString quoted;
    for (QChar c : word) {
        if (QStringLiteral("\"`$\\").contains(c))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // The whole value is read as a string first: its backslashes double.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    // A percent sign would start a field code.
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString notWritten(const QString& path)
{
    return QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(path));
}

// Writes the file whole, its folders first; empty when done, else the
// message that names it and says why.
QString writeFile(const QString& path, const QByteArray& bytes)
{
    try {
        if (const int failed = platform::makeFolderPath(QFileInfo(path).absolutePath()))
            throw platform::RuntimeError::fileAccess(
                path, platform::withReason(QStringLiteral("kann nicht geschrieben werden."),
                                           platform::failureReason(failed)));
        platform::writeFileBytes(path, bytes);
    } catch (const platform::RuntimeError& e) {
        return e.description();
    }
    return QString();
}

// A file's text; empty for a file that is not there, none for one that is
// there but cannot be read (no read permission, a folder in its place).
std::optional<QString> readFile(const QString& path)
{
    if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink())
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return QString::fromUtf8(bytes);
}

QString notRead(const QString& path)
{
    return QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden.").arg(QDir::toNativeSeparators(path));
}

QString notRemoved(const QString& path)
{
    return QStringLiteral("Die Datei \"%1\" konnte nicht gelöscht werden.").arg(QDir::toNativeSeparators(path));
}

QString mimeappsPath(const DesktopEntry::Places& places)
{
    return QDir(places.configHome).filePath(QStringLiteral("mimeapps.list"));
}

const QString DefaultGroup = QStringLiteral("[Default Applications]");

bool isGroupLine(const QString& line) { return line.trimmed().startsWith(QLatin1Char('[')); }

// The key of an entry line ("type=..."), or "" for other lines.
QString keyOf(const QString& line)
{
    const int equals = line.indexOf(QLatin1Char('='));
    return isGroupLine(line) || equals < 0 ? QString() : line.left(equals).trimmed();
}

// The key of the entry that names the folders the install made, relative
// to the data folder, so that the removal takes out those and no others.
const QString MadeFoldersKey = QStringLiteral("X-Korvi-MadeFolders");

// A folder as the entry names it: relative to the data folder ("." for the
// data folder itself, ".." for its parent), and back.
QString relativeToData(const DesktopEntry::Places& places, const QString& folder)
{
    const QString relative = QDir::cleanPath(QDir(places.dataHome).relativeFilePath(folder));
    return relative.isEmpty() ? QStringLiteral(".") : relative;
}

QString absoluteFromData(const DesktopEntry::Places& places, const QString& folder)
{
    return QDir::cleanPath(QDir(places.dataHome).absoluteFilePath(folder));
}

// The folder and each of its parents, the outermost first.
QStringList folderWithParents(const QString& folder)
{
    QStringList chain;
    for (QString at = QDir::cleanPath(QFileInfo(folder).absoluteFilePath()); !chain.contains(at);
         at = QFileInfo(at).absolutePath())
        chain.prepend(at);
    return chain;
}

// The folders the install may make, relative to the data folder, each after
// its parent: the data folder with its parents, the configuration folder
// with its parents where mimeapps.list is written, and the folders that
// hold the installed files.
QStringList installFolders(const DesktopEntry::Places& places, bool withConfig)
{
    QStringList absolute = folderWithParents(places.dataHome);
    if (withConfig)
        absolute << folderWithParents(places.configHome);
    for (const QString& file : DesktopEntry::installedFiles(places))
        absolute << folderWithParents(QFileInfo(file).absolutePath());
    QStringList folders;
    for (const QString& folder : absolute)
        if (const QString relative = relativeToData(places, folder); !folders.contains(relative))
            folders << relative;
    return folders;
}

// The folders an installed entry names as made by the install, as far as
// they are folders the install uses.
QStringList madeFoldersOf(const QString& entryText, const QStringList& installFolders)
{
    QStringList made;
    for (const QString& line : entryText.split(QLatin1Char('\n'))) {
        if (keyOf(line) != MadeFoldersKey)
            continue;
        for (const QString& folder : line.mid(line.indexOf(QLatin1Char('=')) + 1).split(QLatin1Char(';')))
            if (installFolders.contains(folder) && !made.contains(folder))
                made << folder;
    }
    return made;
}

// A database of the desktop below the data folder, which its tool builds
// from the files beside it.
struct Database
{
    QString folder;        // below the data folder
    QString tool;
    QString content;       // what it knows, for a message
    QString sources;       // the folder of the files it reads ("": the folder itself)
    QStringList output;    // the files the tool writes into the folder
    bool typeFolders;      // and a folder of ".xml" files per media type
};

const std::vector<Database>& databases()
{
    static const std::vector<Database> all{
        {QStringLiteral("mime"), QStringLiteral("update-mime-database"), QStringLiteral("Dateitypen"),
         QStringLiteral("packages"),
         {QStringLiteral("XMLnamespaces"), QStringLiteral("aliases"), QStringLiteral("generic-icons"),
          QStringLiteral("globs"), QStringLiteral("globs2"), QStringLiteral("icons"), QStringLiteral("magic"),
          QStringLiteral("mime.cache"), QStringLiteral("subclasses"), QStringLiteral("treemagic"),
          QStringLiteral("types"), QStringLiteral("version")},
         true},
        {QStringLiteral("applications"), QStringLiteral("update-desktop-database"),
         QStringLiteral("Programmeinträge"), QString(), {QStringLiteral("mimeinfo.cache")}, false},
    };
    return all;
}

// Whether the folder holds nothing but what the database's tool wrote (and
// empty folders, its sources' folder among them): nothing there that the
// tool would read.
bool holdsOnlyOutput(const QString& folder, const Database& database)
{
    const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(all)) {
        if (entry.isSymLink())
            return false;
        if (entry.isFile() && database.output.contains(entry.fileName()))
            continue;
        if (!entry.isDir())
            return false;
        const bool typeFolder = database.typeFolders && entry.fileName() != database.sources;
        for (const QFileInfo& inner : QDir(entry.filePath()).entryInfoList(all))
            if (!typeFolder || inner.isSymLink() || !inner.isFile() || !inner.fileName().endsWith(QLatin1String(".xml")))
                return false;
    }
    return true;
}

// Renews each database whose folder is there, except those named; the
// German messages of those that could not be renewed.
QString refreshDatabases(const DesktopEntry::Places& places, const DesktopEntry::Refresh& refresh,
                         const QStringList& except = {})
{
    QStringList failures;
    for (const Database& database : databases()) {
        const QString folder = QDir(places.dataHome).filePath(database.folder);
        if (except.contains(database.folder) || !QFileInfo(folder).isDir())
            continue;
        const std::optional<QString> failed = refresh(database.tool, folder);
        if (!failed)
            continue;
        const QString said = failed->isEmpty() ? QString()
                                               : QStringLiteral(" (%1: \"%2\")").arg(database.tool, *failed);
        failures << QStringLiteral("Die Datenbank der %1 in \"%2\" konnte nicht aktualisiert werden%3.")
                        .arg(database.content, QDir::toNativeSeparators(folder), said);
    }
    return failures.join(QLatin1Char(' '));
}

// The message's sentences, those that say something.
QString sentences(const QStringList& parts)
{
    QStringList said;
    for (const QString& part : parts)
        if (!part.isEmpty())
            said << part;
    return said.join(QLatin1Char(' '));
}

// Removes those of the folders (relative to the data folder) that are
// empty, deepest first.
void removeEmptyFolders(const DesktopEntry::Places& places, const QStringList& folders)
{
    QStringList absolute;
    for (const QString& folder : folders)
        absolute << absoluteFromData(places, folder);
    std::stable_sort(absolute.begin(), absolute.end(), [](const QString& a, const QString& b) {
        return a.count(QLatin1Char('/')) > b.count(QLatin1Char('/'));
    });
    for (const QString& folder : absolute)
        QDir().rmdir(folder);
}

} // namespace

QString DesktopEntry::entryText(const QString& program, const QStringList& madeFolders)
{
    const QString made = madeFolders.isEmpty()
                             ? QString()
                             : MadeFoldersKey + QLatin1Char('=') + madeFolders.join(QLatin1Char(';')) +
                                   QStringLiteral(";\n");
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Korvi\n"
                          "GenericName=Fensterdesigner\n"
                          "Comment=Fenster für Java-Programme im Unterricht entwerfen\n"
                          "Exec=%1 %f\n"
                          "Icon=korvi\n"
                          "Terminal=false\n"
                          "Categories=Development;GUIDesigner;\n"
                          "MimeType=%2;\n")
               .arg(execWord(program), MimeType) +
           made;
}

QString DesktopEntry::mimeText()
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                          "  <mime-type type=\"%1\">\n"
                          "    <comment>Korvi-Projekt</comment>\n"
                          "    <icon name=\"korvi\"/>\n"
                          "    <glob pattern=\"*.kvi\"/>\n"
                          "  </mime-type>\n"
                          "</mime-info>\n")
        .arg(MimeType);
}

DesktopEntry::Places DesktopEntry::userPlaces()
{
    return {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)};
}

std::optional<QString> DesktopEntry::runTool(const QString& tool, const QString& folder)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return std::nullopt;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, {folder});
    const bool ended = process.waitForFinished(-1);
    if (ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return std::nullopt;
    // What the tool said, in its own words: its first line.
    for (const QByteArray& line : process.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            return QString::fromLocal8Bit(line.trimmed());
    return QString();
}

QString DesktopEntry::withDefault(const QString& mimeapps)
{
    const QString entry = MimeType + QLatin1Char('=') + EntryName;
    QStringList lines = mimeapps.split(QLatin1Char('\n'));
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast(); // the final line end
    int group = -1;
    for (int i = 0; i < lines.size() && group < 0; ++i)
        if (lines[i].trimmed() == DefaultGroup)
            group = i;
    if (group < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines << QString();
        if (lines.size() == 1 && lines[0].isEmpty())
            lines.clear();
        lines << DefaultGroup << entry;
        return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    int end = group + 1;
    while (end < lines.size() && !isGroupLine(lines[end]))
        ++end;
    int last = group;
    for (int i = group + 1; i < end; ++i) {
        // The user's own default for the type stays as it is.
        if (keyOf(lines[i]) == MimeType)
            return mimeapps;
        if (!lines[i].trimmed().isEmpty())
            last = i;
    }
    lines.insert(last + 1, entry);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString DesktopEntry::withoutDefault(const QString& mimeapps)
{
    // Group by group, each with the lines up to the next group; a group
    // whose only entries were the program's goes whole, its blank lines too.
    QStringList kept;
    QStringList group;
    bool lostEntries = false;
    bool keptEntries = false;
    const auto closeGroup = [&] {
        if (!lostEntries || keptEntries)
            kept << group;
        group.clear();
        lostEntries = keptEntries = false;
    };
    for (QString line : mimeapps.split(QLatin1Char('\n'))) {
        if (isGroupLine(line)) {
            closeGroup();
            group << line;
            continue;
        }
        if (keyOf(line) == MimeType) {
            const int equals = line.indexOf(QLatin1Char('='));
            QStringList others;
            for (const QString& name : line.mid(equals + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
                if (name.trimmed() != EntryName)
                    others << name;
            if (others.isEmpty()) {
                lostEntries = true;
                continue;
            }
            const bool closed = line.trimmed().endsWith(QLatin1Char(';'));
            line = line.left(equals + 1) + others.join(QLatin1Char(';')) + (closed ? QStringLiteral(";") : QString());
        }
        if (!line.trimmed().isEmpty())
            keptEntries = true;
        group << line;
    }
    closeGroup();
    return kept.join(QLatin1Char('\n'));
}

QStringList DesktopEntry::installedFiles(const Places& places)
{
    const QDir home(places.dataHome);
    QStringList files;
    for (int size : IconSizes)
        files << home.filePath(QStringLiteral("icons/hicolor/%1x%1/apps/korvi.png").arg(size));
    files << home.filePath(QStringLiteral("mime/packages/korvi.xml"))
          << home.filePath(QStringLiteral("applications/") + EntryName);
    return files;
}

QString DesktopEntry::install(const Places& places, const QString& program, const Refresh& refresh)
{
    // mimeapps.list holds the user's other defaults: one that cannot be read
    // is not replaced, and nothing is installed.
    const QString mimeapps = mimeappsPath(places);
    const std::optional<QString> mimeappsBefore = readFile(mimeapps);
    if (!mimeappsBefore)
        return notRead(mimeapps);
    const QString mimeappsAfter = withDefault(*mimeappsBefore);
    const bool writesMimeapps = mimeappsAfter != *mimeappsBefore;
    const QStringList files = installedFiles(places);
    const QString& entry = files.last();
    // The folders this install makes, and those an earlier one made.
    QStringList made =
        madeFoldersOf(readFile(entry).value_or(QString()), installFolders(places, true));
    QStringList missing;
    for (const QString& folder : installFolders(places, writesMimeapps)) {
        if (QFileInfo(absoluteFromData(places, folder)).isDir())
            continue;
        missing << folder;
        if (!made.contains(folder))
            made << folder;
    }

    // The entry comes first: it records the folders the install makes,
    // whichever step fails after it. When it cannot be written, nothing
    // records the folders made for it, and they go again; nothing was
    // installed, and no database is renewed.
    if (const QString failed = writeFile(entry, entryText(program, made).toUtf8()); !failed.isEmpty()) {
        removeEmptyFolders(places, missing);
        return failed;
    }
    // A later step that fails leaves what the steps before it wrote, and the
    // databases learn of that.
    const auto partly = [&](const QString& failed) {
        return sentences({failed, QStringLiteral("Korvi ist nur zum Teil eingetragen."),
                          refreshDatabases(places, refresh)});
    };
    for (int i = 0; i < int(std::size(IconSizes)); ++i) {
        QByteArray png;
        QBuffer sink(&png);
        if (!sink.open(QIODevice::WriteOnly) || !drawProgramIcon(IconSizes[i]).save(&sink, "PNG"))
            return partly(notWritten(files[i]));
        if (const QString failed = writeFile(files[i], png); !failed.isEmpty())
            return partly(failed);
    }
    const QString& mime = files[files.size() - 2];
    if (const QString failed = writeFile(mime, mimeText().toUtf8()); !failed.isEmpty())
        return partly(failed);
    if (writesMimeapps) {
        if (const QString failed = writeFile(mimeapps, mimeappsAfter.toUtf8()); !failed.isEmpty())
            return partly(failed);
    }
    const QString notRefreshed = refreshDatabases(places, refresh);
    return notRefreshed.isEmpty() ? QString() : sentences({QStringLiteral("Korvi ist eingetragen."), notRefreshed});
}

QString DesktopEntry::uninstall(const Places& places, const Refresh& refresh)
{
    QString failure;
    const auto fail = [&failure](const QString& message) {
        if (failure.isEmpty())
            failure = message;
    };
    const QStringList files = installedFiles(places);
    // The entry names the folders the install made; read before it goes.
    const QStringList made =
        madeFoldersOf(readFile(files.last()).value_or(QString()), installFolders(places, true));
    for (const QString& file : files)
        if (QFileInfo::exists(file) && !QFile::remove(file))
            fail(notRemoved(file));
    const QString mimeapps = mimeappsPath(places);
    if (const std::optional<QString> before = readFile(mimeapps); !before) {
        fail(notRead(mimeapps));
    } else if (!before->isEmpty()) {
        const QString after = withoutDefault(*before);
        if (after != *before) {
            // A link (to a file kept with the user's other settings) stays
            // and its target keeps what is left, be it nothing.
            if (after.trimmed().isEmpty() && !QFileInfo(mimeapps).isSymLink()) {
                if (!QFile::remove(mimeapps))
                    fail(notWritten(mimeapps));
            } else if (const QString failed = writeFile(mimeapps, after.toUtf8()); !failed.isEmpty()) {
                fail(failed);
            }
        }
    }
    // A database folder the install made that now holds only what its tool
    // wrote goes whole, unrenewed: renewing it would write it anew. Others
    // learn that the files are gone.
    QStringList gone;
    for (const Database& database : databases()) {
        const QString folder = QDir(places.dataHome).filePath(database.folder);
        if (made.contains(database.folder) && QFileInfo(folder).isDir() && holdsOnlyOutput(folder, database) &&
            QDir(folder).removeRecursively())
            gone << database.folder;
    }
    const QString notRefreshed = refreshDatabases(places, refresh, gone);
    // The folders the install made, as far as they are empty now.
    removeEmptyFolders(places, made);
    if (failure.isEmpty() && !notRefreshed.isEmpty())
        return sentences({QStringLiteral("Korvi ist nicht mehr eingetragen."), notRefreshed});
    return sentences({failure, notRefreshed});
}

} // namespace app
