/*
 * Runs the builder and returns its text. A RuntimeError, or any other std::exception turned into
 * error 51, is reported under the tag and yields the empty text. Other thrown types pass through.
 */
#include "project/ReportedText.h"

#include "platform/RuntimeError.h"
#include "project/DesignModel.h"

namespace project {

QString reportedText(DesignModel& model, const QString& tag, const std::function<QString()>& build)
{
    try {
        return build();
    } catch (const platform::RuntimeError& e) {
        model.reportFailure(tag, e);
    } catch (const std::exception& e) {
        model.reportFailure(tag, platform::RuntimeError(51, QStringLiteral("Interner Fehler: %1")
                                                                .arg(QString::fromUtf8(e.what()))));
    }
    // Reached only after a reported failure.
    return QString();
}

} // namespace project
