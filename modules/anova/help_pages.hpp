#pragma once

namespace zem::anova {

inline constexpr int HELP_MAIN_MENU = 1;
inline constexpr int HELP_DESIGNS = 2;  ///< repeated measures, nesting, random factors
inline constexpr int HELP_RESULTS_MENU = 3;
inline constexpr int HELP_EFFECT_TESTS = 4;  ///< their tables and the output options
inline constexpr int HELP_MEANS = 5;         ///< with covariates and the interaction plot
inline constexpr int HELP_PLANNED_COMPARISONS = 6;
inline constexpr int HELP_POOLED_TERMS = HELP_PLANNED_COMPARISONS;
inline constexpr int HELP_POST_HOC = 7;
inline constexpr int HELP_DESCRIPTIVES = 8;
inline constexpr int HELP_HOMOGENEITY = 9;  ///< with the capacity limits

}  // namespace zem::anova
