#include "platform/Surface.h"
#include "project/frmMenuGenerator.h"

#include "platform/Colour.h"
#include "platform/Cp1252Text.h"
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
    return QRect(left / tpp, top / tpp, width / tpp, height / tpp);
}

const QString menuNameStart = QStringLiteral("hatMenue");
const QString errorTitle = QStringLiteral("Fehler");
const QString indentLevel1 = QStringLiteral("    ");
const QString indentLevel2 = QStringLiteral("        ");
constexpr uint32_t submenuColour = platform::RGB(100, 100, 100);
constexpr uint32_t entryColour = platform::RGB(50, 50, 50);

// The list of nodes the node sits in: its parent's children or the menu bar.
MenuList& holderList(cMenu& node, MenuList& menus) { return node.Parent() ? node.Parent()->Children() : menus; }

// Position 1..n of the node in its holder's list, 0 when it is not there.
int positionIn(const MenuList& list, const cMenu* node)
{
    for (std::size_t i = 1; i < list.size(); ++i) {
        if (list[i].get() == node)
            return static_cast<int>(i);
    }
    return 0;
}

cMenu* topMenuOf(cMenu* node)
{
    while (node->Parent())
        node = node->Parent();
    return node;
}

void clearTags(cMenu& node)
{
    node.setTag(QString());
    for (std::size_t i = 1; i < node.Children().size(); ++i) {
        if (node.Children()[i])
            clearTags(*node.Children()[i]);
    }
}

} // namespace

frmMenuGenerator::frmMenuGenerator(DesignModel& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    setFont(platform::dialogFont());
    buildControls();
}

frmMenuGenerator::~frmMenuGenerator() = default;

void frmMenuGenerator::buildControls()
{
    setWindowTitle(QStringLiteral("Korvi - Men\u00fcgenerator"));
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
    lstEntries->setColumnWidth(0, 4920 / platform::TwipsPerPixel);

    stbStatus = new QStatusBar(this);
    stbStatus->setSizeGripEnabled(false);
    m_statusPanel = new QLabel(stbStatus);
    stbStatus->addWidget(m_statusPanel, 1);
    const int statusHeight = 22;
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
    connect(lstEntries, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (!m_selectingFromCode && item)
            lstEntries_ItemClick(lstEntries->indexOfTopLevelItem(item));
    });

    chooseType(0);
    setDepth(0);
}

void frmMenuGenerator::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        Form_Load();
}

// ---------------------------------------------------------------- state

bool frmMenuGenerator::inTree(const cMenu* node) const
{
    for (; node; node = node->Parent()) {
        const MenuList& list = node->Parent() ? node->Parent()->Children() : m_model.Menus;
        if (positionIn(list, node) == 0)
            return false;
    }
    return true;
}

MenuPtr frmMenuGenerator::shared(cMenu* node) const
{
    if (!node || !inTree(node))
        return nullptr;
    return holderList(*node, m_model.Menus)[positionIn(holderList(*node, m_model.Menus), node)];
}

cMenu* frmMenuGenerator::CurrentMenu() const
{
    const MenuPtr node = m_current.lock();
    return node && inTree(node.get()) ? node.get() : nullptr;
}

cMenu* frmMenuGenerator::SelectedMenu() const
{
    const MenuPtr node = m_selected.lock();
    return node && inTree(node.get()) ? node.get() : nullptr;
}

void frmMenuGenerator::revalidate()
{
    if (!CurrentMenu())
        m_current.reset();
    if (!SelectedMenu())
        m_selected.reset();
}

QString frmMenuGenerator::statusText() const { return m_statusPanel->text(); }

int frmMenuGenerator::chosenType() const { return m_types->checkedId(); }

void frmMenuGenerator::setDepth(int depth)
{
    m_menuDepth = depth;
    m_statusPanel->setText(QStringLiteral("Aktuelle Men\u00fctiefe: ") + QString::number(depth));
}

void frmMenuGenerator::chooseType(int index)
{
    optType[index]->setChecked(true);
    optType_Click(index);
}

void frmMenuGenerator::clearType(int index)
{
    // An exclusive group keeps one option on; let go of it for a moment.
    m_types->setExclusive(false);
    optType[index]->setChecked(false);
    m_types->setExclusive(true);
}

void frmMenuGenerator::showMessage(const QString& text)
{
    m_model.notices().messageBox(text, platform::Notices::Icon::Information, errorTitle, platform::Notices::Buttons::Ok);
}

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
    setDepth(0);
    // The project may have been replaced since the last opening.
    revalidate();
    RefreshList();
    // Typing starts in the caption box, at every opening.
    txtCaption->setFocus();
}

void frmMenuGenerator::RefreshList()
{
    m_selectingFromCode = true;
    lstEntries->clear();
    m_rows.clear();
    // Nodes below the listed levels must not keep a row number of an
    // earlier listing.
    for (std::size_t i = 1; i < m_model.Menus.size(); ++i) {
        if (m_model.Menus[i])
            clearTags(*m_model.Menus[i]);
    }

    const auto addRow = [this](cMenu& node, const QString& text, bool bold, const uint32_t* colour) {
        auto* item = new QTreeWidgetItem(lstEntries, QStringList{text});
        if (bold) {
            QFont font = item->font(0);
            font.setBold(true);
            item->setFont(0, font);
        }
        if (colour)
            item->setForeground(0, platform::toQColor(*colour));
        m_rows.push_back(&node);
        node.setTag(QString::number(m_rows.size()));
    };

    for (std::size_t i = 1; i < m_model.Menus.size(); ++i) {
        cMenu* menu = m_model.Menus[i].get();
        if (!menu)
            continue;
        addRow(*menu, menu->Caption(), true, nullptr);
        for (std::size_t j = 1; j < menu->Children().size(); ++j) {
            cMenu* child = menu->Children()[j].get();
            if (!child)
                continue;
            if (child->EntryType() == cMenu::Submenu) {
                addRow(*child, indentLevel1 + child->Caption(), true, &submenuColour);
                for (std::size_t k = 1; k < child->Children().size(); ++k) {
                    if (cMenu* entry = child->Children()[k].get())
                        addRow(*entry, indentLevel2 + entry->Caption(), false, nullptr);
                }
            } else if (child->EntryType() == cMenu::Item || child->EntryType() == cMenu::Separator) {
                addRow(*child, indentLevel1 + child->Caption(), false, &entryColour);
            }
        }
    }
    m_selectingFromCode = false;
    highlightSelection();
}

void frmMenuGenerator::highlightSelection()
{
    m_selectingFromCode = true;
    const cMenu* selected = SelectedMenu();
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
    if (rowIndex < 0 || rowIndex >= static_cast<int>(m_rows.size()))
        return;
    cMenu* node = m_rows[static_cast<std::size_t>(rowIndex)];
    m_selected = shared(node);
    if (!node->Parent())
        setDepth(1);
    else if (node->EntryType() == cMenu::Submenu || node->Parent()->Parent())
        setDepth(2);
    else
        setDepth(1);
}

void frmMenuGenerator::optType_Click(int index)
{
    txtName->setEnabled(index == cMenu::Menu);
    txtCaption->setEnabled(index != cMenu::Separator);
}

void frmMenuGenerator::txtCaption_Change()
{
    if (chosenType() == cMenu::Menu)
        txtName->setText(ClassNames(m_model).freeMenuName(defaultMenuName(txtCaption->text())));
}

void frmMenuGenerator::cmdAdd_Click()
{
    revalidate();
    QString caption = txtCaption->text();
    QString name = txtName->text();
    const int kind = chosenType();

    // Where the entry goes: into a selected menu or submenu, right after a
    // selected item or separator, else at the end of the current node.
    cMenu* target = CurrentMenu();
    QString afterTag = QStringLiteral("-1");
    const bool hasSelection = SelectedMenu() != nullptr;
    if (cMenu* selected = SelectedMenu()) {
        if (selected->EntryType() == cMenu::Menu || selected->EntryType() == cMenu::Submenu) {
            target = selected;
        } else {
            target = selected->Parent();
            afterTag = selected->Tag();
        }
    }

    if (m_menuDepth == 0) {
        // Only menus on the menu bar; a new menu always goes to its end.
        if (kind != cMenu::Menu)
            return showMessage(QStringLiteral("In der 1. Ebene k\u00f6nnen nur Men\u00fcs erzeugt werden!"));
        if (caption.isEmpty())
            return showMessage(QStringLiteral("Bitte geben Sie eine Beschriftung an!"));
        if (name.isEmpty())
            return showMessage(QStringLiteral("Bitte geben Sie einen Men\u00fcnamen an!"));
        if (const auto refusal = platform::composeForCp1252({caption, name}))
            return showMessage(*refusal);
        const QString fault = ClassNames(m_model).menuNameFault(name);
        if (!fault.isEmpty())
            return showMessage(fault);
        if (static_cast<int>(m_model.Menus.size()) - 1 >= cMenu::MaxChildren)
            return;
        setDepth(1);
        auto menu = std::make_shared<cMenu>();
        menu->setCaption(caption);
        menu->setEntryType(cMenu::Menu);
        menu->setName(name);
        m_model.Menus.push_back(menu);
        m_current = menu;
    } else {
        switch (kind) {
        case cMenu::Menu:
            return showMessage(QStringLiteral("Men\u00fcs k\u00f6nnen nur in der 1. Ebene erzeugt werden!"));
        case cMenu::Submenu: {
            // The list and the Java text know no submenu inside a submenu.
            if (m_menuDepth >= 2 || (target && target->EntryType() == cMenu::Submenu))
                return showMessage(QStringLiteral("Max. Men\u00fctiefe erreicht!"));
            if (caption.isEmpty())
                return showMessage(QStringLiteral("Bitte geben Sie eine Beschriftung an!"));
            if (const auto refusal = platform::composeForCp1252({caption}))
                return showMessage(*refusal);
            cMenu* submenu = target ? target->AddEntry(caption, cMenu::Submenu, afterTag) : nullptr;
            if (!submenu)
                return;
            m_current = shared(submenu);
            setDepth(m_menuDepth + 1);
            break;
        }
        case cMenu::Item:
            if (caption.isEmpty())
                return showMessage(QStringLiteral("Bitte geben Sie eine Beschriftung an!"));
            if (const auto refusal = platform::composeForCp1252({caption}))
                return showMessage(*refusal);
            if (!target || !target->AddEntry(caption, cMenu::Item, afterTag))
                return;
            m_current = shared(target);
            break;
        case cMenu::Separator:
            if (!target || !target->AddEntry(caption, cMenu::Separator, afterTag))
                return;
            m_current = shared(target);
            break;
        default:
            // No kind chosen: nothing is added, the selection still decides
            // the current node.
            if (hasSelection)
                m_current = shared(target);
            break;
        }
    }

    chooseType(cMenu::Item);
    txtCaption->clear();
    txtName->clear();
    RefreshList();
    if (!SelectedMenu())
        m_selected = m_current;
    highlightSelection();
}

bool frmMenuGenerator::actOnSelected(const std::function<void(int position)>& onMenuBar,
                                     const std::function<void(cMenu& top, const QString& tag)>& inMenu)
{
    revalidate();
    cMenu* selected = SelectedMenu();
    if (!selected)
        return false;
    if (!selected->Parent()) {
        onMenuBar(positionIn(m_model.Menus, selected));
    } else {
        cMenu* top = topMenuOf(selected);
        // The row numbers are current while the dialog is open; check anyway
        // that the tag still names this very node.
        if (top->ReturnMenuPerTag(selected->Tag()) == selected)
            inMenu(*top, selected->Tag());
    }
    return true;
}

void frmMenuGenerator::cmdDel_Click()
{
    MenuList& menus = m_model.Menus;
    const bool selected = actOnSelected([&menus](int position) { menus.erase(menus.begin() + position); },
                                        [](cMenu& top, const QString& tag) { top.DeletePerTag(tag); });
    if (!selected)
        return;
    m_selected.reset();
    revalidate();
    RefreshList();
}

void frmMenuGenerator::moveSelected(bool up)
{
    MenuList& menus = m_model.Menus;
    const auto swapOnMenuBar = [&menus, up](int position) {
        const int last = static_cast<int>(menus.size()) - 1;
        if (up && position >= 2)
            std::swap(menus[position], menus[position - 1]);
        else if (!up && position < last)
            std::swap(menus[position], menus[position + 1]);
    };
    const auto moveInMenu = [up](cMenu& top, const QString& tag) {
        top.MoveItemPerTag(tag, up ? QStringLiteral("UP") : QStringLiteral("DOWN"));
    };
    if (actOnSelected(swapOnMenuBar, moveInMenu))
        RefreshList();
}

void frmMenuGenerator::cmdMoveUp_Click() { moveSelected(true); }

void frmMenuGenerator::cmdMoveDown_Click() { moveSelected(false); }

void frmMenuGenerator::cmdLevelUp_Click()
{
    if (m_menuDepth == 0)
        return;
    setDepth(m_menuDepth - 1);
    cMenu* current = CurrentMenu();
    m_current = current ? shared(current->Parent()) : nullptr;
    if (m_menuDepth == 0)
        chooseType(cMenu::Menu);
    else if (m_menuDepth == 1)
        clearType(cMenu::Menu);
}

void frmMenuGenerator::cmdOK_Click() { accept(); }

void frmMenuGenerator::cmdCancel_Click() { reject(); }

} // namespace project
