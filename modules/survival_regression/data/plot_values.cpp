/*
 * Collects the values that the quick graphs draw. The public functions differ in how they turn a
 * case into a value and in their capacity; a shared template does the pass, the cap on the count
 * and the messages. A case is dropped when it has no ending code or when its reader gives nothing.
 */
#include "modules/survival_regression/data/plot_values.hpp"

#include <string>

#include "framework/console/dialog/messages.hpp"
#include "modules/common/data/weight_copies.hpp"
#include "modules/survival/life_table/data/case_values.hpp"

namespace zem::regression {
namespace {

constexpr std::size_t FEWEST_VALUES = 3;

/// `read(const Case&)` gives an optional value.
template <typename Value, typename Read>
std::optional<std::vector<Value>> srg_read_plot_values(const survival::TimeSettings& times,
                                                       int capacity, Read read) {
    std::vector<Value> values;
    const PassEnd end = for_each_copy(
        [&](const Case& c) -> std::optional<Value> {
            if (!survival::read_ending(c, times, CodeMatch::whole_part)) return std::nullopt;
            return read(c);
        },
        [&](const Value& value, std::int64_t) {
            // Returning false stops the pass. This happens on the first value beyond the capacity,
            // so exactly 5000 values fill a histogram with no message, and the 5001st ends the
            // pass.
            if (std::ssize(values) == capacity) return false;
            values.push_back(value);
            return true;
        });
    if (end == PassEnd::broken) return std::nullopt;
    // A stop is no failure: the values collected so far are kept and returned.
    if (end == PassEnd::stopped) {
        con_beep();
        con_show_error_line(" Only the first " + std::to_string(capacity) +
                            " cases are included in plot...");
    }
    if (values.size() >= FEWEST_VALUES) return values;
    con_show_error_line(" Too few valid cases; cannot produce histogram ...");
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<double>> read_plot_times(const survival::TimeSettings& times) {
    return srg_read_plot_values<double>(times, HISTOGRAM_CAPACITY, [&](const Case& c) {
        const std::optional<double> time = survival::read_survival_time(c, times);
        // An empty optional compares less than 0.0, so a case without a time falls out together
        // with negative times, while a time of 0 is kept.
        return time >= 0.0 ? time : std::nullopt;
    });
}

std::optional<std::vector<double>> read_plot_values(const survival::TimeSettings& times,
                                                    int variable) {
    return srg_read_plot_values<double>(times, HISTOGRAM_CAPACITY, [&](const Case& c) {
        return survival::read_value(c, variable);
    });
}

std::optional<GraphPoints> read_plot_pairs(const survival::TimeSettings& times, int x_variable,
                                           int y_variable) {
    return srg_read_plot_values<GraphPoint>(times, SCATTERPLOT_CAPACITY, [&](const Case& c) {
        const std::optional<double> x = survival::read_value(c, x_variable);
        const std::optional<double> y = survival::read_value(c, y_variable);
        // A point needs both values; a case with one missing is left out.
        return x && y ? std::optional(GraphPoint{*x, *y}) : std::nullopt;
    });
}

}  // namespace zem::regression
