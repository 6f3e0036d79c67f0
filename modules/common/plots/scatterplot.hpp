#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/output/graph/graph_record.hpp"

/// The builders are pure: they make a record, which `out_show_graph` shows.
namespace zem {

enum class PlotLine {
    none,
    least_squares,
    normal_distribution,  ///< the standard score of x, for a normal probability plot
    zero,                 ///< for a detrended probability plot
};

/// About how many steps each axis may have.
struct TickBudget {
    int x;
    int y;
};

inline constexpr TickBudget STANDARD_TICKS{.x = 8, .y = 14};
inline constexpr TickBudget LOGLINEAR_TICKS{.x = 10, .y = 14};
inline constexpr TickBudget DISCRIMINANT_TICKS{.x = 10, .y = 12};

struct ScatterStyle {
    PlotLine line = PlotLine::least_squares;
    bool equation = false;  ///< the line and the correlation replace titles 2 and 3
    bool band = false;      ///< 1.96 standard errors of the fitted value; needs three points
    TickBudget ticks = STANDARD_TICKS;
};

/// The points, then the line, then the upper and the lower band. The equation names the variables
/// by the axis captions. Points that are not finite are left out.
GraphRecord srg_scatter_with_fit(const GraphTexts& texts, std::vector<GraphPoint> points,
                                 const ScatterStyle& style = {});

inline constexpr int MAX_SCATTER_GROUPS = 7;

struct PointGroup {
    std::string label;
    std::vector<GraphPoint> points;
};

/// One series with its own marker for each of at most `MAX_SCATTER_GROUPS` groups, and one line
/// through the points of them all.
GraphRecord dsc_scatter_groups_with_fit(const GraphTexts& texts, std::span<const PointGroup> groups,
                                        const ScatterStyle& style);

}  // namespace zem
