#pragma once
// The code window: shows the generated Java source, coloured, in a read-only
// but selectable text box. "Code generieren" fills a fresh window each time,
// colours it and shows it modally; closing it discards the text.
#include <QDialog>
#include <QString>

class QGroupBox;
class QPushButton;
class QTextEdit;

namespace app {

class frmCode : public QDialog
{
    Q_OBJECT
public:
    explicit frmCode(QWidget* parent = nullptr);

    // Puts the text into the box. The window keeps the text as given, since
    // the box holds a CR LF line break as one character.
    void setCode(const QString& text);
    const QString& code() const { return m_code; }

    // Colours the text given to setCode and puts the caret at the start.
    void HightlightSyntax();

    void cmdClose_Click();

    // ---- controls, named as in the window
    QGroupBox* Frame1;
    QTextEdit* rtfCode;
    QPushButton* cmdClose;

protected:
    // Esc closes the window even while the text box has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_code;
};

} // namespace app
