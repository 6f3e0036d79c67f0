#pragma once

#include <span>
#include <string>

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

/// The set that the screen has, whatever the printer.
const LineDrawChars& con_graphic_line_chars();

/// The graphic or the plain set, as the printer setting asks.
const LineDrawChars& con_select_line_chars();

/// The plain character that stands for one from 128 up on a printer without them.
char out_fold_char(char character);

/// The rule between two framed lines whose cells have those inner widths. Nothing above makes it
/// the top of a table, nothing below the bottom.
std::string con_rule_line(std::span<const int> cells_above, std::span<const int> cells_below,
                          const LineDrawChars& chars = con_select_line_chars());

}  // namespace zem
