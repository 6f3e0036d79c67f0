#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What the field editors need of the layers above the console. Defined in framework/wiring.
namespace zem {

/// The file picker on the text of a file-name field. Gives the field's new text, which fits
/// `capacity`; empty when nothing was chosen.
std::optional<std::string> con_pick_file(std::string_view field_text, int capacity);

/// The window of variable names that F10 opens in a variable-number field.
std::optional<int> con_pick_variable();

/// The list of a variable's values that F1 opens in a code field.
std::optional<double> con_pick_code(int variable, double current);

/// The text values of the current data file, in both directions.
std::optional<double> con_code_of_text(int variable, std::string_view text);
std::optional<std::string> con_text_of_code(int variable, double code);

}  // namespace zem
