/*
 * Drives the file and colour dialogs through a replaceable backend held in one process-wide slot.
 * CommonDialog builds a CommonDialogRequest from its settings, hands it to backend(), and copies
 * the answer back into Filename, FileTitle, FilterIndex or Color, clearing or throwing on cancel.
 * The default backend is made on first use and shows Qt dialogs. It remembers the folder of the
 * last accepted file for every instance that shares it. ScopedCommonDialogBackend swaps the slot
 * for its lifetime and then restores the previous pointer, which may be null.
 */
#include "platform/CommonDialog.h"

#include "platform/Colour.h"
#include "platform/RuntimeError.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>

namespace platform {

namespace {

// The real dialogs of the window system.
class QtCommonDialogBackend : public CommonDialogBackend
{
public:
    CommonDialogAnswer show(const CommonDialogRequest& request) override
    {
        // The dialog is parented to whichever window is active at the moment of the call.
        QWidget* owner = QApplication::activeWindow();
        if (request.kind == CommonDialogRequest::Kind::Colour) {
            const QColor chosen = QColorDialog::getColor(toQColor(request.colour), owner, request.title);
            // QColorDialog::getColor returns an invalid colour when the user cancels.
            if (!chosen.isValid())
                return CommonDialogAnswer::cancel();
            return CommonDialogAnswer::colourChosen(fromQColor(chosen));
        }
        const bool open = request.kind == CommonDialogRequest::Kind::Open;
        QFileDialog dialog(owner, request.title);
        dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        // Overwriting is confirmed by the caller where it matters.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        // FileMustExist matters only for Open; a save dialog always accepts a new name.
        dialog.setFileMode(open && (request.flags & CommonDialog::FileMustExist) ? QFileDialog::ExistingFile
                                                                                 : QFileDialog::AnyFile);
        const QStringList filters = CommonDialog::qtNameFilters(request.filter);
        if (!filters.isEmpty()) {
            dialog.setNameFilters(filters);
            // filterIndex counts from 1 and is clamped to 1..size, so with two entries an index of
            // 0 selects entry 1 and 7 selects entry 2; value() then takes the 0-based position.
            dialog.selectNameFilter(filters.value(qBound(1, request.filterIndex, int(filters.size())) - 1));
        }
        // An explicit folder wins over the remembered one; with neither, QFileDialog keeps its own
        // default.
        if (!request.initialFolder.isEmpty())
            dialog.setDirectory(request.initialFolder);
        else if (!m_lastFolder.isEmpty())
            dialog.setDirectory(m_lastFolder);
        if (!request.filename.isEmpty())
            dialog.selectFile(request.filename);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return CommonDialogAnswer::cancel();
        const QString path = dialog.selectedFiles().constFirst();
        // The folder is remembered only on accept, so the next dialog without an initial folder
        // opens there.
        m_lastFolder = QFileInfo(path).absolutePath();
        // indexOf gives -1 when the selected filter isn't in the list (for example when there are
        // no filters), so the answer carries 0, which showFile ignores.
        return CommonDialogAnswer::file(path, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1);
    }

private:
    QString m_lastFolder;
};

std::shared_ptr<CommonDialogBackend>& backendSlot()
{
    // The function-local static is created on first call and is shared by setBackend, backend()
    // and the scoped guard.
    static std::shared_ptr<CommonDialogBackend> slot;
    return slot;
}

QString fileTitleOf(const QString& path)
{
    // The path is cut at whichever separator comes last: "C:\a/b.kvi" gives "b.kvi". With neither
    // separator both lookups give -1 and the whole path is the title.
    const int cut = qMax(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.mid(cut + 1);
}

} // namespace

void CommonDialog::setBackend(std::shared_ptr<CommonDialogBackend> backend) { backendSlot() = std::move(backend); }

CommonDialogBackend& CommonDialog::backend()
{
    auto& slot = backendSlot();
    // A Qt backend is made lazily, also after setBackend(nullptr) has emptied the slot.
    if (!slot)
        slot = std::make_shared<QtCommonDialogBackend>();
    return *slot;
}

QStringList CommonDialog::qtNameFilters(const QString& filter)
{
    QStringList result;
    if (filter.isEmpty())
        return result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Parts are read in pairs; a trailing description without patterns is dropped, so "A|*.a|B"
    // gives one entry.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'));
        for (QString& pattern : patterns)
            pattern = pattern.trimmed();
        // This removes the blanks left by ";;" or a trailing ";" in the pattern list.
        patterns.removeAll(QString());
        // A description that already ends with its patterns in brackets
        // ("kvi - Dateien (*.kvi)") loses them: the brackets added below
        // show them once.
        QString description = parts[i];
        if (description.endsWith(QLatin1Char(')'))) {
            const int open = description.lastIndexOf(QLatin1Char('('));
            QString shown = description.mid(open + 1, description.size() - open - 2);
            shown.replace(QLatin1Char(';'), QLatin1Char(' '));
            // The text is stripped only when the bracketed list equals the patterns in order.
            // "Texte (*.txt;*.log)|*.txt;*.log" gives "Texte (*.txt *.log)". The comparison runs
            // before "*.*" becomes "*", so "Alle Dateien (*.*)" still matches.
            if (open >= 0 && shown.split(QLatin1Char(' '), Qt::SkipEmptyParts) == patterns)
                description = description.left(open).trimmed();
        }
        // "*.*" means every file, also those without an extension.
        for (QString& pattern : patterns)
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        result << QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
    }
    return result;
}

void CommonDialog::cancelled()
{
    // Both names are cleared on cancel, so callers detect it by an empty Filename.
    m_filename.clear();
    m_fileTitle.clear();
    // The throw comes after the clearing, so a handler already sees the emptied names.
    if (m_cancelError)
        throw RuntimeError(CancelErrorNumber, QStringLiteral("Abbrechen gewählt."));
}

void CommonDialog::showFile(CommonDialogRequest::Kind kind, const QString& initialFolder)
{
    CommonDialogRequest request;
    request.kind = kind;
    request.title = m_dialogTitle;
    request.filter = m_filter;
    request.filterIndex = m_filterIndex;
    request.flags = m_flags;
    request.initialFolder = initialFolder.isEmpty() ? m_initDir : initialFolder;
    request.filename = m_filename;
    const CommonDialogAnswer answer = backend().show(request);
    // An accepted answer with an empty file name counts as a cancel.
    if (!answer.accepted || answer.filename.isEmpty()) {
        cancelled();
        return;
    }
    m_filename = answer.filename;
    m_fileTitle = fileTitleOf(answer.filename);
    // An index below 1 keeps the previous FilterIndex.
    if (answer.filterIndex >= 1)
        m_filterIndex = answer.filterIndex;
}

void CommonDialog::ShowOpen(const QString& initialFolder) { showFile(CommonDialogRequest::Kind::Open, initialFolder); }

void CommonDialog::ShowSave(const QString& initialFolder) { showFile(CommonDialogRequest::Kind::Save, initialFolder); }

void CommonDialog::ShowColor()
{
    CommonDialogRequest request;
    request.kind = CommonDialogRequest::Kind::Colour;
    request.title = m_dialogTitle;
    request.colour = m_color;
    request.flags = m_flags;
    const CommonDialogAnswer answer = backend().show(request);
    // Unlike the file dialogs, a cancelled colour dialog leaves m_color as it was.
    if (!answer.accepted) {
        if (m_cancelError)
            throw RuntimeError(CancelErrorNumber, QStringLiteral("Abbrechen gewählt."));
        return;
    }
    m_color = answer.colour;
}

CommonDialogAnswer RecordingCommonDialogBackend::show(const CommonDialogRequest& request)
{
    // The request is recorded before the queue is checked, so tests also see requests that were
    // answered with cancel.
    requests.push_back(request);
    if (answers.empty())
        return CommonDialogAnswer::cancel();
    CommonDialogAnswer answer = answers.front();
    answers.erase(answers.begin());
    return answer;
}

ScopedCommonDialogBackend::ScopedCommonDialogBackend(std::shared_ptr<CommonDialogBackend> backend)
    : m_saved(backendSlot())
{
    CommonDialog::setBackend(std::move(backend));
}

ScopedCommonDialogBackend::~ScopedCommonDialogBackend() { CommonDialog::setBackend(m_saved); }

} // namespace platform
