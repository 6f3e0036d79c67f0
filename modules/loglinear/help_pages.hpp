/*
 * Gives each help page of the module its own number, for callers to pass to HelpPage.
 */
#pragma once

namespace zem::loglinear {

inline constexpr int TABLE_HELP = 1;
inline constexpr int ANALYSIS_HELP = 2;
inline constexpr int DISPLAY_HELP = 3;
inline constexpr int MODEL_HELP = 4;
inline constexpr int FIT_HELP = 5;
inline constexpr int ASSOCIATIONS_HELP = 6;
inline constexpr int SELECTION_HELP = 7;

}  // namespace zem::loglinear
