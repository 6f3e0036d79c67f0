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

/// The graphic or the plain set, as the printer setting asks.
const LineDrawChars& con_select_line_chars();

/// The plain character that stands for one from 128 up on a printer without them.
char out_fold_char(char character);

/// A title stands beside the first cell and spans all the others.
enum class Rule { top, under_title, under_headings, bottom };

/// A rule across a framed table whose cells have those inner widths.
std::string con_rule_line(Rule rule, std::span<const int> cell_widths,
                          const LineDrawChars& chars = con_select_line_chars());

}  // namespace zem
