#pragma once

#include "modules/anova/results/analysis.hpp"

namespace zem::anova {

/// The items of the descriptive menu that the cells of the data pass answer by themselves.

/// Each shows the covariances, then the correlations.
void show_pooled_matrices(const Analysis& analysis);
void show_total_matrices(const Analysis& analysis);
void show_group_matrices(const Analysis& analysis);

/// A row for each group and one for all, with the number of cases.
void show_group_means(const Analysis& analysis);
void show_group_deviations(const Analysis& analysis);

}  // namespace zem::anova
