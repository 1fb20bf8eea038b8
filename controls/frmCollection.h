#pragma once
// The collection editor "Datensammlung": the entries of a collection value
// on the left, the fields of the selected entry in an embedded property
// grid on the right. It reads CollectionTemplate and CollectionValue when it
// is loaded and writes CollectionValue only when the user accepts
// ("Übernehmen"); "Abbrechen" leaves it. Escape and the close box (Alt+F4
// too) leave it as well, but once the entries read differently from what
// the dialog opened with, they first ask "Die Änderungen an den Einträgen
// verwerfen?" (after the event, never inside it, and once while it is
// asked) and leave only on "Ja". Escape in an open field editor of the grid
// closes only that editor.
// Every way out first stores what the open text box of the grid holds, as
// Enter does. A typed field that cannot be stored (a character the files
// cannot hold, a "|" between fields) or that the host's check refuses is
// refused as the grid refuses a value: the press or close that left the
// text box is stopped, the message (error 380) comes after the event, and
// the text box opens again with the typed text on the entry it was typed
// for, wherever that entry stands by then.
// "Übernehmen" asks the host's check about every field of every entry
// before the dialog closes: a refusal keeps the dialog open with the entry
// and its field selected, and the message comes after the press.
#include "controls/CollectionExchange.h"
#include "controls/VantrelExport.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <optional>

class QListWidget;

namespace vantrel {

class ctlButton;
class ctlPropertyList;

class VANTREL_EXPORT frmCollection : public QDialog
{
    Q_OBJECT
public:
    // Asks whether to drop the changed entries; true for "Ja". The real
    // one runs a message box; tests answer it themselves.
    using DropQuestion = std::function<bool(QWidget* dialog)>;
    static const QString DropQuestionText;

    // `check` is the host's check of typed fields (none: nothing).
    explicit frmCollection(QWidget* owner = nullptr, CollectionCheck check = {});

    void setDropQuestion(DropQuestion ask) { m_dropQuestion = std::move(ask); }
    // Escape and the close box: stores the open text box, then leaves at
    // once while the entries read as they did, else asks first.
    void reject() override;

    // Loads the dialog from the exchange texts and runs it modally.
    static void ShowModal(QWidget* owner, const CollectionCheck& check = {});

    // Fills the dialog afresh from CollectionTemplate and CollectionValue;
    // no entry is selected.
    void Load();

    // The entries, in list order (entry i + 1 is list row i).
    QStringList EntryValues() const;
    const QString& EntryName() const;
    // Selects a list row (from 0) and shows its entry.
    void selectRow(int row);

    QListWidget* lstEntries() const { return m_lstEntries; }
    ctlPropertyList* propList() const { return m_propList; }
    ctlButton* cmdNew() const { return m_cmdNew; }
    ctlButton* cmdDelete() const { return m_cmdDelete; }
    ctlButton* cmdCancel() const { return m_cmdCancel; }
    ctlButton* cmdAccept() const { return m_cmdAccept; }

private:
    // A field of the entries that the host's check refuses.
    struct FieldFault
    {
        int row;
        int field;
        QString fault;
    };

    void showEntry(int row);
    void showEmptyCategory();
    void writeBack();
    // Why the typed text cannot stand in field `field` (from 1) of the
    // entry at `row`; none when it can, and the text is then composed.
    std::optional<QString> fieldRefusal(int row, int field, QString& text) const;
    // Tells the grid that the text typed into a field of the entry at `row`
    // was refused.
    void refuse(int row, const QString& caption, const QString& refusal);
    // The list row of the entry of that id; -1 once it is deleted.
    int rowOf(int id) const;
    // The first field of the entries that the host's check refuses.
    std::optional<FieldFault> entriesFault() const;
    // The entries read differently from what the dialog opened with.
    bool entriesChanged() const;
    void askToDrop();
    void addEntry();
    void deleteEntry();
    void acceptEntries();

    QString m_template;
    CollectionCheck m_check;
    // The entries the dialog was loaded with.
    QStringList m_openedEntries;
    DropQuestion m_dropQuestion;
    bool m_asking = false;
    CollectionEntries m_entries;
    // Entries added since the dialog was loaded.
    int m_added = 0;
    QListWidget* m_lstEntries;
    ctlPropertyList* m_propList;
    ctlButton* m_cmdNew;
    ctlButton* m_cmdDelete;
    ctlButton* m_cmdCancel;
    ctlButton* m_cmdAccept;
};

} // namespace vantrel
