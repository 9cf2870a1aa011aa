#pragma once

namespace UX {

// Where a CWidgetList places a child across the list's direction (vertically
// in a horizontal list, horizontally in a vertical one). Along the direction
// the stretch factor decides.
enum EWidgetAnchor {
    ANCHOR_BEGIN = 0,   // left, or top; the child keeps its size hint across
    ANCHOR_CENTER = 1,  // centred across; the child keeps its size hint across
    ANCHOR_END = 2,     // right, or bottom; the child keeps its size hint across
    ANCHOR_FILL = 3,    // the child fills the list across
};

}  // namespace UX
