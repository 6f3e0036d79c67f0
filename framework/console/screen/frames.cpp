/*
 * Draws frames, panels and arrow marks from patterns of three characters. A style selects the
 * patterns, and a line takes its first and last cell from the outer characters and the rest from
 * the middle one. Panels add rules across a frame; a list box then draws over the lower rule to
 * form two boxes. All output goes through the screen's text and fill functions, and the terminal
 * shows it at the next refresh.
 */
#include "framework/console/screen/frames.hpp"

#include <array>
#include <cassert>
#include <string>

#include "framework/console/services.hpp"
#include "framework/console/session/module.hpp"

namespace zem {
namespace {

// Each view must hold exactly three one-byte characters. The side pattern runs downwards, the
// others from left to right.
struct FramePieces {
    std::string_view top;
    std::string_view side;
    std::string_view rule;
    std::string_view bottom;
};

// The rows follow the order of FrameStyle; a new style needs its row at the same place.
constexpr std::array<FramePieces, 6> FRAME_STYLES{{
    {U"┌─┐"_cp, U"│││"_cp, U"├─┤"_cp, U"└─┘"_cp},
    {U"╔═╗"_cp, U"║║║"_cp, U"╠═╣"_cp, U"╚═╝"_cp},
    {U"╒═╕"_cp, U"│││"_cp, U"╞═╡"_cp, U"╘═╛"_cp},
    {U"╓─╖"_cp, U"║║║"_cp, U"╟─╢"_cp, U"╙─╜"_cp},
    {U"┼─┼"_cp, U"│││"_cp, U"┼─┼"_cp, U"┼─┼"_cp},
    {"   ", "   ", "   ", "   "},
}};

constexpr int NARROWEST_TAGGED_PANEL = 79;

const FramePieces& pieces_of(FrameStyle style) {
    // The enumeration starts at 1, so `crosses` with value 5 takes row 4. A value without a row
    // makes at() throw.
    return FRAME_STYLES.at(static_cast<std::size_t>(style) - 1);
}

/// The piece for that place of a line.
std::string_view piece_at(std::string_view pieces, int index, int length) {
    assert(pieces.size() == 3);
    // Tested first, so a line of length 1 consists of the first piece.
    if (index == 0) return pieces.substr(0, 1);
    // With length 5, indexes 1 to 3 give the middle piece and 4 the last.
    return pieces.substr(index == length - 1 ? 2 : 1, 1);
}

std::string_view marks_of(Arrows arrows) {
    return arrows == Arrows::all ? U"↑→←↓"_cp : U"↑↓"_cp;
}

void draw_across(const Rect& rect, int rows_below_top, std::string_view pieces) {
    con_draw_hline(pieces, rect.row + rows_below_top, rect.column, rect.width);
}

}  // namespace

void con_draw_hline(std::string_view pieces, int row, int column, int length, Colour colour) {
    // A length of zero or less draws nothing.
    for (int i = 0; i < length; ++i) {
        con_put_text(row, column + i, piece_at(pieces, i, length), colour);
    }
}

void con_draw_vline(std::string_view pieces, int row, int column, int length, Colour colour) {
    for (int i = 0; i < length; ++i) {
        con_put_text(row + i, column, piece_at(pieces, i, length), colour);
    }
}

void con_draw_frame(Rect rect, FrameStyle style, Colour colour) {
    const FramePieces& pieces = pieces_of(style);
    con_draw_hline(pieces.top, rect.row, rect.column, rect.width, colour);
    con_draw_hline(pieces.bottom, rect.row + rect.height - 1, rect.column, rect.width, colour);
    // The left side comes last, so when the frame has inner rows the write position ends just
    // inside it, on the lowest of them.
    for (const int column : {rect.column + rect.width - 1, rect.column}) {
        // Leaves out the two corner rows drawn above: a frame at row 1 with height 3 gets one side
        // cell, on row 2.
        con_draw_vline(pieces.side, rect.row + 1, column, rect.height - 2, colour);
    }
}

void con_draw_shadow_box(Rect rect, FrameStyle style) {
    // Must come before the frame, because the fill covers the border cells too.
    con_fill_rect(rect, Colour::box);
    con_draw_frame(rect, style, Colour::box);
}

void con_draw_panel(const PanelLayout& layout) {
    const Rect& rect = layout.rect;
    if (layout.module_tag && rect.width >= NARROWEST_TAGGED_PANEL) {
        const std::string_view tag = con_module().tag;
        // Leaves one column free before the right side: at column 1 with width 80, a tag of 3
        // characters takes columns 76 to 78.
        con_put_text(rect.row + 1, rect.column + rect.width - static_cast<int>(tag.size()) - 2,
                     tag);
    }
    con_draw_frame(rect, layout.style);
    draw_across(rect, layout.upper_rule, pieces_of(layout.style).rule);
    draw_across(rect, rect.height - layout.lower_rule, pieces_of(layout.style).rule);
}

void con_draw_list_box(const PanelLayout& layout) {
    con_draw_panel(layout);
    const int split = layout.rect.height - layout.lower_rule;
    // The upper box is closed one row above the panel's lower rule, and the next call turns that
    // rule into the top of the lower box. The row above the rule is therefore lost to content.
    draw_across(layout.rect, split - 1, pieces_of(layout.style).bottom);
    draw_across(layout.rect, split, pieces_of(layout.style).top);
}

void con_draw_module_banner(int row, int height, FrameStyle style) {
    con_put_text(row + 1, 3, con_module().title);
    con_put_text(row + 1, 58, con_date_and_time());
    // Title and date stand in the row between the top and the upper rule, which the box leaves
    // untouched. The tag is off because it would be written into that same row.
    con_draw_list_box({.rect = {row, 1, SCREEN_COLUMNS, height},
                       .upper_rule = 2,
                       .lower_rule = 4,
                       .style = style,
                       .module_tag = false});
}

void con_draw_arrow_marks(int row, int column, Arrows arrows) {
    // Goes down one row for each mark, so `all` covers four rows and `up_down` two.
    for (const char mark : marks_of(arrows)) {
        con_put_text(row++, column, {&mark, 1}, Colour::prompt);
    }
}

void con_clear_marks(int row, int column, FrameStyle style, Arrows arrows) {
    // The arrows must be those that were drawn, since their number decides how many rows are put
    // back.
    con_draw_vline(pieces_of(style).side, row, column, static_cast<int>(marks_of(arrows).size()));
}

}  // namespace zem
