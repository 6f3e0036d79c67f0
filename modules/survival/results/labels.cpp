/*
 * Makes the names and figures that the results pages share. Groups are built from the grouping
 * codes in their order, which ties a group's number to `Observation::group`: the number is that
 * index plus 1. Times pass through `time_text`, which falls back on an exponent when the plain
 * form shows nothing but zeros.
 */
#include "modules/survival/results/labels.hpp"

#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "modules/common/results/group_label.hpp"

namespace zem::survival {

std::vector<Group> groups_of(const Grouping& grouping) {
    std::vector<Group> groups;
    for (const int code : grouping.codes) {
        groups.push_back({.number = static_cast<int>(groups.size()) + 1,
                          .code = code,
                          .text = code_text_value(dat_variable(grouping.variable), code)});
    }
    return groups;
}

std::string group_graph_name(const Group& group, int number) {
    constexpr int NAME_LENGTH = 8;
    // "Group 3" gets one blank, while "Group 12" fills the eight characters exactly.
    return group.text.value_or(padded("Group " + std::to_string(number), NAME_LENGTH));
}

std::vector<VariableLine> describe_variables(const TimeSettings& times, const Grouping& grouping) {
    std::vector<VariableLine> lines = describe_variables(times);
    lines.push_back({"Grouping variable: ", dat_variable(grouping.variable).name});
    return lines;
}

std::string figure_text(std::optional<double> value, int width) {
    return con_format_real_auto(value, {.width = width, .fractions_fill_width = true});
}

std::string time_text(double time, int width) {
    constexpr int EXPONENT_FORM_WIDTH = 8;
    const std::string text = figure_text(time, width);
    // A time of exactly 0 has to be let through first, since its text has no digit from 1 to 9
    // either. Any other text without such a digit would read as 0.
    if (time == 0 || text.find_first_of("123456789") != std::string::npos) return text;
    // This form takes its own width of 8, so the result can be wider than the `width` asked for.
    return con_format_real_auto(
        time, {.width = EXPONENT_FORM_WIDTH, .left_justified = true, .negative_exponents = true});
}

std::string time_label(const Observation& observation) {
    return time_text(observation.time, 6) + (observation.censored ? "+" : " ");
}

}  // namespace zem::survival
