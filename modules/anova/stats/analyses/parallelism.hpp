#pragma once

#include "modules/anova/stats/engine/test_matrices.hpp"

namespace zem::anova {

/// Whether the slopes on the covariates vary with a between-groups effect. The hypothesis is the
/// error with common slopes less that with varying slopes, on c q against N - k - c - c q df
/// (c covariates, q the effect's df, k cells with cases). Occasions count as so many variables.
Outcome<TestMatrices> test_parallelism(const CellTable& table, const Effect& effect);

}  // namespace zem::anova
