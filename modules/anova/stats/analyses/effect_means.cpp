/*
 * Builds tables of cell means, either plain, adjusted for covariates or turned into discriminant
 * scores. The three public functions differ in the factors they pass and in a callback that turns
 * one cell on one occasion into a row of values. Shared code then gives each cell a weight and a
 * table row and averages it in. An isolated control group, the last cell, goes into a table of its
 * own.
 */
#include "modules/anova/stats/analyses/effect_means.hpp"

#include <algorithm>
#include <functional>
#include <utility>

#include "modules/anova/stats/design/level_combinations.hpp"
#include "modules/anova/stats/engine/coefficients.hpp"
#include "modules/anova/stats/inference/regression.hpp"

namespace zem::anova {
namespace {

/// The columns of one cell on one occasion.
using CellValues = std::function<std::vector<double>(const Moments& cell, int occasion)>;

/// Averages the cells with cases and weight, each with its weight; `group_of` gives each cell's
/// combination of the between factors.
MeansTable means_table(const Design& design, FactorSet factors, std::span<const Moments> cells,
                       std::span<const int> group_of, std::span<const double> weight_of,
                       const CellValues& values_of) {
    const std::vector<int> levels = design.levels_of(factors);
    const std::vector<int> column_of = combinations_of_occasions(design, factors);
    const int per_group = combination_count(design.levels_of(factors & design.within_factors()));

    MeansTable table{.factors = factor_indexes(factors)};
    for (int r = 0; r < combination_count(levels); ++r) {
        table.rows.push_back({.levels = level_combination(levels, r)});
    }
    std::vector<double> weights(table.rows.size());
    std::vector<double> variances(table.rows.size());  // times the case variance
    for (std::size_t g = 0; g < cells.size(); ++g) {
        // A filled cell can weigh nothing: the averages over a nested factor leave out an inner
        // level that some level of a crossed factor lacks.
        if (cells[g].count() == 0 || weight_of[g] <= 0) continue;
        for (int occasion = 0; occasion < design.occasions; ++occasion) {
            // Between combinations vary slowest: with 3 within combinations, group 1 on an
            // occasion of column 2 lands in row 1 * 3 + 2 = 5.
            const int r = group_of[g] * per_group + column_of[occasion];
            const std::vector<double> values = values_of(cells[g], occasion);
            MeansRow& row = table.rows[r];
            // The first cell that counts creates the means, so a row no cell reaches stays without
            // them.
            std::vector<double>& means = row.means ? *row.means : row.means.emplace(values.size());
            const double weight = weight_of[g];
            // The running mean below needs this weight in the sum first: 4 with weight 1, then 10
            // with weight 0.5, gives 4 + 6 * 0.5 / 1.5 = 6.
            weights[r] += weight;
            for (std::size_t v = 0; v < values.size(); ++v) {
                means[v] += (values[v] - means[v]) * weight / weights[r];
            }
            row.observations += cells[g].count();
            variances[r] += weight * weight / static_cast<double>(cells[g].count());
        }
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        // Two cells of 4 and 12 cases, each with weight 1, give 2 * 2 / (1/4 + 1/12) = 12, against
        // 16 observations. Rows without weight keep 0.
        if (weights[r] > 0) {
            table.rows[r].effective_observations = weights[r] * weights[r] / variances[r];
        }
    }
    return table;
}

/// The weight of each cell in the mean of its combination `group_of`: 1, except where the mean sums
/// over a nested factor, whose inner levels then count alike at each level of the factors around
/// them, as in the tests.
std::vector<double> cell_weights(const CellTable& table, std::span<const int> group_of) {
    const int groups = group_of.empty() ? 0 : std::ranges::max(group_of) + 1;
    // One row for each combination, with a 1 for each cell in it. over_nested_levels turns these
    // into shares, and each cell then reads its weight from its own row.
    Matrix members(groups, table.design().groups());
    for (int g = 0; g < std::ssize(group_of); ++g)
        members(group_of[g], g) = 1;
    const Matrix shares = over_nested_levels(std::move(members), table);
    std::vector<double> weights(group_of.size());
    for (int g = 0; g < std::ssize(group_of); ++g)
        weights[g] = shares(group_of[g], g);
    return weights;
}

EffectMeans means_by(const CellTable& table, FactorSet factors, const CellValues& values_of) {
    const Design& design = table.design();
    const std::vector<int> group_of = combinations_of_cells(design, factors);
    EffectMeans means{.groups =
                          means_table(design, factors, table.cells().first(design.between_cells),
                                      group_of, cell_weights(table, group_of), values_of)};
    // The control group has no level on the between factors, so its one cell is combination 0 with
    // weight 1 and the rows go by the within factors alone.
    if (design.control_group_code) {
        means.control_group =
            means_table(design, factors & design.within_factors(), table.cells().last(1),
                        std::vector{0}, std::vector{1.0}, values_of);
    }
    return means;
}

/// Of each variable, over the cells with cases.
std::vector<double> average_cell_means(const CellTable& table) {
    // Each cell mean enters as a single case, so cell sizes do not matter: a mean of 10 from 2
    // cases and one of 20 from 8 average to 15, not 18.
    Moments cell_means(table.design().variables());
    for (const Moments& cell : table.cells()) {
        if (cell.count() > 0) cell_means.add(cell.means());
    }
    return {cell_means.means().begin(), cell_means.means().end()};
}

std::vector<double> measure_means(const Design& design, const Moments& cell, int occasion) {
    const auto means = cell.means().subspan(design.dependent_index(occasion, 0), design.measures());
    return {means.begin(), means.end()};
}

}  // namespace

EffectMeans effect_means(const CellTable& table, const Effect& effect) {
    const Design& design = table.design();
    return means_by(table, effect.factors | effect.nesting, [&](const Moments& cell, int occasion) {
        std::vector<double> values = measure_means(design, cell, occasion);
        for (int c = 0; c < design.covariates_per_occasion(); ++c) {
            values.push_back(cell.means()[design.covariate_index(occasion, c)]);
        }
        return values;
    });
}

Outcome<EffectMeans> adjusted_effect_means(const CellTable& table, const Effect& effect) {
    const auto fit = within_cells_regression(table);
    if (!fit) return fit.refusal();
    const Design& design = table.design();
    const std::vector<double> average = average_cell_means(table);
    return means_by(table, effect.factors | effect.nesting, [&](const Moments& cell, int occasion) {
        std::vector<double> values = measure_means(design, cell, occasion);
        for (int c = 0; c < fit->covariates(); ++c) {
            const int covariate = design.covariate_index(occasion, c);
            // A cell below the covariate's average is moved up along a positive slope: average 50,
            // cell 46 and weight 0.5 turn a mean of 20 into 22. The weights are the same on every
            // occasion; what changes is the covariate's column.
            const double distance = average[covariate] - cell.means()[covariate];
            for (int m = 0; m < design.measures(); ++m)
                values[m] += fit->weight(c, m) * distance;
        }
        return values;
    });
}

EffectMeans discriminant_means(const CellTable& table, const Effect& effect,
                               const TestMatrices& test,
                               std::span<const DiscriminantFunction> functions) {
    const FactorSet factors = (effect.factors | effect.nesting) & table.design().between_factors();
    // The scores ignore the occasion, so averaging over occasions leaves them as they are, while
    // the observations still count once per occasion.
    return means_by(table, factors, [&](const Moments& cell, int /*occasion*/) {
        std::vector<double> transformed = test.transformation.matrix * cell.means();
        // Keeps the leading values, those of the test's variables, so that dot pairs each raw
        // weight with its variable.
        transformed.resize(test.variables());
        std::vector<double> scores;
        for (const auto& function : functions)
            scores.push_back(dot(function.raw, transformed));
        return scores;
    });
}

}  // namespace zem::anova
