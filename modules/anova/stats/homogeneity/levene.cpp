/*
 * Runs a one-way analysis of variance on absolute deviations from cell means. The constructor
 * takes the means from a finished first reading, add is then called for each case of a second
 * reading, and result evaluates what has been gathered. Cells must keep the same numbering in both
 * readings, because means_ and deviations_ are indexed by it.
 */
#include "modules/anova/stats/homogeneity/levene.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "framework/data/math/probability.hpp"

namespace zem::anova {

LeveneTest::LeveneTest(std::span<const Moments> cells, int variable)
    : variable_(variable), deviations_(cells.size(), Moments(1)) {
    for (const Moments& cell : cells) {
        // An empty cell gets a placeholder so that later cells keep their index.
        means_.push_back(cell.count() > 0 ? cell.means()[variable] : 0.0);
    }
}

void LeveneTest::add(int cell, std::span<const double> values, std::int64_t copies) {
    deviations_[cell].add(std::array{std::abs(values[variable_] - means_[cell])}, copies);
}

/// The error mean square that rounding alone can produce. In cells of two cases both deviations
/// are equal, and what is left of their difference must not pass for an error term.
double LeveneTest::rounding_noise() const {
    constexpr double LEAST_MEAN_SQUARE = 3e-25;
    double magnitude = 0;
    for (std::size_t cell = 0; cell < means_.size(); ++cell) {
        magnitude = std::max(magnitude, std::abs(means_[cell]) + deviations_[cell].means()[0]);
    }
    // A magnitude of 1000 gives an error of about 8.9e-13 and a mean square of 7.9e-25, above the
    // fixed floor; for a magnitude of 1 the floor decides.
    const double error = 4 * std::numeric_limits<double>::epsilon() * magnitude;
    return std::max(LEAST_MEAN_SQUARE, error * error);
}

LeveneResult LeveneTest::result() const {
    Moments all(1);
    std::int64_t groups = 0;
    double within = 0;
    for (const Moments& cell : deviations_) {
        if (cell.count() == 0) continue;
        all.merge(cell);
        within += cell.sscp()(0, 0);
        ++groups;
    }
    // Without this the effect df would come out as -1.
    if (groups == 0) return {};

    double between = 0;
    for (const Moments& cell : deviations_) {
        const double offset = cell.means()[0] - all.means()[0];
        between += static_cast<double>(cell.count()) * offset * offset;
    }

    LeveneResult result{.effect_df = groups - 1, .error_df = all.count() - groups};
    const auto df1 = static_cast<double>(result.effect_df);
    const auto df2 = static_cast<double>(result.error_df);
    if (df1 > 0) result.effect_mean_square = between / df1;
    if (df2 > 0) result.error_mean_square = within / df2 > rounding_noise() ? within / df2 : 0.0;
    // An empty optional compares as less than 0.0, so a missing error term and one cut to 0 both
    // leave F and p empty.
    if (result.effect_mean_square && result.error_mean_square > 0.0) {
        result.f = *result.effect_mean_square / *result.error_mean_square;
        result.p = dat_f_probability(*result.f, df1, df2);
    }
    return result;
}

}  // namespace zem::anova
