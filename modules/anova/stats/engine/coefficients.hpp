#pragma once

#include <span>

#include "modules/anova/stats/design/cell_table.hpp"
#include "modules/anova/stats/design/effect.hpp"
#include "modules/common/algebra/matrix.hpp"

namespace zem::anova {

/// C from one set of contrasts for each between factor, or from one set for all cells: a row for
/// each degree of freedom, a column for each group. An isolated control group that the sets leave
/// out gets 0.
Matrix between_contrasts(const Design& design, std::span<const Matrix> sets);

/// The same for the within factors: a column for each occasion.
Matrix within_contrasts(std::span<const Matrix> sets);

// The sets of an effect: each level against the last for a factor of the effect, the identity for
// a factor it is nested in, and a row of ones for any other.
Matrix between_contrasts(const Design& design, const Effect& effect);
Matrix within_contrasts(const Design& design, const Effect& effect);

/// Whether some row has coefficients of both signs. Any other set only averages.
bool holds_comparison(const Matrix& contrasts);

/// What becomes of the comparisons of an effect that meet empty cells.
enum class EmptyCellRule {
    /// Only their combinations that leave every empty cell out.
    estimable_part,
    /// The same; where there is none, each level's mean over its filled cells against the last
    /// level's. Other effects enter such a comparison unless the filled cells balance them.
    filled_cell_averages,
};

/// The second rule for a main effect or the effect of a nested factor, the first for any other.
EmptyCellRule empty_cell_rule(const Effect& effect);

/// C with each row that sums over a nested factor made the same comparison of the plain averages
/// of the inner levels that exist at each level of the factors around it. Where another factor is
/// crossed with the nesting, only the inner levels that every combination of the crossed factors
/// has there count, at each of those combinations alike; a filled cell of any other inner level
/// gets 0. A combination of the other factors without such a level keeps its coefficients; so does
/// C without nested factors or empty cells.
Matrix over_nested_levels(Matrix between, const CellTable& table);

/// Contrasts over the filled cells only.
struct FilledContrasts {
    Matrix between;
    bool averaged = false;  ///< the rows are the averages of `filled_cell_averages`
};

/// C without the empty cells. The rows are first taken `over_nested_levels`, since the levels that
/// a nesting leaves out are not empty cells. A row that only averages becomes the mean of its
/// filled cells. The rows that compare give way to a basis of their combinations that leave every
/// empty cell out, which lowers the df by the rank of the empty cells' columns. With none left, the
/// second rule keeps each row that still has filled cells on both sides, as the mean of those on
/// one side less the mean of those on the other; else C has no row.
FilledContrasts without_empty_cells(const Matrix& between, const CellTable& table,
                                    EmptyCellRule rule = EmptyCellRule::estimable_part);

}  // namespace zem::anova
