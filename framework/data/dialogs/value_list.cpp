/*
 * Lets the user pick one of the values that a variable takes in the current file. One pass over
 * the cases gathers the distinct values in ascending order, each becomes a line of text, and the
 * position chosen in the list leads back to the number. Values and lines therefore have to keep
 * the same order and length.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/case_reader.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/dialogs/variable_dialogs.hpp"
#include "framework/data/menus/list_cursor.hpp"
#include "framework/data/selection/condition.hpp"

namespace zem {
namespace {

constexpr std::size_t MAX_DISTINCT_VALUES = 16'000;
constexpr int MAX_VISIBLE_VALUES = 17;
constexpr int VALUE_WIDTH = 12;
constexpr int LEAST_LIST_WIDTH = 38;

void dat_warn_values_truncated(int variable) {
    con_show_message_line(" Insufficient DOS work space to review ALL values of variable " +
                          dat_variable(variable).name);
}

/// Ascending. A break leaves those found so far.
std::vector<double> distinct_values(int variable) {
    std::set<double> values;
    const PassEnd end = dat_for_each_case(
        [&](const Case& c) {
            // NaN is skipped because it has no place in the order of a set. Known values pass
            // before the limit is tested, so a full set still accepts repeats; only the 16,001st
            // distinct value stops the pass and brings the warning.
            const double value = c.value(variable);
            if (std::isnan(value) || values.contains(value)) return true;
            if (values.size() == MAX_DISTINCT_VALUES) return false;
            values.insert(value);
            return true;
        },
        {.apply_selection_and_weight = dat_selection_active()});
    if (end == PassEnd::stopped) dat_warn_values_truncated(variable);
    return {values.begin(), values.end()};
}

/// Whole numbers keep all their digits, or dates and other long codes would look alike.
int digits_of(double value) {
    // A 0.1 stored in single precision is 0.100000001490116 to 15 digits, but 0.1 to 7, which is
    // all that such a file can hold.
    const bool single = dat_current_file().description().value_size == ValueSize::single_precision;
    return single && value != std::trunc(value) ? 7 : 15;
}

std::string value_line(const Variable& variable, double value) {
    std::string number = con_format_real(value, {.width = VALUE_WIDTH,
                                                 .decimals = VALUE_WIDTH - 2,
                                                 .whole_without_point = true,
                                                 .negative_exponents = true,
                                                 .digits = digits_of(value)});
    // A value without a text record is shown as its number alone.
    const TextValueRecord* text = dat_find_text_value(variable, value);
    if (!text) return number;
    return std::string(trim_end(number + "  " + padded(text->text, 8) + "  " + text->long_text));
}

std::optional<int> dat_show_value_list(const Variable& variable, std::span<const std::string> lines,
                                       int current) {
    int width = LEAST_LIST_WIDTH;
    for (const std::string& line : lines) {
        width = std::max(width, static_cast<int>(line.size()) + 1);
    }
    // An empty list still gets one row.
    const int rows = std::clamp(static_cast<int>(lines.size()), 1, MAX_VISIBLE_VALUES);
    // The bottom frame stays on row 23 and the box grows upwards: 3 lines start it at row 19 with
    // height 5, 17 or more at row 5 with height 19. Its right edge leaves one screen column free.
    const Rect box{.row = 22 - rows,
                   .column = SCREEN_COLUMNS - width - 2,
                   .width = width + 2,
                   .height = rows + 2};
    const Window window = con_open_window(box, FrameStyle::double_line);
    con_put_text(box.row, box.column + 2, " " + variable.name + " ", Colour::prompt);
    con_put_text(box.row + rows + 1, box.column + 1,
                 "  <esc>  <cr>-select  values : " + std::to_string(lines.size()) + " ",
                 Colour::prompt);
    while (true) {
        const Key key = dat_show_pick_columns({box.row + 1, box.column + 1, width, rows}, lines,
                                              width, current);
        // Enter in an empty list counts as Esc, since there is no value for the position to point
        // at.
        if (key == Key::esc || (key == Key::enter && lines.empty())) return std::nullopt;
        if (key == Key::enter) return current;
    }
}

}  // namespace

std::optional<double> dat_pick_variable_value(int variable, double highlighted) {
    const std::vector<double> values = distinct_values(variable);
    std::vector<std::string> lines;
    lines.reserve(values.size());
    for (const double value : values) {
        lines.push_back(value_line(dat_variable(variable), value));
    }
    // Only an exactly equal value is highlighted at the start; otherwise the list opens at its
    // first line.
    const auto found = std::ranges::find(values, highlighted);
    const int first = found == values.end() ? 0 : static_cast<int>(found - values.begin());
    const std::optional<int> chosen = dat_show_value_list(dat_variable(variable), lines, first);
    return chosen ? std::optional(values[*chosen]) : std::nullopt;
}

}  // namespace zem
