/*
 * Holds refusal texts as string views fixed at compile time; each begins and ends with a blank,
 * and the one that ends in a semicolon and a blank leaves room for more text to follow.
 */
#pragma once

#include <string_view>

namespace zem::anova {

/// The refusals that several items of the descriptive menu share.
inline constexpr std::string_view ONLY_ONE_GROUP = " THERE IS ONLY ONE GROUP IN THIS DESIGN ";
inline constexpr std::string_view NO_TESTS_OF_ONE_GROUP =
    " THERE IS ONLY ONE GROUP IN THIS DESIGN; these tests not available ";
inline constexpr std::string_view TOO_FEW_GROUPS =
    " THERE ARE TOO FEW GROUPS WITH N>1 IN THIS DESIGN ";
inline constexpr std::string_view TOO_MANY_GROUPS_AND_VARIABLES =
    " TOO MANY GROUPS AND VARIABLES; ";
inline constexpr std::string_view LESS_THAN_TWO_CASES = " LESS THAN TWO VALID CASES ";

}  // namespace zem::anova
