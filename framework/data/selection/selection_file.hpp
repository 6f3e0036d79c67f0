#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "framework/data/selection/condition.hpp"

namespace zem {

struct SelectionFile {
    std::string header;
    ValueSize value_size;
    std::optional<SelectionCondition> condition;  ///< empty when the body is damaged
};

/// Reads and checks a selection file. A condition on a variable above `variable_count` keeps its
/// text but not its compiled form, so that compiling the text says what the file lacks. It shows
/// nothing.
std::variant<SelectionFile, FileRefusal> dat_read_selection_file(std::string_view name,
                                                                 int variable_count);

/// Saves a condition compiled for `data`. A failure leaves an existing file as it was.
[[nodiscard]] bool dat_write_selection_file(std::string_view name, std::string_view header,
                                            const SelectionCondition& condition,
                                            const DataFile& data);

}  // namespace zem
