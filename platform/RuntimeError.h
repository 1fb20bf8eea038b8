#pragma once
// The one failure type of Korvi: a number and a German description, as the
// error dialog shows them.
#include <QString>
#include <functional>
#include <stdexcept>

namespace platform {

class RuntimeError : public std::runtime_error
{
public:
    RuntimeError(int number, const QString& description);

    int number() const { return m_number; }
    const QString& description() const { return m_description; }

    // The usual failures, with their standard numbers.
    static RuntimeError invalidArgument();      // 5
    static RuntimeError overflow();             // 6
    static RuntimeError subscriptOutOfRange();  // 9
    static RuntimeError divisionByZero();       // 11
    static RuntimeError typeMismatch();         // 13
    static RuntimeError fileNotFound();         // 53
    static RuntimeError pathNotFound();         // 76
    static RuntimeError fileAccess();           // 75
    static RuntimeError objectNotSet();         // 91
    static RuntimeError invalidPropertyValue(); // 380
    static RuntimeError resourceNotFound(const QString& name); // 326
    // The file failures that name the path concerned, with what went wrong
    // when there is more to say ("ist ein Ordner").
    static RuntimeError pathNotFound(const QString& path);                            // 76
    static RuntimeError fileAccess(const QString& path, const QString& detail = {}); // 75

private:
    int m_number;
    QString m_description;
};

// Where failures go that happen inside an event handler and have no caller
// to return to. The host sets it (the designer shows its error dialog).
using ErrorSink = std::function<void(const RuntimeError&)>;
void setErrorSink(ErrorSink sink);
void reportToSink(const RuntimeError& error);

// Runs an event handler's body; a failure never escapes into Qt's event
// dispatch but is handed to the error sink. Other exceptions become
// failure 51 ("Interner Fehler").
void guarded(const std::function<void()>& body);

// Runs one statement and swallows its failure (the "go on with the next
// statement" style that painting and the resize grip use).
void ignoreFailure(const std::function<void()>& body);

} // namespace platform
