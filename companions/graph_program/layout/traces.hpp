#pragma once

#include "companions/graph_program/layout/scene.hpp"
#include "companions/graph_program/layout/ticks.hpp"

namespace zem::graph {

Trace trace_series(const GraphSeries& series, const Ruler& x, const Ruler& y);

/// How the series looks, drawn into a box of the legend.
Trace trace_sample(const GraphSeries& series, const Box& box);

}  // namespace zem::graph
