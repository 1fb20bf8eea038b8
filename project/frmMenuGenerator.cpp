/*
 * Builds a fixed-size dialog placed in twips for editing the design's menu bar. The structure
 * itself lives in a MenuEditorTree over the model's Menus; this class only reads its rows, depth
 * and selection and forwards adds, deletes, moves and level changes to it. After each change the
 * list is rebuilt from the tree's rows, and m_rows maps every list row back to its node.
 * m_selectingFromCode stays set while the dialog changes the list itself, so rows it highlights
 * are not taken as the user's choice. Each opening through show or exec resets the inputs and
 * reopens the tree in Form_Load.
 */
#include "platform/Surface.h"
#include "project/frmMenuGenerator.h"

#include "platform/Colour.h"
#include "platform/Notices.h"
#include "platform/Units.h"
#include "project/ClassNames.h"
#include "project/DesignModel.h"
#include "project/JavaNames.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QTreeWidget>

#include <algorithm>

namespace project {

namespace {

// A rectangle given in twips, as pixels.
QRect twips(int left, int top, int width, int height)
{
    const int tpp = platform::TwipsPerPixel;
    // Each value is divided separately with truncation, so a right or bottom edge can land a pixel
    // away from left + width.
    return QRect(left / tpp, top / tpp, width / tpp, height / tpp);
}

const QString menuNameStart = QStringLiteral("hatMenue");
const QString errorTitle = QStringLiteral("Fehler");
const QString indentLevel1 = QStringLiteral("    ");
const QString indentLevel2 = QStringLiteral("        ");
constexpr uint32_t submenuColour = platform::RGB(100, 100, 100);
constexpr uint32_t entryColour = platform::RGB(50, 50, 50);

} // namespace

frmMenuGenerator::frmMenuGenerator(DesignModel& model, QWidget* parent)
    : QDialog(parent), m_model(model), m_tree(model.Menus)
{
    setFont(platform::dialogFont());
    buildControls();
}

frmMenuGenerator::~frmMenuGenerator() = default;

void frmMenuGenerator::buildControls()
{
    setWindowTitle(QStringLiteral("Korvi - Men\u00fcgenerator"));
    // Only the size is used; the dialog cannot be resized.
    setFixedSize(twips(0, 0, 5400, 5895).size());

    Label1 = new QLabel(QStringLiteral("Beschriftung: "), this);
    Label1->setGeometry(twips(120, 240, 1095, 255));
    txtCaption = new QLineEdit(this);
    txtCaption->setGeometry(twips(1200, 210, 2415, 285));
    Label2 = new QLabel(QStringLiteral("Men\u00fcname: "), this);
    Label2->setGeometry(twips(120, 600, 1095, 255));
    txtName = new QLineEdit(menuNameStart, this);
    txtName->setGeometry(twips(1200, 570, 2415, 285));
    // The labels are as wide as their texts; the text boxes start a little
    // right of the wider one and keep their right edge.
    const int labelWidth = qMax(Label1->sizeHint().width(), Label2->sizeHint().width());
    // The boxes move right only when a label's text needs more room, never left.
    const int boxLeft = qMax(txtCaption->x(), Label1->x() + labelWidth + 6);
    for (QLabel* label : {Label1, Label2})
        label->resize(qMax(label->width(), labelWidth), label->height());
    for (QLineEdit* box : {txtCaption, txtName})
        box->setGeometry(QRect(QPoint(boxLeft, box->y()), box->geometry().bottomRight()));

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setGeometry(twips(3720, 210, 1575, 300));
    cmdCancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    cmdCancel->setGeometry(twips(3720, 570, 1575, 300));

    // The frame's children are placed relative to the frame.
    const QPoint frameOrigin = twips(120, 1080, 0, 0).topLeft();
    Frame1 = new QGroupBox(QStringLiteral("Art des Eintrags"), this);
    Frame1->setGeometry(twips(120, 1080, 5175, 1695));
    m_types = new QButtonGroup(this);
    const QString typeCaptions[] = {QStringLiteral("Men\u00fc"), QStringLiteral("Untermen\u00fc"),
                                    QStringLiteral("Eintrag"), QStringLiteral("Trennlinie")};
    for (int i = 0; i < 4; ++i) {
        optType[i] = new QRadioButton(typeCaptions[i], Frame1);
        optType[i]->setGeometry(twips(600, 1320 + 360 * i, 1455, 255).translated(-frameOrigin));
        // Button ids 0..3 equal cMenu::Menu..Separator, so the checked id can be used directly as
        // the entry type.
        m_types->addButton(optType[i], i);
        connect(optType[i], &QRadioButton::clicked, this, [this, i] { optType_Click(i); });
    }

    // Small pictures of the four kinds, beside their options.
    Picture1 = new QFrame(Frame1);
    Picture1->setGeometry(twips(2760, 1320, 1935, 1335).translated(-frameOrigin));
    const QString samples[] = {QStringLiteral("<b>Datei</b>"),
                               QStringLiteral("<b>&nbsp;&nbsp;Export &#9656;</b>"),
                               QStringLiteral("&nbsp;&nbsp;\u00d6ffnen"),
                               QStringLiteral("&nbsp;&nbsp;&#9472;&#9472;&#9472;&#9472;&#9472;&#9472;")};
    for (int i = 0; i < 4; ++i) {
        auto* sample = new QLabel(samples[i], Picture1);
        sample->setTextFormat(Qt::RichText);
        sample->setGeometry(twips(0, 360 * i, 1935, 255));
    }

    cmdLevelUp = new QPushButton(QStringLiteral("\u2190"), this);
    cmdLevelUp->setGeometry(twips(120, 2880, 615, 300));
    cmdLevelUp->setToolTip(QStringLiteral("Eine Ebene h\u00f6her"));
    cmdMoveUp = new QPushButton(QStringLiteral("\u2191"), this);
    cmdMoveUp->setGeometry(twips(840, 2880, 495, 300));
    cmdMoveDown = new QPushButton(QStringLiteral("\u2193"), this);
    cmdMoveDown->setGeometry(twips(1320, 2880, 495, 300));
    cmdDel = new QPushButton(QStringLiteral("L\u00f6schen"), this);
    cmdDel->setGeometry(twips(2040, 2880, 1575, 300));
    cmdAdd = new QPushButton(QStringLiteral("Hinzuf\u00fcgen"), this);
    cmdAdd->setGeometry(twips(3720, 2880, 1575, 300));

    // Enter always presses "Hinzufügen", wherever the focus is.
    for (QPushButton* button : {cmdOK, cmdCancel, cmdLevelUp, cmdMoveUp, cmdMoveDown, cmdDel})
        button->setAutoDefault(false);
    cmdAdd->setDefault(true);

    lstEntries = new QTreeWidget(this);
    lstEntries->setGeometry(twips(120, 3240, 5175, 2175));
    lstEntries->setColumnCount(1);
    lstEntries->setHeaderLabels({QString()});
    lstEntries->setRootIsDecorated(false);
    lstEntries->setItemsExpandable(false);
    lstEntries->setSelectionMode(QAbstractItemView::SingleSelection);
    // This sets the column width only; the list itself keeps the geometry set above.
    lstEntries->setColumnWidth(0, 4920 / platform::TwipsPerPixel);

    stbStatus = new QStatusBar(this);
    stbStatus->setSizeGripEnabled(false);
    m_statusPanel = new QLabel(stbStatus);
    stbStatus->addWidget(m_statusPanel, 1);
    const int statusHeight = 22;
    // The dialog has no layout, so the status bar is placed by hand along the bottom edge at a
    // fixed height of 22 pixels.
    stbStatus->setGeometry(0, height() - statusHeight, width(), statusHeight);

    connect(cmdAdd, &QPushButton::clicked, this, &frmMenuGenerator::cmdAdd_Click);
    connect(cmdDel, &QPushButton::clicked, this, &frmMenuGenerator::cmdDel_Click);
    connect(cmdLevelUp, &QPushButton::clicked, this, &frmMenuGenerator::cmdLevelUp_Click);
    connect(cmdMoveUp, &QPushButton::clicked, this, &frmMenuGenerator::cmdMoveUp_Click);
    connect(cmdMoveDown, &QPushButton::clicked, this, &frmMenuGenerator::cmdMoveDown_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmMenuGenerator::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmMenuGenerator::cmdCancel_Click);
    connect(txtCaption, &QLineEdit::textChanged, this, &frmMenuGenerator::txtCaption_Change);
    // A row chosen by mouse or keyboard; rows the editor highlights itself
    // pass by (see the header).
    connect(lstEntries, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!m_selectingFromCode && item)
            lstEntries_ItemClick(lstEntries->indexOfTopLevelItem(item));
    });
    // currentItemChanged does not fire when the row that is already current is clicked again, so
    // that click comes through here and still selects.
    connect(lstEntries, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (!m_selectingFromCode && item)
            lstEntries_ItemClick(lstEntries->indexOfTopLevelItem(item));
    });

    // Starting on Menu disables nothing but the separator's caption rule: the name box stays
    // enabled.
    chooseType(0);
    showDepth();
}

void frmMenuGenerator::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when the window is
    // restored. Those do not reset the editor.
    if (!event->spontaneous())
        Form_Load();
}

// ---------------------------------------------------------------- state

cMenu* frmMenuGenerator::CurrentMenu() const { return m_tree.current(); }

cMenu* frmMenuGenerator::SelectedMenu() const { return m_tree.selected(); }

QString frmMenuGenerator::statusText() const { return m_statusPanel->text(); }

// Gives -1 while no option is checked, which clearType can cause.
int frmMenuGenerator::chosenType() const { return m_types->checkedId(); }

void frmMenuGenerator::showDepth()
{
    m_statusPanel->setText(QStringLiteral("Aktuelle Men\u00fctiefe: ") + QString::number(m_tree.depth()));
}

void frmMenuGenerator::chooseType(int index)
{
    optType[index]->setChecked(true);
    // setChecked does not emit clicked, so the enabling is updated by calling the handler
    // directly.
    optType_Click(index);
}

void frmMenuGenerator::clearType(int index)
{
    // An exclusive group keeps one option on; let go of it for a moment.
    m_types->setExclusive(false);
    // An exclusive group refuses to uncheck its checked button, which would leave no option on.
    optType[index]->setChecked(false);
    m_types->setExclusive(true);
}

void frmMenuGenerator::showMessage(const QString& text)
{
    m_model.notices().messageBox(text, platform::Notices::Icon::Information, errorTitle, platform::Notices::Buttons::Ok);
}

// A caption of "Datei Öffnen" gives "hatMenueDateiOeffnen".
QString frmMenuGenerator::defaultMenuName(const QString& caption)
{
    // Umlauts spelled out as in the handler names; the name is a Java
    // variable: it keeps only what an identifier holds.
    return menuNameStart + JavaNames::identifierCharacters(cMenu::CleanString(caption));
}

// ---------------------------------------------------------------- handlers

void frmMenuGenerator::Form_Load()
{
    txtCaption->clear();
    txtName->setText(menuNameStart);
    chooseType(0);
    // The tree is reopened before the depth and the list read its state.
    m_tree.open();
    showDepth();
    RefreshList();
    // Typing starts in the caption box, at every opening.
    txtCaption->setFocus();
}

void frmMenuGenerator::RefreshList()
{
    // Clearing and refilling the list fires currentItemChanged; the flag keeps those signals from
    // selecting nodes.
    m_selectingFromCode = true;
    lstEntries->clear();
    m_rows.clear();
    for (const MenuEditorTree::Row& row : m_tree.listRows()) {
        cMenu& node = *row.node;
        const bool submenu = row.level == 1 && node.EntryType() == cMenu::Submenu;
        // Rows at level 2 or deeper all share the level-2 indent, and only level-1 rows are
        // coloured.
        const QString indent = row.level == 0 ? QString() : row.level == 1 ? indentLevel1 : indentLevel2;
        auto* item = new QTreeWidgetItem(lstEntries, QStringList{indent + node.Caption()});
        if (row.level == 0 || submenu) {
            QFont font = item->font(0);
            font.setBold(true);
            item->setFont(0, font);
        }
        if (row.level == 1)
            item->setForeground(0, platform::toQColor(submenu ? submenuColour : entryColour));
        // m_rows grows in step with the list, so row index i always maps to m_rows[i].
        m_rows.push_back(&node);
    }
    m_selectingFromCode = false;
    highlightSelection();
}

void frmMenuGenerator::highlightSelection()
{
    m_selectingFromCode = true;
    const cMenu* selected = SelectedMenu();
    // If the selected node is not among the rows, or nothing is selected, the list shows no
    // current row.
    const auto row = std::find(m_rows.begin(), m_rows.end(), selected);
    if (selected && row != m_rows.end()) {
        lstEntries->setCurrentItem(lstEntries->topLevelItem(static_cast<int>(row - m_rows.begin())));
    } else {
        lstEntries->setCurrentItem(nullptr);
        lstEntries->clearSelection();
    }
    m_selectingFromCode = false;
}

void frmMenuGenerator::lstEntries_ItemClick(int rowIndex)
{
    // indexOfTopLevelItem gives -1 for an item that is not a top-level row.
    if (rowIndex < 0 || rowIndex >= static_cast<int>(m_rows.size()))
        return;
    m_tree.select(m_rows[static_cast<std::size_t>(rowIndex)]);
    showDepth();
}

void frmMenuGenerator::optType_Click(int index)
{
    txtName->setEnabled(index == cMenu::Menu);
    txtCaption->setEnabled(index != cMenu::Separator);
}

void frmMenuGenerator::txtCaption_Change()
{
    // The name follows the caption only while the Menu option is chosen. The proposal is passed
    // through ClassNames::freeMenuName before it is shown.
    if (chosenType() == cMenu::Menu)
        txtName->setText(ClassNames(m_model).freeMenuName(defaultMenuName(txtCaption->text())));
}

void frmMenuGenerator::cmdAdd_Click()
{
    const MenuEditorTree::Entry entry{chosenType(), txtCaption->text(), txtName->text()};
    const auto nameFault = [this](const QString& name) { return ClassNames(m_model).menuNameFault(name); };
    // The tree checks names through the same ClassNames rules as the proposals.
    const MenuEditorTree::Addition added = m_tree.add(entry, nameFault);
    if (added.outcome == MenuEditorTree::Addition::Refused)
        return showMessage(added.message);
    if (added.outcome == MenuEditorTree::Addition::Ignored)
        return;
    showDepth();
    // After a successful add, the next entry defaults to an item with empty caption and name
    // boxes.
    chooseType(cMenu::Item);
    txtCaption->clear();
    txtName->clear();
    RefreshList();
}

void frmMenuGenerator::cmdDel_Click()
{
    // The list is rebuilt only when the tree reports a change; the same holds for moves below.
    if (m_tree.removeSelected())
        RefreshList();
}

void frmMenuGenerator::moveSelected(bool up)
{
    if (m_tree.moveSelected(up))
        RefreshList();
}

void frmMenuGenerator::cmdMoveUp_Click() { moveSelected(true); }

void frmMenuGenerator::cmdMoveDown_Click() { moveSelected(false); }

void frmMenuGenerator::cmdLevelUp_Click()
{
    if (!m_tree.levelUp())
        return;
    showDepth();
    // Back at depth 0 the Menu option is chosen. At depth 1 a checked Menu option is cleared,
    // leaving no option on. optType_Click does not run in that case, so the boxes keep their
    // enabling.
    if (m_tree.depth() == 0)
        chooseType(cMenu::Menu);
    else if (m_tree.depth() == 1)
        clearType(cMenu::Menu);
}

// OK and Abbrechen only close the dialog with accept or reject; nothing here applies or undoes any
// change.
void frmMenuGenerator::cmdOK_Click() { accept(); }

void frmMenuGenerator::cmdCancel_Click() { reject(); }

} // namespace project
