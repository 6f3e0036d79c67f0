#pragma once

#include <span>
#include <string>
#include <string_view>

#include "modules/anova/results/analysis.hpp"
#include "modules/anova/stats/inference/discriminant_functions.hpp"

namespace zem::anova {

/// An effect nested in another has no means of its own levels.
inline constexpr std::string_view NESTED_MEANS_REFUSAL = " MEANS NOT AVAILABLE FOR NESTED EFFECTS ";

// Each shows a table of an effect's means, from which g or F10 leads to their plot, and then that
// of the isolated control group. The line of the effect's test, if any, stands in the titles.

/// Of the measures and the covariates.
void mnv_show_means(const Analysis& analysis, const Effect& effect, const std::string& test_line);

/// Only where there are covariates and the output option asks for it.
void show_adjusted_means(const Analysis& analysis, const Effect& effect,
                         const std::string& test_line);

/// Only where there are functions.
void show_discriminant_means(const Analysis& analysis, const Effect& effect,
                             const TestMatrices& test,
                             std::span<const DiscriminantFunction> functions);

}  // namespace zem::anova
