#pragma once

#include <optional>

#include "modules/common/algebra/matrix.hpp"
#include "modules/survival_regression/stats/observation.hpp"

namespace zem::regression {

/// In the uncentred matrices of the models with a constant, a pivot up to this share of its
/// diagonal element has too few digits left. It is no test of collinearity: a sound predictor far
/// from zero, such as a year, leaves the constant a share of only (deviation / mean)^2.
inline constexpr double DESIGN_TOLERANCE = 1e-10;

/// Whether all but 1E-5 of the variance of some predictor is explained by those before it.
/// The verdict depends neither on their units nor on their origins.
bool has_collinear_predictors(Observations cases);

/// One row per case: its predictors, then 1 for the constant.
Matrix design_matrix(Observations cases);

/// A predictor whose coefficient can move, together with the constant and those before it, so
/// that no complete case is predicted differently while censored cases are only predicted to live
/// longer, as when a group has no deaths. The likelihood then rises for ever, though slowly enough
/// to pass a convergence test (Silvapulle and Burridge 1986). Such directions are tried one at a
/// time, not in combination. Needs predictors that are not collinear.
std::optional<int> unbounded_predictor(Observations cases);

}  // namespace zem::regression
