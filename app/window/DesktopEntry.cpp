#include "app/window/DesktopEntry.h"

#include "app/window/ProgramIcon.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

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

bool writeFile(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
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

QString notWritten(const QString& path)
{
    return QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(path));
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

// The key of the entry that names the folders the install made, below the
// data folder, so that the removal takes out those and no others.
const QString MadeFoldersKey = QStringLiteral("X-Korvi-MadeFolders");

// The folders that hold the installed files, below the data folder and
// relative to it, each after its parent.
QStringList installFolders(const DesktopEntry::Places& places)
{
    const QDir home(places.dataHome);
    QStringList folders;
    for (const QString& file : DesktopEntry::installedFiles(places)) {
        const QStringList parts = home.relativeFilePath(file).split(QLatin1Char('/'));
        for (int depth = 1; depth < parts.size(); ++depth) {
            const QString folder = parts.mid(0, depth).join(QLatin1Char('/'));
            if (!folders.contains(folder))
                folders << folder;
        }
    }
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

void refreshDatabases(const DesktopEntry::Places& places, const DesktopEntry::Refresh& refresh)
{
    const QDir data(places.dataHome);
    const QString mime = data.filePath(QStringLiteral("mime"));
    const QString applications = data.filePath(QStringLiteral("applications"));
    if (QFileInfo(mime).isDir())
        refresh(QStringLiteral("update-mime-database"), mime);
    if (QFileInfo(applications).isDir())
        refresh(QStringLiteral("update-desktop-database"), applications);
}

// Removes those of the folders (below the data folder, relative to it) that
// are empty, deepest first.
void removeEmptyFolders(const DesktopEntry::Places& places, QStringList folders)
{
    const QDir home(places.dataHome);
    std::stable_sort(folders.begin(), folders.end(), [](const QString& a, const QString& b) {
        return a.count(QLatin1Char('/')) > b.count(QLatin1Char('/'));
    });
    for (const QString& folder : folders)
        home.rmdir(folder);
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

void DesktopEntry::runTool(const QString& tool, const QString& folder)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (!program.isEmpty())
        QProcess::execute(program, {folder});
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
    const QStringList files = installedFiles(places);
    const QString& entry = files.last();
    // The folders this install makes, and those an earlier one made.
    const QStringList folders = installFolders(places);
    const QStringList madeBefore = madeFoldersOf(readFile(entry).value_or(QString()), folders);
    const QDir home(places.dataHome);
    QStringList made;
    QStringList missing;
    for (const QString& folder : folders) {
        const bool there = QFileInfo(home.filePath(folder)).isDir();
        if (!there)
            missing << folder;
        if (!there || madeBefore.contains(folder))
            made << folder;
    }

    // The entry comes first: it records the folders the install makes,
    // whichever step fails after it. When it cannot be written, nothing
    // records the folders made for it, and they go again.
    if (!writeFile(entry, entryText(program, made).toUtf8())) {
        removeEmptyFolders(places, missing);
        return notWritten(entry);
    }
    // A later step that fails leaves what the steps before it wrote, and the
    // databases learn of that.
    const auto partly = [&](const QString& file) {
        refreshDatabases(places, refresh);
        return notWritten(file) + QStringLiteral(" Korvi ist nur zum Teil eingetragen.");
    };
    for (int i = 0; i < int(std::size(IconSizes)); ++i) {
        QByteArray png;
        QBuffer sink(&png);
        if (!sink.open(QIODevice::WriteOnly) || !drawProgramIcon(IconSizes[i]).save(&sink, "PNG") ||
            !writeFile(files[i], png))
            return partly(files[i]);
    }
    const QString& mime = files[files.size() - 2];
    if (!writeFile(mime, mimeText().toUtf8()))
        return partly(mime);
    const QString mimeappsAfter = withDefault(*mimeappsBefore);
    if (mimeappsAfter != *mimeappsBefore && !writeFile(mimeapps, mimeappsAfter.toUtf8()))
        return partly(mimeapps);
    refreshDatabases(places, refresh);
    return QString();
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
    const QStringList made = madeFoldersOf(readFile(files.last()).value_or(QString()), installFolders(places));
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
            const bool done = after.trimmed().isEmpty() && !QFileInfo(mimeapps).isSymLink()
                                  ? QFile::remove(mimeapps)
                                  : writeFile(mimeapps, after.toUtf8());
            if (!done)
                fail(notWritten(mimeapps));
        }
    }
    refreshDatabases(places, refresh);
    // The folders the install made, as far as they are empty now (the
    // refreshed databases keep theirs).
    removeEmptyFolders(places, made);
    return failure;
}

} // namespace app
