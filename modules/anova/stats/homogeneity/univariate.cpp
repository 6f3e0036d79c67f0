/*
 * Compares the variances of one variable across cells by Hartley's, Cochran's and Bartlett's
 * statistics. Cells with fewer than two cases are dropped first, and the df count only those that
 * remain. The statistics are filled in from the least to the most demanding, so a row may be
 * returned with some of them empty.
 */
#include "modules/anova/stats/homogeneity/univariate.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/data/math/probability.hpp"

namespace zem::anova {
namespace {

struct CellVariance {
    double variance;
    double df;
};

std::vector<CellVariance> cell_variances(std::span<const Moments> cells, int variable) {
    std::vector<CellVariance> variances;
    for (const Moments& cell : cells) {
        if (cell.count() < 2) continue;
        const auto df = static_cast<double>(cell.count() - 1);
        variances.push_back({.variance = cell.sscp()(variable, variable) / df, .df = df});
    }
    return variances;
}

/// Bartlett (1937), for two or more positive variances.
double bartlett_chi_square(std::span<const CellVariance> cells) {
    double df = 0;
    double squares = 0;
    double reciprocals = 0;
    for (const CellVariance& cell : cells) {
        df += cell.df;
        squares += cell.df * cell.variance;
        reciprocals += 1 / cell.df;
    }
    double m = 0;
    // Each cell contributes its df times the log of pooled over own variance. Variances of 2 and 8
    // on 9 df each pool to 5, so m = 9 ln 2.5 + 9 ln 0.625 = 4.02; the correction of 1.056 brings
    // it to 3.81.
    for (const CellVariance& cell : cells)
        m += cell.df * std::log(squares / df / cell.variance);
    const double correction =
        1 + (reciprocals - 1 / df) / (3 * static_cast<double>(cells.size() - 1));
    return std::max(m, 0.0) / correction;  // only rounding takes m below 0
}

}  // namespace

VarianceHomogeneity univariate_homogeneity(std::span<const Moments> cells, int variable) {
    const std::vector<CellVariance> variances = cell_variances(cells, variable);
    // minmax needs at least one element, and the df below would be -1.
    if (variances.empty()) return {};

    const auto [smallest, largest] = std::ranges::minmax(variances, {}, &CellVariance::variance);
    double sum = 0;
    for (const CellVariance& cell : variances)
        sum += cell.variance;

    VarianceHomogeneity result{.df = static_cast<int>(variances.size()) - 1};
    if (sum > 0) result.cochran_c = largest.variance / sum;
    // A variance of 0 would be a divisor both in F max and inside Bartlett's logarithm. Cochran's
    // C needs only a positive sum, so it is set before this return.
    if (smallest.variance <= 0) return result;
    result.hartley_f_max = largest.variance / smallest.variance;
    if (result.df > 0) {
        result.bartlett_chi_square = bartlett_chi_square(variances);
        result.p = dat_chi_square_p(*result.bartlett_chi_square, result.df);
    }
    return result;
}

}  // namespace zem::anova
