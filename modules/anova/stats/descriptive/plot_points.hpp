#pragma once

#include <optional>
#include <span>
#include <vector>

#include "modules/common/stats/moments.hpp"

namespace zem::anova {

/// A probability plot shows no more values than these first ones.
inline constexpr std::size_t MAX_PROBABILITY_PLOT_POINTS = 2490;

struct DescriptivePoint {
    double x;
    double y;
};

enum class Dispersion { standard_deviation, variance, standard_error };

/// The mean (x) against the dispersion (y) of every cell of two or more cases.
std::vector<DescriptivePoint> means_against_dispersion(std::span<const Moments> cells, int variable,
                                                       Dispersion measure);

enum class ProbabilityPlotKind { normal, half_normal, detrended };

/// The values ascending (x) against their expected normal values (y). The half-normal plot takes
/// absolute values; the detrended plot subtracts the standardized value from the expected one, and
/// is empty when the values have no variance.
std::optional<std::vector<DescriptivePoint>> probability_plot(std::span<const double> values,
                                                              ProbabilityPlotKind kind);

/// Fisher's z of the correlation of every pair of the variables named, cell by cell; a perfect
/// correlation gives 3 or -3, and one that cannot be computed is left out. Empty unless some
/// correlation lies strictly between -1 and 1.
std::optional<std::vector<double>> z_transformed_correlations(std::span<const Moments> cells,
                                                              std::span<const int> variables);

}  // namespace zem::anova
