#pragma once
// The common-dialog wrapper: file open and save with filter, flags and file
// name, and the colour dialog. An instance keeps its settings from one use
// to the next. The dialogs themselves come from a backend that the program
// sets once (real Qt dialogs by default) and that tests replace, so no test
// ever blocks on a dialog.
//
// Filters use the common-dialog form: description and pattern pairs joined
// by "|" ("kvi - Dateien (*.kvi)|*.kvi|Alle Dateien (*.*)|*.*"); patterns of
// one entry are separated by ";". FilterIndex counts the entries from 1.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// What one dialog is asked to show.
struct CommonDialogRequest
{
    enum class Kind { Open, Save, Colour };
    Kind kind = Kind::Open;
    QString title;
    QString filter;
    int filterIndex = 1;
    int flags = 0;
    QString initialFolder; // "" = the folder of the previous use
    QString filename;
    uint32_t colour = 0;
};

// What the user did: accepted with a file (and the filter entry then
// selected) or a colour, or cancelled.
struct CommonDialogAnswer
{
    bool accepted = false;
    QString filename;
    int filterIndex = 1;
    uint32_t colour = 0;

    static CommonDialogAnswer cancel() { return {}; }
    static CommonDialogAnswer file(const QString& path, int filterIndex = 1) { return {true, path, filterIndex, 0}; }
    static CommonDialogAnswer colourChosen(uint32_t colour) { return {true, QString(), 1, colour}; }
};

class CommonDialogBackend
{
public:
    virtual ~CommonDialogBackend() = default;
    virtual CommonDialogAnswer show(const CommonDialogRequest& request) = 0;
};

class CommonDialog
{
public:
    // Flag bits of the file dialogs.
    static constexpr int PathMustExist = 2048;
    static constexpr int FileMustExist = 4096;
    // The failure of a cancelled dialog when CancelError is set.
    static constexpr int CancelErrorNumber = 32755;

    const QString& Filename() const { return m_filename; }
    const QString& FileTitle() const { return m_fileTitle; }
    const QString& Filter() const { return m_filter; }
    int FilterIndex() const { return m_filterIndex; }
    int Flags() const { return m_flags; }
    const QString& DialogTitle() const { return m_dialogTitle; }
    const QString& InitDir() const { return m_initDir; }
    uint32_t Color() const { return m_color; }
    bool CancelError() const { return m_cancelError; }

    void setFilename(const QString& v) { m_filename = v; }
    void setFileTitle(const QString& v) { m_fileTitle = v; }
    void setFilter(const QString& v) { m_filter = v; }
    void setFlags(int v) { m_flags = v; }
    void setColor(uint32_t v) { m_color = v; }
    void setCancelError(bool v) { m_cancelError = v; }

    // Afterwards Filename holds the chosen full path and FileTitle its file
    // name, or both are "" when the user cancelled. A non-empty
    // initialFolder replaces InitDir for this dialog.
    void ShowOpen(const QString& initialFolder = QString());
    void ShowSave(const QString& initialFolder = QString());
    // Afterwards Color holds the chosen colour; a cancel keeps it.
    void ShowColor();

    // The backend of every instance; null restores the real dialogs.
    static void setBackend(std::shared_ptr<CommonDialogBackend> backend);
    static CommonDialogBackend& backend();

    // The entries of a filter in the common-dialog form as Qt name filters:
    // "kvi - Dateien (*.kvi)|*.kvi" gives "kvi - Dateien (*.kvi)", with the
    // patterns shown once, and the pattern "*.*" stands for every file
    // ("Alle Dateien (*.*)|*.*" gives "Alle Dateien (*)").
    static QStringList qtNameFilters(const QString& filter);

private:
    void showFile(CommonDialogRequest::Kind kind, const QString& initialFolder);
    void cancelled();

    QString m_filename;
    QString m_fileTitle;
    QString m_filter;
    int m_filterIndex = 1;
    int m_flags = 0;
    QString m_dialogTitle;
    QString m_initDir;
    uint32_t m_color = 0;
    bool m_cancelError = false;
};

// Answers dialogs from a queue (cancel when it is empty) and records every
// request. For tests.
class RecordingCommonDialogBackend : public CommonDialogBackend
{
public:
    CommonDialogAnswer show(const CommonDialogRequest& request) override;

    std::vector<CommonDialogRequest> requests;
    std::vector<CommonDialogAnswer> answers; // consumed front to back
};

// Puts a backend in place for the lifetime of the object.
class ScopedCommonDialogBackend
{
public:
    explicit ScopedCommonDialogBackend(std::shared_ptr<CommonDialogBackend> backend);
    ~ScopedCommonDialogBackend();
    ScopedCommonDialogBackend(const ScopedCommonDialogBackend&) = delete;
    ScopedCommonDialogBackend& operator=(const ScopedCommonDialogBackend&) = delete;

private:
    std::shared_ptr<CommonDialogBackend> m_saved;
};

} // namespace platform
