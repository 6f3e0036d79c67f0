#include "modules/common/plots/normal_histogram.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "framework/console/text/number_format.hpp"
#include "framework/output/plots/histogram.hpp"
#include "modules/common/results/group_label.hpp"

namespace zem {
namespace {

constexpr std::size_t FEWEST_VALUES = 3;
constexpr double WIDEST_WHOLE_RANGE = 18;

bool has_few_whole_numbers(std::span<const double> sorted) {
    return sorted.back() - sorted.front() <= WIDEST_WHOLE_RANGE && out_all_whole(sorted);
}

HistogramClasses one_class_per_value(std::span<const double> sorted) {
    HistogramClasses classes{
        .axis = {.minimum = sorted.front() - 1, .maximum = sorted.back() + 1, .step = 1}};
    for (const double value : sorted) {
        if (classes.counts.empty() || classes.counts.back().x != value) {
            classes.counts.push_back({value, 0});
        }
        ++classes.counts.back().y;
    }
    return classes;
}

/// Class widths m 10^k, the roundest mantissas first. Together they lie close enough that some
/// width gives 12 to 20 classes for any range.
constexpr double MANTISSAS[] = {1, 2, 5, 2.5, 4, 1.5, 3, 6, 8, 1.2};
/// Where each tier of roundness ends in the mantissas; a rounder tier wins if it fits at all.
constexpr int TIER_ENDS[] = {3, 5, 10};
constexpr int FEWEST_CLASSES = 12;
constexpr int MOST_CLASSES = 20;

int class_count(const HistogramClasses& classes) {
    return static_cast<int>(classes.counts.size());
}

/// How far a count of classes lies outside 12 to 20.
int classes_beyond_limits(int made) {
    return std::max({0, FEWEST_CLASSES - made, made - MOST_CLASSES});
}

/// The classes of one width from a multiple of it, when they hold every value: for other values
/// 12 to 20 of them, for whole values of a whole width as many as it takes.
std::optional<HistogramClasses> classes_of_width(std::span<const double> sorted, double width,
                                                 bool whole) {
    if (whole && (width < 1 || width != std::trunc(width))) return std::nullopt;
    const double low = std::floor(sorted.front() / width) * width;
    const double room = whole ? 2 * MOST_CLASSES + 1 : MOST_CLASSES + 1;
    HistogramClasses classes = out_count_in_classes(sorted, {low, low + room * width, width});
    double counted = 0;
    for (const GraphPoint& count : classes.counts)
        counted += count.y;
    const int made = class_count(classes);
    if (counted != static_cast<double>(sorted.size())) return std::nullopt;
    if (!whole && classes_beyond_limits(made) != 0) return std::nullopt;
    classes.axis.maximum = low + made * width;
    return classes;
}

/// 12 to 20 classes of a round width from a multiple of it, as near as the roundest widths allow
/// to a third of the number of values less one. Whole values get a whole width, and where none
/// gives 12 to 20 classes, the count nearest to them. Empty when no value differs from the others.
std::optional<HistogramClasses> srg_histogram_classes(std::span<const double> sorted) {
    const double range = sorted.back() - sorted.front();
    if (!(range > 0) || !std::isfinite(range)) return std::nullopt;
    const bool whole = out_all_whole(sorted);
    const int planned = out_planned_classes(sorted.size());
    const double decade = std::floor(std::log10(range / planned));
    const auto distance = [&](const HistogramClasses& classes) {
        const int made = class_count(classes);
        return std::pair(classes_beyond_limits(made), std::abs(made - planned));
    };

    std::optional<HistogramClasses> best;
    int tier_start = 0;
    for (const int tier_end : TIER_ENDS) {
        for (int i = tier_start; i < tier_end; ++i) {
            for (const double power : {decade - 1, decade, decade + 1}) {
                auto classes =
                    classes_of_width(sorted, MANTISSAS[i] * std::pow(10.0, power), whole);
                if (classes && (!best || distance(*classes) < distance(*best))) {
                    best = std::move(classes);
                }
            }
        }
        if (best && classes_beyond_limits(class_count(*best)) == 0) return best;
        tier_start = tier_end;
    }
    return best;
}

std::vector<GraphLabel> value_labels(std::span<const GraphPoint> counts, const Variable& variable) {
    std::vector<GraphLabel> labels;
    for (const GraphPoint& count : counts) {
        const std::string number = con_format_integer(static_cast<std::int64_t>(count.x),
                                                      {.width = 8, .left_justified = true});
        labels.push_back({count.x, code_text_value(variable, count.x).value_or(number)});
    }
    return labels;
}

}  // namespace

std::optional<GraphRecord> srg_histogram_with_normal_curve(const std::array<std::string, 3>& titles,
                                                           std::vector<double> values,
                                                           const HistogramStyle& style) {
    std::erase_if(values, [](double value) { return !std::isfinite(value); });
    if (values.size() < FEWEST_VALUES) return std::nullopt;
    std::ranges::sort(values);

    const bool by_value = has_few_whole_numbers(values);
    HistogramClasses classes =
        by_value ? one_class_per_value(values)
                 : srg_histogram_classes(values).value_or(out_histogram_classes(values));
    HistogramGraph histogram{
        .texts = {.titles = titles,
                  .x_caption = by_value ? "Value" : "Upper Boundaries",
                  .y_caption = "Frequency"},
        .x_scale = classes.axis,
        .bars = classes.counts,
        .bar_placement = by_value ? BarPlacement::centred : BarPlacement::below_boundary};
    // A boundary lies on every bound, but a bar centred on a value needs room on either side.
    const Range shown = by_value ? Range{values.front() - 1, values.back() + 1}
                                 : Range{values.front(), values.back()};
    out_show_normal_fit(histogram, out_fit_normal(values), shown, style.possible);
    if (by_value && style.labels_from != nullptr) {
        histogram.labels = value_labels(classes.counts, *style.labels_from);
    }

    GraphRecord graph = out_histogram_graph(histogram);
    graph.series.front().legend = "N.obs";
    return graph;
}

}  // namespace zem
