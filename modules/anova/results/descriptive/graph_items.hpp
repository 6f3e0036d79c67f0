#pragma once

#include "modules/anova/results/analysis.hpp"

namespace zem::anova {

/// The graphs of the descriptive menu. Each asks for what it needs, and says so when it cannot be
/// drawn.

void plot_means_against_dispersion(const Analysis& analysis);
/// The frequency table with the tests of normality, then its histogram.
void mnv_test_normal_fit(const Analysis& analysis);
void show_stem_and_leaf(const Analysis& analysis);
void plot_residuals(const Analysis& analysis);
void plot_two_variables(const Analysis& analysis);
void plot_cell_correlations(const Analysis& analysis);

}  // namespace zem::anova
