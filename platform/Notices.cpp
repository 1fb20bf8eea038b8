/*
 * Implements the loading percentage, the texts of the error report and of list notices, and the
 * recording notices used in tests. RecordingNotices keeps every call in public vectors and a log,
 * and feeds loading calls through a real LoadingProgress, so out-of-range values throw as they
 * would in the real window. Yes/no boxes are answered from its queue.
 */
#include "platform/Notices.h"

#include "platform/NumberText.h"
#include "platform/Rounding.h"

#include <algorithm>

namespace platform {

void LoadingProgress::setMaximum(int maximum)
{
    if (maximum < 0)
        throw RuntimeError::invalidPropertyValue();
    m_maximum = maximum;
}

void LoadingProgress::setValue(int value)
{
    // The range check runs before the zero check, so value 0 with maximum 0 passes it and then
    // fails with 11.
    if (value < 0 || value > m_maximum)
        throw RuntimeError::invalidPropertyValue();
    if (m_maximum == 0)
        throw RuntimeError::divisionByZero();
    m_value = value;
    // Example: 3 of 8 gives 37.5, which rounds to the even 38; 1 of 8 gives 12.5, which rounds to
    // 12.
    m_percent = static_cast<int>(roundHalfEven(static_cast<double>(value) / m_maximum * 100.0));
}

QString LoadingProgress::percentText() const { return intText(m_percent) + QStringLiteral(" %"); }

QString errorReportText(int number, const QString& description, const QString& errorFunction)
{
    QString text = QStringLiteral("Fehlernummer: #nr\r\nFehlerbeschreibung: #desc\r\n\r\n"
                                  "Aufgetreten ist innerhalb folgender Funktion aufgetreten:\r\n#func\r\n");
    text.replace(QStringLiteral("#nr"), intText(number));
    text.replace(QStringLiteral("#desc"), description);
    text.replace(QStringLiteral("#func"),
                 errorFunction.isEmpty() ? QStringLiteral("|Keine Angaben|") : errorFunction);
    return text;
}

QString listNotice(const QString& heading, const QStringList& lines, int shown)
{
    QString text = heading;
    // Example: 25 lines with shown 20 list the first 20 and end with "und 5 weitere".
    const qsizetype listed = std::min<qsizetype>(lines.size(), shown);
    for (qsizetype i = 0; i < listed; ++i)
        text += QStringLiteral("\r\n") + lines[i];
    if (lines.size() > listed)
        text += QStringLiteral("\r\nund %1 weitere").arg(lines.size() - listed);
    return text;
}

Notices::Answer RecordingNotices::messageBox(const QString& text, Icon icon, const QString& title, Buttons buttons)
{
    boxes.push_back(Box{text, icon, title, buttons});
    // A box with only OK never takes an answer from the queue.
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    if (answers.empty())
        return Answer::Yes;
    Answer a = answers.front();
    answers.erase(answers.begin());
    return a;
}

void RecordingNotices::errorReport(const RuntimeError& error, const QString& errorFunction, QWidget* owner)
{
    reports.push_back(Report{error.number(), error.description(), errorFunction, owner});
}

void RecordingNotices::loadingShow()
{
    loadingOpen = true;
    // Each show starts from a fresh progress with maximum 100, as a newly opened loading window
    // would.
    progress = LoadingProgress();
    progress.setMaximum(100);
    loadingLog << QStringLiteral("show");
}

void RecordingNotices::loadingMaximum(int maximum)
{
    progress.setMaximum(maximum);
    loadingLog << QStringLiteral("max %1").arg(maximum);
}

void RecordingNotices::loadingValue(int value)
{
    progress.setValue(value);
    loadingLog << QStringLiteral("value %1").arg(value);
}

void RecordingNotices::loadingProcess(const QString& text) { loadingLog << QStringLiteral("process ") + text; }

void RecordingNotices::loadingClose()
{
    loadingOpen = false;
    loadingLog << QStringLiteral("close");
}

} // namespace platform
