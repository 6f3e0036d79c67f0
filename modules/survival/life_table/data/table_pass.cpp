#include "modules/survival/life_table/data/table_pass.hpp"

#include "framework/data/cases/current_file.hpp"
#include "modules/survival/life_table/data/case_values.hpp"
#include "modules/survival/life_table/data/pass_display.hpp"

namespace zem::survival {
namespace {

constexpr std::size_t FEWEST_ROWS = 3;
constexpr std::size_t MOST_ROWS = 30;
constexpr double MOST_WITHDRAWN = 1e8;

std::optional<IntervalCounts> read_interval(const Case& c, const TableVariables& variables) {
    const std::optional<double> lower_limit = read_value(c, variables.lower_limit);
    const std::optional<double> dying = read_value(c, variables.dying);
    if (!lower_limit || !dying || *dying < 0) return std::nullopt;

    // However many are withdrawn, the row is kept: too many are refused, not lost in silence.
    const double withdrawn = c.value(variables.withdrawn);
    if (dat_variable(variables.withdrawn).is_missing(withdrawn) || withdrawn < 0)
        return std::nullopt;
    return IntervalCounts{.lower_limit = *lower_limit, .withdrawn = withdrawn, .dying = *dying};
}

}  // namespace

std::optional<TableInput> sur_read_life_table_input(const TableVariables& variables,
                                                    const SetupFrame& frame) {
    TableInput table;
    const auto full = [&] { return table.intervals.size() == MOST_ROWS; };
    const auto take_case = [&](const Case& c) {
        if (full()) return false;
        const std::optional<IntervalCounts> interval = read_interval(c, variables);
        if (!interval) return true;
        if (static_cast<double>(table.withdrawn) + interval->withdrawn > MOST_WITHDRAWN)
            return false;
        table.intervals.push_back(*interval);
        table.withdrawn += static_cast<std::int64_t>(interval->withdrawn);
        return true;
    };

    const PassEnd end = dat_for_each_case(take_case, announce_reading(frame));
    if (end == PassEnd::broken) return report_broken_pass(frame);
    if (end == PassEnd::stopped) {
        return refuse_data(
            frame, full() ? " Too many intervals; max=30." : " Too many observations; max=32000.");
    }
    if (table.intervals.size() < FEWEST_ROWS)
        return refuse_data(frame, " Too few intervals; min=3.");
    return table;
}

}  // namespace zem::survival
