/*
 * Judges from the cases whether the predictors can be told apart and whether their coefficients
 * have a finite maximum, and lays out the rows that the models with a constant are fitted to. Both
 * checks read the pivots of a Cholesky factor, the first over all cases, the second over the
 * complete ones. The second assumes that the first has passed, since collinear predictors would
 * give it zero pivots of their own.
 */
#include "modules/survival_regression/stats/design.hpp"

#include <algorithm>
#include <vector>

#include "modules/common/algebra/cholesky.hpp"
#include "modules/common/stats/moments.hpp"

namespace zem::regression {
namespace {

constexpr double LEAST_OWN_VARIANCE = 1e-5;
constexpr double EXACT_DEPENDENCE = 1e-11;
constexpr double NEGLIGIBLE_SHARE = 1e-6;

/// The v with A v = 0 that belongs to zero pivot j: column j as a combination of the others.
std::vector<double> null_direction(const SymmetricMatrix& a, const Cholesky& factor, int j) {
    // The matrix is symmetric, so its row j serves as column j. The -1 then subtracts that column
    // from the combination equal to it, which needs a solution with 0 at j.
    std::vector<double> direction = factor.solve(a.dense().row(j));
    direction[j] = -1;
    return direction;
}

bool has_one_sign(std::span<const double> values) {
    // The sign of a null direction is arbitrary, so either side may be the empty one: 0 and 5
    // pass, -1 and 3 do not. Needs at least one value.
    const auto [lowest, highest] = std::ranges::minmax(values);
    return std::min(-lowest, highest) <= NEGLIGIBLE_SHARE * (highest - lowest);
}

}  // namespace

bool has_collinear_predictors(Observations cases) {
    Moments moments(count_predictors(cases));
    for (const Observation& observation : cases) {
        moments.add(observation.predictors);
    }
    return !Cholesky::of_full_rank(moments.sscp(), LEAST_OWN_VARIANCE);
}

Matrix design_matrix(Observations cases) {
    const int predictors = count_predictors(cases);
    Matrix design(static_cast<int>(cases.size()), predictors + 1);
    for (int i = 0; i < design.rows(); ++i) {
        std::ranges::copy(cases[i].predictors, design.row(i).begin());
        design(i, predictors) = 1;
    }
    return design;
}

std::optional<int> unbounded_predictor(Observations cases) {
    const int predictors = count_predictors(cases);
    // The constant first, so that a direction found belongs to a predictor.
    const auto row_of = [](const Observation& observation) {
        std::vector<double> row{1};
        row.insert(row.end(), observation.predictors.begin(), observation.predictors.end());
        return row;
    };
    SymmetricMatrix of_complete(predictors + 1);
    for (const Observation& observation : cases) {
        if (observation.complete) of_complete.add_outer_product(row_of(observation));
    }
    const auto factor = Cholesky::of(of_complete, EXACT_DEPENDENCE);
    if (!factor) return std::nullopt;
    for (int j = 1; j <= predictors; ++j) {
        if (factor->lower()(j, j) != 0) continue;
        const std::vector<double> direction = null_direction(of_complete, *factor, j);
        // Complete cases move by about 0 along the direction, so the censored ones decide. If a
        // 0/1 predictor is 1 for censored cases alone, the direction is (0, -1) and the moves are
        // 0 and -1: one sign.
        std::vector<double> moves;
        for (const Observation& observation : cases) {
            moves.push_back(dot(row_of(observation), direction));
        }
        if (has_one_sign(moves)) return j - 1;
    }
    return std::nullopt;
}

}  // namespace zem::regression
