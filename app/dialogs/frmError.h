#pragma once
// The error dialog: the failure's number and description and the location
// tag of the operation that failed, with a request to send the report to the
// author. A fresh dialog is made for every report.
#include <QDialog>

class QLabel;
class QPlainTextEdit;

namespace vantrel {
class ctlButton;
}

namespace app {

class frmError : public QDialog
{
    Q_OBJECT
public:
    frmError(int number, const QString& description, const QString& errorFunction,
             const QString& supportAddress, QWidget* owner);

    // The filled report, CRLF line ends, as txtError shows it.
    const QString& reportText() const { return m_reportText; }
    QPlainTextEdit* txtError() const { return m_txtError; }
    QLabel* lblHandling() const { return m_lblHandling; }
    vantrel::ctlButton* cmdClose() const { return m_cmdClose; }

    // The four paragraphs below the report.
    static QString handlingText(const QString& supportAddress);

private:
    QString m_reportText;
    QPlainTextEdit* m_txtError;
    QLabel* m_lblHandling;
    vantrel::ctlButton* m_cmdClose;
};

} // namespace app
