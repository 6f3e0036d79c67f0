/*
 * Fits a table to the margins of a model by repeated proportional scaling. The entry point checks
 * its input, sums the observed table once into a target for each class, scales the start values to
 * the observed total and hands over to the cycles. Within a cycle, each adjustment works on what
 * the one before has left in the fitted table. A failed check returns before that table is
 * touched.
 */
#include "modules/loglinear/stats/ipf.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>
#include <vector>

#include "modules/loglinear/stats/margin.hpp"

namespace zem::loglinear {
namespace {

/// An observed marginal table that the fit has to reproduce.
struct Target {
    Margin margin;
    Table observed;
};

// The order is tested first because back() needs a non-empty list. The list ascends, so its last
// factor is the highest.
bool names_unknown_factor(const Model& model, const TableShape& shape) {
    return std::ranges::any_of(model, [&](GeneratingClass each) {
        return each.order() == 0 || each.factors().back() >= shape.factors();
    });
}

std::vector<Target> collapse_to_targets(const Table& observed, const Model& model) {
    std::vector<Target> targets;
    for (const GeneratingClass each : model) {
        Margin margin(observed.shape(), each);
        Table sums = llm_collapse_table(observed, margin);
        targets.push_back({std::move(margin), std::move(sums)});
    }
    return targets;
}

std::size_t count_marginal_cells(const std::vector<Target>& targets) {
    std::size_t cells = 0;
    for (const Target& target : targets) {
        cells += target.observed.size();
    }
    return cells;
}

// Divides by the sum, so the caller has to refuse a table of zeros first.
void scale_to_total(Table& table, double total) {
    const double scale = total / table.sum();
    for (double& value : table.values()) {
        value *= scale;
    }
}

/// Returns the largest deviation from the target before the adjustment.
double llm_adjust_to_margin(Table& fitted, const Target& target) {
    // Taken before any cell changes, so that the whole loop below divides by the same sums.
    const Table sums = llm_collapse_table(fitted, target.margin);
    double largest = 0.0;
    for (std::size_t cell = 0; cell < sums.size(); ++cell) {
        largest = std::max(largest, std::abs(target.observed[cell] - sums[cell]));
    }
    // A sum of 0 means that its cells, none of them negative, are 0 already; writing 0 avoids 0 /
    // 0.
    for (std::size_t cell = 0; cell < fitted.size(); ++cell) {
        const std::size_t sum = target.margin.marginal_cell(cell);
        // Dividing first makes a saturated fit equal the observed table to the last bit.
        fitted[cell] = sums[sum] > 0.0 ? fitted[cell] / sums[sum] * target.observed[sum] : 0.0;
    }
    return largest;
}

IpfResult run_cycles(Table& fitted, const std::vector<Target>& targets, const IpfLimits& limits,
                     const CycleCallback& on_cycle) {
    for (int cycle = 1; cycle <= limits.max_cycles; ++cycle) {
        double largest = 0.0;
        for (const Target& target : targets) {
            largest = std::max(largest, llm_adjust_to_margin(fitted, target));
        }
        // Asked before the convergence test, so a stop wins even in a cycle that would have ended
        // the fit.
        if (on_cycle && !on_cycle(cycle)) {
            return {.status = IpfStatus::stopped, .cycles = cycle};
        }
        // Deviations are measured before each adjustment, so a further cycle has to confirm the
        // fit: with observed row totals 30 and 10 and a start of 20 and 20, cycle 1 sees 10 and
        // cycle 2 sees 0.
        if (largest < limits.criterion) {
            return {.status = IpfStatus::fitted, .cycles = cycle};
        }
    }
    return {.status = IpfStatus::not_converged, .cycles = limits.max_cycles};
}

}  // namespace

IpfResult llm_fit_ipf(const Table& observed, const Model& model, Table& fitted,
                      const IpfLimits& limits, const CycleCallback& on_cycle) {
    assert(observed.shape() == fitted.shape() && limits.max_cycles > 0);
    if (observed.minimum() < 0.0 || fitted.minimum() < 0.0 || fitted.sum() == 0.0) {
        return {.status = IpfStatus::bad_table};
    }
    if (names_unknown_factor(model, observed.shape())) {
        return {.status = IpfStatus::bad_class};
    }
    const std::vector<Target> targets = collapse_to_targets(observed, model);
    if (limits.marginal_capacity && count_marginal_cells(targets) > *limits.marginal_capacity) {
        return {.status = IpfStatus::no_space};
    }
    scale_to_total(fitted, observed.sum());
    if (targets.empty()) {
        return {.status = IpfStatus::fitted};
    }
    return run_cycles(fitted, targets, limits, on_cycle);
}

}  // namespace zem::loglinear
