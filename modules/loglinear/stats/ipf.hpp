#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "modules/loglinear/stats/model.hpp"
#include "modules/loglinear/stats/table.hpp"

namespace zem::loglinear {

/// How many cells the marginal tables of a typed or searched model may have together.
inline constexpr std::size_t MAX_MARGINAL_CELLS = 2500;

/// The numbers are those shown behind "System error".
enum class IpfStatus {
    fitted = 0,
    bad_class = 1,      ///< a class names a factor that the table does not have
    no_space = 2,       ///< the marginal tables exceed their capacity
    not_converged = 3,  ///< the fitted table is that of the last cycle
    bad_table = 4,      ///< a negative cell, or a start table of zeros
    stopped = -99,      ///< by the call-back
};

struct IpfLimits {
    /// The fit ends with the first cycle in which every fitted marginal count was less than this
    /// away from the observed one.
    double criterion;
    int max_cycles;
    std::optional<std::size_t> marginal_capacity;  ///< empty for no limit
};

struct IpfResult {
    IpfStatus status;
    int cycles = 0;  ///< of this call
};

/// Told the number of each finished cycle, from 1. Returns false to stop the fit.
using CycleCallback = std::function<bool(int cycle)>;

/// Iterative proportional fitting (Deming and Stephan 1940): scales `fitted` to the observed total,
/// then to the observed margin of each class in turn, cycle after cycle.
///
/// `fitted` holds the start values, normally 1; a cell that starts at 0 stays 0. Calling again with
/// the table that a call has left goes on with that fit. Any other start than a constant one keeps
/// its own interactions in the result.
IpfResult llm_fit_ipf(const Table& observed, const Model& model, Table& fitted,
                      const IpfLimits& limits, const CycleCallback& on_cycle = {});

}  // namespace zem::loglinear
