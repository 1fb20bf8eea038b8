#pragma once
// "Korvi - Projekteinstellungen": the designed window's size and the
// project's author. It fills its boxes from the design model when it is
// made and writes them back only on "Übernehmen". While the keep-ratio box
// is ticked, a change of one size rewrites the other.
#include "app/dialogs/AspectRatioLogic.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace project {
class DesignModel;
}
namespace vantrel {
class ctlButton;
}

namespace app {

class frmProjectSettings : public QDialog
{
    Q_OBJECT
public:
    explicit frmProjectSettings(project::DesignModel& model, QWidget* owner = nullptr);

    static const QString KeepRatioTip;

    double AspectRatio() const { return m_logic.AspectRatio(); }
    bool IsUpdating() const { return m_isUpdating; }

    QLineEdit* txtWidth() const { return m_txtWidth; }
    QLineEdit* txtHeight() const { return m_txtHeight; }
    QLineEdit* txtAuthor() const { return m_txtAuthor; }
    QCheckBox* chkConnect() const { return m_chkConnect; }
    QLabel* picConnect() const { return m_picConnect; }
    vantrel::ctlButton* cmdCancel() const { return m_cmdCancel; }
    vantrel::ctlButton* cmdAccept() const { return m_cmdAccept; }

    void chkConnect_Click();
    void chkConnect_KeyPress();
    void txtWidth_Change();
    void txtHeight_Change();
    // Stores and closes; with a box that holds no valid size (a notice names
    // the box, its text and the allowed range), or an author with a
    // character the files cannot hold (named in a notice), it stores nothing
    // and the dialog stays open with that box focused for correction.
    void cmdAccept_Click();
    void cmdCancel_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void apply(const AspectRatioLogic::Update& update, QLineEdit* own, QLineEdit* other);
    // Shows a refusal (title "Fehler") and puts the focus on the box.
    void refuse(const QString& message, QLineEdit* box);

    project::DesignModel& m_model;
    AspectRatioLogic m_logic;
    bool m_isUpdating = false;
    bool m_loading = false;

    QLineEdit* m_txtWidth = nullptr;
    QLineEdit* m_txtHeight = nullptr;
    QLineEdit* m_txtAuthor = nullptr;
    QCheckBox* m_chkConnect = nullptr;
    QLabel* m_picConnect = nullptr;
    vantrel::ctlButton* m_cmdCancel = nullptr;
    vantrel::ctlButton* m_cmdAccept = nullptr;
};

} // namespace app
