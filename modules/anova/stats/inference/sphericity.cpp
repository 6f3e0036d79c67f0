/*
 * Judges whether several contrasts of one measure vary alike and without correlation, and corrects
 * the averaged F test where they do not. The work rests on the error SSCP matrix and its df. A
 * caller with several measures first cuts out one with single_measure; the W test and the epsilons
 * then read that smaller test. An epsilon finally goes to adjusted_df_test with the averaged F
 * test, whose F stays as it is while the df shrink.
 */
#include "modules/anova/stats/inference/sphericity.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "framework/data/math/probability.hpp"
#include "modules/anova/stats/inference/multivariate.hpp"

namespace zem::anova {
namespace {

// Needs an epsilon of at most 1, which the clamp in mnv_compute_epsilons ensures. With v = 10, w =
// 3 and epsilon = 0.7 the ratio is 21.1 / 23.7 = 0.89. A denominator of 0 or less counts as full
// sphericity.
std::optional<double> huynh_feldt(const TestMatrices& test, double epsilon) {
    if (test.error.df < 2) return std::nullopt;
    const double w = test.variables();
    const auto v = static_cast<double>(test.error.df);
    const double numerator = (v + 1) * w * epsilon - 2;
    const double denominator = w * (v - w * epsilon);
    return denominator > 0 ? std::clamp(numerator / denominator, epsilon, 1.0) : 1.0;
}

}  // namespace

bool assumes_sphericity(const TestMatrices& test) {
    return test.measures() == 1 && test.contrasts() > 1;
}

TestMatrices single_measure(const TestMatrices& test, int measure) {
    std::vector<int> variables;
    // Variables of the measures are interleaved: with 2 measures and 3 contrasts, measure 1 owns
    // variables 1, 3 and 5.
    for (int v = measure; v < test.variables(); v += test.measures())
        variables.push_back(v);
    Matrix rows(static_cast<int>(variables.size()), test.transformation.matrix.columns());
    for (int r = 0; r < rows.rows(); ++r) {
        std::ranges::copy(test.transformation.matrix.row(variables[r]), rows.row(r).begin());
    }
    TestMatrices one{
        .hypothesis = {test.hypothesis.sscp.select(variables), test.hypothesis.df},
        .error = {test.error.sscp.select(variables), test.error.df},
        .transformation = {.matrix = std::move(rows), .contrasts = test.contrasts(), .measures = 1},
        .error_term = test.error_term,
        .filled_cell_averages = test.filled_cell_averages};
    return one;
}

Outcome<SphericityTest> mnv_test_sphericity(const TestMatrices& test) {
    const int w = test.variables();
    // A single variable would leave the chi-square 0 df.
    if (w < 2) return Refusal::sphericity_undefined;
    const auto factor = full_rank_factor(test.error);
    if (!factor) return Refusal::near_singular;

    // ln W is taken from logarithms, as the determinant itself could overflow or underflow. W
    // cannot exceed 1, so a negative value here is rounding and becomes 0.
    const double minus_log_w =
        std::max(0.0, w * std::log(test.error.sscp.trace() / w) - factor->log_determinant());
    const double multiplier = static_cast<double>(test.error.df) - (2 * w * w + w + 2) / (6.0 * w);
    const double chi_square = multiplier * minus_log_w;
    const int df = w * (w + 1) / 2 - 1;
    return SphericityTest{.w = std::exp(-minus_log_w),
                          .chi_square = chi_square,
                          .df = df,
                          .p = dat_chi_square_p(chi_square, df)};
}

std::optional<Epsilons> mnv_compute_epsilons(const TestMatrices& test) {
    const double trace = test.error.sscp.trace();
    if (!(trace > 0)) return std::nullopt;
    const Matrix shares = (test.error.sscp * (1 / trace)).dense();
    double squares = 0;
    // For a symmetric matrix the sum of all squared elements is the trace of its square. Roots
    // with shares .5, .3 and .2 give .38, and epsilon = 1 / (3 * .38) = .877.
    for (int r = 0; r < shares.rows(); ++r)
        squares += dot(shares.row(r), shares.row(r));

    const double w = test.variables();
    Epsilons epsilons{.lower_bound = 1 / w};
    if (test.error.df < test.variables()) return epsilons;
    const double epsilon = std::clamp(1 / (w * squares), 1 / w, 1.0);
    epsilons.greenhouse_geisser = epsilon;
    epsilons.huynh_feldt = huynh_feldt(test, epsilon);
    return epsilons;
}

AdjustedDfTest adjusted_df_test(const FTest& averaged, double epsilon) {
    // No epsilon is below 1 / w, so only rounding could take a df below 1.
    const auto adjusted = [epsilon](std::int64_t df) {
        return std::max(1.0, epsilon * static_cast<double>(df));
    };
    AdjustedDfTest test{.df1 = adjusted(averaged.effect.df), .df2 = adjusted(averaged.error.df)};
    // Without an F the adjusted df are still returned, and p stays empty.
    if (averaged.f) test.p = dat_f_probability(*averaged.f, test.df1, test.df2);
    return test;
}

}  // namespace zem::anova
