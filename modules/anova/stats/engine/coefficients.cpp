#include "modules/anova/stats/engine/coefficients.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <optional>
#include <vector>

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

std::optional<std::vector<double>> repaired(std::span<const double> row, const CellTable& table) {
    std::vector<double> kept(row.begin(), row.end());
    for (int g = 0; g < std::ssize(kept); ++g) {
        if (table.cell(g).count() == 0) kept[g] = 0;
    }
    if (std::ranges::equal(kept, row)) return kept;

    const SignSums before = sign_sums(row);
    const SignSums after = sign_sums(kept);
    if ((before.positive > 0 && after.positive == 0) ||
        (before.negative > 0 && after.negative == 0)) {
        return std::nullopt;
    }
    for (double& c : kept) {
        if (c != 0) c /= c > 0 ? after.positive : after.negative;
    }
    return kept;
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

Matrix without_empty_cells(const Matrix& between, const CellTable& table) {
    std::vector<std::vector<double>> rows;
    for (int r = 0; r < between.rows(); ++r) {
        if (auto row = repaired(between.row(r), table)) rows.push_back(std::move(*row));
    }
    Matrix result(static_cast<int>(rows.size()), between.columns());
    for (int r = 0; r < result.rows(); ++r)
        std::ranges::copy(rows[r], result.row(r).begin());
    return result;
}

}  // namespace zem::anova
