#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zem {

inline constexpr int MAX_GRAPH_SERIES = 10;
inline constexpr int MAX_GRAPH_LABELS = 36;

/// The plot style codes that every module uses: colours of first series, and of curves.
inline constexpr std::uint8_t PLOT_STYLE_FIRST = 1;
inline constexpr std::uint8_t PLOT_STYLE_CURVE = 10;

/// The share of its class that a bar covers.
inline constexpr double BAR_SHARE = 0.8;

inline constexpr int GRAPH_LABEL_LENGTH = 8;

/// A point with a coordinate that is not finite is not drawn, and breaks a line.
struct GraphPoint {
    double x;
    double y;

    static GraphPoint missing();
    bool drawable() const;
};

enum class SeriesClass : std::uint8_t {
    points = 0,
    line = 1,
    steps = 2,  ///< across, then down
    histogram = 5,
    bars = 9,
    unused = 10,
};

/// How a bar stands on the x axis.
enum class BarPlacement : std::uint8_t {
    centred,         ///< on a value or a category, `bar_width` wide
    below_boundary,  ///< over the class that its x closes, `bar_width / BAR_SHARE` wide
};

/// Where a bar begins and ends, in x units.
struct BarSides {
    double left;
    double right;
};

/// Colours are the 16 of the text screen. A setting left empty comes from the graph profile.
struct GraphSeries {
    SeriesClass series_class = SeriesClass::line;
    std::vector<GraphPoint> points;
    std::string legend;  ///< at most 11 characters, like the second
    std::string second_legend;
    bool markers = false;  ///< a series of points always has them
    std::optional<std::uint8_t> marker_symbol;
    std::optional<std::uint8_t> marker_colour;
    std::optional<std::uint8_t> bar_colour;
    std::optional<std::uint8_t> line_dash;
    std::optional<std::uint8_t> line_colour;
    double bar_width = 0;  ///< in x units
    BarPlacement bar_placement = BarPlacement::centred;

    bool has_bars() const;
    BarSides bar_sides(double x) const;
};

struct AxisScale {
    double minimum;
    double maximum;
    double step;
};

struct GraphAxis {
    std::optional<AxisScale> scale;  ///< empty: taken from the data
    bool whole_numbers = false;
    bool repeated_opposite = false;  ///< the far side of the frame has the same scale
};

struct GraphLabel {
    double position;
    std::string text;  ///< at most 8 characters
};

struct GraphTexts {
    std::array<std::string, 3> titles;
    std::string x_caption;
    std::string y_caption;
};

/// One graph, as typed values. The codec turns it into the bytes that the graph programs read.
struct GraphRecord {
    GraphTexts texts;
    GraphAxis x_axis;
    GraphAxis y_axis;
    std::vector<GraphLabel> labels;             ///< they replace the ticks of the x axis
    std::vector<GraphLabel> second_row_labels;  ///< below the first row
    std::vector<GraphSeries> series;
    std::uint8_t kind_code = 2;
};

/// Adds a category label without its blanks, unless the table is full.
void out_insert_graph_label(GraphRecord& graph, double position, std::string_view name);

/// Adds a category label that keeps the blanks inside it, unless the table is full.
void out_insert_category_label(GraphRecord& graph, double position, std::string_view name);

}  // namespace zem
