#pragma once

#include <optional>

#include "modules/loglinear/data/loglin_table.hpp"
#include "modules/loglinear/stats/model_syntax.hpp"
#include "modules/loglinear/stats/settings.hpp"

namespace zem::loglinear {

struct SelectionOptions {
    SelectionLevels levels;
    std::optional<Model> start;  ///< empty for the automatic selection of the initial model
};

/// The row of the selection screen's hints and notes.
inline constexpr int SELECTION_NOTE_ROW = 22;

/// The table and the empty frame below it, in which the dialog and the search are shown.
void draw_selection_frame(const LoglinTable& table);

/// The options start from their defaults at every visit. Empty after Esc.
std::optional<SelectionOptions> ask_selection_options(const LoglinTable& table,
                                                      ModelFormula& formula);

}  // namespace zem::loglinear
