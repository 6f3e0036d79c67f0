#pragma once

#include <optional>
#include <span>
#include <vector>

#include "framework/output/graph/axis_scaling.hpp"

namespace zem {

/// Classes of equal width with their frequencies.
struct HistogramClasses {
    AxisScale axis;                  ///< the step is the class width
    std::vector<GraphPoint> counts;  ///< upper boundary and frequency
};

/// The classes planned for a histogram of so many values: a third of them less one, 12 to 20.
int out_planned_classes(std::size_t values);

/// Whether every value is a whole number, so that a class of a histogram has a whole width.
bool out_all_whole(std::span<const double> values);

/// Cuts ascending values into about 12 to 20 classes on round limits, of a whole width where the
/// values are whole. A value on a boundary belongs to the class above.
HistogramClasses out_histogram_classes(std::span<const double> sorted_values);

/// Counts ascending values into the classes of the axis, from its minimum up to the class of the
/// largest value; a value outside the axis is not counted.
HistogramClasses out_count_in_classes(std::span<const double> sorted_values, const AxisScale& axis);

struct NormalFit {
    double mean;
    double variance;
    double count;
};

NormalFit out_fit_normal(std::span<const double> values);

/// 50 points across the axis: the frequency that the fit expects in a class centred there.
std::vector<GraphPoint> out_normal_curve(const NormalFit& fit, const AxisScale& axis);

/// The scales of a bar graph. The y axis starts at the minimum given and ends on a round limit;
/// under a histogram it counts in whole numbers, and the x axis runs one class further.
void out_set_histogram_axis(GraphRecord& graph, AxisScale x_scale, Range y_range,
                            SeriesClass series_class);

/// 0.8 of the smallest gap between neighbouring points, or of the axis for a single point.
double out_bar_width(std::span<const GraphPoint> points, const AxisScale& x_scale);

struct HistogramGraph {
    GraphTexts texts;
    AxisScale x_scale;             ///< the step is the class width
    std::vector<GraphPoint> bars;  ///< at the upper boundaries of their classes, or on their values
    BarPlacement bar_placement = BarPlacement::below_boundary;
    std::vector<GraphPoint> curve;
    std::optional<Range> two_deviations;  ///< where the two marker lines stand
    std::vector<GraphLabel> labels;
};

/// A histogram graph; one without a curve has no legend for it.
GraphRecord out_histogram_graph(const HistogramGraph& histogram);

/// Lays the normal curve over the histogram and sets the markers at two standard deviations. The
/// axis grows by whole classes until both markers and some room beside them are in view, and is
/// cut back to what is possible only where neither the markers nor `shown` pass that bound; the
/// curve then runs over the whole axis. Values without spread get neither curve nor markers.
void out_show_normal_fit(HistogramGraph& histogram, const NormalFit& fit, Range shown,
                         PossibleValues possible);

/// The histogram with its normal curve and the marks at two standard deviations.
/// Empty for fewer than three values.
std::optional<GraphRecord> out_build_histogram(const std::array<std::string, 3>& titles,
                                               std::vector<double> values,
                                               PossibleValues possible = {});

/// How the labels of a bar graph come onto its axis.
enum class LabelBlanks {
    squeezed,  ///< "A B" becomes "AB"
    kept,      ///< "Group 1" stays as it is
};

struct BarGraph {
    GraphTexts texts;
    AxisScale x_scale;
    Range y_range;
    std::vector<GraphPoint> points;
    SeriesClass series_class = SeriesClass::bars;
    std::vector<GraphLabel> labels;
    LabelBlanks label_blanks = LabelBlanks::squeezed;
};

/// One prepared series over category labels. Bars rise or hang from 0.
GraphRecord out_sum_scores_histogram(const BarGraph& graph);

}  // namespace zem
