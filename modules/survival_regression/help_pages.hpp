/*
 * Names the numbers of the help pages, so a page that moves in the help text needs its number
 * changed here.
 */
#pragma once

namespace zem::regression {

// The pages of help/su2.txt.
inline constexpr int MENU_HELP = 1;
inline constexpr int LIFE_TABLE_HELP = 2;
inline constexpr int MODEL_HELP = 3;
inline constexpr int LIFE_TABLE_RESULTS_HELP = 4;
inline constexpr int ESTIMATION_HELP = 5;
inline constexpr int RESULTS_HELP = 6;
inline constexpr int GRAPHS_HELP = 7;

}  // namespace zem::regression
