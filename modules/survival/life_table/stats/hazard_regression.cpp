/*
 * Estimates the parameters of a hazard model by fitting a weighted straight line to the hazard
 * rates of a life table. Each interval becomes a point on scales that make the model linear, the
 * line is fitted, and for the Weibull model its coefficients are converted back to lambda and
 * gamma. For the other models intercept and slope are already lambda and gamma. A result with any
 * figure that is not finite is dropped at the end, so the steps before it need not guard each
 * division.
 */
#include "modules/survival/life_table/stats/hazard_regression.hpp"

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace zem::survival {
namespace {

// The weight decides how strongly the point pulls the line, while the variance goes into the
// errors of the estimates. They are kept apart because two of the three weightings do not come
// from the variance.
struct Point {
    double x;
    double y;
    double variance;  ///< of y
    double weight = 1;
};

struct Line {
    Estimate intercept;
    Estimate slope;
    double covariance = 0;
};

/// Interval i on the scales on which the model is a straight line.
std::optional<Point> linearised(const LifeTable& table, std::size_t i, HazardModel model) {
    const double time = *table.intervals[i].midpoint;
    const double hazard = table.rates[i].hazard;
    const double variance = table.rates[i].hazard_variance;
    // The variance is later inverted as a weight, and ln t needs a time above 0.
    if (variance <= 0 || (model == HazardModel::weibull && time <= 0)) {
        return std::nullopt;
    }
    if (model == HazardModel::exponential || model == HazardModel::linear) {
        return Point{.x = time, .y = hazard, .variance = variance};
    }
    // Only the Weibull model takes the logarithm of time. The variance of ln h is approximated by
    // that of h over h squared: a rate of 0.2 with variance 0.0004 gives 0.01.
    return Point{.x = model == HazardModel::weibull ? std::log(time) : time,
                 .y = std::log(hazard),
                 .variance = variance / (hazard * hazard)};
}

std::optional<std::vector<Point>> weighted_points(const LifeTable& table, HazardModel model,
                                                  Weighting weighting) {
    std::vector<Point> points;
    for (std::size_t i = 0; i < table.rates.size(); ++i) {
        auto point = linearised(table, i, model);
        // One unusable interval ends the whole fit; it is not left out, so the remaining points
        // always match the table's rates.
        if (!point) {
            return std::nullopt;
        }
        if (weighting == Weighting::inverse_variance) {
            // Uses the variance on the transformed scale, that of ln h for Gompertz and Weibull.
            // Equal weighting keeps the default of 1.
            point->weight = 1 / point->variance;
        } else if (weighting == Weighting::exposure_time) {
            point->weight = table.proportions[i].exposed * *table.intervals[i].width;
        }
        points.push_back(*point);
    }
    return points;
}

/// The weighted mean of f(point).
template <typename Function>
double mean_of(std::span<const Point> points, Function f) {
    double sum = 0;
    double weights = 0;
    for (const Point& point : points) {
        sum += point.weight * f(point);
        weights += point.weight;
    }
    return sum / weights;
}

/// Each estimate is a sum of c y over independent points, so its variance is the sum of c^2 v,
/// whatever the weights are. Without a slope the intercept is the weighted mean.
Line fit_line(std::span<const Point> points, bool with_slope) {
    double weights = 0;
    for (const Point& point : points) {
        weights += point.weight;
    }
    const double centre = mean_of(points, [](const Point& p) { return p.x; });
    const double spread =
        mean_of(points, [centre](const Point& p) { return (p.x - centre) * (p.x - centre); });

    Line line;
    for (const Point& point : points) {
        const double share = point.weight / weights;
        // For the points (1, 2), (2, 4) and (3, 6) with equal weights, the centre is 2 and the
        // spread 2/3. The factors are then -0.5, 0 and 0.5, and the slope is -1 + 0 + 3 = 2.
        const double in_slope = with_slope ? share * (point.x - centre) / spread : 0;
        // Moves the weighted mean of y back from the centre to x = 0. In the same example the
        // factors are 4/3, 1/3 and -2/3, which give an intercept of 0.
        const double in_intercept = share - centre * in_slope;
        line.intercept.value += in_intercept * point.y;
        line.intercept.variance += in_intercept * in_intercept * point.variance;
        line.slope.value += in_slope * point.y;
        line.slope.variance += in_slope * in_slope * point.variance;
        line.covariance += in_intercept * in_slope * point.variance;
    }
    return line;
}

/// ln h = ln(lambda gamma) + (gamma - 1) ln t; the variances follow by the delta method.
HazardParameters weibull_parameters(const Line& line) {
    const double gamma = line.slope.value + 1;
    // A gamma of 0 makes lambda infinite, which is_finite then catches.
    const double lambda = std::exp(line.intercept.value) / gamma;
    // The variance of ln lambda, where ln lambda is the intercept minus ln gamma. It cannot be
    // negative on paper, but rounding may take it just below 0, hence the max below.
    const double relative_variance = line.intercept.variance - 2 * line.covariance / gamma +
                                     line.slope.variance / (gamma * gamma);
    return {.lambda = {lambda, lambda * lambda * std::max(relative_variance, 0.0)},
            .gamma = {gamma, line.slope.variance},
            .covariance = lambda * (line.covariance - line.slope.variance / gamma)};
}

bool is_finite(const HazardParameters& parameters) {
    const std::array figures{parameters.lambda.value, parameters.lambda.variance,
                             parameters.gamma.value, parameters.gamma.variance,
                             parameters.covariance};
    return std::ranges::all_of(figures, [](double figure) { return std::isfinite(figure); });
}

}  // namespace

std::optional<HazardParameters> estimate_hazard_parameters(const LifeTable& table,
                                                           HazardModel model, Weighting weighting) {
    const auto points = weighted_points(table, model, weighting);
    // Two parameters need at least two points; a single one would leave the spread at 0 and the
    // slope undefined.
    if (!points || std::ssize(*points) < parameter_count(model)) {
        return std::nullopt;
    }
    const Line line = fit_line(*points, model != HazardModel::exponential);
    const HazardParameters parameters =
        model == HazardModel::weibull
            ? weibull_parameters(line)
            : HazardParameters{line.intercept, line.slope, line.covariance};
    return is_finite(parameters) ? std::optional(parameters) : std::nullopt;
}

}  // namespace zem::survival
