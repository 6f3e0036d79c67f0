#pragma once

#include <string>

namespace zem::anova {

/// ".050", with a fourth decimal only where the level has one.
std::string short_level_text(double level);

/// " F10-means/graph  F7-α=.050 ": the keys of the tables that mark significant effects.
std::string marking_keys_legend(double level);

/// F7: edits the level at which effects are marked, within 0 and 1. Esc keeps it.
void edit_marking_level(double& level);

}  // namespace zem::anova
