#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/output/graph/graph_record.hpp"
#include "modules/anova/stats/descriptive/normal_fit.hpp"
#include "modules/anova/stats/descriptive/plot_points.hpp"

namespace zem::anova {

/// The graphs of the descriptive menu. The builders are pure.

/// The variable and the group that a table or a plot is about.
struct Subject {
    std::string variable;
    std::string group;
};

/// With the least-squares line, its equation and its band.
GraphRecord scatter_plot(std::span<const DescriptivePoint> points, const std::string& x_variable,
                         const Subject& y);

GraphRecord dispersion_plot(std::span<const DescriptivePoint> points, Dispersion measure,
                            const std::string& variable);

GraphRecord residual_plot(std::span<const DescriptivePoint> points, ProbabilityPlotKind kind,
                          const Subject& subject);

/// The half-normal plot of z-transformed correlations.
GraphRecord correlation_plot(std::span<const DescriptivePoint> points);

/// The observed counts as bars over their classes, and the expected ones as a line through the
/// classes' middles.
GraphRecord mnv_plot_frequencies(std::span<const FrequencyClass> classes, const ClassScale& scale,
                                 const Subject& subject);

}  // namespace zem::anova
