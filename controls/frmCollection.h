#pragma once
// The collection editor "Datensammlung": the entries of a collection value
// on the left, the fields of the selected entry in an embedded property
// grid on the right. It reads CollectionTemplate and CollectionValue when it
// is loaded and writes CollectionValue only when the user accepts
// ("Übernehmen"); "Abbrechen", Escape and the close box leave it. Escape in
// an open field editor of the grid closes only that editor.
#include "controls/VantrelExport.h"

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace vantrel {

class ctlButton;
class ctlPropertyList;

class VANTREL_EXPORT frmCollection : public QDialog
{
    Q_OBJECT
public:
    explicit frmCollection(QWidget* owner = nullptr);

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
    void addEntry();
    void deleteEntry();
    void acceptEntries();

    QString m_template;
    QStringList m_entryValues;
    QListWidget* m_lstEntries;
    ctlPropertyList* m_propList;
    ctlButton* m_cmdNew;
    ctlButton* m_cmdDelete;
    ctlButton* m_cmdCancel;
    ctlButton* m_cmdAccept;
};

} // namespace vantrel
