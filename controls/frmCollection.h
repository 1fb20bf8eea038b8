#pragma once
// The collection editor "Datensammlung": the entries of a collection value
// on the left, the fields of the selected entry in an embedded property
// grid on the right. It reads CollectionTemplate and CollectionValue when it
// is loaded and writes CollectionValue only when the user accepts
// ("Übernehmen"); "Abbrechen" leaves it. Escape and the close box leave it
// too, but once the entries differ from what the dialog opened with, they
// first ask "Die Änderungen an den Einträgen verwerfen?" (after the event,
// never inside it) and leave only on "Ja". Escape in an open field editor of
// the grid closes only that editor.
// A typed field that cannot be stored (a character the files cannot hold, a
// "|" between fields) or that the host's CollectionFieldCheck refuses is
// refused as the grid refuses a value: the press or shortcut that left the
// text box is stopped, the message (error 380) comes after the event, and
// the text box opens again with the typed text.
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

    explicit frmCollection(QWidget* owner = nullptr);

    void setDropQuestion(DropQuestion ask) { m_dropQuestion = std::move(ask); }
    // Escape and the close box: leaves at once while the entries are as
    // they were, else asks first.
    void reject() override;

    // Loads the dialog from the exchange texts and runs it modally.
    static void ShowModal(QWidget* owner);

    // Fills the dialog afresh from CollectionTemplate and CollectionValue;
    // no entry is selected.
    void Load();

    // The entries, in list order (entry i + 1 is list row i).
    const QStringList& EntryValues() const { return m_entryValues; }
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
    void showEntry(int row);
    void showEmptyCategory();
    void writeBack();
    // Why the typed text cannot stand in field `field` (from 1) of the
    // entry at `row`; none when it can, and the text is then composed.
    std::optional<QString> fieldRefusal(int row, int field, QString& text) const;
    // Tells the grid that the field's text was refused.
    void refuse(int row, const QString& caption, const QString& refusal);
    void askToDrop();
    void addEntry();
    void deleteEntry();
    void acceptEntries();

    QString m_template;
    // The value the dialog was loaded with.
    QString m_openedValue;
    DropQuestion m_dropQuestion;
    bool m_asking = false;
    QStringList m_entryValues;
    QListWidget* m_lstEntries;
    ctlPropertyList* m_propList;
    ctlButton* m_cmdNew;
    ctlButton* m_cmdDelete;
    ctlButton* m_cmdCancel;
    ctlButton* m_cmdAccept;
};

} // namespace vantrel
