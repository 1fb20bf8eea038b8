#pragma once
// The categorised property grid ("Vantrel.ctlPropertyList"). It lists the
// categories of its model and, under each opened one, its properties, one
// 19-pixel row each: the caption left of the separator, the value right of
// it. A press on a property row opens an in-place editor over the value
// column (a text box, a drop-down list or a "..." button); a confirmed edit
// is stored in the property and reported through PropertyChanged. A shown
// text box or drop-down list takes the keyboard at once. While the drop-down
// list or the grid itself has the keyboard with an editor shown, every key
// combination with Ctrl belongs to the grid rather than to the window's
// shortcuts; the text box keeps the Ctrl keys it edits with (select all,
// copy, cut, paste, undo, redo, and those without a letter), and its other
// Ctrl letters are the window's, whose commands run once what was typed is
// stored (TextBoxGuard).
// An editor that closes while it holds the input focus leaves the focus on
// the grid.
//
// Leaving a text edit for another part of the window (a press anywhere
// outside the text box, a menu's Alt shortcut, the focus moving on, a menu
// opening) stores what was typed exactly as Enter does, and so does a command
// of the host that is about to use the values (storeOpenEdit) or to close the
// grid's window (leaveOpenEdit); Escape closes any editor without storing it. Switching to another window leaves the
// editor open.
// A value the host refuses while the keyboard leaves the text box stops what
// took it away (TextBoxGuard): the press or shortcut is dropped, and a menu
// that opened on the way is closed. Once the event is over, the host brings
// the edit's subject back into the grid, the text box opens again on its
// row with the typed text, and the host's message is shown then, never from
// inside the event.
//
// The grid draws only in Refresh. Only Refresh(true) recomputes the scroll
// range, and it scrolls back to the first row. The wheel scrolls three rows
// per notch, a press in the scroll bar's track a page.
//
// Keyboard, while the grid has the focus: Up and Down select the row above
// or below (Home and End the first and last), scrolling it into view; Enter
// opens the selected property's editor with the focus in it, or opens or
// closes the selected category, as do Right and Left. In an open list of
// values Up and Down choose, Enter takes the choice and Escape drops it.
#include "controls/CollectionExchange.h"
#include "controls/HostedControl.h"
#include "controls/TextBoxGuard.h"
#include "controls/VantrelExport.h"
#include "controls/clsCategories.h"
#include "platform/SurfaceWidget.h"

#include <functional>
#include <memory>
#include <optional>

class QKeyEvent;

namespace platform {
class CommonDialog;
class FocusFrame;
}

namespace vantrel {

class ctlButton;
class ctlComboBox;
class ctlScrollV;
class ctlTextBox;

class VANTREL_EXPORT ctlPropertyList : public platform::SurfaceWidget, public HostedControl
{
    Q_OBJECT
public:
    // Shows the collection editor for CollectionTemplate/CollectionValue,
    // checking typed fields with the host's check (none: nothing), and
    // returns when it is closed. The real one runs frmCollection modally;
    // tests drive the editor without a modal loop.
    using CollectionEditorOpener = std::function<void(QWidget* owner, const CollectionCheck& check)>;

    explicit ctlPropertyList(QWidget* parent = nullptr);
    ~ctlPropertyList() override;

    clsCategories::Ptr AddCategory(const QString& nKey, const QString& nCaption, bool nOpened = true);
    // Always the same object.
    clsCategories& Categories() const { return *m_categories; }
    // GetCategory on Categories: a numeric key is a position.
    clsCategories::Ptr Category(const QVariant& nKey) const;
    qint16 SelectedIndex() const { return m_selectedIndex; }
    bool Border() const { return m_border; }
    // Store and redraw with Refresh(false).
    void setSelectedIndex(qint16 index);
    void setBorder(bool border);
    // Redraws the whole grid and hides any open editor; with
    // categoryStateChanged it also sets the scroll range and scrolls to the
    // first row.
    void Refresh(bool categoryStateChanged = false);

    // While a caller rebuilds the categories, clearing and adding them
    // does not redraw the grid each time: finish() redraws it once, unless
    // a Refresh ran after the last change. Ended by an exception, the grid
    // is redrawn in the destructor.
    class Rebuild
    {
    public:
        explicit Rebuild(ctlPropertyList& grid);
        ~Rebuild();
        Rebuild(const Rebuild&) = delete;
        Rebuild& operator=(const Rebuild&) = delete;
        void finish();

    private:
        ctlPropertyList& m_grid;
        bool m_finished = false;
    };

    qint32 ScaleHeight() const;
    int ScaleWidth() const;

    // The row list: "" at 0, then "#key" per category and "*key" per shown
    // property.
    const QStringList& RowKeys() const { return m_rowKeys; }
    // The row drawn at the top.
    int firstRow() const;
    // One of the in-place editors is shown.
    bool editorShown() const;
    // Pixels of the longest property caption in the grid's font, and the x
    // of the column separator, which leaves room for that caption.
    double longestCaption() const;
    double separatorX() const;
    // The whole value text of the property row at `y` when it is wider than
    // its column (the value runs under the scroll bar), else "".
    QString cutValueAt(double y) const;

    // Stores an open text edit whose text differs from the value it opened
    // with, exactly as Enter does, for a command that is about to use the
    // design. False when the host refused the value (see refuseChange): the
    // text box is then open again on the property's row, holding the typed
    // text, and the command should not go on.
    bool storeOpenEdit();
    // The same inside an event that closes the grid's window: false when
    // the host refused the value; the text box then opens again, and the
    // host's message comes, once the event is over.
    bool leaveOpenEdit();
    // Called by the host from its PropertyChanged handler when the component
    // did not take the value; `tell` shows the user why. The grid calls it at
    // once, or, when the keyboard was leaving the text box, once the event
    // under way has finished: first `restore` brings the subject of the edit
    // back into the grid (it selects the component again when the grid shows
    // another one by then, and says false when it is gone), then the text
    // box opens again on the row, and `tell` learns whether it did.
    void refuseChange(TextBoxGuard::Tell tell = {}, TextBoxGuard::Restore restore = {});

    ctlScrollV* vScroll() const { return m_vScroll; }
    ctlTextBox* txtText() const { return m_txtText; }
    ctlComboBox* cmbEnum() const { return m_cmbEnum; }
    ctlButton* cmdBrowse() const { return m_cmdBrowse; }
    // The file dialog, created on first use and kept.
    platform::CommonDialog& commonDialog();
    void setCollectionEditorOpener(CollectionEditorOpener opener);
    // The host's check of the fields typed in the collection editor, handed
    // to the editor when it opens; the host gives it with the rows it
    // fills.
    void setCollectionCheck(CollectionCheck check);

    void InitProperties() override;
    void ReadProperties(const platform::PropertyBag& bag) override;
    void WriteProperties(platform::PropertyBag& bag) const override;

signals:
    // The user changed a property: its key and new value (a Boolean for
    // tBoolean, a text otherwise, with "." as a number's decimal point).
    // The host may rebuild the whole model in its handler.
    void PropertyChanged(QString& nKey, QVariant& nValue);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A value cut by the scroll bar shows whole in a tool tip.
    bool event(QEvent* event) override;
    // While the grid has the keyboard: a frame around the rows and a mark
    // on the selected row.
    void paintOver(QPainter& painter) override;

private:
    void resetSelection();
    void closeEditors();
    // Rows fully shown at once.
    int visibleRows() const;
    // Selects a row (1..n) by keyboard and scrolls it into view.
    void selectRow(int row);
    // Enter on the selected row.
    void openSelectedRow();
    bool listKey(int key);
    void drawCategory(const clsCategory& category, const QString& selectedKey, double y);
    void drawProperty(const clsProperty& property, const QString& selectedKey, double y);
    void press(const QPointF& pos);
    void toggle(const QString& rowKey);
    clsProperties::Ptr selectedProperty() const;
    void openEditor(const clsProperty& property, double pressY);
    void fillEnumList(const clsProperty& property);
    void commitText();
    // The open text edit when its text differs from the value it opened
    // with.
    std::optional<TextBoxGuard::TypedEdit> changedTextEdit() const;
    // Opens the text box on the property row of that key, with that text;
    // false when there is no such row.
    bool reopenTextEditor(const TextBoxGuard::TypedEdit& edit);
    void commitList(qint16 index);
    void browse();
    void browseCollection(const clsProperties::Ptr& property);
    void browseFile(const clsProperties::Ptr& property);
    void report(const clsProperty& property);
    void onFocusChanged(QWidget* old, QWidget* now);
    // Who takes a key that the window could take as a shortcut: the shown
    // editor, the window (the editor may not claim it), or whoever Qt gives
    // it to.
    enum class KeyOwner { AsUsual, Editor, Window };
    KeyOwner shortcutKeyOwner(const QKeyEvent& key) const;
    bool ownsWidget(const QWidget* w) const;
    // The input focus of the grid's window lies on one of the editors (or
    // their parts).
    bool editorHasFocus() const;

    clsCategories* m_categories;
    QStringList m_rowKeys{QString()};
    qint16 m_selectedIndex = 0;
    bool m_border = true;
    // Open Rebuilds, and whether one of them holds back a redraw.
    int m_rebuilds = 0;
    bool m_refreshHeld = false;
    ctlScrollV* m_vScroll;
    ctlTextBox* m_txtText;
    ctlComboBox* m_cmbEnum;
    ctlButton* m_cmdBrowse;
    std::unique_ptr<platform::CommonDialog> m_commonDialog;
    CollectionEditorOpener m_opener;
    CollectionCheck m_collectionCheck;
    // The text the text box showed when it opened.
    QString m_openedText;
    platform::FocusFrame* m_focusFrame;
    std::unique_ptr<TextBoxGuard> m_guard;
};

} // namespace vantrel
