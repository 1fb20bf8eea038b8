#pragma once
// The user notices that the design model and the project services raise:
// message boxes, the error report and the loading window. The designer
// window puts real dialogs behind this interface; tests put RecordingNotices.
#include "platform/RuntimeError.h"

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace platform {

class Notices
{
public:
    enum class Icon { None, Information, Exclamation, Critical, Question };
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Yes, No };

    virtual ~Notices() = default;

    // An empty title means the program's title, "Korvi".
    virtual Answer messageBox(const QString& text, Icon icon, const QString& title, Buttons buttons) = 0;
    // The error dialog: number and description of the failure and the
    // location tag ("" is shown as "|Keine Angaben|"). Blocks in the real
    // program until the user closes it. The owner is the window the dialog
    // belongs to; none means the main window.
    virtual void errorReport(const RuntimeError& error, const QString& errorFunction,
                             QWidget* owner = nullptr) = 0;

    // The loading window. loadingValue fails (380) outside 0..maximum or
    // when the maximum is below 1, and lets pending events run, but no user
    // input (ExcludeUserInputEvents): a click must not change the design
    // being loaded.
    virtual void loadingShow() = 0;
    virtual void loadingMaximum(int maximum) = 0;
    virtual void loadingValue(int value) = 0;
    virtual void loadingProcess(const QString& text) = 0;
    virtual void loadingClose() = 0;
};

// The percentage shown by the loading window: value / maximum x 100,
// rounded halves to even, with the checks of the progress bar.
class LoadingProgress
{
public:
    void setMaximum(int maximum);
    // Fails with 380 outside 0..maximum, with 11 for a maximum of 0.
    void setValue(int value);
    int maximum() const { return m_maximum; }
    int value() const { return m_value; }
    int percent() const { return m_percent; }
    QString percentText() const;

private:
    int m_maximum = 100;
    int m_value = 0;
    int m_percent = 0;
};

// Fills the report template of the error dialog.
QString errorReportText(int number, const QString& description, const QString& errorFunction);

// At most this many lines of a list notice name a thing, so that the
// message box still fits on the screen.
constexpr int ListNoticeLinesShown = 20;

// A notice that lists things (what an import left out, the names a design
// must change, the fields an opened file had to bring in): the heading, then
// a line per thing up to `shown` lines, and the count of the rest in a last
// line "und N weitere"; lines end with CRLF, none after the last.
QString listNotice(const QString& heading, const QStringList& lines, int shown = ListNoticeLinesShown);

// Records every notice; answers message boxes from a queue (Yes when empty).
class RecordingNotices : public Notices
{
public:
    struct Box
    {
        QString text;
        Icon icon;
        QString title;
        Buttons buttons;
    };
    struct Report
    {
        int number;
        QString description;
        QString errorFunction;
        QWidget* owner;
    };

    Answer messageBox(const QString& text, Icon icon, const QString& title, Buttons buttons) override;
    void errorReport(const RuntimeError& error, const QString& errorFunction,
                     QWidget* owner = nullptr) override;
    void loadingShow() override;
    void loadingMaximum(int maximum) override;
    void loadingValue(int value) override;
    void loadingProcess(const QString& text) override;
    void loadingClose() override;

    std::vector<Box> boxes;
    std::vector<Report> reports;
    std::vector<Answer> answers;   // consumed front to back
    QStringList loadingLog;        // "show", "max 8", "value 3", "process ...", "close"
    bool loadingOpen = false;
    LoadingProgress progress;
};

} // namespace platform
