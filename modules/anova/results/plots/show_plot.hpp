#pragma once

#include "framework/output/graph/graph_record.hpp"

namespace zem::anova {

enum class PlotUse { look, print };

/// Hands the graph to the graph programs. False when it was not drawn; the user has been told.
bool show_plot(const GraphRecord& graph, PlotUse use = PlotUse::look);

}  // namespace zem::anova
