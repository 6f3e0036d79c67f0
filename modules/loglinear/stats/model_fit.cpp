/*
 * Holds a fit that can be resumed: the fitted table and the cycle count survive between calls of
 * iterate(), and the cell statistics and tests are computed from them on request. The degrees of
 * freedom are worked out once, after the first call that ends with usable figures.
 */
#include "modules/loglinear/stats/model_fit.hpp"

#include <cmath>
#include <utility>

#include "modules/loglinear/stats/degrees_of_freedom.hpp"

namespace zem::loglinear {
namespace {

double cell_value(CellStatistic statistic, double observed, double fitted) {
    // Takes a fit within rounding of the count as exact, so that its residual is 0 and not noise.
    // The tolerance is relative: for a count of 0, just a fitted value of 0 passes.
    if (std::abs(observed - fitted) <= EXACT_FIT * observed) fitted = observed;
    switch (statistic) {
        case CellStatistic::observed:
            break;
        case CellStatistic::fitted:
            return fitted;
        case CellStatistic::residual:
            return observed - fitted;
        case CellStatistic::standardized_residual:
            return fitted > 0.0 ? (observed - fitted) / std::sqrt(fitted) : 0.0;
        case CellStatistic::lr_component:
            return lr_component(observed, fitted);
        case CellStatistic::freeman_tukey:
            return std::sqrt(observed) + std::sqrt(observed + 1.0) - std::sqrt(4.0 * fitted + 1.0);
    }
    return observed;
}

}  // namespace

// Delta is added before the structural zeros are set, so those cells do not keep it. The start
// table has 0 in the same cells, which the proportional scaling never raises, and 1 elsewhere.
ModelFit::ModelFit(const Table& counts, Model model, const FitSettings& settings,
                   const StructuralZeros& zeros)
    : model_(std::move(model)),
      limits_(settings.limits()),
      observed_(with_structural_zeros(add_delta(counts, settings.delta), zeros)),
      zeros_(zeros),
      fitted_(with_structural_zeros(Table(counts.shape(), 1.0), zeros)) {}

IpfResult ModelFit::iterate(const CycleCallback& on_cycle) {
    const int before = cycles_;
    // The fit numbers its cycles from 1 in every call. After 20 earlier cycles, its cycle 1 is
    // reported as 21.
    IpfResult result = llm_fit_ipf(observed_, model_, fitted_, limits_, [&](int cycle) {
        return !on_cycle || on_cycle(before + cycle);
    });
    cycles_ += result.cycles;
    result.cycles = cycles_;
    const bool has_figures =
        result.status == IpfStatus::fitted || result.status == IpfStatus::not_converged;
    // Neither the observed table nor the model changes between calls, so the result stays valid
    // when the fit goes on.
    if (has_figures && !df_) {
        const UnfittedCells unfitted = llm_unfitted_cells(observed_, model_, zeros_);
        df_ = llm_model_degrees_of_freedom(observed_.shape(), model_, unfitted.cells);
        empty_margin_cells_ = unfitted.in_empty_margins;
    }
    return result;
}

Table ModelFit::table(CellStatistic statistic) const {
    Table values(observed_.shape());
    for (std::size_t cell = 0; cell < values.size(); ++cell) {
        values[cell] = cell_value(statistic, observed_[cell], fitted_[cell]);
    }
    return values;
}

// Throws std::bad_optional_access until iterate() has once ended as `fitted` or `not_converged`.
GoodnessOfFit ModelFit::tests() const {
    return goodness_of_fit(observed_, fitted_, df_.value());
}

}  // namespace zem::loglinear
