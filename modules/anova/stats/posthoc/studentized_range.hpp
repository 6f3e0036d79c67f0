#pragma once

#include <optional>

namespace zem::anova {

/// More error degrees of freedom than this are taken as infinitely many.
inline constexpr double LARGEST_FINITE_RANGE_DF = 120;

/// P(Q < q) for the range of `means` normal values over an independent estimate of their standard
/// deviation. Small probabilities keep their relative accuracy, as Duncan's test takes their root.
/// Empty when df < 1, means < 2 or q is not a number.
std::optional<double> mnv_studentized_range_probability(double q, double df, int means);

/// The q with P(Q < q) = p. Empty when df < 1, means < 2 or p lies outside .90 to .99.
std::optional<double> mnv_studentized_range_quantile(double p, double df, int means);

}  // namespace zem::anova
