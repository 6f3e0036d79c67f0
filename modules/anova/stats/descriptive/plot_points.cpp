/*
 * Prepares the data of descriptive plots: cell means against a dispersion, values against normal
 * quantiles, and z-transformed correlations within cells. The functions share no state and take
 * their statistics from `group_statistics`, `sample_statistics` and `correlation`. Cells without
 * enough cases are left out, so the output need not line up with the input cells.
 */
#include "modules/anova/stats/descriptive/plot_points.hpp"

#include <algorithm>
#include <cmath>

#include "modules/anova/stats/descriptive/group_statistics.hpp"
#include "modules/common/stats/midranks.hpp"
#include "modules/common/stats/normal_quantile.hpp"

namespace zem::anova {
namespace {

// Used in place of `atanh` at a correlation of 1 or -1, where it is infinite.
constexpr double Z_OF_PERFECT_CORRELATION = 3;

/// Two cases always correlate perfectly, but rounding can leave r just short of 1, where z is 18.
bool is_perfect(double r) {
    return std::abs(r) > 1 - 1e-12;
}

std::optional<double> dispersion_of(const GroupStatistics& group, Dispersion measure) {
    if (measure == Dispersion::variance) return group.variance;
    return measure == Dispersion::standard_error ? group.standard_error : group.standard_deviation;
}

/// Tukey's plotting position, or its image in the upper half of the distribution.
double plotting_position(double rank, double n, ProbabilityPlotKind kind) {
    // With n = 4, rank 1 is at 2 / 13 = 0.154, or at 14 / 25 = 0.56 for half-normal. Ranks from 1
    // to n stay strictly between 0 and 1, so the normal quantile is finite.
    return kind == ProbabilityPlotKind::half_normal ? (3 * n + 3 * rank - 1) / (6 * n + 1)
                                                    : (3 * rank - 1) / (3 * n + 1);
}

}  // namespace

std::vector<DescriptivePoint> means_against_dispersion(std::span<const Moments> cells, int variable,
                                                       Dispersion measure) {
    std::vector<DescriptivePoint> points;
    for (const Moments& cell : cells) {
        const GroupStatistics group = group_statistics(cell, variable);
        // A dispersion exists only where there is a mean, so the mean can be read unchecked.
        if (const auto y = dispersion_of(group, measure)) points.push_back({*group.mean, *y});
    }
    return points;
}

std::optional<std::vector<DescriptivePoint>> probability_plot(std::span<const double> values,
                                                              ProbabilityPlotKind kind) {
    std::vector<double> x;
    // The limit applies to the order in which the values arrive, before sorting, so it keeps the
    // first values and not the smallest.
    for (const double value : values.first(std::min(values.size(), MAX_PROBABILITY_PLOT_POINTS))) {
        // Signs have to go before the sort, because the half-normal ranks are those of the
        // absolute values.
        x.push_back(kind == ProbabilityPlotKind::half_normal ? std::abs(value) : value);
    }
    std::ranges::sort(x);

    // Tied values share their average rank and so the same quantile: 2, 5, 5 rank 1, 2.5, 2.5.
    const std::vector<double> ranks = midranks(x);
    std::vector<DescriptivePoint> points;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double position = plotting_position(ranks[i], static_cast<double>(x.size()), kind);
        points.push_back({x[i], srg_normal_quantile(position).value()});
    }
    if (kind != ProbabilityPlotKind::detrended) return points;

    const GroupStatistics sample = sample_statistics(x);
    const double s = sample.standard_deviation.value_or(0);
    if (s <= 0) return std::nullopt;
    for (DescriptivePoint& point : points) {
        // What remains is the distance from the line that a normal sample would follow. Mean and
        // deviation come from the plotted values alone.
        point.y -= (point.x - *sample.mean) / s;
    }
    return points;
}

std::optional<std::vector<double>> z_transformed_correlations(std::span<const Moments> cells,
                                                              std::span<const int> variables) {
    std::vector<double> z;
    bool any_imperfect = false;
    for (const Moments& cell : cells) {
        if (cell.count() < 2) continue;
        for (std::size_t i = 0; i < variables.size(); ++i) {
            // Stopping below i takes each pair once and leaves out a variable with itself: 3
            // variables give 3 correlations.
            for (std::size_t j = 0; j < i; ++j) {
                const auto r = correlation(cell.sscp(), variables[i], variables[j]);
                if (!r) continue;
                any_imperfect = any_imperfect || !is_perfect(*r);
                // The sign is kept, so a perfect negative correlation becomes -3.
                z.push_back(is_perfect(*r) ? std::copysign(Z_OF_PERFECT_CORRELATION, *r)
                                           : std::atanh(*r));
            }
        }
    }
    // Empty as well when no cell gave a correlation, not just when all of them were perfect.
    if (!any_imperfect) return std::nullopt;
    return z;
}

}  // namespace zem::anova
