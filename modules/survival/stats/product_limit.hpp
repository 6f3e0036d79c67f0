#pragma once

#include <optional>
#include <span>
#include <vector>

#include "modules/survival/life_table/stats/observation.hpp"

namespace zem::survival {

/// Survival after one complete observation.
struct ProductLimitStep {
    double time;
    double survival;
    double standard_error;  ///< Greenwood's
};

/// The times at which the curve falls to 0.75, 0.5 and 0.25; empty where it does not.
struct SurvivalPercentiles {
    std::optional<double> at_75;
    std::optional<double> at_50;
    std::optional<double> at_25;
};

struct ProductLimitRow {
    Observation observation;
    std::optional<ProductLimitStep> step;  ///< empty for a censored observation
};

struct ProductLimit {
    std::vector<ProductLimitRow> rows;    ///< every observation, by time
    std::vector<ProductLimitStep> steps;  ///< the complete ones alone: the curve
    SurvivalPercentiles percentiles;
};

/// The Kaplan-Meier estimate of observations in any order. Tied deaths take one step each, and a
/// time censored at a death is still at risk at it. The percentiles are interpolated between
/// consecutive deaths and need at least four of them.
ProductLimit sur_compute_product_limit(std::span<const Observation> observations);

enum class CurveScale { linear, log_time, log_time_and_survival };

struct CurvePoint {
    double x;
    double y;
};

struct ProductLimitCurve {
    std::vector<CurvePoint> points;
    int left_out = 0;  ///< deaths and last times at t = 0 or S = 0, which have no logarithm
};

/// Survival over time, with natural logarithms as asked: from S = 1 at time 0 (or at the first
/// time, when that is negative) through every death to the last time observed, censored or not.
/// Points that have no logarithm are left out, and counted unless it is the start.
ProductLimitCurve product_limit_curve(const ProductLimit& estimate, CurveScale scale);

}  // namespace zem::survival
