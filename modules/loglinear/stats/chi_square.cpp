#include "modules/loglinear/stats/chi_square.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/data/math/probability.hpp"

namespace zem::loglinear {
namespace {

/// A perfect fit leaves a sum of either sign that is a few roundings of the table's total.
double without_rounding_noise(double statistic, const Table& observed) {
    constexpr double RELATIVE_NOISE = 16 * std::numeric_limits<double>::epsilon();
    return statistic > RELATIVE_NOISE * observed.sum() ? statistic : 0.0;
}

int count_parameters(const TableShape& shape, GeneratingClass effect) {
    int parameters = 1;
    for (const std::size_t factor : effect.factors()) {
        parameters *= static_cast<int>(shape.levels(factor)) - 1;
    }
    return parameters;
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
        sum += lr_component(observed[cell], fitted[cell]);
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

int llm_model_degrees_of_freedom(const TableShape& shape, const Model& model) {
    int df = static_cast<int>(shape.cells()) - 1;
    for (std::size_t order = 1; order <= shape.factors(); ++order) {
        for (const GeneratingClass effect : all_effects_of_order(shape.factors(), order)) {
            if (model_implies(model, effect)) {
                df -= count_parameters(shape, effect);
            }
        }
    }
    return df;
}

GoodnessOfFit goodness_of_fit(const Table& observed, const Table& fitted, int df) {
    return {.likelihood_ratio = chi_square_test(llm_lr_chi_square(observed, fitted), df),
            .pearson = chi_square_test(pearson_chi_square(observed, fitted), df)};
}

}  // namespace zem::loglinear
