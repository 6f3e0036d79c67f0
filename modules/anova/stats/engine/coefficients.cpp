#include "modules/anova/stats/engine/coefficients.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "modules/anova/stats/design/level_combinations.hpp"
#include "modules/anova/stats/engine/orthonormal_basis.hpp"

namespace zem::anova {
namespace {

Matrix mnv_build_factor_matrix(const Design& design, const Effect& effect, int factor) {
    const int levels = design.factors[factor].levels;
    if (effect.nesting[factor]) return Matrix::identity(levels);
    if (!effect.factors[factor]) {
        Matrix ones(1, levels);
        std::ranges::fill(ones.row(0), 1.0);
        return ones;
    }
    Matrix deviations(levels - 1, levels);
    for (int i = 0; i < deviations.rows(); ++i) {
        deviations(i, i) = 1;
        deviations(i, levels - 1) = -1;
    }
    return deviations;
}

std::vector<Matrix> factor_matrices(const Design& design, const Effect& effect, FactorSet factors) {
    std::vector<Matrix> sets;
    for (const int factor : factor_indexes(factors)) {
        sets.push_back(mnv_build_factor_matrix(design, effect, factor));
    }
    return sets;
}

Matrix mnv_kronecker_product(std::span<const Matrix> sets) {
    Matrix product = Matrix::identity(1);
    for (const Matrix& set : sets)
        product = kronecker(product, set);
    return product;
}

struct SignSums {
    double positive = 0;
    double negative = 0;  ///< in size
};

SignSums sign_sums(std::span<const double> row) {
    SignSums sums;
    for (const double c : row)
        (c > 0 ? sums.positive : sums.negative) += std::abs(c);
    return sums;
}

bool is_empty(const CellTable& table, int cell) {
    return table.cell(cell).count() == 0;
}

/// A row that only averages becomes the mean of its cells that are not empty; empty when the empty
/// cells take all its coefficients.
std::optional<std::vector<double>> averaged_over_filled_cells(std::span<const double> row,
                                                              const CellTable& table) {
    std::vector<double> kept(row.begin(), row.end());
    if (std::ranges::all_of(kept, [](double c) { return c == 0; })) return kept;
    double size = 0;
    for (int g = 0; g < std::ssize(kept); ++g) {
        if (is_empty(table, g)) kept[g] = 0;
        size += std::abs(kept[g]);
    }
    if (size == 0) return std::nullopt;
    for (double& c : kept)
        c /= size;
    return kept;
}

/// Each side of a comparing row as the mean of its filled cells; empty when a side has none.
std::optional<std::vector<double>> sides_over_filled_cells(std::span<const double> row,
                                                           const CellTable& table) {
    std::vector<double> kept(row.begin(), row.end());
    for (int g = 0; g < std::ssize(kept); ++g) {
        if (is_empty(table, g)) kept[g] = 0;
    }
    const SignSums sums = sign_sums(kept);
    if (sums.positive == 0 || sums.negative == 0) return std::nullopt;
    for (double& c : kept)
        c /= c > 0 ? sums.positive : sums.negative;
    return kept;
}

/// The combinations a'C of the comparing rows C that give no weight to an empty cell: a is
/// orthogonal to the column of C of every empty cell. They span the estimable part of the
/// hypothesis, so that no other effect can reach the test through the missing cells; the df fall
/// by the rank of those columns.
std::vector<std::vector<double>> estimable_part(const std::vector<std::vector<double>>& rows,
                                                const CellTable& table) {
    const std::size_t count = rows.size();
    OrthonormalBasis spent;  // the columns of the empty cells
    const int cells = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    for (int g = 0; g < cells; ++g) {
        if (!is_empty(table, g)) continue;
        std::vector<double> column(count);
        for (std::size_t r = 0; r < count; ++r)
            column[r] = rows[r][g];
        extend_basis(spent, std::move(column));
    }
    if (spent.empty()) return rows;

    OrthonormalBasis all = spent;
    std::vector<std::vector<double>> combinations;
    for (std::size_t r = 0; r < count && all.size() < count; ++r) {
        std::vector<double> unit(count);
        unit[r] = 1;
        if (!extend_basis(all, std::move(unit))) continue;

        const std::vector<double>& a = all.back();
        std::vector<double> combination(cells);
        for (std::size_t i = 0; i < count; ++i) {
            for (int g = 0; g < cells; ++g)
                combination[g] += a[i] * rows[i][g];
        }
        for (int g = 0; g < cells; ++g) {
            if (is_empty(table, g)) combination[g] = 0;
        }
        combinations.push_back(std::move(combination));
    }
    return combinations;
}

/// A between factor nested in others, with the factors it is nested in, directly or not.
struct NestedFactor {
    int factor;
    FactorSet outer;
};

/// The nested between factors, innermost first, so that a factor is averaged before those it is
/// nested in.
std::vector<NestedFactor> nested_factors(const Design& design) {
    std::vector<NestedFactor> nested;
    for (int f = 0; f < design.between_count; ++f) {
        FactorSet one;
        one.set(f);
        const FactorSet outer = design.nesting_of(one) & design.between_factors();
        if (outer.any()) nested.push_back({f, outer});
    }
    std::ranges::stable_sort(nested, std::greater{},
                             [](const NestedFactor& n) { return n.outer.count(); });
    return nested;
}

/// The between cells by their levels, and the cell with some of those levels set to the first.
class CellPositions {
public:
    explicit CellPositions(const Design& design)
        : levels_(design.levels_of(design.between_factors())) {
        for (int g = 0; g < design.between_cells; ++g)
            positions_.push_back(level_combination(levels_, g));
    }

    int cells() const { return static_cast<int>(positions_.size()); }

    int with_first_levels(int cell, FactorSet factors) const {
        std::vector<int> position = positions_[cell];
        for (std::size_t f = 0; f < position.size(); ++f) {
            if (factors[f]) position[f] = 0;
        }
        return mnv_cell_index(levels_, position);
    }

private:
    std::vector<int> levels_;
    std::vector<std::vector<int>> positions_;
};

/// Whether the row gives every level of the factor the same coefficient, that is, sums over it.
bool sums_over(std::span<const double> row, const CellPositions& cells, int factor) {
    FactorSet one;
    one.set(factor);
    for (int g = 0; g < cells.cells(); ++g) {
        if (row[g] != row[cells.with_first_levels(g, one)]) return false;
    }
    return true;
}

/// For each cell with the factors at their first levels, whether a cell of weight above 0 leads to
/// it.
std::vector<char> reached(std::span<const double> weight, const CellPositions& cells,
                          FactorSet factors) {
    std::vector<char> marks(cells.cells());
    for (int g = 0; g < cells.cells(); ++g) {
        if (weight[g] > 0) marks[cells.with_first_levels(g, factors)] = 1;
    }
    return marks;
}

/// Shares the weight of a nested factor equally among the inner levels that its outer levels have
/// beside every combination of the crossed factors found there, where `averaged` holds the factors
/// already shared out. An inner level that one of those combinations lacks is an empty cell of the
/// crossing, not a level that the nesting leaves out: it gets no weight at any of them, so that
/// each level of a crossed factor is compared over the same inner levels.
void share_out(std::span<double> weight, const CellPositions& cells, FactorSet averaged,
               const NestedFactor& nested) {
    FactorSet inner = averaged;
    inner.set(nested.factor);
    const FactorSet crossed = ~(inner | nested.outer);
    const FactorSet outer_only = inner | crossed;          // a position of the outer levels
    const FactorSet outer_and_level = averaged | crossed;  // ... and of the inner level
    const FactorSet outer_and_crossed = inner;

    const std::vector<char> units = reached(weight, cells, averaged);
    std::vector<char> crossing_seen(cells.cells());
    std::vector<char> level_seen(cells.cells());
    std::vector<int> crossings(cells.cells());  // by outer levels
    std::vector<int> holders(cells.cells());    // crossings with the level, by outer and level
    for (int unit = 0; unit < cells.cells(); ++unit) {
        if (!units[unit]) continue;
        const int crossing = cells.with_first_levels(unit, outer_and_crossed);
        if (!crossing_seen[crossing]) {
            crossing_seen[crossing] = 1;
            ++crossings[cells.with_first_levels(unit, outer_only)];
        }
        ++holders[cells.with_first_levels(unit, outer_and_level)];
    }
    const auto common = [&](int cell) {
        const int level = cells.with_first_levels(cell, outer_and_level);
        return holders[level] == crossings[cells.with_first_levels(cell, outer_only)];
    };
    std::vector<int> common_levels(cells.cells());
    for (int unit = 0; unit < cells.cells(); ++unit) {
        const int level = cells.with_first_levels(unit, outer_and_level);
        if (!units[unit] || level_seen[level]) continue;
        level_seen[level] = 1;
        if (common(unit)) ++common_levels[cells.with_first_levels(unit, outer_only)];
    }
    for (int g = 0; g < cells.cells(); ++g) {
        if (weight[g] <= 0) continue;
        weight[g] =
            common(g) ? weight[g] / common_levels[cells.with_first_levels(g, outer_only)] : 0;
    }
}

/// A row that sums over a nested factor compares the plain averages of the inner levels that exist
/// at each level of the factors around it: levels that a nesting leaves out are not empty cells.
/// The weight of a filled cell is the product, over the nested factors averaged innermost first, of
/// 1 over the number of inner levels beside it that every crossed combination has. A combination of
/// the remaining factors without such a level is an empty cell, and keeps its coefficients for the
/// rules of empty cells.
void average_over_nested_levels(std::span<double> row, const CellTable& table,
                                const CellPositions& cells, std::span<const NestedFactor> nested) {
    std::vector<double> weight(cells.cells());
    for (int g = 0; g < cells.cells(); ++g)
        weight[g] = is_empty(table, g) ? 0 : 1;
    FactorSet averaged;
    for (const NestedFactor& factor : nested) {
        if (!sums_over(row, cells, factor.factor)) continue;
        share_out(weight, cells, averaged, factor);
        averaged.set(factor.factor);
    }
    if (averaged.none()) return;

    const std::vector<char> live = reached(weight, cells, averaged);
    for (int g = 0; g < cells.cells(); ++g) {
        if (weight[g] > 0) {
            row[g] *= weight[g];
        } else if (live[cells.with_first_levels(g, averaged)]) {
            row[g] = 0;
        }
    }
}

}  // namespace

Matrix between_contrasts(const Design& design, std::span<const Matrix> sets) {
    const Matrix product = mnv_kronecker_product(sets);
    assert(product.columns() == design.between_cells || product.columns() == design.groups());
    Matrix between(product.rows(), design.groups());
    for (int r = 0; r < product.rows(); ++r) {
        std::ranges::copy(product.row(r), between.row(r).begin());
    }
    return between;
}

Matrix within_contrasts(std::span<const Matrix> sets) {
    return mnv_kronecker_product(sets);
}

Matrix between_contrasts(const Design& design, const Effect& effect) {
    return between_contrasts(design, factor_matrices(design, effect, design.between_factors()));
}

Matrix within_contrasts(const Design& design, const Effect& effect) {
    return within_contrasts(factor_matrices(design, effect, design.within_factors()));
}

bool holds_comparison(const Matrix& contrasts) {
    for (int r = 0; r < contrasts.rows(); ++r) {
        const SignSums sums = sign_sums(contrasts.row(r));
        if (sums.positive > 0 && sums.negative > 0) return true;
    }
    return false;
}

EmptyCellRule empty_cell_rule(const Effect& effect) {
    return effect.factors.count() == 1 ? EmptyCellRule::filled_cell_averages
                                       : EmptyCellRule::estimable_part;
}

Matrix over_nested_levels(Matrix between, const CellTable& table) {
    const Design& design = table.design();
    const std::vector<NestedFactor> nested = nested_factors(design);
    if (nested.empty() || table.filled_cells() == design.groups()) return between;
    const CellPositions cells(design);
    for (int r = 0; r < between.rows(); ++r)
        average_over_nested_levels(between.row(r), table, cells, nested);
    return between;
}

FilledContrasts without_empty_cells(const Matrix& between, const CellTable& table,
                                    EmptyCellRule rule) {
    bool any_empty = false;
    for (int g = 0; g < between.columns(); ++g)
        any_empty = any_empty || is_empty(table, g);
    if (!any_empty) return {between};

    const Matrix averaged_nesting = over_nested_levels(between, table);

    std::vector<std::vector<double>> rows;
    std::vector<std::vector<double>> comparisons;
    for (int r = 0; r < averaged_nesting.rows(); ++r) {
        const std::span<const double> row = averaged_nesting.row(r);
        const SignSums sums = sign_sums(row);
        if (sums.positive > 0 && sums.negative > 0) {
            comparisons.emplace_back(row.begin(), row.end());
        } else if (auto mean = averaged_over_filled_cells(row, table)) {
            rows.push_back(*std::move(mean));
        }
    }
    std::vector<std::vector<double>> estimable = estimable_part(comparisons, table);
    const bool averaged =
        estimable.empty() && !comparisons.empty() && rule == EmptyCellRule::filled_cell_averages;
    if (averaged) {
        for (const std::vector<double>& row : comparisons) {
            if (auto sides = sides_over_filled_cells(row, table)) estimable.push_back(*sides);
        }
    }
    for (std::vector<double>& row : estimable)
        rows.push_back(std::move(row));

    FilledContrasts result{Matrix(static_cast<int>(rows.size()), between.columns()), averaged};
    for (int r = 0; r < result.between.rows(); ++r)
        std::ranges::copy(rows[r], result.between.row(r).begin());
    return result;
}

}  // namespace zem::anova
