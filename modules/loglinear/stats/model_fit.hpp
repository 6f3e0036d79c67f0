#pragma once

#include <cstddef>
#include <optional>

#include "modules/loglinear/stats/chi_square.hpp"
#include "modules/loglinear/stats/ipf.hpp"
#include "modules/loglinear/stats/model.hpp"
#include "modules/loglinear/stats/settings.hpp"
#include "modules/loglinear/stats/structural_zeros.hpp"
#include "modules/loglinear/stats/table.hpp"

namespace zem::loglinear {

/// What can be shown or plotted for each cell, with O the count plus delta and E the fitted value.
/// Every one of them is 0 in a structural zero.
enum class CellStatistic {
    observed,               ///< O
    fitted,                 ///< E
    residual,               ///< O - E
    standardized_residual,  ///< (O - E) / sqrt(E); 0 where E is 0
    lr_component,           ///< 2 O ln(O / E); 0 where either is 0
    freeman_tukey,          ///< sqrt(O) + sqrt(O + 1) - sqrt(4 E + 1)
};

/// The fit of one model to a table of counts. Its figures mean something once iterate() has ended
/// as `fitted` or `not_converged`.
class ModelFit {
public:
    ModelFit(const Table& counts, Model model, const FitSettings& settings,
             const StructuralZeros& zeros = {});

    /// Runs up to the maximum number of cycles. After `not_converged`, another call goes on from
    /// the values reached. The cycles are those of the whole fit, and so are those told to the
    /// call-back.
    IpfResult iterate(const CycleCallback& on_cycle = {});

    const Model& model() const { return model_; }

    /// The counts plus delta. The model's marginal tables are the slice_margin() of this.
    const Table& observed() const { return observed_; }
    const Table& fitted() const { return fitted_; }
    Table table(CellStatistic statistic) const;

    /// The cells of empty marginal tables of the model, but for structural zeros. They are fitted
    /// as 0 and, like the structural zeros, neither count nor determine a parameter.
    std::size_t empty_margin_cells() const { return empty_margin_cells_; }

    GoodnessOfFit tests() const;

private:
    Model model_;
    IpfLimits limits_;
    Table observed_;
    StructuralZeros zeros_;
    Table fitted_;
    std::optional<int> df_;  ///< once a fit has shown that the model suits the table
    std::size_t empty_margin_cells_ = 0;
    int cycles_ = 0;
};

}  // namespace zem::loglinear
