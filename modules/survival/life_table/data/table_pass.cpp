#include "modules/survival/life_table/data/table_pass.hpp"

#include <string>

#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/cases/typed_table.hpp"
#include "framework/data/cases/whole_numbers.hpp"
#include "modules/survival/life_table/data/case_values.hpp"
#include "modules/survival/life_table/data/pass_display.hpp"

namespace zem::survival {
namespace {

constexpr std::size_t FEWEST_ROWS = 3;
constexpr std::size_t MOST_ROWS = 30;
constexpr double MOST_WITHDRAWN = 1e8;

/// A count of the row, a value a few units of its last place from a whole number taken as that
/// number; empty when it is missing, negative or above 1E15.
std::optional<double> read_count(const Case& c, int variable) {
    const std::optional<double> count = read_value(c, variable);
    if (!count || *count < 0) return std::nullopt;
    return dat_near_whole(*count);
}

/// Why a row is no interval: the first of its values that is missing or no count.
std::optional<int> faulty_variable(const Case& c, const TableVariables& variables) {
    if (!read_value(c, variables.lower_limit)) return variables.lower_limit;
    if (!read_count(c, variables.withdrawn)) return variables.withdrawn;
    if (!read_count(c, variables.dying)) return variables.dying;
    return std::nullopt;
}

}  // namespace

std::optional<TableInput> sur_read_life_table_input(const TableVariables& variables,
                                                    const SetupFrame& frame) {
    TableInput table;
    std::optional<std::string> refusal;
    const auto full = [&] { return table.intervals.size() == MOST_ROWS; };
    // Every case is a row: a row passed over would move the later rows into the wrong intervals.
    const auto take_case = [&](const Case& c) {
        if (full()) return false;
        if (const std::optional<int> faulty = faulty_variable(c, variables)) {
            refusal = dat_missing_count_text(c.number, *faulty);
            return false;
        }
        const IntervalCounts interval{.lower_limit = *read_value(c, variables.lower_limit),
                                      .withdrawn = *read_count(c, variables.withdrawn),
                                      .dying = *read_count(c, variables.dying)};
        if (table.withdrawn + interval.withdrawn > MOST_WITHDRAWN) {
            refusal = " Too many observations; max=32000.";
            return false;
        }
        table.intervals.push_back(interval);
        table.withdrawn += interval.withdrawn;
        return true;
    };

    const TypedTablePass pass = dat_read_typed_table(take_case, announce_reading(frame));
    if (pass.end == PassEnd::broken) return report_broken_pass(frame);
    if (pass.first_passed_over > 0) {
        return refuse_data(frame, dat_passed_over_text(pass.first_passed_over));
    }
    if (refusal) return refuse_data(frame, *refusal);
    if (pass.end == PassEnd::stopped) return refuse_data(frame, " Too many intervals; max=30.");
    if (table.intervals.size() < FEWEST_ROWS)
        return refuse_data(frame, " Too few intervals; min=3.");
    return table;
}

}  // namespace zem::survival
