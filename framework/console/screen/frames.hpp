#pragma once

#include <string_view>

#include "framework/console/screen/screen.hpp"

namespace zem {

enum class FrameStyle {
    single_line = 1,
    double_line,
    double_horizontal,
    double_vertical,
    crosses,
    invisible,
};

/// Leaves the inside untouched.
void con_draw_frame(Rect rect, FrameStyle style, Colour colour = Colour::frame);

/// `pieces` are the first, the middle and the last character: U"├─┤"_cp.
void con_draw_hline(std::string_view pieces, int row, int column, int length,
                    Colour colour = Colour::frame);
void con_draw_vline(std::string_view pieces, int row, int column, int length,
                    Colour colour = Colour::frame);

/// A box filled and framed in the box colour.
void con_draw_shadow_box(Rect rect, FrameStyle style);

struct PanelLayout {
    Rect rect;
    int upper_rule;  ///< rows below the top
    int lower_rule;  ///< rows above the row that follows the panel
    FrameStyle style = FrameStyle::single_line;
    bool module_tag = true;  ///< shown in the title line of a full-width panel
};

/// A frame with two rules across.
void con_draw_panel(const PanelLayout& layout);

/// As `con_draw_panel`, but the lower rule splits the frame into two boxes.
void con_draw_list_box(const PanelLayout& layout);

/// The full-width box of a module's menu, with the module title, the date and the time.
void con_draw_module_banner(int row, int height, FrameStyle style);

enum class Arrows { up_down, all };

/// Marks a frame side to show that the cursor keys work.
void con_draw_arrow_marks(int row, int column, Arrows arrows = Arrows::up_down);

/// Puts the side of a frame of that style back over the marks.
void con_clear_marks(int row, int column, FrameStyle style, Arrows arrows = Arrows::up_down);

}  // namespace zem
