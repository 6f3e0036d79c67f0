#pragma once

#include <optional>

#include "modules/anova/results/plots/arrangement.hpp"
#include "modules/anova/results/plots/show_plot.hpp"

namespace zem::anova {

struct PlotPlan {
    Arrangement arrangement;
    PlotUse use = PlotUse::look;
};

/// Lets the user order the factors until the plot is readable, and switch batch printing on.
/// Empty after Esc.
std::optional<PlotPlan> mnv_arrange_plot_factors(const Design& design, Arrangement offered);

}  // namespace zem::anova
