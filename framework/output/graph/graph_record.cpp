/*
 * Holds the small rules for points, bars and axis labels that go with the graph record.
 */
#include "framework/output/graph/graph_record.hpp"

#include <cmath>
#include <limits>

#include "framework/console/text/text.hpp"

namespace zem {

GraphPoint GraphPoint::missing() {
    constexpr double NONE = std::numeric_limits<double>::quiet_NaN();
    return {NONE, NONE};
}

bool GraphPoint::drawable() const {
    return std::isfinite(x) && std::isfinite(y);
}

bool GraphSeries::has_bars() const {
    return series_class == SeriesClass::histogram || series_class == SeriesClass::bars;
}

BarSides GraphSeries::bar_sides(double x) const {
    // With a bar_width of 8 and x at 50 the bar runs from 40 to 50; centred, it would run from 46
    // to 54.
    if (bar_placement == BarPlacement::below_boundary) return {x - bar_width / BAR_SHARE, x};
    return {x - bar_width / 2, x + bar_width / 2};
}

void out_insert_graph_label(GraphRecord& graph, double position, std::string_view name) {
    if (graph.labels.size() >= MAX_GRAPH_LABELS) return;
    // The cut comes before the blanks go, so "New York City" becomes "NewYork".
    graph.labels.push_back({position, out_squeeze_text(name.substr(0, GRAPH_LABEL_LENGTH))});
}

void out_insert_category_label(GraphRecord& graph, double position, std::string_view name) {
    if (graph.labels.size() >= MAX_GRAPH_LABELS) return;
    // Here "Control group" is cut after its blank, which is then trimmed, leaving "Control".
    graph.labels.push_back({position, std::string(trim_end(name.substr(0, GRAPH_LABEL_LENGTH)))});
}

}  // namespace zem
