#pragma once

#include <optional>

namespace zem::anova {

/// Both tails of the studentized range, each with its own relative precision.
struct RangeTails {
    double below;  ///< P(Q < q)
    double above;  ///< P(Q > q)
};

/// The tails at q of the range of `means` normal values over an independent estimate of their
/// standard deviation on df degrees of freedom (infinite df: a known deviation). Empty when
/// df < 1, means < 2 or q is not a number.
std::optional<RangeTails> mnv_studentized_range_tails(double q, double df, int means);

/// P(Q < q). Small probabilities keep their relative accuracy, as Duncan's test takes their root.
std::optional<double> mnv_studentized_range_probability(double q, double df, int means);

/// The q with P(Q < q) = p. Empty when df < 1, means < 2 or p lies outside 0 to 1.
std::optional<double> mnv_studentized_range_quantile(double p, double df, int means);

}  // namespace zem::anova
