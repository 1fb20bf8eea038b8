#pragma once
// The menu editor: builds the designed window's menu bar (menus, submenus,
// items, separators) directly on the model's live menu tree. Every change
// takes effect at once; "OK", "Abbrechen" and Escape only close the dialog.
// The dialog shows the rows and asks MenuEditorTree, which holds the rules
// of the tree: where a new entry goes, what may be added at which depth,
// moving, deleting and going one level up.
//
// The main window keeps one editor for the whole run and shows it modally:
// the current and the selected node are remembered from one opening to the
// next (and checked again when the dialog opens, since the project may have
// been replaced meanwhile).
//
// Selection from code: the list's row selection made by the editor itself
// (after listing, after an addition, after a move) only highlights a row; it
// never runs lstEntries_ItemClick. Only a row the user selects (mouse or
// keyboard) changes SelectedMenu and MenuDepth. The highlighted row always
// shows SelectedMenu, and no row is highlighted while nothing is selected,
// so what the list shows is where the next entry goes.
#include "project/MenuEditorTree.h"
#include "project/cMenu.h"

#include <QDialog>
#include <array>
#include <vector>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace project {

class DesignModel;

class frmMenuGenerator : public QDialog
{
    Q_OBJECT
public:
    explicit frmMenuGenerator(DesignModel& model, QWidget* parent = nullptr);
    ~frmMenuGenerator() override;

    // ---- handlers (the buttons, options and list call these)
    void Form_Load();
    void cmdAdd_Click();
    void cmdDel_Click();
    void cmdLevelUp_Click();
    void cmdMoveUp_Click();
    void cmdMoveDown_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    // The user selected the row with this index (from 0); -1 is no row.
    void lstEntries_ItemClick(int rowIndex);
    void optType_Click(int index);
    void txtCaption_Change();

    // Lists the tree again and gives every listed node its row number as tag.
    void RefreshList();

    // ---- state, for the main window and the tests
    int MenuDepth() const { return m_tree.depth(); }
    // nullptr when there is none or it is no longer part of the tree.
    cMenu* CurrentMenu() const;
    cMenu* SelectedMenu() const;
    QString statusText() const;
    // The chosen kind of entry 0..3, or -1 when none is chosen.
    int chosenType() const;

    // The variable name a menu with this caption is offered, before it is
    // numbered away from the names already taken.
    static QString defaultMenuName(const QString& caption);

    // ---- controls, named as in the window
    QLabel* Label1;
    QLineEdit* txtCaption;
    QLabel* Label2;
    QLineEdit* txtName;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QGroupBox* Frame1;
    std::array<QRadioButton*, 4> optType;
    QFrame* Picture1;
    QPushButton* cmdLevelUp;
    QPushButton* cmdMoveUp;
    QPushButton* cmdMoveDown;
    QPushButton* cmdDel;
    QPushButton* cmdAdd;
    QTreeWidget* lstEntries;
    QStatusBar* stbStatus;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    // The status bar shows the depth the tree stands at.
    void showDepth();
    void chooseType(int index);
    void clearType(int index);
    void showMessage(const QString& text);
    // Highlights SelectedMenu's row, or no row, without running the row logic.
    void highlightSelection();
    void moveSelected(bool up);

    DesignModel& m_model;
    QButtonGroup* m_types;
    QLabel* m_statusPanel;
    MenuEditorTree m_tree;
    // The node of each list row, row index from 0.
    std::vector<cMenu*> m_rows;
    bool m_selectingFromCode = false;
};

} // namespace project
