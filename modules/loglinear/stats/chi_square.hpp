#pragma once

#include "modules/loglinear/stats/table.hpp"

namespace zem::loglinear {

/// A cell that is fitted this closely, relative to its size, is fitted exactly but for rounding.
inline constexpr double EXACT_FIT = 1e-12;

struct ChiSquareTest {
    double chi_square = 0.0;
    int df = 0;
    double p = 1.0;  ///< 1 when there are no degrees of freedom
};

ChiSquareTest chi_square_test(double chi_square, int df);

/// The test of what a model adds to a smaller one within it, from their likelihood-ratio tests.
/// The chi-square is never negative, although approximate fits can differ that way.
ChiSquareTest loss_of_fit(const ChiSquareTest& smaller, const ChiSquareTest& larger);

/// One cell's part of G2: 2 O ln(O / E), and 0 unless both are positive.
double lr_component(double observed, double fitted);

/// The likelihood-ratio statistic G2 of a fitted table that has the observed total.
double llm_lr_chi_square(const Table& observed, const Table& fitted);

/// Pearson's statistic: (O - E)^2 / E summed over every cell with E > 0, empty ones included.
double pearson_chi_square(const Table& observed, const Table& fitted);

/// Both tests of a fitted model.
struct GoodnessOfFit {
    ChiSquareTest likelihood_ratio;
    ChiSquareTest pearson;
};

GoodnessOfFit goodness_of_fit(const Table& observed, const Table& fitted, int df);

}  // namespace zem::loglinear
