#pragma once

#include "modules/loglinear/data/loglin_table.hpp"
#include "modules/loglinear/stats/model_fit.hpp"

namespace zem::loglinear {

/// A fit that has ended, converged or not, with what it was made from.
struct FittedModel {
    const LoglinTable& table;
    const FitSettings& settings;
    const ModelFit& fit;
    IpfResult result;
};

/// The whole results screen but its menu: the table, the model, the settings and both tests.
void draw_fit_summary(const FittedModel& fitted);

/// The same on a new page of the listing, unless the report style leaves it out.
void print_fit_summary(const FittedModel& fitted);

}  // namespace zem::loglinear
