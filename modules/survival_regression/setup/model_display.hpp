#pragma once

#include <span>
#include <string>
#include <string_view>

#include "modules/survival_regression/settings.hpp"

namespace zem::regression {

// What the screens of the regression have in common.

inline constexpr int TEXT_COLUMN = 6;
inline constexpr int FRAME_HEIGHT = 23;
inline constexpr int MESSAGE_ROW = 24;

std::string_view model_name(RegressionModel model);

/// The time variable's name, the note on dates, or "NONE".
std::string dependent_text(const survival::TimeSettings& times);

/// The names of the last five, 9 columns each, behind `ellipsis` when there are more; or "NONE".
std::string predictors_text(std::span<const int> predictors, std::string_view ellipsis);

/// The title on row 2, and the name of the data file to the right of it.
void draw_title_and_file(std::string_view title);

/// The label, and behind it the value in its colour.
void draw_labelled(int row, int column, std::string_view label, std::string_view value);

/// The model and its variables, on rows 4 to 8.
void draw_model(const Settings& settings);

/// Inside the frame, in place of whatever stood on that row.
void draw_hint(int row, std::string_view text);

}  // namespace zem::regression
