#include "modules/anova/stats/descriptive/stem_and_leaf.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "modules/anova/stats/descriptive/interval_index.hpp"

namespace zem::anova {
namespace {

constexpr double TOO_MANY_LINES = 50;
constexpr double TOO_LARGE_A_STEM = 1e8;

std::int64_t divide_up(std::int64_t a, std::int64_t b) {
    return (a + b - 1) / b;
}

/// Lines are numbered along the axis: line 0 starts at 0, and line -1 is the first of the stem -0.
struct StemScale {
    int exponent;
    int lines_per_stem;

    double unit() const { return std::pow(10.0, exponent); }
    double line_width() const { return unit() / lines_per_stem; }

    StemScale wider() const {
        return lines_per_stem == 2 ? StemScale{exponent, 1} : StemScale{exponent + 1, 2};
    }

    /// The digits of the stem followed by that of the leaf.
    std::int64_t digits_of(double value) const {
        return interval_index(std::abs(value), 0, unit() / 10);
    }

    std::int64_t line_of(double value) const {
        const std::int64_t outward = digits_of(value) / (10 / lines_per_stem);
        return value < 0 ? -1 - outward : outward;
    }

    StemLine empty_line(std::int64_t line) const {
        return {.negative = line < 0, .stem = (line < 0 ? -1 - line : line) / lines_per_stem};
    }

    /// One line below the stem nearest to the minimum, but not below 0 for values that are not.
    double origin(double minimum) const {
        const double nearest = std::round(minimum / unit());
        return nearest == 0 && minimum >= 0 ? 0 : nearest * lines_per_stem - 1;
    }
};

/// The line width of 1 or 5 times a power of ten that is nearest to `width`.
StemScale round_scale(double width) {
    const auto exponent = static_cast<int>(std::floor(std::log10(width)));
    const double mantissa = width / std::pow(10.0, exponent);
    if (mantissa > 7.5) return {exponent + 1, 1};
    return mantissa > 2.5 ? StemScale{exponent + 1, 2} : StemScale{exponent, 1};
}

StemScale choose_scale(double minimum, double maximum, StemLayout layout) {
    constexpr double WIDTH_WITHOUT_RANGE = 0.0001;
    const double width = (maximum - minimum) / (layout == StemLayout::compressed ? 5 : 45);
    StemScale scale = round_scale(width < 1e-30 ? WIDTH_WITHOUT_RANGE : width);
    // The count runs to the second line beyond that of the maximum.
    while (std::floor(maximum / scale.line_width()) + 2 - scale.origin(minimum) >= TOO_MANY_LINES) {
        scale = scale.wider();
    }
    return scale;
}

std::int64_t first_line(const StemScale& scale, double minimum) {
    double line = scale.origin(minimum);
    if ((line + 1) * scale.line_width() < minimum) ++line;
    return std::min(static_cast<std::int64_t>(line), scale.line_of(minimum));
}

/// Lets one leaf stand for as many cases as it takes to fit the longest line.
void thin_leaves(StemAndLeaf& plot, int leaf_room) {
    const std::int64_t longest = std::ranges::max(plot.lines, {}, &StemLine::count).count;
    plot.cases_per_leaf = divide_up(longest, leaf_room);
    for (StemLine& line : plot.lines) {
        std::string kept;
        for (std::int64_t i = 0; i < line.count; i += plot.cases_per_leaf)
            kept += line.leaves[i];
        line.leaves = kept;
    }
}

}  // namespace

std::optional<StemAndLeaf> stem_and_leaf(std::span<const double> values, StemLayout layout,
                                         int leaf_room) {
    assert(!values.empty() && leaf_room > 0);
    std::vector<double> sorted(values.begin(), values.end());
    std::ranges::sort(sorted);
    const double minimum = sorted.front();
    const double maximum = sorted.back();
    if (!std::isfinite(maximum - minimum)) return std::nullopt;
    const StemScale scale = choose_scale(minimum, maximum, layout);
    if (std::max(-minimum, maximum) / scale.unit() >= TOO_LARGE_A_STEM) return std::nullopt;

    StemAndLeaf plot{.exponent = scale.exponent, .lines_per_stem = scale.lines_per_stem};
    const std::int64_t first = first_line(scale, minimum);
    const auto line_for = [&](double value) -> StemLine& {
        const std::int64_t index = scale.line_of(value) - first;
        while (std::ssize(plot.lines) <= index) {
            plot.lines.push_back(scale.empty_line(first + std::ssize(plot.lines)));
        }
        return plot.lines.at(index);
    };
    for (const double value : sorted) {
        StemLine& line = line_for(value);
        line.leaves += static_cast<char>('0' + scale.digits_of(value) % 10);
        ++line.count;
    }

    const auto quartile = [&](int k) { return sorted[divide_up(k * std::ssize(sorted), 4) - 1]; };
    line_for(quartile(1)).lower_quartile = true;
    line_for(quartile(2)).median = true;
    line_for(quartile(3)).upper_quartile = true;
    thin_leaves(plot, leaf_room);
    return plot;
}

}  // namespace zem::anova
