#pragma once

#include <span>
#include <string>

#include "framework/output/graph/graph_record.hpp"
#include "modules/anova/results/plots/arrangement.hpp"
#include "modules/anova/results/plots/interaction_plot.hpp"

namespace zem::anova {

/// "SEX-male, AGE-old" for one level of each of the factors.
std::string named_levels(const Analysis& analysis, std::span<const int> factors,
                         std::span<const int> levels);

/// One column of the means, at one level of each fixed factor. The lines break between the levels
/// of the lower x axis and at a mean without cases.
GraphRecord interaction_graph(const Analysis& analysis, const PlottedMeans& means,
                              const Arrangement& arrangement, int column,
                              std::span<const int> fixed_levels);

}  // namespace zem::anova
