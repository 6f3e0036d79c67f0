#include "modules/anova/stats/engine/coefficients.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <optional>
#include <vector>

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

FilledContrasts without_empty_cells(const Matrix& between, const CellTable& table,
                                    EmptyCellRule rule) {
    bool any_empty = false;
    for (int g = 0; g < between.columns(); ++g)
        any_empty = any_empty || is_empty(table, g);
    if (!any_empty) return {between};

    std::vector<std::vector<double>> rows;
    std::vector<std::vector<double>> comparisons;
    for (int r = 0; r < between.rows(); ++r) {
        const std::span<const double> row = between.row(r);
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
