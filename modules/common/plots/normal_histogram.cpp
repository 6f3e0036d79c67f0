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

/// Beyond this size every double is whole, and its neighbours may be more than 1 away.
constexpr double LARGEST_WHOLE_NUMBER = 1e15;

bool is_whole(double value) {
    return value == std::trunc(value) && std::abs(value) <= LARGEST_WHOLE_NUMBER;
}

bool has_few_whole_numbers(std::span<const double> sorted) {
    return sorted.back() - sorted.front() <= WIDEST_WHOLE_RANGE &&
           std::ranges::all_of(sorted, is_whole);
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

/// 12 to 20 classes of a round width from a multiple of it, as near as the roundest widths allow
/// to a third of the number of values less one. Empty when no value differs from the others.
std::optional<HistogramClasses> srg_histogram_classes(std::span<const double> sorted) {
    const double range = sorted.back() - sorted.front();
    if (!(range > 0) || !std::isfinite(range)) return std::nullopt;
    const int planned = static_cast<int>(
        std::clamp<std::ptrdiff_t>(std::ssize(sorted) / 3 - 1, FEWEST_CLASSES, MOST_CLASSES));
    const double decade = std::floor(std::log10(range / planned));

    std::optional<HistogramClasses> best;
    int tier_start = 0;
    for (const int tier_end : TIER_ENDS) {
        for (int i = tier_start; i < tier_end; ++i) {
            for (const double power : {decade - 1, decade, decade + 1}) {
                const double width = MANTISSAS[i] * std::pow(10.0, power);
                const double low = std::floor(sorted.front() / width) * width;
                HistogramClasses classes =
                    out_count_in_classes(sorted, {low, low + (MOST_CLASSES + 1) * width, width});
                double counted = 0;
                for (const GraphPoint& count : classes.counts)
                    counted += count.y;
                const int made = class_count(classes);
                const bool fits = counted == static_cast<double>(sorted.size()) &&
                                  made >= FEWEST_CLASSES && made <= MOST_CLASSES;
                if (fits &&
                    (!best || std::abs(made - planned) < std::abs(class_count(*best) - planned))) {
                    classes.axis.maximum = low + made * width;
                    best = std::move(classes);
                }
            }
        }
        if (best) return best;
        tier_start = tier_end;
    }
    return std::nullopt;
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
    // A boundary lies on every bound, but a bar centred on a value needs room on either side.
    if (!by_value) {
        classes.axis =
            out_keep_within(classes.axis, {values.front(), values.back()}, style.possible);
    }
    HistogramGraph histogram{
        .texts = {.titles = titles,
                  .x_caption = by_value ? "Value" : "Upper Boundaries",
                  .y_caption = "Frequency"},
        .x_scale = classes.axis,
        .bars = classes.counts,
        .bar_placement = by_value ? BarPlacement::centred : BarPlacement::below_boundary,
        .curve = out_normal_curve(out_fit_normal(values), classes.axis)};
    if (by_value && style.labels_from != nullptr) {
        histogram.labels = value_labels(classes.counts, *style.labels_from);
    }

    GraphRecord graph = out_histogram_graph(histogram);
    graph.series.front().legend = "N.obs";
    return graph;
}

}  // namespace zem
