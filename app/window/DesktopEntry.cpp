#include "app/window/DesktopEntry.h"

#include "app/window/ProgramIcon.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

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

QString readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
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

} // namespace

QString DesktopEntry::entryText(const QString& program)
{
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
        .arg(execWord(program), MimeType);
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
        if (keyOf(lines[i]) == MimeType) {
            lines[i] = entry;
            return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
        }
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
    const QStringList files = installedFiles(places);
    for (int i = 0; i < int(std::size(IconSizes)); ++i) {
        QByteArray png;
        QBuffer sink(&png);
        if (!sink.open(QIODevice::WriteOnly) || !drawProgramIcon(IconSizes[i]).save(&sink, "PNG") ||
            !writeFile(files[i], png))
            return notWritten(files[i]);
    }
    const QString& mime = files[files.size() - 2];
    if (!writeFile(mime, mimeText().toUtf8()))
        return notWritten(mime);
    const QString& entry = files.last();
    if (!writeFile(entry, entryText(program).toUtf8()))
        return notWritten(entry);
    const QString mimeapps = mimeappsPath(places);
    if (!writeFile(mimeapps, withDefault(readFile(mimeapps)).toUtf8()))
        return notWritten(mimeapps);
    refreshDatabases(places, refresh);
    return QString();
}

QString DesktopEntry::uninstall(const Places& places, const Refresh& refresh)
{
    QString failure;
    const QStringList files = installedFiles(places);
    for (const QString& file : files)
        if (QFileInfo::exists(file) && !QFile::remove(file) && failure.isEmpty())
            failure = notRemoved(file);
    const QString mimeapps = mimeappsPath(places);
    if (QFileInfo::exists(mimeapps)) {
        const QString before = readFile(mimeapps);
        const QString after = withoutDefault(before);
        if (after != before) {
            const bool done = after.trimmed().isEmpty() ? QFile::remove(mimeapps) : writeFile(mimeapps, after.toUtf8());
            if (!done && failure.isEmpty())
                failure = notWritten(mimeapps);
        }
    }
    refreshDatabases(places, refresh);
    // The folders the install made, as far as they are empty now (the
    // refreshed databases keep theirs).
    const QString dataHome = QDir(places.dataHome).absolutePath();
    const auto empty = [](const QDir& folder) {
        return folder.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    for (const QString& file : files) {
        QDir folder = QFileInfo(file).dir();
        while (folder.exists() && folder.absolutePath() != dataHome && empty(folder)) {
            const QString name = folder.dirName();
            if (!folder.cdUp() || !folder.rmdir(name))
                break;
        }
    }
    return failure;
}

} // namespace app
