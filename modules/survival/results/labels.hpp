#pragma once

#include <optional>
#include <string>
#include <vector>

#include "modules/survival/life_table/data/sample_pass.hpp"
#include "modules/survival/life_table/results/summary.hpp"

namespace zem::survival {

inline constexpr auto CENSORING_NOTE = "Note: Censored cases are marked with +";

/// A group of a comparison as the results name it.
struct Group {
    int number;  ///< from 1
    int code;
    std::optional<std::string> text;  ///< the text value of the code
};

/// In the order of the codes, so that `Observation::group` is the index.
std::vector<Group> groups_of(const Grouping& grouping);

/// How a graph names a group in eight characters: by the code's text value, else "Group " and the
/// number written from the left, cut at eight.
std::string group_graph_name(const Group& group, int number);

/// The time, censoring and grouping variables, for the summary.
std::vector<VariableLine> describe_variables(const TimeSettings& times, const Grouping& grouping);

/// A figure with as many of eight places as fit the width.
std::string figure_text(std::optional<double> value, int width);

/// Likewise, but a time too short for its digits to show takes an exponent and never reads as 0.
std::string time_text(double time, int width);

/// The time in six columns, then "+" if it is censored.
std::string time_label(const Observation& observation);

}  // namespace zem::survival
