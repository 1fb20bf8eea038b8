#pragma once
// The texts through which the grid hands a collection property to the
// collection editor and takes the result back. CollectionTemplate is set
// before the editor opens; CollectionValue holds the value while the editor
// is open, the result afterwards (changed only when the user accepts), and
// "" once the grid has taken it.
// A host that checks what is typed in the editor gives the grid its
// CollectionCheck, and the grid hands it to the editor it opens.
#include "controls/VantrelExport.h"
#include <QList>
#include <QString>
#include <functional>

namespace vantrel {

// An entry as the collection editor holds it: its text, and which entry it
// is. `id` is the entry's position (from 0) in the value the editor opened
// with; an entry added since has a number below 0 that no other entry of
// the same session has had.
struct CollectionEntry
{
    QString text;
    int id = -1;
};
using CollectionEntries = QList<CollectionEntry>;

// Why the host refuses `text` in field `field` (from 1) of the entry at
// `row` (from 0) of `entries`, the entries as the editor holds them beside
// it: a German sentence, or "" when the text may stand. The editor asks it
// for each field as it is typed, and for every field of every entry before
// it hands the entries back. The host may put in `text` the form it keeps
// the field in (a number rounded, say), which the entry stores and the
// editor shows.
using CollectionCheck =
    std::function<QString(const CollectionEntries& entries, int row, int field, QString& text)>;

VANTREL_EXPORT QString& CollectionTemplate();
VANTREL_EXPORT QString& CollectionValue();

} // namespace vantrel
