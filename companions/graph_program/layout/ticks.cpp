/*
 * Chooses the numbers along an axis and decides which labels have room. Starting from the step of
 * the scale, number_ticks tries ever coarser round steps until clear_stride finds no neighbours
 * that collide. Labels given with the graph are not chosen here but only filtered, sorted and
 * freed of duplicates. Distances are measured on the page through the ruler, so the same scale can
 * give different ticks on different media.
 */
#include "companions/graph_program/layout/ticks.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace zem::graph {
namespace {

/// A limit that single precision has moved off its tick still has it.
constexpr double SLACK = 1e-5;

constexpr double MOST_TICKS = 40;

int decade_of(double value) {
    // The slack keeps a power of ten in its own decade when the logarithm falls just short of a
    // whole number. The value must be above 0.
    return static_cast<int>(std::floor(std::log10(value) + SLACK));
}

/// The power of ten of the last digit that the multiples of the step need.
int last_digit_of(double step) {
    constexpr int MOST_DIGITS = 6;
    int place = decade_of(step);
    for (int digits = 1; digits < MOST_DIGITS; ++digits, --place) {
        const double units = step / std::pow(10.0, place);
        // A step of 2.5 is not whole in units but is 25 in tenths, which gives -1; a step of 20
        // stops at once with 1.
        if (std::abs(units - std::round(units)) < units * SLACK) break;
    }
    return place;
}

std::string number_text(double value, double step, const AxisScale& scale) {
    constexpr int LONGEST = 8;
    const int first = decade_of(std::max({std::abs(scale.minimum), std::abs(scale.maximum), step}));
    const int last = last_digit_of(step);
    std::array<char, 64> text{};
    if (first <= LONGEST && last >= -LONGEST) {
        // All numbers of an axis get the decimals of the step, so 5 with a step of 2.5 reads 5.0.
        std::snprintf(text.data(), text.size(), "%.*f", std::max(0, -last), value);
    } else {
        // Just enough digits to tell multiples apart: with a maximum of 2E+10 and a step of 5E+9
        // there are two, as in 1.5E+10.
        std::snprintf(text.data(), text.size(), "%.*G", std::clamp(first - last + 1, 1, 15), value);
    }
    return text.data();
}

std::vector<GraphLabel> multiples_of(double step, const AxisScale& scale) {
    // A minimum of 10.00005 with a step of 10 still keeps the tick at 10.
    const double first = std::ceil(scale.minimum / step - SLACK);
    const double last = std::floor(scale.maximum / step + SLACK);
    std::vector<GraphLabel> ticks;
    for (int i = 0; i <= std::min(last - first, 2 * MOST_TICKS); ++i) {
        // Multiplied afresh each time, so rounding does not build up. Adding i also turns a first
        // multiple of -0 into 0, which would otherwise print with its sign.
        const double value = (first + i) * step;
        ticks.push_back({value, number_text(value, step, scale)});
    }
    return ticks;
}

/// Multiples of a step that are round again: 5 goes on with 10 and 20, 2 with 10, 1 with 2 and 5.
std::vector<double> thinning_factors(double step) {
    const double leading = step / std::pow(10.0, decade_of(step));
    // A leading 2.5 goes on with 5 and 10, where a factor of 5 would give 12.5.
    if (std::abs(leading - 5) < SLACK || std::abs(leading - 2.5) < SLACK) return {1, 2, 4};
    return {1, 2, 5};
}

}  // namespace

double Ruler::place_of(double value) const {
    // Also holds for a ruler that runs backwards: from 400 to 0 over a scale of 0 to 100, 25 lies
    // at 300. The limits of the scale must differ.
    return start + (value - scale.minimum) / (scale.maximum - scale.minimum) * (end - start);
}

bool Ruler::covers(double value) const {
    const double slack = (scale.maximum - scale.minimum) * SLACK;
    return value >= scale.minimum - slack && value <= scale.maximum + slack;
}

std::vector<GraphLabel> number_ticks(const Ruler& ruler, bool whole_numbers, LabelRoom room) {
    constexpr double FEWEST_WHOLE_STEPS = 3;
    const double span = ruler.scale.maximum - ruler.scale.minimum;
    double step = ruler.scale.step;
    // A step longer than the axis could leave it without ticks; a span of 0.5 starts again from
    // 0.01.
    if (step > span) step = std::pow(10.0, decade_of(span) - 1);
    // A span below 3 keeps its fractions, as whole steps would leave too few ticks.
    if (whole_numbers && span >= FEWEST_WHOLE_STEPS) step = std::max(step, 1.0);

    for (;; step *= 10) {
        for (const double factor : thinning_factors(step)) {
            if (span / (step * factor) > MOST_TICKS) continue;
            std::vector<GraphLabel> ticks = multiples_of(step * factor, ruler.scale);
            // The first test ends the search even if labels collide: beyond the span no coarser
            // step can help. The step must be above 0 for it to get there.
            if (step * factor > span || clear_stride(ticks, ruler, room) == 1) return ticks;
        }
    }
}

std::vector<GraphLabel> labels_on(const Ruler& ruler, std::vector<GraphLabel> labels) {
    std::erase_if(labels, [&](const GraphLabel& label) { return !ruler.covers(label.position); });
    std::ranges::stable_sort(labels, {}, &GraphLabel::position);
    const auto coincide = [](const auto& a, const auto& b) { return a.position == b.position; };
    // Only neighbours are compared, hence the sort before it. That sort is stable, so of several
    // labels at one position the first one given stays.
    labels.erase(std::unique(labels.begin(), labels.end(), coincide), labels.end());
    return labels;
}

std::size_t clear_stride(std::span<const GraphLabel> labels, const Ruler& ruler, LabelRoom room) {
    const auto collide = [&](const GraphLabel& a, const GraphLabel& b) {
        // Centred labels each reach half their length towards the other: 4 and 6 characters of 7
        // units, with 7 fixed, need a distance of 42.
        const double characters = static_cast<double>(a.text.size() + b.text.size()) / 2;
        const double distance = std::abs(ruler.place_of(a.position) - ruler.place_of(b.position));
        return distance < characters * room.per_character + room.fixed;
    };
    // Ends at the latest when the stride reaches the number of labels, as no pair is left; an
    // empty list gives 1. All pairs this far apart are tested, so the stride holds whichever label
    // the row starts from.
    for (std::size_t stride = 1;; ++stride) {
        bool clear = true;
        for (std::size_t i = stride; i < labels.size(); ++i) {
            clear = clear && !collide(labels[i - stride], labels[i]);
        }
        if (clear) return stride;
    }
}

}  // namespace zem::graph
