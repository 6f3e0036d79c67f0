#pragma once

#include <optional>

#include "modules/anova/stats/inference/univariate.hpp"

namespace zem::anova {

/// Whether sphericity is at issue: one measure under two or more within contrasts. The functions
/// below are for such tests.
bool assumes_sphericity(const TestMatrices& test);

struct SphericityTest {
    double w;
    double chi_square;
    int df;
    double p;
};

/// Mauchly (1940), for w contrasts and v error df: W = det E / (tr E / w)^w and
/// chi-square = -(v - (2 w^2 + w + 2) / (6 w)) ln W.
Outcome<SphericityTest> mnv_test_sphericity(const TestMatrices& test);

struct Epsilons {
    double greenhouse_geisser;  ///< e = (tr E)^2 / (w tr E^2)
    /// (N w e - 2) / (w (v - w e)), at most 1 (Huynh and Feldt 1976). Empty for a single error df,
    /// where w e is 1 whatever the data.
    std::optional<double> huynh_feldt;
    double lower_bound;  ///< 1 / w
};

/// Empty when the error does not vary.
std::optional<Epsilons> mnv_compute_epsilons(const TestMatrices& test);

struct AdjustedDfTest {
    double df1;
    double df2;
    std::optional<double> p;  ///< at the nearest whole df
};

/// The averaged test with both its df multiplied by an epsilon.
AdjustedDfTest adjusted_df_test(const FTest& averaged, double epsilon);

}  // namespace zem::anova
