#pragma once

#include <QModelIndex>

class QAbstractItemView;

namespace test {

// Clicks the check box of index as a user does (press and release of the left
// button on the check indicator), so the view's delegate toggles the state.
// The view is shown and the index scrolled into view first. Returns false
// when the index has no visible check indicator.
bool clickCheckIndicator(QAbstractItemView* view, const QModelIndex& index);

// Double-clicks the text of index.
bool doubleClickItem(QAbstractItemView* view, const QModelIndex& index);

}  // namespace test
