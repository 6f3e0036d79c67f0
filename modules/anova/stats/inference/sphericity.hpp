#pragma once

#include <optional>

#include "modules/anova/stats/inference/univariate.hpp"

namespace zem::anova {

/// Whether sphericity is at issue: one measure under two or more within contrasts. The functions
/// below are for such tests.
bool assumes_sphericity(const TestMatrices& test);

/// The test of one of several measures under the within contrasts alone: the rows and columns of
/// its transformed variables, which are orthonormal contrasts of its occasions. Its averaged test
/// is that measure's among `averaged_tests`, and its sphericity is judged on it.
TestMatrices single_measure(const TestMatrices& test, int measure);

struct SphericityTest {
    double w;
    double chi_square;
    int df;
    double p;
};

/// Mauchly (1940), for w contrasts and v error df: W = det E / (tr E / w)^w and
/// chi-square = -(v - (2 w^2 + w + 2) / (6 w)) ln W.
Outcome<SphericityTest> mnv_test_sphericity(const TestMatrices& test);

/// The first two are empty when the error has fewer df than the effect has transformed variables:
/// E then has as few nonzero roots as df, so that the rank, not the data, sets them.
struct Epsilons {
    std::optional<double> greenhouse_geisser;  ///< e = (tr E)^2 / (w tr E^2)
    /// ((v + 1) w e - 2) / (w (v - w e)), at most 1: Huynh and Feldt (1976) with the error df v + 1
    /// where they had the N cases, which overstates epsilon for more than one group (Lecoutre
    /// 1991). With g groups v + 1 is N - g + 1. Empty for a single error df, where w e is 1
    /// whatever the data.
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
