#pragma once

namespace zem {

/// The characters of rules and boxes in printed output.
struct LineDrawChars {
    char top_left;
    char left_tee;
    char bottom_left;
    char top_right;
    char right_tee;
    char bottom_right;
    char top_tee;
    char bottom_tee;
    char cross;
    char vertical;
    char horizontal;
    char double_horizontal;
    char block;
    char house;
    char shade;
};

/// The graphic or the plain set, as the printer setting asks.
const LineDrawChars& con_select_line_chars();

}  // namespace zem
