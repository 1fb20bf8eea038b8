#pragma once
// The texts through which the grid hands a collection property to the
// collection editor and takes the result back. CollectionTemplate is set
// before the editor opens; CollectionValue holds the value while the editor
// is open, the result afterwards (changed only when the user accepts), and
// "" once the grid has taken it.
// CollectionFieldCheck is the host's own check of a typed field, which the
// host installs before the editor opens (empty: the host checks nothing).
#include "controls/VantrelExport.h"
#include <QString>
#include <QStringList>
#include <functional>

namespace vantrel {

// Why the host refuses `text` in field `field` (from 1) of the entry at
// `row` (from 0) of `entries`, the entries as the editor holds them before
// the field is taken: a German sentence, or "" when the text may stand. The
// host may then put in `text` the form it keeps the field in (a number
// rounded, say), which the entry stores and the editor shows.
using CollectionCheck =
    std::function<QString(const QStringList& entries, int row, int field, QString& text)>;

VANTREL_EXPORT QString& CollectionTemplate();
VANTREL_EXPORT QString& CollectionValue();
VANTREL_EXPORT CollectionCheck& CollectionFieldCheck();

} // namespace vantrel
