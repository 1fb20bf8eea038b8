#pragma once
// Deleting many children of one widget. Qt keeps a parent's children in one
// array and looks a child up in it from the front when the child goes; a
// child leaving from anywhere but the front moves or searches the whole
// array. Deleted one by one in any other order, N children cost the square
// of N.
#include <vector>

class QWidget;

namespace platform {

// Deletes the widgets later, as deleteLater does, so that each leaves its
// parent's children from the front. The widgets are taken parent by parent
// (they may have many parents): the parent's other widgets that stand
// before the last of its leaving ones are moved behind them first (keeping
// their order among themselves, so that the order after the deletion is the
// same; other objects stay where they stand), and its widgets are deleted in
// the order they stand. Moving a widget costs as much as one deletion from
// the middle: when a parent's widgets to move are not fewer than its leaving
// ones, none moves. Null entries are skipped; widgets without a parent are
// deleted in the given order.
void deleteChildrenLater(const std::vector<QWidget*>& widgets);

// The same order, but each widget is deleted at once. Deleting a widget
// touches it and its neighbours in memory; done now, that happens while
// they are still in the caches, instead of once more when the posted
// deletions run. None of the widgets may be an ancestor of another, nor
// inside one of its own event handlers.
void deleteChildrenNow(const std::vector<QWidget*>& widgets);

} // namespace platform
