#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/data/files/data_file.hpp"

namespace zem {

/// The text value of a code, unless it has none or a blank one.
std::optional<std::string> code_text_value(const Variable& variable, double code);

/// The text value of the code, else "G_2:4" for group 2, counted from 1, with the code 4.
std::string dsc_group_label(const Variable& variable, int group_number, int code);

/// The labels of the groups with those codes.
std::vector<std::string> dsc_group_labels(const Variable& variable, std::span<const int> codes);

}  // namespace zem
