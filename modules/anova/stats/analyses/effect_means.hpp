#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "modules/anova/stats/inference/discriminant_functions.hpp"

namespace zem::anova {

struct MeansRow {
    std::vector<int> levels;  ///< one for each factor of the table, counted from 0
    /// The plain average of the cell means, one for each column; empty when no cell has cases. Over
    /// a nested factor it is the plain average of the averages of the inner levels that exist.
    std::optional<std::vector<double>> means;
    std::int64_t observations = 0;  ///< cases times the occasions averaged over
    /// The count of a single mean as precise as this average of cell means with weights w adding
    /// up to 1: 1 / sum w^2/n, since the average has the variance MSE sum w^2/n. For T cells alike
    /// that is T^2 / sum 1/n, and `observations` when their counts are alike too.
    double effective_observations = 0;
};

struct MeansTable {
    std::vector<int> factors;    ///< their indexes, rising
    std::vector<MeansRow> rows;  ///< every level combination, the last factor varying fastest
};

struct EffectMeans {
    /// By the factors of the effect and those it is nested in.
    MeansTable groups;
    /// The isolated control group by the within factors among them; without one it has no rows.
    MeansTable control_group;
};

/// The columns are the measures, then the covariates of an occasion.
EffectMeans effect_means(const CellTable& table, const Effect& effect);

/// The columns are the measures, moved along the within-cells regression to the plain average of
/// each covariate's cell means.
Outcome<EffectMeans> adjusted_effect_means(const CellTable& table, const Effect& effect);

/// The columns are the discriminant functions of the effect's test, applied to the unadjusted
/// means. The functions take in the occasions, so the rows are by the between factors alone.
EffectMeans discriminant_means(const CellTable& table, const Effect& effect,
                               const TestMatrices& test,
                               std::span<const DiscriminantFunction> functions);

}  // namespace zem::anova
