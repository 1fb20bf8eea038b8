/*
 * Draws a property grid of categories and their properties onto a surface, one row each, and lays
 * one editor over the value column of the selected property. Refresh is the central step: it
 * closes any editor, rebuilds m_rowKeys from the category model (rows numbered from 1), sets up
 * the scroll bar and redraws every visible row. Mouse presses, keys and the editors' signals
 * select rows, toggle categories, open a text box, list or browse button by property type, and
 * write values back into the property, announcing each change through PropertyChanged. Changes to
 * the category collection clear the selection; while any Rebuild object is alive, the redraw this
 * causes waits until the outermost one finishes. A TextBoxGuard and event filters on the editors
 * and on the application decide where keys and unsaved typed text go.
 */
#include "controls/ctlPropertyList.h"

#include "controls/CollectionExchange.h"
#include "controls/ControlBitmaps.h"
#include "controls/NumberCommit.h"
#include "controls/PropertyGridGeometry.h"
#include "controls/PropertyRows.h"
#include "controls/PropertyValueText.h"
#include "controls/ctlButton.h"
#include "controls/ctlComboBox.h"
#include "controls/ctlScrollV.h"
#include "controls/ctlTextBox.h"
#include "controls/frmCollection.h"
#include "platform/CommonDialog.h"
#include "platform/FocusFrame.h"
#include "platform/NumberText.h"
#include "platform/PropertyBag.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>
#include <QMouseEvent>
#include <QWheelEvent>
#include <utility>

namespace vantrel {

namespace {

using G = PropertyGridGeometry;

const QColor White(255, 255, 255);
const QColor TextGrey(125, 125, 125);

// Used by browseFile when the property names no filter of its own.
const QString DefaultFileFilter = QStringLiteral("Alle Dateien (*.*)|*.*");

// Takes the font by value, so callers keep the surface's own font and can put it back after
// printing in bold.
QFont withWeight(QFont font, bool bold)
{
    font.setBold(bold);
    return font;
}

} // namespace

ctlPropertyList::ctlPropertyList(QWidget* parent)
    : SurfaceWidget(parent),
      m_categories(new clsCategories(this)),
      m_vScroll(new ctlScrollV(this)),
      m_txtText(new ctlTextBox(this)),
      m_cmbEnum(new ctlComboBox(this)),
      m_cmdBrowse(new ctlButton(this)),
      m_opener([](QWidget* owner, const CollectionCheck& check) { frmCollection::ShowModal(owner, check); }),
      m_focusFrame(new platform::FocusFrame(this))
{
    ensureControlBitmaps();
    // The grid takes the focus only on a click, not through the window's tab chain.
    setFocusPolicy(Qt::ClickFocus);
    m_txtText->setNumberFormat(true);
    // Each editor is EditorHeight tall; its position and width are set each time openEditor shows
    // it.
    m_txtText->resize(m_txtText->width(), G::EditorHeight);
    m_cmdBrowse->setCaption(QStringLiteral("..."));
    m_cmdBrowse->resize(G::BrowseButtonWidth, G::EditorHeight);
    m_txtText->hide();
    m_cmbEnum->hide();
    m_cmdBrowse->hide();

    // Any added, removed or cleared category shifts the row numbers, so the selection is reset.
    connect(m_categories, &clsCategories::ItemAdded, this, &ctlPropertyList::resetSelection);
    connect(m_categories, &clsCategories::ItemRemoved, this, &ctlPropertyList::resetSelection);
    connect(m_categories, &clsCategories::CollectionCleared, this, &ctlPropertyList::resetSelection);
    // Scrolling only redraws; passing false keeps the scroll range and position.
    connect(m_vScroll, &ctlScrollV::Scroll, this, [this](qint16&) { Refresh(false); });
    connect(m_txtText, &ctlTextBox::ReturnPressed, this, [this] { platform::guarded([this] { commitText(); }); });
    connect(m_cmbEnum, &ctlComboBox::SelectionChanged, this,
            [this](qint16& index) { platform::guarded([this, index] { commitList(index); }); });
    connect(m_cmdBrowse, &ctlButton::Click, this, [this] { platform::guarded([this] { browse(); }); });
    connect(qApp, &QApplication::focusChanged, this, &ctlPropertyList::onFocusChanged);
    // The guard gets three callbacks: report an unsaved typed edit, store it, and reopen the text
    // editor with it.
    m_guard = std::make_unique<TextBoxGuard>(
        *this, *m_txtText,
        TextBoxGuard::Grid{[this] { return changedTextEdit(); }, [this] { commitText(); },
                           [this](const TextBoxGuard::TypedEdit& edit) { return reopenTextEditor(edit); }});
    // The text field's and the list's keys, and the shortcut keys of the
    // whole window, while an editor is shown.
    m_txtText->txtText()->installEventFilter(this);
    m_cmbEnum->installEventFilter(this);
    // The application-wide filter sees ShortcutOverride events for keys meant for the window's
    // shortcuts.
    qApp->installEventFilter(this);
}

ctlPropertyList::~ctlPropertyList()
{
    // The children and the application outlive this object's members:
    // deleting a focused editor moves the focus while the grid is half gone.
    // Nothing may reach the grid from now on.
    m_guard.reset();
    disconnect(qApp, nullptr, this, nullptr);
    qApp->removeEventFilter(this);
    m_txtText->txtText()->removeEventFilter(this);
    m_cmbEnum->removeEventFilter(this);
    // Cutting every child's connections keeps a child that signals while it is destroyed from
    // reaching slots of the half-destroyed grid.
    for (QObject* child : children())
        disconnect(child, nullptr, this, nullptr);
}

// The model's ItemAdded signal then resets the selection.
clsCategories::Ptr ctlPropertyList::AddCategory(const QString& nKey, const QString& nCaption, bool nOpened)
{
    return m_categories->Add(nKey, nCaption, nOpened);
}

clsCategories::Ptr ctlPropertyList::Category(const QVariant& nKey) const { return m_categories->GetCategory(nKey); }

void ctlPropertyList::setSelectedIndex(qint16 index)
{
    // Stored unchecked; the Refresh also closes any open editor.
    m_selectedIndex = index;
    Refresh(false);
}

void ctlPropertyList::setBorder(bool border)
{
    m_border = border;
    Refresh(false);
}

qint32 ctlPropertyList::ScaleHeight() const { return height(); }

int ctlPropertyList::ScaleWidth() const { return width(); }

// Row 1 is at the top whenever the scroll bar is disabled, which Refresh does when all rows fit.
int ctlPropertyList::firstRow() const { return m_vScroll->Enabled() ? m_vScroll->Value() : 1; }

bool ctlPropertyList::editorShown() const
{
    return !m_txtText->isHidden() || !m_cmbEnum->isHidden() || !m_cmdBrowse->isHidden();
}

double ctlPropertyList::longestCaption() const
{
    // Closed categories count too, so the separator stays put when one opens.
    const QFontMetricsF metrics(surface().font());
    double longest = 0;
    for (int c = 1; c <= m_categories->Count(); ++c) {
        const auto& properties = *m_categories->GetCategory(c)->Properties();
        for (int p = 1; p <= properties.Count(); ++p)
            longest = std::max(longest, metrics.horizontalAdvance(properties.GetProperty(p)->Caption()));
    }
    return longest;
}

// x of the line between captions and values, so it depends on the longest caption of the whole
// model.
double ctlPropertyList::separatorX() const { return G::separatorX(ScaleWidth(), longestCaption()); }

platform::CommonDialog& ctlPropertyList::commonDialog()
{
    // Created on the first file browse and kept for later ones.
    if (!m_commonDialog)
        m_commonDialog = std::make_unique<platform::CommonDialog>();
    return *m_commonDialog;
}

void ctlPropertyList::setCollectionEditorOpener(CollectionEditorOpener opener) { m_opener = std::move(opener); }

void ctlPropertyList::setCollectionCheck(CollectionCheck check) { m_collectionCheck = std::move(check); }

void ctlPropertyList::InitProperties() { setBorder(true); }

void ctlPropertyList::ReadProperties(const platform::PropertyBag& bag)
{
    // A bag without the entry leaves the border on.
    m_border = bag.read(QStringLiteral("border"), true).toBool();
    Refresh(false);
}

void ctlPropertyList::WriteProperties(platform::PropertyBag& bag) const { bag.write(QStringLiteral("border"), m_border); }

void ctlPropertyList::resetSelection()
{
    // Inside a Rebuild the redraw is only held; Rebuild::finish does it once. Three categories
    // added in one Rebuild give one Refresh, not three.
    if (m_rebuilds > 0) {
        m_selectedIndex = 0;
        m_refreshHeld = true;
        return;
    }
    setSelectedIndex(0);
}

// Rebuilds nest: each one increments the counter and finish decrements it once.
ctlPropertyList::Rebuild::Rebuild(ctlPropertyList& grid) : m_grid(grid) { ++m_grid.m_rebuilds; }

ctlPropertyList::Rebuild::~Rebuild()
{
    // Run through guarded because the destructor must not let an error out.
    if (!m_finished)
        platform::guarded([this] { finish(); });
}

void ctlPropertyList::Rebuild::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    // Only the outermost Rebuild redraws, and only if a reset was held. With two nested ones the
    // inner finish takes the count from 2 to 1 and does nothing; the outer one takes it to 0 and
    // refreshes.
    if (--m_grid.m_rebuilds == 0 && m_grid.m_refreshHeld)
        m_grid.Refresh(false);
}

void ctlPropertyList::closeEditors()
{
    // Hiding a focused editor would hand the focus along the window's tab
    // chain to some unrelated widget; it stays with the grid instead.
    if (editorHasFocus())
        setFocus(Qt::OtherFocusReason);
    // The row list is rebuilt from the model here, so every Refresh and press works with the
    // categories' current open states.
    m_rowKeys = PropertyRows::build(*m_categories);
    // The list is emptied so the next openEditor fills it afresh rather than appending to old
    // items.
    m_cmbEnum->ClearAllItems();
    m_cmbEnum->hide();
    m_txtText->hide();
    m_cmdBrowse->hide();
}

void ctlPropertyList::Refresh(bool categoryStateChanged)
{
    // Cleared first: a held redraw is now done.
    m_refreshHeld = false;
    syncSurfaceSize();
    platform::Surface& s = surface();
    s.clear();
    // Must come before the scroll range is computed: it fills m_rowKeys that the row count below
    // reads.
    closeEditors();

    const int w = ScaleWidth();
    const int h = ScaleHeight();
    // The scroll bar stays on the right edge at full height, shown even when disabled.
    m_vScroll->setGeometry(w - G::ScrollBarWidth, 0, G::ScrollBarWidth, h);
    m_vScroll->show();

    if (categoryStateChanged) {
        // Index 0 of m_rowKeys holds no row.
        const int rows = static_cast<int>(m_rowKeys.size()) - 1;
        // scrollMaximum yields a value only when the rows do not all fit; otherwise the bar is
        // disabled and firstRow returns 1.
        if (const auto maximum = G::scrollMaximum(rows, h)) {
            m_vScroll->setMaximum(*maximum);
            m_vScroll->setMinimum(1);
            m_vScroll->setValue(1);
            m_vScroll->setEnabled(true);
            // One page of scrolling is one screen of rows, at least 1.
            m_vScroll->setLargeChange(static_cast<qint16>(qMax(1, visibleRows())));
        } else {
            m_vScroll->setEnabled(false);
        }
    }

    // value() gives an empty key for an index outside the list, so a selection of 0 highlights
    // nothing.
    const QString selectedKey = m_rowKeys.value(m_selectedIndex);
    // Starts above the top so that row firstRow lands at y 0; with firstRow 3, y starts at minus
    // two row heights and rows 1 and 2 fall outside the visible area.
    double y = -static_cast<double>(G::RowHeight) * (firstRow() - 1);
    for (int c = 1; c <= m_categories->Count(); ++c) {
        const auto category = m_categories->GetCategory(c);
        drawCategory(*category, selectedKey, y);
        y += G::RowHeight;
        // Only opened categories draw their properties, the same rows press and keys count through
        // m_rowKeys.
        if (!category->Opened())
            continue;
        const auto& properties = *category->Properties();
        for (int p = 1; p <= properties.Count(); ++p) {
            drawProperty(*properties.GetProperty(p), selectedKey, y);
            y += G::RowHeight;
        }
    }

    // Drawn after the rows so the border lies on top of them.
    if (m_border)
        s.box(0, 0, w - 1, h - 1, frameColour(), false);
    update();
}

void ctlPropertyList::drawCategory(const clsCategory& category, const QString& selectedKey, double y)
{
    platform::Surface& s = surface();
    const double right = ScaleWidth() - G::ScrollBarWidth;
    const QString expander = category.Opened() ? QStringLiteral("minus") : QStringLiteral("plus");
    s.drawBitmap(expander, 0, y);
    if (PropertyRows::isCategoryRow(selectedKey) && PropertyRows::itemKey(selectedKey) == category.Key()) {
        s.box(0, y, right, y + G::RowHeight, highlightColour(), true);
        // The selected category's expander is drawn again, in its "_s" form, over the highlight
        // fill.
        s.drawBitmap(expander + QStringLiteral("_s"), 0, y);
    }
    s.box(0, y, right, y + G::RowHeight, frameColour(), false);
    const QFont regular = s.font();
    // Category captions print in bold; the regular font is restored afterwards.
    s.setFont(withWeight(regular, true));
    s.print(G::ExpanderRight, y + G::TextOffsetY, category.Caption(), Qt::black);
    s.setFont(regular);
}

void ctlPropertyList::drawProperty(const clsProperty& property, const QString& selectedKey, double y)
{
    platform::Surface& s = surface();
    const double w = ScaleWidth();
    const double right = w - G::ScrollBarWidth;
    const double separator = separatorX();
    if (PropertyRows::isPropertyRow(selectedKey) && PropertyRows::itemKey(selectedKey) == property.Key())
        s.box(G::CaptionLeft, y, right, y + G::RowHeight, highlightColour(), true);
    s.box(G::CaptionLeft, y, right, y + G::RowHeight, frameColour(), false);
    s.line(separator, y, separator, y + G::RowHeight, frameColour());
    s.print(G::CaptionTextX, y + G::TextOffsetY, property.Caption(), Qt::black);
    // Filling the value column white after the highlight covers it there, so a selected property
    // is highlighted under its caption only.
    s.box(separator, y, right, y + G::RowHeight, White, true);
    s.box(separator, y, right, y + G::RowHeight, frameColour(), false);

    const QFont regular = s.font();
    s.setFont(withWeight(regular, true));
    // Values print in bold, in grey where PropertyValueText says so.
    const QColor colour = PropertyValueText::isGrey(property) ? TextGrey : QColor(Qt::black);
    for (const QString& text : PropertyValueText::texts(property))
        s.print(G::valueTextX(w, longestCaption()), y + G::TextOffsetY, text, colour);
    s.setFont(regular);
}

void ctlPropertyList::resizeEvent(QResizeEvent* event)
{
    SurfaceWidget::resizeEvent(event);
    // Redraws at the new size; false leaves the scroll range as it was.
    platform::guarded([this] { Refresh(false); });
}

void ctlPropertyList::mousePressEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    platform::guarded([this, pos] { press(pos); });
}

void ctlPropertyList::press(const QPointF& pos)
{
    // Any open editor is hidden without storing its text.
    closeEditors();
    const int rows = static_cast<int>(m_rowKeys.size()) - 1;
    const int16_t row = G::rowAt(pos.y(), firstRow());
    // A click below the last row clears the selection.
    if (row > rows) {
        setSelectedIndex(0);
        return;
    }
    // Set directly so that only one Refresh follows, after a possible toggle.
    m_selectedIndex = row;
    const QString rowKey = m_rowKeys.value(row);
    // Only a click in the expander column of a category row toggles it; elsewhere on the row it
    // just selects.
    if (pos.x() >= 0 && pos.x() <= G::ExpanderRight && PropertyRows::isCategoryRow(rowKey))
        toggle(rowKey);
    Refresh(false);
    if (PropertyRows::isPropertyRow(rowKey)) {
        if (const auto property = selectedProperty())
            openEditor(*property, pos.y());
    }
}

void ctlPropertyList::mouseDoubleClickEvent(QMouseEvent*)
{
    // The press before the double click has already selected the row.
    platform::guarded([this] {
        const QString rowKey = m_rowKeys.value(m_selectedIndex);
        // Only category rows react; a double click on a property does nothing beyond the press.
        if (m_selectedIndex >= 1 && PropertyRows::isCategoryRow(rowKey))
            toggle(rowKey);
    });
}

void ctlPropertyList::wheelEvent(QWheelEvent* event)
{
    // Accepted so the wheel does not also scroll a parent.
    event->accept();
    const int angle = event->angleDelta().y();
    platform::guarded([this, angle] { m_vScroll->wheel(angle, 3); });
}

// Integer division counts only whole rows: a height of 105 with rows of 20 gives 5.
int ctlPropertyList::visibleRows() const { return ScaleHeight() / G::RowHeight; }

void ctlPropertyList::selectRow(int row)
{
    const int rows = static_cast<int>(m_rowKeys.size()) - 1;
    if (rows < 1)
        return;
    // Clamped to 1..rows, so Down past the end stays on the last row.
    row = qBound(1, row, rows);
    if (m_vScroll->Enabled()) {
        const int first = m_vScroll->Value();
        const int shown = qMax(1, visibleRows());
        // Scrolls just enough to bring the row into view. With first 4 and 5 shown (rows 4 to 8),
        // row 10 sets the value to 6 so rows 6 to 10 show; row 2 sets it to 2.
        if (row < first)
            m_vScroll->setValue(static_cast<qint16>(row));
        else if (row > first + shown - 1)
            m_vScroll->setValue(static_cast<qint16>(row - shown + 1));
    }
    setSelectedIndex(static_cast<qint16>(row));
}

void ctlPropertyList::openSelectedRow()
{
    // Reading the key before the check is harmless: value() returns an empty key for index 0.
    const QString rowKey = m_rowKeys.value(m_selectedIndex);
    if (m_selectedIndex < 1)
        return;
    if (PropertyRows::isCategoryRow(rowKey)) {
        toggle(rowKey);
        return;
    }
    const auto property = selectedProperty();
    if (!property)
        return;
    // Scrolls the row into view; this Refresh also closes editors and rebuilds the rows.
    selectRow(m_selectedIndex);
    // The y of the row's top plus one, inside the row, so openEditor places the editor as if that
    // row had been clicked.
    const double y = (m_selectedIndex - firstRow()) * G::RowHeight + 1;
    openEditor(*property, y);
    switch (property->PropType()) {
    case tString:
    case tNumber:
        m_txtText->SetFocus();
        break;
    case tBoolean:
    case tEnum:
        m_cmbEnum->setFocus(Qt::OtherFocusReason);
        break;
    // Enter on a collection or file row goes straight to its dialog.
    case tCollection:
    case tFile:
        browse();
        break;
    }
}

void ctlPropertyList::keyPressEvent(QKeyEvent* event)
{
    const int rows = static_cast<int>(m_rowKeys.size()) - 1;
    // Taken before the switch: a Left/Right toggle decides from the row as it was when the key
    // came.
    const QString rowKey = m_rowKeys.value(m_selectedIndex);
    const bool onCategory = m_selectedIndex >= 1 && PropertyRows::isCategoryRow(rowKey);
    bool handled = true;
    platform::guarded([&] {
        switch (event->key()) {
        case Qt::Key_Up:
            // From no selection or the first row, Up selects row 1.
            selectRow(m_selectedIndex <= 1 ? 1 : m_selectedIndex - 1);
            break;
        case Qt::Key_Down:
            selectRow(m_selectedIndex + 1);
            break;
        case Qt::Key_Home:
            selectRow(1);
            break;
        case Qt::Key_End:
            // With no rows selectRow returns at once.
            selectRow(rows);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            openSelectedRow();
            break;
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (onCategory) {
                const auto category = m_categories->GetCategory(PropertyRows::itemKey(rowKey));
                // Right opens a closed category and Left closes an open one; the other
                // combinations leave it alone.
                if (category && category->Opened() != (event->key() == Qt::Key_Right))
                    toggle(rowKey);
            }
            break;
        default:
            handled = false;
        }
    });
    if (handled)
        event->accept();
    else
        SurfaceWidget::keyPressEvent(event);
}

// Keys of the list editor, passed in by eventFilter. Up and Down move the list's selection within
// 1..count without storing it; the list raises no SelectionChanged for this.
bool ctlPropertyList::listKey(int key)
{
    const int count = m_cmbEnum->ItemCount();
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (count < 1)
            return true;
        const int current = m_cmbEnum->SelectedIndex();
        const int next = key == Qt::Key_Up ? qMax(1, current - 1) : qMin(count, current + 1);
        m_cmbEnum->setSelectedIndex(static_cast<qint16>(next));
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const qint16 index = m_cmbEnum->SelectedIndex();
        // Enter stores the chosen item, if any, then closes the editor.
        if (index >= 1)
            commitList(index);
        Refresh(false);
        return true;
    }
    case Qt::Key_Escape:
        // Escape closes the editor and stores nothing.
        Refresh(false);
        return true;
    default:
        // Other keys are left to the list itself.
        return false;
    }
}

void ctlPropertyList::paintOver(QPainter& painter)
{
    // The focus frame is painted over the drawn surface only while it is shown.
    if (!m_focusFrame->shown())
        return;
    const int right = ScaleWidth() - G::ScrollBarWidth;
    platform::FocusFrame::paintFrame(painter, QRect(QPoint(0, 0), QPoint(right, ScaleHeight() - 1)));
    const QString rowKey = m_rowKeys.value(m_selectedIndex);
    if (m_selectedIndex < 1 || rowKey.isEmpty())
        return;
    const int top = (m_selectedIndex - firstRow()) * G::RowHeight;
    // Same left edge as the drawn row: categories from 0, properties from CaptionLeft.
    const int left = PropertyRows::isCategoryRow(rowKey) ? 0 : G::CaptionLeft;
    platform::FocusFrame::paintCurrent(painter, QRect(QPoint(left, top), QPoint(right, top + G::RowHeight)), 2);
}

// Returns the value text only when, in the bold font the value is drawn with, it is wider than the
// value column; otherwise empty, and the tooltip is hidden.
QString ctlPropertyList::cutValueAt(double y) const
{
    const int row = G::rowAt(y, firstRow());
    if (row < 1 || row >= m_rowKeys.size() || !PropertyRows::isPropertyRow(m_rowKeys.value(row)))
        return QString();
    const auto property = PropertyRows::selectedProperty(m_rowKeys, row, *m_categories);
    if (!property)
        return QString();
    const QString text = PropertyValueText::texts(*property).join(QString());
    QFont bold = surface().font();
    bold.setBold(true);
    const double room = ScaleWidth() - G::ScrollBarWidth - G::valueTextX(ScaleWidth(), longestCaption());
    return QFontMetricsF(bold).horizontalAdvance(text) > room ? text : QString();
}

bool ctlPropertyList::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        QString text;
        platform::guarded([&] { text = cutValueAt(help->pos().y()); });
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        // Tooltip events are always taken here, shown or not.
        return true;
    }
    return SurfaceWidget::event(event);
}

void ctlPropertyList::toggle(const QString& rowKey)
{
    // A key with no category still leads to a redraw.
    if (const auto category = m_categories->GetCategory(PropertyRows::itemKey(rowKey)))
        category->setOpened(!category->Opened());
    // true recomputes the scroll range and sends the view back to row 1, since the row count has
    // changed.
    Refresh(true);
}

clsProperties::Ptr ctlPropertyList::selectedProperty() const
{
    return PropertyRows::selectedProperty(m_rowKeys, m_selectedIndex, *m_categories);
}

void ctlPropertyList::openEditor(const clsProperty& property, double pressY)
{
    const double w = ScaleWidth();
    // The press's y is snapped to its row's top, so the editor covers that row.
    const int top = platform::toPixel(G::rowTop(pressY));
    const int left = platform::toPixel(separatorX());
    const int width = G::editorWidth(w, longestCaption());
    switch (property.PropType()) {
    case tString:
    case tNumber:
        m_txtText->setNumberFormat(property.PropType() == tNumber);
        m_txtText->setText(PropertyValueText::asText(property.Value()));
        m_txtText->setGeometry(left, top, width, G::EditorHeight);
        m_txtText->show();
        // The whole text selected: typing replaces it, a click in the box
        // places the caret.
        m_txtText->txtText()->selectAll();
        // Remembered so changedTextEdit can tell typed text from the stored value.
        m_openedText = m_txtText->Text();
        m_txtText->SetFocus();
        break;
    case tBoolean:
        // closeEditors emptied the list, so these two are items 1 and 2; commitList tells them
        // apart by the key "true".
        m_cmbEnum->AddListItem(QStringLiteral("Ja"), QStringLiteral("true"));
        m_cmbEnum->AddListItem(QStringLiteral("Nein"), QStringLiteral("false"));
        m_cmbEnum->setSelectedIndex(PropertyValueText::equalsTrue(property.Value()) ? 1 : 2);
        m_cmbEnum->setGeometry(left, top, width, G::EditorHeight);
        m_cmbEnum->show();
        m_cmbEnum->setFocus(Qt::OtherFocusReason);
        break;
    case tEnum:
        fillEnumList(property);
        m_cmbEnum->setGeometry(left, top, width, G::EditorHeight);
        m_cmbEnum->show();
        m_cmbEnum->setFocus(Qt::OtherFocusReason);
        break;
    case tCollection:
    case tFile:
        // The button stands at a fixed distance from the right edge of the row.
        m_cmdBrowse->move(static_cast<int>(w) - G::BrowseButtonFromRight, top);
        m_cmdBrowse->show();
        // Raised above the sibling widgets such as the scroll bar.
        m_cmdBrowse->raise();
        break;
    }
}

void ctlPropertyList::fillEnumList(const clsProperty& property)
{
    // A value that is no 16-bit number matches no pair: the list opens with
    // nothing selected.
    std::optional<double> current;
    try {
        current = platform::valueToInt16(property.Value());
    } catch (const platform::RuntimeError&) {
    }
    // Items are numbered from 1 as they are added; a later pair with the same number overrides an
    // earlier match. For a value of 2 and pairs "1" and "2", item 2 is selected.
    int n = 0;
    int selection = 0;
    for (const auto& pair : PropertyValueText::enumPairs(property.Parameter(pEnum))) {
        ++n;
        double number = 0;
        if (current && platform::parseNumber(pair.first, &number) && number == *current)
            selection = n;
        // Shown as number and text joined; the number alone is the key that commitList stores.
        m_cmbEnum->AddListItem(pair.first + QStringLiteral(" - ") + pair.second, pair.first);
    }
    m_cmbEnum->setSelectedIndex(static_cast<qint16>(selection));
}

void ctlPropertyList::report(const clsProperty& property)
{
    // Copies: the host may rebuild the model, and drop this property, in
    // its handler.
    QString key = property.Key();
    QVariant value = property.Value();
    emit PropertyChanged(key, value);
}

void ctlPropertyList::commitText()
{
    const auto property = selectedProperty();
    if (!property)
        return;
    if (property->PropType() == tString) {
        property->setValue(m_txtText->Text());
    } else {
        // Text that is no number is replaced by "0" before storing.
        if (!NumberCommit::isNumber(m_txtText->Text()))
            m_txtText->setText(QStringLiteral("0"));
        property->setValue(NumberCommit::committedText(m_txtText->Text()));
    }
    // Reported before the redraw closes the editor.
    report(*property);
    Refresh(false);
}

void ctlPropertyList::commitList(qint16 index)
{
    const auto property = selectedProperty();
    if (!property)
        return;
    // Booleans are stored as a bool; enums as the chosen item's key text.
    const QString key = m_cmbEnum->Key(index);
    if (property->PropType() == tBoolean)
        property->setValue(key == QLatin1String("true"));
    else
        property->setValue(key);
    report(*property);
}

void ctlPropertyList::browse()
{
    const auto property = selectedProperty();
    if (!property)
        return;
    if (property->PropType() == tCollection)
        browseCollection(property);
    else if (property->PropType() == tFile)
        browseFile(property);
}

void ctlPropertyList::browseCollection(const clsProperties::Ptr& property)
{
    // The template and value go to the collection editor through the shared CollectionTemplate and
    // CollectionValue; the value the editor leaves there becomes the property's new value.
    CollectionTemplate() = property->Parameter(pColEntrys);
    CollectionValue() = PropertyValueText::asText(property->Value());
    // A copy: the host may give the grid another check while the editor
    // is open.
    const CollectionCheck check = m_collectionCheck;
    m_opener(this, check);
    property->setValue(CollectionValue());
    // Cleared so the text does not linger for the next editor.
    CollectionValue().clear();
    Refresh(false);
    report(*property);
}

void ctlPropertyList::browseFile(const clsProperties::Ptr& property)
{
    platform::CommonDialog& dialog = commonDialog();
    // Emptied so a file chosen earlier does not count as this choice.
    dialog.setFilename(QString());
    dialog.setFileTitle(QString());
    const QString filter = property->Parameter(pCDLFilter);
    dialog.setFilter(filter.isEmpty() ? DefaultFileFilter : filter);
    const QString value = PropertyValueText::asText(property->Value());
    if (!value.isEmpty())
        dialog.ShowOpen(PropertyValueText::folder(value));
    else
        dialog.ShowOpen();
    // An empty name after the dialog means nothing was chosen; the value stays.
    if (dialog.Filename().isEmpty())
        return;
    property->setValue(dialog.Filename());
    Refresh(false);
    report(*property);
}

// A null widget belongs to nothing.
bool ctlPropertyList::ownsWidget(const QWidget* w) const { return w && (w == this || isAncestorOf(w)); }

bool ctlPropertyList::editorHasFocus() const
{
    // The window's focus widget, also while the window is inactive: that is
    // where the focus goes back when it is activated again.
    const QWidget* focus = window()->focusWidget();
    return focus && focus != this && ownsWidget(focus);
}

void ctlPropertyList::onFocusChanged(QWidget* old, QWidget* now)
{
    // Only focus leaving the grid and its editors altogether closes an
    // open editor; a changed text has been stored when the text field lost
    // the focus. Switching to another window is no leaving: the window
    // gives the focus back to the editor when it is active again.
    if (ownsWidget(old) && !ownsWidget(now) && isActiveWindow())
        platform::guarded([this] { Refresh(false); });
}

std::optional<TextBoxGuard::TypedEdit> ctlPropertyList::changedTextEdit() const
{
    // Nothing to keep when the text box is hidden or still holds the text it was opened with.
    if (m_txtText->isHidden() || m_txtText->Text() == m_openedText)
        return std::nullopt;
    const auto property = selectedProperty();
    if (!property)
        return std::nullopt;
    return TextBoxGuard::TypedEdit{property->Key(), m_txtText->Text()};
}

void ctlPropertyList::refuseChange(TextBoxGuard::Tell tell, TextBoxGuard::Restore restore)
{
    // These three forward to the guard, which holds the rules for an unsaved typed edit.
    m_guard->refuse(std::move(tell), std::move(restore));
}

bool ctlPropertyList::storeOpenEdit() { return m_guard->storeNow(); }

bool ctlPropertyList::leaveOpenEdit() { return m_guard->leave(); }

// Finds the first property row whose key matches the edit, scrolls it into view and opens the text
// editor on it. It fails when the property is no longer shown, for instance in a closed category,
// or is no longer a string or number.
bool ctlPropertyList::reopenTextEditor(const TextBoxGuard::TypedEdit& edit)
{
    int row = 0;
    for (int i = 1; i < m_rowKeys.size() && row == 0; ++i)
        if (PropertyRows::isPropertyRow(m_rowKeys[i]) && PropertyRows::itemKey(m_rowKeys[i]) == edit.key)
            row = i;
    if (row == 0)
        return false;
    selectRow(row);
    const auto property = selectedProperty();
    if (!property || (property->PropType() != tString && property->PropType() != tNumber))
        return false;
    openEditor(*property, (m_selectedIndex - firstRow()) * G::RowHeight + 1);
    // Set after openEditor, which remembered the stored value: the restored text therefore counts
    // as changed again.
    m_txtText->setText(edit.text);
    return true;
}

ctlPropertyList::KeyOwner ctlPropertyList::shortcutKeyOwner(const QKeyEvent& key) const
{
    // Only Ctrl or Meta combinations, and only while an editor is shown, are decided here.
    if (!(key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) || !editorShown())
        return KeyOwner::AsUsual;
    const QWidget* focus = QApplication::focusWidget();
    if (!ownsWidget(focus))
        return KeyOwner::AsUsual;
    // In the list or the browse button every such combination stays with the editor.
    if (focus != m_txtText->txtText())
        return KeyOwner::Editor;
    for (const QKeySequence::StandardKey editing : {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut,
                                                    QKeySequence::Paste, QKeySequence::Undo, QKeySequence::Redo})
        if (key.matches(editing))
            return KeyOwner::Editor;
    // A line edit also claims letters of its own (Ctrl+E, Ctrl+K on X11):
    // the window's commands come first.
    return key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z ? KeyOwner::Window : KeyOwner::AsUsual;
}

bool ctlPropertyList::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Accepted, the key goes to the focused editor as a plain key press;
        // left unaccepted here, it goes to the window's shortcut, and to the
        // editor only when the window has none.
        switch (shortcutKeyOwner(*static_cast<QKeyEvent*>(event))) {
        case KeyOwner::Editor:
            event->accept();
            return true;
        case KeyOwner::Window:
            event->ignore();
            // Returning true with the event ignored keeps the line edit from claiming it, so the
            // window's shortcut runs.
            return true;
        case KeyOwner::AsUsual:
            break;
        }
        break;
    case QEvent::KeyPress:
        // Escape in the text field or the list closes the editor without storing its text.
        if ((watched == m_txtText->txtText() || watched == m_cmbEnum) &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && editorShown()) {
            platform::guarded([this] { Refresh(false); });
            return true;
        }
        if (watched == m_cmbEnum) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            bool handled = false;
            // Keys the list editor handles stop here; others go on to the list.
            platform::guarded([&] { handled = listKey(key); });
            if (handled)
                return true;
        }
        break;
    default:
        break;
    }
    return SurfaceWidget::eventFilter(watched, event);
}

} // namespace vantrel
