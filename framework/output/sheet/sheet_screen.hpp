#pragma once

#include <string_view>

#include "framework/data/menus/list_cursor.hpp"
#include "framework/output/sheet/sheet_layout.hpp"

namespace zem {

/// Sizes the view for the screen as it is now, and keeps the current cell inside it.
void out_fit_sheet_view(const ResultsSheetCall& sheet, const SheetTexts& texts, ListCursor& view);

inline SheetSpan visible_part(const ListAxis& axis) {
    return {axis.first_visible, axis.visible};
}

/// Clears the screen and draws the frame, the titles, the headings and the cells in view.
void out_draw_sheet(const SheetTexts& texts, const ListCursor& view);

/// The keys of the sheet on the last row, and those of the cursor and the caller above it.
void out_draw_sheet_keyline(const ResultsSheetCall& sheet);

/// The keys for a single cell, under its description.
void out_draw_cell_keyline(std::string_view description);

/// The question that Enter asks before it prints the screen.
void out_draw_confirm_keyline();

void out_draw_print_keyline();

}  // namespace zem
