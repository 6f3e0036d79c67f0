#pragma once

#include <span>

#include "modules/survival_regression/stats/graph_points.hpp"
#include "modules/survival_regression/stats/observation.hpp"

namespace zem::regression {

/// The survival curve of a Cox fit for the predictor values z; all 0 gives the baseline curve.
/// S(t | z) = exp(-H(t | z)) with Breslow's cumulative hazard: the sum over the death times up to t
/// of d / R, with d deaths and R the sum of exp((x - z)'b) over the cases at risk.
///
/// One point (time, S) per case in time order, deaths before the cases censored with them; S falls
/// at the last of tied deaths. Any z gives a curve: one that underflows is 0.
GraphPoints srg_cox_survival_curve(Observations cases, std::span<const double> beta,
                                   std::span<const double> z);

}  // namespace zem::regression
