/*
 * Names the help pages by number, so renumbering the help text means changing these constants with
 * it.
 */
#pragma once

namespace zem::survival {

// The pages of help/sur.txt.
inline constexpr int MENU_HELP = 1;
inline constexpr int LIFE_TABLE_HELP = 2;
inline constexpr int PRODUCT_LIMIT_HELP = 3;
inline constexpr int TWO_SAMPLES_HELP = 4;
inline constexpr int SEVERAL_GROUPS_HELP = 5;
inline constexpr int LIFE_TABLE_RESULTS_HELP = 6;

}  // namespace zem::survival
