#pragma once
// The SQL wizard: three steps in which the user enters the database
// connection of the designed application, the table its start-up query
// reads, and which predefined database methods go into the generated Java.
// It edits the model's SQL settings and nothing else; it connects nowhere and
// checks nothing but that the files can hold every character typed: at
// "Fertig", the first box in the order of the steps that holds another
// character is named in the refusal, and the wizard shows that box's step.
// Only "Fertig" on the last step stores; Esc or the close box leave every
// setting as it was.
#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

namespace project {

class DesignModel;

class frmSQLGenerator : public QDialog
{
    Q_OBJECT
public:
    explicit frmSQLGenerator(DesignModel& model, QWidget* parent = nullptr);
    ~frmSQLGenerator() override;

    // ---- handlers (the buttons call these; opening calls Form_Load)
    void Form_Load();
    void cmdStepForward_Click();
    void cmdStepBack_Click();

    // The step shown, 0 to 2.
    int CurrentStep() const { return m_currentStep; }
    // The page in front, 0 to 2.
    int shownPage() const;

    // The refusal of a character in a box: the box's step (from 0) and name
    // (its label without the colon), then why.
    static QString refusalMessage(int step, const QString& boxName, const QString& refusal);

    // ---- controls, named as in the window
    std::array<QWidget*, 3> picStep{};
    QLineEdit* txtServer;
    QLineEdit* txtUser;
    QLineEdit* txtPass;
    QLineEdit* txtDB;
    QLineEdit* txtTableName;
    QTreeWidget* lstDefined;
    QPushButton* cmdStepBack;
    QPushButton* cmdStepForward;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void showStep(int step);
    // Shows a step with its buttons: back enabled from step 1, forward
    // reading "Fertig" on step 2.
    void enterStep(int step);
    // The step whose page holds a box, and the name of the box.
    int stepOf(const QWidget* box) const;
    static QString boxName(QLineEdit* box);
    // Refuses a character in a box: notice, then the box's step and focus.
    void refuse(QLineEdit* box, const QString& refusal);

    DesignModel& m_model;
    QStackedWidget* m_pages;
    int m_currentStep = 0;
};

} // namespace project
