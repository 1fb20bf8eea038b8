/*
 * Builds the numbered runtime errors with their German descriptions and routes failures to one
 * process-wide error sink. The factories return errors by value for throwing; the path variants
 * append the quoted native path to the plain description. guarded runs a body and reports whatever
 * it throws to the sink, which falls back to a log warning while none is set. ignoreFailure drops
 * the failure instead.
 */
#include "platform/RuntimeError.h"

#include <QDebug>
#include <QDir>

namespace platform {

RuntimeError::RuntimeError(int number, const QString& description)
    : std::runtime_error(description.toStdString()), m_number(number), m_description(description)
{
}

RuntimeError RuntimeError::invalidArgument()
{
    return RuntimeError(5, QStringLiteral("Unzulässiger Prozeduraufruf oder ungültiges Argument"));
}
RuntimeError RuntimeError::overflow() { return RuntimeError(6, QStringLiteral("Überlauf")); }
RuntimeError RuntimeError::subscriptOutOfRange()
{
    return RuntimeError(9, QStringLiteral("Index außerhalb des gültigen Bereichs"));
}
RuntimeError RuntimeError::divisionByZero() { return RuntimeError(11, QStringLiteral("Division durch Null")); }
RuntimeError RuntimeError::typeMismatch() { return RuntimeError(13, QStringLiteral("Typen unverträglich")); }
RuntimeError RuntimeError::fileNotFound() { return RuntimeError(53, QStringLiteral("Datei nicht gefunden")); }
RuntimeError RuntimeError::fileAccess()
{
    return RuntimeError(75, QStringLiteral("Fehler beim Zugriff auf Pfad/Datei"));
}
RuntimeError RuntimeError::pathNotFound() { return RuntimeError(76, QStringLiteral("Pfad nicht gefunden")); }
RuntimeError RuntimeError::objectNotSet()
{
    return RuntimeError(91, QStringLiteral("Objektvariable oder With-Blockvariable nicht festgelegt"));
}
RuntimeError RuntimeError::invalidPropertyValue()
{
    return RuntimeError(380, QStringLiteral("Unzulässiger Eigenschaftswert"));
}
RuntimeError RuntimeError::resourceNotFound(const QString& name)
{
    return RuntimeError(326, QStringLiteral("Ressource mit dem Bezeichner '%1' nicht gefunden").arg(name));
}

namespace {
// The path is shown in the platform's separators, inside double quotes.
QString quotedPath(const QString& path) { return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"'); }
} // namespace

RuntimeError RuntimeError::pathNotFound(const QString& path)
{
    // Example: the path /a/b gives Pfad nicht gefunden: "/a/b" with number 76.
    return RuntimeError(76, pathNotFound().description() + QStringLiteral(": ") + quotedPath(path));
}

RuntimeError RuntimeError::fileAccess(const QString& path, const QString& detail)
{
    QString description = fileAccess().description() + QStringLiteral(": ") + quotedPath(path);
    // An empty detail adds nothing, not even the blank.
    if (!detail.isEmpty())
        description += QLatin1Char(' ') + detail;
    return RuntimeError(75, description);
}

namespace {
ErrorSink& sink()
{
    // Created on first use, and empty until setErrorSink installs a function.
    static ErrorSink s;
    return s;
}
} // namespace

void setErrorSink(ErrorSink s) { sink() = std::move(s); }

void reportToSink(const RuntimeError& error)
{
    // Without a sink the error only reaches the log, for instance as "Fehler 6 Überlauf".
    if (sink())
        sink()(error);
    else
        qWarning().noquote() << "Fehler" << error.number() << error.description();
}

void guarded(const std::function<void()>& body)
{
    try {
        body();
    } catch (const RuntimeError& e) {
        // RuntimeError is caught first; it derives from std::runtime_error and would otherwise be
        // wrapped as error 51.
        reportToSink(e);
    } catch (const std::exception& e) {
        // Any other standard exception becomes error 51 with its what() text; exceptions not
        // derived from std::exception pass on to the caller.
        reportToSink(RuntimeError(51, QStringLiteral("Interner Fehler: %1").arg(QString::fromUtf8(e.what()))));
    }
}

void ignoreFailure(const std::function<void()>& body)
{
    try {
        // Any exception derived from std::exception, RuntimeError included, is dropped without a
        // report; others still propagate.
        body();
    } catch (const std::exception&) {
    }
}

} // namespace platform
