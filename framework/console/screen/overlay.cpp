/*
 * Saves parts of the screen state in constructors and puts them back in destructors, so
 * overlapping scopes must end in the reverse order of their start.
 */
#include "framework/console/screen/overlay.hpp"

namespace zem {

KeptCursor::KeptCursor()
    : position_(con_get_position()),
      cursor_{con_frame().cursor_row, con_frame().cursor_column},
      kind_(con_frame().block_cursor ? CursorKind::overwrite : CursorKind::normal) {}

KeptCursor::~KeptCursor() {
    con_set_position(position_.row, position_.column);
    con_set_cursor(cursor_, kind_);
}

// The cursor member is declared first: it is saved before the fill moves the write position, and
// put back after the cells.
Overlay::Overlay(Rect rect) : rect_(rect), covered_(con_save_rect(rect)) {
    con_fill_rect(rect);
}

Overlay::~Overlay() {
    con_restore_rect(rect_, covered_);
}

}  // namespace zem
