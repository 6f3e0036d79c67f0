#pragma once

#include <string_view>
#include <vector>

namespace zem {

/// The text and " Press any key... " cover the last row until a key is pressed; keys typed ahead
/// are dropped. The first fills 80 columns and the second 78. Neither beeps.
void dsc_show_message(std::string_view text);
void mnv_show_message_wait(std::string_view text);

/// A beep, and the text in the message colour. It stays until it is drawn over.
void dsc_show_error_text(int row, int column, std::string_view text);

/// "YES" or "NO " in the value colour.
void dsc_show_yes_no(int row, int column, bool yes);

/// Asks on the last row whether the next part of a long table is wanted.
[[nodiscard]] bool ask_for_more(std::string_view question);

/// Sorts variable numbers ascending. False, after a beep and a message, when one occurs twice.
[[nodiscard]] bool dsc_sort_unique_list(std::vector<int>& variables);

}  // namespace zem
