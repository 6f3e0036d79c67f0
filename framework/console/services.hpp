#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What the console needs of the layers above it. Defined in framework/wiring.
namespace zem {

/// The file picker on the text of a file-name field. Gives the field's new text, which fits
/// `capacity`; empty when nothing was chosen.
std::optional<std::string> con_pick_file(std::string_view field_text, int capacity);

/// The window of variable names that F10 opens in a variable-number field.
std::optional<int> con_pick_variable();

/// The list of a variable's values that F1 opens in a code field.
std::optional<double> con_pick_code(int variable, double current);

/// A text value typed for a code: the code, or the message that names the text values that differ
/// from it only in case when none is written so. Neither when there is no such text value.
struct TypedCode {
    std::optional<double> code;
    std::string ambiguity;
};

/// The text values of the current data file, in both directions.
TypedCode con_code_of_text(int variable, std::string_view text);
std::optional<std::string> con_text_of_code(int variable, double code);

/// The program that shows a file, by the file's extension.
std::string_view con_viewer_for(std::string_view file_name);

/// The horizontal rule of the listing's character set.
char con_rule_character();

/// Date and time as the page header has them, spaced for the banner of a module.
std::string con_date_and_time();

/// Takes over what the previous program left in `conf_zem`. False when the defaults were taken.
bool con_start_session();

/// Leaves the session state for the next program, and closes the listing and the macro file.
/// False when the session file could not be written.
bool con_end_session(int end_word);

}  // namespace zem
