#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "modules/loglinear/data/loglin_table.hpp"
#include "modules/loglinear/setup/text_line.hpp"

namespace zem::loglinear {

/// The factors side by side, centred on the screen.
TextLine factor_labels_line(std::span<const std::string> labels);
TextLine factor_levels_line(std::span<const Factor> factors);

/// Clears the screen and draws a frame of that height, whose top nine rows describe the table.
void draw_table_panel(std::string_view title, const LoglinTable& table, int height);

/// Replaces the panel's title.
void draw_panel_title(std::string_view title);

/// Leaves only the description of the table, in a frame of its own.
void clear_below_table();

/// The description of the table for the listing, unless the report style leaves it out.
void print_table_description(const LoglinTable& table);

}  // namespace zem::loglinear
