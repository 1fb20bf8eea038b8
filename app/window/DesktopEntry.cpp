#include "app/window/DesktopEntry.h"

#include "app/window/ProgramIcon.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSaveFile>

namespace app {

const QString DesktopEntry::MimeType = QStringLiteral("application/x-korvi-project");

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
                          "Categories=Development;Education;\n"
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

QString DesktopEntry::install(const QString& dataHome, const QString& program)
{
    const QDir home(dataHome);
    const auto failed = [](const QString& path) {
        return QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(path));
    };
    for (int size : IconSizes) {
        const QString path = home.filePath(QStringLiteral("icons/hicolor/%1x%1/apps/korvi.png").arg(size));
        QByteArray png;
        QBuffer sink(&png);
        if (!sink.open(QIODevice::WriteOnly) || !drawProgramIcon(size).save(&sink, "PNG") || !writeFile(path, png))
            return failed(path);
    }
    const QString mime = home.filePath(QStringLiteral("mime/packages/korvi.xml"));
    if (!writeFile(mime, mimeText().toUtf8()))
        return failed(mime);
    const QString entry = home.filePath(QStringLiteral("applications/korvi.desktop"));
    if (!writeFile(entry, entryText(program).toUtf8()))
        return failed(entry);
    return QString();
}

} // namespace app
