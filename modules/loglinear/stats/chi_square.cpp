#include "modules/loglinear/stats/chi_square.hpp"

#include <algorithm>
#include <cmath>

#include "framework/data/math/probability.hpp"

namespace zem::loglinear {
namespace {

/// Cells that are fitted exactly but for rounding add up to no more than this bound.
double without_rounding_noise(double statistic, const Table& observed) {
    return statistic > EXACT_FIT * EXACT_FIT * observed.sum() ? statistic : 0.0;
}

/// 2 (O ln(O / E) - (O - E)). The residuals sum to 0, so these add up to G2; but no term is
/// negative, and the rounding of a very large cell cannot swamp the others.
double deviance(double observed, double fitted) {
    if (fitted <= 0.0) return 0.0;
    const double residual = observed - fitted;
    const double component = std::abs(residual) < fitted / 2
                                 ? 2.0 * observed * std::log1p(residual / fitted)
                                 : lr_component(observed, fitted);
    return component - 2.0 * residual;
}

}  // namespace

ChiSquareTest chi_square_test(double chi_square, int df) {
    return {.chi_square = chi_square, .df = df, .p = dat_chi_square_p(chi_square, df)};
}

ChiSquareTest loss_of_fit(const ChiSquareTest& smaller, const ChiSquareTest& larger) {
    return chi_square_test(std::max(0.0, smaller.chi_square - larger.chi_square),
                           smaller.df - larger.df);
}

double lr_component(double observed, double fitted) {
    return observed > 0.0 && fitted > 0.0 ? 2.0 * observed * std::log(observed / fitted) : 0.0;
}

double llm_lr_chi_square(const Table& observed, const Table& fitted) {
    double sum = 0.0;
    for (std::size_t cell = 0; cell < observed.size(); ++cell) {
        sum += deviance(observed[cell], fitted[cell]);
    }
    return without_rounding_noise(sum, observed);
}

double pearson_chi_square(const Table& observed, const Table& fitted) {
    double sum = 0.0;
    for (std::size_t cell = 0; cell < observed.size(); ++cell) {
        if (fitted[cell] > 0.0) {
            const double residual = observed[cell] - fitted[cell];
            sum += residual * residual / fitted[cell];
        }
    }
    return without_rounding_noise(sum, observed);
}

GoodnessOfFit goodness_of_fit(const Table& observed, const Table& fitted, int df) {
    return {.likelihood_ratio = chi_square_test(llm_lr_chi_square(observed, fitted), df),
            .pearson = chi_square_test(pearson_chi_square(observed, fitted), df)};
}

}  // namespace zem::loglinear
